/*
 * Cleans up a segmentation by way of a working copy with a frame of one pixel, which spares the
 * later steps their checks at the rim. interiorLabels() fills the copy and blanks the isolated
 * pixels, absorbIsolatedPixels() gives each of these a region or marks it as stray, and
 * labelComponents() numbers the connected areas of the copy and writes the numbers over the
 * original labels. The order matters, as the last step destroys its input. Masking is a separate
 * operation on finished labels.
 */
#include "engine/analysis/RegionCleanup.h"

#include "engine/classification/EvClassification.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace classification {
namespace {

/// The values of the working plane that are not regions.
constexpr int Unassigned = 0;
constexpr int Stray = -1; ///< Unassigned, with no one region round it to join.
// Equals no value inside the picture, so no area grows into the frame. It is also not a region, so
// an isolated pixel at the rim does not count as enclosed.
constexpr int Frame = -2;

/// The labels in a frame of one pixel, without those that no 4-neighbour shares.
LabelPlane interiorLabels(const LabelPlane& labels)
{
    const IndexRect rect = labels.rect();
    const LabelPlane interior(growRect(rect, 1));
    fillOutsideRect(interior, rect, Frame);

    // Stands in for the rows above and below the picture. As labels run from 1, its zeros match
    // none of them.
    const std::vector<int> beyond(rect.cols(), Unassigned);
    std::vector<int> framedRow(rect.cols() + 2, Unassigned);
    // Leaves one zero on either side, so that own[-1] and own[cols] can be read at the ends of a
    // row.
    int* own = framedRow.data() + 1;
    for (int row = rect.row0; row <= rect.row1; ++row) {
        const int* above = row > rect.row0 ? &labels(row - 1, rect.col0) : beyond.data();
        const int* below = row < rect.row1 ? &labels(row + 1, rect.col0) : beyond.data();
        std::copy_n(&labels(row, rect.col0), rect.cols(), own);
        int* out = &interior(row, rect.col0);
        for (int i = 0; i < rect.cols(); ++i) {
            const int label = own[i];
            const int sharers = int{above[i] == label} + int{below[i] == label}
                + int{own[i - 1] == label} + int{own[i + 1] == label};
            // The comparisons use the original labels, not the output, so blanking one pixel does
            // not make its neighbour look isolated.
            out[i] = sharers != 0 ? label : Unassigned;
        }
    }
    return interior;
}

/// The region that first reaches the highest count among a pixel's neighbours.
int commonestRegion(const std::array<int, 8>& neighbours)
{
    int winner = Stray;
    std::ptrdiff_t best = 0;
    for (auto voter = neighbours.begin(); voter != neighbours.end(); ++voter) {
        // Counts the votes for this value up to and including this voter. With 4, 7, 7, 4 and no
        // other regions, 7 is the first to have two and wins.
        const std::ptrdiff_t votes = std::count(neighbours.begin(), voter + 1, *voter);
        if (*voter > Unassigned && votes > best) {
            best = votes;
            winner = *voter;
        }
    }
    return winner;
}

/// Later pixels see what has been decided for earlier ones.
void absorbIsolatedPixels(const LabelPlane& interior, const IndexRect& rect)
{
    const auto isRegion = [](int label) { return label > Unassigned; };
    for (int row = rect.row0; row <= rect.row1; ++row) {
        const int* above = interior.row(row - 1);
        int* own = interior.row(row);
        const int* below = interior.row(row + 1);
        for (int col = rect.col0; col <= rect.col1; ++col) {
            if (own[col] != Unassigned)
                continue;
            // The four that share a side come first, both for the test below and because earlier
            // voters win ties.
            const std::array neighbours{above[col],     own[col - 1],   own[col + 1],
                                        below[col],     above[col - 1], above[col + 1],
                                        below[col - 1], below[col + 1]};
            const bool isEnclosed =
                std::all_of(neighbours.begin(), neighbours.begin() + 4, isRegion);
            // Of two isolated pixels side by side, the first sees a blank and the second a stray,
            // so both become strays and later form one area. No blank is left when the loops end.
            own[col] = isEnclosed ? commonestRegion(neighbours) : Stray;
        }
    }
}

/// Provisional labels, in sets whose root is their oldest member.
class LabelSets {
public:
    int add()
    {
        m_parents.push_back(static_cast<int>(m_parents.size()));
        return m_parents.back();
    }

