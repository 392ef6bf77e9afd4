#pragma once

#include "engine/matting/ColourCluster.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orvane::matting {

/// The most clusters in a palette, and the most colours in one of its clusters.
inline constexpr std::size_t MaxPaletteChoices = 27;

struct PaletteColour {
    ColourTriple colour;

    /// Minus the squared distance from its cluster's mean, in units of the cluster's scatter: the
    /// less typical a colour is, the better it has to fit.
    double penalty;
};

/// A view of the colour clusters of one cell of a pyramid.
struct Palette {
    /// For each cluster, the colour nearest to its mean, without a penalty.
    std::span<const PaletteColour> representatives;

    const std::uint32_t* clusterStarts = nullptr;
    const PaletteColour* store = nullptr;

    bool isEmpty() const { return representatives.empty(); }

    std::span<const PaletteColour> cluster(std::size_t index) const
    {
        return {store + clusterStarts[index], store + clusterStarts[index + 1]};
    }

    /// Those of all clusters, one cluster after the other.
    std::span<const PaletteColour> colours() const
    {
        if (isEmpty())
            return {};
        return {store + clusterStarts[0], store + clusterStarts[representatives.size()]};
    }
};

/// The palettes of a row of cells, packed one after the other.
class PaletteRow {
public:
    /// Adds a cluster of at least one colour to the palette being built.
    void addCluster(std::span<ColourTriple> colours);

    /// Completes a palette, which may be empty, and starts the next.
    void endPalette();

    Palette operator[](std::size_t index) const
    {
        const std::uint32_t first = m_paletteStarts[index];
        return {{m_representatives.data() + first, m_paletteStarts[index + 1] - first},
                m_clusterStarts.data() + first,
                m_colours.data()};
    }

private:
    std::vector<std::uint32_t> m_paletteStarts{0}; ///< Index clusters.
    std::vector<std::uint32_t> m_clusterStarts{0}; ///< Index colours.
    std::vector<PaletteColour> m_representatives;
    std::vector<PaletteColour> m_colours;
};

} // namespace orvane::matting
