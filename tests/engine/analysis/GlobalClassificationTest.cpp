/*
 * Compares GlobalClassification with PlainClasses, a simple watershed over the counts of
 * six-channel bins. There the fullest bins found classes, which spread to neighbouring bins in
 * order of priority, and a bin that no class reaches in time founds its own. Numbers may differ
 * between the two, so renumbered() brings both into the same form before they are compared. The
 * other tests use small rows of bins with known classes, and levels whose analysis was cancelled.
 */
#include "engine/analysis/GlobalClassification.h"

#include "fixtures/CancelAt.h"
#include "fixtures/Planes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

using namespace classification;

namespace {

/// The watershed the slow way, with a queue entry for every step from bin to bin.
class PlainClasses {
public:
    PlainClasses(const Plane<FeaturePixel>& features, int level)
        : m_level(level)
    {
        for (const auto& row : rowsOf(features)) {
            for (const FeaturePixel& pixel : row)
                ++m_counts[binOf(pixel)];
        }
        // Negated counts put the fullest bin first; equal counts are ordered by bin.
        std::set<std::pair<int, FeaturePixel>> seeds;
        for (const auto& [bin, count] : m_counts)
            seeds.emplace(-count, bin);

        for (const auto& [negatedCount, seed] : seeds) {
            // Before a bin may found a class, all steps of at least its own count are taken. Next
            // to a bin of 100 one of 50 is reached with priority 50 and joins, while of two bins
            // of 10 the second is offered only 5 and stays separate. Every bin has its turn as a
            // seed, so all have a label in the end, whatever remains in the queue.
            while (!m_queue.empty() && std::get<0>(*m_queue.begin()) <= negatedCount) {
                const auto [negatedPriority, plateau, path, arrival, target, label] =
                    m_queue.extract(m_queue.begin()).value();
                claim(target, label, -negatedPriority, plateau, path);
            }
            if (!m_labels.contains(seed))
                claim(seed, labelCount++, -negatedCount, 0, 0);
        }
    }

    int labelOf(const FeaturePixel& pixel) const { return m_labels.at(binOf(pixel)); }

    int labelCount = 0;

private:
    FeaturePixel binOf(FeaturePixel pixel) const
    {
        // At level 3 the value 120 falls into bin 15; level 0 keeps all values apart.
        for (std::uint8_t& value : pixel)
            value >>= m_level;
        return pixel;
    }

    void claim(const FeaturePixel& bin, int label, int priority, int plateau, int path)
    {
        // The first claim wins. Later steps to the same bin stay in the queue and are dropped
        // here.
        if (!m_labels.emplace(bin, label).second)
            return;
        // A step is worth at most half the count of the bin it leaves, and no more than the step
        // that led there, so priorities never rise along a path.
        const int height = m_counts[bin] / 2;
        for (int channel = 0; channel < 6; ++channel) {
            for (const int value : {bin[channel] - 1, bin[channel] + 1}) {
                FeaturePixel next = bin;
                next[channel] = value;
                // The byte wraps at the ends of the range: 256 is stored as 0 and differs from
                // `value`, so 255 and 0 are not neighbours. Bins without pixels are passed over.
                if (next[channel] == value && m_counts.contains(next)) {
                    // The plateau counts the steps since the priority last fell, and starts again
                    // at 0 when this bin lowers it.
                    m_queue.emplace(-std::min(priority, height),
                                    height < priority ? 0 : plateau + 1, path + 1, m_arrivals++,
                                    next, label);
                }
            }
        }
    }

