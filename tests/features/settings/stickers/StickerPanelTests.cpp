// The sticker panel: presets and their save (a declined edit never reaches the play), the catalogue list's
// order, the limit of ten stickers, a sticker whose template is missing, and a screenshot of the editor.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Slider.h"
#include "features/settings/StickerHelper.h"
#include "features/settings/stickers/ControlStickerSettingUI.h"
#include "features/settings/stickers/StickerPanelKit.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/PopupPlayCustomizeUI.h"
#include "features/settings/stickers/PopupObtainSticker.h"
#include "features/settings/stickers/PopupStickerSettingFilter.h"
#include "frame/localisation/L.h"
#include "support/TestFolders.h"

namespace {

using stickertest::StickerPanelTest;
namespace Models = Tonvale::Models;
using Tonvale::L;
using Tonvale::UI::PopupManager;
using Tonvale::StickerHelper;
using Tonvale::UserConfigs;
using State = Tonvale::UI::ControlStickerSetting::StickerOptionState;

class StickerPanel : public StickerPanelTest {
protected:
    // Moves the edited sticker's frame and stores it, as a drag and the save button do.
    void MoveAndStore(float x) {
        // The frame moves in screen units while the record stores a fraction of the 1280 width, so
        // -128 is stored as -0.1.
        panel->ControlMoveImage->RectMove->SetLocalPosition(engine::Vector3{x, 0, 0});
        host.Step();
        RunTask(panel->SaveSticker());
    }
    std::vector<std::string> CatalogueKeys() const {
        std::vector<std::string> keys;
        for (const auto& item : panel->stickerItemList) keys.push_back(item.Key);
        return keys;
    }
};

TEST_F(StickerPanel, ADeclinedSaveKeepsTheFlagAndLeavesThePlayAsStored) {
    SetPresets({Layout({{0, true}, {1, true}})});
    OpenPanel();
    Choose(0);
    // Choosing a sticker is enough to raise the flag; nothing has been moved yet.
    EXPECT_TRUE(panel->IsNeedStickerSave);
    MoveAndStore(320.0f);
    EXPECT_FLOAT_EQ(preview->StickerInfoList.ListInfo[0].PositionX, 0.25f);
    // SaveSticker writes into the preview's layout and returns to the list. It does not save the
    // preset, so the flag stays up.
    EXPECT_EQ(panel->currentStickerOptionState, State::LIST);
    EXPECT_TRUE(panel->IsNeedStickerSave);

    bool finished = false;
    // The task stops at the yes/no popup, so it is started without waiting and the test steps the
    // frames itself. The local flag is written through its address and has to outlive the task.
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(panel->SettingFinish(), &finished), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 30));
    EXPECT_EQ(TopText(), L::Get("popup.livecontrol.savedecoyesno"));
    Answer(false);
    ASSERT_TRUE(StepUntil([&] { return finished; }, 30));
    EXPECT_TRUE(panel->IsNeedStickerSave);
    // Declining sends nothing to the server and also leaves the flag raised, so the edit still
    // counts as unsaved.
    EXPECT_EQ(server.RequestCount(), 0u);
    // The play reads the preset as it was stored.
    const Models::StickerInfoList played = StickerHelper::GetUserStickerData();
    ASSERT_EQ(played.ListInfo.size(), 2u);
    // This is the position Layout gave s0. The edited 0.25 exists only in the preview's own list.
    EXPECT_FLOAT_EQ(played.ListInfo[0].PositionX, -0.3f);
}

