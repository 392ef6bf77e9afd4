/// Positions and rectangles of array indices. Inside the engine everything is (row, column) of the
/// top-level picture.
#pragma once

#include <algorithm>
#include <cstddef>

struct IndexPoint {
    int row;
    int col;

    bool operator==(const IndexPoint&) const = default;
};

/// A rectangle that includes its last row and column. It starts out empty.
struct IndexRect {
    int row0 = 0;
    int col0 = 0;
    int row1 = -1;
    int col1 = -1;

    bool operator==(const IndexRect&) const = default;

    constexpr bool isEmpty() const { return row1 < row0 || col1 < col0; }
    constexpr int rows() const { return row1 - row0 + 1; }
    constexpr int cols() const { return col1 - col0 + 1; }

    constexpr std::size_t area() const
    {
        return isEmpty() ? 0 : static_cast<std::size_t>(rows()) * static_cast<std::size_t>(cols());
    }

    constexpr bool contains(int row, int col) const
    {
        return row >= row0 && row <= row1 && col >= col0 && col <= col1;
    }

    constexpr bool contains(const IndexRect& other) const
    {
        return contains(other.row0, other.col0) && contains(other.row1, other.col1);
    }
};

constexpr IndexRect intersectRects(const IndexRect& a, const IndexRect& b)
{
    const IndexRect common{std::max(a.row0, b.row0), std::max(a.col0, b.col0),
                           std::min(a.row1, b.row1), std::min(a.col1, b.col1)};
    return common.isEmpty() ? IndexRect{} : common;
}

/// Grows `total` until it covers `rect` too.
constexpr void uniteRects(IndexRect& total, const IndexRect& rect)
{
    if (total.isEmpty()) {
        total = rect;
    } else if (!rect.isEmpty()) {
        total = {std::min(total.row0, rect.row0), std::min(total.col0, rect.col0),
                 std::max(total.row1, rect.row1), std::max(total.col1, rect.col1)};
    }
}

constexpr IndexRect growRect(const IndexRect& rect, int rowMargin, int colMargin)
{
    return {rect.row0 - rowMargin, rect.col0 - colMargin, rect.row1 + rowMargin,
            rect.col1 + colMargin};
}

constexpr IndexRect growRect(const IndexRect& rect, int margin)
{
    return growRect(rect, margin, margin);
}

/// The cells of a grid that a rectangle touches. Truncates towards zero.
constexpr IndexRect divideRect(const IndexRect& rect, int divisor)
{
    return {rect.row0 / divisor, rect.col0 / divisor, rect.row1 / divisor, rect.col1 / divisor};
}

constexpr IndexRect addRects(const IndexRect& a, const IndexRect& b)
{
    return {a.row0 + b.row0, a.col0 + b.col0, a.row1 + b.row1, a.col1 + b.col1};
}

/// The positions from which every offset of `window`, subtracted, stays inside `rect`.
constexpr IndexRect erodeRect(const IndexRect& rect, const IndexRect& window)
{
    return {rect.row0 + window.row1, rect.col0 + window.col1, rect.row1 + window.row0,
            rect.col1 + window.col0};
}

constexpr IndexRect negateRect(const IndexRect& rect)
{
    return {-rect.row1, -rect.col1, -rect.row0, -rect.col0};
}
