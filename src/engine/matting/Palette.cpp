/*
 * Packs clusters of colours into the flat arrays of a row, gives each colour a penalty for lying
 * far from its cluster's mean, and picks one colour to represent the cluster.
 */
#include "engine/matting/Palette.h"

#include <algorithm>
#include <cmath>

namespace orvane::matting {
namespace {

/// All zero for a cluster that is too flat to have one.
SymMatrix3 inverseScatter(const ColourCluster& cluster)
{
    constexpr double SmallestDeterminant = 1e-5;

    const SymMatrix3 scatter = scatterMatrix(cluster);
    const SymMatrix3 a = symmetricAdjugate(scatter);
    const double volume = determinant(scatter, a);
    // A single colour, or colours in one plane, have no inverse. The zero matrix then gives them
    // all a penalty of 0.
    if (std::abs(volume) < SmallestDeterminant)
        return {};

    const double factor = 1 / volume;
    return {a.m00 * factor, a.m11 * factor, a.m22 * factor,
            a.m01 * factor, a.m12 * factor, a.m02 * factor};
}

Vector3 offsetFrom(const Vector3& mean, const ColourTriple& colour)
{
    return {colour[0] - mean[0], colour[1] - mean[1], colour[2] - mean[2]};
}

double penaltyOf(const Vector3& y, const SymMatrix3& inverse)
{
    // The off-diagonal terms count twice because the matrix is symmetric. The scatter includes the
    // colour itself, so the result stays between -1 and 0, apart from rounding.
    return -(y[0] * y[0] * inverse.m00 + y[1] * y[1] * inverse.m11 + y[2] * y[2] * inverse.m22)
        - 2 * (y[0] * y[1] * inverse.m01 + y[0] * y[2] * inverse.m02 + y[1] * y[2] * inverse.m12);
}

} // namespace

void PaletteRow::addCluster(std::span<ColourTriple> colours)
{
    const ColourCluster cluster = computeMoments(colours);
    const Vector3 mean = clusterMean(cluster);
    const SymMatrix3 inverse = inverseScatter(cluster);
    for (const ColourTriple& colour : colours)
        m_colours.push_back({colour, penaltyOf(offsetFrom(mean, colour), inverse)});
    // Stores the end of this cluster, which is also the start of the next: clusters of 2 and 3
    // colours give 0, 2, 5.
    m_clusterStarts.push_back(static_cast<std::uint32_t>(m_colours.size()));

    const auto squaredDistanceFromMean = [&](const ColourTriple& colour) {
        const Vector3 y = offsetFrom(mean, colour);
        return y[0] * y[0] + y[1] * y[1] + y[2] * y[2];
    };
    m_representatives.push_back({std::ranges::min(colours, {}, squaredDistanceFromMean), 0});
}

void PaletteRow::endPalette()
{
    // Without a cluster since the last call, the same number is stored again, which makes an empty
    // palette.
    m_paletteStarts.push_back(static_cast<std::uint32_t>(m_representatives.size()));
}

} // namespace orvane::matting
