/*
 * Places a colour on a 0 to 255 scale for one channel, either of hue, lightness and saturation or
 * of red, green and blue. The first three go through Fractions, which turns the bytes into floats;
 * the other three return the colour's own byte.
 */
#include "model/status/ColourChannel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zk::colour {
namespace {

/// A colour's components from 0 to 1.
struct Fractions {
    static constexpr float PerLevel = 0.003921569f;

    explicit Fractions(QRgb colour)
        : red(float(qRed(colour)) * PerLevel)
        , green(float(qGreen(colour)) * PerLevel)
        , blue(float(qBlue(colour)) * PerLevel)
    {}

    bool isGrey() const { return max - min <= std::numeric_limits<float>::epsilon(); }

    float hueInSixths() const
    {
        // Greys leave here, so the division below never sees a span of zero.
        if (isGrey())
            return 0;
        const float scale = 1 / (max - min);
        const auto distance = [&](float component) { return (max - component) * scale; };
        // The tolerance is under one level (about 0.0039), so two components lead together only
        // when equal; red is then asked first.
        const auto leads = [&](float component) { return std::abs(component - max) < 0.001f; };
        const float hue = leads(red) ? distance(blue) - distance(green)
            : leads(green)           ? 2 + distance(red) - distance(blue)
                                     : 4 + distance(green) - distance(red);
        // Reds that lean to blue come out negative: (255, 0, 128) gives 0.498 - 1 = -0.502, which
        // wraps to 5.498, or 233 on the strip.
        return hue < 0 ? hue + 6 : hue;
    }

    float saturation() const
    {
        if (isGrey())
            return 0;
        // The divisor is the largest span possible at this lightness. White would make it 0, but
        // has left as a grey.
        return (max - min) / ((max + min) * 0.5f < 0.5f ? max + min : 2 - max - min);
    }

    float red;
    float green;
    float blue;
    // Initialised in order of declaration, so max and min must stay below the three components.
    float max = std::max({red, green, blue});
    float min = std::min({red, green, blue});
};

std::uint8_t truncated(float value)
{
    return std::uint8_t(int(value));
}

} // namespace

std::uint8_t stripValue(QRgb colour, channel which)
{
    const Fractions fractions(colour);
    switch (which) {
    case channel::Hue:
        return truncated(fractions.hueInSixths() * 42.5f);
    case channel::Lightness:
        return truncated((fractions.max + fractions.min) * 127.5f);
    case channel::Saturation:
        return truncated(fractions.saturation() * 255);
    case channel::Red:
        return qRed(colour);
    case channel::Green:
        return qGreen(colour);
    case channel::Blue:
        return qBlue(colour);
    }
    return 0;
}

std::uint8_t planeValue(QRgb colour, channel which)
{
    if (which == channel::Hue)
        return truncated(Fractions(colour).hueInSixths() * 0.16666667f * 255);
    return stripValue(colour, which);
}

bool isChannel(channel which)
{
    return which >= channel::Hue && which <= channel::Blue;
}

bool spanPlane(channel x, channel y)
{
    // Relies on the enumerators' order, with Red first of its space: Hue with Saturation passes,
    // Hue with Red does not.
    return isChannel(x) && isChannel(y) && x != y && (x < channel::Red) == (y < channel::Red);
}

} // namespace Zk::colour
