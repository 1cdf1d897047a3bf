// The settings popup: the sound sliders and their labels, the frame-rate snapping, the language
// dropdown and its apply, what the account tab shows and the account flows (nickname, e-mail, login
// credentials, logout, deletion), the prologue and the download of every song, against a loopback server.

#include <gtest/gtest.h>

#include "ui/kit/theme/Theme.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActions.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/InputField.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/HyperLinkHelper.h"
#include "features/lobby/signin/PopupLinkToAccount.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/signin/PopupResetPassword.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "features/missions/AchieveHelper.h"
#include "features/settings/ControlPanelDetailSetting.h"
#include "features/settings/ControlPanelDetailSettingUI.h"
#include "features/settings/PopupCredit.h"
#include "features/settings/PopupDeleteUser.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/PopupPlayCustomizeUI.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "features/songs/popups/PopupDownloadAllSong.h"
#include "features/story/player/PopupStory2.h"
#include "frame/localisation/L.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/MetaData.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "features/lobby/SceneLobby.h"
#include "features/settings/PopupSetting3.h"
#include "frame/popups/Indicator.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/Vibrator.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::PopupManager;
using namespace Tonvale::UI;

// The tests work the popup as a player would, by opening it, tapping widgets and stepping frames,
// and then look at three places: the widgets, the stored settings with the user, and the requests
// the loopback server recorded. Replies must be scripted, and settings stored, before the tap or
// the opening that reads them.
class SettingsPopup : public accounttest::AccountPopupTest {
protected:
    // Some tests pretend to run on Android. The platform is put back here, even after a failed
    // ASSERT, so that the next test does not inherit it.
    void TearDown() override {
        engine::Application::SetPlatformOverride("LinuxPlayer");
        accounttest::AccountPopupTest::TearDown();
    }
    // Tab 0 is the sound page, 1 the account page and 2 the remaining settings; another number
    // opens the popup with no page shown.
    PopupSetting3* OpenSettings(int tab) { return Open<PopupSetting3>(PopupSetting3Args(tab)); }
    // Asks about the whole chain of parents, so a button that is active itself but stands in a
    // hidden group counts as not shown. A null widget counts as not shown too.
    static bool Shown(const engine::Component* widget) { return widget && widget->GetGameObject().ActiveInHierarchy(); }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    template <class S>
    static bool SceneIs() {
        // The cast gives null both for a scene of another type and for no scene at all, so this
        // can be polled while scenes change.
        return dynamic_cast<S*>(VodiVoza::UI::SceneManager::GetCurrentScene()) != nullptr;
    }
    // Taps the button and answers the question it asks, checking its text.
    void TapAndAnswer(Tonvale::UI::CButton& button, const std::string& question, bool yes) {
        Tap(button);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller goes
        // on to its own next check. The wait is needed because the question opens some frames
        // after the tap.
        ASSERT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));
        EXPECT_EQ(TopText(), question);
        Answer(yes);
    }
    // Gives "METHOD /path" in the order of arrival, so one comparison checks which requests were
    // made, their order and that there were no others.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) paths.push_back(request.Method + " " + request.Path);
        return paths;
    }
};

TEST_F(SettingsPopup, TheTabOfTheArgumentIsTheOnlyPageShown) {
    for (int tab : {0, 1, 2}) {
        PopupSetting3* popup = OpenSettings(tab);
        ASSERT_TRUE(popup && popup->UI);
        EXPECT_EQ(popup->UI->GroupSound->ActiveSelf(), tab == 0);
        EXPECT_EQ(popup->UI->GroupAccount->ActiveSelf(), tab == 1);
        EXPECT_EQ(popup->UI->GroupEtc->ActiveSelf(), tab == 2);
        EXPECT_EQ(popup->PopupTitle(), "setting");
        Tap(*popup->UI->ButtonClose);
        // Closing takes effect over the following frames, and the next turn of the loop must open
        // a fresh popup.
        host.Step(2);
        EXPECT_FALSE(PopupManager::IsPopupOpend<PopupSetting3>());
    }
    // An unknown tab is not turned into the first one: the popup opens with all three pages
    // hidden.
    PopupSetting3* popup = OpenSettings(7);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->UI->GroupSound->ActiveSelf());
    EXPECT_FALSE(popup->UI->GroupAccount->ActiveSelf());
    EXPECT_FALSE(popup->UI->GroupEtc->ActiveSelf());
}

