// The play-customise popup: opening, the tabs and their saves, the back key and button, the first-visit
// tutorial, the panel base's clip, a screenshot over the preview field; and the two option-popup widgets
// that open it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "features/lobby/AccountPopupKit.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "features/lobby/tutorials/ControlPlayCustomizeTutorial.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/settings/ControlPanelDetailSetting.h"
#include "features/settings/ControlPlayCustomizationShortCut.h"
#include "features/settings/playskin/ControlPlaySkinSetting.h"
#include "features/settings/ControlUserPlaySkin.h"
#include "features/settings/PlayCustomizeTemplate.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/PopupPlayCustomizeUI.h"
#include "features/settings/stickers/ControlStickerSetting.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/items/UserPlaySkin.h"
#include "models/items/UserStickerInfo.h"
#include "play/field/PlaySoundKit.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::ControlPanelSettingBase;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupPlayCustomize;
using Tonvale::UI::PopupPlayCustomizeArgs;
using PanelType = PopupPlayCustomize::PanelSettingType;
namespace Models = Tonvale::Models;

// What the panels were asked, in order.
std::vector<std::string>* customizeLog = nullptr;
// Frames a probe panel's set-up takes.
int customizeSetupFrames = 0;

// Entries are dropped when no log is set, so a panel that is still called after the fixture has
// let go of its log does no harm.
void CustomizeNote(const std::string& entry) {
    if (customizeLog) customizeLog->push_back(entry);
}

// A panel that writes every call of the contract into the log and otherwise behaves as the base.
template <class Base>
class CustomizeProbePanel : public Base {
public:
    // Prefixes every entry this probe writes. It has to be set before the popup initialises its
    // panels, or the entries could not be told apart.
    std::string name;
    void UiInit() override { CustomizeNote(name + " init"); }
    engine::Task<void> SetupAsync() override {
        // Written before the wait, so the log shows that a set-up has started even while it is
        // held up by the frames below.
        CustomizeNote(name + " setup");
        // With a count of 0 the loop does not wait at all. The count is read again on every pass,
        // so a test can change it between openings.
        for (int i = 0; i < customizeSetupFrames; ++i) co_await engine::NextFrame();
    }
    engine::Task<void> FadeUI(bool isOn) override {
        CustomizeNote(name + (isOn ? " in" : " out"));
        co_return;
    }
    // Calls the contract's base by name and so passes over any version in the real panel. The base
    // in turn calls the set-up and the fade above, which is why an opening logs "setup" and then
    // "in".
    engine::Task<void> OpenSetting() override { return ControlPanelSettingBase::OpenSetting(); }
    engine::Task<void> SettingFinish() override {
        CustomizeNote(name + " finish");
        co_return;
    }
    // As with opening, the base's sequence runs: it saves through SettingFinish and then fades
    // out, logged as "finish" and "out".
    engine::Task<void> CloseSetting() override { return ControlPanelSettingBase::CloseSetting(); }
};

// Puts a probe in place of one of the template's panels; the template's own stays hidden.
template <class Panel>
void SwapInProbe(engine::Ref<Panel>& field, const char* name) {
    // Created beside the panel it replaces, under the same parent, so it sits at the same place in
    // the popup's hierarchy.
    engine::Ref<engine::GameObject> object = engine::GameObject::CreateUI(std::string(name) + "Probe", field->GetGameObject().Parent());
    object->SetActive(false);
    auto& probe = object->AddComponent<CustomizeProbePanel<Panel>>();
    probe.name = name;
    // The links the template had set on its own panel are copied over, because the probe starts
    // with none. This must come before the field is pointed at the probe, since they are read
    // through that field.
    probe.PopupGlobalPanelSetting = field->PopupGlobalPanelSetting;
    probe.ControlPreventTouch = field->ControlPreventTouch;
    probe.ControlIngamePanelBase = field->ControlIngamePanelBase;
    field = &probe;
}

