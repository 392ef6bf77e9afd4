#include "engine/maskgen/BlendBand.h"

#include "engine/maskgen/ClassColours.h"
#include "fixtures/MaskScene.h"

using namespace classification;

namespace {

using Sum = std::array<float, 4>;
using PlainPyramid = std::vector<Plane<Sum>>;

template <typename Depth>
PlainPyramid plainPyramid(const BytePlane& status, std::uint8_t classBit,
                          const Plane<Colour8>& picture)
{
    const IndexRect all = status.rect();
    PlainPyramid levels{Plane<Sum>(divideRect(all, 2), {})};
    while (levels.back().rect().area() > 1)
        levels.emplace_back(divideRect(levels.back().rect(), 2), Sum{});

    const auto isOther = [&](int row, int col) {
        return all.contains(row, col) && (status(row, col) & classBit) == 0;
    };
    for (int row = all.row0; row <= all.row1; ++row) {
        for (int col = all.col0; col <= all.col1; ++col) {
            const bool isEdge = !isOther(row, col)
                && (isOther(row - 1, col) || isOther(row + 1, col) || isOther(row, col - 1)
                    || isOther(row, col + 1));
            for (std::size_t level = 0; isEdge && level < levels.size(); ++level) {
                Sum& sum = levels[level](row / (2 << level), col / (2 << level));
                for (std::size_t k = 0; k < 3; ++k)
                    sum[k] += std::trunc(picture(row, col)[k] * (Depth::Max / 255.0F));
                ++sum[3];
            }
        }
    }
    return levels;
}

PlainColour plainSample(const PlainPyramid& levels, float row, float col)
{
    Sum total{};
    float size = 2;
    for (const Plane<Sum>& level : levels) {
        const float down = std::fmod(row + size / 2, size) / size;
        const float right = std::fmod(col + size / 2, size) / size;
        const auto cell = [&](float rowShift, float colShift) {
            const IndexRect& cells = level.rect();
            return level(std::clamp<int>(row / size + rowShift, cells.row0, cells.row1),
                         std::clamp<int>(col / size + colShift, cells.col0, cells.col1));
        };
        for (std::size_t k = 0; k < 4; ++k) {
            total[k] +=
                ((1 - down) * (1 - right) * cell(-0.5F, -0.5F)[k]
                 + down * (1 - right) * cell(0.5F, -0.5F)[k]
                 + (1 - down) * right * cell(-0.5F, 0.5F)[k] + down * right * cell(0.5F, 0.5F)[k])
                / (size * size * size * size);
        }
        if (total[3] * size * size * size > 2)
            break;
        size *= 2;
    }
    return {total[0] * (1 / total[3]), total[1] * (1 / total[3]), total[2] * (1 / total[3])};
}

template <typename Depth>
struct BandScene : MaskScene<Depth> {
    explicit BandScene(int factor)
        : MaskScene<Depth>(factor, factor)
    {
        const IndexRect all = this->status.rect();
        guides.blendRatios = drawPlane(all, [](int row, int) -> std::uint8_t {
            return std::array{0, 40, 85, 0, 170, 255, 128}[row % 7];
        });
        guides.distances = propagateDistances(this->status);
        guides.samplingRect = {all.row0 + 1, all.col0, all.row1, all.col1};
        guides.workingPicture = drawPlane(all, [&](int row, int col) {
            const auto pixel =
                this->source(std::min(row * factor, this->source.rect().row1), col * factor);
            const auto narrowed = [&](int k) { return std::uint8_t(pixel[k] * 255 / Depth::Max); };
            return Colour8{narrowed(0), narrowed(1), narrowed(2), 255};
        });
    }

    BytePlane sampled() const { return this->status.view(guides.samplingRect); }

    float ramp(const PlainCorners& corners) const
    {
        const float g = corners.mean([&](IndexPoint point) -> float {
            if ((this->status(point) & (KxStatusKeep | KxStatusDelete)) != 0)
                return (this->status(point) & KxStatusDelete) != 0;
            const float toKeep = guides.distances.toKeep(point);
            return toKeep / (toKeep + guides.distances.toDelete(point));
        });
        return g * g * g * (g * (6 * g - 15) + 10);
    }

