#include "engine/maskgen/ForcedEdges.h"

#include <kestrix/kestrix.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace classification {
namespace {

using orvane::matting::MaskPictures;

EdgePoint operator+(EdgePoint a, EdgePoint b)
{
    return {a.row + b.row, a.col + b.col};
}

EdgePoint operator-(EdgePoint a, EdgePoint b)
{
    return {a.row - b.row, a.col - b.col};
}

EdgePoint operator*(EdgePoint point, float factor)
{
    return {point.row * factor, point.col * factor};
}

float dot(EdgePoint a, EdgePoint b)
{
    return a.row * b.row + a.col * b.col;
}

double squaredLength(EdgePoint vector)
{
    return static_cast<double>(vector.row * vector.row) + vector.col * vector.col;
}

float lengthOf(EdgePoint vector)
{
    return static_cast<float>(std::sqrt(squaredLength(vector)));
}

EdgePoint normalOf(EdgePoint direction)
{
    return {-direction.col, direction.row};
}

EdgePoint centreOf(int row, int col)
{
    return {static_cast<float>(row) + 0.5F, static_cast<float>(col) + 0.5F};
}

/// Truncates. Whatever is too large, or not a number, lands far outside any picture.
int toIndex(float value)
{
    constexpr float Limit = 1 << 29;
    return static_cast<int>(value > -Limit ? std::min(value, Limit) : -Limit);
}

/// The way from one point to another.
struct Segment {
    float length;
    EdgePoint direction;

    /// Nothing when the points coincide, or lie so far apart that no direction can be computed.
    static std::optional<Segment> between(EdgePoint start, EdgePoint end)
    {
        const float length = lengthOf(end - start);
        if (!std::isnormal(length))
            return std::nullopt;
        return Segment{length, (end - start) * (1 / length)};
    }
};

/// An edge in output pixels, whose centres lie at halves.
struct PlacedEdge {
    std::vector<EdgePoint> points;
    float width;
    float range;    ///< No pixel this far from the line is touched.
    float keepSide; ///< 1 when its normals point to the kept side, -1 when they point away.

    bool isClosed() const { return points.front() == points.back(); }

    /// Calls `visit(row, col)` for the pixels of `area` that may be in range of a segment.
    template <typename Visit>
    void forPixelsNear(EdgePoint a, EdgePoint b, const IndexRect& area, const Visit& visit) const
    {
        const IndexRect span{toIndex(std::min(a.row, b.row)), toIndex(std::min(a.col, b.col)),
                             toIndex(std::max(a.row, b.row)), toIndex(std::max(a.col, b.col))};
        const IndexRect box = intersectRects(growRect(span, toIndex(std::ceil(range))), area);
        for (int row = box.row0; row <= box.row1; ++row) {
            for (int col = box.col0; col <= box.col1; ++col)
                visit(row, col);
        }
    }
};

/// The index of the point that ends the first of the longest segments.
std::size_t endOfLongestSegment(const std::vector<EdgePoint>& points)
{
    std::size_t longest = 1;
    const auto squaredLengthUpTo = [&](std::size_t end) {
        return static_cast<float>(squaredLength(points[end] - points[end - 1]));
    };
    for (std::size_t end = 2; end < points.size(); ++end) {
        if (squaredLengthUpTo(end) > squaredLengthUpTo(longest))
            longest = end;
    }
    return longest;
}

/// Walks away from the middle of a segment on both sides until the statuses tell them apart.
std::optional<float> probeKeepSide(const BytePlane& status, EdgePoint start, EdgePoint end)
{
    const std::optional<Segment> segment = Segment::between(start, end);
    if (!segment)
        return std::nullopt;

    // Keep counts for a side, delete against it.
    const auto leaningAt = [&](EdgePoint point) -> std::optional<int> {
        const IndexPoint pixel{toIndex(point.row), toIndex(point.col)};
        if (!status.rect().contains(pixel.row, pixel.col))
            return std::nullopt;
        if ((status(pixel) & KxStatusKeep) != 0)
            return 1;
        return (status(pixel) & KxStatusDelete) != 0 ? -1 : 0;
    };

    const EdgePoint middle = (start + end) * 0.5F;
    for (int step = 1;; ++step) {
        const EdgePoint offset = normalOf(segment->direction) * (static_cast<float>(step) + 0.5F);
        const std::optional<int> ahead = leaningAt(middle + offset);
        const std::optional<int> behind = leaningAt(middle - offset);
        if (!ahead && !behind)
            return std::nullopt;
        if (const int balance = ahead.value_or(0) - behind.value_or(0); balance != 0)
            return balance > 0 ? 1.0F : -1.0F;
    }
}

std::optional<PlacedEdge> placeEdge(const ForcedEdgePath& path, const BytePlane& status,
                                    float scale)
{
    const float width = path.width * scale;
    if (path.points.size() < 2 || !std::isnormal(width) || width < 0)
        return std::nullopt;

    std::vector<EdgePoint> points = path.points;
    for (EdgePoint& point : points)
        point = (point + centreOf(0, 0)) * scale;

    const std::size_t end = endOfLongestSegment(points);
    const std::optional<float> keepSide =
        probeKeepSide(status, points[end - 1] * (1 / scale), points[end] * (1 / scale));
    if (!keepSide)
        return std::nullopt;
    return PlacedEdge{std::move(points), width, std::min(4 * width, std::max(2 * scale, width)),
                      *keepSide};
}

/// For the pixels in range of an edge, the distance to the nearest in units of its width, counted
/// positive on the kept side.
class EdgeDistances {
public:
    explicit EdgeDistances(const IndexRect& area)
        : m_values(area, Unset)
    {}

