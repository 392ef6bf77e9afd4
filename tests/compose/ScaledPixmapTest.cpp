/*
 * Checks the blur that runs before a picture is shrunk, and the loading of a picture at a given
 * size. The blur is compared with a slow, direct sum written out here, using random pictures that
 * come out the same on each call. The scaling tests then build on the blur, taking its output as
 * the expected result.
 */
#include "compose/output/ScaledPixmap.h"

#include "compose/output/ProcessorGauss.h"
#include "fixtures/Files.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

QImage noise(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    // The fixed seed gives equal pictures for equal sizes, so a test can call this twice and
    // compare. Rows of 32-bit pixels have no padding, so the values fill the picture exactly.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(picture.bits()), width * height);
    return picture;
}

QImage blurred(const QImage& input, float sigma, bool aborted = false)
{
    QImage output;
    orvane::ProcessorGauss blur(input, output, sigma);
    // Aborting before the start keeps the outcome independent of timing.
    if (aborted)
        blur.abort();
    blur.start();
    // The blur works on the local output, so it has to finish before this returns.
    blur.wait();
    return output;
}

TEST(Blur, MatchesAPlainSumOverTheBellWithNothingOutsideThePicture)
{
    constexpr int Radius = 3;
    const QImage input = noise(9, 6);
    const QImage output = blurred(input, 1);

    const auto plainSum = [&](int x, int y, int channel) {
        double sum = 0;
        double weights = 0;
        for (int down = -Radius; down <= Radius; ++down) {
            for (int across = -Radius; across <= Radius; ++across) {
                const double weight = std::exp(-(across * across + down * down) / 8.0);
                // Weights outside the picture count too, although they add no colour, so the edges
                // fade towards zero. A pixel two across weighs exp(-4 / 8), about 0.61.
                weights += weight;
                if (input.valid(x + across, y + down))
                    sum += weight * input.scanLine(y + down)[4 * (x + across) + channel];
            }
        }
        return int(sum / weights);
    };
    for (int y = 0; y < input.height(); ++y) {
        for (int byte = 0; byte < 4 * input.width(); ++byte)
            ASSERT_EQ(output.scanLine(y)[byte], plainSum(byte / 4, y, byte % 4));
    }
}

TEST(Blur, CopiesAPictureThatIsTooSmallAndLeavesTheOutputWhenAborted)
{
    // With a sigma of 10, a side of 30 is still too small to blur and 31 is enough.
    EXPECT_EQ(blurred(noise(30, 40), 10), noise(30, 40));
    EXPECT_NE(blurred(noise(31, 40), 10), noise(31, 40));
    EXPECT_TRUE(blurred(noise(31, 40), 10, true).isNull());
}

TEST(ScaledPixmap, BlursOnlyWhatItShrinks)
{
    const QImage picture = noise(24, 24);
    QImage result;
    gaussianPreBlur(picture, &result, 1.0 / 6);
    // The sigma is 1 / (2 * pi * scale), here 6 / 6.2832 = 0.95493.
    EXPECT_EQ(result, blurred(picture, 0.9549297F));
    gaussianPreBlur(picture, &result, 1);
    EXPECT_EQ(result, picture);
}

TEST(ScaledPixmap, HasExactlyTheSizeAskedForOrThrows)
{
    const QString file = scratchPath("noise.png");
    ASSERT_TRUE(noise(64, 48).save(file));

    // The proportions give way to the size asked for: 64 by 48 becomes a square.
    EXPECT_EQ(loadScaledPixmap(file, 32, 32).size(), QSize(32, 32));
    EXPECT_THROW(loadScaledPixmap(file, 32, 0), std::exception);
    EXPECT_THROW(loadScaledPixmap(scratchPath("missing.png"), 32, 32), std::exception);
}

} // namespace
