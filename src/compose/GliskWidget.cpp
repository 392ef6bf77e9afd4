/*
 * Shows the composition and controls its zoom and scrolling. Fitting, the 100 percent view and the
 * slider all set the zoom through setZoom(), and zoomProportion tells the slider where it stands.
 * The scene rect grows when items leave the visible part. A fit made before the view is painted is
 * repeated on each resize, because the view may not have its final size yet. Drops go to the image
 * intake.
 */
#include "compose/GliskWidget.h"

#include "compose/CutoutController.h"
#include "compose/ItemController.h"
#include "compose/ItemScene.h"
#include "compose/items/ZoomInvariantItems.h"
#include "compose/output/GliskObject.h"
#include "document/ImageIntake.h"
#include "tools/ZoTool.h"

#include <QDragMoveEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor SurroundingColour(62, 57, 54);
/// How much of the view's tighter side fitted items fill.
constexpr qreal FittedShare = 0.85;
/// The slider always reaches this zoom, and further if the items fit at more.
constexpr qreal HighestZoom = 4;

// Rounds inwards, so the result never reaches beyond the rect: 0.3 to 9.7 becomes 1 to 9.
QRectF shrunkToWholeUnits(const QRectF& rect)
{
    return {QPointF(std::ceil(rect.left()), std::ceil(rect.top())),
            QPointF(std::floor(rect.right()), std::floor(rect.bottom()))};
}

} // namespace

/// The zooms that the slider spans, on a logarithmic scale.
struct GliskWidget::ZoomRange {
    qreal lowest;
    qreal highest;

    // Equal steps of the slider multiply the zoom by equal factors. From 0.25 to 4, the middle is
    // 0.5 * 2 = 1.
    qreal zoomAt(qreal proportion) const
    {
        return std::pow(lowest, 1 - proportion) * std::pow(highest, proportion);
    }
    // The inverse of zoomAt(). It needs highest above lowest, which zoomRange() ensures with at
    // most 1 and at least 4.
    qreal proportionOf(qreal zoom) const
    {
        return std::log(zoom / lowest) / std::log(highest / lowest);
    }
};

GliskWidget::GliskWidget(ComposeFrontEnd& frontEnd, QWidget* parent)
    : QGraphicsView(parent)
    , m_scene(std::make_unique<ItemScene>())
{
    setScene(m_scene.get());
    setAcceptDrops(true);
    // Changing the zoom must not scroll by itself, as the methods below place the view themselves.
    setTransformationAnchor(NoAnchor);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setBackgroundBrush(SurroundingColour);
    setFrameShape(NoFrame);

    GliskObject* document = GliskObject::instance();
    document->setScene(m_scene.get(), &frontEnd);
    CutoutController::create(m_scene.get());
    ItemController::setItemScene(m_scene.get());

    connect(document, &GliskObject::canvasChanged, this, &GliskWidget::updateSceneRect);
    connect(document, &GliskObject::updateView, this, &GliskWidget::fitImageOnScreenSlot);
    fitImageOnScreenSlot();
}

GliskWidget::~GliskWidget()
{
    // The scene is destroyed after this body, so the document has to let go of it here.
    GliskObject::instance()->setScene(nullptr, nullptr);
}

QRectF GliskWidget::visibleSceneRect() const
{
    const QRect visible = viewport()->rect();
    return visible.isEmpty() ? QRectF() : mapToScene(visible).boundingRect();
}

QVariant GliskWidget::saveState()
{
    return QVariantList();
}

void GliskWidget::viewTabChangedSlot(ViewTab /*tab*/)
{
    CutoutController::instance()->setInstancesShown(true);
}

void GliskWidget::cursorChangedSlot(const QCursor* cursor)
{
    if (cursor)
        viewport()->setCursor(*cursor);
}

void GliskWidget::toolChangedSlot(const ZoTool* tool)
{
    viewport()->setCursor(tool ? tool->cursor() : QCursor(Qt::ArrowCursor));
}

qreal GliskWidget::zoom() const
{
    return transform().m11();
}

