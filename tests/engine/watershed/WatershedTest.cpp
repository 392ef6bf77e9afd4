/*
 * Exercises two floods that spread labels from high levels to low ones. The first tests run
 * Watershed on a single row of heights, where the expected labels and contacts can be worked out
 * by hand. The later ones compare watershedRegions with a simple flood on random landscapes, label
 * by label, and check the progress it reports. Because numbering is compared too, the order in
 * which seeds and queued steps are handled matters, not just the outlines of the regions.
 */
#include "engine/watershed/Watershed.h"

#include "engine/watershed/RegionWatershed.h"
#include "fixtures/Planes.h"

#include <gmock/gmock.h>

#include <deque>
#include <random>

using namespace orvane::utility;
using testing::ElementsAre;

namespace {

struct Height {
    std::uint8_t seed;
    std::uint8_t flood;
};

constexpr int Barrier = 0;

/// A landscape one row high inside a ring of barrier, which has no levels.
struct Ridge {
    explicit Ridge(const std::vector<std::uint8_t>& profile)
        : heights({0, 0, 0, static_cast<int>(profile.size()) - 1})
        , labels{LabelPlane(growRect(heights.rect(), 1), WatershedLabels::Unlabelled)}
    {
        std::ranges::transform(profile, heights.row(0), [](auto level) {
            return Height{0, level};
        });
        // The first label made becomes number 0, which is Barrier, so this has to precede the
        // labels of any source. The fill then writes that number into the ring around the row.
        labels.newLabel({-1, -1});
        fillOutsideRect(labels.image, heights.rect(), Barrier);
    }

    /// Floods from new labels at the given columns, and answers the labels along the row.
    std::vector<int> flood(const std::vector<int>& sources, int bias)
    {
        Watershed watershed({heights, &Height::flood}, labels, bias);
        // All sources get their labels before any neighbours are pushed, so that a source next to
        // another one already meets a labelled pixel.
        for (const int col : sources)
            labels.newLabel({0, col});
        for (const int col : sources)
            watershed.pushNeighbours({0, col}, heights(0, col).flood);
        watershed.run({});
        // The image starts at column -1, but row(0) is addressed from column 0, so the barrier at
        // either end is left out.
        return {labels.image.row(0), labels.image.row(0) + heights.rect().cols()};
    }

    std::vector<WatershedContact> contactsOf(int label) const
    {
        // Works on a copy, so the contacts with the barrier remain in the labels for tests that
        // look for them.
        std::vector<WatershedContact> contacts = labels.contacts.at(label);
        std::erase_if(contacts,
                      [&](auto contact) { return labels.image(contact.other) == Barrier; });
        return contacts;
    }

    // Declared before the labels, whose initialiser reads its rectangle.
    Plane<Height> heights;
    WatershedLabels labels;
};

Plane<Height> noise(const IndexRect& rect, int lowest, int levels, std::mt19937& random)
{
    // The highest result is lowest + levels - 1, which has to stay within a byte: 250 with 6
    // levels ends at 255.
    const auto level = [&] { return static_cast<std::uint8_t>(lowest + random() % levels); };
    return drawPlane(rect, [&](int, int) { return Height{level(), level()}; });
}

/// The region flood with every step queued and every pixel tried as a seed.
WatershedRegions plainRegions(const Plane<Height>& heights, int bias)
{
    const IndexRect rect = heights.rect();
    // Here -1 marks a pixel without a label, and numbering starts at 1.
    WatershedRegions regions{LabelPlane(rect, -1), 1};
    std::array<std::deque<std::pair<IndexPoint, int>>, 256> queues;

    const auto claim = [&](IndexPoint pixel, int label, int level) {
        regions.labels(pixel) = label;
        for (const IndexPoint step :
             {IndexPoint{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}}) {
            const IndexPoint to{pixel.row + step.row, pixel.col + step.col};
            if (!rect.contains(to.row, to.col))
                continue;
            // A step costs the higher of its two ends plus the bias, but is never queued above the
            // current level, since those queues are already done. At level 9, ends of 4 and 7 with
            // bias 1 go to queue 8; with bias 5 they go to queue 9.
            const int height = std::max(heights(pixel).flood, heights(to).flood) + bias;
            queues[std::min(level, height)].emplace_back(to, label);
        }
    };
    const auto drain = [&](int level) {
        for (auto& queue = queues[level]; !queue.empty(); queue.pop_front()) {
            // A pixel may be queued several times, and the first entry taken decides its label.
            // Claiming can append to this same queue, so the loop runs until the level yields
            // nothing more.
            if (const auto [to, label] = queue.front(); regions.labels(to) == -1)
                claim(to, label, level);
        }
    };

    for (int level = 255; level >= 0; --level) {
        // Regions that already exist grow into this level before it may start new ones. Draining
        // again after each pixel lets a new region swallow later seeds of the same level before
        // the scan reaches them.
        drain(level);
        for (int row = rect.row0; row <= rect.row1; ++row) {
            for (int col = rect.col0; col <= rect.col1; ++col) {
                if (heights(row, col).seed == level && regions.labels(row, col) == -1)
                    claim({row, col}, regions.count++, level);
                drain(level);
            }
        }
    }
    return regions;
}

} // namespace

