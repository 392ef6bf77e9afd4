/*
 * Covers the creation of sessions, sub-sessions and status images: which arguments are refused,
 * what a new object publishes and how objects of different sizes meet. Creation reports failure by
 * a null pointer, so most cases compare with that. After refusals and a cancelled start, further
 * calls on the same engine show that it still works.
 */
#include "fixtures/EngineSession.h"
#include "fixtures/Interruptions.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

// At four bytes per pixel a row takes 240 bytes, the stride that the cases below depart from.
const ArgbRaster Grey(60, 70, 0xFF808080);

} // namespace

TEST(BeginSession, RefusesWhatIsNoPictureAndLeavesTheLibraryUsable)
{
    const EngineSession engine(Grey);
    const std::uint8_t* pixels = engine.picture.bytes();
    // A stride of 239 is one byte short. 480 would fit eight-byte pixels, so there the format
    // itself is refused. A width of 1 << 30 needs 2^32 bytes per row, which wraps to 0 in 32 bits
    // and would seem to fit the stride 0. INT_MAX rows of 240 bytes overflow an int as well.
    const struct {
        int width, height, bytesPerLine, format;
        const std::uint8_t* pixels;
    } cases[] = {
        {60, 70, 239, KxFormatColour8, pixels},   {60, 70, 480, KxFormatColour16, pixels},
        {60, 70, 240, KxFormatColour8, nullptr},  {60, 0, 240, KxFormatColour8, pixels},
        {-60, 70, 240, KxFormatColour8, pixels},  {60, 70, -240, KxFormatColour8, pixels},
        {1 << 30, 1, 0, KxFormatColour8, pixels}, {60, INT_MAX, 240, KxFormatColour8, pixels},
    };
    for (const auto& [width, height, bytesPerLine, format, first] : cases) {
        EXPECT_EQ(KxBeginSession(engine.library, width, height, bytesPerLine, format, first,
                                 nullptr, nullptr, 0),
                  nullptr)
            << width << " x " << height << ", " << bytesPerLine;
    }
    // A fault would be permanent and give KxErrLibraryFault here, so KxOk shows that the refusals
    // were handled as plain bad input.
    EXPECT_EQ(KxClearRedo(engine.session), KxOk);
}

TEST(BeginSubSession, TakesOnlyARegionInsideItsParent)
{
    const EngineSession engine(Grey);
    const auto begin = [&](const KxImageDescriptor& region) {
        return KxBeginSubSession(engine.session, &region, 0, nullptr, nullptr, 0);
    };

    const KxRect inside{10, 20, 30, 40};
    const KxSession* sub = begin(wholeOf(inside));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ((KxRect{sub->x, sub->y, sub->width, sub->height}), inside);
    // A new sub-session reports its whole region as changed, in the coordinates of the picture.
    EXPECT_EQ(sub->changed, inside);
    EXPECT_EQ(sub->numPolylines, 0);

    // The second rectangle ends at 56 + 5 = 61, one past the width of 60. In the last, x + width
    // overflows an int, so a bounds check that adds them could wrap to a negative number and
    // accept it.
    for (const KxRect rect : {KxRect{-1, 0, 5, 5},
                              {56, 0, 5, 5},
                              {0, 0, 0, 5},
                              {9, 9, -3, 5},
                              {INT_MAX, 0, INT_MAX, 5}})
        EXPECT_EQ(begin(wholeOf(rect)), nullptr) << rect.x << ' ' << rect.width;
    EXPECT_EQ(KxBeginSubSession(engine.session, nullptr, 0, nullptr, nullptr, 0), nullptr);

    // Cancelling the start yields null like a refusal, but the parent stays usable: the same
    // region is accepted straight afterwards, without the callback.
    const ProgressLog cancelling(0);
    const KxImageDescriptor region = wholeOf(inside);
    EXPECT_EQ(KxBeginSubSession(engine.session, &region, 0, nullptr, ProgressLog::callback, 0),
              nullptr);
    EXPECT_NE(begin(region), nullptr);
}

