/*
 * Runs the segmentation in stages and repeats only those whose settings have changed. The features
 * yield an edge image and the cell scales, the scales yield the scale map, and a watershed of the
 * edge image yields the regions. The Segmentation object holds the settings and cell scales of the
 * last complete run, so a new scale map does not need the histograms again. Only settings are
 * compared, so after a change of the feature image `segmentation` must be null to get new edges.
 */
#include "engine/analysis/Segmentation.h"

#include "engine/analysis/segmentation/EdgeImage.h"
#include "engine/analysis/segmentation/ScaleMap.h"
#include "engine/watershed/RegionWatershed.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>

namespace classification {

/// What a completed segmentation leaves for the next one.
class Segmentation {
public:
    SegmentationParams lastParams;
    Plane<float> cellScales;
};

namespace {

// The settings that make the edge image out of date. The tuple refers to the fields of `params`,
// which must outlive it.
auto edgeSettings(const SegmentationParams& params)
{
    return std::tie(params.colourBits, params.interpolation, params.resolution, params.overlap,
                    params.featureTol);
}

/// Answers the cell scales, which come out of the same histograms.
Plane<float> updateEdgeImage(EvClassification& classification, SubProgress progress)
{
    classification.edgeImage = {};
    const Plane<FeaturePixel>& features = classification.featureImage;
    const EdgeEvidence evidence =
        gatherEdgeEvidence(features, classification.params, progress.child(0.9F));
    const EdgeImage edges = makeEdgeImage(evidence.blocks, features.rect(), progress.child(1));
    classification.edgeImage = edges.pixels;
    classification.edgeScale = edges.scale;
    return evidence.cellScales;
}

void segmentRegions(EvClassification& classification, SubProgress progress)
{
    classification.regionLabels = {};
    // Stays -1 when no regions are wanted, which sets that apart from a count of 0.
    classification.regionCount = -1;
    if (!classification.params.hasRegions())
        return;

    const Plane<EdgePixel>& edges = classification.edgeImage;
    // The logarithm of the tolerance in the units of the edge image. A tolerance of 1 gives depth
    // 0, and one of 10 with a scale of 40 gives 92. Larger depths are capped at 255 before the
    // conversion to int.
    const float depth = std::log(classification.params.imageTol) * classification.edgeScale;
    const auto regions = orvane::utility::watershedRegions(
        {edges, &EdgePixel::seedLevel}, {edges, &EdgePixel::floodLevel},
        static_cast<int>(std::min(255.0F, depth)), progress);
    classification.regionLabels = regions.labels;
    classification.regionCount = regions.count;
}

} // namespace

bool segmentImage(EvClassification& classification, SubProgress progress)
{
    // Out of the classification while it runs, so that after a failure nothing counts as done.
    const std::shared_ptr<Segmentation> last = std::exchange(classification.segmentation, nullptr);
    const SegmentationParams& params = classification.params;
    const bool newEdges = !last || edgeSettings(last->lastParams) != edgeSettings(params);
    // Without a last run `newEdges` is true, so neither this line nor the next two touch the null
    // pointer.
    const bool newScales = newEdges || last->lastParams.inFocusEdgeWidth != params.inFocusEdgeWidth;
    const bool newRegions = newEdges || last->lastParams.imageTol != params.imageTol;

    const Plane<float> cellScales =
        newEdges ? updateEdgeImage(classification, progress.child(3.0F / 7)) : last->cellScales;
    if (newScales) {
        classification.scaleMap = makeScaleMap(cellScales, classification.featureImage.rect(),
                                               params, progress.child(3.1F / 7));
    }
    if (newRegions)
        segmentRegions(classification, progress.child(1));

    // Reached only when every stage has succeeded. After a throw the next call finds no last run
    // and does everything again.
    classification.segmentation = std::make_shared<Segmentation>(Segmentation{params, cellScales});
    return newRegions;
}

} // namespace classification
