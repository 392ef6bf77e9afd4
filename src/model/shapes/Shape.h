#pragma once

#include "model/shapes/PixelState.h"
#include "model/shapes/PolylineSet.h"
#include "model/shapes/ShapeHit.h"

#include <memory>

/// The geometry of a patch, a forced edge, the preview rectangle or a brush stroke, in image
/// coordinates.
class Shape {
public:
    enum class DrawMode {
        Hidden = 0,
        Unfinished = 1, ///< As while it is being drawn.
        Filled = 2,     ///< With the painter's pen and brush; a stroke's painted pixels.
        Outline = 3,
        EngineOutline = 4, ///< The outline that the engine traced, where there is one.
        WithHandles = 5,
    };

    Shape() = default;
    virtual ~Shape() = default;
    Q_DISABLE_COPY_MOVE(Shape)

    virtual QRectF boundingRect() const = 0;
    virtual bool contains(QPointF point) const = 0;

    /// `scale` is a handle's side in image units. Unless it is 0, half of it becomes the tolerance
    /// of hit tests.
    void draw(QPainter* painter, const QRectF& clip, DrawMode mode, double scale);

    /// An indexed picture at working resolution, 1 where the shape is and 0 elsewhere, placed by
    /// its offset. Null when nothing of the shape falls on the picture.
    virtual QImage rasterise(const QPen& pen, const QBrush& brush);

    /// Takes the outline that the engine has traced for a sub-session.
    virtual void setOutline(const KxSession* session);

    virtual ShapeHit hitTest(QPointF point) const = 0;
    virtual void beginDrag(ShapeHit& hit, QPointF point) = 0;
    virtual void dragTo(ShapeHit& hit, QPointF point) = 0;

    /// Whether the drag changed the shape.
    virtual bool endDrag() = 0;

    /// Never null. A command shares it for as long as the engine may read its pixels.
    const std::shared_ptr<PixelState>& savedState() const { return m_savedState; }

    /// Leaves a fresh state in its place.
    std::shared_ptr<PixelState> takeSavedState();
    void clearSavedState() { m_savedState->clear(); }

protected:
    virtual void paint(QPainter* painter, const QRectF& clip, DrawMode mode, double scale) = 0;

    const PolylineSet& outline() const { return m_outline; }
    double tolerance() const { return m_tolerance; }

private:
    PolylineSet m_outline;
    std::shared_ptr<PixelState> m_savedState = std::make_shared<PixelState>();
    double m_tolerance = 0;
};