// Opens the real popup with its three panels replaced by probes, so a test can compare the exact
// order of calls with a list. The tabs, the blocker, the sounds and the preview field stay the
// popup's own.
class PlayCustomize : public accounttest::AccountPopupTest {
protected:
    void SetUp() override {
        AccountPopupTest::SetUp();
        // The probes are created by the template and have no link to the fixture, so they reach
        // its log through this global.
        customizeLog = &log;
        // Reset for each test, because one of them raises it and the value outlives that fixture.
        customizeSetupFrames = 0;
        // Clips of two seconds under the popup's sounds, so that each is still playing when looked at.
        for (const char* path : {"sfx/sfx_button_home", "sfx/sfx_deco_cebu_out", "sfx/sfx_button_back"})
            VodiVoza::UI::SceneManager::GetSfxsPool()[path] = engine::AudioClip::FromSamples(std::vector<float>(96000, 0.1f), 1, 48000, path);
        // Marks the tutorial as already seen, so that it does not cover the popup. Tests about the
        // tutorial set this back to false before they open it.
        UserConfigs::TutorialGlobalPanelSetting.SetValue(true);
        PopupManager::RegisterPopupTemplate<PopupPlayCustomize>(engine::TemplateRegistry::Main(), [](engine::GameObject& root, PopupPlayCustomize& popup) {
            // The real builder runs first, because the swaps and the tutorial changes below work
            // on the fields it fills.
            Tonvale::UI::BuildPopupPlayCustomize(root, popup);
            SwapInProbe(popup.ControlPanelDetailSetting, "detail");
            SwapInProbe(popup.ControlPlaySkinSetting, "playskin");
            SwapInProbe(popup.ControlStickerSetting, "sticker");
            // A one-second tutorial clip, so that the test sees it play.
            auto& tutorial = dynamic_cast<Tonvale::UI::ControlPlayCustomizeTutorial&>(*popup.UI->Tutorial);
            auto& animation = tutorial.GetGameObject().AddComponent<engine::Animation>();
            // The curve keeps the scale at 1 from start to end. The clip changes nothing on screen
            // and only takes up its one second.
            animation.AddClip(engine::AnimationClip::FromJson(
                R"({"name": "TUTORIAL", "length": 1, "curves": [{"path": "", "type": "Transform", "property": "localScale.x", "keys": [[0, 1], [1, 1]]}]})"));
            auto& controller = tutorial.GetGameObject().AddComponent<::AnimationController>();
            // The tutorial plays by clip name through its controller, and the controller through
            // the animation, so all three have to be joined up.
            controller.animationSelf = &animation;
            tutorial.AnimationTutorial = &controller;
            tutorial.ClipName = "TUTORIAL";
        });
    }
    void TearDown() override {
        // Cleared while the log still exists. The global would otherwise point at a destroyed
        // vector once the fixture is gone.
        customizeLog = nullptr;
        AccountPopupTest::TearDown();
    }

    // Opens the popup on `type` and steps until the panel has opened and the blocker is down.
    PopupPlayCustomize* OpenCustomize(PanelType type) {
        PopupPlayCustomize* popup = Open<PopupPlayCustomize>(PopupPlayCustomizeArgs(type));
        if (!popup) return nullptr;
        // An EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value. The popup is therefore returned even if the blocker stays up.
        EXPECT_TRUE(host.StepUntil([&] { return !Blocked(*popup); }, 60));
        // Gives the opening animations time to end after the blocker is down, so tests start from
        // a popup at rest.
        host.Step(20);
        return popup;
    }
    static bool Blocked(const PopupPlayCustomize& popup) { return popup.UI->ControlPreventTouch->IsPreventActive(); }
    void TapTab(PopupPlayCustomize& popup, PanelType type) {
        // The enumeration's value is the index of the tab button: the sticker tab is 1 and the
        // detail tab is 2.
        Tap(*popup.UI->ButtonSettingList[static_cast<size_t>(type)]);
        host.Step(5);
    }
    // The entries logged since `from`.
    std::vector<std::string> Since(size_t from) const { return {log.begin() + static_cast<std::ptrdiff_t>(from), log.end()}; }

    // Grows over the whole test, across several openings. Tests take its size as a mark and
    // compare what came after it.
    std::vector<std::string> log;
};

TEST_F(PlayCustomize, OpeningCreatesThePanelsOpensTheStartingOneAndShowsItsTab) {
    PopupPlayCustomize* popup = OpenCustomize(PanelType::STICKER);
    ASSERT_TRUE(popup);
    // All three panels are initialised on opening, but just the starting one is set up and faded
    // in. The other two wait until their tab is chosen.
    EXPECT_EQ(log, (std::vector<std::string>{"detail init", "playskin init", "sticker init", "sticker setup", "sticker in"}));
    EXPECT_EQ(popup->GetCurrentSettingType(), PanelType::STICKER);
    EXPECT_EQ(popup->CurrentPanelSettingBase.Get(), popup->ControlStickerSetting.Get());
    EXPECT_EQ(popup->PopupTitle(), "panel_setting");
    // Each tab has a chosen and an unchosen look, and exactly one of the two is shown. Index 1 is
    // the sticker tab.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(popup->UI->RectSelectedSettingUI[i]->GetGameObject().ActiveSelf(), i == 1) << i;
        EXPECT_EQ(popup->UI->RectUnSelectedSettingUI[i]->GetGameObject().ActiveSelf(), i != 1) << i;
    }
    const float markerX = popup->UI->RectSelectButtonUI->Position().x;
    // The marker is compared with the button's own position, so the check holds if the tabs are
    // moved in the layout.
    EXPECT_NEAR(markerX, popup->UI->ButtonSettingList[1]->GetGameObject().GetTransform().Position().x, 0.5f);
    Tonvale::UI::ControlIngamePanel& preview = *popup->ControlIngamePanelBase;
    EXPECT_TRUE(preview.IsNoteReady);
    EXPECT_TRUE(preview.UI->RectSystemGradeLine->GetGameObject().ActiveSelf()) << "only this popup shows the judging line";
    // The value is compared for change and not for growth, so a demo that wraps round to its start
    // still passes.
    const float before = preview.NoteMoveTime;
    host.Step(3);
    EXPECT_NE(preview.NoteMoveTime, before) << "the note demo runs every frame";
    EXPECT_FALSE(popup->UI->Tutorial->GetGameObject().ActiveSelf());
}

