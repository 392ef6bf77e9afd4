#include "engine/maskgen/ClassColours.h"

#include "engine/maskgen/BlendPart.h"
#include "engine/matting/StatusGrid.h"

#include <array>
#include <limits>
#include <vector>

namespace classification {
namespace {

using orvane::matting::isPending;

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
constexpr int MostSweeps = 100;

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

/// Smooths the pending pixels that are not of the class. Those that are stay as they are, and all
/// others are left out.
class Membrane {
public:
    Membrane(const Plane<Colour8>& colours, const BytePlane& status, std::uint8_t classBit)
        : m_colours(colours)
        , m_values(growRect(status.rect(), 1), Value{})
    {
        const IndexRect area = status.rect();
        m_band.reserve(area.area());
        const auto takesPart = [&](int row, int col) {
            return area.contains(row, col)
                && (isPending(status(row, col)) || (status(row, col) & classBit) != 0);
        };
        forEachDiagonally(area, [&](int row, int col) {
            if (!takesPart(row, col))
                return;
            const Colour8& colour = colours(row, col);
            m_values(row, col) = Value{colour[0], colour[1], colour[2], 0};
            if ((status(row, col) & classBit) != 0)
                return;

            const int neighbours = takesPart(row - 1, col) + takesPart(row + 1, col)
                + takesPart(row, col - 1) + takesPart(row, col + 1);
            if (neighbours == 0)
                return;
            const auto twelfths = static_cast<std::int16_t>(12 / neighbours);
            m_band.push_back({{row, col}, Value{twelfths, twelfths, twelfths, 0}});
        });
    }

    /// Over-relaxation: each pixel goes one and a half times the way to its neighbours' mean.
    /// Counted in eighths that is twelve of the mean less four of itself, and four more to round.
    void relax()
    {
        const std::ptrdiff_t stride = m_values.stride();
        for (const auto [point, twelfths] : m_band) {
            Value* value = &m_values(point);
            const Value sum = value[-stride] + value[-1] + value[1] + value[stride];
            const Value relaxed = (sum * twelfths - 4 * *value + 4) >> 3;
            const Value positive = relaxed > 0 ? relaxed : 0;
            *value = positive < 255 ? positive : 255;
        }
    }

    void writeBack() const
    {
        for (const BandPixel& pixel : m_band) {
            const Value value = m_values(pixel.point);
            for (std::size_t channel = 0; channel < 3; ++channel)
                m_colours(pixel.point)[channel] = static_cast<std::uint8_t>(value[channel]);
        }
    }

private:
    using Value = std::int16_t __attribute__((vector_size(8)));

    struct BandPixel {
        IndexPoint point;
        Value twelfths; ///< Each neighbour's share of their mean.
    };

    /// Like raster order, this visits a pixel after those above and to the left of it and before
    /// the other two, so the result is the same; but no pixel has to wait for the previous one.
    template <typename Visit>
    static void forEachDiagonally(const IndexRect& area, const Visit& visit)
    {
        constexpr int StripHeight = 8;
        for (int top = area.row0; top <= area.row1; top += StripHeight) {
            for (int front = area.col0; front < area.col1 + StripHeight; ++front) {
                for (int step = 0; step < StripHeight; ++step)
                    visit(top + step, front - step);
            }
        }
    }

    Plane<Colour8> m_colours;
    Plane<Value> m_values; ///< Zero where a pixel is left out, and all around.
    std::vector<BandPixel> m_band;
};

void relaxBandColours(const Plane<Colour8>& colours, const BytePlane& status, std::uint8_t classBit,
                      int sweeps, SubProgress progress)
{
    Membrane membrane(colours, status, classBit);
    for (int sweep = 1; sweep <= sweeps; ++sweep) {
        membrane.relax();
        progress.report(static_cast<float>(sweep) / static_cast<float>(sweeps));
    }
    membrane.writeBack();
}

} // namespace

Plane<Colour8> extendClassColours(const Plane<Colour8>& picture, const BytePlane& status,
                                  std::uint8_t classBit, float strength, SubProgress progress)
{
    const int sweeps = static_cast<int>((MostSweeps - 1) * clampToUnit(strength)) + 1;
    const Plane<Colour8> colours = picture.view(status.rect()).copy();
    spreadNearestColours(colours, status, classBit, progress.child(0.5F));
    relaxBandColours(colours, status, classBit, sweeps, progress.child(1));
    return colours;
}

} // namespace classification
