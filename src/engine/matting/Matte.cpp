/*
 * Estimates a foreground and a background colour for the pending pixels that cannot be settled
 * directly, and writes each as its foreground with a share of background. matte() builds one
 * colour pyramid from kept and one from deleted pixels, and stops if either yields no colours. The
 * pass then writes the settled pixels, searches colour pairs for the others and for the neighbours
 * that their medians read, lends backgrounds to kept pixels, smooths both estimates and unmixes.
 * Each stage uses what earlier ones filled in, so their order matters. The search and the unmixing
 * run in strips on the worker pool.
 */
#include "engine/matting/Matte.h"

#include "engine/base/WorkerPool.h"
#include "engine/matting/ColourPair.h"
#include "engine/matting/PalettePyramid.h"
#include "engine/matting/PendingPixels.h"
#include "engine/morphology/PercentileFilter.h"
#include "engine/morphology/ReplicateBorder.h"

#include <cmath>
#include <limits>
#include <optional>

namespace orvane::matting {
namespace {

/// How far a pixel's estimates depend on others: one for the median, one for a borrowed background.
constexpr int EstimateReach = 2;

/// Rows to a job. The pair search is slow and uneven, so they are few.
constexpr int StripHeight = 4;

// Grows linearly from 5 for a coarseness of 0 to 220 for 1. Clusters whose halves lie no further
// apart than this stay whole.
double splitDistance(float coarseness)
{
    return static_cast<float>(215.0 * coarseness + 5);
}

/// The share of background in a colour. It fades to none as the two estimates come to look alike.
float backgroundShare(Float4 colour, const ColourEstimates& estimates)
{
    constexpr float Alike = 11.312F;
    constexpr float PerAlike = 0.0884017F;

    const Float4 difference = estimates.difference();
    const float squaredSeparation = squaredColourLength(difference);
    // The ramp is 0 up to a separation of 11.312 and reaches 1 at about twice that; a separation
    // of 16.968 gives 0.5. Leaving at 0 also keeps equal estimates from causing a division by zero
    // below.
    const float ramp = std::clamp((std::sqrt(squaredSeparation) - Alike) * PerAlike, 0.0F, 1.0F);
    if (ramp == 0)
        return 0;
    // Projects the colour on the line between the estimates: 0 at the foreground, 1 at the
    // background. The clamp handles colours that lie beyond either end.
    const float share = colourDot(colour - estimates.foreground, difference) / squaredSeparation;
    return ramp * std::clamp(share, 0.0F, 1.0F);
}

template <typename Visit>
void forEachPixel(const IndexRect& rect, const Visit& visit)
{
    for (int row = rect.row0; row <= rect.row1; ++row) {
        for (int col = rect.col0; col <= rect.col1; ++col)
            visit(row, col);
    }
}

/// A colour for each pixel of an area, with a plane for each channel as the median filter needs.
template <typename Channel>
class ColourPlanes {
public:
    explicit ColourPlanes(const IndexRect& area)
        : m_area(area)
    {
        // The extra ring of one pixel is room for the replicated border, which the three by three
        // window reads at the edges of the area.
        for (Plane<Channel>& plane : m_channels)
            plane = Plane<Channel>(growRect(area, 1));
    }

    ColourTriple at(int row, int col) const
    {
        return {m_channels[0](row, col), m_channels[1](row, col), m_channels[2](row, col)};
    }

    // Can be const because writing through a plane does not change the plane object itself. The
    // search relies on this to fill estimates that it receives as const.
    void set(int row, int col, const ColourTriple& colour) const
    {
        for (std::size_t channel = 0; channel < colour.size(); ++channel)
            m_channels[channel](row, col) = static_cast<Channel>(colour[channel]);
    }

    /// Replaces every value by the median of the three by three around it.
    void smooth(SubProgress progress)
    {
        // Each job touches one channel only, so the three can run side by side. As the channels
        // are filtered apart, the result may be a colour that none of the nine pixels had.
        const auto smoothChannel = [this](int channel, SubProgress share) {
            const Plane<Channel> smoothed(m_area);
            utility::replicateBorder(m_channels[channel], m_area);
            utility::percentileFilter(smoothed, m_channels[channel],
                                      utility::FilterWindow({-1, -1, 1, 1}, 1), 0.5F,
                                      std::numeric_limits<Channel>::max(), share);
            // The new plane has no ring around the area, so smooth() is meant to run once, after
            // all the estimates are in place.
            m_channels[channel] = smoothed;
        };
        WorkerPool::run(static_cast<int>(m_channels.size()), smoothChannel, progress);
    }

private:
    IndexRect m_area;
    std::array<Plane<Channel>, 3> m_channels;
};

/// The stages of one call of matte().
template <typename Depth>
class MattingPass {
public:
    MattingPass(const MaskPictures<Depth>& pictures, const IndexRect& rect)
        : m_pictures(pictures)
        , m_status(pictures.status.view(rect))
        , m_grid(pictures.status, rect, pictures.scale)
        , m_area(pictures.outputRectOf(rect))
    {}

