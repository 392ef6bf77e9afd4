/*
 * Builds palette pyramids and searches them for colour pairs in the most direct way, as a
 * reference for the engine's results. buildPyramid puts samples into cells of two by two pixels,
 * then merges four cells into one per level, splitting and thinning the colours each time.
 * findPair climbs a foreground and a background pyramid together and keeps the best scoring pair.
 * Scores are negated distances, so 0 is a perfect fit. Only the statistics of a cluster come from
 * the engine.
 */
#include "PlainPalettes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace plain {
namespace {

using namespace orvane::matting;

/// The statistics have tests of their own. The answer's `colours` are good for their count only.
ColourCluster statisticsOf(const Cluster& cluster)
{
    return computeStatistics(const_cast<Cluster&>(cluster));
}

template <typename A, typename B>
Vector3 minus(const A& a, const B& b)
{
    return {1.0 * a[0] - b[0], 1.0 * a[1] - b[1], 1.0 * a[2] - b[2]};
}

double dot(const Vector3& a, const Vector3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double length(const Vector3& vector)
{
    return std::sqrt(dot(vector, vector));
}

Vector3 exactMean(const Cluster& cluster)
{
    Vector3 mean = statisticsOf(cluster).sum;
    for (double& channel : mean)
        channel /= static_cast<double>(cluster.size());
    return mean;
}

// Divides the widest part again and again, up to 27 parts. It stops at the first widest part that
// cannot be divided, even if a narrower one could be.
Palette split(const Cluster& whole, double minDistance)
{
    Palette parts{whole};
    while (parts.size() < 27) {
        Cluster& widest = *std::ranges::max_element(
            parts, {}, [](const Cluster& part) { return statisticsOf(part).principalValue; });
        const ColourCluster statistics = statisticsOf(widest);
        const auto along = [&axis = statistics.principalAxis](const auto& colour) {
            // The brackets fix the order of the additions, and with it the rounding that decides
            // on which side a colour close to the mean falls.
            return colour[0] * axis[0] + (colour[1] * axis[1] + colour[2] * axis[2]);
        };

        Cluster beyond;
        Cluster rest;
        // Colours level with the mean go to `rest`. Equal colours therefore leave `beyond` empty,
        // which ends the loop below.
        for (const ColourTriple& colour : widest)
            (along(colour) > along(clusterMean(statistics)) ? beyond : rest).push_back(colour);
        if (beyond.empty() || rest.empty()
            || length(minus(exactMean(beyond), exactMean(rest))) <= minDistance)
            break;
        // Must come before the push_back, which may move the parts and leave `widest` dangling.
        widest = rest;
        parts.push_back(beyond);
    }
    return parts;
}

// Thins a cluster to the means of its parts, at most 27 colours. The conversion cuts off
// fractions, so 10.9 becomes 10.
Cluster reduced(const Cluster& cluster, double minDistance)
{
    Cluster means;
    for (const Cluster& part : split(cluster, minDistance)) {
        const Vector3 mean = clusterMean(statisticsOf(part));
        means.push_back({std::uint16_t(mean[0]), std::uint16_t(mean[1]), std::uint16_t(mean[2])});
    }
    return means;
}

// Climbs from `level` to the first level whose cell around the pixel has colours, and leaves that
// level in the caller's variable. Pixel (5, 9) is in cell (2, 4) at level 0 and (1, 2) at level 1.
// The pyramid must hold at least one sample, otherwise `at` throws beyond the top.
const Palette& paletteAt(const Pyramid& pyramid, IndexPoint pixel, std::size_t& level)
{
    for (;; ++level) {
        const int size = 2 << level;
        const auto cell = pyramid.at(level).find({pixel.row / size, pixel.col / size});
        if (cell != pyramid[level].end())
            return cell->second;
    }
}

// The negated distance from the colour to the segment between the two others. With foreground (10,
// 0, 0) and background (0, 0, 0), colour (4, 3, 0) has t = 0.4 and scores -3.
float fit(const ColourTriple& colour, const ColourTriple& foreground,
          const ColourTriple& background)
{
    const Vector3 segment = minus(foreground, background);
    const Vector3 offset = minus(colour, background);
    const auto t = static_cast<float>(dot(offset, segment) / dot(segment, segment));
    // Written as a negation so that it also catches the NaN from 0 / 0 when foreground and
    // background are equal.
    if (!(t >= 0))
        return -static_cast<float>(length(offset));
    if (t > 1)
        return -static_cast<float>(length(minus(colour, foreground)));
    return -static_cast<float>(
        length(minus(offset, Vector3{t * segment[0], t * segment[1], t * segment[2]})));
}

// Scores how unusual each colour is for its cluster: minus its squared distance from the mean,
// weighted by the inverse scatter matrix. With a scatter of 200 along red, a colour 10 away in red
// gets -100 / 200 = -0.5.
std::vector<double> penalties(const Cluster& cluster)
{
    const ColourCluster statistics = statisticsOf(cluster);
    const SymMatrix3 s = scatterMatrix(statistics);
    const SymMatrix3 a = symmetricAdjugate(s);
    const double determinant = s.m00 * a.m00 + s.m01 * a.m01 + s.m02 * a.m02;
    // The adjugate times this factor is the inverse. Colours in one plane have a determinant of
    // practically zero and no inverse, so such a cluster gets no penalties.
    const double f = std::abs(determinant) >= 1e-5 ? 1 / determinant : 0;

    std::vector<double> result;
    for (const ColourTriple& colour : cluster) {
        const auto [x, y, z] = minus(colour, clusterMean(statistics));
        result.push_back(-(x * x * (a.m00 * f) + y * y * (a.m11 * f) + z * z * (a.m22 * f))
                         - 2 * (x * y * (a.m01 * f) + x * z * (a.m02 * f) + y * z * (a.m12 * f)));
    }
    return result;
}

Cluster representatives(const Palette& palette)
{
    Cluster result;
    for (const Cluster& cluster : palette) {
        const Vector3 mean = clusterMean(computeMoments(const_cast<Cluster&>(cluster)));
        // Picks a real member of the cluster, the first if several are equally near. The results
        // stay in the order of the palette, since bestPair uses their indices to find the
        // clusters.
        result.push_back(*std::ranges::min_element(cluster, {}, [&](const ColourTriple& colour) {
            return dot(minus(colour, mean), minus(colour, mean));
        }));
    }
    return result;
}

/// The two indices that score highest, and their score.
template <typename Score>
std::tuple<std::size_t, std::size_t, float> bestOf(std::size_t outerCount, std::size_t innerCount,
                                                   Score score)
{
    std::tuple<std::size_t, std::size_t, float> best{0, 0, -FLT_MAX};
    for (std::size_t i = 0; i < outerCount; ++i) {
        for (std::size_t j = 0; j < innerCount; ++j) {
            // Ties go to the earlier pair, so the order of clusters and colours affects the
            // result.
            if (const float value = score(i, j); value > std::get<2>(best))
                best = {i, j, value};
        }
    }
    return best;
}

std::tuple<ColourTriple, ColourTriple, float>
bestPair(const Palette& foreground, const Palette& background, const ColourTriple& colour)
{
    const Cluster f = representatives(foreground);
    const Cluster b = representatives(background);
    // The representatives alone choose one cluster from each side. Only the colours of those two
    // are then scored in pairs, this time with their penalties.
    const auto clusters =
        bestOf(f.size(), b.size(), [&](auto i, auto j) { return fit(colour, f[i], b[j]); });

    const Cluster& p = foreground[std::get<0>(clusters)];
    const Cluster& q = background[std::get<1>(clusters)];
    const std::vector<double> ofP = penalties(p);
    const std::vector<double> ofQ = penalties(q);
    const auto [bestP, bestQ, score] = bestOf(p.size(), q.size(), [&](auto i, auto j) {
        return static_cast<float>(fit(colour, p[i], q[j]) + ofP[i] + ofQ[j]);
    });
    return {p[bestP], q[bestQ], score};
}

} // namespace

Pyramid buildPyramid(const std::vector<std::pair<IndexPoint, ColourTriple>>& samples,
                     const IndexRect& picture, double splitDistance)
{
    Pyramid pyramid(1);
    for (const auto& [pixel, colour] : samples) {
        Palette& leaf = pyramid[0][{pixel.row / 2, pixel.col / 2}];
        // Creates the leaf's one cluster for its first sample and does nothing for later ones.
        // Leaves are neither split nor thinned.
        leaf.resize(1);
        leaf[0].push_back(colour);
    }

    // The highest level so far has cells of 1 << size pixels, the same as the 2 << level in
    // paletteAt. Another level is added until one cell covers the picture.
    while (divideRect(picture, 1 << pyramid.size()).area() > 1) {
        std::map<std::pair<int, int>, Cluster> gathered;
        for (const auto& [cell, palette] : pyramid.back()) {
            Cluster& parent = gathered[{cell.first / 2, cell.second / 2}];
            for (const Cluster& cluster : palette)
                parent.insert(parent.end(), cluster.begin(), cluster.end());
        }
        Level& level = pyramid.emplace_back();
        for (const auto& [cell, colours] : gathered) {
            // The parts are thinned at half the distance that separates them, so a cluster keeps
            // some of its inner spread.
            for (const Cluster& cluster : split(colours, splitDistance))
                level[cell].push_back(reduced(cluster, splitDistance * 0.5));
        }
    }
    return pyramid;
}

std::pair<ColourTriple, ColourTriple> findPair(IndexPoint pixel, const Pyramid& foreground,
                                               const Pyramid& background,
                                               const ColourTriple& colour)
{
    std::pair<ColourTriple, ColourTriple> best;
    float bestScore = -FLT_MAX;
    const std::size_t top = foreground.size() - 1;
    // paletteAt moves `f` and `b` past empty levels, so each round goes on one above the level
    // last used. The shared `top` requires both pyramids to have the same number of levels.
    for (std::size_t f = 0, b = 0;; f = std::min(f + 1, top), b = std::min(b + 1, top)) {
        const auto [p, q, score] =
            bestPair(paletteAt(foreground, pixel, f), paletteAt(background, pixel, b), colour);
        // On equal scores the pair from the finer level stays.
        if (score > bestScore) {
            bestScore = score;
            best = {p, q};
        }
        // A nearly perfect fit ends the search early; otherwise it goes on until both sides have
        // used their top level.
        if (score > -0.01F || (f == top && b == top))
            return best;
    }
}

} // namespace plain
