/*
 * Extends the latest keep or delete stroke by flooding the open pixels around it and staging what
 * follows from where the floods meet. autoComplex() checks that there is such a stroke, then
 * drives an EdgeCompletion: labelAreas() sorts the pixels into areas, flood() spreads them with a
 * watershed and collects their contacts, and takeEnclosedPockets() and layBands() use labels and
 * contacts to change statusBuffer. The statuses are only read until recordEdit() writes the staged
 * result.
 */
#include "engine/editing/AutoComplex.h"

#include "engine/base/PixelStatus.h"
#include "engine/editing/BandDisc.h"
#include "engine/editing/SpanFlood.h"
#include "engine/watershed/Watershed.h"

#include <array>
#include <cmath>

namespace classification {
namespace {

using orvane::utility::LevelView;
using orvane::utility::Watershed;
using orvane::utility::WatershedLabels;

/// How far around the stroke the edge is completed, in pixels.
constexpr int Reach = 32;

/// The labels of the flood.
enum Area : int {
    Open = WatershedLabels::Unlabelled, ///< The stroke could have changed it: to be flooded.
    Barrier,
    Stroke,
    Earlier,
    Opposite,
    Unreached, ///< Open pixels that none of the others got to.
};

/// How far a flood may go down without losing its level. Anything from 255 up is the same.
int floodBias(const EvClassification& analysis)
{
    // A tolerance below 2 counts as 2. With edgeScale at 40 that gives 0.693 * 40 = 27.7, cut to
    // 27; an edgeScale of 0 gives no bias.
    const float bias = std::log(std::max(analysis.params.imageTol, 2.0F)) * analysis.edgeScale;
    return bias > 0 ? static_cast<int>(std::min(bias, 255.0F)) : 0;
}

class EdgeCompletion {
public:
    // `work` has to lie inside the statuses, which are held by reference. m_analysis must stay
    // declared before m_levels, and m_status before m_opposite, as the later ones are initialised
    // from them.
    EdgeCompletion(EvClassification& session, const BytePlane& statuses, const IndexRect& work)
        : m_session(session)
        , m_analysis(session.analysisOwner())
        , m_statuses(statuses)
        , m_work(work)
        , m_status(session.lastStatus)
        , m_opposite(m_status == KxStatusKeep ? KxStatusDelete : KxStatusKeep)
        , m_levels(m_analysis.edgeImage, &EdgePixel::floodLevel)
        , m_labels{.image = LabelPlane(growRect(work, 1)), .maxLabel = Unreached}
    {
        m_labels.contacts.resize(Unreached);
    }

    /// False when no pixel is the stroke's.
    bool labelAreas()
    {
        // This frame, one pixel wide, lets flood() look at all four neighbours without a bounds
        // test.
        fillOutsideRect(m_labels.image, m_work, Barrier);

        std::array<Area, 256> areaOfStatus{};
        for (unsigned status = 0; status < areaOfStatus.size(); ++status)
            areaOfStatus[status] = unstagedArea(status);

        const IndexRect work = m_work;
        const std::uint8_t own = m_status;
        bool hasStroke = false;
        for (int row = work.row0; row <= work.row1; ++row) {
            const std::uint8_t* statuses = m_statuses.row(row);
            const std::uint8_t* staged = m_session.statusBuffer.row(row);
            int* labels = m_labels.image.row(row);
            for (int col = work.col0; col <= work.col1; ++col) {
                const Area area = areaOfStatus[statuses[col]];
                // Pixels of the stroke already carry its status, so the table calls them Earlier,
                // and only the staging buffer tells the two apart.
                const bool isStroke = area == Earlier && (staged[col] & own);
                labels[col] = isStroke ? Stroke : area;
                hasStroke |= isStroke;
            }
        }
        return hasStroke;
    }

    void flood(SubProgress progress)
    {
        Watershed watershed(m_levels, m_labels, floodBias(m_analysis));
        const IndexRect work = m_work;
        for (int row = work.row0; row <= work.row1; ++row) {
            const int* above = m_labels.image.row(row - 1);
            const int* labels = m_labels.image.row(row);
            const int* below = m_labels.image.row(row + 1);
            for (int col = work.col0; col <= work.col1; ++col) {
                const int label = labels[col];
                // The exclusive-or of two labels is 0 only when they are equal, so this is not 0
                // where any of the four neighbours differs. Pixels deep inside an area have
                // nothing to flood and are not pushed.
                const int differences = (label ^ above[col]) | (label ^ below[col])
                    | (label ^ labels[col - 1]) | (label ^ labels[col + 1]);
                if (differences != 0 && label > Barrier)
                    watershed.pushNeighbours({row, col}, m_levels({row, col}));
            }
        }
        watershed.run(progress);
    }

    /// Stages what the stroke has flooded without meeting anything else.
    void takeEnclosedPockets()
    {
        const auto floodedInRow = [this](int row) {
            return
                [labels = m_labels.image.row(row), staged = m_session.statusBuffer.row(row),
                 own = m_status](int col) { return labels[col] == Stroke && !(staged[col] & own); };
        };

        // Flooded ground that has a contact goes back to Open, together with the flooded pixels
        // connected to it. What is still labelled Stroke afterwards is enclosed and gets staged.
        SpanFlood release(m_work);
        for (const auto& contact : m_labels.contacts[Stroke])
            release.run(contact.own, floodedInRow,
                        [this](const IndexRect& span) { m_labels.image.fill(span, Open); });

        const IndexRect work = m_work;
        const std::uint8_t own = m_status;
        for (int row = work.row0; row <= work.row1; ++row) {
            const int* labels = m_labels.image.row(row);
            std::uint8_t* staged = m_session.statusBuffer.row(row);
            for (int col = work.col0; col <= work.col1; ++col)
                staged[col] = labels[col] == Stroke ? own : staged[col];
        }
    }