TEST_F(StickerPanel, AConfirmedSaveSendsTheLayoutAndStoresTheReply) {
    SetPresets({Layout({{0, true}}), Layout({})});
    UserConfigs::UserStickerInfoIndex.SetValue(1);
    // The path carries the index counted from 0, the reply the number counted from 1: both 1 and 2
    // mean the second preset here.
    server.On("POST", "/api/userplaydeco/update/1",
              apitest::Reply({{"userPlayDeco", {{"playDecoPlaceData", Layout({{2, true}})}, {"presetNumber", 2}}}}));
    OpenPanel();
    ASSERT_TRUE(RunTask(panel->ChangePresetLoad(1)));
    EXPECT_EQ(panel->currentPresetIndex, 1);
    EXPECT_TRUE(LayoutKeys().empty());
    // The toast naming the preset holds the taps while it shows.
    host.Step(240);
    // The preset is empty, so this puts sticker 2 into it as well as selecting it.
    panel->SetCurrentSticker(Key(2));
    panel->IsNeedStickerSave = true;
    bool saved = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(panel->SaveStickerPreset(), &saved), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 30));
    Answer(true);
    ASSERT_TRUE(StepUntil([&] { return saved; }));
    EXPECT_FALSE(panel->IsNeedStickerSave);
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.LastRequest().Path, "/api/userplaydeco/update/1");
    // The layout travels as JSON text inside a request field and is parsed back for the
    // comparison. With at(0) an empty list throws and fails the test instead of being read out of
    // bounds.
    EXPECT_EQ(Models::StickerInfoList::FromJsonText(server.LastRequest().Field("playDecoPlaceData"), "sent").ListInfo.at(0).Key, Key(2));
    ASSERT_EQ((*user->UserStickerInfo)[1].StickerInfoList.ListInfo.size(), 1u);
    EXPECT_EQ((*user->UserStickerInfo)[1].StickerInfoList.ListInfo[0].Key, Key(2));
    // The reply replaces only the preset that was saved; the first one keeps its own sticker.
    EXPECT_EQ((*user->UserStickerInfo)[0].StickerInfoList.ListInfo[0].Key, Key(0));
}

TEST_F(StickerPanel, AFailedSaveShowsTheMessageAndStaysUnsaved) {
    SetPresets({Layout({{0, true}})});
    server.On("POST", "/api/userplaydeco/update/0", accounttest::Refusal("Try later."));
    OpenPanel();
    Choose(0);
    // The edit would be stored as -0.1, which differs from the original -0.3 that the last line
    // looks for.
    MoveAndStore(-128.0f);
    bool saved = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(panel->SaveStickerPreset(), &saved), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 30));
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), "Try later.");
    EXPECT_TRUE(panel->IsNeedStickerSave);
    // The button has to agree with the flag: after a refusal it still shows the sprite for a
    // layout that can be saved.
    EXPECT_EQ(panel->ImageButtonSavePreset->GetSprite(), panel->SpriteCanSave);
    DismissAlert();
    // The alert is dismissed before the wait for the task's end, so the save is followed through
    // to completion even when it fails.
    ASSERT_TRUE(StepUntil([&] { return saved; }, 30));
    // A refused save must not touch the account's copy, although the preview already holds the
    // moved sticker.
    EXPECT_FLOAT_EQ((*user->UserStickerInfo)[0].StickerInfoList.ListInfo[0].PositionX, -0.3f);
}

TEST_F(StickerPanel, TheCatalogueListsOwnedStickersFirstByOrder) {
    SetPresets({Layout({{2, true}})});
    OpenPanel();
    // Ownership is compared before order. The held stickers run from nofile (-1) over s10 (1) to
    // s0 (11), and s11 comes last despite its order of 0 because it is not held.
    std::vector<std::string> expected = {"playdeco.nofile"};
    for (int i = StickerCount - 2; i >= 0; --i) expected.push_back(Key(i));
    expected.push_back(Key(StickerCount - 1));
    EXPECT_EQ(CatalogueKeys(), expected);
    EXPECT_TRUE(panel->GetPreviewItem(*panel->GetStickerItem(Key(2)))->isUsed());
    EXPECT_FALSE(panel->GetPreviewItem(*panel->GetStickerItem(Key(3)))->isUsed());
    EXPECT_TRUE(panel->GetPreviewItem(*panel->GetStickerItem(Key(StickerCount - 1)))->isLock());

    // With the possessed filter off, held stickers drop out and only s11 is left. Setting the
    // value does not rebuild the list by itself here; the refresh does.
    UserConfigs::StickerFilterPossessed.SetValue(false);
    ASSERT_TRUE(RunTask(panel->RefreshStickerItemList()));
    EXPECT_EQ(CatalogueKeys(), std::vector<std::string>{Key(StickerCount - 1)});
}

