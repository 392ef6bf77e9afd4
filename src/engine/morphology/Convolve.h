/// Running-window filters whose cost does not depend on the window's length.
#pragma once

#include "engine/base/Plane.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace orvane::utility {

/// A window one element thick, which ends at the position that it stands for.
struct LineKernel {
    enum class Direction { Down, Across };

    Direction direction;
    int length; ///< At least 1.
};

struct MinOp {
    template <typename T>
    T operator()(T a, T b) const
    {
        return std::min(a, b);
    }
};

struct MaxOp {
    template <typename T>
    T operator()(T a, T b) const
    {
        return std::max(a, b);
    }
};

namespace detail {

/// The van Herk / Gil-Werman scheme, on `Lanes` lines that lie side by side in memory.
///
/// A line is cut into blocks as long as the window, so that every window is the end of one block
/// and the start of the next.
template <typename T, typename Op, int Lanes>
class RunningWindow {
public:
    RunningWindow(int lineLength, int windowLength, Op op)
        : m_lineLength(lineLength)
        , m_windowLength(windowLength)
        , m_op(op)
        , m_prefixes(static_cast<std::size_t>(lineLength) * Lanes)
        , m_suffixes(m_prefixes.size())
    {}

    /// Reads all of the input before it writes.
    void filter(T* out, std::ptrdiff_t outStep, const T* in, std::ptrdiff_t inStep)
    {
        T* const prefixes = m_prefixes.data();
        T* const suffixes = m_suffixes.data();
        const int length = m_windowLength;
        const int lineLength = m_lineLength;

        for (int first = 0; first < lineLength; first += length) {
            const int last = std::min(first + length, lineLength) - 1;
            std::copy_n(in + first * inStep, Lanes, prefixes + first * Lanes);
            for (int i = first + 1; i <= last; ++i)
                combine(prefixes + i * Lanes, in + i * inStep, prefixes + (i - 1) * Lanes);
            std::copy_n(in + last * inStep, Lanes, suffixes + last * Lanes);
            for (int i = last - 1; i >= first; --i)
                combine(suffixes + i * Lanes, in + i * inStep, suffixes + (i + 1) * Lanes);
        }

        const int windows = lineLength - length + 1;
        for (int first = 0; first < windows; first += length) {
            std::copy_n(suffixes + first * Lanes, Lanes, out + first * outStep);
            for (int i = first + 1; i < std::min(first + length, windows); ++i)
                combine(out + i * outStep, suffixes + i * Lanes,
                        prefixes + (i + length - 1) * Lanes);
        }
    }

private:
    void combine(T* __restrict result, const T* a, const T* b) const
    {
        for (int lane = 0; lane < Lanes; ++lane)
            result[lane] = m_op(a[lane], b[lane]);
    }

    int m_lineLength;
    int m_windowLength;
    Op m_op;
    std::vector<T> m_prefixes;
    std::vector<T> m_suffixes;
};

} // namespace detail

/// Combines the elements under the kernel with an associative and commutative operation, wherever
/// it lies wholly inside `in`, and answers the rectangle of those positions.
///
/// `out` must cover that rectangle and is left alone outside it. It may share its elements with
/// `in`, under the same indices.
template <typename T, typename Op>
IndexRect convolveLineFast(const Plane<T>& out, const Plane<T>& in, const LineKernel& kernel, Op op)
{
    const bool down = kernel.direction == LineKernel::Direction::Down;
    const IndexRect& all = in.rect();
    IndexRect valid = all;
    (down ? valid.row0 : valid.col0) += kernel.length - 1;
    if (valid.isEmpty())
        return valid;

    detail::RunningWindow<T, Op, 1> line(down ? all.rows() : all.cols(), kernel.length, op);
    if (!down) {
        for (int row = all.row0; row <= all.row1; ++row)
            line.filter(&out(row, valid.col0), 1, &in(row, all.col0), 1);
        return valid;
    }

    constexpr int Lanes = 64;
    detail::RunningWindow<T, Op, Lanes> lines(all.rows(), kernel.length, op);
    int col = all.col0;
    for (; col + Lanes - 1 <= all.col1; col += Lanes)
        lines.filter(&out(valid.row0, col), out.stride(), &in(all.row0, col), in.stride());
    for (; col <= all.col1; ++col)
        line.filter(&out(valid.row0, col), out.stride(), &in(all.row0, col), in.stride());
    return valid;
}

/// The same in place, over a square window. What lies outside the answered rectangle is spoilt.
template <typename T, typename Op>
IndexRect convolveSquare(const Plane<T>& plane, int side, Op op)
{
    using enum LineKernel::Direction;
    const IndexRect rows = convolveLineFast(plane, plane, {Down, side}, op);
    return convolveLineFast(plane, plane.view(rows), {Across, side}, op);
}

} // namespace orvane::utility
