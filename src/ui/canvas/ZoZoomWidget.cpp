/*
 * Shows the picture and passes the mouse to the current tool in image coordinates. Model signals
 * arrive in slots that refresh the cached pictures, the edges or the cursor and ask for a repaint;
 * paintEvent() then copies the still layer and draws strokes, outlines and the brush ring over it.
 * Methods that change m_view end in announceView(), whose signal keeps scroll bars and navigator
 * in step. The mouse handlers run trackPointer() before the tool acts, so that the ring and a drag
 * of the picture are up to date.
 */
#include "ui/canvas/ZoZoomWidget.h"

#include "model/ZoModel.h"
#include "model/options/SegmentationStuff.h"
#include "model/regions/ArrowTargets.h"
#include "picture/VdSourceImage.h"
#include "support/AppPreferences.h"
#include "support/RunMode.h"
#include "tools/BrushingTool.h"
#include "tools/options/ViewOptions.h"
#include "ui/canvas/CanvasOverlays.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// A notch of 120 with Ctrl zooms by 2 to the power of 120 / 480, about 1.19, so four notches
// double the zoom.
constexpr double WheelUnitsPerDoubling = 4 * QWheelEvent::DefaultDeltasPerStep;
constexpr int WheelUnitsPerPixel = 2;

QBrush chequerboard()
{
    constexpr int Side = 10;
    constexpr QColor Shade(214, 217, 222);

    QImage tile(2 * Side, 2 * Side, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.fillRect(Side, 0, Side, Side, Shade);
    painter.fillRect(0, Side, Side, Side, Shade);
    // The painter has to be done with the tile before the tile goes into the brush.
    painter.end();
    return tile;
}

/// In view pixels: room for rounding, for an outline's pen, and for its handles.
int repaintMargin(DirtyHint hint)
{
    return 2 + 3 * static_cast<int>(hint);
}

/// The current tool, if it can take the mouse.
ZoTool* readyTool()
{
    ZoTool* tool = ZoTool::current();
    return tool && tool->isUsable() && tool->isInCurrentViewTab() ? tool : nullptr;
}

ZoTool* readyBrush()
{
    ZoTool* tool = readyTool();
    return tool && tool->usesBrush() ? tool : nullptr;
}

qreal brushDiameter(const CanvasGeometry& view)
{
    // Brush size 20 at divisor 2 is 40 image pixels, which at zoom 0.5 makes a ring of 20 in the
    // view.
    return BrushingTool::brushSize() * ZoModel::instance()->resolutionDivisor() * view.zoom();
}

/// Null when they are not to be shown. An active patch that finds its own edges draws them itself.
const PolylineSet* foundEdges()
{
    const ZoModel& model = *ZoModel::instance();
    const bool patchHasOwn =
        model.targets().activeRegion() && model.currentSegmentationStuff()->isAnalysed();
    // May be null, which counts as edges switched off.
    const ViewOptions* options = ViewOptions::instance();
    return options && options->vectorEdgesShown() && !patchHasOwn
        ? &model.imageSegmentationStuff()->edges()
        : nullptr;
}

} // namespace

ZoZoomWidget::ZoZoomWidget(QWidget* parent)
    : QWidget(parent)
    , m_background(chequerboard())
{
    // The still layer covers the whole widget in paintEvent(), so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setTabletTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    followModel();
}

void ZoZoomWidget::followModel()
{
    const ZoModel* model = ZoModel::instance();
    connect(model, &ZoModel::tellImageChanged, this, &ZoZoomWidget::imageChangedSlot);
    connect(model, &ZoModel::cutoutChanged, this, &ZoZoomWidget::cutoutChangedSlot);
    connect(model, &ZoModel::smegChanged, this, &ZoZoomWidget::edgesChangedSlot);
    connect(model, &ZoModel::rectDirty, this, &ZoZoomWidget::rectDirtySlot);
    connect(model, &ZoModel::toolChanged, this, &ZoZoomWidget::toolChangedSlot);
    connect(model, &ZoModel::cursorChanged, this, &ZoZoomWidget::updateBrushOutline);
    connect(model, &ZoModel::resolutionChanged, this, &ZoZoomWidget::updateBrushOutline);
    connect(model, &ZoModel::showOriginal, this, &ZoZoomWidget::showOriginalSlot);
}

// What is shown

void ZoZoomWidget::setBackgroundColour(const QColor& colour)
{
    m_background = colour.isValid() ? QBrush(colour) : chequerboard();
    update();
    emit pictureChanged();
}

