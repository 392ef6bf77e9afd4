/*
 * Renders the picture, its edges, the background and the ground into one image, and hands that out
 * again while the fingerprint of the content stays the same. The picture comes first and the edges
 * are drawn where it has alpha. Only then do background and ground go in beneath, since an opaque
 * backing would let edges show in erased places.
 */
#include "ui/canvas/PictureLayer.h"

#include "model/shapes/PolylineSet.h"
#include "ui/canvas/ShownPicture.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr QColor EdgeBlue(30, 110, 255, 200);

/// Only on what is left of the picture: where it has been erased there is nothing more to flood.
void drawEdges(QPainter& painter, const PolylineSet& edges, const CanvasGeometry& view)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.setTransform(view.imageToView());
    painter.setPen(QPen(EdgeBlue, 0));
    edges.draw(&painter, view.visibleArea());
    painter.restore();
}

} // namespace

const QImage& PictureLayer::pixels(const Content& content)
{
    const Fingerprint wanted{content.view, content.picture.cacheKey(), content.edges,
                             content.background, content.pixelRatio};
    if (wanted != m_rendered) {
        render(content);
        m_rendered = wanted;
    }
    return m_pixels;
}

void PictureLayer::render(const Content& content)
{
    const CanvasGeometry& view = content.view;
    const QSizeF exact = QSizeF(view.viewRect().size()) * content.pixelRatio;
    // Rounded up so that a fractional ratio leaves no strip uncovered: 801 wide at 1.25 is
    // 1001.25, which becomes 1002.
    const QSize size(qCeil(exact.width()), qCeil(exact.height()));
    if (m_pixels.size() != size)
        m_pixels = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_pixels.setDevicePixelRatio(content.pixelRatio);
    m_pixels.fill(Qt::transparent);

    QPainter painter(&m_pixels);
    const QRect pictureRect = view.pictureRect().toRect();
    content.picture.draw(painter, pictureRect);
    if (content.edges)
        drawEdges(painter, *content.edges, view);

    // From here on paint goes beneath what is there, so the ground, which comes last, fills what
    // picture and background leave open.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    // Ties a patterned brush to the picture, so that the pattern scrolls along with it.
    painter.setBrushOrigin(pictureRect.topLeft());
    painter.fillRect(pictureRect & view.viewRect(), content.background);
    painter.fillRect(m_pixels.rect(), content.ground);
}