// The tighter side decides. Items of 1000 by 500 in a room of 800 by 600 give 0.85 * min(0.8, 1.2)
// = 0.68. With no room or no items the present zoom stays.
qreal GliskWidget::fitZoom() const
{
    // Without scroll bars, which go away once everything fits.
    const QSize room = maximumViewportSize();
    const QRectF items = m_scene->visibleItemsRect();
    if (room.isEmpty() || items.isEmpty())
        return zoom();
    return FittedShare * std::min(room.width() / items.width(), room.height() / items.height());
}

GliskWidget::ZoomRange GliskWidget::zoomRange() const
{
    const qreal fit = fitZoom();
    // The zoom before sliding holds the lower end still. Without it, sliding up from a zoom below
    // the fit would raise that end along the way, and the same slider position would mean another
    // zoom.
    return {std::min({m_zoomBeforeSliding, zoom(), fit, 1.0}), std::max(fit, HighestZoom)};
}

void GliskWidget::setZoom(qreal zoom)
{
    setTransform(QTransform::fromScale(zoom, zoom));
    ZoomInvariantItems::setZoom(zoom);
}

void GliskWidget::reportZoom()
{
    // Stored before zoomRange() is asked, because the range depends on it.
    m_zoomBeforeSliding = zoom();
    emit zoomProportion(zoomRange().proportionOf(zoom()));
}

// Leaves m_zoomBeforeSliding alone, so that the scale holds through a whole slide. A null centre
// means no centring.
void GliskWidget::setZoomProportion(qreal proportion, const QPointF& centre)
{
    // A zoom that was asked for must not be undone by a fit on the next resize.
    m_fitUnseen = false;
    setZoom(zoomRange().zoomAt(proportion));
    if (!centre.isNull())
        centerOn(centre);
    emit zoomProportion(proportion);
}

void GliskWidget::fitImageOnScreenSlot()
{
    // Stays set through repeated fits until the view is painted or another zoom is chosen.
    m_fitUnseen = m_fitUnseen || !isVisible();

    const QRectF items = m_scene->visibleItemsRect();
    setSceneRect(items);
    setZoom(fitZoom());
    // Comes after the zoom, since the scroll position for a centre depends on the scale.
    centerOn(items.center());
    reportZoom();
}

void GliskWidget::zoomTo100PercentSlot()
{
    m_fitUnseen = false;
    setZoom(1);
    setSceneRect(m_scene->visibleItemsRect());
    reportZoom();
}

void GliskWidget::updateSceneRect()
{
    // Taken before the scene rect changes, as that can shift what is visible.
    const QRectF visible = visibleSceneRect();
    const QRectF items = m_scene->visibleItemsRect();
    if (visible.contains(items))
        return;
    // Including the visible part leaves room to scroll back to where the view was.
    setSceneRect(items | shrunkToWholeUnits(visible));
    // A scene that was smaller than the view had been centred without the scroll bars' knowledge.
    horizontalScrollBar()->setValue(qRound(visible.left() * zoom()));
    // Scroll bars count in scaled units: a top edge at 50 with a zoom of 2 gives 100.
    verticalScrollBar()->setValue(qRound(visible.top() * zoom()));
    reportZoom();
}

void GliskWidget::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (m_fitUnseen)
        fitImageOnScreenSlot();
}

void GliskWidget::paintEvent(QPaintEvent* event)
{
    // Once the fit has been seen, later resizes keep the zoom.
    m_fitUnseen = false;
    QGraphicsView::paintEvent(event);
}

void GliskWidget::mousePressEvent(QMouseEvent* event)
{
    // Kept for the release, which updates the scene rect only if the items' extent has changed in
    // between.
    m_itemsRectAtPress = m_scene->visibleItemsRect();
    QGraphicsView::mousePressEvent(event);
}

void GliskWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The scene handles the release first, so that the comparison sees the items where they end
    // up.
    QGraphicsView::mouseReleaseEvent(event);
    if (m_scene->visibleItemsRect() != m_itemsRectAtPress)
        updateSceneRect();
}

void GliskWidget::dragEnterEvent(QDragEnterEvent* event)
{
    acceptImageDrag(event);
}

void GliskWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // QGraphicsView would pass the move on to the scene's items; here the view takes it wherever
    // the pointer is.
    event->acceptProposedAction();
}

void GliskWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void GliskWidget::dropEvent(QDropEvent* event)
{
    receiveDroppedImages(event);
}
