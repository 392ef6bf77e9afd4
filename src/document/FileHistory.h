#pragma once

#include <QStringList>

/// Where the person has been opening and saving pictures. Every change goes to the settings at
/// once.
class FileHistory {
public:
    FileHistory();

    /// Canonical paths, the most recent first.
    const QStringList& recentFiles() const { return m_recentFiles; }

    /// Puts an existing file first among the recent ones. True when that changed the list.
    bool addToRecentList(const QString& fileName);

    /// Where file dialogs start: at first the home folder.
    static QString lastImageDir();
    static void rememberFolderOf(const QString& fileName);

private:
    QStringList m_recentFiles;
};
