/*
 * Checks how the lane modes move the notes of a chart while it loads. MIRROR flips the five lanes,
 * RANDOM applies one shuffled map to all notes, and SPECIAL_RANDOM cuts the chart into sections
 * and shuffles the map again for every section. The expected lanes come from replaying the same
 * seeded generator next to the chart, and comparing both generator states afterwards shows that no
 * extra number was drawn. Records other than notes keep their lanes, though they count for the
 * length that the sections are cut from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "play/ChartBuilder.h"
#include "play/field/ChartFormatException.h"
#include "play/field/LaneMode.h"
#include "play/field/PatternMap.h"

namespace {

using namespace Tonvale;
using tests::ChartBytes;
using tests::ChartRecord;
using tests::Load;
using tests::Note;
using tests::NoteLanes;
using tests::Record;
using Section = LaneMode::Section;

// The five swaps of one shuffle, replayed from the same generator to tell what the lanes should be.
void ReplayShuffle(LaneMode::LaneMap& map, engine::RandomGenerator& random) {
    // Five swaps of two draws make ten numbers per shuffle. The draws must stay in this order, and
    // a swap of a lane with itself still uses up two numbers, or the replay drifts from the chart.
    for (int swap = 0; swap < 5; ++swap) {
        const int first = random.Range(0, 5);
        const int second = random.Range(0, 5);
        std::swap(map[first], map[second]);
    }
}

std::vector<Section> SectionsOf(std::initializer_list<ChartRecord> records) {
    return LaneMode::SpecialRandomSections(Load(records).NoteInfos());
}

TEST(LaneModes, MirrorSwapsOuterLanesAndTwiceGivesTheChartBack) {
    const auto file = ChartBytes({Note(0, 0), Note(100, 1, 300), Note(200, 2), Note(300, 3), Note(400, 4),
                                  Record(Trigger::ACTION, 500, 1, 0, 3)});
    PatternMap mirrored(file, GameMode::MIRROR);
    EXPECT_EQ(NoteLanes(mirrored), (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(mirrored.NoteInfos()[5]->Lane(), 3);  // triggers keep their lanes
    // ToBytes writes the moved lanes, so loading the result mirrored once more must restore the
    // file byte for byte.
    EXPECT_EQ(PatternMap(mirrored.ToBytes(), GameMode::MIRROR).ToBytes(), file);
}

TEST(LaneModes, RandomMovesEveryNoteByOneShuffleOfTheLanes) {
    std::vector<ChartRecord> records;
    for (int32_t time = 0; time < 2000; time += 250) {
        for (uint8_t lane = 0; lane < 5; ++lane) {
            if ((time / 250 + lane) % 3 != 0) records.push_back(Note(time, lane));  // chords of two to four notes
        }
    }
    records.push_back(Record(Trigger::BAR, 100, 0, 0, 2));
    const auto file = ChartBytes(records);
    std::set<std::vector<int>> arrangements;
    for (int32_t seed : {1, 2, 3, 42, 2024, -9}) {
        SCOPED_TRACE(seed);
        engine::RandomGenerator random(seed);
        PatternMap chart(file, GameMode::RANDOM, &random);

        engine::RandomGenerator replay(seed);
        LaneMode::LaneMap map = {0, 1, 2, 3, 4};
        ReplayShuffle(map, replay);
        std::map<int32_t, std::set<int>> chords;
        // Stops before the last record, the BAR, which is checked after the loop and must stay in
        // lane 2.
        for (std::size_t i = 0; i + 1 < records.size(); ++i) {
            const auto& note = chart.NoteInfos()[i];
            EXPECT_EQ(note->Lane(), map[records[i].lane]);
            // insert reports false if the lane is already taken at that time, which would mean
            // that the map sends two lanes to one.
            EXPECT_TRUE(chords[note->TimeMilliseconds()].insert(note->Lane()).second) << "two notes share a lane";
        }
        EXPECT_EQ(chart.NoteInfos().back()->Lane(), 2);
        EXPECT_EQ(random.State(), replay.State());  // exactly ten draws
        arrangements.insert(NoteLanes(chart));
    }
    EXPECT_GT(arrangements.size(), 1u);
}

TEST(LaneModes, WithoutAGeneratorTheShufflesDrawFromTheEnginesSharedOne) {
    // The note at 20000 stretches the chart so that SPECIAL_RANDOM has sections to shuffle; the
    // chord at 0 shows the result.
    const auto file = ChartBytes({Note(0, 0), Note(0, 1), Note(0, 2), Note(0, 3), Note(0, 4), Note(20000, 1)});
    for (GameMode mode : {GameMode::RANDOM, GameMode::SPECIAL_RANDOM}) {
        SCOPED_TRACE(static_cast<int>(mode));
        engine::Random::InitState(77);
        PatternMap shared(file, mode);
        engine::RandomGenerator own(77);
        PatternMap seeded(file, mode, &own);
        EXPECT_EQ(NoteLanes(shared), NoteLanes(seeded));
        EXPECT_EQ(engine::Random::State(), own.State());
    }
}

TEST(LaneModes, ANoteBeyondLaneFourFailsEveryModeThatMovesLanes) {
    // Lane 5 is one past the field. NONE loads it untouched, while a mode that moves lanes has
    // targets for 0 to 4 alone and must refuse the chart.
    const auto file = ChartBytes({Note(0, 1), Note(500, 5), Note(20000, 2)});
    struct Case {
        GameMode mode;
        bool fails;
    };
    const Case cases[] = {
        {GameMode::NONE, false}, {GameMode::MIRROR, true}, {GameMode::RANDOM, true}, {GameMode::SPECIAL_RANDOM, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        if (!c.fails) {
            EXPECT_EQ(NoteLanes(PatternMap(file, c.mode)), (std::vector<int>{1, 5, 2}));
            continue;
        }
        try {
            PatternMap chart(file, c.mode);
            ADD_FAILURE() << "loaded";
        } catch (const ChartFormatException& error) {
            EXPECT_EQ(std::string(error.what()), "the note at 500 ms is in lane 5; lanes are 0 to 4");
        }
    }
    // A trigger's lane is not a lane of the field.
    EXPECT_EQ(Load({Note(0, 4), Record(Trigger::ACTION, 0, 1, 0, 200)}, GameMode::MIRROR).NoteInfos()[1]->Lane(), 200);
}

TEST(SpecialRandom, SectionsAreHundredthsOfTheChart) {
    const auto sections = SectionsOf({Note(0, 0), Note(10000, 1)});  // step 100
    // The step is 10000 / 100 = 100, and the last section runs from 9800 to 9900. Notes later than
    // that are in no section.
    ASSERT_EQ(sections.size(), 99u);  // the section that would end at the chart's end is not walked
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i], (Section{int64_t(i) * 100, int64_t(i) * 100 + 100}));
    }
}

TEST(SpecialRandom, SectionEndsMoveOffHoldsAndCloseNotes) {
    struct Case {
        const char* name;
        std::vector<ChartRecord> extra;
        std::vector<Section> expected;  // the first sections
    };
    // An end caught by a hold goes to 100 ms past it: 150 + 300 + 100 = 550. An end less than 25
    // ms from a note moves on by 25 until it is clear: with a note at 210, 200 becomes 225, still
    // 15 off, then 250. The next end returns to the grid of 100, so the section after a moved end
    // is shorter.
    const Case cases[] = {
        {"a hold across an end: 100 ms past the hold",
         {Note(150, 2, 300)},
         {{0, 100}, {100, 550}, {550, 600}, {600, 700}}},
        {"two holds across: past the later",
         {Note(150, 2, 300), Note(180, 3, 500)},
         {{0, 100}, {100, 780}, {780, 800}}},
        {"a note within 25 ms after: twice", {Note(210, 2)}, {{0, 100}, {100, 250}, {250, 300}}},
        {"a note within 25 ms before", {Note(190, 2)}, {{0, 100}, {100, 225}, {225, 300}}},
        {"a chain of close notes", {Note(190, 2), Note(230, 3)}, {{0, 100}, {100, 275}, {275, 300}}},
        {"25 ms off is outside", {Note(175, 2), Note(325, 3)}, {{0, 100}, {100, 200}, {200, 300}, {300, 400}}},
        {"a hold that ends near an end", {Note(120, 1, 60)}, {{0, 100}, {100, 225}, {225, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ChartRecord> records = {Note(0, 0), Note(10000, 1)};
        records.insert(records.end(), c.extra.begin(), c.extra.end());
        const auto sections =
            LaneMode::SpecialRandomSections(PatternMap(ChartBytes(records), GameMode::NONE).NoteInfos());
        ASSERT_GE(sections.size(), c.expected.size());
        EXPECT_EQ(std::vector<Section>(sections.begin(), sections.begin() + c.expected.size()), c.expected);
    }
}

TEST(SpecialRandom, EveryRecordKindCountsForTheChartsExtent) {
    // A tempo's parameterA reaches far: 150000 makes the step 1500.
    const auto sections = SectionsOf({Note(0, 0), Note(10000, 1), tests::Bpm(0, 150000, 4)});
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections[0], (Section{0, 1500}));
    // 99 sections of 1500 end at 148500, as the last hundredth is left out here too.
    EXPECT_EQ(sections.back().End, 148500);
}

// Without a section nothing may be shuffled: the bytes come back unchanged, and the generator
// stands where a fresh one with seed 5 stands. In the 99 ms chart, for example, a hundredth of the
// length is less than one millisecond.
TEST(SpecialRandom, ChartsItCannotCutAreLeftAsTheyAre) {
    struct Case {
        const char* name;
        std::vector<ChartRecord> records;
    };
    const Case cases[] = {
        {"within one step", {Note(9950, 0), Note(9990, 1), Note(10000, 3)}},
        {"shorter than 100 ms", {Note(0, 1), Note(50, 3), Note(99, 4)}},
        {"before time 0", {Note(-5000, 1), Note(-100, 2)}},
        {"reaching far before time 0", {Note(-100000000, 1), Note(10000, 2), Note(5000, 3)}},
        {"a single record", {Note(3000, 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = ChartBytes(c.records);
        EXPECT_TRUE(LaneMode::SpecialRandomSections(PatternMap(file, GameMode::NONE).NoteInfos()).empty());
        engine::RandomGenerator random(5);
        PatternMap chart(file, GameMode::SPECIAL_RANDOM, &random);
        EXPECT_EQ(chart.ToBytes(), file);
        EXPECT_EQ(random.State(), engine::RandomGenerator(5).State());  // nothing drawn
    }
    EXPECT_TRUE(LaneMode::SpecialRandomSections({}).empty());
}

TEST(SpecialRandom, EachSectionMovesItsNotesByAFurtherShuffleOfTheSameMap) {
    std::vector<ChartRecord> records;
    // The chords sit at 50, 150 and so on, 50 ms from both ends of their section, far enough that
    // no end is moved.
    for (int32_t time = 50; time < 10000; time += 100) {
        for (uint8_t lane = 0; lane < 5; ++lane) records.push_back(Note(time, lane));  // one chord a section
    }
    records.push_back(Note(10000, 3));
    records.push_back(Record(Trigger::FANCY_EFFECT, 0, 0, 0, 1));  // starts the walk at 0
    const auto file = ChartBytes(records);
    engine::RandomGenerator random(11);
    PatternMap chart(file, GameMode::SPECIAL_RANDOM, &random);

    engine::RandomGenerator replay(11);
    LaneMode::LaneMap map = {0, 1, 2, 3, 4};
    // No record has this time, so the first chord already triggers a shuffle.
    int32_t sectionTime = -1;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ChartRecord& record = records[i];
        SCOPED_TRACE(::testing::Message() << record.time << " ms, lane " << int(record.lane));
        if (record.trigger != 0) {
            EXPECT_EQ(chart.NoteInfos()[i]->Lane(), record.lane);
            continue;
        }
        if (record.time >= 9900) {  // past the last section
            EXPECT_EQ(chart.NoteInfos()[i]->Lane(), record.lane);
            continue;
        }
        if (record.time != sectionTime) {
            // map is carried on, not reset, so a section's lanes come from all the shuffles so
            // far.
            ReplayShuffle(map, replay);
            sectionTime = record.time;
        }
        EXPECT_EQ(chart.NoteInfos()[i]->Lane(), map[record.lane]);
    }
    // 99 sections of ten draws each; the notes from 9900 on take none.
    EXPECT_EQ(random.State(), replay.State());
}

TEST(SpecialRandom, NoSectionEndCutsAHoldOfARealLookingChart) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const auto file = ChartBytes(tests::SampleChart(seed));
        PatternMap chart(file, GameMode::NONE);
        const auto sections = LaneMode::SpecialRandomSections(chart.NoteInfos());
        // Ends pushed past holds swallow grid steps, so a chart may have fewer than 99 sections.
        ASSERT_GT(sections.size(), 50u);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            if (i > 0) {
                // Sections touch, so no note between the first start and the last end is left out.
                EXPECT_EQ(sections[i].Start, sections[i - 1].End);
            }
            for (const auto& note : chart.NoteInfos()) {
                if (note->Trigger() != Trigger::NOTE) continue;
                // Widened before adding, so that a late time with a long hold cannot overflow 32
                // bits.
                const int64_t end = int64_t{note->TimeMilliseconds()} + note->ParameterA();
                // An end at or before the note's start does not cut it; one after the start, up to
                // and including the hold's end, would. A note of length 0 cannot meet both
                // conditions.
                EXPECT_FALSE(note->TimeMilliseconds() < sections[i].End && sections[i].End <= end);
            }
        }
        // The shuffled chart still has every chord in distinct lanes and every hold whole.
        engine::RandomGenerator random(static_cast<int32_t>(seed));
        PatternMap shuffled(file, GameMode::SPECIAL_RANDOM, &random);
        std::map<int32_t, std::set<int>> chords;
        for (std::size_t i = 0; i < shuffled.NoteInfos().size(); ++i) {
            const auto& note = shuffled.NoteInfos()[i];
            EXPECT_EQ(note->ParameterA(), chart.NoteInfos()[i]->ParameterA());
            if (note->Trigger() != Trigger::NOTE) continue;
            EXPECT_LT(note->Lane(), 5);
            EXPECT_TRUE(chords[note->TimeMilliseconds()].insert(note->Lane()).second);
        }
    }
}

}  // namespace
