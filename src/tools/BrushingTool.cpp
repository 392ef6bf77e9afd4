/*
 * Turns mouse events into one stroke at a time and hands each finished or dropped one to the
 * subclass through endStroke(). m_stroke is set from the press until then, and moves or releases
 * without it are ignored. Size and pen pressure are shared by all brush tools: the options control
 * holds the size, and the pressure scales it until a release, cancel or deactivation clears it.
 */
#include "tools/BrushingTool.h"

#include "model/ZoModel.h"
#include "model/shapes/ZoBrushing.h"
#include "tools/options/BrushSizeControl.h"
#include "tools/options/OptionRow.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr int SizeWithoutControl = 10;
/// One press of a size key changes the size by this factor, and by one pixel more.
constexpr double SizeStep = 1.03;

// Null until the first brush tool builds the options page, and again once the control is deleted.
QPointer<BrushSizeControl> sizeControl;
/// Empty until the pen reports a pressure above zero.
std::optional<double> penPressure;

int storedSize()
{
    return sizeControl ? sizeControl->brushSize() : SizeWithoutControl;
}

} // namespace

BrushingTool::BrushingTool(const ToolDescription& description, const ToolContext& context)
    : ZoTool(description, context)
{
    setOptionsWidget(createOptionsPage());
}

BrushingTool::~BrushingTool() = default;

int BrushingTool::brushSize()
{
    if (!sizeControl || !penPressure)
        return storedSize();
    // Rounding up and the minimum of 1 keep the brush from vanishing: size 10 at pressure 0.25
    // gives 2.5 and so 3, and pressure 0 gives 1.
    return std::max(1, static_cast<int>(std::ceil(storedSize() * *penPressure)));
}

void BrushingTool::setBrushSize(int size)
{
    if (sizeControl)
        sizeControl->setBrushSize(size);
    emit ZoModel::instance()->cursorChanged(nullptr);
}

bool BrushingTool::isBrushSizeSliderDown()
{
    return sizeControl && sizeControl->isSliderDown();
}

void BrushingTool::setPressure(double pressure)
{
    // A zero before any real pressure is ignored, so a device that reports only zeros paints at
    // full size.
    if (penPressure || pressure != 0)
        penPressure = pressure;
}

void BrushingTool::increaseBrushSizeSlot()
{
    // The extra pixel makes small sizes move at all, as 10 * 1.03 would round back to 10. With it
    // 10 becomes 11, and decreasing takes 11 / 1.03, rounds it to 11 and subtracts 1 to return to
    // 10.
    setBrushSize(qRound((storedSize() + 1) * SizeStep));
}

void BrushingTool::decreaseBrushSizeSlot()
{
    setBrushSize(qRound(storedSize() / SizeStep) - 1);
}

void BrushingTool::mousePress(QMouseEvent* event, const QPointF& imagePos)
{
    if (event->button() != Qt::LeftButton)
        return;

    beginStroke(imagePos);
    m_stroke = std::make_unique<ZoBrushing>(strokeColour());
    m_stroke->brushing().beginStroke(imagePos);
}

void BrushingTool::mouseMove(QMouseEvent* event, const QPointF& imagePos)
{
    if (!m_stroke || !event->buttons().testFlag(Qt::LeftButton))
        return;

    if (event->modifiers().testFlag(Qt::ShiftModifier))
        m_stroke->brushing().moveLineEnd(imagePos);
    else
        m_stroke->brushing().strokeTo(imagePos);
}

void BrushingTool::mouseRelease(QMouseEvent* event, const QPointF& imagePos)
{
    if (!m_stroke || event->button() != Qt::LeftButton)
        return;

    m_stroke->brushing().strokeTo(imagePos);
    endStroke(std::move(m_stroke));
    // Cleared only after endStroke(), so that brushSize() still gives the pressed size there.
    penPressure.reset();
}

void BrushingTool::mouseDoubleClick(QMouseEvent* event, const QPointF& imagePos)
{
    // Qt sends this in place of the second press, so without it the second of two quick strokes
    // would be lost.
    mousePress(event, imagePos);
}

void BrushingTool::cancel()
{
    // Has to be read first, because dropStroke() empties m_stroke.
    const bool wasPainting = m_stroke != nullptr;
    dropStroke();
    if (wasPainting)
        resetButtonStates();
    else
        ZoTool::cancel();
}

void BrushingTool::deactivate(ZoTool* next)
{
    dropStroke();
    ZoTool::deactivate(next);
}

QWidget* BrushingTool::createOptionsPage()
{
    // Later tools reuse the page, which relies on it being the control's direct parent.
    if (sizeControl)
        return sizeControl->parentWidget();

    sizeControl = new BrushSizeControl;
    ZoModel* model = ZoModel::instance();
    connect(sizeControl, &BrushSizeControl::brushSizeSliderMoved, model,
            &ZoModel::brushSizeSliderMoved);
    connect(sizeControl, &BrushSizeControl::sliderReleased, model, &ZoModel::signalDirtyImageSlot);
    return newOptionsPage("Brush Tool Options", {sizeControl});
}

void BrushingTool::dropStroke()
{
    if (m_stroke) {
        m_stroke->brushing().clear();
        endStroke(std::move(m_stroke));
    }
    penPressure.reset();
}
