// Any bytes, read as a project, are either refused or become a session that the engine can cut out
// and that can be saved and loaded again.

#include "document/ProjectFile.h"
#include "fixtures/ModelBench.h"

#include <QApplication>
#include <QBuffer>

#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool comesBackFromAFile(const ZoModel& model)
{
    QBuffer file;
    file.open(QIODevice::ReadWrite);
    require(writeProject(file, {0, model.save()}));
    file.seek(0);
    const auto content = readProject(file);
    const auto* project = std::get_if<Project>(&content);
    return project && model.canLoad(project->model);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // libFuzzer ends the process itself, so there is no good moment to destroy it.
    [[maybe_unused]] static const auto* const application = new QApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    QBuffer file;
    file.setData(data, int(size));
    file.open(QIODevice::ReadOnly);
    const auto content = readProject(file);
    const auto* project = std::get_if<Project>(&content);
    if (!project)
        return 0;

    ModelBench bench;
    if (!bench.model->load(project->model))
        return 0;
    bench.waitUntilIdle();
    bench.model->waitUntilCutoutCurrent();
    require(!bench.thread.isEngineDead());
    require(comesBackFromAFile(*bench.model));
    return 0;
}
