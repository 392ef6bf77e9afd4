#include "engine/maskgen/ClassColours.h"

#include "engine/maskgen/BlendPart.h"
#include "engine/matting/StatusGrid.h"

#include <array>
#include <limits>
#include <vector>

namespace classification {
namespace {

struct ChamferStep {
    int rows;
    int cols;
    int weight;
};

/// The neighbours that a sweep from the top left has already passed. Of equals, the first wins.
constexpr std::array<ChamferStep, 8> ChamferSteps{{{0, -1, 34},
                                                   {-1, -2, 76},
                                                   {-1, -1, 48},
                                                   {-1, 0, 34},
                                                   {-1, 1, 48},
                                                   {-1, 2, 76},
                                                   {-2, -1, 76},
                                                   {-2, 1, 76}}};
constexpr int ChamferReach = 2;
constexpr int Far = std::numeric_limits<int>::max() / 2;

/// One sweep, from the top left for `Direction` 1 and from the bottom right for -1.
template <int Direction>
void chamferSweep(const Plane<int>& distances, const Plane<Colour8>& colours, SubProgress progress)
{
    const IndexRect area = colours.rect();
    const std::ptrdiff_t stride = distances.stride();
    for (int rowsDone = 0; rowsDone < area.rows(); ++rowsDone) {
        const int row = Direction > 0 ? area.row0 + rowsDone : area.row1 - rowsDone;
        int* distanceRow = distances.row(row);
        int col = Direction > 0 ? area.col0 : area.col1;
        for (int left = area.cols(); left > 0; --left, col += Direction) {
            int nearest = distanceRow[col];
            if (nearest == 0)
                continue;

            const ChamferStep* via = nullptr;
            for (const ChamferStep& step : ChamferSteps) {
                const int distance =
                    distanceRow[col + Direction * (step.rows * stride + step.cols)] + step.weight;
                via = distance < nearest ? &step : via;
                nearest = std::min(distance, nearest);
            }
            if (via) {
                distanceRow[col] = nearest;
                colours(row, col) =
                    colours(row + Direction * via->rows, col + Direction * via->cols);
            }
        }
        progress.report(static_cast<float>(rowsDone) / static_cast<float>(area.rows()));
    }
}

void spreadNearestColours(const Plane<Colour8>& colours, const BytePlane& status,
                          std::uint8_t classBit, SubProgress progress)
{
    const IndexRect area = status.rect();
    const Plane<int> distances(growRect(area, ChamferReach));
    fillOutsideRect(distances, area, Far);
    for (int row = area.row0; row <= area.row1; ++row) {
        const std::uint8_t* statuses = status.row(row);
        int* distanceRow = distances.row(row);
        for (int col = area.col0; col <= area.col1; ++col)
            distanceRow[col] = (statuses[col] & classBit) != 0 ? 0 : Far;
    }
    chamferSweep<1>(distances, colours, progress.child(0.5F));
    chamferSweep<-1>(distances, colours, progress.child(1));
}

/// A pixel to smooth. A neighbour that it may not use is replaced by black.
struct BandPixel {
    Colour8* colour;
    std::array<const Colour8*, 4> neighbours;
    int twelfthsEach; ///< Twelve over the number of real neighbours.
};

std::vector<BandPixel> findBandPixels(const Plane<Colour8>& colours, const BytePlane& status,
                                      std::uint8_t classBit)
{
    static constexpr Colour8 Black{};
    using orvane::matting::isPending;

    const IndexRect area = status.rect();
    std::vector<BandPixel> band;
    for (int row = area.row0; row <= area.row1; ++row) {
        const std::uint8_t* statuses = status.row(row);
        for (int col = area.col0; col <= area.col1; ++col) {
            if (!isPending(statuses[col]) || (statuses[col] & classBit) != 0)
                continue;

            BandPixel pixel{&colours(row, col), {&Black, &Black, &Black, &Black}, 0};
            int count = 0;
            for (const IndexPoint point :
                 {IndexPoint{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}}) {
                if (area.contains(point.row, point.col)
                    && (isPending(status(point)) || (status(point) & classBit) != 0))
                    pixel.neighbours[count++] = &colours(point);
            }
            if (count > 0) {
                pixel.twelfthsEach = 12 / count;
                band.push_back(pixel);
            }
        }
    }
    return band;
}

/// Successive over-relaxation: one and a half times the way to the neighbours' mean, rounded.
void relaxBandColours(const std::vector<BandPixel>& band, int sweeps, SubProgress progress)
{
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        for (const BandPixel& pixel : band) {
            Colour8 colour = *pixel.colour;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                int sum = 0;
                for (const Colour8* neighbour : pixel.neighbours)
                    sum += (*neighbour)[channel];
                const int eighths = sum * pixel.twelfthsEach - 4 * colour[channel] + 4;
                colour[channel] = static_cast<std::uint8_t>(std::clamp(eighths >> 3, 0, 255));
            }
            *pixel.colour = colour;
        }
        progress.report(static_cast<float>(sweep + 1) / static_cast<float>(sweeps));
    }
}

} // namespace

Plane<Colour8> extendClassColours(const Plane<Colour8>& picture, const BytePlane& status,
                                  std::uint8_t classBit, float strength, SubProgress progress)
{
    const Plane<Colour8> colours = picture.view(status.rect()).copy();
    spreadNearestColours(colours, status, classBit, progress.child(0.5F));
    relaxBandColours(findBandPixels(colours, status, classBit),
                     static_cast<int>(99 * clampToUnit(strength)) + 1, progress.child(1));
    return colours;
}

} // namespace classification