TEST_F(SettingsPopup, TappingATabShowsItsPageAndMarksIt) {
    PopupSetting3* popup = OpenSettings(0);
    ASSERT_TRUE(popup);
    Tap(*popup->UI->ToggleSettingAccount->self);
    host.Step(20);  // past the 0.1 s change
    EXPECT_FALSE(popup->UI->GroupSound->ActiveSelf());
    EXPECT_TRUE(popup->UI->GroupAccount->ActiveSelf());
    EXPECT_TRUE(popup->UI->ToggleSettingAccount->self->IsOn());
    EXPECT_FALSE(popup->UI->ToggleSettingSound->self->IsOn());
    // The mark of a tab is shown by its scale, 1 for the chosen tab and 0 for another, so it has
    // to be read after the change has run its length.
    EXPECT_FLOAT_EQ(popup->UI->ToggleSettingAccount->ImageOn->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(popup->UI->ToggleSettingSound->ImageOn->GetGameObject().GetTransform().LocalScale().x, 0.0f);
}

TEST_F(SettingsPopup, SlidersWriteTheirSettingAndShowTheWholePercent) {
    // Stored before the popup opens, because the sliders and labels take their first values from
    // the settings at that moment.
    UserConfigs::PlayBgm.SetValue(0.25f);
    UserConfigs::VibrateLong.SetValue(0.75f);
    PopupSetting3* popup = OpenSettings(0);
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->UI->SliderBGM->Value(), 0.25f);
    EXPECT_EQ(popup->UI->TextBGM->GetText(), "25");
    EXPECT_EQ(popup->UI->TextVibrateLong->GetText(), "75");
    EXPECT_FLOAT_EQ(Tonvale::Vibrator::VibrateStrengthLong, 0.75f);
    // The label cuts the percentage and does not round it: 0.999 shows "99", and "100" is kept for
    // exactly 1. Each value differs from the one before, so every step is a real change of the
    // slider.
    const struct {
        float value;
        const char* label;
    } cases[] = {{0.999f, "99"}, {0.5f, "50"}, {0.0f, "0"}, {1.0f, "100"}, {0.1f, "10"}};
    for (const auto& c : cases) {
        popup->UI->SliderBGM->SetValue(c.value);
        EXPECT_EQ(popup->UI->TextBGM->GetText(), c.label) << c.value;
        EXPECT_FLOAT_EQ(UserConfigs::PlayBgm.Value(), c.value);
        popup->UI->SliderVibrateShort->SetValue(c.value);
        EXPECT_FLOAT_EQ(UserConfigs::Vibrate.Value(), c.value);
        // The setting and the strength the vibrator works with must move together. Were the second
        // left behind, the slider would have no effect until the setting was next read.
        EXPECT_FLOAT_EQ(Tonvale::Vibrator::VibrateStrength, c.value);
        EXPECT_EQ(popup->UI->TextVibrateShort->GetText(), c.label);
    }
}

TEST_F(SettingsPopup, TheFrameRateSnapsToItsFourSteps) {
    // All three places start at 90, so the loop shows that each of them follows the slider: the
    // engine's rate, the stored setting and the input polling.
    engine::Time::SetTargetFrameRate(90);
    UserConfigs::TargetFrameRate.SetValue(90);
    engine::InputSystem::SetPollingFrequency(90.0f);
    PopupSetting3* popup = OpenSettings(2);
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->UI->SliderFrameRate->Value(), 0.66f);
    EXPECT_FLOAT_EQ(popup->UI->SliderFrameRateDeco->Value(), 0.66f);
    EXPECT_EQ(popup->CurrentFrameRateType, FrameRateType::FrameRate90);
    // The second slider shows the snapped place, 0, 0.33, 0.66 or 1 for 60, 75, 90 or 120. So 0.5
    // gives 90 and 0.66, and 0.2 gives 75 and 0.33. At the upper edge 0.9 gives 120, while 0.89
    // gives 60. 0.35 comes twice, to be reached from below and from 120.
    const struct {
        float value;
        int rate;
        float deco;
    } cases[] = {{0.5f, 90, 0.66f}, {0.6f, 90, 0.66f}, {0.35f, 75, 0.33f}, {0.2f, 75, 0.33f}, {0.1f, 60, 0.0f},
                 {0.89f, 60, 0.0f}, {0.9f, 120, 1.0f}, {0.35f, 75, 0.33f}, {1.0f, 120, 1.0f}, {0.0f, 60, 0.0f}};
    for (const auto& c : cases) {
        popup->UI->SliderFrameRate->SetValue(c.value);
        EXPECT_EQ(static_cast<int>(popup->CurrentFrameRateType), c.rate) << c.value;
        EXPECT_EQ(engine::Time::TargetFrameRate(), c.rate) << c.value;
        EXPECT_EQ(UserConfigs::TargetFrameRate.Value(), c.rate) << c.value;
        EXPECT_FLOAT_EQ(engine::InputSystem::pollingFrequency(), static_cast<float>(c.rate)) << c.value;
        EXPECT_FLOAT_EQ(popup->UI->SliderFrameRateDeco->Value(), c.deco) << c.value;
    }
}

TEST_F(SettingsPopup, AnOtherFrameRateLeavesTheSlidersWhereTheyAre) {
    // 144 is none of the four rates, so there is no slider place that stands for it.
    engine::Time::SetTargetFrameRate(144);
    PopupSetting3* popup = OpenSettings(2);
    ASSERT_TRUE(popup);
    // The sliders keep the template's place; the first delivery of that value then snaps to 60.
    EXPECT_FLOAT_EQ(popup->UI->SliderFrameRate->Value(), 0.0f);
    EXPECT_EQ(popup->CurrentFrameRateType, FrameRateType::FrameRate60);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

TEST_F(SettingsPopup, LanguageCodesAndOptionsMapBothWays) {
    // The last row is a code without an option: "fr" shows option 1, English, though the stored
    // code stays "fr".
    const struct {
        const char* stored;
        int option;
    } codes[] = {{"ko", 0}, {"en", 1}, {"jp", 2}, {"zh-chs", 3}, {"zh-cht", 4}, {"fr", 1}};
    for (const auto& c : codes) {
        UserConfigs::Language.SetValue(c.stored);
        PopupSetting3* popup = OpenSettings(2);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->UI->DropdownLanguage->Value(), c.option) << c.stored;
        EXPECT_EQ(popup->UI->DropdownLanguage->options.size(), 5u);
        // Opening the popup is not a choice of language, so apply stays hidden even for "fr",
        // where the option shown and the stored code differ.
        EXPECT_FALSE(popup->UI->ButtonApplyDropDown->GetGameObject().ActiveSelf());
        // The dropdown takes its option from the setting when the popup opens, so each code needs
        // a popup of its own.
        PopupManager::CloseAllPopup();
        host.Step(2);
    }
    // The options run from 0 to 4. Numbers on either side of that range fall back to "en".
    EXPECT_EQ(PopupSetting3::GetLanguageCodeFromNumber(5), "en");
    EXPECT_EQ(PopupSetting3::GetLanguageCodeFromNumber(-1), "en");
    EXPECT_EQ(PopupSetting3::GetLanguageCodeFromNumber(3), "zh-chs");
}

