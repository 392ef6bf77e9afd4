#pragma once

#include "engine/base/HugePages.h"
#include "engine/base/IndexRect.h"

#include <blitz/array.h>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>

/// A handle on a two-dimensional array whose indices start anywhere.
///
/// It takes the two surprises out of a Blitz++ array: assignment shares elements as copying does,
/// and a view keeps the indices of the plane it is taken from. Like a span, a const plane can be
/// written through. Copying one or making a view takes a lock, so inner loops use row().
template <typename T>
class Plane {
public:
    Plane() = default;

    /// Leaves the elements uninitialised.
    explicit Plane(const IndexRect& rect)
    {
        if (rect.isEmpty())
            return;
        adopt(Array(rect.rows(), rect.cols()), rect);
        preferHugePages(m_array.data(), rect.area() * sizeof(T));
    }

    Plane(const IndexRect& rect, const T& value)
        : Plane(rect)
    {
        fill(value);
    }

    /// A plane over someone else's memory, which must outlive it. `stride` counts elements.
    static Plane over(T* first, const IndexRect& rect, std::ptrdiff_t stride)
    {
        Plane plane;
        if (!rect.isEmpty()) {
            const blitz::TinyVector<blitz::diffType, 2> strides(stride, 1);
            plane.adopt(Array(first, blitz::shape(rect.rows(), rect.cols()), strides,
                              blitz::neverDeleteData),
                        rect);
        }
        return plane;
    }

    Plane(const Plane&) = default;

    Plane& operator=(const Plane& other)
    {
        if (this != &other)
            adopt(other.m_array, other.m_rect);
        return *this;
    }

    const IndexRect& rect() const { return m_rect; }
    bool isEmpty() const { return m_rect.isEmpty(); }

    /// The elements from one row to the next.
    std::ptrdiff_t stride() const { return m_array.stride(0); }

    /// A pointer that takes column indices: `plane.row(r)[c]` is `plane(r, c)`.
    T* row(int row) const
    {
        assert(row >= m_rect.row0 && row <= m_rect.row1);
        return const_cast<T*>(m_array.dataZero()) + row * stride();
    }

    T& operator()(int row, int col) const
    {
        assert(m_rect.contains(row, col));
        return this->row(row)[col];
    }

    T& operator()(IndexPoint point) const { return (*this)(point.row, point.col); }

    /// The same elements under the same indices, as far as they lie inside `rect`.
    Plane view(const IndexRect& rect) const
    {
        Plane part;
        const IndexRect inside = intersectRects(rect, m_rect);
        if (!inside.isEmpty()) {
            part.adopt(m_array(blitz::Range(inside.row0, inside.row1),
                               blitz::Range(inside.col0, inside.col1)),
                       inside);
        }
        return part;
    }

    /// A plane with elements of its own.
    Plane copy() const
    {
        Plane result(m_rect);
        result.copyFrom(*this);
        return result;
    }

    /// Copies the elements whose indices the two planes have in common.
    void copyFrom(const Plane& source) const
    {
        const IndexRect common = intersectRects(m_rect, source.m_rect);
        for (int r = common.row0; r <= common.row1; ++r)
            std::copy_n(source.row(r) + common.col0, common.cols(), row(r) + common.col0);
    }

    void fill(const T& value) const { fill(m_rect, value); }

    void fill(const IndexRect& rect, const T& value) const
    {
        const IndexRect inside = intersectRects(rect, m_rect);
        for (int r = inside.row0; r <= inside.row1; ++r)
            std::fill_n(row(r) + inside.col0, inside.cols(), value);
    }

private:
    using Array = blitz::Array<T, 2>;

    void adopt(const Array& array, const IndexRect& rect)
    {
        m_array.reference(array);
        m_rect = rect;
        if (!rect.isEmpty())
            m_array.reindexSelf(blitz::shape(rect.row0, rect.col0));
    }

    Array m_array;
    IndexRect m_rect;
};

using BytePlane = Plane<std::uint8_t>;
using LabelPlane = Plane<int>;

/// Writes `value` into every element outside `inner`, which lies inside the plane.
template <typename T>
void fillOutsideRect(const Plane<T>& plane, const IndexRect& inner,
                     const std::type_identity_t<T>& value)
{
    const IndexRect& all = plane.rect();
    plane.fill({all.row0, all.col0, inner.row0 - 1, all.col1}, value);
    plane.fill({inner.row1 + 1, all.col0, all.row1, all.col1}, value);
    plane.fill({inner.row0, all.col0, inner.row1, inner.col0 - 1}, value);
    plane.fill({inner.row0, inner.col1 + 1, inner.row1, all.col1}, value);
}
