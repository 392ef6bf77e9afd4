/*
 * Builds the main window, connects its parts and decides when it may close. The constructor
 * creates the pages, sub-windows and bars before it wires them, then announces the first view tab
 * and restores the settings. Actions lead to the file handler, the model's edits or the composing
 * commands, and edits are also noted in the hand-over, which the question on closing relies on. An
 * accepted close writes the settings and then ends the session.
 */
#include "ui/VdMainWindow.h"

#include "compose/GliskWidget.h"
#include "compose/commands/CommandMapper.h"
#include "compose/commands/CompositionCommands.h"
#include "compose/output/GliskObject.h"
#include "compose/output/GliskOutputHandler.h"
#include "compose/panels/PropertyPanelWindow.h"
#include "compose/panels/ZoomViewOptionsWidget.h"
#include "document/FileHandler.h"
#include "model/ModelEdits.h"
#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "support/Desktop.h"
#include "support/RunMode.h"
#include "tools/ToolBox.h"
#include "tools/ZoTool.h"
#include "ui/CutoutHandOver.h"
#include "ui/ImageView.h"
#include "ui/NavigatorWindow.h"
#include "ui/PreferencesDialog.h"
#include "ui/SaveQuestions.h"
#include "ui/WindowActions.h"
#include "ui/WindowFrontEnd.h"
#include "ui/WindowMenus.h"
#include "ui/WindowStatusBar.h"
#include "ui/WindowToolBars.h"
#include "ui/canvas/BackgroundMenu.h"
#include "ui/canvas/VdWorkspace.h"
#include "ui/canvas/ZoZoomWidget.h"

#include <QCloseEvent>
#include <QLayout>
#include <QScreen>
#include <QSettings>

namespace {

constexpr QSize FirstSize(1280, 800);
// Left free for the window's frame when the first size is fitted to the screen. With 1280 by 720
// available, the window becomes 1264 by 672.
constexpr QSize RoomForFrame(16, 48);
constexpr QSize SmallestSize(900, 560);

constexpr auto GeometryKey = "UI/Geometry";
constexpr auto NavigatorKey = "UI/NavigatorShown";
constexpr auto ComposeViewKey = "UI/GliskGlisk/";

} // namespace

// Several parts take references to earlier ones: the hand-over needs the image view, the questions
// need the hand-over, and the front end needs all three. C++ initialises members in the order in
// which the class declares them, whatever the order of this list, so the declarations must respect
// these needs.
VdMainWindow::VdMainWindow()
    : m_engine(std::make_unique<KestrixThread>())
    , m_imageView(new ImageView(this))
    , m_handOver(std::make_unique<CutoutHandOver>(*m_imageView))
    , m_questions(std::make_unique<SaveQuestions>(*m_handOver))
    , m_frontEnd(std::make_unique<WindowFrontEnd>(*m_imageView, *m_handOver, *m_questions))
    , m_fileHandler(std::make_unique<FileHandler>(*m_frontEnd))
    , m_composeView(new GliskWidget(*m_frontEnd, this))
    , m_tools(std::make_unique<ToolBox>(*m_frontEnd))
    , m_actions(std::make_unique<WindowActions>(*m_imageView))
    , m_navigator(new NavigatorWindow(m_imageView->workspace()->canvas(), this))
    , m_zoomControl(new ZoomViewOptionsWidget(this))
{
    // Message boxes such as those of SaveQuestions take mainWindow() as their parent. The
    // destructor sets it back to null.
    setMainWindow(this);
    setWindowTitle(productTitle());
    setMinimumSize(SmallestSize);
    setCentralWidget(m_imageView);

    createComposeTab();
    createSubWindows();
    createBars();
    connectZoom();
    connectFileActions();
    connectEditActions();
    connectComposeActions();
    followViewTab();

    // Needs the navigator's toggle action and the finished layout, so it follows the building
    // steps.
    readSettings();
    GliskObject::instance()->reset();
}

VdMainWindow::~VdMainWindow()
{
    // Covers a window that is destroyed without having been closed. The members are still alive
    // here, as they are destroyed after this body.
    endSession();
    setMainWindow(nullptr);
}

// Putting it together