void ZoZoomWidget::showOriginalSlot()
{
    m_showingOriginal = !m_showingOriginal;
    update();
}

void ZoZoomWidget::imageChangedSlot()
{
    // Emptied here, and loaded again in pictureToShow() only when the original is asked for.
    m_original = ShownPicture();
    cutoutChangedSlot();
    // Until the first cut-out, a host's result picture holds whatever the host left in it.
    if (isHosted() && hasPicture())
        m_cutout = ShownPicture(ZoModel::instance()->segImage());
    toolChangedSlot();
    // Needs the new m_cutout, and fits the picture anew, which drops the previous zoom and scroll.
    m_view.setPictureSize(m_cutout.size());
    announceView();
}

void ZoZoomWidget::cutoutChangedSlot()
{
    m_cutout = ShownPicture(ZoModel::instance()->displayedCutout());
    update();
    emit pictureChanged();
}

void ZoZoomWidget::edgesChangedSlot()
{
    m_layer.invalidate();
    update();
}

void ZoZoomWidget::toolChangedSlot()
{
    const ZoTool* tool = readyTool();
    // A running drag of the picture keeps its closed hand whatever the tool's cursor is.
    if (m_grip)
        setCursor(Qt::ClosedHandCursor);
    else
        setCursor(tool ? tool->cursor() : Qt::ArrowCursor);
    m_lastPressure = 0;
    update();
}

void ZoZoomWidget::rectDirtySlot(const ImageRectF& rect, DirtyHint hint)
{
    const int margin = repaintMargin(hint);
    // The margin is added after mapping, so it stays the same number of view pixels at any zoom.
    update(m_view.imageToView().mapRect(rect).toAlignedRect().adjusted(-margin, -margin, margin,
                                                                       margin));
}

const ShownPicture& ZoZoomWidget::pictureToShow()
{
    if (!m_showingOriginal || !hasPicture())
        return m_cutout;
    if (m_original.isNull())
        m_original = ShownPicture(ZoModel::instance()->segImage());
    return m_original;
}

void ZoZoomWidget::paintEvent(QPaintEvent* event)
{
    const QImage& still =
        m_layer.pixels({m_view, pictureToShow(), m_showingOriginal ? nullptr : foundEdges(),
                        m_background, palette().dark().color(), devicePixelRatio()});

    QPainter painter(this);
    painter.drawImage(0, 0, still);
    if (!hasPicture())
        return;

    paintStrokes(painter, m_view, event->rect());
    paintOutlines(painter, m_view, event->rect());
    const ZoTool* brush = readyBrush();
    // While the size slider is held the pointer need not be over the canvas, so the slider alone
    // is enough to show the ring.
    if (brush && !m_grip && (m_pointerInside || BrushingTool::isBrushSizeSliderDown())) {
        paintBrushOutline(painter, m_pointer, brushDiameter(m_view), brush->outlineColour());
        // A zoom can enlarge the ring without a call of updateBrushOutline(); adding what was
        // really painted lets the next call erase all of it.
        m_brushArea |= brushOutlineArea(m_pointer, brushDiameter(m_view));
    }
}

void ZoZoomWidget::moveBrushOutline(QPointF viewPos)
{
    m_pointer = viewPos;
    updateBrushOutline();
}

void ZoZoomWidget::updateBrushOutline()
{
    // The old area is repainted to erase the ring, then the new one to draw it; without a ready
    // brush the new area is empty.
    update(m_brushArea);
    m_brushArea = readyBrush() ? brushOutlineArea(m_pointer, brushDiameter(m_view)) : QRect();
    update(m_brushArea);
}

// Zooming and scrolling

void ZoZoomWidget::setZoom(double zoom)
{
    m_view.zoomAbout(zoom, m_view.viewCentre());
    announceView();
}

void ZoZoomWidget::fitPicture()
{
    m_view.fit();
    announceView();
}

void ZoZoomWidget::centreOn(QPointF imagePos)
{
    m_view.centreOn(imagePos);
    announceView();
}

void ZoZoomWidget::scrollTo(QPoint position)
{
    m_view.scrollTo(position);
    announceView();
}

void ZoZoomWidget::announceView()
{
    update();
    emit viewChanged();
}

void ZoZoomWidget::resizeEvent(QResizeEvent* event)
{
    m_view.setViewSize(event->size());
    announceView();
}

