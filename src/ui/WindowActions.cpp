/*
 * Creates the actions that the menus and tool bars share and works out, each time something they
 * depend on changes, which of them can act. The constructor makes the actions, then connects to
 * the model, the engine and the view, and last runs the update once for the opening state. Each
 * update reads the singletons afresh; only the undo and redo counts are remembered between
 * signals. The model and the engine thread must therefore exist before this object is made. Menus
 * and tool bars in turn listen to the enabled state of these actions, above all to that of
 * `finish`.
 */
#include "ui/WindowActions.h"

#include "compose/output/GliskObject.h"
#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/regions/ArrowTargets.h"
#include "picture/VdSourceImage.h"
#include "support/RunMode.h"
#include "support/ShortcutText.h"
#include "support/ZoAction.h"
#include "ui/ImageView.h"

namespace {

void enable(std::initializer_list<QAction*> actions, bool enabled)
{
    for (QAction* action : actions)
        action->setEnabled(enabled);
}

} // namespace

WindowActions::WindowActions(const ImageView& imageView)
    : m_imageView(imageView)
{
    // The action pointers have no initial value, and the update dereferences nearly all of them,
    // so the four groups must be complete before it first runs.
    createFileActions();
    createEditActions();
    createViewActions();
    createComposeActions();
    followModel();
    updateActionEnablednessSlot();
}

void WindowActions::createFileActions()
{
    open = create(tr("&Open..."), {tr("Ctrl+O")}, "open");
    newCutout = create(tr("New C&ut-out..."), {tr("Ctrl+Shift+O")});
    closePicture = create(tr("&Close"), {tr("Ctrl+W")});
    discardCutout = create(tr("&Discard Cut-out"), {});
    newComposition = create(tr("&New Composition"), {tr("Ctrl+N")});
    exportPicture = create(tr("&Export"), {tr("Ctrl+S")}, "export");
    exportPictureAs = create(tr("Export &As..."), {tr("Ctrl+Shift+S")});
    print = create(tr("&Print..."), {tr("Ctrl+P")});
    print->setStatusTip(tr("Print the generated image"));
    quit = create(tr("&Quit"), {tr("Ctrl+Q")});

    // Qt tells the main Return key from the Enter key of the number pad, so both are listed.
    const QList<QKeySequence> finishKeys = {tr("Ctrl+Return"), tr("Ctrl+Enter")};
    // Ctrl+S also belongs to `exportPicture`, but that action is disabled under a host, so the key
    // reaches only this one. It stands first in the list because the tool tip shows the first
    // shortcut.
    finish = isHosted()
        ? create(tr("&Save and Apply"), QList<QKeySequence>{tr("Ctrl+S")} + finishKeys, "finish")
        : create(tr("&Finish"), finishKeys, "finish");
}

void WindowActions::createEditActions()
{
    undo = create(tr("&Undo"), {tr("Ctrl+Z")}, "undo");
    redo = create(tr("&Redo"), {tr("Ctrl+Shift+Z"), tr("Ctrl+Y")}, "redo");
    cancel = create(tr("&Cancel"), {});
    cancel->setStatusTip(tr("Stop the work on the photo that is under way"));
    revert = create(tr("Re&vert"), {});
    revert->setStatusTip(tr("Bring back everything that has been erased"));
    revertAll = create(tr("Revert &All"), {});
    revertAll->setStatusTip(tr("Bring back everything, and remove all patches and forced edges"));
    preferences = create(tr("&Preferences..."), {tr("Ctrl+,")});
}

void WindowActions::createViewActions()
{
    // Ctrl+= spares the user the Shift key on keyboards where plus and equals share a key.
    zoomIn = create(tr("Zoom &In"), {tr("Ctrl++"), tr("Ctrl+=")});
    zoomOut = create(tr("Zoom &Out"), {tr("Ctrl+-")});
    fitScreen = create(tr("&Fit Screen"), {tr("Ctrl+0")});
    actualPixels = create(tr("&Actual Pixels"), {tr("Ctrl+1")});
}

