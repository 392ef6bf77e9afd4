/*
 * Gives the pending output pixels of a rectangle a transparency and a colour freed of background.
 * Both passes first estimate keep and delete colours side by side, blendBand as pyramids of edge
 * colours and blendMembrane as stretched colour planes, then hand writePendingPixels a function
 * that runs for one pixel at a time. That function calls the shared Unmixer, which mixes an answer
 * from the distances with one from the colours, weighted by colourTrust. Status, blend ratios and
 * distances are read in status pixels through Corners, while source and output are addressed in
 * output pixels.
 */
#include "engine/maskgen/BlendBand.h"

#include "engine/base/WorkerPool.h"
#include "engine/maskgen/ClassColours.h"
#include "engine/maskgen/ColourPyramid.h"
#include "engine/matting/PendingPixels.h"

#include <cmath>

namespace classification {
namespace {

using namespace orvane::matting;

template <typename T>
struct ForBothClasses {
    T foreground;
    T background;
};

/// Runs `make(classBit, progress)` for keep and for delete side by side.
template <typename Make>
auto makeForBothClasses(const Make& make, SubProgress progress)
{
    ForBothClasses<decltype(make(KxStatusKeep, progress))> both;
    const auto makeOne = [&](int job, SubProgress jobProgress) {
        if (job == 0)
            both.foreground = make(KxStatusKeep, jobProgress);
        else
            both.background = make(KxStatusDelete, jobProgress);
    };
    // The two jobs may run at the same time. Each fills its own member, so no lock is needed, but
    // `make` must not change anything that both calls share, and both jobs must be done before
    // `both` is returned.
    WorkerPool::run(2, makeOne, progress);
    return both;
}

/// How far the colours, rather than the position, decide a pixel: not at all when foreground and
/// background look alike, and the less the higher the blend ratio.
float colourTrust(float separation, float blendRatio)
{
    // The two factors take turns at a blend ratio of 85. Below it only the tolerance grows, from
    // about 11.3 to 45.2; above it only the distrust does. At 170 the distrust is (0.667 - 0.333)
    // * 1.5 = 0.5, so even colours far apart get a trust of just 0.5.
    const float strictness = std::min(blendRatio * (3.0F / 255), 1.0F);
    const float distrust = std::max((blendRatio * (1.0F / 255) - 1.0F / 3) * 1.5000001F, 0.0F);
    const float tolerance = (12 * strictness + 4) * 2.828F;
    // The clamped factor is 0 up to one tolerance and 1 from two tolerances on. At a ratio of 0, a
    // separation of 17 gives (17 - 11.3) / 11.3, or about 0.5.
    return (1 - distrust) * std::clamp((separation - tolerance) / tolerance, 0.0F, 1.0F);
}

Float4 medianOfFive(Float4 a, Float4 b, Float4 c, Float4 d, Float4 e)
{
    // These are the middle two of the first four values, in either order, and the median of five
    // is the median of them and `e`. For 1, 9, 4, 6 and 5 they are 4 and 6, and the result is 5.
    const Float4 second = maxOf(minOf(a, b), minOf(c, d));
    const Float4 third = minOf(maxOf(a, b), maxOf(c, d));
    return maxOf(minOf(second, third), minOf(maxOf(second, third), e));
}

/// Takes the background out of single pixels of one pass.
template <typename Depth>
class Unmixer {
public:
    Unmixer(const MaskPictures<Depth>& pictures, const IndexRect& area, const BandGuides& guides)
        : m_pictures(pictures)
        , m_area(area)
        , m_guides(guides)
    {}