TEST_F(PlayCustomize, AGuestsOtherTabsAskForTheLoginAndTheDetailPanelStays) {
    user->IsGuest = true;
    // Set to unseen, so that the last check can tell whether a guest's visit used up the tutorial.
    UserConfigs::TutorialGlobalPanelSetting.SetValue(false);
    PopupPlayCustomize* popup = OpenCustomize(PanelType::DETAIL);
    ASSERT_TRUE(popup);
    const size_t opened = log.size();
    for (const PanelType tab : {PanelType::STICKER, PanelType::PLAYSKIN}) {
        TapTab(*popup, tab);
        ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>(); }, 30));
        EXPECT_EQ(popup->GetCurrentSettingType(), PanelType::DETAIL);
        // Closes the login and the customise popup together, so the old pointer is of no use and
        // each round opens a new one.
        PopupManager::CloseAllPopup();
        host.Step();
        popup = OpenCustomize(PanelType::DETAIL);
        ASSERT_TRUE(popup);
    }
    // The log also holds the init and opening entries of the reopened popups, so it is searched
    // for saves instead of being compared as a whole. A refused tab change must not save the
    // detail panel.
    for (size_t i = opened; i < log.size(); ++i) EXPECT_EQ(log[i].find("finish"), std::string::npos) << log[i];
    EXPECT_FALSE(UserConfigs::TutorialGlobalPanelSetting.Value()) << "a guest never gets the tutorial";
}

TEST_F(PlayCustomize, TheShownTabDoesNothingAndAnotherSavesBeforeTheSwitch) {
    PopupPlayCustomize* popup = OpenCustomize(PanelType::DETAIL);
    ASSERT_TRUE(popup);
    // Also uses up the opening's sound. Each call reports what was played since the one before,
    // which is why the next check can expect an empty list.
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_button_home"});
    size_t mark = log.size();
    TapTab(*popup, PanelType::DETAIL);
    EXPECT_TRUE(Since(mark).empty());
    EXPECT_TRUE(playsound::PlayedSfx().empty()) << "no sound either";

    TapTab(*popup, PanelType::STICKER);
    ASSERT_TRUE(host.StepUntil([&] { return !Blocked(*popup); }, 30));
    // The old panel's save comes before the new panel's set-up, so the new one starts from
    // settings that are already stored.
    EXPECT_EQ(Since(mark), (std::vector<std::string>{"detail finish", "detail out", "sticker setup", "sticker in"}));
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_deco_cebu_out"});
    EXPECT_EQ(popup->GetCurrentSettingType(), PanelType::STICKER);
    EXPECT_TRUE(popup->UI->RectSelectedSettingUI[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->UI->RectSelectedSettingUI[2]->GetGameObject().ActiveSelf());

    // Moved forward so that the return to the detail tab is compared alone. The detail panel was
    // set up on opening, so coming back to it logs "in" with no "setup" before it.
    mark = log.size();
    TapTab(*popup, PanelType::DETAIL);
    ASSERT_TRUE(host.StepUntil([&] { return !Blocked(*popup); }, 30));
    EXPECT_EQ(Since(mark), (std::vector<std::string>{"sticker finish", "sticker out", "detail in"})) << "each panel sets up once";
}

TEST_F(PlayCustomize, TapsAreHeldOffWhileTheNewPanelOpensAndTheOldOneFadesOutMeanwhile) {
    PopupPlayCustomize* popup = OpenCustomize(PanelType::DETAIL);
    ASSERT_TRUE(popup);
    // Raised after the popup has opened, so only the sticker panel's set-up is slowed down. Its 30
    // frames outlast the few steps made by the taps below and keep the blocker up meanwhile.
    customizeSetupFrames = 30;
    const size_t mark = log.size();
    TapTab(*popup, PanelType::STICKER);
    EXPECT_TRUE(Blocked(*popup));
    // The old panel has already saved and faded while the new one is still in its set-up, so
    // "sticker in" is not there yet.
    EXPECT_EQ(Since(mark), (std::vector<std::string>{"detail finish", "detail out", "sticker setup"}));
    TapTab(*popup, PanelType::PLAYSKIN);
    // A reference that can be tested after the object is gone. If the back button did close the
    // popup, a plain pointer would be left dangling and the conditions below would read through
    // it.
    engine::Ref<PopupPlayCustomize> open(*popup);
    Tap(*popup->UI->ButtonBack);
    // Ends on either outcome, a closed popup or a lifted blocker, so that the assertion after it
    // reports which one happened.
    ASSERT_TRUE(host.StepUntil([&] { return !open || !Blocked(*open); }, 60));
    host.Step(5);
    ASSERT_TRUE(open) << "the back button was held off too";
    // No entry of the play-skin panel follows, so the tap made under the blocker was dropped and
    // not saved up for later.
    EXPECT_EQ(Since(mark), (std::vector<std::string>{"detail finish", "detail out", "sticker setup", "sticker in"}));
    EXPECT_EQ(popup->GetCurrentSettingType(), PanelType::STICKER);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupPlayCustomize>());
}