void VdMainWindow::createComposeTab()
{
    m_composeView->setObjectName("gliskWidget_");
    m_composeView->setFrameShape(QFrame::NoFrame);
    // The compose view exists under a host too, because the zoom control and the signals below
    // connect to it. As a child of the window outside any layout it would lie over the other
    // contents, so it is hidden.
    if (isHosted())
        m_composeView->hide();
    else
        m_imageView->addViewTab(ViewTab::Compose, m_composeView, tr("2. Compose Picture"));

    const ZoModel* model = ZoModel::instance();
    connect(model, &ZoModel::toolChanged, m_composeView, &GliskWidget::toolChangedSlot);
    connect(model, &ZoModel::cursorChanged, m_composeView, &GliskWidget::cursorChangedSlot);
}

void VdMainWindow::createSubWindows()
{
    auto* properties = new PropertyPanelWindow(this);
    properties->setObjectName("propertyPanelWindow_");
    properties->setTitleBarWidget(new QWidget); // It has neither a title nor buttons.
    for (ZoSubWindow* window : std::initializer_list<ZoSubWindow*>{m_navigator, properties}) {
        // Masking leaves at most the closable flag, and so takes away moving and floating.
        window->setFeatures(window->features() & QDockWidget::DockWidgetClosable);
        addDockWidget(Qt::RightDockWidgetArea, window);
        connect(m_imageView, &ImageView::viewTabChanged, window, &ZoSubWindow::viewTabChangedSlot);
    }
}

void VdMainWindow::createBars()
{
    ZoZoomWidget* canvas = m_imageView->workspace()->canvas();
    auto* backgrounds = new BackgroundMenu(this);
    // colourChanged reports later choices, so the colour in force at the start is handed over
    // directly.
    canvas->setBackgroundColour(backgrounds->colour());
    connect(backgrounds, &BackgroundMenu::colourChanged, canvas,
            &ZoZoomWidget::setBackgroundColour);

    auto* menus = new WindowMenus(*m_actions, *m_tools,
                                  {backgrounds->menuAction(), m_navigator->toggleAction()});
    connect(menus, &WindowMenus::marksEdited, m_handOver.get(), &CutoutHandOver::noteEdit);

    setMenuBar(menus);
    addToolBar(Qt::TopToolBarArea, createTopBar(*m_imageView, *m_tools, *m_actions, m_zoomControl));
    addToolBar(Qt::LeftToolBarArea, completePalette(*m_tools, *m_actions, backgrounds));
    setStatusBar(new WindowStatusBar(m_imageView, m_tools->viewOptions()));
}

// Closes a loop for the cut-out canvas. The zoom control's request goes through the navigator or
// the image view to the canvas, and the navigator then reports the resulting position back to the
// control. Position 5 sets a zoom of 2, and log2(2) * 5 returns as 5.
void VdMainWindow::connectZoom()
{
    using Zoom = ZoomViewOptionsWidget;
    m_zoomControl->connectViews(m_composeView);
    connect(m_zoomControl, &Zoom::edit_actualPixelsSignal, m_imageView,
            &ImageView::zoomTo100PercentSlot);
    connect(m_zoomControl, &Zoom::edit_fitScreenSignal, m_imageView,
            &ImageView::fitImageOnScreenSlot);
    connect(m_zoomControl, &Zoom::edit_zoomSliderChanged, m_navigator,
            &NavigatorWindow::syncBoxFromSliderSlot);
    connect(m_zoomControl, &Zoom::edit_zoomIn, m_navigator, &NavigatorWindow::zoomInSlot);
    connect(m_zoomControl, &Zoom::edit_zoomOut, m_navigator, &NavigatorWindow::zoomOutSlot);
    connect(m_navigator, &NavigatorWindow::zoomSliderChange, m_zoomControl,
            &Zoom::setEditZoomSliderValue);

    // The actions go to the zoom control and not straight to a view. The control learns of the
    // current tab in followViewTab().
    connect(m_actions->zoomIn, &QAction::triggered, m_zoomControl, &Zoom::zoomIn);
    connect(m_actions->zoomOut, &QAction::triggered, m_zoomControl, &Zoom::zoomOut);
    connect(m_actions->fitScreen, &QAction::triggered, m_zoomControl, &Zoom::fitScreenSlot);
    connect(m_actions->actualPixels, &QAction::triggered, m_zoomControl, &Zoom::actualPixelsSlot);
}