    void write(int row, int col, const Corners& corners, const ColourEstimates& nearby) const
    {
        const Float4 colour = colourAt(row, col);
        const ColourEstimates estimates = nearby.pulledTowards(colour, corners);
        const Float4 difference = estimates.difference();
        const float squaredSeparation = squaredColourLength(difference);
        const float trust = colourTrust(std::sqrt(squaredSeparation), blendRatio(corners));

        float transparency = trust != 1 ? spatialRamp(corners) * (1 - trust) : 0;
        // This test also guards the division below: estimates that are equal have a separation of
        // 0, which gives a trust of 0, so 1 / squaredSeparation is never formed for them.
        if (trust != 0) {
            const auto backgroundShare = [&](Float4 mixture) {
                // Projects the mixture onto the line between the estimates: 0 at the foreground, 1
                // one whole difference away from it. It can leave that range, hence the clamp
                // further down.
                return colourDot(mixture - estimates.foreground, difference)
                    * (1 / squaredSeparation);
            };
            // The median keeps noise out, and the pixel's own colour brings fine hairs back in.
            const float ofMedian = backgroundShare(crossMedian(row, col));
            const float ofPixel = backgroundShare(colour);
            // The pixel's deviation from the median counts in proportion to the median's share.
            // With a median of 0.8 and a pixel of 0.5 this is (0.5 + 1 - 0.8) * 0.8 = 0.56; with a
            // median of 0 the pixel's own colour changes nothing.
            transparency += trust * std::clamp((ofPixel + 1 - ofMedian) * ofMedian, 0.0F, 1.0F);
        }
        // A colour made of the foreground plus `transparency` times the difference comes back as
        // the foreground alone.
        m_pictures.output(row, col) =
            bandPixel<Depth>(colour - transparency * difference, transparency);
    }

    void writeByPosition(int row, int col, const Corners& corners) const
    {
        m_pictures.output(row, col) = bandPixel<Depth>(colourAt(row, col), spatialRamp(corners));
    }

private:
    Float4 colourAt(int row, int col) const { return toFloat4(m_pictures.source(row, col)); }

    Float4 crossMedian(int row, int col) const
    {
        // Neighbours are held inside the area of this pass, so at its border the pixel itself
        // stands in for the missing one and counts twice or more in the median.
        return medianOfFive(colourAt(std::max(row - 1, m_area.row0), col),
                            colourAt(std::min(row + 1, m_area.row1), col),
                            colourAt(row, std::max(col - 1, m_area.col0)),
                            colourAt(row, std::min(col + 1, m_area.col1)), colourAt(row, col));
    }

    float blendRatio(const Corners& corners) const
    {
        return corners.interpolate(
            [&](int row, int col) { return static_cast<float>(m_guides.blendRatios(row, col)); });
    }

    float spatialRamp(const Corners& corners) const
    {
        // The corners are interpolated first and the curve is applied to the result. A pending
        // corner at distance 1 from keep and 3 from delete counts 1 / (1 + 3) = 0.25. Keep and
        // delete corners must be answered from their status, as propagateDistances writes
        // distances for open pixels only.
        return smootherStep(corners.interpolate([&](int row, int col) {
            const std::uint8_t status = m_pictures.status(row, col);
            if ((status & KxStatusKeep) != 0)
                return 0.0F;
            if ((status & KxStatusDelete) != 0)
                return 1.0F;
            const float toKeep = m_guides.distances.toKeep(row, col);
            return toKeep / (toKeep + m_guides.distances.toDelete(row, col));
        }));
    }