TEST_F(StickerPanel, TenPlacedStickersRefuseAnotherButStillOpenAPlacedOne) {
    std::vector<std::pair<int, bool>> ten;
    // Stickers s0 to s9 fill the layout. The next one tried, s10, is held and not yet placed, so
    // the limit is what refuses it and not a lock.
    for (int i = 0; i < 10; ++i) ten.emplace_back(i, true);
    SetPresets({Layout(ten)});
    OpenPanel();
    panel->OnClickPreviewItem(*panel->GetStickerItem(Key(10)));
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }, 30));
    EXPECT_EQ(TopText(), L::Get("popup.livecontrol.decoexceed", 10));
    DismissAlert();
    EXPECT_EQ(LayoutKeys().size(), 10u);
    EXPECT_EQ(panel->currentStickerOptionState, State::LIST);

    // Tapping a catalogue item that is already placed edits that sticker rather than adding a
    // copy, so a full layout does not stand in the way and the count stays at ten.
    panel->OnClickPreviewItem(*panel->GetStickerItem(Key(4)));
    // Both conditions matter: the mode can be set while the blocker still holds touches.
    ASSERT_TRUE(StepUntil([&] { return panel->currentStickerOptionState == State::OPTION_SIMPLE && !blocker->IsPreventActive(); }, 120));
    EXPECT_EQ(panel->currentSelectItemKey, Key(4));
    EXPECT_EQ(LayoutKeys().size(), 10u);
}

TEST_F(StickerPanel, ANewStickerStartsFrontMostAndAMissingTemplateAddsNothing) {
    SetPresets({Layout({{0, false}})});
    OpenPanel();
    panel->OnClickPreviewItem(*panel->GetStickerItem(Key(5)));
    ASSERT_TRUE(StepUntil([&] { return panel->currentStickerOptionState == State::OPTION_SIMPLE && !blocker->IsPreventActive(); }, 120));
    // The new record is appended, and the end of the list is the front-most position. It takes the
    // front layer even though the only sticker there before was a back one.
    EXPECT_EQ(LayoutKeys(), (std::vector<std::string>{Key(0), Key(5)}));
    EXPECT_TRUE(preview->StickerInfoList.ListInfo[1].Layer);
    // Storing the new sticker brings the panel back to the list, from which the second half
    // starts.
    ASSERT_TRUE(RunTask(panel->SaveSticker()));

    // Emptied so that the search further down can only find what this tap has logged.
    log.clear();
    panel->OnClickPreviewItem(*panel->GetStickerItem("playdeco.nofile"));
    // A fixed number of frames is stepped because the expected outcome is that nothing changes,
    // which leaves no condition to wait for.
    host.Step(30);
    EXPECT_EQ(LayoutKeys(), (std::vector<std::string>{Key(0), Key(5)}));
    EXPECT_EQ(panel->currentStickerOptionState, State::LIST);
    EXPECT_TRUE(panel->currentSelectItemKey.empty());
    EXPECT_NE(log.find("playdeco.nofile"), std::string::npos);
    // The failed attempt must also end the loading state.
    EXPECT_FALSE(VodiVoza::UI::SceneManager::IsLoading());
}