TEST_F(SettingsPopup, TheStoredLanguageHidesApply) {
    UserConfigs::Language.SetValue("jp");
    PopupSetting3* popup = OpenSettings(2);
    ASSERT_TRUE(popup);
    // The stored "jp" is option 2. Moving to 0 offers apply, and moving back to 2 withdraws it,
    // since there is nothing left to change.
    popup->UI->DropdownLanguage->SetValue(0);
    EXPECT_TRUE(popup->UI->ButtonApplyDropDown->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->UI->ButtonApplyDropDown->IsInteractable());
    popup->UI->DropdownLanguage->SetValue(2);
    EXPECT_FALSE(popup->UI->ButtonApplyDropDown->GetGameObject().ActiveSelf());

    // An unknown stored code shows English, and English can be applied to store "en".
    UserConfigs::Language.SetValue("fr");
    // The comparison is between codes and not option numbers: option 1 stands for "en", which
    // differs from the stored "fr", so there is something to apply.
    popup->UI->DropdownLanguage->SetValue(1);
    EXPECT_TRUE(popup->UI->ButtonApplyDropDown->GetGameObject().ActiveSelf());
}

TEST_F(SettingsPopup, AGuestsLanguageApplyReloadsAndGoesHomeWithoutARequest) {
    user->IsGuest = true;
    UserConfigs::Language.SetValue("fr");
    PopupSetting3* popup = OpenSettings(2);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->UI->DropdownLanguage->Value(), 1);
    // The dropdown already stands on option 1 and apply is hidden after opening. Leaving the
    // option and coming back brings the button up for the same choice.
    popup->UI->DropdownLanguage->SetValue(0);
    popup->UI->DropdownLanguage->SetValue(1);
    Tap(*popup->UI->ButtonApplyDropDown);
    ASSERT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));
    Answer(false);
    host.Step(3);
    // Declining must leave the old code stored and the popup open, so that the second tap can
    // start from the same state.
    EXPECT_EQ(UserConfigs::Language.Value(), "fr");
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupSetting3>());

    Tap(*popup->UI->ButtonApplyDropDown);
    ASSERT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));
    Answer(true);
    // The change of scene is given more frames than a popup, because the texts are loaded again
    // and the lobby is built before it becomes the current scene.
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<SceneLobby*>(VodiVoza::UI::SceneManager::GetCurrentScene()) != nullptr; }, 300));
    EXPECT_EQ(UserConfigs::Language.Value(), "en");
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupSetting3>());
    // A guest's language lives in the settings alone, so the whole apply has to work without the
    // server.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(SettingsPopup, AGuestSeesOnlyTheLoginButton) {
    user->IsGuest = true;
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    const ControlPopupSettingUI& ui = *popup->UI;
    EXPECT_TRUE(Shown(ui.ButtonLogin.Get()));
    EXPECT_FALSE(ui.RectRateGroup->ActiveSelf());
    // Neither nickname button may appear for a guest, whereas a signed-in user sees exactly one of
    // the two.
    EXPECT_FALSE(Shown(ui.ButtonChangeNickName.Get()));
    EXPECT_FALSE(Shown(ui.ButtonChangeNicknameFree.Get()));
    EXPECT_FALSE(Shown(ui.ButtonLogout.Get()));
    EXPECT_FALSE(Shown(ui.ButtonDeleteUser.Get()));
    EXPECT_FALSE(Shown(ui.GroupSocialLink.Get()));
}

TEST_F(SettingsPopup, ASignedInUserSeesTheAccountButtons) {
    user->AccountLinked = true;
    user->Account = "mina01";
    user->Email = "mina@example.com";
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    const ControlPopupSettingUI& ui = *popup->UI;
    EXPECT_FALSE(Shown(ui.ButtonLogin.Get()));
    EXPECT_TRUE(Shown(ui.ButtonLogout.Get()));
    EXPECT_TRUE(Shown(ui.ButtonDeleteUser.Get()));
    EXPECT_TRUE(ui.RectRateGroup->ActiveSelf());
    // The two buttons stand for the same action, with and without a ticket to spend, so one and
    // only one of them must be visible.
    EXPECT_NE(Shown(ui.ButtonChangeNickName.Get()), Shown(ui.ButtonChangeNicknameFree.Get()));
    EXPECT_EQ(ui.TextNickName->GetText(), "nick");
    EXPECT_EQ(ui.TextAccountId->GetText(), "mina01");
    // No password was given to the user here, so the six stars are a fixed text that tells nothing
    // of its length.
    EXPECT_EQ(ui.TextPassword->GetText(), "******");
    EXPECT_EQ(ui.TextEmail->GetText(), "mina@example.com");
    // Its only link is the login: no unlink for it.
    EXPECT_TRUE(Shown(ui.ImageUnableToUnlink.Get()));
    EXPECT_FALSE(Shown(ui.ButtonUnlinkLocalAccount.Get()));
}

