// The arithmetic and the wording behind the canvas settings dialog.

#pragma once

#include <QSize>
#include <QString>

/// The shape of a canvas, from which sizes of about any number of pixels can be made.
class CanvasProportions {
public:
    /// 4 : 3.
    CanvasProportions() = default;
    explicit CanvasProportions(QSize size);

    /// Width over height.
    double aspect() const { return m_aspect; }

    /// The next size up on a grid that suits the proportions; for 4 : 3, a multiple of 40 × 30.
    QSize sizeFor(int pixels) const;

private:
    double m_aspect = 4.0 / 3;
    /// The product of the two terms of the ratio.
    qint64 m_ratioArea = 12;
};

constexpr int MegapixelsSliderMaximum = 100;

/// The slider runs from a thousand pixels to eight million, evenly in the length of a side.
int pixelsAtSliderValue(int value);
int sliderValueFor(QSize size);

/// What a canvas of this size is on a web page or in an e-mail: "thumbnail", "huge image".
QString describeCanvas(QSize size, double aspect);
