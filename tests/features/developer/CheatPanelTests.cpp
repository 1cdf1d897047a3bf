/*
 * Drives the cheat panel by taps and typed text and checks what it changes: which cheat objects
 * are active, the home character key, the current scene and the log. The fixture sets the
 * test-server switch and registers the templates before the game starts, because the panel comes
 * into being during that start. Most tests then open a prompt, answer it and look at the panel,
 * which is hidden while a prompt is open. The tests share the manager's singleton and the current
 * popup. The last two tests cover the case without the switch.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "features/developer/CheatButton.h"
#include "features/developer/CheatHelper.h"
#include "features/developer/CheatManager.h"
#include "features/developer/DeveloperTemplates.h"
#include "features/lobby/SceneLobby.h"
#include "features/story/player/PopupStory2.h"
#include "frame/popups/PopupInputString.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::UI::CheatButton;
using Tonvale::UI::CheatManager;
using Tonvale::UI::PopupInputString;
using Tonvale::UI::PopupManager;

constexpr const char* kPromptPath = "Root/Canvas/PopupManager/POPUP.inputString/Panel/";

// The game started as the test-server build: the cheat panel lies over the canvas.
class CheatPanel : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        Tonvale::Util::isTestServer = true;
        Tonvale::UI::RegisterDeveloperTemplates(engine::TemplateRegistry::Main());
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        user->NoticeShown = true;
        Tonvale::UserConfigs::FirstPrologue2.SetValue(false);
        Tonvale::UserConfigs::IsFirstSync.SetValue(false);
        Tonvale::UserConfigs::IsFirstLobby.SetValue(false);
    }

    // Needs a living manager, as the singleton is dereferenced unchecked. PanelShown below can be
    // asked at any time and is false both for a hidden panel and for no panel at all.
    static CheatManager& Manager() { return *CheatManager::singleton; }
    static bool PanelShown() { return CheatManager::singleton && CheatManager::singleton->GetGameObject().ActiveSelf(); }
    // The true argument includes inactive objects, so the bar is found even while the panel is
    // hidden, which the character test relies on.
    static CheatButton& Buttons() { return *CheatManager::singleton->GetGameObject().GetComponentInChildren<CheatButton>(true); }
    // Null when no popup is open and also when the current one is of another type, so a null
    // result alone does not prove that the screen is free of popups.
    static PopupInputString* Prompt() { return dynamic_cast<PopupInputString*>(PopupManager::GetCurrentPopup()); }

    // Enters `text` in the open prompt and confirms it (or closes it when `confirm` is false).
    void Answer(const std::string& text, bool confirm = true) {
        // Without an open prompt this leaves the helper before the pointer is used. Text is
        // entered even when the prompt is then closed, so a case can show that a valid number has
        // no effect unless it is confirmed.
        ASSERT_NE(Prompt(), nullptr);
        Prompt()->TextInputField->SetText(text);
        ASSERT_TRUE(host.Tap(std::string(kPromptPath) + (confirm ? "ButtonOK" : "ButtonClose")));
        host.Step(3);
    }
    void OpenCheatList() {
        // Starts the list without waiting for it, since it only finishes once the prompt is
        // answered. Two frames let the prompt appear.
        VodiVoza::LoomTaskExtension::Run(Manager().ShowPopupCheatList());
        host.Step(2);
    }
    void OpenCharacterPrompt() {
        // A tap needs the button on screen, so this works only while the panel is shown.
        ASSERT_TRUE(host.Tap("Root/Canvas/CheatManager/CheatButton/RectCheatMain/ButtonCharacter"));
        host.Step(2);
    }

    std::shared_ptr<Tonvale::User> user;
};

// Entries are numbered from 1 while the list counts from 0, so entering 2 flips CheatList[1] and
// leaves CheatList[0] alone. Entering 2 again turns it back off, and the prompt's text follows the
// state each time it opens.
TEST_F(CheatPanel, TheListShowsEachCheatWithItsStateAndTheNumberEnteredFlipsIt) {
    ASSERT_TRUE(PanelShown());
    ASSERT_EQ(Manager().CheatList.size(), 2u);
    OpenCheatList();
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Prompt()->UIDescription->GetText(),
              "1. ServerMark (<color=#0000FF>ON</color>)\n2. CenterGuide (<color=#FF0000>OFF</color>)\n번호를 입력해주세요");
    EXPECT_EQ(Prompt()->TextInputField->contentType, engine::InputField::ContentType::IntegerNumber);
    // A second request while the list is open is ignored.
    VodiVoza::LoomTaskExtension::Run(Manager().ShowPopupCheatList());
    host.Step(2);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), Prompt());

    Answer("2");
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_TRUE(PanelShown());
    // The flag has to fall again once the prompt is answered, since a request made while the list
    // is open is ignored.
    EXPECT_FALSE(Manager().isShowCheatList);
    EXPECT_TRUE(Manager().CheatList[1]->ActiveSelf());
    EXPECT_TRUE(Manager().CheatList[0]->ActiveSelf());

    OpenCheatList();
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_EQ(Prompt()->UIDescription->GetText(),
              "1. ServerMark (<color=#0000FF>ON</color>)\n2. CenterGuide (<color=#0000FF>ON</color>)\n번호를 입력해주세요");
    Answer("2");
    EXPECT_FALSE(Manager().CheatList[1]->ActiveSelf());
}

TEST_F(CheatPanel, AnEntryOutsideTheListSelectsNothingAndShowsThePanelAgain) {
    struct Case {
        const char* text;
        bool confirm;
    };
    // The list has two entries, so 0 lies just below the range and 3 just above. The empty text is
    // no number, 99999999999 is too large for a 32-bit integer, and 1 is valid but the prompt is
    // closed instead of confirmed.
    const Case cases[] = {{"0", true}, {"3", true}, {"", true}, {"99999999999", true}, {"1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.confirm ? " ok" : " closed"));
        OpenCheatList();
        Answer(c.text, c.confirm);
        EXPECT_TRUE(Manager().CheatList[0]->ActiveSelf());
        EXPECT_FALSE(Manager().CheatList[1]->ActiveSelf());
        EXPECT_TRUE(PanelShown());
    }
}

// Unlike the cheat list, this prompt does not show the panel again after an entry that selects
// nothing.
TEST_F(CheatPanel, TheCharacterPromptListsTheKeysAndABadEntryLeavesThePanelHidden) {
    OpenCharacterPrompt();
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_EQ(Prompt()->UIDescription->GetText(),
              "1. idol_iris\n2. twilight_iris\n3. idol_libera\n4. twilight_libera\n5. idol_rezi\n6. twilight_rezi\n"
              "7. idol_zove\n8. twilight_zove\n");
    Answer("0");
    // Each round first checks the result of the entry before it: the first round that of 0, the
    // second that of 9. The checks after the loop cover the empty entry.
    for (const char* entry : {"9", ""}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(CheatManager::HomeCharacterKey(), "");
        EXPECT_FALSE(PanelShown());
        // The panel is hidden, so the bar is reached through its component.
        VodiVoza::LoomTaskExtension::Run(Buttons().ChangeHomeCharacterSkin());
        host.Step(2);
        Answer(entry);
    }
    EXPECT_EQ(CheatManager::HomeCharacterKey(), "");
    EXPECT_FALSE(PanelShown());
    // The cheat list brings the panel back.
    OpenCheatList();
    // An empty entry selects no cheat, but closing the list is enough to show the panel.
    Answer("");
    EXPECT_TRUE(PanelShown());
}

// The third line of the prompt is idol_libera, and the stored key puts "character." in front of
// it. The manager and the helper must both give that key once the lobby is open.
TEST_F(CheatPanel, ThreeInTheCharacterPromptOpensTheLobbyWithThatCharacter) {
    OpenCharacterPrompt();
    Answer("3");
    ASSERT_TRUE(StepUntil([this] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }, 120));
    EXPECT_EQ(CheatManager::HomeCharacterKey(), "character.idol_libera");
    EXPECT_EQ(Tonvale::Helper::CheatHelper::HomeCharacterKey(), "character.idol_libera");
    EXPECT_TRUE(PanelShown());
}

// Keys hold letters and dots, so the field takes any text where the cheat list takes only
// integers. The empty key is passed on too and not treated as a cancel.
TEST_F(CheatPanel, TheStoryPromptOpensTheStoryPlayerWithTheKeyAsEntered) {
    for (const char* key : {"prologue.0.0", ""}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(host.Tap("Root/Canvas/CheatManager/CheatButton/RectCheatMain/ButtonStory"));
        host.Step(2);
        ASSERT_NE(Prompt(), nullptr);
        EXPECT_EQ(Prompt()->UIDescription->GetText(), "Insert Key");
        EXPECT_EQ(Prompt()->TextInputField->contentType, engine::InputField::ContentType::Standard);
        Answer(key);
        // The story player opened with the key; a key without rows closes it again at once.
        const std::string opened = std::string("story ") + key + " has no rows; closed";
        // The player closes again at once, so the log line is what shows that it received the key.
        // For the empty key the line has two spaces after "story". The log is cleared afterwards
        // so that each round reads its own lines.
        ASSERT_TRUE(StepUntil([&] { return log.find(opened) != std::string::npos; }, 60)) << log;
        log.clear();
    }
}

// The toggle's rotation follows the bar: 0 degrees when folded in, 180 when folded out.
TEST_F(CheatPanel, TheToggleFoldsTheBarInAndOut) {
    CheatButton& bar = Buttons();
    ASSERT_TRUE(bar.RectCheatMain->ActiveSelf());
    ASSERT_TRUE(host.Tap("Root/Canvas/CheatManager/CheatButton/ToggleShowHide"));
    host.Step();
    EXPECT_FALSE(bar.RectCheatMain->ActiveSelf());
    EXPECT_EQ(bar.ToggleShowHide->GetGameObject().GetTransform().LocalEulerAngles().z, 0.0f);
    ASSERT_TRUE(host.Tap("Root/Canvas/CheatManager/CheatButton/ToggleShowHide"));
    host.Step();
    EXPECT_TRUE(bar.RectCheatMain->ActiveSelf());
    EXPECT_EQ(bar.ToggleShowHide->GetGameObject().GetTransform().LocalEulerAngles().z, 180.0f);
}

TEST_F(CheatPanel, TheCheatPanelWithItsListPrompt) {
    OpenCheatList();
    ASSERT_NE(Prompt(), nullptr);
    host.StepSeconds(0.5);
    // The panel is hidden while its prompt is open; shown here beside it to see both.
    CheatManager::SetCheatManagerActive(true);
    host.Step();
    const std::string path = tests::TestFolders::Root() + "/cheat-panel-list.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // The copy is made only when the variable is set, and its result is not checked, so the test
    // depends on the first capture alone.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/cheat-panel-list.png");
    Answer("2");
}

// The store build: no panel is made, and the lobby keeps the player's own character.
class CheatPanelOff : public apitest::ApiTest {};

// The templates are registered here as well, so the missing manager is due to the switch and not
// to a missing template.
TEST_F(CheatPanelOff, WithoutTheTestServerSwitchNoCheatManagerExists) {
    Tonvale::UI::RegisterDeveloperTemplates(engine::TemplateRegistry::Main());
    StartGame();
    EXPECT_FALSE(CheatManager::singleton);
    EXPECT_EQ(engine::TestHost::FindObject("Root/Canvas/CheatManager"), nullptr);
    EXPECT_EQ(Tonvale::Helper::CheatHelper::HomeCharacterKey(), "");
}

// The bar is wired by hand, with no game running. TestButtonInit must leave the toggle unbound, so
// turning it on does not touch the main object. Both objects are destroyed at the end because no
// fixture does it.
TEST(CheatButtonBinding, OutsideTheTestServerBuildNothingIsBound) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Bar");
    auto& bar = object->AddComponent<CheatButton>();
    auto& toggle = object->AddComponent<engine::Toggle>();
    bar.ToggleShowHide = &toggle;
    engine::Ref<engine::GameObject> main = engine::GameObject::Create("Main");
    bar.RectCheatMain = main;
    bar.TestButtonInit();
    toggle.SetIsOn(true);
    EXPECT_TRUE(main->ActiveSelf());
    engine::Destroy(object.Get());
    engine::Destroy(main.Get());
}

}  // namespace
