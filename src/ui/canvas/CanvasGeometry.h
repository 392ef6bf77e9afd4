#pragma once

#include <QRect>
#include <QTransform>

/// Where a picture lies in the view that zooms and scrolls it. View coordinates are a widget's;
/// image coordinates are pixels of the full picture.
///
/// Along an axis on which the picture fits, it is centred. Along any other it scrolls, and a little
/// further than its edges, so that a brush can come at them from outside.
class CanvasGeometry {
public:
    static constexpr double LowestZoom = 1.0 / 32;
    static constexpr double HighestZoom = 32;

    bool operator==(const CanvasGeometry&) const = default;

    /// Also fits it.
    void setPictureSize(QSize size);
    /// A fitted picture stays fitted; any other keeps its zoom and what is in the middle.
    void setViewSize(QSize size);

    void fit();
    /// What lies under the view position stays there, as far as scrolling allows.
    void zoomAbout(double zoom, QPointF viewPos);
    void centreOn(QPointF imagePos);
    void scrollTo(QPoint position);

    double zoom() const { return m_zoom; }
    QSize pictureSize() const { return m_pictureSize; }
    QRect viewRect() const { return {QPoint(), m_viewSize}; }
    QPointF viewCentre() const { return QRectF(viewRect()).center(); }
    QPoint scrollPosition() const { return m_scroll; }
    /// The largest scroll position; the smallest is (0, 0).
    QPoint scrollRange() const;

    QTransform imageToView() const;
    QPointF toImage(QPointF viewPos) const { return (viewPos - origin()) / m_zoom; }
    QRectF toImage(const QRectF& viewArea) const;
    /// The picture's place in the view, which it may overflow.
    QRectF pictureRect() const { return {origin(), QSizeF(m_pictureSize) * m_zoom}; }
    /// The part of the picture that is in view, in image coordinates.
    QRectF visibleArea() const { return toImage(pictureRect() & viewRect()); }

private:
    /// On whole view pixels, so that scrolling never resamples the picture differently.
    QPoint origin() const;
    QSize scaledSize() const { return m_pictureSize * m_zoom; }
    void place(QPointF imagePos, QPointF viewPos);

    QSize m_pictureSize{0, 0};
    QSize m_viewSize{0, 0};
    double m_zoom = 1;
    QPoint m_scroll;
    bool m_fitted = true;
};
