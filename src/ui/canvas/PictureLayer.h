#pragma once

#include "ui/canvas/CanvasGeometry.h"

#include <QBrush>
#include <QImage>

class PolylineSet;
class ShownPicture;

/// What lies still on the canvas while the pointer moves: the picture with its found edges, over
/// the background, on the workspace's ground. It is kept as screen pixels, so that a step of a
/// stroke costs one small copy however many edges there are.
class PictureLayer {
public:
    struct Content {
        const CanvasGeometry& view;
        const ShownPicture& picture;
        /// Null to show none.
        const PolylineSet* edges;
        QBrush background;
        QColor ground;
        qreal pixelRatio;
    };

    /// Rendered anew only when the content differs from the last call's.
    const QImage& pixels(const Content& content);

    /// For what pixels() cannot see for itself: the same set holding other edges.
    void invalidate() { m_rendered = {}; }

private:
    struct Fingerprint {
        bool operator==(const Fingerprint&) const = default;

        CanvasGeometry view;
        qint64 picture = 0;
        const PolylineSet* edges = nullptr;
        QBrush background;
        qreal pixelRatio = 0;
    };

    void render(const Content& content);

    Fingerprint m_rendered;
    QImage m_pixels;
};
