#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Plane.h"
#include "engine/classification/EvUndoHistory.h"
#include "engine/classification/SegmentationParams.h"

#include <array>
#include <cstdint>
#include <memory>

namespace classification {

class GlobalClassification;
class Segmentation;

/// An opening and a closing of each of the three colour planes.
inline constexpr int ChannelCount = 6;
using FeaturePixel = std::array<std::uint8_t, ChannelCount>;

/// How much a pixel looks like the inside of a region: both levels are low on an edge.
struct EdgePixel {
    std::uint8_t seedLevel;  ///< New regions start where this is highest.
    std::uint8_t floodLevel; ///< Regions grow where this is highest.
};

/// The label of a pixel that belongs to no region or colour class.
inline constexpr int NoLabel = -1;

/// All that one session knows: its picture, what the analysis found in it, and the state of its
/// edits. The folders above hold the operations.
///
/// Every plane is indexed in the top-level picture. The statuses themselves live in the caller's
/// status image, whose view the operations take as an argument.
struct EvClassification {
    /// `parent` is null at the top level, and outlives this object otherwise.
    explicit EvClassification(const Plane<Colour8>& source, EvClassification* parent = nullptr,
                              bool ownAnalysis = true);
    EvClassification(const EvClassification&) = delete;
    EvClassification& operator=(const EvClassification&) = delete;

    /// The classification whose analysis this one uses. One that shares an analysis holds no
    /// results itself, so it has none that could go stale.
    EvClassification& analysisOwner();

    /// Empties `statusBuffer` and `dirtyRect` for a new edit.
    void clearStaging();

    /// Writes what is staged in `dirtyRect` into the statuses, with an undo step unless `history`
    /// is null. Changes nothing when it throws.
    void recordEdit(const BytePlane& statusView, EvUndoHistory* history);

    /// Writes new statuses over their whole rectangle, in the same way.
    void replaceStatuses(const BytePlane& statusView, const BytePlane& newValues,
                         EvUndoHistory* history);

    void undo();
    void redo();

    /// Takes back the command in progress.
    void rollBack();

    const Plane<Colour8> source; ///< Never written.
    EvClassification* const parent;
    const bool ownAnalysis;

    // Settings, from the session's variables

    SegmentationParams params;
    int textureRadius = 1; ///< Of the feature filter.
    float featurePercentile = 0.16F;
    int featureBits = 8;            ///< Kept of each colour byte.
    int polylineMode = 0;           ///< How found edges are smoothed.
    float polylineTolerance = 1.0F; ///< How far they are simplified, in pixels.
    float cornerRadius = 1.0F;
    float opacityFactor = 1.0F; ///< The share of full alpha from which a pixel is opaque.
    int bSmooth = 0;
    int bCareful = 0;
    int bGreedy = 0;

    // What the analysis found. Edits read it from analysisOwner().

    Plane<FeaturePixel> featureImage; ///< Empty when it has to be computed again.
    Plane<EdgePixel> edgeImage;
    float edgeScale = 0;     ///< Edge levels to one unit of the logarithm of the evidence.
    BytePlane scaleMap;      ///< The local edge width, in pixels.
    LabelPlane regionLabels; ///< Empty unless `params.hasRegions()`.
    int regionCount = -1;
    LabelPlane partitionLabels; ///< Colour classes. Empty when they have to be computed again.
    int partitionLevel = -1;    ///< How coarse they are; -1 until a flood asks for a level.
    int partitionCount = 0;

    /// What the analysis keeps for itself from one run to the next.
    std::shared_ptr<GlobalClassification> globalClassification;
    std::shared_ptr<Segmentation> segmentation;

    // The latest edit, from which auto complex and despeckle go on

    BytePlane statusBuffer; ///< Not 0 where the edit selected a pixel, and then its new status.
    IndexRect stagedRect;   ///< `statusBuffer` is 0 outside this.
    IndexRect dirtyRect;    ///< What the edit selected; empty when there is nothing to go on from.
    std::uint8_t lastStatus = 0;
    int lastFlood = 0;
    std::uint8_t lastWriteMask = 0; ///< The status bits that it writes.
    std::uint8_t lastFromMask = 0;  ///< The statuses that it may change...
    std::uint8_t lastMatchMask = 0; ///< ...going by these bits.

    EvUndoHistory undoHistory;
    IndexRect changedRect; ///< What has changed since the session last published it.

private:
    void noteHistoryMove(const IndexRect& changed);
};

} // namespace classification
