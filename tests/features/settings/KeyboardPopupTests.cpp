// The lane-key popup: the stored defaults, capturing a key with its duplicate alert, the limits of a
// lane, resetting, saving, the chips' labels, and a screenshot.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/input/Keyboard.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/settings/KeyboardHelper.h"
#include "frame/settings/KeyboardInputData.h"
#include "features/settings/KeyboardLaneControls.h"
#include "features/settings/PopupSettingKeyboard.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using engine::Key;
using engine::KeyCode;
using Tonvale::KeyboardHelper;
using Tonvale::L;
using Tonvale::UserConfigs;
using Tonvale::UI::ControlKeyCode;
using Tonvale::UI::ControlLaneInput;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupSettingKeyboard;
using Tonvale::UI::PopupSettingKeyboardArgs;

// Drives the lane-key popup through a running test host, with simulated taps and key presses, and
// checks what it shows and what it stores. A test opens the popup, taps a lane's add button to
// start capturing, presses a key and reads the row's chips back as text. The stored setting is
// compared as raw JSON text, separately from the chips, because edits live in the rows until the
// save button writes them. A popup pointer is good until that popup closes, so tests that reopen
// it fetch a new one. One test builds a chip without the popup to check its labels.
const char* const kNormalLayout =
    "{\"LaneInputList\":[[100],[102],[106],[107],[108]],\"LaneInputListString\":[[18],[20],[24],[25],[26]]}";
// The arcade switch selects this layout as the default. The d key sits in lane 3 here and in lane
// 0 of the normal layout, with the same pair of numbers, 100 and 18.
const char* const kArcadeLayout =
    "{\"LaneInputList\":[[122],[115],[120],[100],[99]],\"LaneInputListString\":[[40],[33],[38],[18],[17]]}";

class KeyboardPopup : public accounttest::AccountPopupTest {
protected:
    PopupSettingKeyboard* OpenKeyboard() { return Open<PopupSettingKeyboard>(PopupSettingKeyboardArgs()); }
    // Gives "(none)" when no text comes back at all, so a failed comparison prints something
    // readable instead of dereferencing an empty result.
    static std::string StoredLayout() {
        const auto text = UserConfigs::GetData(UserConfigs::SettingKeyboard, "none");
        return text ? *text : "(none)";
    }
    // Returns a reference into the open popup, so it must not be used after that popup closes.
    // Lanes count from 0 to 4, and the index is not checked.
    static ControlLaneInput& Row(PopupSettingKeyboard& popup, int lane) { return *popup.CTR_LaneInputList[static_cast<size_t>(lane)]; }
    // The labels of a row's shown chips, in their order on screen.
    static std::vector<std::string> Labels(ControlLaneInput& row) {
        std::vector<std::string> labels;
        engine::GameObject& grid = row.RectGridKeyCode->GetGameObject();
        for (int32_t i = 0; i < grid.ChildCount(); ++i) {
            engine::GameObject& child = *grid.GetChild(i);
            // Hidden children of the grid are passed over, so the result holds what the player
            // sees, not every chip object that exists.
            if (!child.ActiveSelf()) continue;
            labels.push_back(child.GetComponent<ControlKeyCode>()->TextKey->GetText());
        }
        return labels;
    }
    static std::vector<std::vector<std::string>> AllLabels(PopupSettingKeyboard& popup) {
        std::vector<std::vector<std::string>> all;
        for (int lane = 0; lane < 5; ++lane) all.push_back(Labels(Row(popup, lane)));
        return all;
    }
    // The popup counts as waiting for a key while its capture overlay is active.
    static bool Awaiting(PopupSettingKeyboard& popup) { return popup.RectGetInputKeyEvent->ActiveSelf(); }
    // Holds the key down for one step so that the popup can see the press, then releases it and
    // runs two more steps for the reaction. Without the release, a later press of the same key
    // would not be a new one.
    void Press(KeyCode key) {
        host.PressKey(key);
        host.Step();
        host.ReleaseKey(key);
        host.Step(2);
    }
    // The index is a position in the row's current chip list, so it shifts when an earlier chip
    // goes: after f is removed from f, a, space, index 1 means space.
    void TapChip(ControlLaneInput& row, size_t index) { Tap(*row.CTR_KeyCodeList[index]->ButtonSelf); }
};

