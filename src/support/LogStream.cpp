#include "support/LogStream.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <mutex>

namespace {

/// Seven days of 24 hours each, however many calendar days they span.
constexpr qint64 LogLifetimeInMs = qint64(7) * 24 * 60 * 60 * 1000;
constexpr auto StartTimeFormat = "yyyy-MM-dd_hh-mm-ss.zzz";

std::mutex logMutex;
std::unique_ptr<QFile> logFile;
QtMessageHandler standardHandler = nullptr;

/// Makes the folder if it is missing. The temporary folder is open to everyone, so what is found
/// there may be a trap: a link, or a folder that someone else can read.
bool claimPrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    mkdir(name.constData(), S_IRWXU);
    struct stat found {};
    return lstat(name.constData(), &found) == 0 && S_ISDIR(found.st_mode)
        && found.st_uid == geteuid() && chmod(name.constData(), S_IRWXU) == 0;
}

QString logFolder()
{
    const QString usual = QDir::temp().filePath("Snapquilt");
    for (const QString& path : {usual, usual + '-' + QString::number(geteuid())}) {
        if (claimPrivateFolder(path))
            return path;
    }
    return {};
}

/// A log's name says when it was created, which not every file system remembers.
void deleteOldLogs(QDir folder, const QDateTime& now)
{
    for (const QFileInfo& log : folder.entryInfoList({"*.log"}, QDir::Files, QDir::Name)) {
        const auto created = QDateTime::fromString(log.completeBaseName(), StartTimeFormat);
        if (!created.isValid())
            continue;
        if (created.msecsTo(now) < LogLifetimeInMs)
            return;
        folder.remove(log.fileName());
    }
}

void logMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LogStream::writeLine(message);
    if (type == QtCriticalMsg || type == QtFatalMsg)
        standardHandler(type, context, message);
}

} // namespace

LogStream::LogStream()
{
    const QString folder = logFolder();
    if (folder.isEmpty())
        return;

    const QDateTime now = QDateTime::currentDateTime();
    deleteOldLogs(folder, now);
    auto file = std::make_unique<QFile>(folder + '/' + now.toString(StartTimeFormat) + ".log");
    if (!file->open(QIODevice::Append | QIODevice::Unbuffered))
        return;

    const std::scoped_lock lock(logMutex);
    logFile = std::move(file);
    standardHandler = qInstallMessageHandler(logMessage);
}

LogStream::~LogStream()
{
    const std::scoped_lock lock(logMutex);
    if (logFile)
        qInstallMessageHandler(standardHandler);
    logFile.reset();
}

QString LogStream::fileName() const
{
    const std::scoped_lock lock(logMutex);
    return logFile ? logFile->fileName() : QString();
}

void LogStream::writeLine(const QString& text)
{
    const std::scoped_lock lock(logMutex);
    if (logFile)
        logFile->write((QTime::currentTime().toString("hh:mm:ss.zzz ") + text + '\n').toUtf8());
}
