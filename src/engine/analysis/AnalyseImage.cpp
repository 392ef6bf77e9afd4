/*
 * Computes the feature image if there is none, then runs the colour analysis and the region search
 * side by side, and last the partition. All the steps work on the one EvClassification, which
 * keeps their results between runs. An empty featureImage is the only signal in this code for a
 * full renewal.
 */
#include "engine/analysis/AnalyseImage.h"

#include "engine/analysis/FeatureImage.h"
#include "engine/analysis/GlobalClassification.h"
#include "engine/analysis/Partition.h"
#include "engine/analysis/RegionCleanup.h"
#include "engine/analysis/Segmentation.h"
#include "engine/base/WorkerPool.h"
#include "engine/classification/EvClassification.h"

namespace classification {
namespace {

/// The two lines of work that need only the feature image. A pool starts with the last.
enum Branch { ColourBranch, RegionBranch, BranchCount };

void renewFeatures(EvClassification& analysis, SubProgress progress)
{
    analysis.segmentation.reset();
    analysis.globalClassification.reset();

    const Plane<FeaturePixel> features = computeFeatureImage(
        analysis.source, {analysis.textureRadius, analysis.featurePercentile, analysis.featureBits},
        progress);
    analysis.globalClassification = std::make_shared<GlobalClassification>(features);
    // Stored last: if either step above throws, the plane is still empty, and the next call of
    // analyseImage renews everything.
    analysis.featureImage = features;
}

void findRegions(EvClassification& analysis, const BytePlane& regionMask, SubProgress progress)
{
    const bool labelsAreFresh = segmentImage(analysis, progress.child(0.95F));
    if (labelsAreFresh && analysis.params.hasRegions())
        analysis.regionCount = cleanRegions(analysis.regionLabels, progress.child(1));
    // Masks kept labels too, whereas the clean-up above is only for labels that segmentImage has
    // just made afresh.
    maskRegionLabels(analysis.regionLabels, regionMask);
}

} // namespace

void analyseImage(EvClassification& analysis, const BytePlane& regionMask, SubProgress progress)
{
    const SubProgress featureShare = progress.child(0.1F);
    if (analysis.featureImage.isEmpty())
        renewFeatures(analysis, featureShare);

    const auto follow = [&](int branch, SubProgress share) {
        if (branch == RegionBranch)
            findRegions(analysis, regionMask, share);
        else
            analysis.globalClassification->analyse(analysis.partitionLevel, share);
    };
    WorkerPool::run(BranchCount, follow, progress.child(0.9F));

    partitionImage(analysis, progress.child(1));
}

} // namespace classification
