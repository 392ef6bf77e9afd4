#include "engine/matting/ColourCluster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::matting {
namespace {

double cubeRoot(double x)
{
    return std::copysign(std::pow(std::abs(x), 1.0 / 3), x);
}

void findPrincipalAxis(ColourCluster& cluster)
{
    const SymMatrix3 scatter = scatterMatrix(cluster);
    const SymMatrix3 adjugate = symmetricAdjugate(scatter);
    const double value = largestCubicRoot(-(scatter.m00 + scatter.m11 + scatter.m22),
                                          adjugate.m00 + adjugate.m11 + adjugate.m22,
                                          -determinant(scatter, adjugate));
    cluster.principalValue = value;
    cluster.principalAxis = {value * value - value * (scatter.m11 + scatter.m22) + adjugate.m00,
                             value * scatter.m01 + adjugate.m01,
                             value * scatter.m02 + adjugate.m02};
}

template <typename Triple>
double along(const Triple& colour, const Vector3& axis)
{
    return colour[0] * axis[0] + (colour[1] * axis[1] + colour[2] * axis[2]);
}

/// The distance between the means of a part of a cluster and of the rest.
double distanceFromRest(const ColourCluster& part, const ColourCluster& whole)
{
    const auto partCount = static_cast<double>(part.colours.size());
    const auto restCount = static_cast<double>(whole.colours.size() - part.colours.size());
    double squared = 0;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const double difference =
            part.sum[channel] / partCount - (whole.sum[channel] - part.sum[channel]) / restCount;
        squared += difference * difference;
    }
    return std::sqrt(squared);
}

} // namespace

SymMatrix3 symmetricAdjugate(const SymMatrix3& m)
{
    return {m.m11 * m.m22 - m.m12 * m.m12, m.m00 * m.m22 - m.m02 * m.m02,
            m.m00 * m.m11 - m.m01 * m.m01, m.m12 * m.m02 - m.m22 * m.m01,
            m.m01 * m.m02 - m.m00 * m.m12, m.m01 * m.m12 - m.m11 * m.m02};
}

double determinant(const SymMatrix3& m, const SymMatrix3& adjugate)
{
    return m.m00 * adjugate.m00 + m.m01 * adjugate.m01 + m.m02 * adjugate.m02;
}

double largestCubicRoot(double a, double b, double c)
{
    const double q = (a * a - 3 * b) * (1.0 / 9);
    const double r = (2 * a * a * a - 9 * a * b + 27 * c) * (1.0 / 54);
    const double discriminant = r * r - q * q * q;
    if (discriminant >= 0) {
        const double root = std::sqrt(discriminant);
        const double x = cubeRoot(root - r) + cubeRoot(-r - root);
        return (discriminant > 0 ? x : std::max(x, -x / 2)) - a / 3;
    }

    // Of the three real roots, the angle in the second third of the circle gives the largest.
    const double cosine = std::clamp(r / std::sqrt(q * q * q), -1.0, 1.0);
    const double angle = std::atan2(std::sqrt(1 - cosine * cosine), cosine);
    return -2 * std::sqrt(q) * std::cos((angle + 2 * std::numbers::pi) / 3) - a / 3;
}

ColourCluster computeMoments(std::span<ColourTriple> colours)
{
    ColourCluster cluster{colours, {}};
    SymMatrix3& moments = cluster.moments;
    for (const ColourTriple& colour : colours) {
        const double blue = colour[0];
        const double green = colour[1];
        const double red = colour[2];
        cluster.sum[0] += blue;
        cluster.sum[1] += green;
        cluster.sum[2] += red;
        moments.m00 += blue * blue;
        moments.m11 += green * green;
        moments.m22 += red * red;
        moments.m01 += blue * green;
        moments.m12 += green * red;
        moments.m02 += blue * red;
    }
    return cluster;
}

ColourCluster computeStatistics(std::span<ColourTriple> colours)
{
    ColourCluster cluster = computeMoments(colours);
    if (colours.size() > 1)
        findPrincipalAxis(cluster);
    return cluster;
}

Vector3 clusterMean(const ColourCluster& cluster)
{
    const double share = 1.0 / static_cast<double>(cluster.colours.size());
    return {cluster.sum[0] * share, cluster.sum[1] * share, cluster.sum[2] * share};
}

SymMatrix3 scatterMatrix(const ColourCluster& cluster)
{
    const SymMatrix3& m = cluster.moments;
    const Vector3& sum = cluster.sum;
    const Vector3 mean = clusterMean(cluster);
    return {m.m00 - sum[0] * mean[0], m.m11 - sum[1] * mean[1], m.m22 - sum[2] * mean[2],
            m.m01 - sum[1] * mean[0], m.m12 - sum[2] * mean[1], m.m02 - sum[0] * mean[2]};
}

std::optional<ColourCluster> splitCluster(ColourCluster& cluster, double minDistance,
                                          std::vector<ColourTriple>& scratch)
{
    const std::span<ColourTriple> colours = cluster.colours;
    const double cut = along(clusterMean(cluster), cluster.principalAxis);
    const auto isBeyondCut = [&](const ColourTriple& colour) {
        return along(colour, cluster.principalAxis) > cut;
    };

    scratch.clear();
    std::ranges::copy_if(colours, std::back_inserter(scratch), isBeyondCut);
    if (scratch.empty() || scratch.size() == colours.size())
        return std::nullopt;
    if (!(distanceFromRest(computeMoments(scratch), cluster) > minDistance))
        return std::nullopt;

    const auto restEnd = std::remove_if(colours.begin(), colours.end(), isBeyondCut);
    std::ranges::copy(scratch, restEnd);
    cluster = computeStatistics({colours.begin(), restEnd});
    return computeStatistics({restEnd, colours.end()});
}

} // namespace orvane::matting