    // Pictures and guides are held by reference and must outlive the unmixer.
    const MaskPictures<Depth>& m_pictures;
    IndexRect m_area;
    const BandGuides& m_guides;
};

Float4 meanColour(IndexPoint pixel, const ColourPyramid& pyramid)
{
    // The fourth value is the total weight. It is above 0 for any pyramid with levels, since the
    // last level is a single cell holding every edge pixel; an empty pyramid would make this
    // divide by 0.
    const Float4 sum = sampleColourPyramid(pixel, pyramid);
    return sum * (1 / sum[3]);
}

} // namespace

template <typename Depth>
void blendBand(const MaskPictures<Depth>& pictures, const IndexRect& rect, const BandGuides& guides,
               const Plane<typename Depth::Pixel>& fullDepthPicture, SubProgress progress)
{
    const BytePlane sampled = pictures.status.view(guides.samplingRect);
    const auto buildPyramid = [&](std::uint8_t classBit, SubProgress share) {
        return fullDepthPicture.isEmpty()
            ? buildColourPyramid(sampled, classBit, guides.workingPicture, Depth::Widening, share)
            : buildColourPyramid(sampled, classBit, fullDepthPicture, 1, share);
    };
    const auto pyramids = makeForBothClasses(buildPyramid, progress.child(0.4F));
    // One class without an edge inside the sampling rectangle is enough to make the whole pass go
    // by position.
    const bool hasColours = !pyramids.foreground.empty() && !pyramids.background.empty();

    const IndexRect area = pictures.outputRectOf(rect);
    const Unmixer<Depth> unmixer(pictures, area, guides);
    // Neighbouring output pixels share a status pixel, and so its estimates.
    const auto unmix = [&, estimated = IndexPoint{-1, -1}, estimates = ColourEstimates{}](
                           int row, int col, const Corners& corners) mutable {
        if (!hasColours)
            return unmixer.writeByPosition(row, col, corners);

        const IndexPoint nearest{corners.row.nearest, corners.col.nearest};
        // The estimates are kept from one call to the next, so sampling happens only when the
        // nearest status pixel changes. The lambda alters its own captures, so it has to be called
        // through a copy that is not const, and threads must not share one.
        if (nearest != estimated) {
            estimated = nearest;
            estimates = {meanColour(nearest, pyramids.foreground),
                         meanColour(nearest, pyramids.background)};
        }
        unmixer.write(row, col, corners, estimates);
    };
    writePendingPixels(pictures, StatusGrid(pictures.status, rect, pictures.scale), area, unmix,
                       progress.child(1));
}

template <typename Depth>
void blendMembrane(const MaskPictures<Depth>& pictures, const IndexRect& rect,
                   const BandGuides& guides, float strength, SubProgress progress)
{
    const BytePlane sampled = pictures.status.view(guides.samplingRect);
    const auto extend = [&](std::uint8_t classBit, SubProgress share) {
        return extendClassColours(guides.workingPicture, sampled, classBit, strength, share);
    };
    const auto planes = makeForBothClasses(extend, progress.child(0.6F));

    const IndexRect area = pictures.outputRectOf(rect);
    const Unmixer<Depth> unmixer(pictures, area, guides);
    const auto unmix = [&](int row, int col, const Corners& corners) {
        // Every status pixel of the planes has a colour, so there is no fallback to position here.
        // The planes hold 8-bit colours, which are interpolated first and then widened to the
        // scale of the source.
        const auto sample = [&](const Plane<Colour8>& plane) {
            return corners.interpolate([&](int r, int c) { return toFloat4(plane(r, c)); })
                * Depth::Widening;
        };
        unmixer.write(row, col, corners, {sample(planes.foreground), sample(planes.background)});
    };
    writePendingPixels(pictures, StatusGrid(pictures.status, rect, pictures.scale), area, unmix,
                       progress.child(1));
}

// The templates are defined in this file alone, so a further depth needs its own line here for
// each pass, or its callers will not link.
template void blendBand(const MaskPictures<Depth8>&, const IndexRect&, const BandGuides&,
                        const Plane<Colour8>&, SubProgress);
template void blendBand(const MaskPictures<Depth16>&, const IndexRect&, const BandGuides&,
                        const Plane<Colour16>&, SubProgress);
template void blendBand(const MaskPictures<Depth16Half>&, const IndexRect&, const BandGuides&,
                        const Plane<Colour16>&, SubProgress);

template void blendMembrane(const MaskPictures<Depth8>&, const IndexRect&, const BandGuides&, float,
                            SubProgress);
template void blendMembrane(const MaskPictures<Depth16>&, const IndexRect&, const BandGuides&,
                            float, SubProgress);
template void blendMembrane(const MaskPictures<Depth16Half>&, const IndexRect&, const BandGuides&,
                            float, SubProgress);

} // namespace classification