TEST_F(SettingsPopup, UnlinkingTheOtherWayInProtectsTheLogin) {
    engine::Application::SetPlatformOverride("Android");
    user->AccountLinked = true;
    user->GoogleLinked = true;
    // The reply carries no user data. The cleared GoogleLinked flag checked below therefore comes
    // from the client's own handling of a successful answer.
    server.On("POST", "/api/user/unlink/google", apitest::Reply(nlohmann::json::object()));
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    const ControlPopupSettingUI& ui = *popup->UI;
    // With two ways in, the login may be unlinked. Once Google is gone the login is the last way
    // in, and its unlink button gives way to the image.
    EXPECT_TRUE(Shown(ui.ButtonUnlinkLocalAccount.Get()));
    EXPECT_FALSE(Shown(ui.ImageUnableToUnlink.Get()));
    ASSERT_TRUE(Shown(ui.ButtonUnlinkGoogle.Get()));
    Tap(*ui.ButtonUnlinkGoogle);
    ASSERT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(server.LastRequest().Path, "/api/user/unlink/google");
    EXPECT_FALSE(user->GoogleLinked);
    // The page behind the alert is refreshed at once; the popup is not closed and opened again.
    EXPECT_TRUE(Shown(ui.ButtonLinkGoogle.Get()));
    EXPECT_TRUE(Shown(ui.ImageUnableToUnlink.Get()));
    EXPECT_FALSE(Shown(ui.ButtonUnlinkLocalAccount.Get()));
}

TEST_F(SettingsPopup, AFailedUnlinkShowsTheServersMessageAndKeepsTheLink) {
    engine::Application::SetPlatformOverride("Android");
    user->AccountLinked = true;
    user->GoogleLinked = true;
    server.On("POST", "/api/user/unlink/google", accounttest::Refusal("Not now."));
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    Tap(*popup->UI->ButtonUnlinkGoogle);
    ASSERT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), "Not now.");
    EXPECT_TRUE(user->GoogleLinked);
    // The refusal leaves two links standing, so the login can still be unlinked.
    EXPECT_TRUE(Shown(popup->UI->ButtonUnlinkLocalAccount.Get()));
}

TEST_F(SettingsPopup, TheSettingsButtonIsBlockedWhileItIsOpen) {
    PopupSetting3* popup = OpenSettings(0);
    ASSERT_TRUE(popup);
    EXPECT_EQ(static_cast<int>(popup->IndicatorFlags()), 9);
    Tap(*popup->UI->ButtonClose);
    host.Step(2);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupSetting3>());
}

TEST_F(SettingsPopup, ARatingToggleFollowsTheServersAnswer) {
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    engine::Toggle& thumb = *popup->UI->ToggleThumbRate;
    ASSERT_FALSE(thumb.IsOn());
    // The reply states both ratings, and the toggle takes its state from this answer and not from
    // the tap.
    server.On("POST", "/api/astralrating/show/1", apitest::Reply({{"showThumbRating", 1}, {"showMultiRating", 0}}));
    Tap(thumb);
    ASSERT_TRUE(WaitForRequests(1));
    // The reply may reach the client frames after the request reached the server.
    StepUntil([&] { return user->Profile()->ShowThumbRating; });
    // A few frames more, so that the toggle can follow the profile before both are compared.
    host.Step(5);
    EXPECT_EQ(server.LastRequest().Path, "/api/astralrating/show/1");
    EXPECT_TRUE(user->Profile()->ShowThumbRating);
    EXPECT_TRUE(thumb.IsOn());

    // A refusal leaves the toggle where it was and shows the message.
    server.On("POST", "/api/astralrating/hide/1", accounttest::Refusal("Later."));
    // The toggle is on now, so this tap asks for the hide path, which the server has been told to
    // refuse.
    Tap(thumb);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), "Later.");
    EXPECT_TRUE(thumb.IsOn());
    EXPECT_TRUE(user->Profile()->ShowThumbRating);
}