TEST(Watershed, LabelsSpreadFromTheTopDown)
{
    const struct {
        const char* what;
        std::vector<std::uint8_t> profile;
        std::vector<int> sources;
        int bias;
        std::vector<int> labels;
    } cases[] = {
        {"they meet in the valley", {9, 8, 7, 6, 2, 9}, {0, 5}, 0, {1, 1, 1, 1, 2, 2}},
        {"a plateau is shared evenly", {5, 5, 5, 5, 5, 5}, {0, 5}, 0, {1, 1, 1, 2, 2, 2}},
        {"a descent restarts the count", {9, 9, 9, 5, 5, 5, 5}, {0, 6}, 0, {1, 1, 1, 1, 1, 2, 2}},
        {"a hill beyond a dip starts a label", {9, 4, 7, 6}, {0}, 2, {1, 1, 2, 2}},
        {"unless the bias reaches its level", {9, 4, 7, 6}, {0}, 3, {1, 1, 1, 1}},
        {"the highest hill goes first", {7, 1, 2, 9, 0, 7}, {}, 0, {2, 2, 1, 1, 1, 3}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Ridge(each.profile).flood(each.sources, each.bias), each.labels) << each.what;
}

TEST(Watershed, LabelsBeyondTheLimitFoldIntoIt)
{
    Ridge ridge({9, 0, 8, 0, 7, 0, 6});
    ridge.labels.maxLabel = 2;
    // The hills at 7 and 6 would be labels 3 and 4 but become 2. The three contact lists belong to
    // the barrier and the two labels.
    EXPECT_THAT(ridge.flood({}, 0), ElementsAre(1, 1, 2, 2, 2, 2, 2));
    EXPECT_EQ(ridge.labels.contacts.size(), 3U);
}

TEST(Watershed, EachLabelRecordsWhereItMetAnother)
{
    Ridge flooded({5, 5, 5, 5});
    flooded.flood({0, 3}, 0);
    // A contact names the label's own pixel first and the foreign one second, so the two labels
    // hold mirrored entries.
    EXPECT_THAT(flooded.contactsOf(1), ElementsAre(WatershedContact{{0, 1}, {0, 2}}));
    EXPECT_THAT(flooded.contactsOf(2), ElementsAre(WatershedContact{{0, 2}, {0, 1}}));

    Ridge labelled({5, 0});
    labelled.flood({0, 1}, 0);
    EXPECT_THAT(labelled.contactsOf(2), ElementsAre(WatershedContact{{0, 1}, {0, 0}}));
    EXPECT_THAT(labelled.labels.contacts[1], testing::Contains(WatershedContact{{0, 0}, {-1, 0}}));
}

TEST(RegionWatershed, EqualsThePlainFlood)
{
    std::mt19937 random(1);
    for (const IndexRect rect :
         {IndexRect{3, 7, 40, 59}, {0, 0, 0, 30}, {0, 0, 30, 0}, {2, 2, 2, 2}}) {
        for (const auto& [lowest, levels] : {std::pair{0, 256}, {0, 4}, {250, 6}, {90, 30}}) {
            // A bias of 100'000 lifts every step to the current level, so the first seed takes the
            // whole plane and the count ends at 2.
            for (const int bias : {0, 1, 9, 100'000}) {
                const Plane<Height> heights = noise(rect, lowest, levels, random);
                const WatershedRegions expected = plainRegions(heights, bias);
                const WatershedRegions regions =
                    watershedRegions({heights, &Height::seed}, {heights, &Height::flood}, bias, {});

                SCOPED_TRACE(testing::Message() << levels << " levels, bias " << bias);
                ASSERT_EQ(regions.count, expected.count);
                ASSERT_EQ(regions.labels.rect(), rect);
                ASSERT_EQ(rowsOf(regions.labels), rowsOf(expected.labels));
            }
        }
    }
}

TEST(RegionWatershed, ALongFloodKeepsReportingAndNeverGoesBack)
{
    struct Recorder : EvUI {
        void report(float fraction, std::string_view) override { fractions.push_back(fraction); }
        std::vector<float> fractions;
    } recorder;

    std::mt19937 random(1);
    const Plane<Height> heights = noise({0, 0, 399, 399}, 0, 256, random);
    watershedRegions({heights, &Height::seed}, {heights, &Height::flood}, 5, {&recorder, 0.5F, 1});
    ASSERT_GE(recorder.fractions.size(), 4U);
    // Sorted still permits the same fraction twice in a row.
    EXPECT_TRUE(std::ranges::is_sorted(recorder.fractions));
    EXPECT_GE(recorder.fractions.front(), 0.5F);
    EXPECT_LE(recorder.fractions.back(), 0.975F);
}
