#pragma once

#include <QPixmap>

#include <vector>

class QPainter;

/// A picture with its half, its quarter and so on, each made when it is first needed.
///
/// A painter samples only four pixels for each one it draws, so fur and hair turn to grain when it
/// shrinks a picture to less than half. It is handed a smaller level instead.
class PicturePyramid {
public:
    explicit PicturePyramid(const QPixmap& picture = {});

    /// The smallest level that has a pixel for every one that the painter would fill with the whole
    /// picture.
    QPixmap levelFor(const QPainter& painter);

private:
    std::vector<QPixmap> m_levels;
};
