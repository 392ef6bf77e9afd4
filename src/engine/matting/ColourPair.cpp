/*
 * Searches two palettes for the foreground and background colours whose mixtures come closest to a
 * pixel's colour, less a penalty for colours untypical of their cluster. A search has two steps,
 * first over the clusters' representatives, then over the colours of the two clusters chosen. In
 * both, a coarse test of four backgrounds at once drops hopeless pairs, and projectOnSegment
 * scores the rest. The walk up the pyramids hands the best pair so far to the next round, so the
 * score never falls.
 */
#include "engine/matting/ColourPair.h"

#include "engine/base/Float4.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace orvane::matting {
namespace {

using Colours = std::span<const PaletteColour>;

constexpr std::size_t Lanes = 4;

/// Several times the relative rounding error of the sieve's arithmetic.
constexpr float Slack = 4e-6F;

// Moves a value up whatever its sign: -2 becomes about -1.999992. Scaling by 1 + Slack would lower
// a negative penalty instead, and the sieve could then drop a pair that wins.
float roundedUp(double value)
{
    return static_cast<float>(value + std::abs(value) * Slack);
}

/// Rules out, four at a time and in single precision, the pairs that cannot beat a score. It errs
/// only by letting a pair through, so the exact scoring behind it finds what it would find alone.
class PairSieve {
public:
    PairSieve(Colours backgrounds, const ColourTriple& colour)
        : m_colour(colour)
        , m_groupCount((backgrounds.size() + Lanes - 1) / Lanes)
        , m_used((1U << backgrounds.size()) - 1)
    {
        for (std::size_t index = 0; index < m_groupCount; ++index) {
            const auto lane = [&](std::size_t offset) -> const PaletteColour& {
                return backgrounds[std::min(index * Lanes + offset, backgrounds.size() - 1)];
            };
            const auto offsets = [&](std::size_t channel) {
                return Float4{offsetOf(lane(0), channel), offsetOf(lane(1), channel),
                              offsetOf(lane(2), channel), offsetOf(lane(3), channel)};
            };
            Group& group = m_groups[index];
            group.blue = offsets(0);
            group.green = offsets(1);
            group.red = offsets(2);
            group.squared =
                group.blue * group.blue + group.green * group.green + group.red * group.red;
            group.penalty = Float4{roundedUp(lane(0).penalty), roundedUp(lane(1).penalty),
                                   roundedUp(lane(2).penalty), roundedUp(lane(3).penalty)};
        }
    }

    /// One bit for each background with which `foreground` might score above `score`.
    unsigned promising(const PaletteColour& foreground, float score) const
    {
        using Mask4 = decltype(Float4{} < Float4{});

        const float blue = offsetOf(foreground, 0);
        const float green = offsetOf(foreground, 1);
        const float red = offsetOf(foreground, 2);
        const float squared = blue * blue + green * green + red * red;
        // A pair beats the score when its distance is less than both penalties minus the score.
        // This is the part of that bound which is the same for all backgrounds, rounded up.
        const float allowance = roundedUp(foreground.penalty) + (std::abs(score) * Slack - score);

        Mask4 bits{};
        Mask4 groupBits{1, 2, 4, 8};
        for (const Group& group : std::span(m_groups).first(m_groupCount)) {
            // With the pixel's colour as the origin, three dot products give its distance from
            // the segment.
            const Float4 cross = group.blue * blue + group.green * green + group.red * red;
            const Float4 bothSquared = group.squared + squared;
            // The floor keeps the division defined when both colours are equal. Any t from 0 to 1
            // then gives nearly the same distance, that from the one colour.
            const Float4 length = maxOf(bothSquared - (cross + cross), Float4{} + Slack);
            const Float4 along = group.squared - cross;
            const Float4 t = minOf(maxOf(along / length, Float4{}), Float4{} + 1);
            const Float4 leastSquaredDistance =
                group.squared - t * (along + along - t * length) - bothSquared * Slack;

            // A negative reach has to become 0, as its square would be positive and let hopeless
            // pairs through. With the lowest float as the score the square is infinite, so every
            // background passes.
            const Float4 reach = maxOf(group.penalty + allowance, Float4{});
            bits |= (leastSquaredDistance <= reach * reach) & groupBits;
            groupBits <<= Lanes;
        }
        return static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3]) & m_used;
    }

