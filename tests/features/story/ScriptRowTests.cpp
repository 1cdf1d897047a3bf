/*
 * Builds story rows from dotted keys such as "s.0.0.1.go.await.sleep.15" and checks what comes out
 * of each segment. A strict reading, TryBuild, either gives a row or reports a fault, and the
 * constructor is a lenient reading of the same keys that does not throw. The Row helper joins the
 * two for the cases that expect a well-formed key. The cases need no running game except the one
 * on localised text, whose fixture starts it first. The remaining cases pin the constants, stage
 * slot names and content keys that rows depend on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/story/player/ControlScriptItem2.h"
#include "features/story/player/ScriptNames.h"
#include "features/story/player/ScriptString.h"
#include "features/story/assets/StoryAssetTypes.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"

namespace {

using Tonvale::UI::AssetRect;
using Tonvale::UI::CharacterPosition;
using Tonvale::UI::ControlScriptItem2;
using Tonvale::UI::ScriptNames;
using Tonvale::UI::ScriptString;

// The strict reading comes first so that a refused key fails the test with its reason. It is an
// EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. The
// lenient row returned after a failure lets the caller's remaining checks run instead of
// dereferencing an empty optional.
ControlScriptItem2 Row(const std::string& key) {
    std::string fault;
    std::optional<ControlScriptItem2> row = ControlScriptItem2::TryBuild(key, &fault);
    EXPECT_TRUE(row) << key << ": " << fault;
    return row ? *row : ControlScriptItem2(key);
}

// The number after sleep counts tenths of a second, so 15 becomes 1.5. Of the index segments only
// the minor one is turned into a number; the major index stays the text "0".
TEST(ScriptRows, TheCommonSegmentsAndASleepInTenths) {
    const ControlScriptItem2 row = Row("prologue.0.0.3.go.await.sleep.15");
    EXPECT_EQ(row.ScriptMajorDepartment, "prologue");
    EXPECT_EQ(row.ScriptMinorDepartment, "0");
    EXPECT_EQ(row.ScriptMajorIndex, "0");
    EXPECT_EQ(row.ScriptMinorIndex, 3);
    EXPECT_EQ(row.ScriptGoStop, "go");
    EXPECT_EQ(row.ScriptParallel, "await");
    EXPECT_EQ(row.ScriptActionType, "sleep");
    EXPECT_FLOAT_EQ(row.SleepTime, 1.5f);
    EXPECT_FALSE(row.CharacterKey) << "an argument the action does not set stays null";
}

// Glare's duration is counted in tenths as well: the trailing 5 reads as 0.5, while leaving the
// segment out gives 1.0 and not zero.
TEST(ScriptRows, OptionalSegmentsTakeTheirDefaults) {
    EXPECT_FLOAT_EQ(Row("s.0.0.1.go.await.glare.on").Duration, 1.0f);
    EXPECT_FLOAT_EQ(Row("s.0.0.1.go.await.glare.on.5").Duration, 0.5f);

    // A dialogue key may stop after the character, after the position or later. Without a position
    // the bubble stands on the left, and without a type the type is the word "none", not null. The
    // type is the second segment after the position: in "zuzu.right.y.sad" the y is passed over
    // and "sad" is taken.
    struct DialogueCase {
        const char* key;
        CharacterPosition position;
        const char* type;
    };
    const DialogueCase dialogues[] = {
        {"s.0.0.1.stop.await.dialogue.x.zuzu", CharacterPosition::LEFT, "none"},
        {"s.0.0.1.stop.await.dialogue.x.zuzu.right", CharacterPosition::RIGHT, "none"},
        {"s.0.0.1.stop.await.dialogue.x.zuzu.right.y", CharacterPosition::RIGHT, "none"},
        {"s.0.0.1.stop.await.dialogue.x.zuzu.right.y.sad", CharacterPosition::RIGHT, "sad"},
    };
    for (const DialogueCase& c : dialogues) {
        SCOPED_TRACE(c.key);
        const ControlScriptItem2 row = Row(c.key);
        EXPECT_EQ(row.CharacterKey, "zuzu");
        EXPECT_EQ(row.CharacterPosition, c.position);
        EXPECT_EQ(row.DialogueType, c.type);
    }

    const ControlScriptItem2 asset = Row("s.0.0.2.go.await.asset.show.room.background");
    EXPECT_EQ(asset.AssetFileName, "room");
    EXPECT_EQ(asset.AssetTransform, "background");
    // The two action values of an asset are set to empty strings when the key ends early, whereas
    // the two character actions below stay null. Code that tests for presence has to tell these
    // two cases apart.
    EXPECT_EQ(asset.AssetActionValue1, std::optional<std::string>(""));
    EXPECT_EQ(asset.AssetActionValue2, std::optional<std::string>(""));

    const ControlScriptItem2 character = Row("s.0.0.3.go.await.character.show.zuzu.center");
    EXPECT_EQ(character.CharacterStatus, "show");
    EXPECT_EQ(character.CharacterPosition, CharacterPosition::CENTER);
    EXPECT_FALSE(character.CharacterAction1);
    EXPECT_FALSE(character.CharacterAction2);
    const ControlScriptItem2 full = Row("s.0.0.3.go.await.character.changeemotion.zuzu.both.2.fade");
    EXPECT_EQ(full.CharacterPosition, CharacterPosition::BOTH);
    EXPECT_EQ(full.CharacterAction1, "2");
    EXPECT_EQ(full.CharacterAction2, "fade");
}

// The same field can be filled from different actions: ChoiceVisitKey comes from both choice and
// changeindex, and AssetFileName from asset, sfx and sfx_random. A field has meaning only together
// with ScriptActionType.
TEST(ScriptRows, EachActionReadsItsOwnArguments) {
    const ControlScriptItem2 narration = Row("s.0.0.1.go.await.narration.center.show");
    EXPECT_EQ(narration.DialoguePosition, "center");
    EXPECT_EQ(narration.NarrationAction, "show");
    EXPECT_EQ(narration.DialogueType, "none");
    const ControlScriptItem2 shuffle = Row("s.0.0.1.go.await.camerawork.shuffle");
    EXPECT_EQ(shuffle.CameraAction, "shuffle");
    EXPECT_FALSE(shuffle.CameraDirection) << "not read for a shake";
    const ControlScriptItem2 move = Row("s.0.0.1.go.await.camerawork.move.left.slow");
    EXPECT_EQ(move.CameraDirection, "left");
    EXPECT_EQ(move.ActionSpeed, "slow");
    const ControlScriptItem2 choice = Row("s.0.0.1.go.await.choice.choiceaddbutton.normal.yes");
    EXPECT_EQ(choice.AssetAction, "choiceaddbutton");
    EXPECT_EQ(choice.ChoiceAction, "normal");
    EXPECT_EQ(choice.ChoiceVisitKey, "yes");
    EXPECT_EQ(Row("s.0.0.1.go.await.choicevisit.yes").VisitKey, "yes");
    EXPECT_EQ(Row("s.0.0.1.go.await.changeindex.yes").ChoiceVisitKey, "yes");
    EXPECT_EQ(Row("s.0.0.1.go.await.wwiseloadbank.story").WWiseCommand, "story");
    EXPECT_EQ(Row("s.0.0.1.go.await.wwise.terminate").WWiseCommand, "terminate");
    EXPECT_EQ(Row("s.0.0.1.go.await.sfx.door").AssetFileName, "door");
    EXPECT_EQ(Row("s.0.0.1.go.await.vibration.250").VibrationMilliSecond, 250);
    EXPECT_EQ(Row("s.0.0.1.go.await.dialogueeffect.show.glitch").DialogueEffectOption, "glitch");
    EXPECT_EQ(Row("s.0.0.1.go.await.blind.on").BlindOption, "on");
    EXPECT_EQ(Row("s.0.0.-1.go.await.dialogueremove").ScriptMinorIndex, -1);
    // The last segment is the number of variants, and the drawn number replaces {0}, counting from
    // zero: 3 gives hit0, hit1 or hit2. The draw is random, so it is repeated to make an
    // out-of-range result such as hit3 likely to show.
    for (int i = 0; i < 20; ++i) {
        const std::optional<std::string> drawn = Row("s.0.0.1.go.await.sfx_random.hit{0}.3").AssetFileName;
        ASSERT_TRUE(drawn == "hit0" || drawn == "hit1" || drawn == "hit2") << drawn.value_or("(null)");
    }
    // An action word that has no reading of its own is still a row, even in the strict reading.
    // Its word is kept and its arguments are left unread.
    const ControlScriptItem2 unknown = Row("s.0.0.1.go.await.wave.hello");
    EXPECT_EQ(unknown.ScriptActionType, "wave");
    EXPECT_FALSE(unknown.AssetAction);
}

// A key that cannot become a row is refused with its reason, never half read.
TEST(ScriptRows, KeysThatAreNoRowsAreRefused) {
    // The reasons differ: an index or number that does not parse to its end (x, 1x, half), a
    // missing required argument, a random count of zero, a placeholder other than {0}, too few
    // common segments, and an index too large for a 32-bit integer.
    for (const char* key : {"s.0.0.x.go.await.sleep.1", "s.0.0.1.go.await.sleep", "s.0.0.1.go.await.sleep.1x",
                            "s.0.0.1.go.await.character.show.zuzu", "s.0.0.1.go.await.camerawork.move.left",
                            "s.0.0.1.go.await.dialogue.x", "s.0.0.1.go.await.asset.show.room", "s.0.0.1.go.await.glare.on.half",
                            "s.0.0.1.go.await.sfx_random.hit{0}.0", "s.0.0.1.go.await.sfx_random.hit{x}.2", "s.0.0", "s.0.0.1.go.await",
                            "s.0.0.99999999999.go.await.sleep.1"}) {
        SCOPED_TRACE(key);
        std::string fault;
        EXPECT_FALSE(ControlScriptItem2::TryBuild(key, &fault));
        EXPECT_FALSE(fault.empty());
        EXPECT_NO_THROW(ControlScriptItem2{key}) << "the lenient reading never throws";
    }
    // With two segments there is nothing at the action's place, so the lenient row carries an
    // empty action type.
    EXPECT_EQ(ControlScriptItem2("too.short").ScriptActionType, "");
}

// Words are matched with their case, so "Left" falls to NONE like an unknown word. The last check
// shows that a trailing dot counts as a position segment that is present but empty: that key
// builds, while the same key without the dot is refused.
TEST(ScriptRows, PositionWords) {
    EXPECT_EQ(ControlScriptItem2::ChangeStringToCharacterPosition("left"), CharacterPosition::LEFT);
    EXPECT_EQ(ControlScriptItem2::ChangeStringToCharacterPosition("center"), CharacterPosition::CENTER);
    EXPECT_EQ(ControlScriptItem2::ChangeStringToCharacterPosition("right"), CharacterPosition::RIGHT);
    EXPECT_EQ(ControlScriptItem2::ChangeStringToCharacterPosition("both"), CharacterPosition::BOTH);
    for (const char* word : {"none", "top", "", "Left"}) EXPECT_EQ(ControlScriptItem2::ChangeStringToCharacterPosition(word), CharacterPosition::NONE) << word;
    EXPECT_EQ(Row("s.0.0.1.go.await.character.show.zuzu.").CharacterPosition, CharacterPosition::NONE);
}

// The game's tables are read at start-up.
class ScriptRowTexts : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
    }
};

// The text is looked up by the full key, so it has to be added before the row is built. A key
// without a text yields "None " followed by the key itself, not an empty string.
TEST_F(ScriptRowTexts, TheTextIsTheKeysLocalisedValue) {
    const std::string table = "key,en\ns.0.0.7.stop.await.dialogue.x.zuzu.left,Hello there\n";
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    EXPECT_EQ(Row("s.0.0.7.stop.await.dialogue.x.zuzu.left").Script, "Hello there");
    EXPECT_EQ(Row("s.0.0.8.stop.await.sleep.1").Script, "None s.0.0.8.stop.await.sleep.1");
}

// Several of these constants are the very words spelled in the keys above, such as camerawork,
// wwiseloadbank, dialogueremove and sfx_random, so a changed spelling here would part the code
// from its script rows.
TEST(ScriptRows, TheVocabulary) {
    EXPECT_EQ(ScriptString::CAMERA_WORK, "camerawork");
    EXPECT_EQ(ScriptString::W_WISE_LOAD_BANK, "wwiseloadbank");
    EXPECT_EQ(ScriptString::DIALOGUE_REMOVE, "dialogueremove");
    EXPECT_EQ(ScriptString::GO_LOOP, "goloop");
    EXPECT_EQ(ScriptString::SFX_RANDOM, "sfx_random");
    EXPECT_EQ(ScriptString::W_WISE_TERMINATE, "terminate");
    EXPECT_EQ(ScriptString::USERNAME, "[USERNICKNAME]");
    EXPECT_EQ(ScriptString::ZOVE, "zove.initium");
    EXPECT_EQ(ScriptString::CONSTELLATION_CONNECTION, "constellationconnection.{0}");
}

// Case is ignored but the underscore is not: "front left" with a space finds no slot. The way back
// from a slot to its name gives upper case.
TEST(ScriptRows, StageSlotNamesIgnoreCase) {
    EXPECT_EQ(Tonvale::UI::AssetRectFromName("front_left"), AssetRect::FRONT_LEFT);
    EXPECT_EQ(Tonvale::UI::AssetRectFromName("BACKGROUND"), AssetRect::BACKGROUND);
    EXPECT_EQ(Tonvale::UI::AssetRectFromName("Back_Asset"), AssetRect::BACK_ASSET);
    EXPECT_FALSE(Tonvale::UI::AssetRectFromName("front left"));
    EXPECT_EQ(Tonvale::UI::AssetRectName(AssetRect::FRONT_ASSET), "FRONT_ASSET");
}

// A row's names reach the content only as plain names joined to their prefix.
TEST(ScriptRows, OnlyPlainNamesBecomeContentKeys) {
    // Letters of both cases, digits, underscore and hyphen are accepted, and the name is appended
    // to the prefix unchanged.
    for (const char* name : {"zuzu", "bg_room-2", "A9"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ScriptNames::ContentKey("character.", name, "character"), std::string("character.") + name);
    }
    // Refusal gives no key at all, not a cleaned one. Besides the empty name and path characters,
    // the list covers a percent escape, a trailing newline and a letter outside ASCII.
    for (const char* name : {"", "a/b", "..", "a\\b", "a b", "/etc", "a%2fb", "zuzu\n", "\xc3\xa9"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ScriptNames::ContentKey("storyasset_", name, "asset"));
    }
}

}  // namespace
