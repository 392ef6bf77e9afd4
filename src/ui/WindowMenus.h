#pragma once

#include <QMenuBar>

class ToolBox;
class WindowActions;

/// The menu bar. Entries that have nothing to act on in this run or on this picture are left out.
class WindowMenus : public QMenuBar {
    Q_OBJECT

public:
    /// `viewExtras` end the View menu.
    WindowMenus(const WindowActions& actions, const ToolBox& tools,
                const QList<QAction*>& viewExtras);

signals:
    /// One of the entries that the menus make for themselves has changed the picture's marks.
    void marksEdited();

private:
    void addFileMenu(const WindowActions& actions);
    void addEditMenu(const WindowActions& actions, const ToolBox& tools);
    void addComposeMenu(const WindowActions& actions);
    void addRecentFilesMenu(QMenu* parent, const QAction* newCutout);
    void addUndecidedPixelMenus(QMenu* parent, const QAction* finish);
    void addPatchMenu(QMenu* parent);
};
