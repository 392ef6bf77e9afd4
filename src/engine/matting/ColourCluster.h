#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvane::matting {

/// Blue, green and red in the units of the picture's depth, whichever that is.
using ColourTriple = std::array<std::uint16_t, 3>;
using Vector3 = std::array<double, 3>;

struct SymMatrix3 {
    double m00 = 0;
    double m11 = 0;
    double m22 = 0;
    double m01 = 0;
    double m12 = 0;
    double m02 = 0;
};

/// A group of colours and their statistics. It borrows the colours, and a split reorders them.
struct ColourCluster {
    std::span<ColourTriple> colours; ///< At least one.
    SymMatrix3 moments;              ///< About zero.
    Vector3 sum{};
    double principalValue = 0; ///< The largest eigenvalue of the scatter matrix.

    /// An eigenvector for it, not normalised. It vanishes when all the colours are equally blue,
    /// and such a cluster is never split.
    Vector3 principalAxis{};
};

SymMatrix3 symmetricAdjugate(const SymMatrix3& m);
double determinant(const SymMatrix3& m, const SymMatrix3& adjugate);

/// The largest real root of x³ + ax² + bx + c.
double largestCubicRoot(double a, double b, double c);

/// A cluster with its sum and moments, but no principal value or axis yet.
ColourCluster computeMoments(std::span<ColourTriple> colours);
ColourCluster computeStatistics(std::span<ColourTriple> colours);

Vector3 clusterMean(const ColourCluster& cluster);

/// The covariance of the colours times their number.
SymMatrix3 scatterMatrix(const ColourCluster& cluster);

/// Cuts a cluster through its mean, across its principal axis, and answers the part that it gives
/// up. Changes nothing unless the means of the two parts lie more than `minDistance` apart. Both
/// parts keep their colours in order; `scratch` only saves allocations.
std::optional<ColourCluster> splitCluster(ColourCluster& cluster, double minDistance,
                                          std::vector<ColourTriple>& scratch);

} // namespace orvane::matting