void VdMainWindow::connectFileActions()
{
    FileHandler* files = m_fileHandler.get();
    connect(m_actions->open, &QAction::triggered, files, &FileHandler::fileOpenSlot);
    connect(m_actions->newCutout, &QAction::triggered, files, &FileHandler::cutoutNewSlot);
    connect(m_actions->closePicture, &QAction::triggered, files, &FileHandler::fileCloseSlot);
    connect(m_actions->discardCutout, &QAction::triggered, files, &FileHandler::cutoutDiscardSlot);
    connect(m_actions->newComposition, &QAction::triggered, files,
            &FileHandler::compositionNewSlot);
    connect(m_actions->finish, &QAction::triggered, this, &VdMainWindow::finishCutout);
    connect(m_actions->quit, &QAction::triggered, this, &QWidget::close);

    // Wraps each way out of the program, so that a shown cut-out is finished first. If that fails,
    // the output does not run.
    const auto connectOutput = [this](QAction* action, auto output) {
        connect(action, &QAction::triggered, this, [this, output] {
            if (finishShownCutout())
                output();
        });
    };
    connectOutput(m_actions->exportPicture, [files] { files->fileSaveSlot(); });
    connectOutput(m_actions->exportPictureAs, [files] { files->fileSaveAsSlot(); });
    connectOutput(m_actions->print, [] { GliskObject::instance()->printSlot(); });

    // A request from the workspace takes the same path as the action itself, including the command
    // bound to it in connectComposeActions().
    connect(m_imageView->workspace(), &VdWorkspace::openRequested, m_actions->addCutout,
            &QAction::trigger);
    connect(files, &FileHandler::exportFileTypeChanged, GliskOutputHandler::instance(),
            &GliskOutputHandler::fileTypeChoosen);
    connect(m_handOver.get(), &CutoutHandOver::applied, this, [this] {
        // Set before the signal goes on, so that a receiver that closes the window finds
        // mayClose() already agreeing.
        m_applied = true;
        emit cutoutApplied();
    });
}

void VdMainWindow::connectEditActions()
{
    const ModelEdits* edits = &ZoModel::instance()->edits();
    connect(m_actions->undo, &QAction::triggered, edits, &ModelEdits::undo);
    connect(m_actions->redo, &QAction::triggered, edits, &ModelEdits::redo);
    connect(m_actions->revert, &QAction::triggered, edits, &ModelEdits::revert);
    connect(m_actions->revertAll, &QAction::triggered, edits, &ModelEdits::revertAll);
    connect(m_actions->cancel, &QAction::triggered, m_engine.get(),
            &KestrixThread::cancelCommandsSlot);
    // A new dialog each time, so its boxes start from the stored preferences.
    connect(m_actions->preferences, &QAction::triggered, this,
            [this] { PreferencesDialog(this).exec(); });

    // For a placed cut-out being edited, holdsWork() goes by the noted edit alone, so an editing
    // action missing from this list could lose its change without a question. Undo belongs here
    // too, as it changes the cut-out. triggered comes from activating an action, not from
    // setChecked(), so a state set by the program does not count as an edit.
    for (const QAction* edit : {m_actions->undo, m_actions->redo, m_actions->revert,
                                m_actions->revertAll, m_tools->edgeSmoothingAction()})
        connect(edit, &QAction::triggered, m_handOver.get(), &CutoutHandOver::noteEdit);
    connect(m_imageView->workspace()->canvas(), &ZoZoomWidget::strokeSubmitted, m_handOver.get(),
            &CutoutHandOver::noteEdit);
}

void VdMainWindow::connectComposeActions()
{
    CommandMapper* mapper = CommandMapper::instance();
    mapper->bind<NewCutoutCommand>(m_actions->addCutout, &QAction::triggered);
    mapper->bind<NewTextFieldCommand>(m_actions->addText, &QAction::triggered);
    mapper->bind<NewSpeechBubbleCommand>(m_actions->addSpeechBubble, &QAction::triggered);
    mapper->bind<CanvasSettingsCommand>(m_actions->canvasSettings, &QAction::triggered);
    mapper->bind<PreviewFinalImageCommand>(m_actions->previewResult, &QAction::triggered);
    connect(m_frontEnd.get(), &WindowFrontEnd::compositionStateChanged, m_actions.get(),
            &WindowActions::updateActionEnablednessSlot);
}