TEST_F(StickerPanel, EqualOrdersKeepTheCatalogueOrder) {
    nlohmann::json items = nlohmann::json::array();
    nlohmann::json holdings = nlohmann::json::array();
    for (int i = 0; i < 4; ++i) {
        // Stickers s0 and s1 get order 5, s2 and s3 order 1, and the odd ones are held. The held
        // pair comes first, s3 (1) before s1 (5), followed by the others, s2 (1) before s0 (5).
        items.push_back(tests::nodes::Item({{"pk", i + 1}, {"key", Key(i)}, {"category", 450}, {"state", 1}, {"order", i < 2 ? 5 : 1}}));
        if (i % 2 == 1) holdings.push_back(tests::nodes::Holding({{"pk", 100 + i}, {"ItemPk", i + 1}}));
    }
    // A hidden sticker is listed only once owned, an unreleased one never.
    items.push_back(tests::nodes::Item({{"pk", 5}, {"key", Key(4)}, {"category", 450}, {"state", 1}, {"isHidden", true}}));
    items.push_back(tests::nodes::Item({{"pk", 6}, {"key", Key(5)}, {"category", 450}, {"state", 0}}));
    // These collections replace the ones SetUp made, so the twelve standard items and the one
    // without a template are no longer in the catalogue.
    user->Items = tests::nodes::Records<Models::Item>(items.dump().c_str());
    user->UserItems = tests::nodes::Records<Models::UserItem>(holdings.dump().c_str());
    SetPresets({Layout({})});
    OpenPanel();
    EXPECT_EQ(CatalogueKeys(), (std::vector<std::string>{Key(3), Key(1), Key(2), Key(0)}));
}

TEST_F(StickerPanel, TheFilterChangesItsSettingsOnlyWhenApplied) {
    SetPresets({Layout({})});
    OpenPanel();
    const size_t listed = panel->stickerItemList.size();
    // Starts the filter popup without waiting for it to close, since the test has to tap it in
    // between. The result is null when the popup did not appear within 30 steps, so callers check
    // it before use.
    auto openFilter = [&](bool& ended) {
        VodiVoza::LoomTask::RunTask(MarkTaskEnded(panel->ShowPopupStickerFilter(), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
        EXPECT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupStickerSettingFilter>() != nullptr; }, 30));
        host.Step();
        return Top<Tonvale::UI::PopupStickerSettingFilter>();
    };
    bool ended = false;
    Tonvale::UI::PopupStickerSettingFilter* filter = openFilter(ended);
    ASSERT_TRUE(filter);
    ASSERT_EQ(filter->ControlStickerFilterButtonList.size(), 7u);
    // A tap changes only the button's own isFilterOn. Closing drops that choice, so the setting
    // stays true and the list keeps its size.
    Tap(*filter->ControlStickerFilterButtonList[0]->ButtonSelf);
    EXPECT_FALSE(filter->ControlStickerFilterButtonList[0]->isFilterOn);
    Tap(*filter->ButtonClose);
    ASSERT_TRUE(StepUntil([&] { return ended; }, 30));
    EXPECT_TRUE(UserConfigs::StickerFilterPossessed.Value());
    EXPECT_EQ(panel->stickerItemList.size(), listed);

    // Both openings share this flag. Without the reset the second wait would end at once on the
    // value left by the first.
    ended = false;
    filter = openFilter(ended);
    ASSERT_TRUE(filter);
    // A reopened popup takes its buttons from the stored settings, so the tap that was thrown away
    // has left no trace.
    EXPECT_TRUE(filter->ControlStickerFilterButtonList[0]->isFilterOn);
    Tap(*filter->ControlStickerFilterButtonList[0]->ButtonSelf);
    Tap(*filter->ButtonApply);
    ASSERT_TRUE(StepUntil([&] { return ended; }, 60));
    EXPECT_FALSE(UserConfigs::StickerFilterPossessed.Value());
    // Applying rebuilds the list as part of the task, with no separate refresh call: only the
    // sticker that is not held remains.
    EXPECT_EQ(CatalogueKeys(), std::vector<std::string>{Key(StickerCount - 1)});
}

