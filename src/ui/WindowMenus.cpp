/*
 * Fills the menu bar from the shared actions and adds entries of its own for recent files,
 * undecided pixels and patches. The menus that change as the program runs share one pattern: a
 * lambda works out the state from live data, is connected to the signals that can alter it, and is
 * called once by hand because no signal announces the opening state. The menu is the context of
 * these connections, so they end with it. Entries that edit the marks are reported together
 * through `marksEdited`.
 */
#include "ui/WindowMenus.h"

#include "document/FileHandler.h"
#include "model/ModelEdits.h"
#include "model/ZoModel.h"
#include "model/regions/ArrowTargets.h"
#include "model/regions/PatchActions.h"
#include "model/status/ZoStatusArray.h"
#include "support/RunMode.h"
#include "tools/ToolBox.h"
#include "ui/WindowActions.h"

#include <QFileInfo>

namespace {

/// With a separator between one group and the next.
void addGroups(QMenu* menu, std::initializer_list<QList<QAction*>> groups)
{
    // The separator goes in before a group and only if the menu already has entries. Two groups in
    // an empty menu thus get one line between them and none at the top.
    for (const QList<QAction*>& group : groups) {
        if (!menu->isEmpty())
            menu->addSeparator();
        menu->addActions(group);
    }
}

void listRecentFiles(QMenu* menu)
{
    FileHandler* files = FileHandler::instance();
    // Also deletes the old entries, since the menu owns them.
    menu->clear();
    for (const QString& path : files->recentFiles()) {
        // A single ampersand would be taken as a mnemonic: "a&b.jpg" is passed as "a&&b.jpg" and
        // shows as "a&b.jpg". Files of the same name in different folders can be told apart by the
        // path in the status tip.
        QAction* entry = menu->addAction(QFileInfo(path).fileName().replace('&', "&&"));
        entry->setStatusTip(path);
        // Queued, because opening the file rebuilds this menu.
        QObject::connect(
            entry, &QAction::triggered, files, [files, path] { files->cutoutRecentSlot(path); },
            Qt::QueuedConnection);
    }
}

} // namespace

WindowMenus::WindowMenus(const WindowActions& actions, const ToolBox& tools,
                         const QList<QAction*>& viewExtras)
{
    // The order of these calls is the order of the menus on the bar.
    addFileMenu(actions);
    addEditMenu(actions, tools);
    addGroups(
        addMenu(tr("&View")),
        {{actions.zoomIn, actions.zoomOut, actions.fitScreen, actions.actualPixels}, viewExtras});
    if (!isHosted())
        addComposeMenu(actions);
}

void WindowMenus::addFileMenu(const WindowActions& actions)
{
    QMenu* menu = addMenu(tr("&File"));
    // Under a host there is no opening, exporting or recent list, so the file handler is not
    // touched on this path.
    if (isHosted()) {
        addGroups(menu, {{actions.finish}, {actions.quit}});
        return;
    }
    menu->addActions({actions.open, actions.newCutout});
    addRecentFilesMenu(menu, actions.newCutout);
    addGroups(
        menu,
        {{actions.finish, actions.closePicture, actions.discardCutout},
         {actions.newComposition, actions.exportPicture, actions.exportPictureAs, actions.print},
         {actions.quit}});
}

void WindowMenus::addEditMenu(const WindowActions& actions, const ToolBox& tools)
{
    QMenu* menu = addMenu(tr("&Edit"));
    addGroups(menu,
              {{actions.undo, actions.redo, actions.cancel}, {actions.revert, actions.revertAll}});
    // `finish` is passed as a gauge: it is enabled exactly when the photo can be worked on.
    addUndecidedPixelMenus(menu, actions.finish);
    addPatchMenu(menu);
    addGroups(menu,
              {{tools.increaseBrushSizeAction(), tools.decreaseBrushSizeAction()},
               {actions.preferences}});
}

