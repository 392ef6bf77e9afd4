#include "engine/maskgen/ClassColours.h"

#include "fixtures/MaskScene.h"

using namespace classification;

namespace {

using Colours = Plane<std::array<int, 3>>;

Colours coloursOf(const Plane<Colour8>& picture)
{
    return drawPlane(picture.rect(), [&](int row, int col) {
        return std::array<int, 3>{picture(row, col)[0], picture(row, col)[1], picture(row, col)[2]};
    });
}

std::vector<IndexPoint> pointsOf(const IndexRect& rect)
{
    std::vector<IndexPoint> points;
    points.reserve(rect.area());
    for (int index = 0; index < rect.rows() * rect.cols(); ++index)
        points.push_back({rect.row0 + index / rect.cols(), rect.col0 + index % rect.cols()});
    return points;
}

void plainSpread(const Colours& colours, const BytePlane& status, std::uint8_t classBit)
{
    constexpr int Steps[8][3] = {{0, -1, 34}, {-1, -2, 76}, {-1, -1, 48}, {-1, 0, 34},
                                 {-1, 1, 48}, {-1, 2, 76},  {-2, -1, 76}, {-2, 1, 76}};
    const Plane<int> distances = drawPlane(status.rect(), [&](int row, int col) {
        return (status(row, col) & classBit) != 0 ? 0 : 0x3FFFFFFF;
    });
    std::vector<IndexPoint> points = pointsOf(status.rect());
    for (const int sign : {1, -1}) {
        for (const IndexPoint point : points) {
            for (const auto& [rows, cols, weight] : Steps) {
                const IndexPoint from{point.row + sign * rows, point.col + sign * cols};
                if (status.rect().contains(from.row, from.col)
                    && distances(from) + weight < distances(point)) {
                    distances(point) = distances(from) + weight;
                    colours(point) = colours(from);
                }
            }
        }
        std::ranges::reverse(points);
    }
}

void plainSweep(const Colours& colours, const BytePlane& status, std::uint8_t classBit)
{
    const auto isSample = [&](IndexPoint point) { return (status(point) & classBit) != 0; };
    const auto isBand = [&](IndexPoint point) {
        return !isSample(point) && (status(point) & 0xC0) == KxStatusPass;
    };
    for (const auto [row, col] : pointsOf(status.rect())) {
        for (std::size_t k = 0; k < 3 && isBand({row, col}); ++k) {
            float sum = 0;
            float count = 0;
            for (const IndexPoint from :
                 {IndexPoint{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}}) {
                if (status.rect().contains(from.row, from.col)
                    && (isSample(from) || isBand(from))) {
                    sum += colours(from)[k];
                    ++count;
                }
            }
            int& value = colours(row, col)[k];
            if (count > 0)
                value = std::clamp<int>(sum * 1.5F * (1 / count) + (value * -0.5F + 0.5F), 0, 255);
        }
    }
}

TEST(ClassColours, EqualThePlainVersionAtAnyStrength)
{
    const std::pair<float, int> cases[] = {{0, 1},       {0.03F, 3}, {0.5F, 50}, {1, 100},
                                           {1e30F, 100}, {-4, 1},    {NAN, 1}};
    const MaskScene<Depth8> scene(1, 7);
    const BytePlane status = scene.status.view(growRect(scene.rect, -1));

    // This pixel has no neighbour to be smoothed with.
    status.fill({10, 30, 12, 32}, KxStatusBlend);
    status(11, 31) = KxStatusBlend | KxStatusPass;

    for (const auto& [strength, sweeps] : cases) {
        for (const std::uint8_t classBit : {KxStatusKeep, KxStatusDelete}) {
            const Colours expected = coloursOf(scene.source.view(status.rect()));
            plainSpread(expected, status, classBit);
            for (int sweep = 0; sweep < sweeps; ++sweep)
                plainSweep(expected, status, classBit);

            const auto actual = extendClassColours(scene.source, status, classBit, strength);
            EXPECT_EQ(rowsOf(coloursOf(actual)), rowsOf(expected)) << "strength " << strength;
        }
    }
}

} // namespace