    bool hasPixelToMatte() const
    {
        for (int row = m_area.row0; row <= m_area.row1; ++row) {
            for (int col = m_area.col0; col <= m_area.col1; ++col) {
                if (isToMatte(row, col))
                    return true;
            }
        }
        return false;
    }

    /// Answers whether both have colours.
    bool buildPalettes(PaletteFineness fineness, SubProgress progress)
    {
        const auto build = [&](std::uint8_t classBit, float coarseness, SubProgress share) {
            return buildPalettePyramid(m_pictures.source, {m_status, m_pictures.scale, classBit},
                                       splitDistance(coarseness), share);
        };
        const auto hasColours = [&](const PalettePyramid& pyramid) {
            int level = 0;
            // The palette found for the first pixel of the area decides for the whole pyramid.
            return !paletteAt(pyramid, {m_area.row0, m_area.col0}, level).isEmpty();
        };

        // The powers make coarseness drop quickly as fineness rises, faster for the foreground. A
        // fineness of 0.5 gives a foreground coarseness of 0.03125 and a split distance of about
        // 11.7, but 0.125 and about 31.9 for the background.
        const float f = 1 - fineness.foreground;
        const float b = 1 - fineness.background;
        m_foreground = build(KxStatusKeep, f * f * f * f * f, progress.child(0.5F));
        m_background = build(KxStatusDelete, b * b * b, progress.child(1));
        return hasColours(m_foreground) && hasColours(m_background);
    }

    void write(SubProgress progress) const
    {
        const BytePlane mixed = writeSettledPixels(progress.child(0.05F));
        const IndexRect box = boundsOfEstimates(mixed);
        if (box.isEmpty())
            return;

        Estimates estimates{Planes(box), Planes(box)};
        searchPairs(pixelsToSearch(mixed, box), estimates, progress.child(0.85F));
        // Has to come after the search, which fills the lenders' backgrounds, and before the
        // smoothing, whose medians read the lent ones.
        lendBackgrounds(mixed, box, estimates.background);
        estimates.foreground.smooth(progress.child(0.9F));
        estimates.background.smooth(progress.child(0.95F));
        writeMixedPixels(mixed.view(box), estimates, progress.child(1));
    }

private:
    using Planes = ColourPlanes<typename Depth::Channel>;

    struct Estimates {
        Planes foreground;
        Planes background;
    };

    bool isToMatte(int row, int col) const
    {
        // Looks at the alpha of the source, which is never written, so the answer stays the same
        // after output pixels have been written.
        return isPending(m_grid.nearestStatus(row, col))
            && m_pictures.isOpaque(m_pictures.source(row, col));
    }

    bool isKept(int row, int col) const
    {
        return (m_grid.nearestStatus(row, col) & KxStatusKeep) != 0;
    }

    /// Answers a plane that is not 0 at the pixels left to write.
    BytePlane writeSettledPixels(SubProgress progress) const
    {
        const BytePlane mixed(m_area, 0);
        const auto note = [&](int row, int col, const Corners&) { mixed(row, col) = 1; };
        writePendingPixels(m_pictures, m_grid, m_area, note, progress);
        return mixed;
    }

    IndexRect boundsOfEstimates(const BytePlane& mixed) const
    {
        IndexRect bounds;
        forEachPixel(m_area, [&](int row, int col) {
            // For a mixed pixel in column 10 the median reads columns 9 to 11, and the pixel in
            // column 9 may borrow from column 8. So columns 8 to 12 are needed, as far as they lie
            // in the area.
            if (mixed(row, col) != 0)
                uniteRects(bounds, around(row, col, EstimateReach));
        });
        return bounds;
    }

    IndexRect around(int row, int col, int reach) const
    {
        return intersectRects(growRect({row, col, row, col}, reach), m_area);
    }

    /// A kept pixel says nothing about the background, so it takes that of a neighbour which is
    /// not kept.
    std::optional<IndexPoint> backgroundLender(int row, int col) const
    {
        // A lender is never kept itself, so it never borrows in turn. Without this rule, the
        // result of lending would depend on the order of the visits.
        if (!isKept(row, col))
            return std::nullopt;
        const IndexRect neighbours = around(row, col, 1);
        for (int r = neighbours.row0; r <= neighbours.row1; ++r) {
            for (int c = neighbours.col0; c <= neighbours.col1; ++c) {
                if (!isKept(r, c))
                    return IndexPoint{r, c};
            }
        }
        return std::nullopt;
    }

    /// Visits the pixels that the median of a mixed pixel reads, some of them more than once.
    template <typename Visit>
    void forMedianInputs(const BytePlane& mixed, const IndexRect& box, const Visit& visit) const
    {
        forEachPixel(box, [&](int row, int col) {
            if (mixed(row, col) != 0)
                forEachPixel(around(row, col, 1), visit);
        });
    }