void WindowActions::createComposeActions()
{
    addCutout = create(tr("Add &Cut-out..."), {}, "add_cutout");
    addText = create(tr("Add Text"), {}, "add_text");
    addSpeechBubble = create(tr("Add Speech Bubble"), {}, "add_speech_bubble");
    canvasSettings = create(tr("Canvas Settings"), {}, "canvas_settings");
    previewResult = create(tr("Preview Result..."), {}, "preview");
}

// The action is a child of this object and is deleted with it. Without an icon name it gets a null
// icon, and an empty shortcut list leaves it without a key.
QAction* WindowActions::create(const QString& text, const QList<QKeySequence>& shortcuts,
                               const QString& iconName)
{
    const QIcon icon =
        iconName.isEmpty() ? QIcon() : QIcon(":/images/fun/icons48pix/" + iconName + ".png");
    auto* action = new ZoAction(icon, text, this);
    action->setShortcuts(shortcuts);
    // `iconText()` is the text without its mnemonic sign and dots: "&Open..." gives "Open", which
    // is joined here with Ctrl+O. The shortcuts must be set before this line, or the tip would
    // lack the key.
    action->setToolTip(withShortcut(action->iconText(), action->shortcut()));
    action->setIconVisibleInMenu(false);
    return action;
}

void WindowActions::followModel()
{
    const ZoModel* model = ZoModel::instance();
    const auto update = &WindowActions::updateActionEnablednessSlot;
    // This only stores the counts. They show in the actions at the next update, which one of the
    // connections below brings.
    connect(model, &ZoModel::kxUndoStackChanged, this, [this](int undoCount, int redoCount) {
        m_undoCount = undoCount;
        m_redoCount = redoCount;
    });
    // Must stay ahead of the next connection: slots run in the order in which they were connected,
    // so the counts of the former picture are gone when the update reads them.
    connect(model, &ZoModel::tellImageChanged, this, [this] { m_undoCount = m_redoCount = 0; });
    connect(model, &ZoModel::tellImageChanged, this, update);
    connect(&model->targets(), &ArrowTargets::changed, this, update);
    connect(KestrixThread::instance(), &KestrixThread::stateChanged, this, update);
    connect(&m_imageView, &ImageView::viewTabChanged, this, update);
}

void WindowActions::updateActionEnablednessSlot()
{
    const ZoModel& model = *ZoModel::instance();
    const KestrixThread& engine = *KestrixThread::instance();
    const bool onCutoutTab = m_imageView.isCurrentTabIn(ViewTab::Cutout);
    const bool canOpen = !isHosted() && !engine.isEngineDead();
    // The condition for all work on the photo. `finish` takes exactly this value, which is why
    // other classes watch that action to learn whether masking is possible.
    const bool canMask = onCutoutTab && model.hasImage() && !engine.isEngineDead();
    const bool canCompose = !isHosted() && GliskObject::instance()->isCompositionActive();

    enable({open, newCutout}, canOpen);
    enable({closePicture, discardCutout}, !isHosted() && model.hasImage());
    enable({newComposition}, !isHosted());
    enable({exportPicture, exportPictureAs, print}, canCompose);
    enable({finish}, canMask);

    // With counts of 3 and 0 on a masked photo, undo is on once the engine is idle and redo is
    // off.
    enable({undo}, canMask && engine.isIdle() && m_undoCount > 0);
    enable({redo}, canMask && m_redoCount > 0);
    enable({cancel}, engine.canCancel());
    enable({revert}, canMask && model.hasDeleteOrBlendMarks());
    // Reads the state that the line above has just set, so the order matters. A photo with no
    // marks but one target has `revert` off and this on.
    enable({revertAll}, revert->isEnabled() || (canMask && !model.targets().all().isEmpty()));

    // The compose tab can be zoomed without a photo; the cut-out tab needs one.
    enable({zoomIn, zoomOut, fitScreen, actualPixels}, !onCutoutTab || model.hasImage());

    // Can be used from either tab, unlike the four below, which need the compose tab in front. It
    // also needs a living engine, through `canOpen`.
    enable({addCutout}, canCompose && canOpen);
    enable({addText, addSpeechBubble, canvasSettings, previewResult}, canCompose && !onCutoutTab);
}
