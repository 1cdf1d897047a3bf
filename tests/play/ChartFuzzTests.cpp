/*
 * Feeds random and damaged chart files to PatternMap and checks that they load consistently or
 * fail with one of two chart exceptions, then loads undamaged generated charts and compares the
 * written bytes with the file. The fuzz tests build a file from a seed and pass it to
 * LoadAnything, which loads it, writes it, loads the result again and queries its timings. One
 * generator per seed serves all these steps in turn, so an added draw changes what the seed tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "play/ChartBuilder.h"
#include "play/ChartQueries.h"
#include "play/field/ChartFormatException.h"
#include "play/field/EndOfStreamException.h"
#include "play/field/PatternMap.h"

namespace {

using namespace Tonvale;
using tests::ChartBytes;

// The fuzz tests index this by seed % 4, so it needs four entries, and their order decides which
// mode a seed gets: seed 5 loads with MIRROR.
constexpr GameMode Modes[] = {GameMode::NONE, GameMode::MIRROR, GameMode::RANDOM, GameMode::SPECIAL_RANDOM};

class ChartFuzz : public ::testing::Test {
protected:
    // Random tempo records warn on every load; the lines are not the point here.
    void SetUp() override {
        engine::Logger::SetSink([](engine::LogLevel, std::string_view) {});
    }

    // Loads `file`, which may be anything: it either loads and holds together, or fails with a chart error.
    static void LoadAnything(const std::vector<uint8_t>& file, GameMode mode, engine::RandomGenerator& random) {
        // Held in an optional so that only the construction is inside the try: an exception of
        // another type, or one from the later checks, still fails the test.
        std::optional<PatternMap> chart;
        try {
            chart.emplace(file, mode, &random);
        } catch (const EndOfStreamException&) {
            EXPECT_NE(file.size() % NoteInfo::ByteSize, 0u);
            return;
        } catch (const ChartFormatException&) {
            return;
        }
        ASSERT_EQ(chart->NoteInfos().size(), file.size() / NoteInfo::ByteSize);
        const auto written = chart->ToBytes();
        ASSERT_EQ(written.size(), file.size());
        // The first load may have moved lanes and rewritten speed classes, so the comparison is
        // with its output and not with the file; NONE then keeps the lanes.
        EXPECT_EQ(PatternMap(written, GameMode::NONE).ToBytes(), written);  // speed classes are settled once
        for (const auto& note : chart->NoteInfos()) {
            if (mode != GameMode::NONE && note->Trigger() == Trigger::NOTE) {
                EXPECT_LT(note->Lane(), 5);
            }
        }
        // A record's tempo, whatever it holds.
        tests::QueryEveryTiming(*chart, random, [](double bpm) { EXPECT_TRUE(bpm >= -2147483.648 && bpm <= 2147483.647) << bpm; });
    }
};

TEST_F(ChartFuzz, RandomBytesLoadOrFailCleanly) {
    for (int32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        engine::RandomGenerator random(seed);
        // Half the files are whole records, so that most reach the records' meaning and not only the length check.
        std::size_t size = random.Range(0, 12) * NoteInfo::ByteSize;
        // Range leaves out its upper bound, so the tail is 1 to 13 bytes and the files of even
        // seeds end inside a record.
        if (seed % 2 == 0) size += static_cast<std::size_t>(random.Range(1, 14));
        std::vector<uint8_t> file(size);
        for (auto& byte : file) byte = static_cast<uint8_t>(random.NextUInt());
        // Trigger and lane bytes drawn from the kinds and lanes that mean something, every other file.
        for (std::size_t at = 0; seed % 4 < 2 && at + NoteInfo::ByteSize <= size; at += NoteInfo::ByteSize) {
            constexpr uint8_t kinds[] = {0, 0, 0, 1, 2, 3, 4, 5, 32, 64, 128};
            file[at + 4] = static_cast<uint8_t>(random.Range(0, 6));
            file[at + 5] = kinds[random.Range(0, 11)];
            // This is the high byte of the little-endian time: 0 gives 0 to 16777215 ms and 0xFF
            // gives -16777216 to -1, both within 4.7 hours of 0.
            file[at + 3] = static_cast<uint8_t>(random.Range(0, 2) == 0 ? 0 : 0xFF);  // times near 0, either side
        }
        LoadAnything(file, Modes[seed % 4], random);
    }
}

TEST_F(ChartFuzz, DamagedRealLookingChartsLoadOrFailCleanly) {
    for (int32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        engine::RandomGenerator random(seed);
        auto file = ChartBytes(tests::SampleChart(static_cast<uint32_t>(seed), 60));
        const int32_t damage = random.Range(1, 12);
        for (int32_t i = 0; i < damage; ++i) {
            // Flips one bit and keeps the size, so this damage lands in the fields and not in the
            // length check.
            file[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(file.size())))] ^=
                static_cast<uint8_t>(1u << random.Range(0, 8));
        }
        // Cuts 1 to 29 bytes. A cut of 14 or 28 leaves whole records, so a shortened file need not
        // fail.
        if (seed % 5 == 0) file.resize(file.size() - static_cast<std::size_t>(random.Range(1, 30)));
        if (seed % 7 == 0) file.push_back(0);
        LoadAnything(file, Modes[seed % 4], random);
    }
}

TEST(ChartCorpus, RealLookingChartsLoadInEveryModeWithOnlyNoteLanesMoved) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        const auto records = tests::SampleChart(seed);
        const auto file = ChartBytes(records);
        for (GameMode mode : Modes) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", mode " << static_cast<int>(mode));
            engine::RandomGenerator random(static_cast<int32_t>(seed));
            PatternMap chart(file, mode, &random);
            const auto written = chart.ToBytes();
            ASSERT_EQ(written.size(), file.size());
            for (std::size_t i = 0; i < records.size(); ++i) {
                const std::size_t at = i * NoteInfo::ByteSize;
                const bool note = records[i].trigger == 0;
                const bool speed = records[i].trigger == static_cast<uint8_t>(Trigger::SET_SPEED);
                EXPECT_EQ(std::memcmp(&written[at], &file[at], 4), 0) << "time of record " << i;
                if (!note || mode == GameMode::NONE) {
                    EXPECT_EQ(written[at + 4], file[at + 4]) << "lane of record " << i;
                }
                // From offset 5 the nine bytes are trigger, parameterA and parameterB. For a speed
                // record only the first five are compared, since loading replaces parameterB with
                // the change class.
                EXPECT_EQ(std::memcmp(&written[at + 5], &file[at + 5], speed ? 5 : 9), 0) << "record " << i;
            }
            if (mode != GameMode::NONE) {
                EXPECT_NE(written, file) << "no lane moved";
            }
        }
    }
}

TEST(ChartCorpus, LoadedChartsExposeTheirQueues) {
    PatternMap chart(ChartBytes(tests::SampleChart(3)), GameMode::NONE);
    EXPECT_TRUE(chart.IsTimeStopNote());
    EXPECT_TRUE(chart.IsTimeJumpNote());
    EXPECT_TRUE(chart.IsFancyEffectNote());
    EXPECT_TRUE(chart.IsIngameActionExist());
    EXPECT_TRUE(chart.IsIngameSystem());
    EXPECT_EQ(chart.GetIngameActionAssetStringList(), std::vector<std::string>{"quelvin_panel"});
    EXPECT_EQ(chart.NoteInfosAsReadOnly().size(), chart.NoteInfos().size());
    EXPECT_EQ(chart.NoteInfosAsReadOnly()[5], chart.NoteInfos()[5]);
    double delta = 0;
    // At 50 s the tempo set at 45000 ms applies, 180000 / 1000; at 25 s the speed is the 900 set
    // at 20000 ms and not the earlier 1500.
    EXPECT_DOUBLE_EQ(chart.GetCurrentBpm(50, delta), 180.0);
    EXPECT_DOUBLE_EQ(chart.GetCurrentSpeed(25), 0.9);
}

}  // namespace