TEST_F(SettingsPopup, ScreenshotOfTheAccountTab) {
    user->AccountLinked = true;
    user->Account = "mina01";
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    // The popup needs some frames to be laid out and drawn before its pixels mean anything.
    host.Step(5);
    const std::string path = tests::TestFolders::Root() + "/settings-account.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // When the variable is set, a second copy goes to that directory, for looking at by hand. The
    // checks use the copy in the test folder.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/settings-account.png");
    // Read back from the file, so the check covers what was written to disk and not just what was
    // drawn.
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    const auto centre = [&](const engine::GameObject& object) {
        const engine::Vector2 at = engine::TestHost::ScreenCentre(object);
        return shot->GetPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    };
    // The buttons are drawn in their card face, lighter than the dark frame they stand on.
    const engine::Rect logout = engine::TestHost::ScreenRect(popup->UI->ButtonLogout->GetGameObject());
    // Taken four pixels inside the left edge and halfway down, on the button's face. The tolerance
    // of 0.06 is about 15 of 255 colour steps.
    const engine::Color face = shot->GetPixel(static_cast<int32_t>(logout.x + 4), static_cast<int32_t>(logout.y + logout.height / 2));
    EXPECT_NEAR(face.b, Tonvale::UI::Palette::Raised.b, 0.06f);
    EXPECT_NEAR(face.r, Tonvale::UI::Palette::Raised.r, 0.06f);
    const engine::Rect frame = engine::TestHost::ScreenRect(*popup->UI->GroupAccount);
    // Taken six pixels inside the group's left edge, for the dark ground the button is compared
    // with.
    const engine::Color back = shot->GetPixel(static_cast<int32_t>(frame.x + 6), static_cast<int32_t>(frame.y + frame.height * 0.5f));
    EXPECT_LT(back.r, 0.3f);
    EXPECT_LT(back.b, face.b);
    // The close button's cross is drawn light in its middle.
    EXPECT_GT(centre(popup->UI->ButtonClose->GetGameObject()).r, 0.3f);
}

// A signed-in player's apply refills the user in the new language, in order, then goes home.
TEST_F(SettingsPopup, ASignedInLanguageApplyRefillsTheUserAndTheTextsThenGoesHome) {
    // Both addresses point at the loopback server, so the text file is asked of it as well as the
    // API calls.
    Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
    UserConfigs::Language.SetValue("en");
    nlohmann::json data = apitest::InitialInfoData();
    // The user starts with the nickname "nick". Finding "Lumi" afterwards shows that the user was
    // filled again from this reply.
    data["userProfile"] = tests::nodes::UserProfile({{"UserPk", 42}, {"nickname", "Lumi"}});
    // This file name decides the last request: the client asks for it under /asset/text/ once the
    // initial info has been read.
    data["localizationEntryFilename"] = "patch.csv";
    server.On("GET", "/api/initialinfo", apitest::CompressedReply(data));
    server.On("GET", "/api/mission", apitest::Reply({{"missions", nlohmann::json::array()}}));
    // The patched key has different English and Japanese texts, so reading the Japanese one proves
    // both that the file was loaded and that the new language picked its column.
    server.On("GET", "/asset/text/patch.csv", tests::ScriptedReply{200, "key,en,jp\nADD,,\nsettings.patched,Patched,パッチ\n"});
    PopupSetting3* popup = OpenSettings(2);
    ASSERT_TRUE(popup);
    popup->UI->DropdownLanguage->SetValue(2);
    TapAndAnswer(*popup->UI->ButtonApplyDropDown, Tonvale::L::Get("setting.asklanguageapply"), true);
    // Waits for both conditions, because the lobby being current does not by itself mean that the
    // popup has gone. The limit is high since three replies have to come in first.
    ASSERT_TRUE(StepUntil([] { return SceneIs<SceneLobby>() && !PopupManager::IsPopupOpend<PopupSetting3>(); }, 600)) << log;
    EXPECT_EQ(UserConfigs::Language.Value(), "jp");
    EXPECT_EQ(Tonvale::L::Language(), "jp");
    EXPECT_EQ(Tonvale::L::Get("scene.home.exit"), "ゲームを終了しますか？") << "the tables were read again";
    EXPECT_EQ(Tonvale::L::Get("settings.patched"), "パッチ") << "the server's patch rows";
    // The whole list is compared, so an extra request or another order fails the test too.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"GET /api/initialinfo", "GET /api/mission", "GET /asset/text/patch.csv"}));
    EXPECT_EQ(server.Requests()[0].Header("Custom-UserToken"), user->Token);
    EXPECT_EQ(user->NickName, "Lumi");
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(SettingsPopup, ANicknameChangeRefreshesTheAccountTab) {
    server.On("POST", "/api/user/profile/update/nickname", apitest::Reply({{"user", accounttest::AccountNode(1)}}));
    // The ticket is item 50 and the holding has two of it. That makes the free button appear in
    // place of the other one, with the count 2 in its text.
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 50, "key": "nicknamechangeticket"}])", tests::nodes::Item);
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 1, "ItemPk": 50, "amount": 2}])", tests::nodes::Holding);
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    const ControlPopupSettingUI& ui = *popup->UI;
    EXPECT_TRUE(Shown(ui.ButtonChangeNicknameFree.Get()));
    EXPECT_FALSE(Shown(ui.ButtonChangeNickName.Get()));
    EXPECT_EQ(ui.TextNickNameFreeCount->GetText(), Tonvale::L::Get("global.change.free_count", int64_t{2}));

    // Closing the nickname popup without a change leaves the tab as it was.
    Tap(*ui.ButtonChangeNicknameFree);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupSetNickName2>(); }, 30));
    // Closed from code, with no name entered and no button tapped, which is the way out that must
    // change nothing.
    PopupManager::ClosePopup(PopupManager::GetPopupFromOpenPopup<PopupSetNickName2>());
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupSetNickName2>(); }, 60));
    EXPECT_EQ(ui.TextNickName->GetText(), "nick");

    Tap(*ui.ButtonChangeNicknameFree);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupSetNickName2>(); }, 30));
    // Asked for again, since the popup opened the first time has been closed and a pointer to it
    // would be of no use.
    auto* nickname = PopupManager::GetPopupFromOpenPopup<PopupSetNickName2>();
    nickname->InputFieldNickname->SetText("Lumi");
    Tap(*nickname->ButtonOk);
    ASSERT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));  // spend a ticket?
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupSetNickName2>(); }));
    // The nickname popup closes first and the account tab is refreshed after it, so the label is
    // read two frames later.
    host.Step(2);
    EXPECT_EQ(server.LastRequest().Path, "/api/user/profile/update/nickname");
    EXPECT_EQ(ui.TextNickName->GetText(), "Lumi");
    // The settings popup stays open all the while: its label is renewed in place.
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupSetting3>());
}

