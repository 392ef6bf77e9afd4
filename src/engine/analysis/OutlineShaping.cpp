/*
 * Shapes outlines in three separate passes: smoothPolyline() turns whole-numbered corners into
 * points, simplifyPolyline() thins a line in place, and roundCorners() replaces corners by pairs
 * of points. Each pass finds out for itself whether a line is closed, by comparing its first point
 * with its last, so those two must be exactly equal. A closed line has no fixed ends: smoothing
 * and rounding treat its first corner like the others, after the rest, and then repeat the first
 * point of the result.
 */
#include "engine/analysis/OutlineShaping.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>

namespace classification {
namespace {

using Corners = std::span<const IndexPoint>;

/// Below this a line doubles back on itself and has no corner to round.
constexpr float MinStraightness = 0.000001F;

OutlinePoint operator-(OutlinePoint a, OutlinePoint b)
{
    return {a.row - b.row, a.col - b.col};
}

float dot(OutlinePoint a, OutlinePoint b)
{
    return a.row * b.row + a.col * b.col;
}

OutlinePoint toOutlinePoint(IndexPoint corner)
{
    return {static_cast<float>(corner.row), static_cast<float>(corner.col)};
}

/// The mean of three corners, of which the middle one counts `weight` times.
OutlinePoint weightedMean(IndexPoint a, IndexPoint middle, IndexPoint b, int weight)
{
    const float share = 1 / static_cast<float>(weight + 2);
    return {static_cast<float>(a.row + weight * middle.row + b.row) * share,
            static_cast<float>(a.col + weight * middle.col + b.col) * share};
}

/// The point one of `parts` parts of the way along a segment.
OutlinePoint partWay(IndexPoint from, IndexPoint to, int parts)
{
    // Giving `from` twice puts all but one part of the weight on it. With 4 parts, a segment from
    // column 0 to column 8 is cut at (0 + 2 * 0 + 8) / 4 = 2.
    return weightedMean(from, from, to, parts - 2);
}

Outline cutSegments(Corners corners, int parts)
{
    const bool closed = corners.front() == corners.back();
    Outline outline;
    // An open line fills this exactly: two cuts for each of its size - 1 segments, and its two
    // ends.
    outline.reserve(2 * corners.size());
    if (!closed)
        outline.push_back(toOutlinePoint(corners.front()));
    for (std::size_t i = 1; i < corners.size(); ++i) {
        outline.push_back(partWay(corners[i - 1], corners[i], parts));
        // With 2 parts both cuts are the midpoint, so the second would only repeat the first.
        if (parts > 2)
            outline.push_back(partWay(corners[i], corners[i - 1], parts));
    }
    outline.push_back(closed ? outline.front() : toOutlinePoint(corners.back()));
    return outline;
}

// In a closed line the first and last corners are one, which is averaged once, after the loop,
// with the neighbours on either side of the seam. The result therefore starts at the mean of the
// second corner.
Outline averageCorners(Corners corners, int weight)
{
    const bool closed = corners.front() == corners.back();
    const std::size_t last = corners.size() - 1;
    Outline outline;
    outline.reserve(corners.size());
    if (!closed)
        outline.push_back(toOutlinePoint(corners.front()));
    for (std::size_t i = 1; i < last; ++i)
        outline.push_back(weightedMean(corners[i - 1], corners[i], corners[i + 1], weight));
    if (closed)
        outline.push_back(weightedMean(corners[last - 1], corners[0], corners[1], weight));
    outline.push_back(closed ? outline.front() : toOutlinePoint(corners.back()));
    return outline;
}

/// Like the other methods, it puts an open line's start before its own points.
Outline copyPolyline(Corners corners)
{
    Outline outline;
    outline.reserve(corners.size() + 1);
    // The start is also among the corners, so an open line has it twice. The copy lies at distance
    // 0 from every chord that begins at the start, so simplifyPolyline() drops it.
    if (corners.front() != corners.back())
        outline.push_back(toOutlinePoint(corners.front()));
    for (const IndexPoint corner : corners)
        outline.push_back(toOutlinePoint(corner));
    return outline;
}

/// The first point between two others with the largest measure above `threshold`, else `last`.
template <typename Measure>
std::size_t farthestPoint(const Outline& outline, std::size_t first, std::size_t last,
                          float threshold, Measure measure)
{
    std::size_t farthest = last;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float distance = measure(outline[i] - outline[first]);
        if (distance > threshold) {
            // Raising the threshold makes later points beat the best so far, and on a tie the
            // earlier one stays.
            threshold = distance;
            farthest = i;
        }
    }
    return farthest;
}

std::size_t splitPoint(const Outline& outline, std::size_t first, std::size_t last, float tolerance)
{
    const OutlinePoint chord = outline[last] - outline[first];
    // The chord turned by a right angle, and just as long. A dot product with it is the distance
    // from the chord times the chord's length, so the tolerance is scaled by that length instead
    // of dividing each distance. For a chord of (0, 10) and an offset of (1, 4) the measure is 10,
    // which exceeds 0.1 * 10, so the line is split there.
    const OutlinePoint normal{-chord.col, chord.row};
    return farthestPoint(outline, first, last, tolerance * std::sqrt(dot(normal, normal)),
                         [normal](OutlinePoint offset) { return std::abs(dot(offset, normal)); });
}

void appendRoundedCorner(Outline& outline, OutlinePoint previous, OutlinePoint corner,
                         OutlinePoint next, float radius)
{
    const OutlinePoint back = previous - corner;
    const OutlinePoint forth = next - corner;
    const float backLength = std::sqrt(dot(back, back));
    const float forthLength = std::sqrt(dot(forth, forth));
    const float lengths = backLength * forthLength;
    // One minus the cosine of the angle between the segments: 2 where the line runs straight on, 1
    // at a right angle, 0 where it doubles back. A segment without length also counts as 0, which
    // keeps along() from dividing by 0.
    const float straightness = lengths > 0 ? 1 - dot(back, forth) / lengths : 0;
    if (straightness < MinStraightness) {
        outline.push_back(corner);
        return;
    }

    // The root is the sine of half the angle, so sharper corners are cut farther back. At a right
    // angle a radius of 2 reaches 2 / 0.707 = 2.83 pixels.
    const float reach = radius / std::sqrt(straightness * 0.5F);
    const auto along = [&](OutlinePoint segment, float length) {
        // As each end of a segment gives up at most a quarter, its middle half remains and the
        // points of neighbouring corners cannot change places. A reach of 2.83 on a segment of 8
        // pixels is cut to 2.
        const float share = std::min(reach, length * 0.25F) / length;
        return OutlinePoint{corner.row + share * segment.row, corner.col + share * segment.col};
    };
    outline.push_back(along(back, backLength));
    outline.push_back(along(forth, forthLength));
}

} // namespace