TEST_F(PlayCustomize, TheBackKeyLeavesItOpenAndTheBackButtonSavesOnlyTheShownPanel) {
    PopupPlayCustomize* popup = OpenCustomize(PanelType::DETAIL);
    ASSERT_TRUE(popup);
    // Stands for the back key. The request is made on the popup itself, which stays open, so its
    // back button is the way out.
    popup->ClosePopup();
    host.Step(2);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupPlayCustomize>());

    TapTab(*popup, PanelType::STICKER);
    ASSERT_TRUE(host.StepUntil([&] { return !Blocked(*popup); }, 30));
    // Taken after the switch of tabs, because the detail panel's save belongs to that switch.
    // Leaving must save the sticker panel and not the detail panel again.
    const size_t mark = log.size();
    // The result is thrown away on purpose: the call clears the sounds of the opening and of the
    // tab, so the check below sees the back button's alone.
    playsound::PlayedSfx();
    Tap(*popup->UI->ButtonBack);
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupPlayCustomize>(); }, 60));
    EXPECT_EQ(Since(mark), (std::vector<std::string>{"sticker finish", "sticker out"}));
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_button_back"});
}

TEST_F(PlayCustomize, ThePanelBasePlaysTheClipOfTheOrientation) {
    for (const bool vertical : {false, true}) {
        // Set before the opening, because the clip is chosen while the popup opens.
        UserConfigs::PanelVertical.SetValue(vertical);
        PopupPlayCustomize* popup = OpenCustomize(PanelType::DETAIL);
        ASSERT_TRUE(popup);
        // The panel base is the last of the three animations, after the tabs at 0 and the back
        // button at 1.
        EXPECT_EQ(popup->UI->AnimationUIList.back()->currentClipName, vertical ? "CTR_PANELBASE_VERTICALPANEL" : "CTR_PANELBASE_DEFAULT");
        EXPECT_EQ(popup->UI->AnimationUIList[0]->currentClipName, "CTR_PANELSETTING_CHANGEUI");
        EXPECT_EQ(popup->UI->AnimationUIList[1]->currentClipName, "CTR_BACKBUTTON");
        EXPECT_EQ(popup->ControlIngamePanelBase->isVertical, vertical);
        // The detail panel's fade of the tabs and the back button leaves the panel base alone.
        popup->FadeAnimationUIExceptPanelBase(-1.0f);
        // Looked at straight after the call, with no step between, so the clips cannot have ended
        // yet. The opening's own clips must be over by now, or the panel base would still count as
        // playing.
        EXPECT_TRUE(popup->UI->AnimationUIList[0]->IsPlaying());
        EXPECT_TRUE(popup->UI->AnimationUIList[1]->IsPlaying());
        EXPECT_FALSE(popup->UI->AnimationUIList[2]->IsPlaying());
        // The next round needs a fresh popup, because the orientation is applied on opening.
        PopupManager::CloseAllPopup();
        host.Step();
    }
}

