/*
 * Builds small charts in memory and checks what PatternMap and NoteInfo make of them: the fields
 * read, the lists and timings derived, and the bytes written back. Most tests pass ChartRecord
 * values through ChartBytes or Load into a PatternMap and compare its lists, queries or ToBytes
 * with numbers worked out by hand. The ChartRecord tests watch single records for change
 * announcements, the ChartEditing tests change a live chart, and the StageLists tests share a
 * fixture. Record times are in milliseconds, while TimeLength and the timing queries use seconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Logger.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "play/ChartBuilder.h"
#include "play/field/ChartFormatException.h"
#include "play/field/EndOfStreamException.h"
#include "play/field/LittleEndian.h"
#include "play/field/NoteInfo.h"
#include "play/field/PatternMap.h"
#include "play/field/SpeedNoteType.h"

namespace {

using namespace Tonvale;
using tests::ChartBytes;
using tests::ChartRecord;
using tests::Load;
using tests::Note;
using tests::Record;

std::vector<int32_t> TimesOf(const PatternMap::NoteList& notes) {
    std::vector<int32_t> times;
    for (const auto& note : notes) times.push_back(note->TimeMilliseconds());
    return times;
}

// The bar grid of a chart without tempo records: at the default 120 bpm a beat lasts 500 ms, so a
// line every 2000 ms is four beats.
std::vector<int32_t> DefaultBarTimes(int count) {
    std::vector<int32_t> times;
    for (int i = 0; i < count; ++i) times.push_back(i * 2000);
    return times;
}

TEST(ChartFile, TwoSpeedRecordsRoundTripWithTheirChangeClassesRewritten) {
    // Out of time order in the file: the classes follow time order, the written file keeps file order.
    const auto file = ChartBytes({tests::Speed(2000, 1200, 99), tests::Speed(1000, 1500, -7)});
    PatternMap chart(file, GameMode::NONE);
    // In time order the speed goes from the starting 1000 to 1500 and then to 1200, so the first
    // record in the file is classed by -300 and the second by +500. The stored 99 and -7 are
    // overwritten.
    EXPECT_EQ(chart.NoteInfos()[0]->ParameterB(), static_cast<int32_t>(SpeedNoteType::DOWN_2));  // 1200 - 1500
    EXPECT_EQ(chart.NoteInfos()[1]->ParameterB(), static_cast<int32_t>(SpeedNoteType::UP_2));    // 1500 - 1000
    // The literal 6 and 3 pin the numbers that DOWN_2 and UP_2 have in a chart file, so
    // renumbering the enum fails here even though the two checks above would still pass.
    EXPECT_EQ(chart.ToBytes(), ChartBytes({tests::Speed(2000, 1200, 6), tests::Speed(1000, 1500, 3)}));
}

// No speed record is among these, because loading rewrites parameterB of that kind and the bytes
// would differ. Some values sit at the ends of their fields: lane 255 and both int32 limits.
TEST(ChartFile, EveryFieldRoundTripsByteForByte) {
    const auto file = ChartBytes({
        {-5, 255, 0, INT32_MIN, INT32_MAX},
        {1234, 3, 0, 480, 0},
        {7000, 0, 1, 3, 2},
        {9000, 9, 200, -1, 123456},  // a kind outside the table is kept as it is
        Record(Trigger::SET_BPM, 0, 150000, 4),
    });
    EXPECT_EQ(PatternMap(file, GameMode::NONE).ToBytes(), file);
}

TEST(ChartFile, FieldsAreReadLittleEndianInTheirOrder) {
    // A record takes 14 bytes: time in four, lane and trigger in one each, then parameterA and
    // parameterB in four each. The low byte comes first, so 10 27 00 00 is 0x2710 = 10000 and F4
    // 01 00 00 is 0x01F4 = 500.
    const std::vector<uint8_t> file = {0x10, 0x27, 0x00, 0x00, 0x02, 0x00, 0xF4,
                                       0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    PatternMap chart(file, GameMode::NONE);
    ASSERT_EQ(chart.NoteInfos().size(), 1u);
    const NoteInfo& note = *chart.NoteInfos()[0];
    EXPECT_EQ(note.TimeMilliseconds(), 10000);
    EXPECT_EQ(note.Lane(), 2);
    EXPECT_EQ(note.Trigger(), Trigger::NOTE);
    EXPECT_EQ(note.ParameterA(), 500);
    EXPECT_EQ(note.ParameterB(), -1);
}

TEST(ChartFile, ADataThatEndsInsideARecordFailsWithEndOfStream) {
    // None of these sizes is a multiple of 14: 1 and 13 are less than one record, 15 and 27 are
    // one record plus 1 and 13 bytes, and 1405 is a hundred records plus 5.
    for (std::size_t size : {1u, 13u, 15u, 27u, 14u * 100 + 5}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> file(size, 0);
        try {
            PatternMap chart(file, GameMode::NONE);
            ADD_FAILURE() << "loaded";
        } catch (const EndOfStreamException& error) {
            EXPECT_NE(std::string(error.what()).find(std::to_string(size) + " bytes"), std::string::npos)
                << error.what();
        }
    }
}

TEST(ChartFile, ARecordReadPastTheEndOfItsDataFailsAndReadsNothing) {
    const std::vector<uint8_t> bytes(13, 0x11);
    LittleEndianReader reader(bytes);
    EXPECT_THROW(NoteInfo note(reader), EndOfStreamException);
    LittleEndianReader exact(std::span<const uint8_t>(bytes).first(4));
    EXPECT_EQ(exact.ReadInt32(), 0x11111111);
    EXPECT_THROW(exact.ReadByte(), EndOfStreamException);
    EXPECT_EQ(exact.Position(), 4u);
}

TEST(ChartFile, AFileOverTheRecordLimitIsRefusedBeforeReading) {
    // The size is a whole number of records, one above the limit, so the check for a cut record
    // cannot be what refuses it. Zero bytes make plain notes at time 0, which leaves the count as
    // the only ground.
    const std::vector<uint8_t> file((PatternMap::MaxRecordCount + 1) * NoteInfo::ByteSize, 0);
    EXPECT_THROW(PatternMap(file, GameMode::NONE), ChartFormatException);
}

TEST(ChartFile, RecordsPastADayAreRefused) {
    EXPECT_THROW(Load({Note(PatternMap::MaxRecordTimeMilliseconds + 1, 0)}), ChartFormatException);
    EXPECT_THROW(Load({Note(0, 0), Record(Trigger::SYSTEM, INT32_MAX, 2)}), ChartFormatException);
    EXPECT_NO_THROW(Load({Note(3600 * 1000, 0)}));  // an hour is fine
}

// Tempos are stored in thousandths, so a beat, and here a bar, lasts 60 ms, and 14400000 / 60
// gives the 240000 lines. Two records are enough to ask for that many, so the record limit does
// not bound the grid.
TEST(ChartFile, ABarGridOfTooManyLinesIsRefused) {
    // 1000 bpm with one beat a bar over 4 hours: 240000 lines.
    EXPECT_THROW(Load({tests::Bpm(0, 1000000, 1), Note(4 * 3600 * 1000, 0)}), ChartFormatException);
}

TEST(ChartFile, AnEmptyFileIsAnEmptyChartWithTheDefaultBarGrid) {
    PatternMap chart(std::vector<uint8_t>{}, GameMode::SPECIAL_RANDOM);
    EXPECT_TRUE(chart.NoteInfos().empty());
    EXPECT_DOUBLE_EQ(chart.TimeLength(), 30.0);
    // An empty chart still lasts 30 s, which gives 30000 / 2000 = 15 lines, from 0 to 28000; none
    // falls on the end itself.
    EXPECT_EQ(TimesOf(chart.TriggerNoteInfos()), DefaultBarTimes(15));
    for (const auto& bar : chart.TriggerNoteInfos()) {
        EXPECT_EQ(bar->Trigger(), Trigger::BAR);
        EXPECT_EQ(bar->ParameterA(), 0);
    }
    EXPECT_TRUE(chart.ToBytes().empty());
}

TEST(ChartFile, TimeLengthIsTheLatestRecordTimeAndIgnoresHoldLengths) {
    // The length is the latest time plus 30 s: 100000 ms gives 130. The latest time is not raised
    // to 0 either, so -4000 ms gives 26 below.
    EXPECT_DOUBLE_EQ(Load({Note(100000, 1, 50000), Note(2000, 0)}).TimeLength(), 130.0);
    EXPECT_DOUBLE_EQ(Load({{50000, 0, 7, 0, 0}}).TimeLength(), 80.0);  // unknown kinds count too
    EXPECT_DOUBLE_EQ(Load({Note(-4000, 0)}).TimeLength(), 26.0);
    EXPECT_DOUBLE_EQ(PatternMap().TimeLength(), 30.0);
}

// The list is three runs, each ordered by time, and not one sorted list: after the last grid line
// at 48000 the bar copies start again at 1000. Code that walks it must not stop at the first time
// that lies too late.
TEST(ChartFile, TriggerListHoldsBarLinesThenBarCopiesThenTheSpeedRecords) {
    PatternMap chart = Load({
        tests::Speed(9000, 1100),
        Record(Trigger::BAR, 6000, 5, 9, 3),
        Note(20000, 2),
        Record(Trigger::BAR, 1000, 4),
        tests::Speed(3000, 800),
    });
    const auto& list = chart.TriggerNoteInfos();
    // TimeLength 50 s: 25 bar lines, then the two bars by time, then the two speeds by time.
    ASSERT_EQ(list.size(), 29u);
    std::vector<int32_t> expected = DefaultBarTimes(25);
    expected.insert(expected.end(), {1000, 6000, 3000, 9000});
    EXPECT_EQ(TimesOf(list), expected);
    const NoteInfo& copy = *list[26];
    EXPECT_EQ(copy.Trigger(), Trigger::BAR);
    EXPECT_EQ(copy.Lane(), 0);  // lane and parameterB are not copied
    EXPECT_EQ(copy.ParameterA(), 5);
    EXPECT_EQ(copy.ParameterB(), 0);
    // Bar records are copied into the list while speed records are shared, so a change to a bar
    // entry leaves the chart's record as it was and a change to a speed entry reaches the chart.
    EXPECT_NE(&copy, chart.NoteInfos()[1]);
    EXPECT_EQ(list[27], chart.NoteInfos()[4]);  // the chart's own speed records
    EXPECT_EQ(list[28], chart.NoteInfos()[0]);
    EXPECT_EQ(list[27]->ParameterB(), static_cast<int32_t>(SpeedNoteType::DOWN_1));  // 800 - 1000
    EXPECT_EQ(list[28]->ParameterB(), static_cast<int32_t>(SpeedNoteType::UP_2));    // 1100 - 800
}

TEST(ChartFile, SpeedChangeClasses) {
    struct Case {
        int32_t d;
        SpeedNoteType expected;
    };
    // The cases stand on both sides of each limit, and a limit belongs to the smaller class: 100
    // is still UP_0 and 101 is UP_1, with the same limits below zero.
    const Case cases[] = {
        {0, SpeedNoteType::NONE},           {1, SpeedNoteType::UP_0},      {100, SpeedNoteType::UP_0},
        {101, SpeedNoteType::UP_1},         {200, SpeedNoteType::UP_1},    {201, SpeedNoteType::UP_2},
        {INT32_MAX, SpeedNoteType::UP_2},   {-1, SpeedNoteType::DOWN_0},   {-100, SpeedNoteType::DOWN_0},
        {-101, SpeedNoteType::DOWN_1},      {-200, SpeedNoteType::DOWN_1}, {-201, SpeedNoteType::DOWN_2},
        {INT32_MIN, SpeedNoteType::DOWN_2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(Util::GetSpeedChangeGradeSection(c.d), static_cast<int32_t>(c.expected));
        // The int32 extremes go through the function only, since 1000 + INT32_MAX would overflow a
        // signed int, which is undefined.
        if (c.d < -100000 || c.d > 100000) continue;
        // The same through a chart, whose first speed record is compared with 1000.
        PatternMap chart = Load({tests::Speed(0, 1000 + c.d)});
        EXPECT_EQ(chart.NoteInfos()[0]->ParameterB(), static_cast<int32_t>(c.expected));
    }
}

// The change between two records may need 33 bits: a drop stays a drop and a rise a rise.
TEST(ChartFile, SpeedChangeClassesOfExtremeRecords) {
    struct Case {
        int32_t first, second;
        SpeedNoteType expected;  // of the second record
    };
    // INT32_MAX - INT32_MIN is 4294967295, which wraps to -1 in 32 bits and would class the
    // largest rise as DOWN_0. The last two cases have small differences at the ends of the range,
    // -100 and 101, and must get the ordinary classes.
    const Case cases[] = {
        {1000, INT32_MIN, SpeedNoteType::DOWN_2},
        {INT32_MIN, INT32_MAX, SpeedNoteType::UP_2},
        {INT32_MAX, INT32_MIN, SpeedNoteType::DOWN_2},
        {INT32_MAX, INT32_MAX - 100, SpeedNoteType::DOWN_0},
        {INT32_MIN, INT32_MIN + 101, SpeedNoteType::UP_1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        PatternMap chart = Load({tests::Speed(0, c.first), tests::Speed(10, c.second)});
        EXPECT_EQ(chart.NoteInfos()[1]->ParameterB(), static_cast<int32_t>(c.expected));
    }
}

TEST(ChartFile, TriggerBytesMapToCoarseTypesByRange) {
    struct Case {
        int value;
        TriggerType expected;
    };
    const Case cases[] = {
        {0, TriggerType::NORMAL},    {1, TriggerType::UNKNOWN},   {5, TriggerType::UNKNOWN}, {31, TriggerType::UNKNOWN},
        {32, TriggerType::DOC},      {63, TriggerType::DOC},      {64, TriggerType::TIME},   {127, TriggerType::TIME},
        {128, TriggerType::UNKNOWN}, {255, TriggerType::UNKNOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        NoteInfo note(0, 0, static_cast<Trigger>(c.value), 0, 0);
        EXPECT_EQ(note.Type(), c.expected);
        EXPECT_TRUE(note.TypeIs({TriggerType::FX, c.expected}));
        EXPECT_FALSE(note.TypeIs({}));
    }
    NoteInfo bar(0, 0, Trigger::BAR, 0, 0);
    EXPECT_FALSE(bar.TypeIs({TriggerType::BAR, TriggerType::FX}));  // never produced
}

TEST(ChartRecord, WritersAnnounceEachChangeAndModifyAnnouncesOnce) {
    NoteInfo note(100, 1, Trigger::NOTE, 0, 0);
    int changes = 0;
    auto subscription = note.OnValueChangedAsObservable().Subscribe([&](engine::Unit) { ++changes; });
    note.SetTimeMilliseconds(200);
    note.SetLane(3);
    note.SetTrigger(Trigger::ACTION);
    note.SetParameterA(4);
    note.SetParameterB(5);
    EXPECT_EQ(changes, 5);
    note.SetTriggeredTimeMilliseconds(900);  // not a stored field
    EXPECT_EQ(changes, 5);

    // Modify holds back the announcements of the setters called inside it and sends one at the
    // end, so two writes take the count from 5 to 6.
    note.Modify([](NoteInfo& record) {
        record.SetTimeMilliseconds(300);
        record.SetParameterA(6);
    });
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(note.TimeMilliseconds(), 300);
    EXPECT_EQ(note.ParameterA(), 6);
    EXPECT_EQ(note.TriggeredTimeMilliseconds(), 900);

    // A throwing edit passes its exception on and announces nothing, but Modify must lift its hold
    // on the way out; otherwise the SetLane below would stay silent and the count would remain 6.
    EXPECT_THROW(note.Modify([](NoteInfo&) { throw std::runtime_error("edit failed"); }), std::runtime_error);
    EXPECT_EQ(changes, 6);
    note.SetLane(0);  // announcing again after a failed edit
    EXPECT_EQ(changes, 7);
}

// A record read from the file's bytes starts with no scroll time and its writers announcing, whatever
// the stored bytes after its trigger hold (here all ones).
TEST(ChartRecord, ARecordReadFromItsBytesStartsPlainWhateverItsParametersHold) {
    const auto file = ChartBytes({{-7, 4, 0, -1, -1}});
    LittleEndianReader reader(file);
    NoteInfo fromBytes(file.data());
    NoteInfo fromReader(reader);
    PatternMap chart(file, GameMode::NONE);
    std::vector<NoteInfo*> records = {&fromBytes, &fromReader};
    for (NoteInfo* note : chart.NoteInfos()) {
        if (note->Trigger() == Trigger::NOTE) records.push_back(note);
    }
    ASSERT_EQ(records.size(), 3U);
    for (NoteInfo* note : records) {
        EXPECT_EQ(note->TimeMilliseconds(), -7);
        EXPECT_EQ(note->Lane(), 4);
        EXPECT_EQ(note->Trigger(), Trigger::NOTE);
        EXPECT_EQ(note->ParameterA(), -1);
        EXPECT_EQ(note->ParameterB(), -1);
        EXPECT_EQ(note->TriggeredTimeMilliseconds(), 0);
        int changes = 0;
        auto subscription = note->OnValueChangedAsObservable().Subscribe([&](engine::Unit) { ++changes; });
        note->SetLane(1);
        EXPECT_EQ(changes, 1);
    }
}

// Watched records keep their own streams while others are watched and let go, their places given again.
TEST(ChartRecord, EachWatchedRecordHearsOnlyItsOwnChanges) {
    // The subscription is declared last and is therefore destroyed before the note it listens to.
    struct Watched {
        std::unique_ptr<NoteInfo> note;
        int changes = 0;
        engine::Subscription subscription;
    };
    // Sized once and not grown afterwards, because each callback keeps a reference to its entry
    // and a reallocation would leave it dangling.
    std::vector<Watched> watched(6);
    const auto watch = [](Watched& entry, int32_t time) {
        entry.note = std::make_unique<NoteInfo>(time, 0, Trigger::NOTE, 0, 0);
        entry.changes = 0;
        entry.subscription = entry.note->OnValueChangedAsObservable().Subscribe([&entry](engine::Unit) { ++entry.changes; });
    };
    for (std::size_t i = 0; i < watched.size(); ++i) watch(watched[i], static_cast<int32_t>(i));
    // Every other one goes, and new ones take their places.
    for (std::size_t i = 0; i < watched.size(); i += 2) {
        watched[i].subscription = {};
        watched[i].note.reset();
    }
    for (std::size_t i = 0; i < watched.size(); i += 2) watch(watched[i], static_cast<int32_t>(100 + i));
    for (std::size_t i = 0; i < watched.size(); ++i) {
        // Entry i gets i + 1 writes. The first one stores the 0 that parameterA already holds and
        // still counts, so a setter announces even when the value stays the same.
        for (std::size_t edit = 0; edit <= i; ++edit) watched[i].note->SetParameterA(static_cast<int32_t>(edit));
    }
    for (std::size_t i = 0; i < watched.size(); ++i) EXPECT_EQ(watched[i].changes, static_cast<int>(i) + 1) << i;
    // A record in a chart that was watched is let go with the chart.
    {
        PatternMap chart = Load({Note(10, 0), Note(20, 1)});
        int changes = 0;
        auto subscription = chart.NoteInfos()[1]->OnValueChangedAsObservable().Subscribe([&](engine::Unit) { ++changes; });
        chart.NoteInfos()[1]->SetLane(2);
        EXPECT_EQ(changes, 1);
    }
    watched[1].note->SetLane(4);
    EXPECT_EQ(watched[1].changes, 3);
}

TEST(ChartEditing, AddAndRemoveAnnounceAndASpeedRecordRebuildsTheLists) {
    PatternMap chart;
    std::vector<std::pair<char, const NoteInfo*>> events;
    auto added = chart.OnNoteInfoAddedAsObservable().Subscribe([&](NoteInfo* note) { events.emplace_back('+', note); });
    auto removed =
        chart.OnNoteInfoRemovedAsObservable().Subscribe([&](NoteInfo* note) { events.emplace_back('-', note); });

    // Adding a tempo record stores and announces it but leaves the timing lists alone. The speed
    // record added next causes a rebuild, which also picks up the tempo waiting here: 120 bpm
    // before it, 150 after.
    NoteInfo& bpm = chart.AddNote(0, 0, Trigger::SET_BPM, 150000, 4);
    double delta = 0;
    EXPECT_DOUBLE_EQ(chart.GetCurrentBpm(1.0, delta), 120.0);  // not rebuilt for a tempo record
    NoteInfo& speed = chart.AddNote(1000, 0, Trigger::SET_SPEED, 2000, 0);
    EXPECT_DOUBLE_EQ(chart.GetCurrentSpeed(2.0), 2.0);
    EXPECT_DOUBLE_EQ(chart.GetCurrentBpm(1.0, delta), 150.0);  // rebuilt with the speed record

    // A record the chart does not hold is turned away with false and without an event, as the
    // expected list below shows. The same goes for a record already removed.
    NoteInfo stranger(0, 0, Trigger::NOTE, 0, 0);
    EXPECT_FALSE(chart.RemoveNote(stranger));
    EXPECT_TRUE(chart.RemoveNote(speed));
    EXPECT_FALSE(chart.RemoveNote(speed));  // once only
    EXPECT_DOUBLE_EQ(chart.GetCurrentSpeed(2.0), 1.0);
    EXPECT_EQ(chart.NoteInfos().size(), 1u);
    const decltype(events) expected = {{'+', &bpm}, {'+', &speed}, {'-', &speed}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(speed.ParameterA(), 2000);  // a record taken out stays readable
    EXPECT_EQ(chart.ToBytes(), ChartBytes({tests::Bpm(0, 150000, 4)}));
}

TEST(ChartEditing, RecordsKeepTheirPlaceWhileTheChartGrowsAndMoves) {
    PatternMap chart = Load({tests::Speed(0, 1500), Note(10, 0)});
    // This pointer must stay valid through 5000 additions and a move of the whole chart, so the
    // records themselves may not be relocated when the storage grows.
    const NoteInfo* first = chart.NoteInfos()[0];
    std::vector<NoteInfo*> added;
    for (int32_t i = 0; i < 5000; ++i) added.push_back(&chart.AddNote(20 + i, 1, Trigger::NOTE, 0, 0));
    PatternMap moved = std::move(chart);
    ASSERT_EQ(moved.NoteInfos().size(), 5002u);
    EXPECT_EQ(moved.NoteInfos()[0], first);
    for (int32_t i = 0; i < 5000; ++i) {
        ASSERT_EQ(moved.NoteInfos()[static_cast<std::size_t>(i) + 2], added[static_cast<std::size_t>(i)]);
        ASSERT_EQ(added[static_cast<std::size_t>(i)]->TimeMilliseconds(), 20 + i);
    }
    EXPECT_DOUBLE_EQ(moved.GetCurrentSpeed(1.0), 1.5);
}

TEST(ChartEditing, RemovingThroughTheChartsOwnListEntryIsSafe) {
    PatternMap chart = Load({tests::Speed(0, 1500), Note(10, 0)});
    const NoteInfo* seen = nullptr;
    auto removed = chart.OnNoteInfoRemovedAsObservable().Subscribe([&](NoteInfo* note) { seen = note; });
    const NoteInfo* first = chart.NoteInfos()[0];
    // The argument is reached through the very list that loses an entry, so the record must stay
    // readable while the entry goes and the observers run.
    EXPECT_TRUE(chart.RemoveNote(*chart.NoteInfos()[0]));
    EXPECT_EQ(seen, first);
    EXPECT_EQ(first->ParameterA(), 1500);
    EXPECT_DOUBLE_EQ(chart.GetCurrentSpeed(1.0), 1.0);
}

class StageLists : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Logger::SetSink(
            [this](engine::LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
    }
    // The records are out of time order, and two actions share 5000 ms with others between them in
    // the file, so that both the sorting and its handling of ties show.
    static PatternMap Chart() {
        return Load({
            Record(Trigger::ACTION, 5000, 4, 0),
            Record(Trigger::ACTION, 2000, 3, 1),  // spins start early
            Record(Trigger::ACTION, 3000, 3, 2),
            Record(Trigger::ACTION, 4000, 3, 3),
            Record(Trigger::ACTION, 1000, 0, 1),
            Record(Trigger::ACTION, 5000, 9, 0),  // no such action
            Record(Trigger::SYSTEM, 8000, 0),
            Record(Trigger::SYSTEM, 9000, 2),
            Record(Trigger::SYSTEM, 7000, 1),
        });
    }
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

TEST_F(StageLists, ActionsAreQueuedByTimeWithSpinStepsMovedEarlierInTheQueueOnly) {
    PatternMap chart = Chart();
    EXPECT_TRUE(chart.IsIngameActionExist());
    // Records of action 3 with parameterB 1 or 2 are queued 650 ms early, 2000 as 1350 and 3000 as
    // 2350, while the one with 3 stays at 4000.
    const auto actions = chart.GetIngameActionNoteList();
    // Sorted 1000, 2000, 3000, 4000, 5000, 5000 (file order at equal times); the copies keep their places.
    EXPECT_EQ(TimesOf(actions), (std::vector<int32_t>{1000, 1350, 2350, 4000, 5000, 5000}));
    EXPECT_EQ(actions[1]->ParameterB(), 1);
    EXPECT_EQ(actions[4]->ParameterA(), 4);
    EXPECT_EQ(actions[5]->ParameterA(), 9);
    EXPECT_EQ(chart.NoteInfos()[1]->TimeMilliseconds(), 2000);  // the chart's record is not changed
    // A shifted entry is a copy, which leaves the chart's own times as loaded; an entry without a
    // shift is the chart's own record, as index 3 shows.
    EXPECT_NE(actions[1], chart.NoteInfos()[1]);
    EXPECT_EQ(actions[3], chart.NoteInfos()[3]);
}

TEST_F(StageLists, AssetNamesAreListedOnceInOrderOfFirstAppearance) {
    PatternMap chart = Chart();
    // The names follow the queue and not the file: action 0 at 1000 ms comes first though it is
    // the fifth record, and the three records of action 3 give quelvin_panel once.
    EXPECT_EQ(chart.GetIngameActionAssetStringList(),
              (std::vector<std::string>{"fizzwick_panel", "quelvin_panel", "slide_comment", ""}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), std::make_pair(engine::LogLevel::Error, std::string("해당 액션이 없습니다 : 9")));
}

TEST_F(StageLists, SystemStepsAreQueuedByTime) {
    PatternMap chart = Chart();
    EXPECT_TRUE(chart.IsIngameSystem());
    EXPECT_EQ(TimesOf(chart.GetIngameSystemNoteList()), (std::vector<int32_t>{7000, 8000, 9000}));
    EXPECT_EQ(chart.GetIngameSystemResetCount(), 0);
}

TEST_F(StageLists, WithStageActionsOffOnlyTheGameEndCheckIsQueued) {
    UserConfigs::IngameAction.SetValue(false);
    PatternMap chart = Chart();
    EXPECT_FALSE(chart.IsIngameActionExist());
    EXPECT_TRUE(chart.GetIngameActionNoteList().empty());
    EXPECT_TRUE(chart.GetIngameActionAssetStringList().empty());
    // Of the three system steps just the one with parameterA 2 stays. The reset count of 2 equals
    // the number of steps left out; with stage actions on it is 0.
    EXPECT_EQ(TimesOf(chart.GetIngameSystemNoteList()), (std::vector<int32_t>{9000}));
    EXPECT_EQ(chart.GetIngameSystemResetCount(), 2);
    EXPECT_TRUE(PatternMap::IsSystemTriggerNotUseIngameAction(*chart.GetIngameSystemNoteList()[0]));
}

}  // namespace
