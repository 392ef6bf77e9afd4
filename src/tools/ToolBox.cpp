/*
 * Builds the tools, their shared actions and the palette, and keeps a usable tool current as the
 * picture, the view tab and the edge analysis change. selectFallbackTool() tries the preferred
 * brushes and ends with NoTool when none will do. m_choosing marks such automatic choices, so that
 * m_userHasChosen records the user's own and offerPreferredBrush() does not override them. The
 * constructor installs NoTool before the first update, because the slots use ZoTool::current()
 * without checking for null.
 */
#include "tools/ToolBox.h"

#include "model/ZoModel.h"
#include "model/options/BlendingStuff.h"
#include "picture/VdSourceImage.h"
#include "support/ShortcutText.h"
#include "support/ZoTogglingAction.h"
#include "tools/EdgeBlendingTool.h"
#include "tools/EdgeFindingTool.h"
#include "tools/MaskBrushes.h"
#include "tools/NoTool.h"
#include "tools/ToolFrontEnd.h"
#include "tools/options/ToolOptions.h"
#include "tools/options/ViewOptions.h"
#include "tools/palette/ShowOriginalToolButton.h"
#include "tools/palette/ToolBarPalette.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {

bool asksToCancel(const QKeyEvent& event)
{
    return event.type() == QEvent::KeyPress
        && (event.key() == Qt::Key_Escape
            || (event.key() == Qt::Key_Period && event.modifiers() == Qt::ControlModifier));
}

/// Edges count as smoothed while Feather outweighs Smart.
bool areEdgesSmoothed()
{
    return ZoModel::instance()->imageBlendingStuff()->options().blendRatioF > 0.5F;
}

ShowOriginalToolButton* newShowOriginalButton()
{
    auto* button = new ShowOriginalToolButton;
    button->setObjectName("ShowOriginalButton");
    button->setIcon(QIcon(":/images/fun/icons48pix/show_original.png"));
    button->setText(ToolBox::tr("Show Original"));
    button->setShortcut(ToolBox::tr("O"));
    button->setToolTip(
        withShortcut(ToolBox::tr("Hold to see the original photo"), button->shortcut()));
    for (const auto signal : {&QToolButton::pressed, &QToolButton::released})
        QObject::connect(button, signal, ZoModel::instance(), &ZoModel::showOriginal);
    return button;
}

} // namespace

ToolBox::ToolBox(ToolFrontEnd& frontEnd)
    : m_frontEnd(frontEnd)
    , m_toolOptions(new ToolOptions)
    , m_viewOptions(new ViewOptions)
    , m_palette(new ToolBarPalette)
{
    createTools();
    createActions();
    fillPalette();
    followModel();
    m_noTool->installSlot();
    // Installing NoTool has just counted as a choice of the user; with no picture open, this
    // clears it again.
    imageChangedSlot();
}

// Defined here, where the tools' types are complete, as unique_ptr needs. The tools are declared
// after the option widgets and the palette, so this class destroys them first.
ToolBox::~ToolBox() = default;

ToolBarPalette* ToolBox::palette() const
{
    return m_palette;
}

ToolOptions* ToolBox::sharedToolOptions() const
{
    return m_toolOptions;
}

ViewOptions* ToolBox::viewOptions() const
{
    return m_viewOptions;
}

std::array<ZoTool*, 4> ToolBox::brushes() const
{
    return {m_floodErase.get(), m_erase.get(), m_restore.get(), m_blend.get()};
}

void ToolBox::keyEvent(QKeyEvent* event)
{
    // Holding Escape down cancels one thing, not one after another.
    if (event->isAutoRepeat())
        return;
    if (asksToCancel(*event))
        ZoTool::current()->cancel();
    // current() is asked again, since cancel() may have installed NoTool. The key that cancelled
    // is passed on as well.
    ZoTool::current()->keyEvent(event);
}

void ToolBox::viewTabChanged(ViewTab tab)
{
    const QScopedValueRollback choosing(m_choosing, true);
    // The palette triggers its first enabled entry, which has to be a brush if any can be.
    for (ZoTool* brush : brushes())
        brush->setEnabledSlot();
    m_palette->viewChanged(tab);
    // The nested rollback in there restores true, so m_choosing stays set until this function
    // ends.
    selectFallbackTool();
    updateEnabledness();
}

void ToolBox::createTools()
{
    auto* actionGroup = new QActionGroup(this);
    // Once set, the flag stays until the picture is closed. A tool triggered while m_choosing is
    // set leaves it as it was.
    connect(actionGroup, &QActionGroup::triggered, this,
            [this] { m_userHasChosen = m_userHasChosen || !m_choosing; });

    // The group is a child of this object, and children are deleted after the members, so it
    // outlives the tools.
    const ToolContext context{m_frontEnd, *actionGroup, *m_toolOptions};
    m_noTool = std::make_unique<NoTool>(context);
    m_erase = std::make_unique<DeleteExactTool>(context);
    m_blend = std::make_unique<ComplexExactTool>(context);
    m_restore = std::make_unique<EraseExactTool>(context);
    m_floodErase = std::make_unique<DeleteLocalTool>(context);
    m_edgeFinding = std::make_unique<EdgeFindingTool>(context);
    m_edgeBlending = std::make_unique<EdgeBlendingTool>(context);

    for (const ZoTool* brush : brushes())
        connect(brush, &ZoTool::fallbackNeeded, this, &ToolBox::selectFallbackTool);
}

