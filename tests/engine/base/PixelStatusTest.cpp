/*
 * Runs statusMatches over a table of status, accepted bits and mask, where the low four bits are
 * the class and higher ones are flags.
 */
#include "engine/base/PixelStatus.h"

#include <gtest/gtest.h>

TEST(StatusMatches, TestsTheClassAndOnlyTheFlagsThatAPixelCarries)
{
    // With mask 0x1F, status 0x12 fails against 0x02 because its flag 0x10 is not accepted, yet
    // 0x02 passes against 0x12, since an accepted flag need not be present. Bits 0x40 and 0x80 do
    // not count even under mask 0xFF.
    const struct {
        unsigned status, accept, mask;
        bool matches;
    } cases[] = {
        {0x02, 0x02, 0x3F, true},  {0x02, 0x04, 0x0F, false}, {0x12, 0x02, 0x1F, false},
        {0x12, 0x02, 0x0F, true},  {0x02, 0x12, 0x1F, true},  {0x22, 0x12, 0x3F, false},
        {0x00, 0x0F, 0x0F, false}, {0x00, 0x00, 0x10, true},  {0xC2, 0x02, 0xFF, true},
    };
    for (const auto& [status, accept, mask, matches] : cases)
        EXPECT_EQ(statusMatches(status, accept, mask), matches)
            << std::hex << status << ' ' << accept << ' ' << mask;
}