TEST(BeginSubSession, PublishesTheOutlineOfItsMaskAsXAndY)
{
    const EngineSession engine(Grey);
    // Three by two pixels placed at (10, 20) reach to (13, 22). The outline runs along the outer
    // pixel edges and repeats its first point to close, which makes five points.
    const ByteRaster mask(3, 2, 1);
    const KxImageDescriptor region = mask.placedAt(10, 20);

    const KxSession* sub = KxBeginSubSession(engine.session, &region, 0, nullptr, nullptr, 0);

    ASSERT_EQ(sub->numPolylines, 1);
    // The count is in points, and each is an x followed by a y, so there are 2 * count floats to
    // read.
    const auto [points, count, reserved] = sub->polylines[0];
    EXPECT_EQ(std::vector(points, points + 2 * count),
              (std::vector<float>{10, 20, 13, 20, 13, 22, 10, 22, 10, 20}));
}

TEST(StatusImage, StartsUndecidedWhereThePictureIsOpaque)
{
    const EngineSession engine(Grey);
    // Returns the three statuses, or an empty vector if the image was refused. Rows are padded to
    // a multiple of four bytes, so three pixels take 4.
    const auto statusesOf = [&](int bytesPerLine, int format, const void* pixels) {
        const KxImage* image = KxNewStatusImage(engine.library, 3, 1, bytesPerLine, format,
                                                static_cast<const std::uint8_t*>(pixels));
        EXPECT_TRUE(!image || image->bytesPerLine == 4);
        return image ? std::vector<int>(image->pixels, image->pixels + 3) : std::vector<int>();
    };
    // Alpha is the top byte. Only 0xFF counts as opaque and starts undecided (1); 0xFE already
    // gives 0.
    const std::uint32_t narrow[] = {0xFF000000, 0xFEFFFFFF, 0x00FFFFFF};
    // Alpha is the last of the four values. Full opacity is 65535 in KxFormatColour16 but 32768 in
    // KxFormatColour16Half, so the first two pixels swap results between the formats. An alpha of
    // 255 is opaque in neither.
    const std::array<std::uint16_t, 4> wide[] = {
        {0, 0, 0, 65535}, {0, 0, 0, 32768}, {65535, 32768, 0, 255}};

    EXPECT_EQ(statusesOf(12, KxFormatColour8, narrow), (std::vector{1, 0, 0}));
    EXPECT_EQ(statusesOf(24, KxFormatColour16, wide), (std::vector{1, 0, 0}));
    EXPECT_EQ(statusesOf(24, KxFormatColour16Half, wide), (std::vector{0, 1, 0}));
    // Without pixels, the byte format starts everything undecided, while a colour format is
    // refused. The 12-byte stride below is refused because three 16-bit colour pixels need 24.
    EXPECT_EQ(statusesOf(0, KxFormatByte, nullptr), (std::vector{1, 1, 1}));
    EXPECT_TRUE(statusesOf(12, KxFormatColour8, nullptr).empty());
    EXPECT_TRUE(statusesOf(12, KxFormatColour16, wide).empty());
    EXPECT_EQ(KxNewStatusImage(engine.library, -3, 1, 0, KxFormatByte, nullptr), nullptr);
    EXPECT_EQ(KxNewStatusImage(engine.library, INT_MAX, INT_MAX, 0, KxFormatByte, nullptr),
              nullptr);
}

TEST(StatusImage, OfAnotherSizeIsEditedWhereItMeetsTheSession)
{
    const EngineSession engine(Grey);
    ASSERT_EQ(engine.analyse(), KxOk);
    // Wider but much lower than the 60 x 70 session, so the two share only 60 x 2 pixels.
    KxImage* wideAndShort = KxNewStatusImage(engine.library, 80, 2, 0, KxFormatByte, nullptr);
    const KxImageDescriptor everywhere = wholeOf({-500, -500, INT_MAX, INT_MAX});

    EXPECT_EQ(KxSelect(engine.session, wideAndShort, &everywhere, KxStatusKeep, AnyClass,
                       KxFloodConnected, 0, nullptr, 0),
              KxOk);

    EXPECT_EQ(engine.session->changed, (KxRect{0, 0, 60, 2}));
    // Column 60 of the first row is the first pixel to the right of the session, and the edit must
    // not reach it.
    EXPECT_EQ(wideAndShort->pixels[60], KxStatusUndecided);
}
