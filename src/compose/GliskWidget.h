#pragma once

#include "support/ViewTab.h"

#include <QGraphicsView>

#include <memory>

class ComposeFrontEnd;
class ItemScene;
class ZoTool;

/// The compose view: shows the composition, zooms it and takes pictures that are dropped on it.
///
/// There is one at a time. It owns the scene, and with it the items and their controllers.
class GliskWidget : public QGraphicsView {
    Q_OBJECT

public:
    /// The front end is not called while the view is built or destroyed.
    explicit GliskWidget(ComposeFrontEnd& frontEnd, QWidget* parent = nullptr);
    ~GliskWidget() override;

    ItemScene* itemScene() const { return m_scene.get(); }
    QRectF visibleSceneRect() const;

    /// What the window stores for this view between runs: an empty list, as zoom is not kept.
    static QVariant saveState();

public slots:
    void viewTabChangedSlot(ViewTab tab);
    void cursorChangedSlot(const QCursor* cursor);
    void toolChangedSlot(const ZoTool* tool);

    /// Zooms to a point of the logarithmic range from lowest (0) to highest (1).
    void setZoomProportion(qreal proportion, const QPointF& centre);
    void fitImageOnScreenSlot();
    void zoomTo100PercentSlot();
    /// Lets the scroll bars reach every item without moving what is in view.
    void updateSceneRect();

signals:
    /// Where the zoom now lies between its lowest (0) and its highest (1).
    void zoomProportion(qreal proportion);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct ZoomRange;

    qreal zoom() const;
    qreal fitZoom() const;
    ZoomRange zoomRange() const;
    void setZoom(qreal zoom);
    void reportZoom();

    std::unique_ptr<ItemScene> m_scene;
    QRectF m_itemsRectAtPress;
    /// The zoom before the slider took over. Its range keeps reaching down to it, so that the
    /// slider's positions do not change their meaning while it moves.
    qreal m_zoomBeforeSliding = 1;
    /// A fit made while the view is hidden is repeated at each new size until it has been seen: the
    /// window only settles the view's size as it shows it.
    bool m_fitUnseen = false;
};