    /// Answers the root of the union.
    int unite(int a, int b)
    {
        const int rootA = findRoot(a);
        const int rootB = findRoot(b);
        // The smaller root wins, so a parent is never larger than its child, which finish() relies
        // on. Uniting a set with itself changes nothing.
        return m_parents[std::max(rootA, rootB)] = std::min(rootA, rootB);
    }

    /// Numbers the sets by age, for numberOf(), and answers how many there are.
    int finish()
    {
        // Going upwards, a label's parent already holds its final number. Parents of 0, 1, 0, 2
        // become 0, 1, 0, 0, with a count of 2. From then on the entries are numbers, not parents,
        // so nothing may be added or united any more.
        int count = 0;
        for (int label = 0; label < std::ssize(m_parents); ++label)
            m_parents[label] = m_parents[label] == label ? count++ : m_parents[m_parents[label]];
        return count;
    }

    int numberOf(int label) const { return m_parents[label]; }

private:
    int findRoot(int label)
    {
        while (m_parents[label] != label) {
            // Skips a generation on the way up, which shortens the path for later searches.
            m_parents[label] = m_parents[m_parents[label]];
            label = m_parents[label];
        }
        return label;
    }

    std::vector<int> m_parents;
};

// Labels areas in two passes. The first gives each pixel the provisional label of its left or
// upper neighbour, or a new one, and notes which labels turn out to meet. The second replaces them
// by the final numbers. As a set's oldest label was made at its first pixel, numbering by age
// gives raster order.
int labelComponents(const LabelPlane& labels, const LabelPlane& interior, SubProgress progress)
{
    const IndexRect rect = labels.rect();
    LabelSets sets;
    for (int row = rect.row0; row <= rect.row1; ++row) {
        progress.report(static_cast<float>(row - rect.row0) / static_cast<float>(rect.rows()));
        const int* above = interior.row(row - 1);
        const int* own = interior.row(row);
        // The labels have no frame, so the first row points at itself. It is not read through this
        // pointer, because the frame above matches nothing.
        const int* outAbove = labels.row(std::max(row - 1, rect.row0));
        int* out = labels.row(row);
        int current = 0;
        for (int col = rect.col0; col <= rect.col1; ++col) {
            const bool joinsAbove = above[col] == own[col];
            // At the start of a row the frame on the left always differs, so `current` is set
            // before it is used. Further on, a union is needed only where the pixel above matches
            // and the one before it does not. If both match, the row above has already joined
            // them. In the rows A B A and A A A, the last pixel unites labels 0 and 2.
            if (own[col - 1] != own[col])
                current = joinsAbove ? outAbove[col] : sets.add();
            else if (joinsAbove && above[col - 1] != own[col])
                current = sets.unite(current, outAbove[col]);
            out[col] = current;
        }
    }

    const int count = sets.finish();
    for (int row = rect.row0; row <= rect.row1; ++row) {
        for (int& label : std::span(&labels(row, rect.col0), rect.cols()))
            label = sets.numberOf(label);
    }
    return count;
}

} // namespace

int cleanRegions(const LabelPlane& labels, SubProgress progress)
{
    const LabelPlane interior = interiorLabels(labels);
    absorbIsolatedPixels(interior, labels.rect());
    return labelComponents(labels, interior, progress);
}

// The remaining regions keep their numbers, so some numbers may no longer occur in the picture.
void maskRegionLabels(const LabelPlane& labels, const BytePlane& mask)
{
    const IndexRect rect = intersectRects(labels.rect(), mask.rect());
    for (int row = rect.row0; row <= rect.row1; ++row) {
        const std::uint8_t* inside = mask.row(row);
        int* label = labels.row(row);
        for (int col = rect.col0; col <= rect.col1; ++col)
            label[col] = inside[col] != 0 ? label[col] : NoLabel;
    }
}

} // namespace classification