void VdMainWindow::followViewTab()
{
    const auto changed = &ImageView::viewTabChanged;
    // Qt calls slots in the order in which they were connected. The canvas and the sub-windows
    // were connected earlier, so the layout step at the end finds them already switched. A new
    // receiver that shows or hides something belongs before that step.
    connect(m_imageView, changed, m_tools.get(), &ToolBox::viewTabChanged);
    connect(m_imageView, changed, m_composeView, &GliskWidget::viewTabChangedSlot);
    connect(m_imageView, changed, m_zoomControl, &ZoomViewOptionsWidget::viewTabChanged);
    // Sub-windows have come or gone, and the caller may measure the view straight away.
    connect(m_imageView, changed, this, [this] { layout()->activate(); });
    // ImageView's constructor announces no tab, so this first signal brings every receiver to the
    // tab that is showing.
    emit m_imageView->viewTabChanged(m_imageView->currentViewTab());
}

// Events

void VdMainWindow::keyPressEvent(QKeyEvent* event)
{
    // A key gets this far when the focused widget and its parents have ignored it. Press and
    // release both go to the tool box, which can thus follow a key that is held down.
    m_tools->keyEvent(event);
}

void VdMainWindow::keyReleaseEvent(QKeyEvent* event)
{
    m_tools->keyEvent(event);
}

void VdMainWindow::closeEvent(QCloseEvent* event)
{
    // A refusal returns before anything is written or shut down, so the person can carry on with
    // the session intact.
    event->setAccepted(mayClose());
    if (!event->isAccepted())
        return;
    writeSettings();
    endSession();
}

// Finishing and leaving

void VdMainWindow::finishCutout()
{
    // finish() emits applied() before it returns, and the slot runs at once, so m_applied is
    // already up to date here. Without a host it stays false, and the window remains open for
    // composing.
    if (m_handOver->finish() && m_applied)
        close();
}

/// What leaves the program should hold the cut-out that the person is looking at. False when there
/// is one and it could not be finished.
bool VdMainWindow::finishShownCutout()
{
    // The finish action's enabled state stands for there being a shown cut-out to finish. If it is
    // disabled, nothing is in the way and the answer is true.
    return !m_actions->finish->isEnabled() || m_handOver->finish();
}

bool VdMainWindow::mayClose()
{
    // Under a host, finish() does not close the picture, so holdsWork() may still be true. Leaving
    // early spares the person a question about work that has been handed over.
    if (m_applied)
        return true;
    // If this fails the work is still open, and the question covers it.
    if (!isHosted() && m_handOver->holdsWork())
        finishShownCutout();
    // Asked whether or not the finish succeeded, since a placed cut-out still has to be saved with
    // its composition. Under a host nothing was finished above, because that would apply the
    // result before the person has answered.
    return m_questions->maybeSave(tr("Unsaved changes"));
}

// Runs from closeEvent() and again from the destructor, so each step has to bear a second call.
void VdMainWindow::endSession()
{
    ZoModel::instance()->closeImage();
    if (!m_engine->closeDown())
        m_engine->drain();
}

void VdMainWindow::readSettings()
{
    const QSettings settings;
    // With nothing stored, as on a first start, the byte array is empty and restoreGeometry()
    // returns false.
    if (!restoreGeometry(settings.value(GeometryKey).toByteArray()))
        resize(FirstSize.boundedTo(screen()->availableSize() - RoomForFrame));
    m_navigator->toggleAction()->setChecked(settings.value(NavigatorKey, false).toBool());
}

void VdMainWindow::writeSettings() const
{
    QSettings settings;
    settings.setValue(GeometryKey, saveGeometry());
    // Taken from the toggle and not from the window's visibility, which also depends on the view
    // tab. Closing on the compose tab thus keeps the person's choice.
    settings.setValue(NavigatorKey, m_navigator->toggleAction()->isChecked());
    settings.setValue(ComposeViewKey, GliskWidget::saveState());
}
