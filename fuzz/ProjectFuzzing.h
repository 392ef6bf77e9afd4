// What the project targets and their seeds share.
#pragma once

#include "document/ProjectFile.h"

#include <QApplication>
#include <QBuffer>

#include <cstdlib>
#include <optional>

inline void startApplication(int& argc, char** argv)
{
    // libFuzzer ends the process itself, so there is no good moment to destroy it.
    [[maybe_unused]] static const auto* const application = new QApplication(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

inline std::optional<QVariantMap> modelIn(QByteArray bytes)
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const auto content = readProject(file);
    const auto* project = std::get_if<Project>(&content);
    return project ? std::optional(project->model) : std::nullopt;
}

inline QByteArray bytesOf(const QVariantMap& model)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    require(writeProject(file, {0, model}));
    return file.data();
}