private:
    /// Four backgrounds, relative to the pixel's colour.
    struct Group {
        Float4 blue;
        Float4 green;
        Float4 red;
        Float4 squared;
        Float4 penalty;
    };

    float offsetOf(const PaletteColour& entry, std::size_t channel) const
    {
        // The 16-bit channels are promoted to int before the subtraction, so an offset may be
        // negative.
        return static_cast<float>(entry.colour[channel] - m_colour[channel]);
    }

    ColourTriple m_colour;
    std::size_t m_groupCount;
    unsigned m_used;
    std::array<Group, (MaxPaletteChoices + Lanes - 1) / Lanes> m_groups;
};

struct Choice {
    std::size_t foreground;
    std::size_t background;
    float score;
};

/// The first of the best pairs, or one with the score `toBeat` when none is better than that.
Choice bestChoice(Colours foregrounds, Colours backgrounds, const ColourTriple& colour,
                  float toBeat)
{
    Choice best{0, 0, toBeat};
    const PairSieve sieve(backgrounds, colour);
    for (std::size_t f = 0; f < foregrounds.size(); ++f) {
        const PaletteColour& foreground = foregrounds[f];
        // The mask is made once for a foreground, while the best score may rise inside the loop,
        // so the exact comparison is still needed. Bits are taken from the lowest up, and the
        // strict comparison keeps the earlier of two equal pairs.
        for (unsigned left = sieve.promising(foreground, best.score); left != 0; left &= left - 1) {
            const std::size_t b = std::countr_zero(left);
            const PaletteColour& background = backgrounds[b];
            const float fit = projectOnSegment(colour, foreground.colour, background.colour);
            const auto score = static_cast<float>(fit + foreground.penalty + background.penalty);
            if (score > best.score)
                best = {f, b, score};
        }
    }
    return best;
}

Vector3 subtract(const ColourTriple& a, const ColourTriple& b)
{
    return {static_cast<double>(a[0] - b[0]), static_cast<double>(a[1] - b[1]),
            static_cast<double>(a[2] - b[2])};
}

double dot(const Vector3& a, const Vector3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

float projectOnSegment(const ColourTriple& colour, const ColourTriple& foreground,
                       const ColourTriple& background)
{
    const Vector3 segment = subtract(foreground, background);
    const Vector3 offset = subtract(colour, background);
    const double along = dot(offset, segment);
    // The value runs from 0 at the background to 1 at the foreground. Equal ends make `along` 0,
    // which also avoids dividing by zero. With background (0, 0, 0), foreground (100, 0, 0) and
    // colour (50, 30, 0), t is 0.5 and the answer -30; colour (150, 0, 0) is held at t = 1 and
    // gets -50.
    const double t =
        along > 0 ? std::min(static_cast<float>(along / dot(segment, segment)), 1.0F) : 0;
    const Vector3 miss{offset[0] - t * segment[0], offset[1] - t * segment[1],
                       offset[2] - t * segment[2]};
    return -static_cast<float>(std::sqrt(dot(miss, miss)));
}

ColourPair bestPalettePair(const Palette& foreground, const Palette& background,
                           const ColourTriple& colour, const ColourPair& toBeat)
{
    // Starts from the lowest score and not from `toBeat`: a representative may fit worse than that
    // while another colour of its cluster fits better.
    const Choice clusters = bestChoice(foreground.representatives, background.representatives,
                                       colour, ColourPair{}.score);
    const Colours foregrounds = foreground.cluster(clusters.foreground);
    const Colours backgrounds = background.cluster(clusters.background);
    const Choice best = bestChoice(foregrounds, backgrounds, colour, toBeat.score);
    if (best.score <= toBeat.score)
        return toBeat;
    return {foregrounds[best.foreground].colour, backgrounds[best.background].colour, best.score};
}

ColourPair alphaFromPalettes(IndexPoint pixel, const PalettePyramid& foreground,
                             const PalettePyramid& background, const ColourTriple& colour)
{
    constexpr float GoodEnough = -0.01F;
    const int foregroundTop = static_cast<int>(foreground.size()) - 1;
    const int backgroundTop = static_cast<int>(background.size()) - 1;

    ColourPair best;
    int foregroundLevel = 0;
    int backgroundLevel = 0;
    for (;;) {
        best = bestPalettePair(paletteAt(foreground, pixel, foregroundLevel),
                               paletteAt(background, pixel, backgroundLevel), colour, best);
        if (best.score > GoodEnough
            || (foregroundLevel == foregroundTop && backgroundLevel == backgroundTop))
            return best;
        // Each level stops at its own top, so a pyramid with fewer levels waits there while the
        // other climbs on. With tops 2 and 4, levels 2 and 2 are followed by 2 and 3.
        foregroundLevel = std::min(foregroundLevel + 1, foregroundTop);
        backgroundLevel = std::min(backgroundLevel + 1, backgroundTop);
    }
}

} // namespace orvane::matting
