#include "engine/matting/PalettePyramid.h"

#include "engine/base/WorkerPool.h"
#include "engine/matting/MaskPictures.h"

#include <kestrix/kestrix.h>

#include <algorithm>

namespace orvane::matting {
namespace {

/// Sorts the colours of a cell into clusters, and thins each out to a few that stand for it. That
/// bounds what the next level receives, however many pixels lie below.
class CellClusterer {
public:
    explicit CellClusterer(double splitDistance)
        : m_splitDistance(splitDistance)
    {}

    void addClusters(std::span<ColourTriple> colours, PaletteRow& row)
    {
        split(computeStatistics(colours), m_splitDistance, m_clusters);
        for (const ColourCluster& cluster : m_clusters) {
            split(cluster, m_splitDistance / 2, m_shades);
            m_means.clear();
            for (const ColourCluster& shade : m_shades)
                m_means.push_back(truncated(clusterMean(shade)));
            row.addCluster(m_means);
        }
    }

private:
    static ColourTriple truncated(const Vector3& colour)
    {
        return {static_cast<std::uint16_t>(colour[0]), static_cast<std::uint16_t>(colour[1]),
                static_cast<std::uint16_t>(colour[2])};
    }

    /// Goes on splitting the widest part until that refuses.
    void split(const ColourCluster& whole, double minDistance, std::vector<ColourCluster>& parts)
    {
        parts.assign(1, whole);
        while (parts.size() < MaxPaletteChoices) {
            const auto widest = std::ranges::max_element(parts, {}, &ColourCluster::principalValue);
            const std::optional<ColourCluster> part = splitCluster(*widest, minDistance, m_scratch);
            if (!part)
                return;
            parts.push_back(*part);
        }
    }

    double m_splitDistance;
    std::vector<ColourCluster> m_clusters;
    std::vector<ColourCluster> m_shades;
    std::vector<ColourTriple> m_means;
    std::vector<ColourTriple> m_scratch;
};

/// A level with one cell for every two by two elements of `below`. `gather(row, col, colours)`
/// appends the colours of an element, and `store(colours, paletteRow)` makes clusters of a cell's.
template <typename Gather, typename Store>
PaletteLevel buildLevel(const IndexRect& below, const Gather& gather, const Store& store,
                        SubProgress progress)
{
    if (below.isEmpty())
        return {};

    PaletteLevel level{divideRect(below, 2), {}};
    level.rows.resize(level.cells.rows());
    const auto buildRow = [&](int index, SubProgress) {
        const int row = level.cells.row0 + index;
        Store storeInRow = store;
        PaletteRow palettes;
        std::vector<ColourTriple> colours;
        for (int col = level.cells.col0; col <= level.cells.col1; ++col) {
            const IndexRect block = intersectRects(scaleRect({row, col, row, col}, 2), below);
            colours.clear();
            for (int r = block.row0; r <= block.row1; ++r) {
                for (int c = block.col0; c <= block.col1; ++c)
                    gather(r, c, colours);
            }
            if (!colours.empty())
                storeInRow(colours, palettes);
            palettes.endPalette();
        }
        level.rows[index] = std::move(palettes);
    };
    WorkerPool::run(level.cells.rows(), buildRow, progress);
    return level;
}

template <typename Channel>
PaletteLevel buildLeafLevel(const Plane<utility::Colour<Channel>>& picture,
                            const PaletteSampling& sampling, SubProgress progress)
{
    const auto gather = [&](int row, int col, std::vector<ColourTriple>& colours) {
        const std::uint8_t status = sampling.status(row / sampling.scale, col / sampling.scale);
        if ((status & KxStatusPass) != 0 && (status & sampling.classMask) != 0) {
            const utility::Colour<Channel>& pixel = picture(row, col);
            colours.push_back({pixel[0], pixel[1], pixel[2]});
        }
    };
    const auto store = [](std::span<ColourTriple> colours, PaletteRow& row) {
        row.addCluster(colours);
    };
    const IndexRect sampled =
        intersectRects(scaleRect(sampling.status.rect(), sampling.scale), picture.rect());
    return buildLevel(sampled, gather, store, progress);
}

PaletteLevel buildParentLevel(const PaletteLevel& children, double splitDistance,
                              SubProgress progress)
{
    const auto gather = [&](int row, int col, std::vector<ColourTriple>& colours) {
        for (const PaletteColour& entry : children.at(row, col).colours())
            colours.push_back(entry.colour);
    };
    const auto store = [clusterer = CellClusterer(splitDistance)](std::span<ColourTriple> colours,
                                                                  PaletteRow& row) mutable {
        clusterer.addClusters(colours, row);
    };
    return buildLevel(children.cells, gather, store, progress);
}

} // namespace

template <typename Channel>
PalettePyramid buildPalettePyramid(const Plane<utility::Colour<Channel>>& picture,
                                   const PaletteSampling& sampling, double splitDistance,
                                   SubProgress progress)
{
    PalettePyramid pyramid;
    if (picture.isEmpty())
        return pyramid;

    pyramid.push_back(buildLeafLevel(picture, sampling, progress.child(0.5F)));
    for (IndexRect cells = divideRect(picture.rect(), 2); cells.area() > 1;
         cells = divideRect(cells, 2)) {
        pyramid.push_back(buildParentLevel(pyramid.back(), splitDistance,
                                           progress.child((progress.current + 1) / 2)));
    }
    return pyramid;
}

template PalettePyramid buildPalettePyramid(const Plane<Colour8>&, const PaletteSampling&, double,
                                            SubProgress);
template PalettePyramid buildPalettePyramid(const Plane<Colour16>&, const PaletteSampling&, double,
                                            SubProgress);

Palette paletteAt(const PalettePyramid& pyramid, IndexPoint pixel, int& level)
{
    for (; level < std::ssize(pyramid); ++level) {
        const Palette palette =
            pyramid[level].at(pixel.row >> (level + 1), pixel.col >> (level + 1));
        if (!palette.isEmpty())
            return palette;
    }
    return {};
}

} // namespace orvane::matting