void ToolBox::createActions()
{
    m_increaseBrushSize = new ZoAction({}, tr("Increase Brush Size"), this, {}, tr("]"));
    connect(m_increaseBrushSize, &QAction::triggered, &BrushingTool::increaseBrushSizeSlot);
    m_decreaseBrushSize = new ZoAction({}, tr("Decrease Brush Size"), this, {}, tr("["));
    connect(m_decreaseBrushSize, &QAction::triggered, &BrushingTool::decreaseBrushSizeSlot);

    m_edgeSmoothing = new ZoTogglingAction(
        QIcon(":/images/fun/icons48pix/edge_smoothing_on.png"),
        QIcon(":/images/fun/icons48pix/edge_smoothing_off.png"), tr("Edge Smoothing"),
        tr("Edges fade evenly. Turn smoothing off for hair and fur."),
        tr("Edges keep fine detail. Turn smoothing on if they look ragged."), {}, this);
    connect(m_edgeSmoothing, &QAction::toggled, this, [this](bool smooth) {
        // When showEdgeSmoothing() checks the action for a ratio of 0.75, the two sides agree and
        // nothing is emitted. Without this test the mere display would push the ratio to an
        // extreme.
        if (smooth != areEdgesSmoothed())
            emit m_edgeBlending->setBinaryBlendRatioSignal(smooth);
    });
}

void ToolBox::fillPalette()
{
    m_palette->setObjectName("ToolPalette");
    m_palette->setWindowTitle(tr("Tools"));
    m_palette->viewChanged(m_frontEnd.currentViewTab());
    for (ZoTool* brush : brushes())
        m_palette->addTool(brush);
    m_showOriginal =
        m_palette->addPaletteWidget(newShowOriginalButton(), ViewTab::Cutout, {}, true);
    m_palette->addPaletteAction(m_edgeSmoothing, ViewTab::Cutout);
}

void ToolBox::followModel()
{
    // The tools and panels were connected first, so they have caught up when these run.
    const ZoModel* model = ZoModel::instance();
    connect(model, &ZoModel::tellImageChanged, this, &ToolBox::imageChangedSlot);
    connect(model, &ZoModel::sessionHasBegun, this, &ToolBox::offerPreferredBrush);
    connect(model, &ZoModel::toolChanged, this, &ToolBox::toolChangedSlot);
    connect(model, &ZoModel::smegChanged, this, &ToolBox::updateEdgeDisplay);
    connect(model, &ZoModel::imageBlendRatioChanged, this, &ToolBox::showEdgeSmoothing);
}

void ToolBox::selectFallbackTool()
{
    const QScopedValueRollback choosing(m_choosing, true);
    // A usable tool is kept, but NoTool counts as a gap to be filled, so returning to Cutout can
    // bring a brush back.
    if (ZoTool::current() == m_noTool.get() || !ZoTool::current()->isUsable())
        installPreferredBrush();
    // NoTool is usable and belongs to all view tabs, so the search ends here.
    if (!ZoTool::current()->isUsable() || !ZoTool::current()->isInCurrentViewTab())
        m_noTool->installSlot();
}

void ToolBox::installPreferredBrush()
{
    // Installing a brush that is not in the current tab would make selectToolSlot() switch the
    // tab.
    if (m_frontEnd.currentViewTab() != ViewTab::Cutout)
        return;

    const QScopedValueRollback choosing(m_choosing, true);
    // In order of preference, which is not the palette's order: Blend comes second here and last
    // there.
    for (ZoTool* brush : {m_floodErase.get(), m_blend.get(), m_erase.get(), m_restore.get()}) {
        if (brush->isUsable()) {
            brush->installSlot();
            return;
        }
    }
}

// Leaves the tool alone while a button is down, since a change of tool would reset the button
// state in mid-stroke.
void ToolBox::offerPreferredBrush()
{
    // Flood Erase was not yet usable when the picture appeared and a brush was chosen for it.
    if (!m_userHasChosen && ZoTool::current()->buttonState() == ZoTool::ButtonState::Up)
        installPreferredBrush();
}

void ToolBox::imageChangedSlot()
{
    // With the picture gone, the next one may be offered a preferred brush again.
    if (!ZoModel::instance()->hasImage())
        m_userHasChosen = false;
    // Comes first, since updateEdgeDisplay() looks at the current tool.
    selectFallbackTool();
    showEdgeSmoothing();
    updateEdgeDisplay();
    updateEnabledness();
}

void ToolBox::toolChangedSlot(const ZoTool* tool)
{
    using enum CommonBlendOptsWidget::BlendWidths;
    emit m_edgeBlending->setAutoBlueWidthToChoiceSignal(tool == m_floodErase.get() ? Medium : Thin);
    // selectToolSlot() sets the current tool before it emits toolChanged(), so this already sees
    // the new one.
    updateEdgeDisplay();
}

void ToolBox::showEdgeSmoothing()
{
    m_edgeSmoothing->setChecked(areEdgesSmoothed());
}

void ToolBox::updateEdgeDisplay()
{
    // Kept for comparison, so that the picture is marked dirty only when the edges appear or
    // vanish.
    const bool wereShown = m_viewOptions->vectorEdgesShown();
    const bool available = m_floodErase->isUsable() && m_edgeFinding->panel().edgesPossible();
    m_viewOptions->setShowVectorEdgesEnabled(available);
    // Set anew on each call: on for Flood Erase when edges are available, off for other tools.
    m_viewOptions->setShowVectorEdges(available && ZoTool::current() == m_floodErase.get());
    if (m_viewOptions->vectorEdgesShown() != wereShown)
        ZoModel::instance()->signalDirtyImageSlot();
}

void ToolBox::updateEnabledness()
{
    const bool canBrush = m_erase->isUsable() && m_erase->isInCurrentViewTab();
    for (QAction* action :
         {m_increaseBrushSize, m_decreaseBrushSize, m_edgeSmoothing, m_showOriginal})
        action->setEnabled(canBrush);
}
