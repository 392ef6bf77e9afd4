#pragma once

#include <QRgb>

#include <cstdint>

namespace Zk::colour {

enum class channel { Hue = 0, Lightness = 1, Saturation = 2, Red = 3, Green = 4, Blue = 5 };

/// A colour's place, from 0 to 255, on the strip of one channel.
std::uint8_t stripValue(QRgb colour, channel which);

/// The same on an axis of a two-channel plane, where the hue rounds a little differently.
std::uint8_t planeValue(QRgb colour, channel which);

bool isChannel(channel which);

/// Whether two different channels belong to one colour space.
bool spanPlane(channel x, channel y);

} // namespace Zk::colour
