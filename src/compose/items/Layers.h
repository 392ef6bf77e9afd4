#pragma once

#include <QtGlobal>

/// The z values of everything in the compose scene, from the bottom up.
namespace Layer {

constexpr qreal Backdrop = 2;
/// The compose items share the values from here to below the next whole number.
constexpr qreal Items = 4;
constexpr qreal Surround = 7;
/// A speech bubble starts out here, until the items are next restacked.
constexpr qreal NewBubble = 8;
constexpr qreal RotateHandle = 9;
constexpr qreal DragHandle = 10;
constexpr qreal WidthHandle = 11;
constexpr qreal ArrowTipHandle = 12;
constexpr qreal ScaleHandle = 13;

} // namespace Layer
