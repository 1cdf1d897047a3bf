/*
 * Writes a chart through ChartWriter, compares its bytes with those of the tests' own builder, and
 * loads them into a PatternMap to check each record and the timing they give. A second test holds
 * the writer to its limits on notes.
 */
#include "play/field/ChartWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "play/ChartBuilder.h"
#include "play/field/NoteInfo.h"
#include "play/field/PatternMap.h"

namespace {

using Tonvale::ChartWriter;
using Tonvale::Trigger;

// The writer stores what the tests' own byte-by-byte chart builder stores, and the reader reads it back.
TEST(ChartWriter, WritesTheRecordsTheReaderReads) {
    ChartWriter writer;
    // Tempos and speeds go in as plain numbers and are stored in thousandths, so 128.5 becomes
    // 128500. The times are out of order and one is negative, and the writer must keep them as
    // they come.
    writer.Bpm(0, 128.5, 3)
        .Speed(4000, 1.5)
        .Stop(6000, 469)
        .Note(1000, 0)
        .Note(1500, 4, 750)
        .Record(9000, 2, Trigger::FANCY_EFFECT, 0, 0)
        .Record(-20, 0, Trigger::BAR, -1, 7);
    EXPECT_EQ(writer.RecordCount(), 7u);
    const std::vector<tests::ChartRecord> expected = {
        tests::Bpm(0, 128500, 3),
        tests::Speed(4000, 1500),
        tests::Stop(6000, 469),
        tests::Note(1000, 0),
        tests::Note(1500, 4, 750),
        tests::Record(Trigger::FANCY_EFFECT, 9000, 0, 0, 2),
        tests::Record(Trigger::BAR, -20, -1, 7),
    };
    EXPECT_EQ(writer.Bytes(), tests::ChartBytes(expected));
    EXPECT_EQ(writer.Bytes().size(), expected.size() * Tonvale::NoteInfo::ByteSize);

    const Tonvale::PatternMap chart(writer.Bytes(), Tonvale::GameMode::NONE);
    ASSERT_EQ(chart.NoteInfos().size(), expected.size());
    // Matching by index works because the chart keeps this list in the order of the bytes, not of
    // time.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& note = chart.NoteInfos()[i];
        EXPECT_EQ(note->TimeMilliseconds(), expected[i].time);
        EXPECT_EQ(note->Lane(), expected[i].lane);
        EXPECT_EQ(static_cast<uint8_t>(note->Trigger()), expected[i].trigger);
        EXPECT_EQ(note->ParameterA(), expected[i].a);
        if (note->Trigger() != Trigger::SET_SPEED) {  // a speed record's parameterB is rewritten at load
            EXPECT_EQ(note->ParameterB(), expected[i].b);
        }
    }
    double sinceTempo = 0;
    EXPECT_DOUBLE_EQ(chart.GetCurrentBpm(2.0, sinceTempo), 128.5);
    EXPECT_DOUBLE_EQ(chart.GetCurrentSpeed(5.0), 1.5);
}

TEST(ChartWriter, RefusesANoteOutsideTheLanesOrWithANegativeHold) {
    ChartWriter writer;
    EXPECT_THROW(writer.Note(0, 5), std::invalid_argument);
    EXPECT_THROW(writer.Note(0, 2, -1), std::invalid_argument);
    // A refused note must leave no record behind. Lane 4 and a hold of 0, tried next, are still
    // accepted.
    EXPECT_EQ(writer.RecordCount(), 0u);
    EXPECT_NO_THROW(writer.Note(0, 4, 0));
}

}  // namespace
