#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Float4.h"
#include "engine/base/Plane.h"
#include "engine/base/Progress.h"

#include <cstdint>
#include <vector>

namespace classification {

/// A grid of colour sums, few of whose cells hold anything. A sum has the number of its pixels as
/// its fourth value.
class ColourLevel {
public:
    explicit ColourLevel(const IndexRect& cells);

    const IndexRect& cells() const { return m_slots.rect(); }
    bool holdsNothing() const { return m_occupied.empty(); }

    Float4 operator()(int row, int col) const { return m_sums[m_slots(row, col)]; }

    void add(IndexPoint cell, Float4 sum);

    /// The level with one cell for every two by two of these.
    ColourLevel reduceSparseHalf() const;

private:
    Plane<std::uint32_t> m_slots; ///< Index the sums, of which the first stays zero.
    std::vector<Float4> m_sums{Float4{}};
    std::vector<IndexPoint> m_occupied;
};

/// The colours along the edge of one class, summed over squares of 2, 4, 8... status pixels, up to
/// one that covers them all. It has no levels when the class has no edge.
using ColourPyramid = std::vector<ColourLevel>;

/// Gathers the pixels of a class that have a neighbour of another, looking only inside the view
/// `status`. Their channels are multiplied by `widening` and truncated.
template <typename Channel>
ColourPyramid buildColourPyramid(const BytePlane& status, std::uint8_t classBit,
                                 const Plane<orvane::utility::Colour<Channel>>& colours,
                                 float widening, SubProgress progress = {});

/// A sum of the edge colours in which those near the pixel weigh most, and the total weight.
Float4 sampleColourPyramid(IndexPoint pixel, const ColourPyramid& pyramid);

} // namespace classification