TEST_F(PlayCustomize, TheFirstSignedInOpeningMarksTheTutorialShownBeforeItPlays) {
    UserConfigs::TutorialGlobalPanelSetting.SetValue(false);
    // Opened without the helper's extra steps, so the test can follow the tutorial from the moment
    // it appears.
    PopupPlayCustomize* popup = Open<PopupPlayCustomize>(PopupPlayCustomizeArgs(PanelType::DETAIL));
    ASSERT_TRUE(popup);
    auto& tutorial = dynamic_cast<Tonvale::UI::ControlPlayCustomizeTutorial&>(*popup->UI->Tutorial);
    ASSERT_TRUE(host.StepUntil([&] { return tutorial.GetGameObject().ActiveSelf(); }, 60));
    // The setting is already true while the tutorial is still on screen. A player who leaves in
    // the middle of it therefore does not get it again.
    EXPECT_TRUE(UserConfigs::TutorialGlobalPanelSetting.Value());
    Tonvale::UI::ControlEventPopup* spotlight = PopupManager::GetEventPopup();
    ASSERT_TRUE(spotlight);
    EXPECT_TRUE(spotlight->GetGameObject().ActiveSelf());
    EXPECT_EQ(tutorial.MaxStep, 10);
    // The one-second clip ends the tutorial by itself, and the limit leaves room for it. The
    // spotlight is looked at one step later, since it is put away after the tutorial.
    ASSERT_TRUE(host.StepUntil([&] { return !tutorial.GetGameObject().ActiveSelf(); }, 200));
    host.Step();
    EXPECT_FALSE(spotlight->GetGameObject().ActiveSelf());

    // The setting is left as the first opening stored it, so the second opening tests that value
    // and not one the test wrote.
    PopupManager::CloseAllPopup();
    host.Step();
    popup = OpenCustomize(PanelType::DETAIL);
    ASSERT_TRUE(popup);
    host.Step(5);
    EXPECT_FALSE(popup->UI->Tutorial->GetGameObject().ActiveSelf()) << "once per installation";
}

TEST_F(PlayCustomize, ScreenshotOfThePopupOverItsPreviewFieldWithThePlayersSticker) {
    // The player holds one sticker, placed in front of the field left of the panel; it shows as a white square.
    engine::TemplateRegistry::Main().Register("sticker_playdeco.star", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto& sticker = root.AddComponent<Tonvale::UI::ControlSticker>();
        engine::GameObject& main = Tonvale::UI::Child("RectMain", root, {0, 0}, {120, 120});
        sticker.RectMain = engine::RectTransformOf(main);
        sticker.ImageMain = &main.AddComponent<engine::Image>();
    });
    // Three records have to agree for the sticker to show: the item with pk 9, the holding whose
    // ItemPk is 9, and the preset that names the item's key.
    user->Items = tests::nodes::Records<Models::Item>(R"([{"pk": 9, "key": "playdeco.star", "category": 450}])", tests::nodes::Item);
    user->UserItems = tests::nodes::Records<Models::UserItem>(R"([{"pk": 19, "ItemPk": 9, "state": 0}])", tests::nodes::Holding);
    std::vector<Models::UserStickerInfo> presets;
    presets.emplace_back(tests::ParsedJson(nlohmann::json{
        {"playDecoPlaceData", R"({"ListInfo":[{"Key":"playdeco.star","Layer":true,"PositionX":-0.2,"PositionY":0.1}]})"}, {"presetNumber", 0}}));
    user->UserStickerInfo = std::make_shared<std::vector<Models::UserStickerInfo>>(std::move(presets));
    Tonvale::Util::convertedWidth = 1280.0f;
    Tonvale::Util::convertedHeight = 720.0f;

    PopupPlayCustomize* popup = OpenCustomize(PanelType::DETAIL);
    ASSERT_TRUE(popup);
    Tonvale::UI::ControlIngamePanel& preview = *popup->ControlIngamePanelBase;
    // Stops the test if the sticker was not created, because the lines below index the list.
    ASSERT_EQ(preview.ControlStickerList.size(), 1u);
    ASSERT_TRUE(preview.ControlStickerList[0]);
    // The preset's Layer is true, which puts the sticker under the front viewport.
    EXPECT_EQ(preview.ControlStickerList[0]->GetGameObject().Parent(), &preview.UI->RectViewportFront->GetGameObject());
    host.Step(30);
    const std::string path = tests::TestFolders::Root() + "/play-customize.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/play-customize.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // Reads one pixel at the middle of an object's rectangle on screen, so the object must not be
    // covered there by something else.
    const auto colourAt = [&](const engine::GameObject& object) {
        const engine::Rect rect = engine::TestHost::ScreenRect(object);
        return shot->GetPixel(static_cast<int32_t>(rect.x + rect.width * 0.5f), static_cast<int32_t>(rect.y + rect.height * 0.5f));
    };
    // The popup was opened on the detail panel, so tab 2 has the chosen look and tab 0 the plain
    // one. They are compared with each other, with a margin of 0.1, instead of with fixed colours.
    const engine::Color chosen = colourAt(popup->UI->ButtonSettingList[2]->GetGameObject());
    const engine::Color other = colourAt(popup->UI->ButtonSettingList[0]->GetGameObject());
    EXPECT_GT(chosen.b, other.b + 0.1f) << "the detail tab shows its chosen look";
    const engine::Color line = colourAt(popup->ControlIngamePanelBase->UI->RectSystemGradeLine->GetGameObject());
    EXPECT_GT(line.r, 0.8f) << "the judging line over the preview field";
    EXPECT_LT(line.g, 0.5f);
    const engine::Rect field = engine::TestHost::ScreenRect(popup->ControlIngamePanelBase->UI->RectViewPort->GetGameObject());
    // A fifth of the way across the field and halfway down, to the left of the panel and clear of
    // the judging line.
    const engine::Color fieldColour = shot->GetPixel(static_cast<int32_t>(field.x + field.width * 0.2f), static_cast<int32_t>(field.y + field.height * 0.5f));
    EXPECT_LT(fieldColour.r, 0.2f) << "the preview's dark field left of the panel";
    EXPECT_LT(fieldColour.b, 0.25f);
    // Samples the inner 120 by 120 square, as that is the part that carries the picture.
    const engine::Color sticker = colourAt(preview.ControlStickerList[0]->RectMain->GetGameObject());
    EXPECT_GT(sticker.g, 0.9f) << "the player's sticker over the field";
    EXPECT_GT(sticker.b, 0.9f);
    EXPECT_EQ(server.RequestCount(), 0u) << "the popup itself asks the server nothing";
}

