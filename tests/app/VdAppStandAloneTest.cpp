/*
 * Plays the host: it fills shared memory with pixels in the host's format, lets the bridge take
 * them, and compares the raw bytes before and after the result is written back.
 */
#include "app/VdAppStandAlone.h"

#include "fixtures/SharedMemory.h"
#include "picture/VdSourceImage.h"

#include <gtest/gtest.h>

namespace {

TEST(VdAppStandAlone, TheHostsMemoryChangesOnlyWhenTheResultIsWrittenInItsOwnFormat)
{
    // One pixel each: no blue, half green, full red and alpha. The first red is out of range.
    const struct {
        // In 16 bits full is 8000 and half is 4000, with the bytes swapped in little-endian order.
        // The red of ffff therefore comes back as 0080.
        int bits;
        std::endian order;
        const char* given;
        const char* returned;
    } cases[] = {
        {8, std::endian::big, "00 7f ff ff", "00 7f ff ff"},
        {16, std::endian::little, "0000 0040 ffff 0080", "0000 0040 0080 0080"},
        {16, std::endian::big, "0000 4000 8000 8000", "0000 4000 8000 8000"},
    };
    for (const auto& [bits, order, given, returned] : cases) {
        SCOPED_TRACE(given);
        const QByteArray pixels = QByteArray::fromHex(given).repeated(6);
        const QByteArray blank(pixels.size(), 0);
        SharedMemory picture(pixels);
        // The extra bytes show whether writing runs past the end of the result.
        SharedMemory result(blank + "beyond");
        VdAppStandAlone bridge(
            {result.descriptor(), picture.descriptor(), {3, 2}, bits, order, "layer"});
        bridge.takePictures();
        // The last pixel of the 3 by 2 picture, which a wrong row length would miss.
        EXPECT_EQ(bridge.picture()->image().pixel(2, 1), qRgb(255, 127, 0));
        EXPECT_EQ(bridge.result()->image().pixel(2, 1), 0U);

        bridge.result()->copyFrom(*bridge.picture());
        EXPECT_EQ(result.content(), blank + "beyond");

        bridge.writeResult();
        EXPECT_EQ(result.content(), QByteArray::fromHex(returned).repeated(6) + "beyond");
        EXPECT_EQ(picture.content(), pixels);
    }
}

} // namespace