Outline smoothPolyline(std::span<const IndexPoint> corners, Smoothing smoothing)
{
    switch (smoothing) {
    case Smoothing::Midpoints:
        return cutSegments(corners, 2);
    case Smoothing::Thirds:
        return cutSegments(corners, 3);
    case Smoothing::Quarters:
        return cutSegments(corners, 4);
    case Smoothing::Kernel4:
        // The neighbours count once each, so a middle weight of 2 adds up to the 4 in the name.
        return averageCorners(corners, 2);
    case Smoothing::Kernel5:
        return averageCorners(corners, 3);
    case Smoothing::Kernel6:
        return averageCorners(corners, 4);
    default:
        return copyPolyline(corners);
    }
}

void simplifyPolyline(Outline& outline, float tolerance)
{
    if (outline.size() < 3)
        return;

    // The ends of the spans still to do, the nearest last. Each starts where the one before ends.
    boost::container::small_vector<std::size_t, 32> spanEnds{outline.size() - 1};
    // The chord of a closed line has no length, so every distance from it would be 0 and the whole
    // line would collapse. It is first split at the point farthest from its start. The threshold
    // of -1 makes sure that one is found, even if all the points coincide.
    if (outline.front() == outline.back()) {
        spanEnds.push_back(farthestPoint(outline, 0, outline.size() - 1, -1,
                                         [](OutlinePoint offset) { return dot(offset, offset); }));
    }

    // Point 0 always stays. `kept` never passes the end of the span in hand, so writing in place
    // destroys no point that is still to be read.
    std::size_t kept = 1;
    for (std::size_t start = 0; !spanEnds.empty();) {
        const std::size_t split = splitPoint(outline, start, spanEnds.back(), tolerance);
        // No point strays too far from the chord, so the span's end is kept and the next span
        // starts there. Otherwise the nearer half comes first: with 8 on the stack and a split at
        // 5, the span from 0 to 5 is finished before the one from 5 to 8.
        if (split == spanEnds.back()) {
            outline[kept++] = outline[split];
            start = split;
            spanEnds.pop_back();
        } else {
            spanEnds.push_back(split);
        }
    }
    outline.resize(kept);
}

Outline roundCorners(const Outline& outline, float radius)
{
    const bool closed = outline.front() == outline.back();
    const std::size_t last = outline.size() - 1;
    Outline rounded;
    rounded.reserve(2 * outline.size());
    if (!closed)
        rounded.push_back(outline.front());
    for (std::size_t i = 1; i < last; ++i)
        appendRoundedCorner(rounded, outline[i - 1], outline[i], outline[i + 1], radius);
    if (closed)
        appendRoundedCorner(rounded, outline[last - 1], outline[0], outline[1], radius);
    rounded.push_back(closed ? rounded.front() : outline.back());

    // Equal neighbours arise when the radius is 0, where both new points fall on the corner, or
    // when the line already had a point twice.
    rounded.erase(std::unique(rounded.begin(), rounded.end()), rounded.end());
    return rounded;
}

} // namespace classification