// ---- The option popups' widgets ----

class PlayCustomizeWidgets : public PlayCustomize {
protected:
    void SetUp() override {
        PlayCustomize::SetUp();
        // The catalogue has three note skins, and the player holds neon and dusk. The default is
        // not among the holdings, so it can show only as the fallback.
        user->Items = tests::nodes::Records<Models::Item>(R"([
            {"pk": 1, "key": "playnote.default", "category": 451}, {"pk": 2, "key": "playnote.neon", "category": 451},
            {"pk": 3, "key": "playnote.dusk", "category": 451}])",
                                                          tests::nodes::Item);
        user->UserItems = tests::nodes::Records<Models::UserItem>(R"([{"pk": 11, "ItemPk": 2, "state": 0}, {"pk": 12, "ItemPk": 3, "state": 0}])",
                                                                  tests::nodes::Holding);
        SetNotePreset("playnote.neon");
        // Preview pictures are stored for default and neon and left out for dusk, so a test can
        // equip a held skin that has no picture.
        assettest::StoreAddressableSprite("preview_playnote.default");
        assettest::StoreAddressableSprite("preview_playnote.neon");
    }
    void SetNotePreset(const std::string& noteKey) {
        // A new list replaces the old one, and just the note's key differs between calls. The key
        // is not checked against the catalogue, so a test can equip one that does not exist.
        auto presets = std::make_shared<std::vector<Models::UserPlaySkin>>();
        presets->emplace_back(tests::ParsedJson(nlohmann::json{{"presetNumber", 0},
                                                                {"scouterItemKey", "playscouter.default"},
                                                                {"comboJudgeItemKey", "playcombojudge.default"},
                                                                {"gearItemKey", "playgear.default"},
                                                                {"noteItemKey", noteKey},
                                                                {"backgroundItemKey", "playbackground.default"},
                                                                {"pulseEffectItemKey", "playpulseeffect.default"},
                                                                {"offsetSignItemKey", "playoffsetsign.default"},
                                                                {"speedChangeMarkerItemKey", "playspeedchangemarker.default"},
                                                                {"hitEffectItemKey", "playhiteffect.default"}}));
        user->UserPlaySkinList = presets;
    }
    // The pointer to member says which field of the widget receives the button, so one helper can
    // build both kinds of widget. The widget type follows from that argument.
    template <class T>
    T& MakeWidget(engine::Ref<Tonvale::UI::CButton> T::*button) {
        engine::Ref<engine::GameObject> object = engine::Build("Widget", [&](engine::GameObject& root) {
            auto& widget = root.AddComponent<T>();
            widget.*button = &Tonvale::UI::ChildButton("Button", root, {0, 0}, {200, 100}, "word.ok", engine::Color::White());
            // The branch is left out at compile time for the shortcut, which would not compile
            // with it if it has no such picture field.
            if constexpr (std::is_same_v<T, Tonvale::UI::ControlUserPlaySkin>)
                widget.ImagePlaySkinNote = &Tonvale::UI::Child("Note", root, {0, 90}, {10, 10}).AddComponent<Tonvale::UI::CImage>();
        }, &PopupManager::singleton->GetGameObject());
        // Keeps the object alive after the function returns, as the caller only gets a reference
        // to the widget inside it.
        widgets.push_back(object);
        return *object->GetComponent<T>();
    }
    void CloseWithBackButton() {
        PopupPlayCustomize* popup = PopupManager::GetPopupFromOpenPopup<PopupPlayCustomize>();
        ASSERT_TRUE(popup);
        // A tap made while the blocker is up is dropped, so the helper waits for it to go down
        // first.
        ASSERT_TRUE(host.StepUntil([&] { return !Blocked(*popup); }, 60));
        Tap(*popup->UI->ButtonBack);
        ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupPlayCustomize>(); }, 60));
        // One more step after the popup has gone, for the widget that opened it to go on and call
        // its refresh action.
        host.Step();
    }

    // Owns the widgets built by a test until its fixture is destroyed.
    std::vector<engine::Ref<engine::GameObject>> widgets;
};