    void add(const PlacedEdge& edge)
    {
        const std::vector<EdgePoint>& points = edge.points;
        for (std::size_t end = 1; end < points.size(); ++end)
            addBand(edge, points[end - 1], points[end]);
        for (std::size_t next = 2; next < points.size(); ++next)
            addVertexJoin(edge, points[next - 2], points[next - 1], points[next]);
        if (edge.isClosed())
            addVertexJoin(edge, points[points.size() - 2], points.back(), points[1]);
    }

    const std::vector<IndexPoint>& touched() const { return m_touched; }
    float widthsAt(IndexPoint pixel) const { return m_values(pixel) * (1.0F / UnitsPerWidth); }

private:
    static constexpr std::int16_t Unset = std::numeric_limits<std::int16_t>::min();
    static constexpr int UnitsPerWidth = 8192;

    static int toUnits(float distance, float width)
    {
        const double widths = std::clamp(distance / width, -4.0F, 4.0F);
        return static_cast<int>(std::floor(UnitsPerWidth * widths + 0.5));
    }

    void addBand(const PlacedEdge& edge, EdgePoint start, EdgePoint end)
    {
        const std::optional<Segment> segment = Segment::between(start, end);
        if (!segment)
            return;

        const EdgePoint towardsKeep = normalOf(segment->direction) * edge.keepSide;
        edge.forPixelsNear(start, end, m_values.rect(), [&](int row, int col) {
            const EdgePoint offset = centreOf(row, col) - start;
            const float along = dot(offset, segment->direction);
            const float across = dot(offset, towardsKeep);
            if (along >= 0 && along <= segment->length && std::abs(across) < edge.range)
                offer({row, col}, toUnits(across, edge.width));
        });
    }

    /// Rounds off the wedge that two bands leave open on the outside of a turn.
    void addVertexJoin(const PlacedEdge& edge, EdgePoint previous, EdgePoint vertex, EdgePoint next)
    {
        const float turn = dot(normalOf(vertex - previous), next - vertex);
        if (turn == 0)
            return;

        const int outside = (turn > 0) == (edge.keepSide > 0) ? -1 : 1;
        edge.forPixelsNear(vertex, vertex, m_values.rect(), [&](int row, int col) {
            const float radius = lengthOf(centreOf(row, col) - vertex);
            if (radius < edge.range)
                offer({row, col}, outside * toUnits(radius, edge.width));
        });
    }

