/*
 * Splits a histogram into peaks with valleys between them. One scan from left to right finds the
 * modes, each with its peak and the valley after it. A second pass then looks to both sides of
 * each valley for the peaks it separates, which bestSplit() needs to compare depths.
 */
#include "engine/analysis/segmentation/HistogramModes.h"

#include <algorithm>

namespace classification {

namespace {

void scanForModes(const Histogram1D& histogram, float featureTol, std::vector<ModeRecord>& modes)
{
    const auto clearlyBelow = [featureTol](int low, int high) {
        return static_cast<float>(low) * featureTol < static_cast<float>(high);
    };

    const int* counts = histogram.counts;
    ModeRecord mode{histogram.firstBin(), *counts};
    // With a tolerance of 1.5, the counts 40, 30, 20, 25, 35 open a valley at 20, since 20 * 1.5 <
    // 40. The 25 is not enough to close it, but the 35 is, and starts the next mode.
    for (int bin = histogram.firstBin() + 1, last = histogram.lastBin(); bin <= last; ++bin) {
        const int count = *++counts;
        const bool descending = mode.valleyBin != ModeRecord::NoValley;
        if (!descending && count > mode.peakCount) {
            mode = {bin, count};
        } else if (descending ? count < mode.valleyCount : clearlyBelow(count, mode.peakCount)) {
            mode.valleyBin = bin;
            mode.valleyCount = count;
        } else if (descending && clearlyBelow(mode.valleyCount, count)) {
            modes.push_back(mode);
            mode = {bin, count};
        }
    }
    // Leaves out a valley that is still open, because no peak follows it.
    modes.push_back({mode.peakBin, mode.peakCount});
}

/// The highest peak to the left of a valley that no lower valley cuts off.
const ModeRecord& peakLeftOf(const std::vector<ModeRecord>& modes, int valley)
{
    const ModeRecord* peak = &modes[valley];
    for (int i = valley - 1; i >= 0 && modes[i].valleyCount >= modes[valley].valleyCount; --i) {
        if (modes[i].peakCount > peak->peakCount)
            peak = &modes[i];
    }
    return *peak;
}

/// The same to the right, as far as the first peak that is high enough. Here the search always
/// passes the next valley, however low.
const ModeRecord& peakRightOf(const std::vector<ModeRecord>& modes, int valley, int highEnough)
{
    const ModeRecord* peak = &modes[valley + 1];
    // Stops at a peak as high as the left one, since the lower of the two sets the saddle and a
    // higher peak could not raise it.
    for (int i = valley + 2; i < std::ssize(modes) && peak->peakCount < highEnough; ++i) {
        if (modes[i].peakCount > peak->peakCount)
            peak = &modes[i];
        if (modes[i].valleyCount < modes[valley].valleyCount)
            break;
    }
    return *peak;
}

} // namespace

void findModes(const Histogram1D& histogram, float featureTol, std::vector<ModeRecord>& modes)
{
    modes.clear();
    scanForModes(histogram, featureTol, modes);

    // With peaks of 40, 15 and 60 and valleys of 5 and 10 between them, the first valley gets a
    // saddle of 40 and the second one of 15, as the 5 cuts it off from the 40.
    for (int valley = 0; valley + 1 < std::ssize(modes); ++valley) {
        const ModeRecord& left = peakLeftOf(modes, valley);
        const ModeRecord& right = peakRightOf(modes, valley, left.peakCount);
        modes[valley].saddleCount = std::min(left.peakCount, right.peakCount);
        modes[valley].peakDistance = right.peakBin - left.peakBin;
    }
}

const ModeRecord* bestSplit(const std::vector<ModeRecord>& modes)
{
    if (modes.size() < 2)
        return nullptr;
    // The last mode has no valley and is left out. The result points into `modes` and holds only
    // until that changes.
    return &*std::ranges::max_element(modes.begin(), modes.end() - 1, {}, &ModeRecord::depth);
}

} // namespace classification