TEST_F(KeyboardPopup, AnEmptySettingGetsTheDefaultsOfTheArcadeSwitchStoredAndShown) {
    // The test needs a setting that starts out absent; otherwise the layout found below might not
    // come from the default.
    ASSERT_FALSE(UserConfigs::CheckData(UserConfigs::SettingKeyboard, "none"));
    PopupSettingKeyboard* popup = OpenKeyboard();
    ASSERT_TRUE(popup);
    EXPECT_EQ(StoredLayout(), kNormalLayout);
    using Labelled = std::vector<std::vector<std::string>>;
    EXPECT_EQ(AllLabels(*popup), (Labelled{{"d"}, {"f"}, {"j"}, {"k"}, {"l"}}));
    EXPECT_EQ(popup->PopupTitle(), "setting_keybord");
    EXPECT_FALSE(Awaiting(*popup));
    popup->Close();
    host.Step(2);

    UserConfigs::ArcadeMode.SetValue(true);
    // Emptying the setting makes the next opening choose a default again. The arcade switch alone
    // would not do it, as the last part of this test shows.
    UserConfigs::SettingKeyboard.SetValue("");
    popup = OpenKeyboard();
    ASSERT_TRUE(popup);
    EXPECT_EQ(StoredLayout(), kArcadeLayout);
    EXPECT_EQ(AllLabels(*popup), (Labelled{{"z"}, {"s"}, {"x"}, {"d"}, {"c"}}));
    popup->Close();
    host.Step(2);

    // A stored value that is no layout is replaced by the default one; a readable one is kept.
    UserConfigs::SettingKeyboard.SetValue("not a stored dictionary");
    popup = OpenKeyboard();
    ASSERT_TRUE(popup);
    EXPECT_EQ(StoredLayout(), kArcadeLayout);
    popup->Close();
    host.Step(2);
    // With the switch off the default would be the normal layout. The arcade one must survive,
    // because the stored text is readable and so is not replaced.
    UserConfigs::ArcadeMode.SetValue(false);
    popup = OpenKeyboard();
    ASSERT_TRUE(popup);
    EXPECT_EQ(StoredLayout(), kArcadeLayout);
    EXPECT_EQ(Labels(Row(*popup, 0)), std::vector<std::string>{"z"});
}

TEST_F(KeyboardPopup, ABoundKeyShowsTheAlertAndTheNextKeyGoesToTheSameLane) {
    PopupSettingKeyboard* popup = OpenKeyboard();
    ASSERT_TRUE(popup);
    // Pressed before any add button was tapped, so the press has no lane to go to.
    Press(KeyCode::Q);
    EXPECT_EQ(Labels(Row(*popup, 0)), std::vector<std::string>{"d"}) << "no key is taken before the add button";

    Tap(*Row(*popup, 0).ButtonAddInput);
    EXPECT_TRUE(Awaiting(*popup));
    EXPECT_TRUE(popup->isGetInputKeyEvent);
    Press(KeyCode::K);  // lane 3's key
    EXPECT_EQ(TopText(), L::Get("popup.settingkeyboard.duplicatekey"));
    EXPECT_EQ(TopText(), "That key is already in use.");
    EXPECT_FALSE(popup->isGetInputKeyEvent) << "no key is taken while the alert is open";
    // The alert is still up, so this press must be dropped and not kept for later: W appears in no
    // row after the alert closes.
    Press(KeyCode::W);
    EXPECT_EQ(Labels(Row(*popup, 0)), std::vector<std::string>{"d"});
    DismissAlert();
    EXPECT_TRUE(Awaiting(*popup)) << "the overlay stays for the next key";
    EXPECT_TRUE(popup->isGetInputKeyEvent);
    // No second tap on the add button is made. The lane selected before the duplicate is still the
    // target, and the accepted key then ends the capture and clears the selection.
    Press(KeyCode::Q);
    EXPECT_EQ(Labels(Row(*popup, 0)), (std::vector<std::string>{"d", "q"}));
    EXPECT_EQ(Labels(Row(*popup, 3)), std::vector<std::string>{"k"});
    EXPECT_FALSE(Awaiting(*popup));
    EXPECT_FALSE(popup->SelectedLaneInput);

    // Its own key again is refused too.
    Tap(*Row(*popup, 0).ButtonAddInput);
    Press(KeyCode::D);
    EXPECT_EQ(TopText(), "That key is already in use.");
    DismissAlert();
    Press(KeyCode::Slash);
    EXPECT_EQ(Labels(Row(*popup, 0)), (std::vector<std::string>{"d", "q", "/"}));
    EXPECT_EQ(StoredLayout(), kNormalLayout) << "nothing is stored before the save";
}