    void offer(IndexPoint pixel, int units)
    {
        std::int16_t& value = m_values(pixel);
        if (std::abs(units) >= std::abs(value))
            return;
        if (value == Unset)
            m_touched.push_back(pixel);
        value = static_cast<std::int16_t>(units);
    }

    Plane<std::int16_t> m_values;
    std::vector<IndexPoint> m_touched;
};

/// A source pixel with the alpha that it has at so many widths towards the kept side.
template <typename Depth>
typename Depth::Pixel edgePixel(typename Depth::Pixel pixel, float widths, float alphaFactor)
{
    const float position = std::clamp((widths + 1) * 0.5F, 0.0F, 1.0F);
    pixel[Depth::Pixel::Alpha] =
        Depth::toChannel(position * alphaFactor * position * (position * -2 + 3));
    return pixel;
}

/// Carries an edge on for one width beyond its end, fading into what the output holds.
template <typename Depth>
void blendForcedEdgeCap(const MaskPictures<Depth>& pictures, const PlacedEdge& edge, float keepSide,
                        EdgePoint inner, EdgePoint end)
{
    const std::optional<Segment> segment = Segment::between(inner, end);
    if (!segment)
        return;

    const EdgePoint towardsKeep = normalOf(segment->direction) * keepSide;
    const EdgePoint tip = end + segment->direction * edge.width;
    const float perWidth = 1 / edge.width;
    edge.forPixelsNear(end, tip, pictures.output.rect(), [&](int row, int col) {
        const EdgePoint offset = centreOf(row, col) - end;
        const float faded = dot(offset, segment->direction) * perWidth;
        const float across = dot(offset, towardsKeep);
        const bool inCap = faded >= 0 && faded < 1 && std::abs(across) < edge.range;
        if (!inCap || !pictures.isOpaque(pictures.source(row, col)))
            return;

        const auto cap =
            edgePixel<Depth>(pictures.source(row, col), across * perWidth, Depth::CapAlphaFactor);
        auto& output = pictures.output(row, col);
        for (std::size_t channel = 0; channel < 4; ++channel) {
            output[channel] = static_cast<typename Depth::Channel>(output[channel] * faded
                                                                   + cap[channel] * (1 - faded));
        }
    });
}

} // namespace

template <typename Depth>
void drawForcedEdges(const MaskPictures<Depth>& pictures, std::span<const ForcedEdgePath> edges)
{
    std::vector<PlacedEdge> placed;
    for (const ForcedEdgePath& path : edges) {
        if (auto edge = placeEdge(path, pictures.status, static_cast<float>(pictures.scale)))
            placed.push_back(std::move(*edge));
    }
    if (placed.empty())
        return;

    EdgeDistances distances(pictures.output.rect());
    for (const PlacedEdge& edge : placed)
        distances.add(edge);
    for (const IndexPoint pixel : distances.touched()) {
        if (pictures.isOpaque(pictures.source(pixel))) {
            pictures.output(pixel) = edgePixel<Depth>(
                pictures.source(pixel), distances.widthsAt(pixel), Depth::EdgeAlphaFactor);
        }
    }

    for (const PlacedEdge& edge : placed) {
        if (edge.isClosed())
            continue;
        const std::vector<EdgePoint>& points = edge.points;
        blendForcedEdgeCap(pictures, edge, -edge.keepSide, points[1], points.front());
        blendForcedEdgeCap(pictures, edge, edge.keepSide, points[points.size() - 2], points.back());
    }
}

template void drawForcedEdges(const MaskPictures<Depth8>&, std::span<const ForcedEdgePath>);
template void drawForcedEdges(const MaskPictures<Depth16>&, std::span<const ForcedEdgePath>);
template void drawForcedEdges(const MaskPictures<Depth16Half>&, std::span<const ForcedEdgePath>);

} // namespace classification