void ZoZoomWidget::wheelEvent(QWheelEvent* event)
{
    if (!hasPicture())
        return;
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        const double factor = std::exp2(event->angleDelta().y() / WheelUnitsPerDoubling);
        m_view.zoomAbout(m_view.zoom() * factor, event->position());
        announceView();
        return;
    }
    const QPoint step = event->angleDelta() / WheelUnitsPerPixel;
    const bool sideways = event->modifiers().testFlag(Qt::ShiftModifier);
    // A notch of 120 moves the view by 60 pixels, towards the top when the delta is positive.
    // Shift swaps the axes, so that an upright wheel scrolls sideways.
    scrollTo(m_view.scrollPosition() - (sideways ? step.transposed() : step));
}

// The pointer

void ZoZoomWidget::trackPointer(const QMouseEvent* event)
{
    // While a button is held, moves go on arriving from outside the widget, so the position has to
    // be tested.
    m_pointerInside = QRectF(rect()).contains(event->position());
    moveBrushOutline(event->position());

    // The comparison is exact: pressing a second button ends the drag.
    const bool dragsPicture = event->buttons() == Qt::MiddleButton && hasPicture();
    if (dragsPicture != m_grip.has_value()) {
        // The grip is pointer plus scroll, a sum the drag keeps constant: gripped at 300 with
        // scroll 50 it is 350, so with the pointer at 280 the scroll becomes 70.
        m_grip =
            dragsPicture ? std::optional(event->pos() + m_view.scrollPosition()) : std::nullopt;
        toolChangedSlot();
    }
    if (m_grip)
        scrollTo(*m_grip - event->pos());
}

void ZoZoomWidget::mousePressEvent(QMouseEvent* event)
{
    trackPointer(event);
    if (event->button() == Qt::LeftButton)
        m_lastLeftPress = event->position();

    ZoTool* tool = readyTool();
    if (!tool) {
        QApplication::beep();
        return;
    }
    tool->trackButtonState(event);
    // Comes before the tool gets the press, so that a preview set up by the press itself is not
    // cleared.
    if (tool->discardsPatchPreviewOnPress())
        ZoModel::instance()->targets().clearPreviewRect();
    tool->mousePress(event, m_view.toImage(event->position()));
}

void ZoZoomWidget::mouseMoveEvent(QMouseEvent* event)
{
    trackPointer(event);
    if (ZoTool* tool = readyTool()) {
        tool->trackButtonState(event);
        tool->mouseMove(event, m_view.toImage(event->position()));
    }
}

void ZoZoomWidget::mouseReleaseEvent(QMouseEvent* event)
{
    trackPointer(event);
    ZoTool* tool = readyTool();
    if (!tool)
        return;
    tool->trackButtonState(event);
    tool->mouseRelease(event, m_view.toImage(event->position()));

    // The end of a stroke also ends the pen's say in the brush size.
    m_lastPressure = 0;
    updateBrushOutline();
    // Looked at after the tool has handled the release, so that the strokes it leaves behind are
    // what counts.
    if (event->button() == Qt::LeftButton && !ZoModel::instance()->brushings().isEmpty())
        emit strokeSubmitted();
}

void ZoZoomWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Two quick dabs can arrive as a double click. From (100, 100) to (108, 104) the travel is 12;
    // with a drag distance of 10 that is far enough apart, and the tool gets the second dab as a
    // press of its own.
    const qreal travel = (event->position() - m_lastLeftPress).manhattanLength();
    if (event->button() == Qt::LeftButton && travel >= QApplication::startDragDistance()) {
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->globalPosition(),
                          event->button(), event->buttons(), event->modifiers());
        mousePressEvent(&press);
        return;
    }
    trackPointer(event);
    if (ZoTool* tool = readyTool()) {
        tool->trackButtonState(event);
        tool->mouseDoubleClick(event, m_view.toImage(event->position()));
    }
}

void ZoZoomWidget::tabletEvent(QTabletEvent* event)
{
    // Pressure is passed on only when it differs from the last value, and only from the pen's tip,
    // not its eraser.
    if (AppPreferences::instance()->useTabletPressure() && readyBrush()
        && event->pointerType() == QPointingDevice::PointerType::Pen
        && event->pressure() != m_lastPressure) {
        m_lastPressure = event->pressure();
        BrushingTool::setPressure(m_lastPressure);
    }
    // An ignored tablet event comes again as the mouse event that paints.
    event->ignore();
}

void ZoZoomWidget::leaveEvent(QEvent* /*event*/)
{
    // A leave event carries no position to test, so the flag is cleared directly; the repaint that
    // follows then erases the ring.
    m_pointerInside = false;
    updateBrushOutline();
}