void WindowMenus::addComposeMenu(const WindowActions& actions)
{
    addGroups(addMenu(tr("&Compose")),
              {{actions.addCutout, actions.addText, actions.addSpeechBubble},
               {actions.canvasSettings, actions.previewResult}});
}

void WindowMenus::addRecentFilesMenu(QMenu* parent, const QAction* newCutout)
{
    QMenu* menu = parent->addMenu(tr("&Recent Files"));
    // Captures by value, because the lambda is called long after this function has returned.
    const auto update = [menu, newCutout] {
        listRecentFiles(menu);
        // Opening a recent file is allowed when a new cut-out is, so the menu follows that action
        // and is also greyed when the list is empty.
        menu->setEnabled(newCutout->isEnabled() && !menu->isEmpty());
    };
    connect(FileHandler::instance(), &FileHandler::recentFilesChanged, menu, update);
    connect(newCutout, &QAction::enabledChanged, menu, update);
    update();
}

/// The brushes never leave a pixel undecided, but a patch can.
void WindowMenus::addUndecidedPixelMenus(QMenu* parent, const QAction* finish)
{
    ModelEdits* edits = &ZoModel::instance()->edits();

    QMenu* clean = parent->addMenu(tr("C&lean"));
    // The statuses are flags, and the first row joins three of them, so All cleans the kept,
    // deleted and blended pixels in one call.
    const std::pair<QString, int> classes[] = {
        {tr("&All"), KxStatusKeep | KxStatusDelete | KxStatusBlend},
        {tr("&Keep"), KxStatusKeep},
        {tr("&Delete"), KxStatusDelete},
        {tr("&Blend"), KxStatusBlend}};
    // The init capture copies the number into the lambda; the array is gone by the time an entry
    // is chosen.
    for (const auto& [name, statuses] : classes)
        clean->addAction(name, edits, [edits, mask = statuses] { edits->clean(mask); });
    clean->addAction(tr("&Last Selection"), edits, &ModelEdits::cleanLastSelection);

    QMenu* fill = parent->addMenu(tr("Auto-&Fill"));
    fill->addAction(tr("&Image"), edits, &ModelEdits::autoFillImageSlot);
    fill->addAction(tr("With &Keep"), edits, &ModelEdits::autoFillWithKeepSlot);
    fill->addAction(tr("With &Delete"), edits, &ModelEdits::autoFillWithDeleteSlot);

    const ZoStatusArray* statuses = &ZoModel::instance()->statusArray();
    for (QMenu* menu : {clean, fill}) {
        const auto update = [menu, statuses, finish] {
            // Hides the entry in the Edit menu, not just the popup. Both conditions must hold, and
            // each has its own connection below, so a change in either one is enough to bring a
            // fresh check.
            menu->menuAction()->setVisible(finish->isEnabled()
                                           && statuses->hasAnyOf(KxStatusUndecided));
        };
        connect(statuses, &ZoStatusArray::statusesPresentChanged, menu, update);
        connect(finish, &QAction::enabledChanged, menu, update);
        // The menu's own signal covers all its entries, so an entry added later needs no
        // connection of its own.
        connect(menu, &QMenu::triggered, this, &WindowMenus::marksEdited);
        update();
    }
}

void WindowMenus::addPatchMenu(QMenu* parent)
{
    const ArrowTargets* targets = &ZoModel::instance()->targets();
    QMenu* menu = parent->addMenu(tr("Pa&tch"));
    // The actions come from the model, which also decides what they do; the menu only lists them.
    menu->addActions(ZoModel::instance()->patchActions().all());
    connect(menu, &QMenu::triggered, this, &WindowMenus::marksEdited);

    const auto update = [menu, targets] {
        // With no targets the menu is hidden; the first one added brings it back through
        // `changed`.
        menu->menuAction()->setVisible(!targets->all().isEmpty());
    };
    connect(targets, &ArrowTargets::changed, menu, update);
    update();
}