TEST_F(PlayCustomizeWidgets, TheShortcutOpensItsPanelAndRefreshesItsHostAfterwards) {
    auto& shortcut = MakeWidget<Tonvale::UI::ControlPlayCustomizationShortCut>(&Tonvale::UI::ControlPlayCustomizationShortCut::ButtonSelf);
    // Set before the tap, as the shortcut passes it on as the panel to open. The sticker panel is
    // asked for here and checked once the popup is up.
    shortcut.SettingType = PanelType::STICKER;
    int refreshed = 0;
    shortcut.SetAction([&] { ++refreshed; });

    user->IsGuest = true;
    Tap(*shortcut.ButtonSelf);
    host.Step(5);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr) << "a guest's tap does nothing, not even the login";

    user->IsGuest = false;
    Tap(*shortcut.ButtonSelf);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupPlayCustomize>(); }, 30));
    PopupPlayCustomize* popup = PopupManager::GetPopupFromOpenPopup<PopupPlayCustomize>();
    EXPECT_EQ(popup->GetCurrentSettingType(), PanelType::STICKER);
    EXPECT_TRUE(popup->GetBgBlinder());
    // The refresh waits for the popup to close, because the settings it is meant to show can still
    // change until then.
    EXPECT_EQ(refreshed, 0);
    CloseWithBackButton();
    EXPECT_EQ(refreshed, 1);
}

TEST_F(PlayCustomizeWidgets, ThePlaySkinWidgetShowsTheEquippedNoteAndReloadsOnlyWhenItChanged) {
    auto& widget = MakeWidget<Tonvale::UI::ControlUserPlaySkin>(&Tonvale::UI::ControlUserPlaySkin::ButtonChangePlaySkin);
    // The task is run to its end, so the item and its picture can be checked straight away.
    ASSERT_TRUE(RunTask(widget.SetUIAsync(), 120));
    ASSERT_TRUE(widget.playNoteItem);
    EXPECT_EQ(widget.playNoteItem->Key, "playnote.neon");
    EXPECT_TRUE(widget.ImagePlaySkinNote->GetSprite());

    // Unchanged: nothing reloads, so a picture put there stays.
    std::shared_ptr<engine::Sprite> marker = engine::Sprite::Placeholder("marker");
    widget.ImagePlaySkinNote->SetSprite(marker);
    widget.RefreshUI();
    // Leaves time for a reload that should not happen, since the refresh does its loading after
    // the call has returned.
    host.Step(10);
    EXPECT_EQ(widget.ImagePlaySkinNote->GetSprite(), marker);

    // A note skin without a preview picture: the item changes, the picture stays.
    SetNotePreset("playnote.dusk");
    widget.RefreshUI();
    // The refresh gives nothing to wait on, so the test watches for the item to change. The steps
    // after it give a late picture the chance to arrive.
    ASSERT_TRUE(StepUntil([&] { return widget.playNoteItem && widget.playNoteItem->Key == "playnote.dusk"; }, 60));
    host.Step(5);
    EXPECT_EQ(widget.ImagePlaySkinNote->GetSprite(), marker);

    // An expired or unowned note part shows the default; a guest too.
    SetNotePreset("playnote.unknown");
    ASSERT_TRUE(RunTask(widget.SetUIAsync(), 120));
    // The player holds nothing with the equipped key, so the widget falls back to the default
    // note. That one has a stored picture, and so the marker is replaced.
    EXPECT_EQ(widget.playNoteItem->Key, "playnote.default");
    EXPECT_NE(widget.ImagePlaySkinNote->GetSprite(), marker);
    user->IsGuest = true;
    // Neon is in the catalogue and among the holdings, so being a guest is the one reason left for
    // the default to show.
    SetNotePreset("playnote.neon");
    ASSERT_TRUE(RunTask(widget.SetUIAsync(), 120));
    EXPECT_EQ(widget.playNoteItem->Key, "playnote.default");

    // No catalogue item with the key: nothing loads and the picture stays.
    user->Items = tests::nodes::Records<Models::Item>(R"([{"pk": 2, "key": "playnote.neon", "category": 451}])", tests::nodes::Item);
    // Put back because the picture of the default note replaced it above.
    widget.ImagePlaySkinNote->SetSprite(marker);
    ASSERT_TRUE(RunTask(widget.SetUIAsync(), 120));
    EXPECT_FALSE(widget.playNoteItem);
    EXPECT_EQ(widget.ImagePlaySkinNote->GetSprite(), marker);
}

