/*
 * Turns a number of pixels into a canvas size of given proportions, maps slider steps to pixels
 * and back, and puts a size into words. CanvasProportions reduces a size to a small ratio once,
 * and sizeFor() then rounds up to a whole number of grid cells of that ratio. The other functions
 * keep no state.
 */
#include "compose/panels/CanvasSizing.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

constexpr int FewestPixels = 1000;
constexpr double PixelsPerSquaredStep = 799.9;

/// From this ratio area on, proportions are too odd to have a grid of their own.
constexpr int OddRatioArea = 160;
constexpr int OddRatioCellPixels = 50 * 50;
constexpr int CellPixelsPerRatioArea = 10 * 10;

// Words for lengths of at least "from" pixels. The heights begin with a comma because they are
// appended to the widths.
struct SizeWords {
    int from;
    const char* width;
    const char* height;
    const char* whole;
};

// clang-format off
constexpr SizeWords Words[] = {
    {1500, QT_TRANSLATE_NOOP("CanvasSettings", "extremely wide"),
           QT_TRANSLATE_NOOP("CanvasSettings", ", extremely tall"),
           QT_TRANSLATE_NOOP("CanvasSettings", "huge image")},
    {1000, QT_TRANSLATE_NOOP("CanvasSettings", "very wide"),
           QT_TRANSLATE_NOOP("CanvasSettings", ", very tall"),
           QT_TRANSLATE_NOOP("CanvasSettings", "very large image")},
    {600,  QT_TRANSLATE_NOOP("CanvasSettings", "wide"),
           QT_TRANSLATE_NOOP("CanvasSettings", ", tall"),
           QT_TRANSLATE_NOOP("CanvasSettings", "large image")},
    {300,  QT_TRANSLATE_NOOP("CanvasSettings", "medium-width"),
           QT_TRANSLATE_NOOP("CanvasSettings", ", medium-height"),
           QT_TRANSLATE_NOOP("CanvasSettings", "medium image")},
    {100,  QT_TRANSLATE_NOOP("CanvasSettings", "narrow"),
           QT_TRANSLATE_NOOP("CanvasSettings", ", short"),
           QT_TRANSLATE_NOOP("CanvasSettings", "small image")},
    {0,    QT_TRANSLATE_NOOP("CanvasSettings", "very narrow"),
           QT_TRANSLATE_NOOP("CanvasSettings", ", very short"),
           QT_TRANSLATE_NOOP("CanvasSettings", "thumbnail")}};
// clang-format on

const SizeWords& wordsFor(int length)
{
    // Takes the first match, so the table must run from the largest "from" down. Its last entry,
    // 0, guarantees a match for any length that is not negative.
    return *std::ranges::find_if(Words,
                                 [length](const auto& words) { return length >= words.from; });
}

QString translated(const char* text)
{
    return QCoreApplication::translate("CanvasSettings", text);
}

double areaOf(QSize size)
{
    // Widened before multiplying, so that long sides cannot overflow an int.
    return double(size.width()) * size.height();
}

int nearestRoot(double square)
{
    return int(std::lround(std::sqrt(square)));
}

} // namespace

// The height must not be zero, as the aspect divides by it.
CanvasProportions::CanvasProportions(QSize size)
    : m_aspect(double(size.width()) / size.height())
{
    // Each divisor is tried once, which leaves 1000 × 500 at 10 : 5 and so on a coarser grid.
    int width = size.width();
    int height = size.height();
    // 1600 × 1200 is divided by 2, 4, 5 and 10, which leaves 4 : 3 and a ratio area of 12.
    for (int divisor = 2; divisor < width && divisor < height; ++divisor) {
        if (width % divisor == 0 && height % divisor == 0) {
            width /= divisor;
            height /= divisor;
        }
    }
    m_ratioArea = qint64(width) * height;
}

QSize CanvasProportions::sizeFor(int pixels) const
{
    const double cellPixels =
        m_ratioArea >= OddRatioArea ? OddRatioCellPixels : m_ratioArea * CellPixelsPerRatioArea;
    // Rounds up, so the area is not below what was asked for. With 4 : 3 a cell has 1200 pixels;
    // 5000 pixels need 2.04 cells across, so 3 are used, giving 10,800 pixels or 120 × 90.
    const double cellsAcross = std::ceil(std::sqrt(pixels / cellPixels));
    const double area = cellPixels * cellsAcross * cellsAcross;
    return {nearestRoot(area * m_aspect), nearestRoot(area / m_aspect)};
}

int pixelsAtSliderValue(int value)
{
    return int(value * value * PixelsPerSquaredStep + FewestPixels);
}

int sliderValueFor(QSize size)
{
    // Canvases below the fewest pixels count as step 0 instead of giving the root of a negative
    // number.
    const double extraPixels = std::max(areaOf(size) - FewestPixels, 0.0);
    // Rounds down: 1920 × 1080 gives 50.9 and so 50. The result is not capped at
    // MegapixelsSliderMaximum.
    return int(std::sqrt(extraPixels * (1 / PixelsPerSquaredStep)));
}

QString describeCanvas(QSize size, double aspect)
{
    // Long side over short side, at least 1 whichever way the canvas lies.
    const double elongation = aspect < 1 ? 1 / aspect : aspect;
    if (elongation > 2) {
        return translated(wordsFor(size.width()).width) + translated(wordsFor(size.height()).height)
            + QCoreApplication::translate("CanvasSettings", " image");
    }
    // Area times elongation is the square of the longer side: 800 × 600 gives 640,000, hence 800
    // and "large image".
    return translated(wordsFor(nearestRoot(areaOf(size) * elongation)).whole);
}
