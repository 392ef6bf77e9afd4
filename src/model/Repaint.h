// The terms in which the model asks the canvas to repaint.
#pragma once

#include <QRectF>

/// A rectangle in the coordinates of the full-resolution picture.
using ImageRectF = QRectF;

/// What changed in a rectangle. The canvas widens its repaint by a margin that grows with the hint.
enum class DirtyHint {
    Pixels = 0,
    OutlineRedrawn = 1,
    OutlineAppearedOrGone = 2,
};

/// Whether the canvas must drop its patch preview before it repaints.
enum class PatchPreviewWanted { No = 0, Yes = 1 };