TEST_F(SettingsPopup, AnEmailChangeShowsTheVerifiedAddress) {
    // The change takes two requests, one that sends the code and one that verifies it. The second
    // reply brings the user with the new address.
    server.On("POST", "/api/user/email/send/code", apitest::Reply({{"emailCodeExpireDate", 1700000600}}));
    server.On("POST", "/api/user/email/verify/code", apitest::Reply({{"user", accounttest::AccountNode(2, "new@example.com")}}));
    user->AccountLinked = true;
    user->Account = "mina01";
    user->Email = "old@example.com";
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->UI->TextEmail->GetText(), "old@example.com");
    Tap(*popup->UI->ButtonChangeEmail);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupEmailVerification2>(); }, 30));
    auto* email = PopupManager::GetPopupFromOpenPopup<PopupEmailVerification2>();
    email->ToggleOlderThan14->SetIsOn(true);
    email->TogglePermissionPersonalInformation->SetIsOn(true);
    email->InputFieldEmail->SetText("new@example.com");
    Tap(*email->ButtonSendMail);
    ASSERT_TRUE(WaitForRequests(1));
    // The code can be entered once the mail's reply has been read.
    StepUntil([&] { return email->ButtonVerification->IsInteractable(); });
    host.Step(5);
    // The server answers from its script, so the digits themselves do not matter; the verified
    // address comes with the reply.
    email->InputFieldVerification->SetText("123456");
    Tap(*email->ButtonVerification);
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupEmailVerification2>(); }));
    host.Step(2);
    EXPECT_EQ(popup->UI->TextEmail->GetText(), "new@example.com");
    // A new address must leave the rest of the credentials as shown before.
    EXPECT_EQ(popup->UI->TextPassword->GetText(), "******");
}

// Creating login credentials: declining asks nothing of the server; a link that succeeds ends with this
// popup closed and the account tab showing the credentials.
TEST_F(SettingsPopup, CreatingLoginCredentialsLinksAnIdAndClosesThePopup) {
    UserConfigs::SaveUserToken(user->Token);
    server.On("POST", "/api/user/link/local", apitest::Reply(nlohmann::json::object()));
    nlohmann::json me = {{"user", accounttest::AccountNode(2, "mina@example.com")},
                         {"userProfile", tests::nodes::UserProfile({{"UserPk", 77}, {"nickname", "nick"}})},
                         {"versionState", 2}};
    server.On("GET", "/api/user/me", apitest::Reply(me));
    server.On("GET", "/api/initialinfo", apitest::CompressedReply(apitest::InitialInfoData()));
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    // The user has no login yet, so the page offers to create one and shows the group for an
    // unlinked account.
    ASSERT_TRUE(Shown(popup->UI->ButtonLinkLocalAccount.Get()));
    EXPECT_TRUE(Shown(popup->UI->GroupLocalAccountUnlinked.Get()));
    TapAndAnswer(*popup->UI->ButtonLinkLocalAccount, Tonvale::L::Get("setting.asklinkaccount"), false);
    host.Step(3);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupLinkToAccount>());

    TapAndAnswer(*popup->UI->ButtonLinkLocalAccount, Tonvale::L::Get("setting.asklinkaccount"), true);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupLinkToAccount>(); }, 30));
    auto* link = PopupManager::GetPopupFromOpenPopup<PopupLinkToAccount>();
    link->InputFieldSignUpID->SetText("player01");
    // The password is entered twice, and both fields hold the same text so that the sign-up can go
    // ahead.
    link->InputFieldSignUpPassword->SetText("secret");
    link->InputFieldSignUpPasswordCheck->SetText("secret");
    Tap(*link->ButtonSignUpOK);
    // Both popups have to go: the one for the credentials and the settings popup that opened it.
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupLinkToAccount>() && !PopupManager::IsPopupOpend<PopupSetting3>(); }))
        << log;
    // Looks at the first request and not the last, since the user may be read again from the
    // server after the link.
    EXPECT_EQ(server.Requests().front().Path, "/api/user/link/local");
    EXPECT_TRUE(user->AccountLinked);
}

TEST_F(SettingsPopup, LogoutForgetsTheAccountAndOpensTheTitle) {
    // A token is stored first, so that the empty one found after logout shows that it was removed
    // and not merely absent.
    UserConfigs::SaveUserToken(user->Token);
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    TapAndAnswer(*popup->UI->ButtonLogout, Tonvale::L::Get("setting.logout.context"), false);
    host.Step(3);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupSetting3>());
    // Declining must keep the very same user object, so nothing may be cleared before the answer
    // is known.
    EXPECT_EQ(Tonvale::Global::User(), user);

    TapAndAnswer(*popup->UI->ButtonLogout, Tonvale::L::Get("setting.logout.context"), true);
    ASSERT_TRUE(StepUntil([] { return SceneIs<SceneLogin2>(); }, 120));
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupSetting3>());
    EXPECT_EQ(UserConfigs::GetUserToken(), "");
    EXPECT_EQ(UserConfigs::AccountPlatform.Value(), -1);
    // The fixture still holds the old user, so its address cannot be used again, and a different
    // pointer does mean a different user.
    EXPECT_NE(Tonvale::Global::User(), user) << "the signed-in user is dropped";
}