    int m_level;
    std::map<FeaturePixel, int> m_counts;
    std::map<FeaturePixel, int> m_labels;
    // Sorted by priority with the highest first, then by the shorter plateau, the shorter path and
    // the earlier arrival. Arrivals are unique, so bin and label never decide.
    std::set<std::tuple<int, int, int, int, FeaturePixel, int>> m_queue;
    int m_arrivals = 0;
};

/// Bell-shaped clouds round a few centres, two of which touch the ends of the range.
Plane<FeaturePixel> colourClouds()
{
    std::mt19937 random(3);
    return drawPlane({-5, 10, 194, 159}, [&](int row, int) {
        constexpr int Centres[] = {0, 3, 120, 255};
        const int centre = Centres[random() % 4];
        FeaturePixel pixel;
        for (int channel = 0; channel < 6; ++channel) {
            // A spread of 5 gives offsets from -4 to 4, small ones more often, and a spread of 1
            // gives none. From row 20 on the last three channels are therefore exactly at a
            // centre.
            const int spread = channel < 3 || row < 20 ? 5 : 1;
            const auto up = static_cast<int>(random() % spread);
            const auto down = static_cast<int>(random() % spread);
            pixel[channel] = std::clamp(centre + up - down, 0, 255);
        }
        return pixel;
    });
}

/// The same classes, numbered as they first appear.
std::vector<std::vector<int>> renumbered(const LabelPlane& labels)
{
    std::map<int, int> numbers;
    return rowsOf(drawPlane(labels.rect(), [&](int row, int col) {
        // emplace() leaves a number that exists as it is, and a new label gets the count of those
        // before it: 7, 7, 3 becomes 0, 0, 1.
        return numbers.emplace(labels(row, col), numbers.size()).first->second;
    }));
}

TEST(GlobalClassification, EveryLevelEqualsThePlainWatershed)
{
    const Plane<FeaturePixel> features = colourClouds();
    GlobalClassification pyramid(features);
    const LabelPlane labels(features.rect());

    // One object answers all levels, out of order and level 0 twice, so that an influence of
    // earlier calls would show.
    for (const int level : {3, 0, 6, 1, 2, 5, 4, 0}) {
        const PlainClasses plain(features, level);
        const LabelPlane expected = drawPlane(
            features.rect(), [&](int row, int col) { return plain.labelOf(features(row, col)); });

        EXPECT_EQ(pyramid.partition(labels, level, {}), plain.labelCount) << "level " << level;
        EXPECT_TRUE(renumbered(labels) == renumbered(expected)) << "level " << level;
    }
}

TEST(GlobalClassification, ABinJoinsANeighbourAtLeastTwiceAsFull)
{
    struct Case {
        std::vector<int> counts; ///< Of bins in a row.
        std::vector<int> labels;
    };
    // In the last case the third bin is the fullest and gets label 0. It offers the middle one 50,
    // which beats the 30 from the first, and the first, with 60, has founded class 1 before that.
    const Case cases[] = {
        {{1}, {0}},
        {{10, 10}, {0, 1}},
        {{100, 50, 20}, {0, 0, 0}},
        {{100, 30, 60}, {0, 0, 1}},
        {{60, 30, 100}, {1, 0, 0}},
    };
    for (const auto& [counts, expected] : cases) {
        std::vector<FeaturePixel> pixels;
        // The bins differ in one channel only, so each has at most two neighbours, the ones before
        // and after it in the list.
        for (std::size_t bin = 0; bin < counts.size(); ++bin)
            pixels.insert(pixels.end(), counts[bin],
                          {9, 9, 9, static_cast<std::uint8_t>(bin), 9, 9});
        const IndexRect line{0, 0, 0, static_cast<int>(pixels.size()) - 1};
        const LabelPlane labels(line);

        GlobalClassification(Plane<FeaturePixel>::over(pixels.data(), line, line.cols()))
            .partition(labels, 0, {});

        for (int i = 0; i < line.cols(); ++i)
            ASSERT_EQ(labels(0, i), expected[pixels[i][3]]) << testing::PrintToString(counts);
    }
}

TEST(GlobalClassification, ACancelledLevelIsBuiltAfresh)
{
    const Plane<FeaturePixel> features = colourClouds();
    for (const float fraction : {0.2F, 0.4F}) {
        GlobalClassification pyramid(features);
        CancelAt cancel(fraction);
        // The same object is used again after the exception, so a half-built level must not pass
        // for a finished one.
        EXPECT_THROW(pyramid.analyse(0, cancel.progress()), KxExCancel);
        EXPECT_EQ(pyramid.partition(LabelPlane(features.rect()), 0, {}),
                  PlainClasses(features, 0).labelCount);
    }
}

} // namespace
