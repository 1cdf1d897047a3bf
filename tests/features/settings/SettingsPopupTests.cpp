// The settings popup: the sound sliders and their labels, the frame-rate snapping, the language
// dropdown and its apply, and what the account tab shows, against a loopback server.

#include <gtest/gtest.h>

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
#include "features/lobby/AccountPopupKit.h"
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

class SettingsPopup : public accounttest::AccountPopupTest {
protected:
    void TearDown() override {
        engine::Application::SetPlatformOverride("LinuxPlayer");
        accounttest::AccountPopupTest::TearDown();
    }
    PopupSetting3* OpenSettings(int tab) { return Open<PopupSetting3>(PopupSetting3Args(tab)); }
    static bool Shown(const engine::Component* widget) { return widget && widget->GetGameObject().ActiveInHierarchy(); }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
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
        host.Step(2);
        EXPECT_FALSE(PopupManager::IsPopupOpend<PopupSetting3>());
    }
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
    EXPECT_FLOAT_EQ(popup->UI->ToggleSettingAccount->ImageOn->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(popup->UI->ToggleSettingSound->ImageOn->GetGameObject().GetTransform().LocalScale().x, 0.0f);
}

TEST_F(SettingsPopup, SlidersWriteTheirSettingAndShowTheWholePercent) {
    UserConfigs::PlayBgm.SetValue(0.25f);
    UserConfigs::VibrateLong.SetValue(0.75f);
    PopupSetting3* popup = OpenSettings(0);
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->UI->SliderBGM->Value(), 0.25f);
    EXPECT_EQ(popup->UI->TextBGM->GetText(), "25");
    EXPECT_EQ(popup->UI->TextVibrateLong->GetText(), "75");
    EXPECT_FLOAT_EQ(Tonvale::Vibrator::VibrateStrengthLong, 0.75f);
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
        EXPECT_FLOAT_EQ(Tonvale::Vibrator::VibrateStrength, c.value);
        EXPECT_EQ(popup->UI->TextVibrateShort->GetText(), c.label);
    }
}

TEST_F(SettingsPopup, TheFrameRateSnapsToItsFourSteps) {
    engine::Time::SetTargetFrameRate(90);
    UserConfigs::TargetFrameRate.SetValue(90);
    engine::InputSystem::SetPollingFrequency(90.0f);
    PopupSetting3* popup = OpenSettings(2);
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->UI->SliderFrameRate->Value(), 0.66f);
    EXPECT_FLOAT_EQ(popup->UI->SliderFrameRateDeco->Value(), 0.66f);
    EXPECT_EQ(popup->CurrentFrameRateType, FrameRateType::FrameRate90);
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
    engine::Time::SetTargetFrameRate(144);
    PopupSetting3* popup = OpenSettings(2);
    ASSERT_TRUE(popup);
    // The sliders keep the template's place; the first delivery of that value then snaps to 60.
    EXPECT_FLOAT_EQ(popup->UI->SliderFrameRate->Value(), 0.0f);
    EXPECT_EQ(popup->CurrentFrameRateType, FrameRateType::FrameRate60);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

TEST_F(SettingsPopup, LanguageCodesAndOptionsMapBothWays) {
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
        EXPECT_FALSE(popup->UI->ButtonApplyDropDown->GetGameObject().ActiveSelf());
        PopupManager::CloseAllPopup();
        host.Step(2);
    }
    EXPECT_EQ(PopupSetting3::GetLanguageCodeFromNumber(5), "en");
    EXPECT_EQ(PopupSetting3::GetLanguageCodeFromNumber(-1), "en");
    EXPECT_EQ(PopupSetting3::GetLanguageCodeFromNumber(3), "zh-chs");
}

TEST_F(SettingsPopup, TheStoredLanguageHidesApply) {
    UserConfigs::Language.SetValue("jp");
    PopupSetting3* popup = OpenSettings(2);
    ASSERT_TRUE(popup);
    popup->UI->DropdownLanguage->SetValue(0);
    EXPECT_TRUE(popup->UI->ButtonApplyDropDown->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->UI->ButtonApplyDropDown->IsInteractable());
    popup->UI->DropdownLanguage->SetValue(2);
    EXPECT_FALSE(popup->UI->ButtonApplyDropDown->GetGameObject().ActiveSelf());

    // An unknown stored code shows English, and English can be applied to store "en".
    UserConfigs::Language.SetValue("fr");
    popup->UI->DropdownLanguage->SetValue(1);
    EXPECT_TRUE(popup->UI->ButtonApplyDropDown->GetGameObject().ActiveSelf());
}

