/*
 * Turns the flat argument list of the mask call into a typed request and runs the generator on it.
 * The source format selects the pixel type, `generateAtDepth()` makes views of both buffers, and
 * `requestOf()` clips the regions and filters the edge points. A `MaskCall` only points at the
 * caller's arrays, so it must not outlive the call.
 */
#include "engine/maskgen/GenerateMask.h"

#include "engine/api/CallFrame.h"
#include "engine/api/KxInProgress.h"
#include "engine/maskgen/StatusMarks.h"

#include <cmath>
#include <span>

using namespace kestrix;
using namespace classification;

namespace {

// A caller's picture whose pixel type is not settled yet. `view()` is called once the depth is
// known, and gives an empty plane when the numbers do not describe a picture of such pixels.
struct ClientBuffer {
    int width;
    int height;
    int bytesPerLine;
    const std::uint8_t* pixels;

    template <typename Pixel>
    Plane<Pixel> view() const
    {
        return clientPicture<Pixel>(width, height, bytesPerLine, pixels);
    }
};

/// The arguments of KxGenerateMask() as the caller gave them.
struct MaskCall {
    // Null asks for the whole area that the session and the status image share.
    const KxRect* rect;
    ClientBuffer output;
    ClientBuffer source;
    std::span<const KxForcedEdge> edges;
    float blendWidth;
    float blendRatio;
    std::span<const KxBlendRegion> regions;
    KxProgressCallback callback;
    int user;
};

/// Output pixels to a status pixel.
int scaleFactor(const ClientBuffer& output, const KxImage& statuses)
{
    // Looks for a factor whose division, rounded up, explains both sizes: 1001 output pixels at
    // factor 2 need 1000 / 2 + 1 = 501 status pixels, and 1000 need 500.
    for (const int factor : {1, 2, 4, 8}) {
        if ((output.width - 1) / factor + 1 == statuses.width
            && (output.height - 1) / factor + 1 == statuses.height)
            return factor;
    }

    // The caller rounded its sizes in some other way.
    const double ratio =
        static_cast<float>(output.height - 1) / static_cast<float>(statuses.height - 1);
    // Goes by the heights alone and allows a tenth either way: a ratio of 3.7 counts as 4, while 3
    // fits none of the factors and ends up as 8.
    for (const int factor : {1, 2, 4}) {
        if (ratio > 0.9 * factor && ratio < 1.1 * factor)
            return factor;
    }
    return 8;
}

std::optional<BlendPart> blendPartOf(const KxBlendRegion& region, const IndexRect& picture)
{
    const std::optional<RegionMask> shape = RegionMask::from(&region.region, picture);
    // A region outside the picture still makes a part, with empty bounds; only a malformed one
    // gives nothing.
    if (!shape)
        return std::nullopt;

    // The flag decides whether a colour counts, so a colour left unset by the caller is never
    // passed on as a real one.
    const auto colourIf = [](int has, const auto& colour) {
        return has != 0 ? std::optional(std::to_array(colour)) : std::nullopt;
    };
    return BlendPart{shape->bounds,
                     shape->mask,
                     region.isCommandRegion != 0,
                     region.blendMode,
                     region.blendRatio,
                     region.param1,
                     region.param2,
                     colourIf(region.hasForegroundColour, region.foregroundColour),
                     colourIf(region.hasBackgroundColour, region.backgroundColour)};
}

/// Without the points that are repeated or not finite.
ForcedEdgePath pathOf(const KxForcedEdge& edge)
{
    ForcedEdgePath path{edge.width, {}};
    // A null array gives a path without points. The index is a `std::ptrdiff_t` so that doubling
    // it does not overflow an int on 64-bit platforms.
    for (std::ptrdiff_t index = 0; edge.points && index < edge.numPoints; ++index) {
        // The caller's pairs hold x before y, so the odd element is the row.
        const EdgePoint point{edge.points[2 * index + 1], edge.points[2 * index]};
        // Compares with the last point that was kept, so only direct repeats go: A, A, B, A
        // becomes A, B, A.
        if (std::isfinite(point.row) && std::isfinite(point.col)
            && (path.points.empty() || point != path.points.back()))
            path.points.push_back(point);
    }
    return path;
}

/// Nothing when a region is malformed.
std::optional<MaskRequest> requestOf(const MaskCall& call, const KxInSession& session,
                                     const KxInImage& image)
{
    const IndexRect area = intersectRects(session.area(), image.pixelView().rect());

    MaskRequest request;
    // Counted in status pixels; the output is reached by multiplying with `scale`.
    request.rect = call.rect ? clippedRect(*call.rect, area) : area;
    request.scale = scaleFactor(call.output, image);
    // Without a segmentation the blend width is 0, whatever the caller asked for.
    request.blendWidth = session.hasSegmentation() ? call.blendWidth : 0;
    request.blendRatio = call.blendRatio;
    for (const KxBlendRegion& region : call.regions) {
        const std::optional<BlendPart> part = blendPartOf(region, area);
        // One malformed region refuses the whole call rather than being skipped.
        if (!part)
            return std::nullopt;
        request.parts.push_back(*part);
    }
    std::ranges::transform(call.edges, std::back_inserter(request.edges), pathOf);
    return request;
}

template <typename Depth>
KxResult generateAtDepth(KxInSession& session, const KxInImage& image, const MaskCall& call)
{
    const auto output = call.output.view<typename Depth::Pixel>();
    const auto source = call.source.view<typename Depth::Pixel>();
    // Both views start at (0, 0), so equal rectangles mean equal sizes; their line lengths may
    // differ.
    if (output.isEmpty() || output.rect() != source.rect() || !std::isfinite(call.blendWidth))
        return KxErrBadArgument;
    // Only a session with its own analysis must have completed one.
    if (session.classification().ownAnalysis && session.analysed == 0)
        return KxErrNoSegmentation;

    KxInProgress progress(call.callback, call.user, "Generate mask");
    const KxResult result = attempt([&] {
        SubProgress whole = SubProgress::begin(progress);
        // Built inside `attempt()` because it allocates: a shortage then gives KxErrNoMemory and
        // does not fault the library.
        const std::optional<MaskRequest> request = requestOf(call, session, image);
        if (!request)
            return KxErrBadArgument;

        // The work is done on a copy, so that a failure leaves no half-written output.
        const auto draft =
            output.view(orvane::matting::scaleRect(request->rect, request->scale)).copy();
        if (!generateMask<Depth>(session.classification(), draft, source, session.statusView(image),
                                 *request, whole.child(0.75F)))
            return KxErrBadArgument;
        output.copyFrom(draft);
        return KxOk;
    });
    // Done after a failure too, and not only when a mask was made.
    session.publishChanged();
    return result;
}

// Null is allowed only for a count of 0. Negative counts are refused, which the casts to
// `std::size_t` in KxGenerateMask() rely on.
template <typename T>
bool isArray(const T* first, int count)
{
    return count == 0 || (count > 0 && first);
}

} // namespace

