/*
 * Keeps the recent files and the last used folder in the application's settings. The list is read
 * once, on construction, and written back on each change; the folder is read afresh each time.
 */
#include "document/FileHistory.h"

#include <QDir>
#include <QSettings>

namespace {

constexpr int MaxRecentFiles = 5;
constexpr auto RecentFilesKey = "FileHandling/RecentFiles";
constexpr auto LastImageDirKey = "FileHandling/LastImageDir";

} // namespace

FileHistory::FileHistory()
    : m_recentFiles(QSettings().value(RecentFilesKey).toStringList())
{}

bool FileHistory::addToRecentList(const QString& fileName)
{
    const QString path = QFileInfo(fileName).canonicalFilePath();
    if (path.isEmpty() || m_recentFiles.value(0) == path)
        return false;

    // Removing first prevents duplicates: adding c to a, b, c, d, e gives c, a, b, d, e, while
    // adding f drops e.
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    m_recentFiles = m_recentFiles.mid(0, MaxRecentFiles);
    QSettings().setValue(RecentFilesKey, m_recentFiles);
    return true;
}

QString FileHistory::lastImageDir()
{
    return QSettings().value(LastImageDirKey, QDir::homePath()).toString();
}

void FileHistory::rememberFolderOf(const QString& fileName)
{
    QSettings().setValue(LastImageDirKey, QFileInfo(fileName).absolutePath());
}
