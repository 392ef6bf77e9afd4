/*
 * Gives each pixel a class by its own colour, then lets each region vote and overwrites its pixels
 * with the winner. Pixels without a region keep their own class, and without regions the vote is
 * skipped. The vote is a counting sort: one pass over the picture counts the pixels of each
 * region, a second puts their classes side by side, and winnerOf() then counts each group. The
 * region numbers must lie below the region count, since they index the tables directly.
 */
#include "engine/analysis/Partition.h"

#include "engine/analysis/GlobalClassification.h"
#include "engine/classification/EvClassification.h"

#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace classification {
namespace {

/// Hands `use` the region and the class of every pixel that has a region, in raster order.
template <typename Use>
void forEachRegionPixel(const LabelPlane& regions, const LabelPlane& classes, SubProgress progress,
                        Use use)
{
    const IndexRect rect = regions.rect();
    for (int row = rect.row0; row <= rect.row1; ++row) {
        progress.report(static_cast<float>(row - rect.row0) / static_cast<float>(rect.rows()));
        const int* regionOf = regions.row(row);
        int* classOf = classes.row(row);
        for (int col = rect.col0; col <= rect.col1; ++col) {
            // `use` gets the plane's own element, so one that takes the class by reference can
            // change it.
            if (regionOf[col] >= 0)
                use(regionOf[col], classOf[col]);
        }
    }
}

/// The class that first reaches the highest count. `tally` is all 0 before and after.
int winnerOf(std::span<const int> ballots, std::vector<int>& tally)
{
    // Ballots of 3, 5, 5, 3 elect 5, which is the first to reach two. A region without ballots
    // gets class 0.
    int winner = 0;
    int best = 0;
    for (const int label : ballots) {
        if (++tally[label] > best) {
            best = tally[label];
            winner = label;
        }
    }
    // Only the entries that were touched are reset, so a small region costs little however many
    // classes there are.
    for (const int label : ballots)
        tally[label] = 0;
    return winner;
}

/// The most frequent class of each region.
std::vector<int> voteRegionLabels(const LabelPlane& regions, int regionCount,
                                  const LabelPlane& classes, int classCount, SubProgress progress)
{
    // Sorted by region, the ballots can be counted without a table of pairs.
    std::vector<std::size_t> cursors(regionCount + 1);
    // Counts go one place up, so that the sums below give each region's first ballot. Sizes of 2,
    // 0 and 3 are stored as 0, 2, 0, 3 and add up to 0, 2, 2, 5, where the last is the total.
    forEachRegionPixel(regions, classes, progress.child(0.3F),
                       [&](int region, int) { ++cursors[region + 1]; });
    std::partial_sum(cursors.begin(), cursors.end(), cursors.begin());
    std::vector<int> ballots(cursors.back());
    forEachRegionPixel(regions, classes, progress.child(1),
                       [&](int region, int label) { ballots[cursors[region]++] = label; });

    std::vector<int> votes(regionCount);
    std::vector<int> tally(classCount);
    std::size_t first = 0;
    for (int region = 0; region < regionCount; ++region) {
        // Filling the ballots has moved each cursor to the end of its region, which is where the
        // next one starts.
        votes[region] = winnerOf(std::span(ballots).subspan(first, cursors[region] - first), tally);
        first = cursors[region];
    }
    return votes;
}

int classifyPixels(const EvClassification& analysis, const LabelPlane& labels, SubProgress progress)
{
    // This must come before the classification is used, which the pointer may not hold yet.
    if (analysis.featureImage.isEmpty()) {
        labels.fill(NoLabel);
        return 0;
    }

    const int classCount = analysis.globalClassification->partition(labels, analysis.partitionLevel,
                                                                    progress.child(0.3F));
    const LabelPlane& regions = analysis.regionLabels;
    if (analysis.params.hasRegions() && !regions.isEmpty()) {
        const std::vector<int> votes = voteRegionLabels(regions, analysis.regionCount, labels,
                                                        classCount, progress.child(0.7F));
        // Runs only when all the votes are in, because it overwrites the classes that were
        // counted.
        forEachRegionPixel(regions, labels, progress.child(1),
                           [&](int region, int& label) { label = votes[region]; });
    }
    return classCount;
}

} // namespace

void partitionImage(EvClassification& analysis, SubProgress progress)
{
    // Taken out for the time of the work, so that a throw leaves the member empty. The plane is
    // used again if it still fits the source.
    LabelPlane labels = std::exchange(analysis.partitionLabels, LabelPlane());
    if (labels.rect() != analysis.source.rect())
        labels = LabelPlane(analysis.source.rect());

    analysis.partitionCount = classifyPixels(analysis, labels, progress);
    analysis.partitionLabels = labels;
}

} // namespace classification