KxResult KxGenerateMask(KxSession* session, const KxRect* rect, int outputWidth, int outputHeight,
                        int outputBytesPerLine, int /*outputFormat*/, std::uint8_t* outputPixels,
                        int sourceWidth, int sourceHeight, int sourceBytesPerLine, int sourceFormat,
                        const std::uint8_t* sourcePixels, KxImage* image, const KxForcedEdge* edges,
                        int numEdges, float blendWidth, float blendRatio,
                        const KxBlendRegion* regions, int numRegions, KxProgressCallback callback,
                        int user)
{
    return withSessionAndImage(session, image, [&](KxInSession& target, const KxInImage& statuses) {
        // The caller's own marks go even when the call never gets as far as the generator.
        const StatusMarksGuard marks(statuses.pixelView());
        if (!isArray(edges, numEdges) || !isArray(regions, numRegions))
            return KxErrBadArgument;

        const MaskCall call{rect,
                            {outputWidth, outputHeight, outputBytesPerLine, outputPixels},
                            {sourceWidth, sourceHeight, sourceBytesPerLine, sourcePixels},
                            {edges, static_cast<std::size_t>(numEdges)},
                            blendWidth,
                            blendRatio,
                            {regions, static_cast<std::size_t>(numRegions)},
                            callback,
                            user};
        // Sets the pixel type of both buffers; the output's own format argument is not read.
        switch (sourceFormat) {
        case KxFormatColour8:
            return generateAtDepth<Depth8>(target, statuses, call);
        case KxFormatColour16:
            return generateAtDepth<Depth16>(target, statuses, call);
        case KxFormatColour16Half:
            return generateAtDepth<Depth16Half>(target, statuses, call);
        default:
            return KxErrBadArgument;
        }
    });
}