    PlainColour crossMedian(int row, int col) const
    {
        const IndexRect area = this->area();
        PlainColour median{};
        for (std::size_t k = 0; k < 3; ++k) {
            const auto at = [&](int r, int c) {
                return this->source(std::clamp(r, area.row0, area.row1),
                                    std::clamp(c, area.col0, area.col1))[k];
            };
            std::array values{at(row, col), at(row - 1, col), at(row + 1, col), at(row, col - 1),
                              at(row, col + 1)};
            std::ranges::sort(values);
            median[k] = values[2];
        }
        return median;
    }

    auto unmix(int row, int col, const PlainCorners& corners, const PlainColour& foreground,
               const PlainColour& background) const
    {
        const PlainColour colour = plainColour(this->source(row, col));
        const PlainColour from =
            plainPull(foreground, colour, corners.weightOf(this->status, KxStatusKeep));
        const PlainColour difference = plainDifference(
            plainPull(background, colour, corners.weightOf(this->status, KxStatusDelete)), from);
        const float squared = plainSquaredLength(difference);

        const float ratio = corners.mean(guides.blendRatios);
        const float tolerance = (12 * std::min(ratio * 0.011764707F, 1.0F) + 4) * 2.8280001F;
        const float trust = (1 - std::max((ratio * 0.0039215689F - 0.33333334F) * 1.5000001F, 0.0F))
            * std::clamp((std::sqrt(squared) - tolerance) / tolerance, 0.0F, 1.0F);

        float share = ramp(corners) * (1 - trust);
        if (trust != 0) {
            const auto along = [&](const PlainColour& mixture) {
                return plainDot(plainDifference(mixture, from), difference) * (1 / squared);
            };
            const float ofMedian = along(crossMedian(row, col));
            share += trust * std::clamp((along(colour) + 1 - ofMedian) * ofMedian, 0.0F, 1.0F);
        }
        return this->unmixed(colour, difference, share, share);
    }

    BandGuides guides;
};

template <typename Depth>
struct BlendBandAtDepth : testing::Test {};
TYPED_TEST_SUITE(BlendBandAtDepth, AllDepths);

TYPED_TEST(BlendBandAtDepth, WithEdgeColoursEqualsThePlainVersion)
{
    for (const int scale : {1, 2, 4, 8}) {
        const BandScene<TypeParam> scene(scale);
        const Plane<Colour8>& picture = scene.guides.workingPicture;
        const auto foreground = plainPyramid<TypeParam>(scene.sampled(), KxStatusKeep, picture);
        const auto background = plainPyramid<TypeParam>(scene.sampled(), KxStatusDelete, picture);

        blendBand(scene, scene.rect, scene.guides, {}, {});
        scene.expectOutput([&](int row, int col, const PlainCorners& corners) {
            const IndexPoint nearest{row / scale, col / scale};
            return scene.unmix(row, col, corners, plainSample(foreground, nearest.row, nearest.col),
                               plainSample(background, nearest.row, nearest.col));
        });
    }
}

TYPED_TEST(BlendBandAtDepth, WithAMembraneEqualsThePlainVersion)
{
    for (const int scale : {1, 4}) {
        const BandScene<TypeParam> scene(scale);
        const Plane<Colour8>& picture = scene.guides.workingPicture;
        const auto foreground = extendClassColours(picture, scene.sampled(), KxStatusKeep, 0.1F);
        const auto background = extendClassColours(picture, scene.sampled(), KxStatusDelete, 0.1F);

        blendMembrane(scene, scene.rect, scene.guides, 0.1F, {});
        scene.expectOutput([&](int row, int col, const PlainCorners& corners) {
            const auto sample = [&](const Plane<Colour8>& plane) {
                PlainColour colour{};
                for (std::size_t k = 0; k < 3; ++k) {
                    colour[k] = corners.mean([&](IndexPoint point) { return plane(point)[k]; })
                        * (TypeParam::Max / 255.0F);
                }
                return colour;
            };
            return scene.unmix(row, col, corners, sample(foreground), sample(background));
        });
    }
}

TEST(BlendBand, GoesByPositionAloneWhenAClassHasNoEdgeToSample)
{
    BandScene<Depth8> scene(2);
    scene.guides.samplingRect = {5, 5, 5, 5};

    blendBand(scene, scene.rect, scene.guides, {}, {});
    scene.expectOutput([&](int row, int col, const PlainCorners& corners) {
        return scene.unmixed(plainColour(scene.source(row, col)), {}, 0, scene.ramp(corners));
    });
}

} // namespace
