/*
 * Builds small charts from hand-written records and holds the timing queries of PatternMap to
 * answers worked out by hand. Record times are in milliseconds, speeds and tempos in thousandths,
 * while most queries take seconds. The scroll, tempo and stop offset tests ask for a time
 * directly; the stop, jump, pulse and system tests carry a cursor from call to call, so their
 * steps must run in time order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Logger.h"
#include "frame/settings/UserConfigs.h"
#include "play/ChartBuilder.h"
#include "play/field/PatternMap.h"

namespace {

using namespace Tonvale;
using tests::Bpm;
using tests::Load;
using tests::Note;
using tests::Record;
using tests::Speed;
using tests::Stop;

constexpr std::string_view InvalidBpmWarning = "올바르지 않은 BPM트리거를 생략하였습니다.";

void ExpectGrid(const std::vector<double>& actual, const std::vector<double>& expected) {
    // Stops before the loop could index past a shorter `actual`; the tolerance below absorbs
    // rounding, since steps like 1.6 have no exact binary form.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "line " << i;
}

TEST(ScrollTime, FollowsTheSpeedSegments) {
    PatternMap plain = Load({Note(1000, 0)});
    EXPECT_DOUBLE_EQ(plain.CalculateTriggeredTime(12.5), 12.5);
    EXPECT_DOUBLE_EQ(plain.GetCalculateTriggeredSpeed(), 1.0);

    // Given out of time order, so the answers also prove the sorting. At 25 s the scroll is 10 at
    // speed 1, 20 at speed 2 and 5 × 0.5 = 2.5 more, or 32.5.
    PatternMap chart = Load({Speed(20000, 500), Speed(10000, 2000)});
    struct Case {
        double t, scroll, speed;
    };
    const Case cases[] = {
        {5, 5, 1},   {10, 10, 2},  // a record at the queried time is already in effect
        {15, 20, 2}, {20, 30, 0.5}, {25, 32.5, 0.5}, {-2, -2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // This call also leaves the speed it ended on in the chart, where the getter and the field
        // below read it, so it must come first.
        EXPECT_DOUBLE_EQ(chart.CalculateTriggeredTime(c.t), c.scroll);
        EXPECT_DOUBLE_EQ(chart.GetCalculateTriggeredSpeed(), c.speed);
        EXPECT_DOUBLE_EQ(chart.CalculateTriggeredSpeed, c.speed);
        EXPECT_DOUBLE_EQ(chart.GetCurrentSpeed(c.t), c.speed);
        EXPECT_DOUBLE_EQ(chart.TimeFromTriggeredTime(c.scroll), c.t);
    }
}

TEST(ScrollTime, ASpeedOfZeroFreezesTheScroll) {
    PatternMap chart = Load({Speed(10000, 0)});
    EXPECT_DOUBLE_EQ(chart.CalculateTriggeredTime(20), 10.0);
    EXPECT_DOUBLE_EQ(chart.CalculateTriggeredTime(99), 10.0);
    EXPECT_TRUE(std::isinf(chart.TimeFromTriggeredTime(12)));
}

TEST(ScrollTime, SpeedWithTheNextChange) {
    PatternMap none = Load({Note(0, 0)});
    bool change = true;
    double nextSpeed = -1;
    int32_t nextTiming = -1;
    EXPECT_DOUBLE_EQ(none.GetCurrentSpeed(3, change, nextSpeed, nextTiming), 1.0);
    EXPECT_FALSE(change);
    EXPECT_EQ(nextSpeed, 0.0);
    EXPECT_EQ(nextTiming, 0);

    PatternMap chart = Load({Speed(4000, 1500), Speed(8000, 700)});
    struct Case {
        double t, speed, nextSpeed;
        int32_t nextTiming;
    };
    // `change` tells that the chart has speed records, not that one is still to come. Past the
    // last, that record is given again as the next, as at 60 s.
    const Case cases[] = {
        {1, 1, 1.5, 4000}, {4, 1.5, 0.7, 8000}, {7.9, 1.5, 0.7, 8000}, {8, 0.7, 0.7, 8000}, {60, 0.7, 0.7, 8000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_DOUBLE_EQ(chart.GetCurrentSpeed(c.t, change, nextSpeed, nextTiming), c.speed);
        EXPECT_TRUE(change);
        EXPECT_DOUBLE_EQ(nextSpeed, c.nextSpeed);
        EXPECT_EQ(nextTiming, c.nextTiming);
    }
}

// Every tempo record counts, whatever its tempo or beats; only the bar grid tests them.
TEST(Tempo, TheLastTempoRecordAtOrBeforeTheTime) {
    PatternMap chart = Load({
        Bpm(5000, 150000, 4),
        Bpm(10000, 1500000, 4),
        Bpm(12000, 0, 4),
        Bpm(15000, 200000, 17),
        Bpm(18000, 150000, 0),
        Bpm(20000, 60000, 3),
    });
    struct Case {
        double t, bpm, delta;
        int32_t beat;
    };
    // Before the first record the tempo is 120 and delta counts from 0; after that delta counts
    // from the record in effect, so 11 s gives 1 from the record at 10 s.
    const Case cases[] = {{1, 120, 1, 0},   {5, 150, 0, 4},   {11, 1500, 1, 4}, {13, 0, 1, 4},
                          {16, 200, 1, 17}, {19, 150, 1, 0}, {21, 60, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        double delta = -1;
        int32_t beat = -1;
        EXPECT_DOUBLE_EQ(chart.GetCurrentBpm(c.t, delta, beat), c.bpm);
        EXPECT_DOUBLE_EQ(delta, c.delta);
        EXPECT_EQ(beat, c.beat);
        EXPECT_DOUBLE_EQ(chart.GetCurrentBpm(c.t, delta), c.bpm);
    }
}

class BarGrid : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    std::vector<std::string> warnings;
};

TEST_F(BarGrid, DefaultTempoGivesABarEveryTwoSeconds) {
    std::vector<double> expected;
    // 4 beats at 120 bpm last 4 × 60 / 120 = 2 s. The end is exclusive: 30 s gives the lines from
    // 0 to 28 and none at 30.
    for (int i = 0; i < 15; ++i) expected.push_back(2.0 * i);
    ExpectGrid(PatternMap().GetGrids(30, 0, 1), expected);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(BarGrid, TempoRecordsRestartTheGrid) {
    struct Case {
        const char* name;
        tests::ChartRecord bpm;
        std::vector<double> expected;
    };
    // A record starts a bar at its own time, even in the middle of one: 4 beats at 150 bpm last
    // 1.6 s, so 5 is followed by 6.6. Where it falls on a line, as at 4, that line appears once.
    const Case cases[] = {
        {"150 bpm at 5 s", Bpm(5000, 150000, 4), {0, 2, 4, 5, 6.6, 8.2, 9.8}},
        {"on a bar line", Bpm(4000, 150000, 4), {0, 2, 4, 5.6, 7.2, 8.8}},
        {"at 0", Bpm(0, 150000, 4), {0, 1.6, 3.2, 4.8, 6.4, 8.0, 9.6}},
        {"3 beats of 90", Bpm(3000, 90000, 3), {0, 2, 3, 5, 7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternMap chart = Load({c.bpm});
        ExpectGrid(chart.GetGrids(10, 0, 1), c.expected);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(BarGrid, AnInvalidTempoRecordIsSkippedWithAWarningAndRestartsTheOldGrid) {
    const tests::ChartRecord invalid[] = {Bpm(5000, 1500000, 4), Bpm(5000, 999, 4), Bpm(5000, 150000, 0),
                                          Bpm(5000, 150000, 17)};
    for (const auto& record : invalid) {
        SCOPED_TRACE(::testing::Message() << record.a << " / " << record.b);
        warnings.clear();
        PatternMap chart = Load({record});
        warnings.clear();  // the load drew the bar lines once already
        // The skipped record still starts a bar at 5 s, but with the 2 s bars of the default
        // tempo, hence 7 and 9 in place of 6 and 8.
        ExpectGrid(chart.GetGrids(10, 0, 1), {0, 2, 4, 5, 7, 9});
        EXPECT_EQ(warnings, std::vector<std::string>{std::string(InvalidBpmWarning)});
    }
    PatternMap edges = Load({Bpm(1000, 1000000, 16), Bpm(2000, 1000, 1)});  // both ends of the valid ranges
    warnings.clear();
    // 16 beats at 1000 bpm last 0.96 s, so 1 is followed by 1.96 before the second record starts
    // its own bar at 2, which lasts 60 s.
    ExpectGrid(edges.GetGrids(3, 0, 1), {0, 1, 1.96, 2});
    EXPECT_TRUE(warnings.empty());
}

TEST_F(BarGrid, FinerGridsDivideEachBeat) {
    PatternMap chart;
    ExpectGrid(chart.GetGrids(1, 2, 2), {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875});
    ExpectGrid(chart.GetGrids(1, 2, 0), {0, 0.25, 0.5, 0.75});  // a sub-division below 1 counts as 1
    EXPECT_TRUE(chart.GetGrids(0, 0, 1).empty());
}

TEST_F(BarGrid, AGridThatCannotEndIsRefused) {
    PatternMap chart;
    // The first would need 5e11 lines; the third splits a beat into more than 4e18 steps.
    EXPECT_THROW(chart.GetGrids(1e12, 0, 1), std::length_error);
    EXPECT_THROW(chart.GetGrids(1, -1, 1), std::length_error);  // steps backwards
    EXPECT_THROW(chart.GetGrids(1, INT32_MAX, INT32_MAX), std::length_error);
    // No time compares as before a NaN end, so the grid is empty instead of refused.
    EXPECT_TRUE(chart.GetGrids(std::nan(""), 0, 1).empty());
}

TEST_F(BarGrid, TheChartsBarLinesFollowItsTempo) {
    PatternMap chart = Load({Bpm(6000, 60000, 4), Note(10000, 0)});  // 40 s: bars at 0, 2, 4, then every 4 s from 6
    std::vector<int32_t> times;
    for (const auto& bar : chart.TriggerNoteInfos()) times.push_back(bar->TimeMilliseconds());
    EXPECT_EQ(times,
              (std::vector<int32_t>{0, 2000, 4000, 6000, 10000, 14000, 18000, 22000, 26000, 30000, 34000, 38000}));
}

TEST(TimeStop, CursorWalksThroughTheStops) {
    PatternMap chart = Load({Stop(9000, 500), Stop(5000, 1000)});
    EXPECT_TRUE(chart.IsTimeStopNote());
    EXPECT_FALSE(Load({Note(0, 0)}).IsTimeStopNote());
    struct Step {
        double t;
        bool stopped;
        int32_t cursor;
    };
    // The cursor is the index of the stop awaited or in progress, and moves on once it ends. The
    // start counts as stopped and the end does not: 1000 ms from 5 s hold at 5.99 and are over at
    // 6.0.
    const Step steps[] = {{4.9, false, 0}, {5.0, true, 0}, {5.99, true, 0}, {6.0, false, 1},
                          {6.5, false, 1}, {9.2, true, 1}, {9.5, false, 2}, {20, false, 2}};
    int32_t cursor = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.t);
        EXPECT_EQ(chart.IsCurrentTimeStopNote(step.t, cursor), step.stopped);
        EXPECT_EQ(cursor, step.cursor);
    }
}

TEST(TimeStop, OffsetIsEachEarlierStopTimesTheSpeedAtIt) {
    PatternMap chart = Load({Speed(2000, 1500), Stop(5000, 1000), Stop(9000, 500), Stop(12000, 333)});
    struct Case {
        int32_t ms, offset, inside;
    };
    // A stop counts in full as soon as its start is passed: at 5001 the offset is already 1.5 ×
    // 1000 = 1500. `inside` is the length of the stop in progress, 0 again from its end at 6000.
    const Case cases[] = {
        {4000, 0, 0},       {5000, 0, 0},  // strictly before: not yet at the stop's own time
        {5001, 1500, 1000}, {5999, 1500, 1000}, {6000, 1500, 0},
        {9000, 1500, 0},    {9100, 2250, 500},  {13000, 2749, 0},  // 1.5 × 333 = 499.5, truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(chart.CalculateTimeStopNoteTriggeredTime(c.ms), c.offset);
        EXPECT_EQ(chart.GetCurrentTimeStopNoteTime(c.ms), c.inside);
    }
}

// Stops of extreme lengths: the offset is their sum while it fits 32 bits, and held at the limit past it.
TEST(TimeStop, OffsetOfExtremeStopsKeepsItsSign) {
    struct Case {
        const char* name;
        std::vector<tests::ChartRecord> records;
        int32_t offset;  // after the last stop
    };
    // A speed of -1000 makes a stop count backwards, so the second case cancels to 0. The fourth
    // sums to 3'000'000'000, which would wrap to a negative number in 32 bits.
    const Case cases[] = {
        {"two of the longest", {Stop(0, INT32_MAX), Stop(1, INT32_MAX)}, INT32_MAX},
        {"the longest and back", {Stop(0, INT32_MAX), Speed(1, -1000), Stop(1, INT32_MAX)}, 0},
        {"twice the longest backwards", {Speed(0, -1000), Stop(0, INT32_MAX), Stop(1, INT32_MAX)}, INT32_MIN},
        {"many long ones", {Stop(0, 1'000'000'000), Stop(1, 1'000'000'000), Stop(2, 1'000'000'000)}, INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternMap chart(tests::ChartBytes(c.records), GameMode::NONE);
        EXPECT_EQ(chart.CalculateTimeStopNoteTriggeredTime(10), c.offset);
    }
}

TEST(TimeJump, ReturnsEachJumpOnceItsTimeIsReached) {
    PatternMap chart = Load({Record(Trigger::TIME_JUMP, 30000, 1, 40000), Record(Trigger::TIME_JUMP, 10000, 0, 20000)});
    EXPECT_TRUE(chart.IsTimeJumpNote());
    struct Step {
        double t;
        int32_t result, target, cursor;
    };
    // A due jump gives its parameterA as the result and its parameterB as the target; with none
    // due they are -1 and 0. Moving the cursor past it keeps it from being given twice.
    const Step steps[] = {{9.9, -1, 0, 0}, {10, 0, 20000, 1}, {29, -1, 0, 1}, {30, 1, 40000, 2}, {50, -1, 0, 2}};
    int32_t cursor = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.t);
        int32_t target = -7;
        EXPECT_EQ(chart.GetCurrntJumpTime(step.t, cursor, target), step.result);
        EXPECT_EQ(target, step.target);
        EXPECT_EQ(cursor, step.cursor);
    }
}

TEST(PulseNotes, AreGivenInTurnWhileThePulseSettingIsOn) {
    PatternMap chart = Load({Record(Trigger::FANCY_EFFECT, 2000, 2), Record(Trigger::FANCY_EFFECT, 1000, 0)});
    EXPECT_TRUE(chart.IsFancyEffectNote());
    struct Step {
        double t;
        bool due;
        int32_t type, cursor;
    };
    // A pulse whose time has passed is still given, as the one of 2 s is at 3 s.
    const Step steps[] = {{0.5, false, -1, 0}, {1, true, 0, 1}, {3, true, 2, 2}, {4, false, -1, 2}};
    int32_t cursor = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.t);
        int32_t type = -7;
        EXPECT_EQ(chart.IsCurrentFancyNote(step.t, cursor, type), step.due);
        EXPECT_EQ(type, step.type);
        EXPECT_EQ(cursor, step.cursor);
    }
    UserConfigs::PulseEffect.SetValue(false);
    EXPECT_FALSE(chart.IsFancyEffectNote());
    EXPECT_FALSE(Load({Note(0, 0)}).IsFancyEffectNote());
}

TEST(SystemSteps, AreGivenInTurn) {
    PatternMap chart = Load({Record(Trigger::SYSTEM, 3000, 2), Record(Trigger::SYSTEM, 1000, 0)});
    int32_t cursor = 0;
    EXPECT_EQ(chart.GetCurrntIngameSystem(0.9, cursor), -1);
    // Both records are due at 5 s, but a call hands out one of them, so a caller that wants them
    // all asks again until it gets -1.
    EXPECT_EQ(chart.GetCurrntIngameSystem(5, cursor), 0);
    EXPECT_EQ(chart.GetCurrntIngameSystem(5, cursor), 2);
    EXPECT_EQ(chart.GetCurrntIngameSystem(5, cursor), -1);
    EXPECT_EQ(cursor, 2);
    int32_t stray = -3;
    // A cursor below 0 gives -1 instead of indexing before the list.
    EXPECT_EQ(chart.GetCurrntIngameSystem(5, stray), -1);
    EXPECT_FALSE(Load({Note(0, 0)}).IsIngameSystem());
}

}  // namespace
