/*
 * Turns one selection into staged bytes and then, if it changes a status, into a recorded edit.
 * select() makes sure that a flood has its partition, stores the selection's statuses and masks in
 * the session, and lets stage() pick the Selector method for the kind of flood. The row tests read
 * those stored masks, so they must be set before a Selector runs, and take() stages each run that
 * passes. The status buffer doubles as the visited set: a non-zero byte is a pixel already taken.
 */
#include "engine/editing/Select.h"

#include "engine/analysis/Partition.h"
#include "engine/base/PixelStatus.h"
#include "engine/editing/SpanFlood.h"

#include <vector>

namespace classification {
namespace {

/// Keeps a staged byte from being 0, and so unselected, when the selection clears a flag. No write
/// mask lets it through.
constexpr std::uint8_t SelectedMark = 0x80;

/// A set of colour classes that never holds NoLabel.
class LabelSet {
public:
    // Indices are shifted by one, so a count of 3 gives four slots, for labels -1 to 2. Labels
    // outside that range are not checked for.
    explicit LabelSet(int labelCount)
        : m_members(labelCount + 1)
    {}

    // NoLabel writes 0 to its slot, so a seed without a label adds nothing.
    void insert(int label) { m_members[label + 1] = label != NoLabel; }
    bool contains(int label) const { return m_members[label + 1] != 0; }

private:
    std::vector<std::uint8_t> m_members;
};

/// Stages the pixels that one selection takes.
class Selector {
    // These three give a row's test by column.

    /// The pixels that the selection may change and has not taken yet.
    auto openInRow(int row) const
    {
        // The row pointers are fetched once, but the staged bytes are read at each call, so a run
        // that take() has just filled is closed at once. SpanFlood needs that to come to an end.
        return [statuses = m_statuses.row(row), staged = m_session.statusBuffer.row(row),
                accept = m_session.lastFromMask, mask = m_session.lastMatchMask](int col) {
            return staged[col] == 0 && statusMatches(statuses[col], accept, mask);
        };
    }

    auto seedsInRow(int row) const
    {
        return [isOpen = openInRow(row), inside = m_mask.isEmpty() ? nullptr : m_mask.row(row)](
                   int col) { return (!inside || inside[col] != 0) && isOpen(col); };
    }

    template <typename Accepts>
    auto labelledInRow(int row, const LabelPlane& labels, Accepts accepts) const
    {
        return [isOpen = openInRow(row), label = labels.row(row), accepts](int col) {
            return isOpen(col) && accepts(label[col]);
        };
    }

public:
    Selector(EvClassification& session, const BytePlane& statuses, const IndexRect& region,
             const BytePlane& mask)
        : m_session(session)
        , m_statuses(statuses)
        , m_region(region)
        , m_mask(mask)
        , m_flood(statuses.rect())
    {}

    void takeRegion()
    {
        takeWhere(m_region, [this](int row) { return seedsInRow(row); });
    }

    void takeClasses(const LabelPlane& labels, const LabelSet& classes)
    {
        const auto isMember = [&classes](int label) { return classes.contains(label); };
        takeWhere(m_statuses.rect(), [&](int row) { return labelledInRow(row, labels, isMember); });
    }

    void floodClasses(const LabelPlane& labels, const LabelSet& classes)
    {
        forEachSeed([&](IndexPoint seed) {
            flood(seed, labels, [&classes](int label) { return classes.contains(label); });
        });
    }

    void floodOwnLabels(const LabelPlane& labels)
    {
        forEachSeed([&](IndexPoint seed) {
            // Without this check an unlabelled seed would flood through the unlabelled pixels
            // around it, since their labels compare equal.
            if (const int own = labels(seed); own != NoLabel)
                flood(seed, labels, [own](int label) { return label == own; });
        });
    }

    LabelSet touchedClasses(const LabelPlane& labels, int labelCount) const
    {
        LabelSet classes(labelCount);
        forEachSeed([&](IndexPoint seed) { classes.insert(labels(seed)); });
        return classes;
    }

private:
    template <typename Visit>
    void forEachSeed(Visit visit) const
    {
        const IndexRect region = m_region;
        for (int row = region.row0; row <= region.row1; ++row) {
            const auto isSeed = seedsInRow(row);
            for (int col = region.col0; col <= region.col1; ++col) {
                // An earlier visit may have flooded this pixel already. It is then staged and no
                // longer a seed, so the same area is not flooded twice.
                if (isSeed(col))
                    visit(IndexPoint{row, col});
            }
        }
    }

    template <typename TestInRow>
    void takeWhere(IndexRect area, TestInRow testInRow)
    {
        for (int row = area.row0; row <= area.row1; ++row) {
            const auto passes = testInRow(row);
            for (int col = area.col0; col <= area.col1; ++col) {
                // Collects the longest run that passes. If columns 3 to 5 pass and 6 fails, col
                // stops at 6, the run 3 to 5 is taken, and the loop goes on at 7.
                const int first = col;
                while (col <= area.col1 && passes(col))
                    ++col;
                if (col > first)
                    take({row, first, row, col - 1});
            }
        }
    }