TEST_F(KeyboardPopup, AFourthKeyIsIgnoredTheLastKeyStaysAndResetsGiveTheRowsKey) {
    PopupSettingKeyboard* popup = OpenKeyboard();
    ASSERT_TRUE(popup);
    ControlLaneInput& lane1 = Row(*popup, 1);
    // Each accepted key ends the capture, so the add button is tapped again for every key. Lane 1
    // starts with f and reaches its limit of three with these two.
    for (KeyCode key : {KeyCode::A, KeyCode::Space}) {
        Tap(*lane1.ButtonAddInput);
        Press(key);
    }
    EXPECT_EQ(Labels(lane1), (std::vector<std::string>{"f", "a", " "}));
    Tap(*lane1.ButtonAddInput);
    EXPECT_FALSE(Awaiting(*popup)) << "three keys: the add button does nothing";
    Press(KeyCode::B);
    // Looks at the keys themselves as well as the labels, to show that B was not taken into the
    // lane behind an unchanged display.
    EXPECT_EQ(lane1.InputList, (std::vector<Key>{Key::F, Key::A, Key::Space}));

    TapChip(lane1, 0);  // a tap on a chip takes its key off
    EXPECT_EQ(Labels(lane1), (std::vector<std::string>{"a", " "}));
    // The chips are now a and space, so index 1 is the space key.
    TapChip(lane1, 1);
    EXPECT_EQ(Labels(lane1), std::vector<std::string>{"a"});
    TapChip(lane1, 0);
    EXPECT_EQ(Labels(lane1), std::vector<std::string>{"a"}) << "the last key of a lane stays";

    // A reset brings back the row's own default key, f, even though f itself was taken off and a
    // is the key that was left.
    Tap(*lane1.ButtonResetInput);
    EXPECT_EQ(lane1.InputList, std::vector<Key>{Key::F});
    EXPECT_EQ(Labels(lane1), std::vector<std::string>{"f"});

    ControlLaneInput& lane4 = Row(*popup, 4);
    Tap(*lane4.ButtonAddInput);
    // Puts a second key in another lane first, so that the reset of all lanes has something to
    // undo.
    Press(KeyCode::LeftShift);
    EXPECT_EQ(Labels(lane4), (std::vector<std::string>{"l", "LeftShift"}));
    Tap(*popup->ButtonResetAll);
    using Labelled = std::vector<std::vector<std::string>>;
    EXPECT_EQ(AllLabels(*popup), (Labelled{{"d"}, {"f"}, {"j"}, {"k"}, {"l"}}));
    EXPECT_EQ(lane4.InputList, std::vector<Key>{Key::L});
}

// Makes the same edit twice, leaving by the back key the first time and by the save button the
// second. The first pass shows that the edit is dropped, the second that it is stored.
TEST_F(KeyboardPopup, SavingStoresTheKeysAsKeyCodesTooAndClosing) {
    PopupSettingKeyboard* popup = OpenKeyboard();
    ASSERT_TRUE(popup);
    ControlLaneInput& lane0 = Row(*popup, 0);
    Tap(*lane0.ButtonAddInput);
    Press(KeyCode::Q);
    // The old d can be removed because q was added before it; with one key in the lane the tap
    // would be ignored.
    TapChip(lane0, 0);
    ControlLaneInput& lane2 = Row(*popup, 2);
    Tap(*lane2.ButtonAddInput);
    Press(KeyCode::Space);
    // Confirms that the edit took effect in the row, so the unchanged stored text below means it
    // was discarded and not that it never happened.
    EXPECT_EQ(Labels(lane0), std::vector<std::string>{"q"});

    // Leaving by the back key stores nothing.
    PopupManager::GetCurrentPopup()->ClosePopup();
    host.Step(2);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupSettingKeyboard>());
    EXPECT_EQ(StoredLayout(), kNormalLayout);

    popup = OpenKeyboard();
    ASSERT_TRUE(popup);
    Tap(*Row(*popup, 0).ButtonAddInput);
    Press(KeyCode::Q);
    TapChip(Row(*popup, 0), 0);
    Tap(*Row(*popup, 2).ButtonAddInput);
    Press(KeyCode::Space);
    Tap(*popup->ButtonSave);
    host.Step(2);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupSettingKeyboard>());
    // Lane 0 lost d and gained q, so it holds 113 and 31. Lane 2 kept j and gained space, which
    // gives 106,32 in the first list and 24,1 in the second, in the order they were added.
    EXPECT_EQ(StoredLayout(),
              "{\"LaneInputList\":[[113],[102],[106,32],[107],[108]],\"LaneInputListString\":[[31],[20],[24,1],[25],[26]]}");
    // Reads the layout through the helper instead of the popup, so the stored text must also parse
    // back into key codes with the order within a lane kept.
    const auto lanes = KeyboardHelper::GetKeyboardInputData().GetKeyCodeArray();
    EXPECT_EQ(lanes[0], std::vector<KeyCode>{KeyCode::Q});
    EXPECT_EQ(lanes[2], (std::vector<KeyCode>{KeyCode::J, KeyCode::Space}));
    // Arcade mode plays its own keys whatever was saved.
    UserConfigs::ArcadeMode.SetValue(true);
    EXPECT_EQ(KeyboardHelper::GetKeyboardInputData().GetKeyCodeArray()[0], std::vector<KeyCode>{KeyCode::Z});

    // The saved keys show when it opens again.
    UserConfigs::ArcadeMode.SetValue(false);
    popup = OpenKeyboard();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Labels(Row(*popup, 2)), (std::vector<std::string>{"j", " "}));
}

