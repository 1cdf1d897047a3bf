/*
 * Pins the byte form of recorded input in both directions: six bytes an event, made of a press
 * flag, the lane and a little-endian 32-bit time in milliseconds, with no header or count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "play/field/EndOfStreamException.h"
#include "play/field/IngameInputRecord.h"

using Tonvale::IngameInputEvent;
using Tonvale::IngameInputRecord;

namespace {

TEST(InputRecord, PressAndReleaseBytes) {
    IngameInputRecord record;
    record.AddInput(IngameInputEvent(true, 2, 1000));
    record.AddInput(IngameInputEvent(false, 2, 1250));
    // 1000 is 0x3E8 and is stored low byte first as E8 03 00 00; 1250 is 0x4E2.
    const std::vector<uint8_t> expected = {0x01, 0x02, 0xE8, 0x03, 0x00, 0x00, 0x00, 0x02, 0xE2, 0x04, 0x00, 0x00};
    EXPECT_EQ(record.ToBytes(), expected);
}

TEST(InputRecord, EmptyBothWays) {
    EXPECT_TRUE(IngameInputRecord().ToBytes().empty());
    EXPECT_TRUE(IngameInputRecord(std::vector<uint8_t>{}).Inputs().empty());
}

TEST(InputRecord, ReadsBackInOrder) {
    // Any non-zero first byte is a press; a negative time keeps its sign.
    const std::vector<uint8_t> bytes = {0x07, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x78, 0x56, 0x34, 0x12};
    const IngameInputRecord record(bytes);
    ASSERT_EQ(record.Inputs().size(), 2u);
    EXPECT_TRUE(record.Inputs()[0].IsDown());
    EXPECT_EQ(record.Inputs()[0].Lane(), 4);
    EXPECT_EQ(record.Inputs()[0].TimeMillisecond(), -1);
    EXPECT_FALSE(record.Inputs()[1].IsDown());
    EXPECT_EQ(record.Inputs()[1].Lane(), 0);
    EXPECT_EQ(record.Inputs()[1].TimeMillisecond(), 0x12345678);
    // Writing turns the press byte 0x07 into 0x01, so a record written again can differ from the
    // bytes it was read from.
    std::vector<uint8_t> normalised = bytes;
    normalised[0] = 0x01;
    EXPECT_EQ(record.ToBytes(), normalised);
}

TEST(InputRecord, TruncatedDataFails) {
    // Lengths that end inside the first event (1, 5) or inside the second (7, 11).
    for (std::size_t length : {1u, 5u, 7u, 11u}) {
        SCOPED_TRACE(length);
        const std::vector<uint8_t> bytes(length, 0x01);
        EXPECT_THROW(IngameInputRecord{bytes}, Tonvale::EndOfStreamException);
    }
}

}  // namespace
