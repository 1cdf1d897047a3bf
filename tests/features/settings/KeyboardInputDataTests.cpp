/*
 * Checks the key layout of the five lanes: its default keys, its JSON form, and which layout the
 * helper hands out. A layout keeps two lists side by side, one of KeyCode and one of Key, and both
 * go into the JSON. The helper reads the JSON stored under "none"; when it is absent or
 * unreadable, it stores the default there and returns it. Arcade mode goes past the store and uses
 * its own keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/settings/KeyboardHelper.h"
#include "frame/settings/KeyboardInputData.h"
#include "frame/settings/UserConfigs.h"

namespace {

using engine::Key;
using engine::KeyCode;
using Tonvale::KeyboardHelper;
using Tonvale::UserConfigs;
using Tonvale::UI::KeyboardInputData;

using KeyLists = std::vector<std::vector<KeyCode>>;

TEST(KeyboardInputData, DefaultKeysFollowTheArcadeSwitch) {
    const KeyboardInputData normal(true);
    EXPECT_EQ(normal.GetKeyCodeArray(), (KeyLists{{KeyCode::D}, {KeyCode::F}, {KeyCode::J}, {KeyCode::K}, {KeyCode::L}}));
    EXPECT_EQ(normal.LaneInputListString,
              (std::vector<std::vector<Key>>{{Key::D}, {Key::F}, {Key::J}, {Key::K}, {Key::L}}));
    // The bare numbers matter because the JSON stores them: D is 100 as a KeyCode but 18 as a Key,
    // so the lists cannot be exchanged.
    EXPECT_EQ(static_cast<int>(normal.GetKeyCodeArray()[0][0]), 100);
    EXPECT_EQ(static_cast<int>(normal.LaneInputListString[0][0]), 18);

    UserConfigs::ArcadeMode.SetValue(true);
    const KeyboardInputData arcade(false);
    EXPECT_EQ(arcade.GetKeyCodeArray(), (KeyLists{{KeyCode::Z}, {KeyCode::S}, {KeyCode::X}, {KeyCode::D}, {KeyCode::C}}));
    EXPECT_TRUE(arcade.LaneInputListString.empty());
}

TEST(KeyboardInputData, TheStoredFormReadsBack) {
    KeyboardInputData layout(false);
    // A lane may hold several keys, and their order is kept: Space before J is written as
    // [32,106].
    layout.LaneInputList[2] = {KeyCode::Space, KeyCode::J};
    // Each call appends one lane to the Key list, which starts empty when the constructor is given
    // false.
    for (Key key : {Key::A, Key::S, Key::Space, Key::K, Key::L}) layout.AddKeyCodeList(std::vector<Key>{key});
    const std::string json = layout.ToJson();
    EXPECT_EQ(json,
              "{\"LaneInputList\":[[100],[102],[32,106],[107],[108]],\"LaneInputListString\":[[15],[33],[1],[25],[26]]}");
    const auto read = KeyboardInputData::FromJson(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->LaneInputList, layout.LaneInputList);
    EXPECT_EQ(read->LaneInputListString, layout.LaneInputListString);

    // A wrong shape at any level refuses the whole layout: the root, the lanes, a key given as
    // text, or a number too large for a key code. A good first list does not save a broken second
    // one.
    for (const char* bad : {"", "[]", "{}", "{\"LaneInputList\":[1,2]}", "{\"LaneInputList\":[[\"d\"]]}",
                            "{\"LaneInputList\":[[100]],\"LaneInputListString\":{}}", "{\"LaneInputList\":[[1e40]]}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(KeyboardInputData::FromJson(bad));
    }
}

TEST(KeyboardHelper, TheSavedLayoutOrTheDefaultStoredFirst) {
    // The store must start without a layout, or the default written by the next call could not be
    // told from an older one.
    EXPECT_FALSE(UserConfigs::CheckData(UserConfigs::SettingKeyboard, "none"));
    EXPECT_EQ(KeyboardHelper::GetKeyboardInputData().GetKeyCodeArray()[0], std::vector<KeyCode>{KeyCode::D});
    ASSERT_TRUE(UserConfigs::CheckData(UserConfigs::SettingKeyboard, "none"));
    EXPECT_EQ(*UserConfigs::GetData(UserConfigs::SettingKeyboard, "none"), KeyboardInputData(true).ToJson());

    KeyboardInputData saved(true);
    saved.LaneInputList[4] = {KeyCode::Semicolon};
    UserConfigs::SaveData(UserConfigs::SettingKeyboard, "none", saved.ToJson());
    EXPECT_EQ(KeyboardHelper::GetKeyboardInputData().GetKeyCodeArray()[4], std::vector<KeyCode>{KeyCode::Semicolon});

    // Arcade mode plays its default keys and leaves the saved layout alone.
    UserConfigs::ArcadeMode.SetValue(true);
    EXPECT_EQ(KeyboardHelper::GetKeyboardInputData().GetKeyCodeArray()[4], std::vector<KeyCode>{KeyCode::C});
    EXPECT_EQ(*UserConfigs::GetData(UserConfigs::SettingKeyboard, "none"), saved.ToJson());
}

TEST(KeyboardHelper, AnUnreadableLayoutIsReplacedByTheDefault) {
    // Two levels can break: here the dictionary is sound but its layout is not, and further down
    // the dictionary itself cannot be read. Both end with a default stored again.
    UserConfigs::SaveData(UserConfigs::SettingKeyboard, "none", "{\"LaneInputList\":\"broken\"}");
    EXPECT_EQ(KeyboardHelper::GetKeyboardInputData().GetKeyCodeArray()[1], std::vector<KeyCode>{KeyCode::F});
    EXPECT_EQ(*UserConfigs::GetData(UserConfigs::SettingKeyboard, "none"), KeyboardInputData(true).ToJson());
    UserConfigs::SettingKeyboard.SetValue("not a stored dictionary");
    EXPECT_EQ(KeyboardHelper::GetKeyboardInputData().GetKeyCodeArray()[1], std::vector<KeyCode>{KeyCode::F});
    EXPECT_TRUE(UserConfigs::CheckData(UserConfigs::SettingKeyboard, "none"));
}

}  // namespace
