/*
 * Turns a plane of labels into chains of corner points by walking the cracks between unlike
 * pixels. A Tracer copies the labels into a plane with a rim of the outside label, marks the
 * cracks where a walk may start, and scans these marks. From a start it follows the crack until
 * the chain closes or can go no further; in the second case it walks the other way from the start
 * too. The marks that walks leave keep a crack from being traced twice.
 */
#include "engine/analysis/BoundaryTracer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace classification {
namespace {

/// The sides of a pixel, anticlockwise.
enum Side { Right, Top, Left, Bottom, SideCount };

// The mask makes negative turns wrap round: turned(Right, -1) is -1 & 3 = 3, which is Bottom. This
// needs SideCount to be a power of two.
constexpr Side turned(Side side, int quarters)
{
    return static_cast<Side>((side + quarters) & (SideCount - 1));
}

constexpr IndexPoint operator+(IndexPoint a, IndexPoint b)
{
    return {a.row + b.row, a.col + b.col};
}

constexpr std::array<IndexPoint, SideCount> Across{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
// A corner has the row and column of the pixel to its lower right. The walk along the Top of pixel
// (2, 5) ends at (2, 6), the one along its Right side at (3, 6).
constexpr std::array<IndexPoint, SideCount> EndCorner{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};

/// One side of a pixel, walked with that pixel on the right.
struct Crack {
    IndexPoint pixel;
    Side side;

    IndexPoint across() const { return pixel + Across[side]; }
    IndexPoint ahead() const { return pixel + Across[turned(side, -1)]; }
    IndexPoint diagonal() const { return ahead() + Across[side]; }
    IndexPoint endCorner() const { return pixel + EndCorner[side]; }

    /// The same crack, walked the other way from the pixel across it.
    Crack reversed() const { return {across(), turned(side, 2)}; }
};

template <typename Label>
class Tracer {
public:
    using Receiver = std::function<void(const Boundary<Label>&)>;

    Tracer(const Plane<Label>& labels, Label outside)
        : m_rect(labels.rect())
        , m_labels(growRect(m_rect, 1))
        , m_marks(m_labels.rect(), 0)
    {
        m_labels.copyFrom(labels);
        fillOutsideRect(m_labels, m_rect, outside);
        markStarts();
    }

    void traceAll(const Receiver& receive, SubProgress progress)
    {
        // The extra row and column turn the cracks at the bottom and right rim into Top and Left
        // sides of outside pixels, so looking at these two sides covers every crack.
        const IndexRect scan = addRects(m_rect, {0, 0, 1, 1});
        const std::ptrdiff_t stride = m_marks.stride();
        for (int col = scan.col0; col <= scan.col1; ++col) {
            progress.report(static_cast<float>(col - scan.col0) / static_cast<float>(scan.cols()));
            const std::uint8_t* column = &m_marks(scan.row0, col);
            for (int i = 0; i < scan.rows(); ++i) {
                const std::uint8_t marks = column[i * stride];
                if (marks == 0)
                    continue;
                for (const Side side : {Left, Top}) {
                    const Crack start{{scan.row0 + i, col}, side};
                    if ((marks & startMark(side)) != 0 && !isWalkedEitherWay(start))
                        receive(traceBoundary(start));
                }
            }
        }
    }

private:
    enum class Ending { Open, Closed };

    static constexpr std::uint8_t walkedMark(Side side) { return 1U << side; }
    static constexpr std::uint8_t startMark(Side side) { return walkedMark(side) << SideCount; }

    /// Spares the scan by columns from reading the labels against their order in memory.
    void markStarts()
    {
        const IndexRect scan = addRects(m_rect, {0, 0, 1, 1});
        for (int row = scan.row0; row <= scan.row1; ++row) {
            const Label* above = m_labels.row(row - 1);
            const Label* labels = m_labels.row(row);
            std::uint8_t* marks = m_marks.row(row);
            for (int col = scan.col0; col <= scan.col1; ++col) {
                marks[col] = (labels[col] != labels[col - 1] ? startMark(Left) : 0)
                    | (labels[col] != above[col] ? startMark(Top) : 0);
            }
        }
    }

    bool isWalked(const Crack& crack) const
    {
        return (m_marks(crack.pixel) & walkedMark(crack.side)) != 0;
    }

    bool isWalkedEitherWay(const Crack& crack) const
    {
        return isWalked(crack) || isWalked(crack.reversed());
    }

    Boundary<Label> traceBoundary(const Crack& start)
    {
        const Label own = m_labels(start.pixel);
        const Label other = m_labels(start.across());
        m_corners.clear();
        if (follow(start) == Ending::Closed) {
            // The last corner pushed is where the start crack began, so repeating the first one
            // closes the loop. A lone pixel gives four corners and then the first again, five in
            // all.
            m_corners.push_back(m_corners.front());
            return {own, other, m_corners};
        }

        // The first half ran with `own` on its right. Reversed, it leads back to the start with
        // `own` on its left, and the second half carries on from there, hence the swapped labels.
        std::ranges::reverse(m_corners);
        follow(start.reversed());
        return {other, own, m_corners};
    }

    Ending follow(Crack crack)
    {
        do {
            m_corners.push_back(crack.endCorner());
            m_marks(crack.pixel) |= walkedMark(crack.side);
            if (!crackStep(crack) || isWalked(crack.reversed()))
                return Ending::Open;
        } while (!isWalked(crack));
        return Ending::Closed;
    }

    /// Moves on to the next crack between the same two labels. False at a junction.
    bool crackStep(Crack& crack) const
    {
        // The four pixels meet at a corner of some pixel inside m_rect, so these reads never go
        // beyond the rim.
        const Label own = m_labels(crack.pixel);
        const Label other = m_labels(crack.across());
        const Label ahead = m_labels(crack.ahead());
        const Label diagonal = m_labels(crack.diagonal());

        // At a chequered corner, with own 1, other 2, ahead 2 and diagonal 1, the walk turns round
        // its own pixel. If that crack has been walked the other way, as the first half may have
        // done, it goes on along the diagonal pixel instead. Ahead 3 with diagonal 3 fits no case
        // and ends the chain.
        const Crack inwards{crack.pixel, turned(crack.side, -1)};
        if (ahead == other && !isWalked(inwards.reversed()))
            crack = inwards;
        else if (diagonal == own)
            crack = {crack.diagonal(), turned(crack.side, 1)};
        else if (ahead == own && diagonal == other)
            crack.pixel = crack.ahead();
        else
            return false;
        return true;
    }

    IndexRect m_rect;
    Plane<Label> m_labels;
    BytePlane m_marks;
    std::vector<IndexPoint> m_corners;
};

} // namespace

template <typename Label>
void collectBoundaries(const Plane<Label>& labels, Label outside,
                       const std::function<void(const Boundary<Label>&)>& receive,
                       SubProgress progress)
{
    if (!labels.isEmpty())
        Tracer(labels, outside).traceAll(receive, progress);
}

template void collectBoundaries(const LabelPlane&, int,
                                const std::function<void(const Boundary<int>&)>&, SubProgress);
template void collectBoundaries(const BytePlane&, std::uint8_t,
                                const std::function<void(const Boundary<std::uint8_t>&)>&,
                                SubProgress);

} // namespace classification