TEST_F(StickerPanel, ALockedStickerOpensTheObtainPopupAndAddsNothing) {
    SetPresets({Layout({{0, true}})});
    OpenPanel();
    // The last sticker has no holding, so the tap leads to the popup instead of the editor.
    panel->OnClickPreviewItem(*panel->GetStickerItem(Key(StickerCount - 1)));
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupObtainSticker>() != nullptr; }, 30));
    host.Step(40);
    Tap(*Top<Tonvale::UI::PopupObtainSticker>()->ButtonClose);
    // The layout is looked at only once the popup is gone, so anything added while it closed would
    // be noticed.
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupObtainSticker>(); }, 60));
    EXPECT_EQ(LayoutKeys(), std::vector<std::string>{Key(0)});
    EXPECT_EQ(panel->currentStickerOptionState, State::LIST);
}

TEST_F(StickerPanel, ScreenshotOfTheEditorWithOneStickerChosenInTheCustomisePopup) {
    SetPresets({R"({"ListInfo":[{"Key":"playdeco.s1","Layer":false,"PositionX":-0.3,"PositionY":0.2},
                               {"Key":"playdeco.s6","Layer":true,"PositionX":-0.15,"PositionY":-0.1,"Rotataion":30,"Scale":80}]})"});
    UserConfigs::TutorialGlobalPanelSetting.SetValue(true);
    using Tonvale::UI::PopupPlayCustomize;
    PopupPlayCustomize* popup = Open<PopupPlayCustomize>(Tonvale::UI::PopupPlayCustomizeArgs(PopupPlayCustomize::PanelSettingType::STICKER));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(StepUntil([&] { return !popup->UI->ControlPreventTouch->IsPreventActive(); }, 120));
    host.Step(30);
    // OpenPanel is not used here. The fixture's pointers are aimed at the popup's own parts
    // instead, so that LayoutKeys reads the preview the popup has built.
    panel = popup->ControlStickerSetting.Get();
    preview = popup->ControlIngamePanelBase.Get();
    blocker = popup->UI->ControlPreventTouch.Get();
    ASSERT_TRUE(panel && panel->Initialize);
    EXPECT_EQ(LayoutKeys(), (std::vector<std::string>{Key(1), Key(6)}));
    // A tap on the placed sticker opens the editor on it.
    Tap(*preview->GetControlSticker(Key(6))->ImageMain);
    ASSERT_TRUE(StepUntil([&] { return panel->currentStickerOptionState == State::OPTION_SIMPLE && !blocker->IsPreventActive(); }, 120));
    EXPECT_EQ(panel->currentSelectItemKey, Key(6));
    EXPECT_EQ(panel->UI->LabelStickerScale->GetText(), "80");
    panel->SetUIStickerOption(State::OPTION_CONTROLLER);
    host.Step(6);
    const std::string path = tests::TestFolders::Root() + "/sticker-editor.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/sticker-editor.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The centres are compared, not the sizes. Turning by 30 degrees or scaling to 80 percent
    // leaves the centre in place, and 2 pixels are allowed for rounding.
    const engine::Rect frame = engine::TestHost::ScreenRect(panel->ControlMoveImage->GetGameObject());
    const engine::Rect chosen = engine::TestHost::ScreenRect(preview->GetControlSticker(Key(6))->ImageMain->GetGameObject());
    EXPECT_NEAR(frame.x + frame.width / 2, chosen.x + chosen.width / 2, 2.0f) << "the drag frame sits on the chosen sticker";
    EXPECT_NEAR(frame.y + frame.height / 2, chosen.y + chosen.height / 2, 2.0f);
    // Sticker 6 is coloured 148, 200, 140, which adds up to 488 / 255, about 1.91. The limit of
    // 1.5 leaves some room below that and still rules out a dark background.
    const engine::Color centre = shot->GetPixel(static_cast<int32_t>(chosen.x + chosen.width / 2), static_cast<int32_t>(chosen.y + chosen.height / 2));
    EXPECT_GT(centre.r + centre.g + centre.b, 1.5f) << "the chosen sticker is drawn on the preview";
    EXPECT_TRUE(panel->RectStickerEditor->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->RectOptionController->GetGameObject().ActiveSelf());
}

}  // namespace