TEST_F(SettingsPopup, DeletingTheAccountAsksWithTheNicknameFirst) {
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    // The question is built from the current nickname, so the player reads which account is at
    // stake.
    const std::string question = Tonvale::L::Get("popup.deleteuser.warning", std::string("nick"));
    TapAndAnswer(*popup->UI->ButtonDeleteUser, question, false);
    host.Step(3);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupDeleteUser>());
    TapAndAnswer(*popup->UI->ButtonDeleteUser, question, true);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupDeleteUser>(); }, 30));
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupSetting3>());
    // Saying yes to this question just opens the next popup. The server hears nothing until the
    // player goes on from there.
    EXPECT_EQ(server.RequestCount(), 0u);
}

// The prologue plays as "prologue" . "0" . 0; a signed-in player who watched it to the end earns the
// achievement once, and a refusal is shown.
TEST_F(SettingsPopup, ThePrologueReplaysAndEarnsItsAchievementOnce) {
    // A row of the prologue that waits for a tap, so that the story stays open until the test taps or skips.
    const std::string row = "key,en\nprologue.0.0.0.stop.await.sleep.10,-\n";
    // The row's key begins with the story's key, "prologue.0.0", followed by the row's own number
    // 0. It is the single row the test adds, so one tap on it is enough to end the story.
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(row.data()), row.size()});
    // Plays the prologue once from the button to its closing. With skip the player leaves through
    // the skip question; without it the tap on the waiting row brings the story to its end, which
    // is the case that counts as watched.
    const auto playPrologue = [this](PopupSetting3& popup, bool skip) {
        Tap(*popup.UI->ButtonPrologue);
        ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupStory2>(); }, 30));
        auto* story = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupStory2>();
        EXPECT_EQ(story->StoryKey, "prologue.0.0");
        EXPECT_FALSE(story->isScenePreviewPlaying);
        EXPECT_TRUE(story->isCanSkip);
        // The row sleeps its second before it holds.
        ASSERT_TRUE(StepUntil([story] { return story->isProgressing; }, 90));
        if (skip)
            TapAndAnswer(*story->ButtonSkip, Tonvale::L::Get("popup.skip"), true);
        else
            Tap(*story->ButtonProgress);
        ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupStory2>(); }, 60));
        // The frames after closing let whatever follows the end of the story begin before the
        // caller looks at the requests.
        host.Step(3);
    };
    // One popup serves all five runs, and their order matters. The refusal must come before the
    // success, because an earned achievement stays with the user and stops later requests.
    PopupSetting3* popup = OpenSettings(2);
    ASSERT_TRUE(popup);
    {
        SCOPED_TRACE("skipped");
        playPrologue(*popup, true);
        // Skipping is not watching: no achievement is asked for, even from a signed-in player.
        EXPECT_EQ(server.RequestCount(), 0u);
    }
    {
        SCOPED_TRACE("refused");
        server.On("POST", "/api/prologue/achieve", accounttest::Refusal("Already earned."));
        playPrologue(*popup, false);
        ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
        EXPECT_EQ(TopText(), "Already earned.");
        // The alert has to go before the next run, which taps the settings page again and later
        // checks that no alert is on top.
        DismissAlert();
    }
    {
        SCOPED_TRACE("earned");
        // The refused attempt is still in the server's record, and without the clear it would
        // satisfy the wait for one request.
        server.ClearRequests();
        server.On("POST", "/api/prologue/achieve",
                  apitest::Reply({{"achievedList", nlohmann::json::array({tests::nodes::Achievement({{"key", "reviewprologue"}, {"state", 2}})})}}));
        playPrologue(*popup, false);
        ASSERT_TRUE(WaitForRequests(1));
        EXPECT_EQ(server.LastRequest().Path, "/api/prologue/achieve");
        EXPECT_EQ(server.LastRequest().Header("Custom-UserToken"), user->Token);
        // Waits on the player's own achievements, since the request reaching the server does not
        // yet mean that the reply has been read.
        ASSERT_TRUE(StepUntil([] { return Tonvale::Helper::AchieveHelper::IsAchieveUnlock(Tonvale::Helper::AchieveHelper::PROLOGUE); }));
        EXPECT_EQ(Top<PopupAlert>(), nullptr);
    }
    {
        SCOPED_TRACE("already earned");
        server.ClearRequests();
        playPrologue(*popup, false);
        // The success above is remembered on the client, so the same ending now sends nothing.
        EXPECT_EQ(server.RequestCount(), 0u);
    }
    {
        SCOPED_TRACE("a guest");
        server.ClearRequests();
        // Set in the last run, as nothing in this test turns the user back into a signed-in one.
        user->IsGuest = true;
        playPrologue(*popup, false);
        EXPECT_EQ(server.RequestCount(), 0u);
    }
}