TEST(KeyboardKeyChip, LabelsAreTheKeysCharactersOrTheirNames) {
    engine::TestHost host;
    auto object = engine::GameObject::CreateUI("Chip");
    ControlKeyCode& chip = object->AddComponent<ControlKeyCode>();
    EXPECT_EQ(chip.dictionaryKeyString.size(), 52u);
    struct Case {
        Key key;
        const char* label;
    };
    const Case cases[] = {{Key::Slash, "/"},          {Key::Space, " "},     {Key::LeftShift, "LeftShift"}, {Key::Enter, "Enter"},
                          {Key::A, "a"},              {Key::Z, "z"},         {Key::Digit1, "1"},            {Key::Digit0, "0"},
                          {Key::Backslash, "\\"},     {Key::Backquote, "`"}, {Key::Quote, "'"},             {Key::Minus, "-"},
                          {Key::RightBracket, "]"},   {Key::Semicolon, ";"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Keyboard::Name(c.key));
        EXPECT_EQ(chip.GetStringFromKey(c.key), c.label);
    }
    // Checks the length alone, and size() counts bytes, not characters on screen.
    for (Key arrow : {Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow}) EXPECT_EQ(chip.GetStringFromKey(arrow).size(), 2u);
    EXPECT_EQ(chip.GetStringFromKey(static_cast<Key>(9999)), "") << "a number out of the enumeration has no name";
}

TEST_F(KeyboardPopup, TheAlertIsLocalisedWithTheKoreanText) {
    L::SetLanguage("ko");
    bool read = false;
    engine::TaskHandle refresh = engine::Run(L::RefreshLocalizationAsync());
    // The refresh runs as a task, so the host is stepped until it is done. The text is looked up
    // after that, because before it the Korean table may not be loaded.
    read = host.StepUntil([&] { return refresh.IsDone(); }, 60);
    ASSERT_TRUE(read);
    EXPECT_EQ(L::Get("popup.settingkeyboard.duplicatekey"), "번역 해당 키는 이미 존재합니다");
}

TEST_F(KeyboardPopup, ScreenshotOfTheRowsWithAKeyAdded) {
    PopupSettingKeyboard* popup = OpenKeyboard();
    ASSERT_TRUE(popup);
    Tap(*Row(*popup, 1).ButtonAddInput);
    Press(KeyCode::Semicolon);
    host.Step(5);
    const std::string path = tests::TestFolders::Root() + "/keyboard-lanes.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // The extra copy is made when the variable is set, and its result is not checked, so a folder
    // that cannot be written does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/keyboard-lanes.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // Samples one pixel at the middle of an object as it was drawn, with the screen position cut
    // down to whole pixels.
    const auto centre = [&](const engine::GameObject& object) {
        const engine::Vector2 at = engine::TestHost::ScreenCentre(object);
        return shot->GetPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    };
    ControlLaneInput& lane1 = Row(*popup, 1);
    // An assertion that stops the test, because the lines below index the second chip.
    ASSERT_EQ(Labels(lane1), (std::vector<std::string>{"f", ";"}));
    // The second chip is drawn beside the first, in the chips' light face; the row behind is dark.
    const engine::Rect first = engine::TestHost::ScreenRect(lane1.CTR_KeyCodeList[0]->GetGameObject());
    const engine::Rect second = engine::TestHost::ScreenRect(lane1.CTR_KeyCodeList[1]->GetGameObject());
    EXPECT_GT(second.x, first.x + first.width);
    // Four pixels in from the corner hits the chip's face and stays clear of the label in its
    // middle.
    const engine::Color face = shot->GetPixel(static_cast<int32_t>(second.x + 4), static_cast<int32_t>(second.y + 4));
    EXPECT_GT(face.r, 0.8f);
    EXPECT_GT(face.b, 0.85f);
    const engine::Rect row = engine::TestHost::ScreenRect(lane1.GetGameObject());
    // Just past the middle of the row's width and near its edge, where the row's background shows
    // and not a chip.
    const engine::Color back = shot->GetPixel(static_cast<int32_t>(row.x + row.width * 0.55f), static_cast<int32_t>(row.y + 4));
    EXPECT_LT(back.r, 0.3f);
    EXPECT_GT(centre(popup->ButtonSave->GetGameObject()).b, 0.5f);
    EXPECT_FALSE(Awaiting(*popup));
}

}  // namespace
