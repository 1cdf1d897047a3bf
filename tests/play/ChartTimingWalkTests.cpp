// The timing queries answer from tables; these tests hold every answer to the plain walk over the
// records, bit for bit, on generated charts played through with jumps and seeks back.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/base/MathUtil.h"
#include "play/ChartBuilder.h"
#include "play/field/PatternMap.h"

namespace {

using namespace Tonvale;
using tests::ChartRecord;

// The walks as written plainly over the records of each kind in time order (file order at equal times).
class WalkedTiming {
public:
    explicit WalkedTiming(const std::vector<ChartRecord>& records) {
        for (const ChartRecord& record : records) {
            if (record.trigger == static_cast<uint8_t>(Trigger::SET_SPEED)) speeds.push_back(record);
            if (record.trigger == static_cast<uint8_t>(Trigger::SET_BPM)) tempos.push_back(record);
            if (record.trigger == static_cast<uint8_t>(Trigger::TIME_STOP)) stops.push_back(record);
        }
        for (auto* list : {&speeds, &tempos, &stops}) {
            std::stable_sort(list->begin(), list->end(), [](const auto& x, const auto& y) { return x.time < y.time; });
        }
    }

    double Scroll(double t, double& speedOut) const {
        double sum = 0.0, speed = 1.0, last = 0.0;
        for (const ChartRecord& record : speeds) {
            const double c = record.time / 1000.0;
            if (c > t) break;
            sum += speed * (c - last);
            speed = record.a / 1000.0;
            last = c;
        }
        speedOut = speed;
        return sum + (t - last) * speed;
    }

    double Speed(double t, bool& change, double& nextSpeed, int32_t& nextTiming) const {
        change = !speeds.empty();
        nextSpeed = 0.0;
        nextTiming = 0;
        double speed = 1.0;
        for (const ChartRecord& record : speeds) {
            if (record.time / 1000.0 > t) {
                nextSpeed = record.a / 1000.0;
                nextTiming = record.time;
                return speed;
            }
            speed = record.a / 1000.0;
        }
        if (change) {
            nextSpeed = speeds.back().a / 1000.0;
            nextTiming = speeds.back().time;
        }
        return speed;
    }

    double Tempo(double t, double& delta, int32_t& beat) const {
        double tempo = 120.0;
        delta = t;
        beat = 0;
        for (const ChartRecord& record : tempos) {
            const double c = record.time / 1000.0;
            if (c > t) break;
            tempo = record.a / 1000.0;
            delta = t - c;
            beat = record.b;
        }
        return tempo;
    }

    int32_t StopOffset(int32_t ms) const {
        int64_t offset = 0;
        for (const ChartRecord& stop : stops) {
            if (stop.time >= ms) break;
            double speed = 1.0;
            for (const ChartRecord& record : speeds) {
                if (record.time > stop.time) break;
                speed = record.a / 1000.0;
            }
            offset += engine::MathUtil::TruncateToInt32(speed * stop.a);
        }
        return static_cast<int32_t>(std::clamp<int64_t>(offset, INT32_MIN, INT32_MAX));
    }