TEST_F(SettingsPopup, DownloadingEverySongAsksFirst) {
    PopupSetting3* popup = OpenSettings(2);
    ASSERT_TRUE(popup);
    TapAndAnswer(*popup->UI->ButtonDownloadAllSong, Tonvale::L::Get("setting.askdownloadallsong"), false);
    host.Step(3);
    // Declining must leave the download popup closed, so it cannot have been opened before the
    // answer.
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupDownloadAllSong>());
    TapAndAnswer(*popup->UI->ButtonDownloadAllSong, Tonvale::L::Get("setting.askdownloadallsong"), true);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupDownloadAllSong>(); }, 30));
    // The download opens on top of the settings, which remain for the player to come back to.
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupSetting3>());
}

// This machine has no platform sign-in: the link stops at the sign-in and sends nothing.
TEST_F(SettingsPopup, APlatformLinkWithoutASignInSaysSoAndSendsNothing) {
    engine::Application::SetPlatformOverride("Android");
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    // On Android the page offers Google and not Game Center, so the platform had to be set before
    // the popup was opened.
    ASSERT_TRUE(Shown(popup->UI->ButtonLinkGoogle.Get()));
    EXPECT_FALSE(Shown(popup->UI->ButtonLinkGameCenter.Get()));
    TapAndAnswer(*popup->UI->ButtonLinkGoogle, Tonvale::L::Get("setting.asklinkgoogle"), true);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), Tonvale::L::Get("scene.login.social.fail"));
    EXPECT_EQ(server.RequestCount(), 0u);
    // The failed sign-in must leave the account as it was, with the link still on offer.
    EXPECT_TRUE(Shown(popup->UI->ButtonLinkGoogle.Get()));
}

// The play customisation opens on its detail panel; what it changed is on the sliders once it closes.
TEST_F(SettingsPopup, TheLiveControlReloadsTheSoundSlidersWhenItCloses) {
    UserConfigs::TutorialGlobalPanelSetting.SetValue(true);
    UserConfigs::GameSound.SetValue(0.5f);
    PopupSetting3* popup = OpenSettings(0);
    ASSERT_TRUE(popup);
    Tap(*popup->UI->ButtonLiveControl);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupPlayCustomize>(); }, 30));
    auto* customize = PopupManager::GetPopupFromOpenPopup<PopupPlayCustomize>();
    // Taps are held back while the popup comes in. A tap on the back button before this ends would
    // be lost, and the popup would stay open.
    ASSERT_TRUE(StepUntil([&] { return !customize->UI->ControlPreventTouch->IsPreventActive(); }, 60));
    EXPECT_TRUE(customize->ControlPanelDetailSetting->GetGameObject().ActiveInHierarchy());
    // These sliders belong to the other popup. The sliders on the settings page behind it do not
    // move with them, which is why they are read again after the close.
    customize->ControlPanelDetailSetting->UI->SliderGameSound->SetValue(0.2f);
    customize->ControlPanelDetailSetting->UI->SliderVibrate->SetValue(0.3f);
    Tap(*customize->UI->ButtonBack);
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupPlayCustomize>(); }, 60));
    host.Step(2);
    // The slider moved from the stored 0.5 to 0.2, and the label beside it must follow to "20" in
    // the same reload.
    EXPECT_FLOAT_EQ(popup->UI->SliderMusicSound->Value(), 0.2f);
    EXPECT_EQ(popup->UI->TextMusicSound->GetText(), "20");
    EXPECT_FLOAT_EQ(popup->UI->SliderVibrateShort->Value(), 0.3f) << "written when the panel was left";
}

TEST_F(SettingsPopup, TheOtherButtonsOpenTheirPopupsAndPages) {
    std::vector<std::string> opened;
    // Keeps the addresses in a list and opens no browser. The handler refers to a local vector, so
    // it has to be taken away before the test ends.
    engine::Application::SetOpenUrlHandler([&opened](const std::string& url) { opened.push_back(url); });
    UserConfigs::Language.SetValue("ko");
    user->AccountLinked = true;
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    Tap(*popup->UI->ButtonTerm);
    // The popup stays open while the language changes, so the second tap shows that the address is
    // chosen at the tap and not when the popup opens.
    UserConfigs::Language.SetValue("en");
    Tap(*popup->UI->ButtonTerm);
    EXPECT_EQ(opened, (std::vector<std::string>{Tonvale::HyperLinkHelper::TermsPageUrl("ko"),
                                                Tonvale::HyperLinkHelper::TermsPageUrl("en")}));
    // Were both languages to share one page, the comparison above would hold without showing that
    // the language matters.
    EXPECT_NE(opened[0], opened[1]);
    Tap(*popup->UI->ButtonChangePassWord);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupResetPassword>(); }, 30));
    PopupManager::CloseAllPopup();
    host.Step(2);

    // The earlier popup has been closed, so the pointer is renewed before it is used again.
    popup = OpenSettings(2);
    ASSERT_TRUE(popup);
    Tap(*popup->UI->ButtonCredit);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupCredit>(); }, 30));
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupSetting3>());
    PopupManager::CloseAllPopup();
    host.Step(2);

    // Set before opening, because the account page shows its login button to a guest.
    user->IsGuest = true;
    popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    Tap(*popup->UI->ButtonLogin);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>(); }, 30));
    // None of these buttons needs the server: each one just opens a popup or a page.
    EXPECT_EQ(server.RequestCount(), 0u);
    engine::Application::SetOpenUrlHandler(nullptr);
}

}  // namespace
