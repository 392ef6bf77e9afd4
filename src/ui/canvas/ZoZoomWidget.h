#pragma once

#include "model/Repaint.h"
#include "ui/canvas/CanvasGeometry.h"
#include "ui/canvas/PictureLayer.h"
#include "ui/canvas/ShownPicture.h"

#include <QWidget>

#include <optional>

/// The canvas of the cut-out tab. It shows the cut-out with the strokes, outlines and brush over
/// it, and hands the mouse to the current tool in image coordinates.
///
/// The wheel scrolls, or with Ctrl zooms about the pointer; the middle button drags the picture.
class ZoZoomWidget : public QWidget {
    Q_OBJECT

public:
    explicit ZoZoomWidget(QWidget* parent = nullptr);

    bool hasPicture() const { return !m_cutout.isNull(); }
    const ShownPicture& cutout() const { return m_cutout; }
    const CanvasGeometry& view() const { return m_view; }

    /// What shows through where the picture has been erased. An invalid colour is the chequerboard.
    void setBackgroundColour(const QColor& colour);
    const QBrush& backgroundBrush() const { return m_background; }

    /// Keeps what is in the middle of the view there.
    void setZoom(double zoom);
    void fitPicture();
    void centreOn(QPointF imagePos);
    void scrollTo(QPoint position);

    void moveBrushOutline(QPointF viewPos);

public slots:
    /// Flips between the cut-out and the untouched picture.
    void showOriginalSlot();
    /// Takes the current tool's cursor, or the arrow if that tool cannot work here.
    void toolChangedSlot();

signals:
    /// The zoom, the scroll position, or the size of the view or the picture has changed.
    void viewChanged();
    /// The cut-out or its background looks different.
    void pictureChanged();
    /// The button has come up and left a stroke with the engine.
    void strokeSubmitted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void followModel();
    void imageChangedSlot();
    void cutoutChangedSlot();
    void edgesChangedSlot();
    void rectDirtySlot(const ImageRectF& rect, DirtyHint hint);
    void announceView();

    void trackPointer(const QMouseEvent* event);
    void updateBrushOutline();
    const ShownPicture& pictureToShow();

    CanvasGeometry m_view;
    ShownPicture m_cutout;
    /// Made when it is first shown.
    ShownPicture m_original;
    PictureLayer m_layer;
    QBrush m_background;
    bool m_showingOriginal = false;

    QPointF m_pointer;
    bool m_pointerInside = false;
    /// The square around the brush outline as it was last asked to be painted.
    QRect m_brushArea;
    QPointF m_lastLeftPress;
    qreal m_lastPressure = 0;
    /// While the middle button drags: the pointer's position plus the scroll position.
    std::optional<QPoint> m_grip;
};
