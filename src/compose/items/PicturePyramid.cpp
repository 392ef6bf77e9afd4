/*
 * Picks a level by halving until the remaining scale exceeds one half, and keeps the levels for
 * later paintings.
 */
#include "compose/items/PicturePyramid.h"

#include <QPainter>

#include <cmath>

PicturePyramid::PicturePyramid(const QPixmap& picture)
    : m_levels{picture}
{}

QPixmap PicturePyramid::levelFor(const QPainter& painter)
{
    // The root of the area factor is unaffected by rotation and mirroring. At 0.2 the loop passes
    // 0.4 and stops at 0.8, on level 2.
    qreal scale = std::sqrt(std::abs(painter.combinedTransform().determinant()));
    size_t level = 0;
    while (scale <= 0.5 && std::max(m_levels[level].width(), m_levels[level].height()) > 1) {
        if (level + 1 == m_levels.size()) {
            const QPixmap& smallest = m_levels.back();
            m_levels.push_back(smallest.scaled((smallest.width() + 1) / 2,
                                               (smallest.height() + 1) / 2, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation));
        }
        ++level;
        scale *= 2;
    }
    return m_levels[level];
}