TEST_F(SettingsPopup, AGuestsLanguageApplyReloadsAndGoesHomeWithoutARequest) {
    user->IsGuest = true;
    UserConfigs::Language.SetValue("fr");
    PopupSetting3* popup = OpenSettings(2);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->UI->DropdownLanguage->Value(), 1);
    popup->UI->DropdownLanguage->SetValue(0);
    popup->UI->DropdownLanguage->SetValue(1);
    Tap(*popup->UI->ButtonApplyDropDown);
    ASSERT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));
    Answer(false);
    host.Step(3);
    EXPECT_EQ(UserConfigs::Language.Value(), "fr");
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupSetting3>());

    Tap(*popup->UI->ButtonApplyDropDown);
    ASSERT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<SceneLobby*>(VodiVoza::UI::SceneManager::GetCurrentScene()) != nullptr; }, 300));
    EXPECT_EQ(UserConfigs::Language.Value(), "en");
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupSetting3>());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(SettingsPopup, AGuestSeesOnlyTheLoginButton) {
    user->IsGuest = true;
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    const ControlPopupSettingUI& ui = *popup->UI;
    EXPECT_TRUE(Shown(ui.ButtonLogin.Get()));
    EXPECT_FALSE(ui.RectRateGroup->ActiveSelf());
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
    EXPECT_NE(Shown(ui.ButtonChangeNickName.Get()), Shown(ui.ButtonChangeNicknameFree.Get()));
    EXPECT_EQ(ui.TextNickName->GetText(), "nick");
    EXPECT_EQ(ui.TextAccountId->GetText(), "mina01");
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
    server.On("POST", "/api/user/unlink/google", apitest::Reply(nlohmann::json::object()));
    PopupSetting3* popup = OpenSettings(1);
    ASSERT_TRUE(popup);
    const ControlPopupSettingUI& ui = *popup->UI;
    EXPECT_TRUE(Shown(ui.ButtonUnlinkLocalAccount.Get()));
    EXPECT_FALSE(Shown(ui.ImageUnableToUnlink.Get()));
    ASSERT_TRUE(Shown(ui.ButtonUnlinkGoogle.Get()));
    Tap(*ui.ButtonUnlinkGoogle);
    ASSERT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    EXPECT_EQ(server.LastRequest().Path, "/api/user/unlink/google");
    EXPECT_FALSE(user->GoogleLinked);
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
    server.On("POST", "/api/astralrating/show/1", apitest::Reply({{"showThumbRating", 1}, {"showMultiRating", 0}}));
    Tap(thumb);
    ASSERT_TRUE(WaitForRequests(1));
    host.Step(5);
    EXPECT_EQ(server.LastRequest().Path, "/api/astralrating/show/1");
    EXPECT_TRUE(user->Profile()->ShowThumbRating);
    EXPECT_TRUE(thumb.IsOn());

    // A refusal leaves the toggle where it was and shows the message.
    server.On("POST", "/api/astralrating/hide/1", accounttest::Refusal("Later."));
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
    host.Step(5);
    const std::string path = tests::TestFolders::Root() + "/settings-account.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/settings-account.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    const auto centre = [&](const engine::GameObject& object) {
        const engine::Vector2 at = engine::TestHost::ScreenCentre(object);
        return shot->GetPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    };
    // The buttons are drawn in their blue face over the dark frame.
    const engine::Rect logout = engine::TestHost::ScreenRect(popup->UI->ButtonLogout->GetGameObject());
    const engine::Color face = shot->GetPixel(static_cast<int32_t>(logout.x + 4), static_cast<int32_t>(logout.y + 4));
    EXPECT_GT(face.b, 0.5f);
    EXPECT_LT(face.r, 0.45f);
    const engine::Rect frame = engine::TestHost::ScreenRect(*popup->UI->GroupAccount);
    const engine::Color back = shot->GetPixel(static_cast<int32_t>(frame.x + 6), static_cast<int32_t>(frame.y + frame.height * 0.5f));
    EXPECT_LT(back.r, 0.3f);
    EXPECT_GT(centre(popup->UI->ButtonClose->GetGameObject()).r, 0.3f);
}

}  // namespace
