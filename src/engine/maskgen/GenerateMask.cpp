#include "engine/maskgen/GenerateMask.h"

#include "engine/maskgen/BlendBand.h"
#include "engine/maskgen/StatusMarks.h"
#include "engine/maskgen/TemporaryFill.h"
#include "engine/matting/Matte.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace classification {
namespace {

using orvane::matting::MaskPictures;

/// Which passes run, and where.
struct PassPlan {
    std::span<const BlendPart> parts;
    IndexRect requested; ///< The parts are cut to this.
    IndexRect area;      ///< All that any pass may look at.
    bool blendsRest;     ///< Whether a plain pass takes what the parts have left of `area`.
};

PassPlan planPasses(std::span<const BlendPart> parts, const BytePlane& status,
                    const IndexRect& workRect)
{
    const auto command = std::ranges::find_if(parts, &BlendPart::isCommandRegion);
    if (command == parts.end())
        return {parts, workRect, workRect, true};

    const IndexRect area = intersectRects(command->rect, status.rect());
    markDoneOutsideMask(status.view(area), command->mask);
    const bool hasOwnPass = command->mode == KxBlendChoices || command->mode == KxBlendMembrane;
    return {{command, 1}, workRect, area, !hasOwnPass && !area.isEmpty()};
}

BytePlane mapBlendRatios(const PassPlan& plan, float defaultRatio)
{
    const auto toByte = [](float ratio) {
        return static_cast<std::uint8_t>(255 * clampToUnit(ratio));
    };

    const BytePlane ratios(plan.area, toByte(defaultRatio));
    for (const BlendPart& part : plan.parts) {
        const std::uint8_t ratio = toByte(part.blendRatio);
        if (part.mask.isEmpty()) {
            ratios.fill(part.rect, ratio);
            continue;
        }
        const IndexRect area = intersectRects(part.rect, plan.area);
        for (int row = area.row0; row <= area.row1; ++row) {
            const std::uint8_t* inside = part.mask.row(row);
            std::uint8_t* ratioRow = ratios.row(row);
            for (int col = area.col0; col <= area.col1; ++col)
                ratioRow[col] = inside[col] != 0 ? ratio : ratioRow[col];
        }
    }
    return ratios;
}

/// Runs `pass(part, rect, progress)` on each part of one mode with its pixels marked, until one
/// answers false.
template <typename Pass>
bool runPartPasses(const PassPlan& plan, KxBlendMode mode, const BytePlane& status,
                   SubProgress& progress, float progressEnd, const Pass& pass)
{
    const auto count = static_cast<float>(std::ranges::count(plan.parts, mode, &BlendPart::mode));
    if (count == 0)
        return true;

    SubProgress ofMode = progress.child(progressEnd);
    for (const BlendPart& part : plan.parts) {
        const BytePlane statuses = status.view(intersectRects(part.rect, plan.requested));
        if (part.mode != mode || statuses.isEmpty())
            continue;

        markForPass(statuses, part.mask);
        if (!pass(part, statuses.rect(), ofMode.child(ofMode.current + 1 / count)))
            return false;
        finishPass(statuses);
    }
    return true;
}

/// A pixel belongs to the first pass that covers it: the choices, the membranes, then the rest.
template <typename Depth>
bool runPasses(const MaskPictures<Depth>& pictures, const PassPlan& plan, const BandGuides& guides,
               const Plane<typename Depth::Pixel>& fullDepthPicture, SubProgress& progress)
{
    const auto choices = [&](const BlendPart& part, const IndexRect& rect, SubProgress share) {
        return orvane::matting::matte(pictures, rect, {part.parameter1, part.parameter2}, share);
    };
    const auto membrane = [&](const BlendPart& part, const IndexRect& rect, SubProgress share) {
        blendMembrane(pictures, rect, guides, part.parameter1, share);
        return true;
    };

    if (!runPartPasses(plan, KxBlendChoices, pictures.status, progress, 0.5F, choices))
        return false;
    runPartPasses(plan, KxBlendMembrane, pictures.status, progress, 0.75F, membrane);
    if (plan.blendsRest) {
        markForPass(pictures.status.view(plan.area), {});
        blendBand(pictures, plan.area, guides, fullDepthPicture, progress.child(0.9F));
    }
    return true;
}

template <typename Pixel>
void makeTransparent(const Plane<Pixel>& picture)
{
    const IndexRect area = picture.rect();
    for (int row = area.row0; row <= area.row1; ++row) {
        for (Pixel& pixel : std::span(picture.row(row) + area.col0, area.cols()))
            pixel[Pixel::Alpha] = 0;
    }
}

} // namespace

template <typename Depth>
bool generateMask(EvClassification& session, const Plane<typename Depth::Pixel>& output,
                  const Plane<typename Depth::Pixel>& source, const BytePlane& status,
                  const MaskRequest& request, SubProgress progress)
{
    const StatusMarksGuard marks(status);
    const BytePlane statuses = status.view(session.source.rect());
    const IndexRect workRect = intersectRects(request.rect, statuses.rect());
    if (workRect.isEmpty())
        return false;

    const IndexRect outputRect =
        intersectRects(orvane::matting::scaleRect(workRect, request.scale), output.rect());
    const MaskPictures<Depth> pictures{
        output.view(outputRect), source.view(outputRect), statuses, request.scale,
        static_cast<int>(std::ceil(session.opacityFactor * Depth::Max))};

    {
        TemporaryFill fill(session, statuses, workRect);
        const auto found = fill.temporaryAutoFill(request.blendWidth, progress.child(0.1F));
        if (!found.hasDelete) {
            pictures.output.copyFrom(pictures.source);
            return true;
        }
        if (!found.hasKeep) {
            makeTransparent(pictures.output);
            return true;
        }

        const PassPlan plan = planPasses(request.parts, statuses, workRect);
        const BandGuides guides{mapBlendRatios(plan, request.blendRatio),
                                propagateDistances(statuses.view(plan.area), progress.child(0.2F)),
                                found.rect, session.source};
        const bool atWorkingResolution = source.rect() == session.source.rect();
        if (!runPasses(pictures, plan, guides,
                       atWorkingResolution ? source : Plane<typename Depth::Pixel>(), progress))
            return false;
    }

    // A temporary fill is gone by now, so it has no say in which side of an edge is kept.
    drawForcedEdges(pictures, request.edges);
    return true;
}

template bool generateMask<Depth8>(EvClassification&, const Plane<Colour8>&, const Plane<Colour8>&,
                                   const BytePlane&, const MaskRequest&, SubProgress);
template bool generateMask<Depth16>(EvClassification&, const Plane<Colour16>&,
                                    const Plane<Colour16>&, const BytePlane&, const MaskRequest&,
                                    SubProgress);
template bool generateMask<Depth16Half>(EvClassification&, const Plane<Colour16>&,
                                        const Plane<Colour16>&, const BytePlane&,
                                        const MaskRequest&, SubProgress);

} // namespace classification