    BytePlane pixelsToSearch(const BytePlane& mixed, const IndexRect& box) const
    {
        const BytePlane wanted(box, 0);
        forMedianInputs(mixed, box, [&](int row, int col) {
            wanted(row, col) = 1;
            // The lender may lie outside every median window, so it has to be marked as well, or
            // it would have only its own colour to lend. The reach of the box guarantees that it
            // is inside the plane.
            if (const std::optional<IndexPoint> lender = backgroundLender(row, col))
                wanted(*lender) = 1;
        });
        return wanted;
    }

    /// A pixel that is not searched has its own colour as both estimates.
    void searchPairs(const BytePlane& wanted, const Estimates& estimates,
                     SubProgress progress) const
    {
        const auto search = [&](int row, int col) {
            const auto& pixel = m_pictures.source(row, col);
            const ColourTriple colour{pixel[0], pixel[1], pixel[2]};
            // Median inputs include pixels that are kept, deleted or not opaque. These skip the
            // slow search and enter the medians with the colour they have.
            const ColourPair pair = wanted(row, col) != 0 && isToMatte(row, col)
                ? alphaFromPalettes({row, col}, m_foreground, m_background, colour)
                : ColourPair{colour, colour};
            estimates.foreground.set(row, col, pair.foreground);
            estimates.background.set(row, col, pair.background);
        };
        // Strips can run in parallel, since a pixel reads only the source, the statuses and the
        // finished pyramids, and writes only its own estimates.
        WorkerPool::runStrips(
            wanted.rect(), StripHeight,
            [&](const IndexRect& strip, SubProgress) { forEachPixel(strip, search); }, progress);
    }

    void lendBackgrounds(const BytePlane& mixed, const IndexRect& box,
                         const Planes& background) const
    {
        forMedianInputs(mixed, box, [&](int row, int col) {
            // Until now a kept pixel has its own foreground colour as its background, which would
            // draw the median towards the foreground. Repeated visits do no harm, because lenders
            // are not changed here.
            if (const std::optional<IndexPoint> lender = backgroundLender(row, col))
                background.set(row, col, background.at(lender->row, lender->col));
        });
    }

    void writeMixedPixels(const BytePlane& mixed, const Estimates& smoothed,
                          SubProgress progress) const
    {
        const auto unmix = [&](int row, int col) {
            // The box also holds pixels that only served as inputs. Their output was settled
            // earlier or must stay as it is.
            if (mixed(row, col) == 0)
                return;
            const auto estimateIn = [&](const Planes& planes) {
                const ColourTriple triple = planes.at(row, col);
                return toFloat4(Colour16{triple[0], triple[1], triple[2], 0});
            };
            const Float4 colour = toFloat4(m_pictures.source(row, col));
            const ColourEstimates estimates =
                ColourEstimates{estimateIn(smoothed.foreground), estimateIn(smoothed.background)}
                    .pulledTowards(colour, m_grid.cornersAround(row, col));
            const float share = backgroundShare(colour, estimates);
            // Taking the background's part away leaves the foreground colour. In one channel, a
            // foreground of 200, a background of 100 and a colour of 150 give a share of 0.5, and
            // 150 - 0.5 * -100 is 200 again.
            m_pictures.output(row, col) = bandPixel<Depth>(colour - share * estimates.difference(),
                                                           (share + smootherStep(share)) / 2);
        };
        WorkerPool::runStrips(
            mixed.rect(), StripHeight,
            [&](const IndexRect& strip, SubProgress) { forEachPixel(strip, unmix); }, progress);
    }

    // Held by reference, so the pictures must outlive the pass.
    const MaskPictures<Depth>& m_pictures;
    BytePlane m_status;
    StatusGrid m_grid;
    IndexRect m_area; ///< In output pixels.
    PalettePyramid m_foreground;
    PalettePyramid m_background;
};

} // namespace

template <typename Depth>
bool matte(const MaskPictures<Depth>& pictures, const IndexRect& rect, PaletteFineness fineness,
           SubProgress progress)
{
    MattingPass<Depth> pass(pictures, rect);
    progress.report(0.05F);
    // Comes before the palettes, so that a rectangle without work succeeds even if it has no kept
    // or deleted colours, and is spared the cost of building them.
    if (!pass.hasPixelToMatte())
        return true;
    if (!pass.buildPalettes(fineness, progress.child(0.2F)))
        return false;
    pass.write(progress.child(0.98F));
    return true;
}

// The template is defined only in this source file, so a depth has to be instantiated here before
// other files can link to it.
template bool matte(const MaskPictures<Depth8>&, const IndexRect&, PaletteFineness, SubProgress);
template bool matte(const MaskPictures<Depth16>&, const IndexRect&, PaletteFineness, SubProgress);
template bool matte(const MaskPictures<Depth16Half>&, const IndexRect&, PaletteFineness,
                    SubProgress);

} // namespace orvane::matting