    std::vector<ChartRecord> speeds, tempos, stops;
};

uint64_t BitsOf(double value) { return std::bit_cast<uint64_t>(value); }

// Every query the tables answer, at chart time t, against the walks.
void ExpectSameAsTheWalks(PatternMap& chart, const WalkedTiming& walked, double t) {
    double walkedSpeed = 0;
    const double walkedScroll = walked.Scroll(t, walkedSpeed);
    ASSERT_EQ(BitsOf(chart.CalculateTriggeredTime(t)), BitsOf(walkedScroll)) << "scroll time at " << t;
    ASSERT_EQ(BitsOf(chart.GetCalculateTriggeredSpeed()), BitsOf(walkedSpeed)) << "scroll speed at " << t;
    ASSERT_EQ(BitsOf(chart.GetCurrentSpeed(t)), BitsOf(walkedSpeed)) << "speed at " << t;

    bool change = false, walkedChange = false;
    double next = 0, walkedNext = 0;
    int32_t timing = 0, walkedTiming = 0;
    const double speed = chart.GetCurrentSpeed(t, change, next, timing);
    ASSERT_EQ(BitsOf(speed), BitsOf(walked.Speed(t, walkedChange, walkedNext, walkedTiming))) << "at " << t;
    ASSERT_EQ(change, walkedChange);
    ASSERT_EQ(BitsOf(next), BitsOf(walkedNext)) << "next speed at " << t;
    ASSERT_EQ(timing, walkedTiming) << "next speed time at " << t;

    double delta = 0, walkedDelta = 0;
    int32_t beat = 0, walkedBeat = 0;
    ASSERT_EQ(BitsOf(chart.GetCurrentBpm(t, delta, beat)), BitsOf(walked.Tempo(t, walkedDelta, walkedBeat)));
    ASSERT_EQ(BitsOf(delta), BitsOf(walkedDelta)) << "tempo delta at " << t;
    ASSERT_EQ(beat, walkedBeat);

    const int32_t ms = engine::MathUtil::TruncateToInt32(t * 1000.0);
    ASSERT_EQ(chart.CalculateTimeStopNoteTriggeredTime(ms), walked.StopOffset(ms)) << "stop offset at " << ms;
}

// A chart out of file order with equal times, speeds from frozen to reversed to huge, tempos, stops of odd
// lengths and jumps back and forth, from `seed`.
std::vector<ChartRecord> TimingChart(uint32_t seed) {
    uint32_t state = seed * 747796405u + 2891336453u;
    auto next = [&state](uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int32_t>((state >> 8) % bound);
    };
    const int32_t speedsOfNote[] = {0, 1000, 1500, 250, -500, 2147483647, 999, 3001};
    std::vector<ChartRecord> records;
    for (int i = 0; i < 300; ++i) {
        const int32_t time = next(120000) - 2000;
        switch (next(6)) {
            case 0: records.push_back(tests::Speed(time, speedsOfNote[next(8)])); break;
            case 1: records.push_back(tests::Speed(time, next(4000))); break;
            case 2: records.push_back(tests::Stop(time, next(3) == 0 ? -next(500) : next(1500))); break;
            case 3: records.push_back(tests::Bpm(time, 60000 + next(200000), 1 + next(8))); break;
            case 4: records.push_back(tests::Record(Trigger::TIME_JUMP, time, next(2), next(120000))); break;
            default: records.push_back(tests::Note(time, static_cast<uint8_t>(next(5)), next(4) * 100)); break;
        }
        if (next(8) == 0) records.push_back(records.back());  // the same time again
    }
    records.push_back(tests::Speed(30000, 1200));
    records.push_back(tests::Stop(30000, 700));  // a stop at a speed change
    return records;
}

TEST(TimingTables, AnswerAsTheWalksDoThroughAPlayWithJumpsAndSeeksBack) {
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const auto records = TimingChart(seed);
        PatternMap chart(tests::ChartBytes(records), GameMode::NONE);
        const WalkedTiming walked(records);

        // The play clock at 60 frames a second; a due jump moves it to its target, back or forth.
        int32_t jumpCursor = 0;
        int32_t jumps = 0;
        double t = -1.0;
        for (int frame = 0; frame < 8000 && t < 125.0; ++frame) {
            ExpectSameAsTheWalks(chart, walked, t);
            if (HasFatalFailure()) return;
            int32_t target = 0;
            if (chart.GetCurrntJumpTime(t, jumpCursor, target) == 0) {
                t = target / 1000.0;
                ++jumps;
                continue;
            }
            t += 1.0 / 60.0;
        }
        EXPECT_GT(jumps, 0);
        // Seeks anywhere, in no order, and the edges.
        uint32_t state = seed;
        for (int i = 0; i < 500; ++i) {
            state = state * 1664525u + 1013904223u;
            ExpectSameAsTheWalks(chart, walked, static_cast<int32_t>(state) / 1000.0);
            if (HasFatalFailure()) return;
        }
        for (const double edge : {-2147483.648, 0.0, 29.999, 30.0, 30.001, 2147483.647}) {
            ExpectSameAsTheWalks(chart, walked, edge);
        }
    }
}

TEST(TimingTables, FollowRecordsWrittenAfterLoading) {
    // Sorted by time: speeds at 1, 2 and 3 s, stops at 1.5 and 2.5 s, a tempo at 2 s.
    auto records = std::vector<ChartRecord>{
        tests::Speed(1000, 2000), tests::Speed(2000, 500),    tests::Speed(3000, 1500), tests::Stop(1500, 400),
        tests::Stop(2500, 300),   tests::Bpm(2000, 90000, 3), tests::Note(4000, 1),
    };
    PatternMap chart(tests::ChartBytes(records), GameMode::NONE);
    const auto before = chart.CalculateTriggeredTime(3.5);

    // The lists keep their order until they are rebuilt, so each write lands where the walk reads it:
    // a speed changed, a speed moved past the others, a stop lengthened, a tempo moved.
    chart.NoteInfos()[0]->SetParameterA(3000);
    records[0].a = 3000;
    chart.NoteInfos()[1]->SetTimeMilliseconds(3500);
    records[1].time = 3500;
    chart.NoteInfos()[4]->Modify([](NoteInfo& stop) { stop.SetParameterA(900); });
    records[4].a = 900;
    chart.NoteInfos()[5]->SetTimeMilliseconds(500);
    records[5].time = 500;

    WalkedTiming walked({});
    for (int i : {0, 1, 2}) walked.speeds.push_back(records[static_cast<std::size_t>(i)]);
    for (int i : {3, 4}) walked.stops.push_back(records[static_cast<std::size_t>(i)]);
    walked.tempos.push_back(records[5]);
    EXPECT_NE(chart.CalculateTriggeredTime(3.5), before);
    for (double t = -0.5; t < 5.0; t += 0.125) {
        ExpectSameAsTheWalks(chart, walked, t);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