    /// Later discs cover earlier ones, so blend wins over a closed gap.
    void layBands(float bandWidth)
    {
        const auto anyPixel = [](std::uint8_t /*staged*/) { return true; };
        // Limits the blend between earlier pixels and the opposite status to what this edit has
        // staged, so older borders away from the stroke stay as they are.
        const auto newlyOwn = [this](std::uint8_t staged) { return (staged & m_status) != 0; };

        forEachContact(Stroke, Earlier, [&](IndexPoint own, IndexPoint other) {
            layDisc(own, bandWidth, m_status, anyPixel);
            layDisc(other, bandWidth, m_status, anyPixel);
        });
        // The disc goes to the side with the lower level, which is more like an edge: levels of 40
        // and 90 put it on the first, equal ones on both.
        forEachContact(Stroke, Opposite, [&](IndexPoint own, IndexPoint other) {
            if (m_levels(own) <= m_levels(other))
                layDisc(own, bandWidth, KxStatusBlend, anyPixel);
            if (m_levels(own) >= m_levels(other))
                layDisc(other, bandWidth, KxStatusBlend, anyPixel);
        });
        forEachContact(Earlier, Opposite, [&](IndexPoint own, IndexPoint other) {
            layDisc(own, bandWidth, KxStatusBlend, newlyOwn);
            layDisc(other, bandWidth, KxStatusBlend, newlyOwn);
        });
    }

private:
    /// The area of a pixel that the stroke did not select.
    Area unstagedArea(unsigned status) const
    {
        // Tested first, so a flagged pixel is a barrier whatever its class.
        if (status & StatusFlags)
            return Barrier;
        if (status & m_status)
            return Earlier;
        if (status & m_opposite)
            return Opposite;
        return statusMatches(status, m_session.lastFromMask, m_session.lastMatchMask) ? Open
                                                                                      : Barrier;
    }

    template <typename Visit>
    void forEachContact(Area ownArea, Area otherArea, Visit visit) const
    {
        // Only the far side's label is looked up. The near side may have been set back to Open by
        // takeEnclosedPockets(), yet the contact still counts.
        for (const auto& [own, other] : m_labels.contacts[ownArea]) {
            if (m_labels.image(other) == otherArea)
                visit(own, other);
        }
    }

    template <typename Covers>
    void layDisc(IndexPoint centre, float bandWidth, std::uint8_t status, Covers covers)
    {
        // Wider than what the stroke could change: a band may also cover pixels of either status
        // and earlier blend.
        const unsigned accept = m_status | m_opposite | KxStatusBlend | m_session.lastFromMask;
        const unsigned mask = m_session.lastMatchMask;
        const BandDisc disc(centre, m_analysis.scaleMap(centre), bandWidth);
        disc.forEachPixel(intersectRects(disc.bounds(), m_work), [&](int row, int col) {
            std::uint8_t& staged = m_session.statusBuffer(row, col);
            if (covers(staged) && statusMatches(m_statuses(row, col), accept, mask)) {
                staged = status;
                // recordEdit() writes nothing outside dirtyRect, so it has to grow with each
                // staged pixel.
                uniteRects(m_session.dirtyRect, {row, col, row, col});
            }
        });
    }

    EvClassification& m_session;
    const EvClassification& m_analysis;
    const BytePlane& m_statuses;
    IndexRect m_work;
    std::uint8_t m_status;
    std::uint8_t m_opposite;
    LevelView m_levels;
    WatershedLabels m_labels;
};

} // namespace

void autoComplex(EvClassification& session, const BytePlane& statusView, float bandWidth,
                 SubProgress progress)
{
    const bool wasFlood = session.lastFlood != KxFloodNone;
    const bool wasStroke = session.lastWriteMask == KxStatusClassMask
        && (session.lastStatus & (KxStatusKeep | KxStatusDelete));
    // Without a band only a flood stroke has anything to add, namely its pockets.
    if (!wasStroke || session.dirtyRect.isEmpty() || (bandWidth == 0 && !wasFlood))
        return;
    // A stroke on rows 100 to 120 is worked on from row 68 to row 152, as far as the view reaches.
    const IndexRect work = intersectRects(growRect(session.dirtyRect, Reach), statusView.rect());
    if (work.isEmpty())
        return;

    // Comes before any staging, so that clearStaging() also wipes what an interrupted run leaves
    // behind.
    uniteRects(session.stagedRect, work);
    EdgeCompletion completion(session, statusView, work);
    const bool hasStroke = completion.labelAreas();
    progress.report(0.1F);

    if (hasStroke) {
        completion.flood(progress.child(0.7F));
        if (wasFlood) {
            completion.takeEnclosedPockets();
            progress.report(0.85F);
        }
        if (bandWidth != 0) {
            progress.report(0.9F);
            completion.layBands(bandWidth);
            progress.report(0.95F);
        }
        session.recordEdit(statusView, &session.undoHistory);
    }
    progress.report(1);
}

} // namespace classification
