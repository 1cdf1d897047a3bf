/*
 * Checks the rows StoryMaker builds, both for whole events and one call at a time. Its calls are
 * static and share one list, so what a call leaves there is seen by the next until an event or
 * InitChapter starts the list again. Expected scripts are looked up by key in the localisation
 * tables, which need a started game.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "features/story/player/StoryMaker.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"

namespace {

using Tonvale::UI::CharacterPosition;
using Tonvale::UI::EventKey;
using Tonvale::UI::StoryMaker;

// The game's localisation tables are read at start-up.
class StoryMakerRows : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
    }
};

// Each event: its chapter word, its lines of one character at the left, then one end row.
TEST_F(StoryMakerRows, EveryEventMakesItsLinesThenTheEndRow) {
    struct Case {
        EventKey key;
        const char* chapter;
        int lines;
        const char* character;
    };
    const Case cases[] = {
        {EventKey::FIRST_CLEAR, "firstclear", 2, "zuzu"},
        {EventKey::FIRST_FAIL, "firstfail", 3, "zuzu"},
        {EventKey::MANY_FAIL, "manyfail", 4, "vizi"},
        {EventKey::UNLOCK_MULTI_FINGER_MODE, "unlockmultifingermode", 3, "zuzu"},
        {EventKey::UNLOCK_ABYSS, "unlockabyss", 3, "zuzu"},
        {EventKey::UNLOCK_COSMOS, "unlockcosmos", 4, "zuzu"},
        {EventKey::LESS_ENERGY, "lessenergy", 2, "vizi"},
        {EventKey::LESS_DARKMATTER, "lessdarkmatter", 2, "vizi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        StoryMaker::MakeEvent(c.key);
        const auto& rows = StoryMaker::GetConvList();
        // No InitChapter runs between the cases, so the exact size also shows that MakeEvent drops
        // the previous event's rows. FIRST_CLEAR has 2 lines and gives 3 rows. The assert guards
        // the indexing below.
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.lines + 1));
        for (int i = 0; i < c.lines; ++i) {
            const auto& row = rows[static_cast<size_t>(i)];
            const std::string key = std::string(c.chapter) + ".dialogue." + c.character + ".normal." + std::to_string(i);
            EXPECT_EQ(row.ScriptProduction, "dialogue");
            EXPECT_EQ(row.CharacterKey, c.character);
            EXPECT_EQ(row.StatusKey, "normal");
            EXPECT_EQ(row.CharacterPosition, CharacterPosition::LEFT);
            EXPECT_EQ(row.Script, Tonvale::L::Get(key));
            // The shipped table has a line for every row.
            EXPECT_EQ(row.Script.rfind("None ", 0), std::string::npos) << key;
        }
        const auto& end = rows.back();
        EXPECT_EQ(end.ScriptProduction, "end");
        EXPECT_EQ(end.CharacterKey, "none");
        EXPECT_EQ(end.StatusKey, "none");
        EXPECT_EQ(end.CharacterPosition, CharacterPosition::NONE);
        // The end row does not continue the line numbers: its key has index -1, as in
        // "firstclear.end.none.none.-1".
        EXPECT_EQ(end.Script, Tonvale::L::Get(std::string(c.chapter) + ".end.none.none.-1"));
    }
}

TEST_F(StoryMakerRows, AKeyOutsideTheEventsThrowsAndKeepsTheList) {
    // Fills the list with a known event first: 4 lines by vizi and the end row, 5 rows.
    StoryMaker::MakeEvent(EventKey::MANY_FAIL);
    for (int32_t value : {8, -1, 100}) {
        SCOPED_TRACE(value);
        try {
            StoryMaker::MakeEvent(static_cast<EventKey>(value));
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "eventKey");
        }
        // The key has to be rejected before the list is emptied; a throw after that would leave 0
        // rows here.
        ASSERT_EQ(StoryMaker::GetConvList().size(), 5u);
        EXPECT_EQ(StoryMaker::GetConvList().front().CharacterKey, "vizi");
    }
}

TEST_F(StoryMakerRows, RowsAreAppendedUntilTheListIsEmptied) {
    // The list outlives a test, so rows made earlier in the same process would spoil the count of
    // 2.
    StoryMaker::InitChapter();
    // Index 1 is made before index 0 to show that rows keep the order of the calls.
    StoryMaker::MakeChapter("firstclear", 1, "monologue", "zuzu", "sad", CharacterPosition::RIGHT);
    StoryMaker::MakeChapter("firstclear", 0, "show", "vizi", "normal", CharacterPosition::CENTER);
    const auto& rows = StoryMaker::GetConvList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Script, Tonvale::L::Get("firstclear.monologue.zuzu.sad.1"));
    EXPECT_EQ(rows[0].CharacterPosition, CharacterPosition::RIGHT);
    EXPECT_EQ(rows[1].CharacterKey, "vizi");
    StoryMaker::InitChapter();
    EXPECT_TRUE(StoryMaker::GetConvList().empty());
}

}  // namespace