TEST_F(PlayCustomizeWidgets, ThePlaySkinWidgetOpensThePlaySkinPanelForSignedInPlayersOnly) {
    auto& widget = MakeWidget<Tonvale::UI::ControlUserPlaySkin>(&Tonvale::UI::ControlUserPlaySkin::ButtonChangePlaySkin);
    int refreshed = 0;
    widget.SetActionRefresh([&] { ++refreshed; });
    // A guest's tap is tried first, while no popup is open, so the check for no current popup
    // means the tap had no effect.
    user->IsGuest = true;
    Tap(*widget.ButtonChangePlaySkin);
    host.Step(5);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr);

    user->IsGuest = false;
    Tap(*widget.ButtonChangePlaySkin);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupPlayCustomize>(); }, 30));
    // The test sets no panel type on the widget; the play-skin panel is the widget's own choice.
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupPlayCustomize>()->GetCurrentSettingType(), PanelType::PLAYSKIN);
    CloseWithBackButton();
    EXPECT_EQ(refreshed, 1);
}

}  // namespace

// ---- The real panels ----

class PlayCustomizeWithPanels : public accounttest::AccountPopupTest {
protected:
    void SetUp() override {
        AccountPopupTest::SetUp();
        UserConfigs::TutorialGlobalPanelSetting.SetValue(true);
        // Registers the builder as it is, with no probes put in, so the panels run their real
        // set-up and fades.
        PopupManager::RegisterPopupTemplate<PopupPlayCustomize>(engine::TemplateRegistry::Main(), Tonvale::UI::BuildPopupPlayCustomize);
    }
    // Whether anything under `object` is drawn: a shown graphic of some alpha, not folded away by a zero
    // scale or a transparent group above it.
    static bool DrawsAnything(const engine::GameObject& object) {
        for (const auto* graphic : object.GetComponentsInChildren<engine::Graphic>()) {
            // Passes over a graphic that cannot show by its own state, before the walk up through
            // its parents.
            if (!graphic->GetGameObject().ActiveInHierarchy() || !graphic->Enabled() || graphic->color.a <= 0.0f) continue;
            bool folded = false;
            // Starts at the graphic's own object and goes up to the root, past the panel itself,
            // because anything above can hide it as well. It stops at the first object that does.
            for (const engine::GameObject* up = &graphic->GetGameObject(); up && !folded; up = up->Parent()) {
                const engine::Vector3 scale = up->GetTransform().LocalScale();
                const auto* group = up->GetComponent<engine::CanvasGroup>();
                // A zero on either axis leaves no area to draw, and a group with alpha 0 hides
                // everything below it.
                folded = scale.x == 0.0f || scale.y == 0.0f || (group && group->alpha <= 0.0f);
            }
            // One visible graphic settles the answer, so the others are not looked at.
            if (!folded) return true;
        }
        return false;
    }
};

// Whichever panel the popup opens on, only that panel's controls are drawn on the panel base.
TEST_F(PlayCustomizeWithPanels, OnlyTheOpenedPanelIsDrawn) {
    for (const PanelType type : {PanelType::PLAYSKIN, PanelType::STICKER, PanelType::DETAIL}) {
        SCOPED_TRACE(static_cast<int>(type));
        PopupPlayCustomize* popup = Open<PopupPlayCustomize>(PopupPlayCustomizeArgs(type));
        ASSERT_TRUE(popup);
        ASSERT_TRUE(host.StepUntil([&] { return !popup->UI->ControlPreventTouch->IsPreventActive(); }, 120));
        // The blocker can be down before the fades have ended, so more steps are run to let the
        // closed panels vanish and the opened one appear.
        host.Step(30);
        const std::pair<PanelType, engine::GameObject*> panels[] = {
            {PanelType::PLAYSKIN, &popup->ControlPlaySkinSetting->GetGameObject()},
            {PanelType::STICKER, &popup->ControlStickerSetting->GetGameObject()},
            {PanelType::DETAIL, &popup->ControlPanelDetailSetting->GetGameObject()}};
        // Checks both directions: the opened panel must draw something and the other two nothing.
        // All three are checked even if one fails, and the object's name tells which it was.
        for (const auto& [panel, object] : panels) EXPECT_EQ(DrawsAnything(*object), panel == type) << object->name;
        PopupManager::CloseAllPopup();
        host.Step(5);
    }
}