    template <typename Accepts>
    void flood(IndexPoint seed, const LabelPlane& labels, Accepts accepts)
    {
        m_flood.run(
            seed, [&](int row) { return labelledInRow(row, labels, accepts); },
            [this](const IndexRect& span) { take(span); });
    }

    void take(const IndexRect& span)
    {
        m_session.statusBuffer.fill(span, m_session.lastStatus | SelectedMark);
        uniteRects(m_session.dirtyRect, span);
        m_session.stagedRect = m_session.dirtyRect;
    }

    EvClassification& m_session;
    const BytePlane& m_statuses;
    IndexRect m_region;
    const BytePlane& m_mask;
    SpanFlood m_flood;
};

void ensurePartition(EvClassification& owner, int level, SubProgress& progress)
{
    // Labels are reused while the level stays the same. A new level is stored before
    // partitionImage() runs, because the call is handed only the owner.
    if (owner.partitionLevel == level && !owner.partitionLabels.isEmpty())
        return;

    owner.partitionLevel = level;
    partitionImage(owner, progress.child(0.5F));
}

void stage(Selector& selector, int flood, const EvClassification& analysis, SubProgress progress)
{
    // Regions replace classes only at level -1 and where the analysis has them. A connected flood
    // then keeps to the label of each seed, just as a label flood does.
    const bool byRegion = analysis.partitionLevel == -1 && analysis.params.hasRegions();
    const LabelPlane& classes = analysis.partitionLabels;

    if (flood == KxFloodNone) {
        selector.takeRegion();
        progress.report(0.5F);
    } else if (flood == KxFloodLabel || (flood == KxFloodConnected && byRegion)) {
        selector.floodOwnLabels(byRegion ? analysis.regionLabels : classes);
        progress.report(0.5F);
    } else if (flood == KxFloodConnected || flood == KxFloodClass) {
        // The set has to be complete before anything is taken: a connected flood may cross from
        // one touched class into another, say from 2 into 5, and pixels already taken no longer
        // count as seeds.
        const LabelSet touched = selector.touchedClasses(classes, analysis.partitionCount);
        progress.report(0.25F);
        if (flood == KxFloodConnected)
            selector.floodClasses(classes, touched);
        else
            selector.takeClasses(classes, touched);
        progress.report(0.75F);
    }
}

} // namespace

std::uint8_t Selection::writeMask() const
{
    // Flags come before the class test because clearing one has a class as toStatus: undecided
    // (0x01) from forced edge (0x10) gives 0x10, not the class mask. The comparison is exact, so a
    // fromMask that mixes a flag with classes does not count as naming the flag.
    for (const std::uint8_t flag : {KxStatusForcedEdge, KxStatusProtected}) {
        if (toStatus == flag || fromMask == flag)
            return flag;
    }
    const bool isClass = toStatus == KxStatusUndecided || toStatus == KxStatusKeep
        || toStatus == KxStatusDelete || toStatus == KxStatusBlend;
    return isClass ? KxStatusClassMask : 0;
}

std::uint8_t Selection::matchMask() const
{
    if (writeMask() != KxStatusClassMask)
        return writeMask();

    // Brushing pixels back to undecided goes straight across forced edges.
    const bool ignoresEdges = toStatus == KxStatusUndecided && flood == KxFloodNone;
    // This is 0x3F, or 0x2F when edges are ignored.
    return KxStatusClassMask | KxStatusProtected | (ignoresEdges ? 0 : KxStatusForcedEdge);
}

bool Selection::editsFlag() const
{
    return (writeMask() & StatusFlags) != 0;
}

void select(EvClassification& session, const BytePlane& statusView, const IndexRect& region,
            const BytePlane& mask, const Selection& selection, SubProgress progress)
{
    if (selection.flood != KxFloodNone)
        ensurePartition(session.analysisOwner(), selection.partitionLevel, progress);

    // Bytes left from the previous edit would read as already taken and hide their pixels from
    // this one.
    session.clearStaging();
    session.lastStatus = selection.toStatus;
    session.lastFlood = selection.flood;
    session.lastWriteMask = selection.writeMask();
    session.lastFromMask = selection.fromMask;
    session.lastMatchMask = selection.matchMask();

    Selector selector(session, statusView, region, mask);
    stage(selector, selection.flood, session.analysisOwner(), progress.child(1));

    // With equal statuses there is nothing to record, but the staged bytes stay for
    // despeckleSelection(), which records an edit of its own.
    if (selection.toStatus != selection.fromMask)
        session.recordEdit(statusView, selection.editsFlag() ? nullptr : &session.undoHistory);
    progress.report(1);
}

} // namespace classification
