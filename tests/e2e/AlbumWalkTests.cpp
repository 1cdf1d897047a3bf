// The album mode walked against the stand-in server as a player walks it: from the home's stage-mode button
// to the album scene, its normal albums shown, the sample album chosen and started from its play options at
// its price, its one chart played with the lane keys, the album result with its score and lamps, and back in
// the album scene the album's progress, lamps and the lamp rewards after the server's answer.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "frame/localisation/L.h"
#include "features/album/scene/ControlReziAlbumCharacterDialogue.h"
#include "features/album/scene/ControlAutoScrollReziAlbum.h"
#include "engine/ui/Image.h"
#include "features/album/list/ControlReziAlbumInfo.h"
#include "features/album/list/ControlReziAlbumItem.h"
#include "features/album/list/ControlReziAlbumItemInfo.h"
#include "features/album/list/ControlReziAlbumLamp.h"
#include "features/album/result/ControlReziAlbumResultLamp.h"
#include "features/album/result/ControlReziAlbumResultScore.h"
#include "features/album/scene/PopupReziAlbumPlayOption.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/album/result/SceneReziAlbumResult.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/SceneLobby.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/album/Album.h"
#include "models/album/UserAlbum.h"
#include "models/play/IngameEndState.h"
#include "net/User.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/IngameLogic.h"
#include "play/scene/SceneGamePlay.h"
#include "server/StandInServerTestKit.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "e2e/GameWalk.h"

namespace {

using Tonvale::UI::PopupManager;
namespace UI = Tonvale::UI;

class AlbumWalk : public e2e::GameWalk {
protected:
    // The album scene taking touches, no popup over it.
    static bool AlbumSceneReady() {
        auto* scene = Current<UI::SceneReziAlbum>();
        return scene && !scene->ControlPreventTouch->IsPreventActive() && PopupManager::Count() == 0;
    }
    static bool SampleAlbumChosen() {
        auto* scene = Current<UI::SceneReziAlbum>();
        return AlbumSceneReady() && scene->currentAlbumItemInfo && scene->currentAlbumItemInfo->Album &&
               scene->currentAlbumItemInfo->Album->AlbumID == 1;
    }
    // The shown lamps of the album's list row, in order.
    static std::vector<bool> RowLamps(const UI::ControlReziAlbumItem& row) {
        std::vector<bool> lit;
        for (const auto& lamp : row.ImageLampList) lit.push_back(lamp && lamp->Enabled());
        return lit;
    }
    UI::ControlReziAlbumItem* SampleAlbumRow() const {
        for (auto* row : root->GetComponentsInChildren<UI::ControlReziAlbumItem>())
            if (row->GetGameObject().ActiveInHierarchy() && row->TextTitle && row->TextTitle->GetText() == "Dash Album") return row;
        return nullptr;
    }
};

TEST_F(AlbumWalk, TheSampleAlbumIsPlayedToItsResultAndItsProgressAndLampsShowTheServersAnswer) {
    shotPrefix = "walk-album";
    ASSERT_TRUE(SignInToTheHome("albumwalk", "Albie", false)) << standIn.Log() << Where();
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    const int64_t fragmentsAtHome = user->GetItemAmount("fragment");
    const int64_t stardustAtHome = user->GetItemAmount("stardust.default");

    // The home's stage-mode button leads to the album scene; its first-visit guide is closed.
    auto* home = Current<UI::SceneLobby>();
    TapOn(home->ControlLobbyStageMode->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepClosingPopups([] { return Current<UI::SceneReziAlbum>() && AlbumSceneReady(); }, 2400)) << standIn.Log() << Where();
    auto* scene = Current<UI::SceneReziAlbum>();
    // The scene opens on the challenge albums; the mode switch shows the normal ones, the sample among them.
    if (scene->isAlbumModeChallenge) {
        ASSERT_FALSE(scene->ButtonChangeAlbumModeList.empty());
        for (auto& button : scene->ButtonChangeAlbumModeList)
            if (button && button->GetGameObject().ActiveInHierarchy()) {
                TapOn(button->GetGameObject());
                break;
            }
        ASSERT_TRUE(StepClosingPopups([&] { return !scene->isAlbumModeChallenge && AlbumSceneReady(); }, 1200)) << Where();
    }
    // The only normal album is the list's main row, chosen.
    UI::ControlReziAlbumItem* row = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (row = SampleAlbumRow()) != nullptr && SampleAlbumChosen(); }, 600)) << "the sample album's row; " << Where();
    EXPECT_EQ(RowLamps(*row), (std::vector<bool>{false, false, false})) << "no lamp lit before the first run";
    const auto& info = *scene->ControlReziAlbumInfo;
    EXPECT_FLOAT_EQ(info.ImageProgress->FillAmount(), 0.0f);
    EXPECT_EQ(scene->TextCost->GetText(), "20");
    // The host's line types out whole: the list settles once on its only album, so the line is not begun again.
    const auto& line = *scene->ControlReziAlbumCharacterDialogue->ControlAutoScrollDialogue->TextDialogue;
    const std::set<std::string> hostLines = {Tonvale::L::Get("lanaalbum.random.albumlist_0.0.go.parallel.dialogue.none.rezi"),
                                             Tonvale::L::Get("lanaalbum.random.albumlist_1.0.go.parallel.dialogue.none.rezi")};
    EXPECT_TRUE(StepUntil([&] { return hostLines.contains(line.GetText()); }, 600)) << "the host's line stops at \"" << line.GetText() << "\"";
    host.Step(30);
    Shot(1, "album");
    ExpectFinished("album scene");

    // Ready opens the play options; their play button starts the album at its price.
    TapOn(scene->ButtonReady->GetGameObject());
    ASSERT_TRUE(StepUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<UI::PopupReziAlbumPlayOption>();
        return popup && !popup->ControlPreventTouch->IsPreventActive() && popup->time > 1.0f;
    }, 1200)) << Where();
    auto* options = PopupManager::GetPopupFromOpenPopup<UI::PopupReziAlbumPlayOption>();
    Shot(2, "album-options");
    TapOn(options->ButtonPlay->GetGameObject());
    auto* play = AnswerUntilThePlayHasLoaded();
    ASSERT_TRUE(play) << standIn.Log();
    EXPECT_EQ(play->AlbumID, 1);
    EXPECT_EQ(standIn.LogLines("POST /api/album/play/start 200").size(), 1u);
    EXPECT_EQ(user->GetItemAmount("fragment"), fragmentsAtHome - 20) << "the album's price";
    ASSERT_EQ(play->currentMap ? play->currentMap->MapID() : 0, 70);
    const auto logic = play->IngameNotePanel->IngameLogic();
    ASSERT_TRUE(logic);

    // The album's one chart, every note hit.
    shotNumber = 0;
    PlayToResult(*play, KeysForEveryNote(*logic), [] {
        auto* result = Current<UI::SceneReziAlbumResult>();
        return result != nullptr;
    });
    // The run's performer experience is closed on the way, as the player does.
    ASSERT_TRUE(StepClosingPopups([this] {
        auto* result = Current<UI::SceneReziAlbumResult>();
        if (result) CloseThePerformerExperience(result->ControlPerformerEXP.Get());
        return result && result->ButtonOK && result->ButtonOK->GetGameObject().ActiveInHierarchy() && result->ButtonOK->IsInteractable() &&
               !result->ControlPreventTouch->IsPreventActive() && PopupManager::Count() == 0;
    }, 2400)) << standIn.Log() << Where();
    EXPECT_EQ(standIn.LogLines("POST /api/album/play/end 200").size(), 1u) << standIn.Log();
    auto* result = Current<UI::SceneReziAlbumResult>();
    // The counting texts settle.
    host.StepSeconds(3.0);
    EXPECT_EQ(logic->MissCount, 0);
    // The result: cleared, a new record, the full rate, and the three lamps the run lit; the album's record
    // after the server's answer: its one stage cleared, a score, every lamp lit.
    EXPECT_TRUE(result->isNewRecord);
    EXPECT_EQ(result->oldLampCount, 0);
    EXPECT_EQ(result->newLampCount, 3);
    const auto& score = *result->ControlReziAlbumResultScore;
    EXPECT_TRUE(score.RectComplete->ActiveInHierarchy());
    EXPECT_FALSE(score.RectFail->ActiveInHierarchy());
    EXPECT_EQ(score.TextRate->GetText(), "100%");
    const auto* stored = Tonvale::FirstOf(user->UserAlbums, [](const Tonvale::Models::UserAlbum& a) { return a.AlbumID == 1; });
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Progress, 1);
    EXPECT_GT(stored->TotalScore, 0);
    EXPECT_EQ(stored->LampStateList, (std::array<bool, 3>{true, true, true}));
    // Each lamp's goal on its own line, beside its lamp.
    const auto& goals = result->ControlReziAlbumResultLamp->ControlReziAlbumLamp->TextConditionList;
    ASSERT_EQ(goals.size(), 3u);
    const std::vector<std::string> goalTexts = {"Clear the album", "0 misses or fewer", "All perfect on every chart"};
    for (size_t i = 0; i < goals.size(); ++i) {
        EXPECT_EQ(goals[i]->GetText(), goalTexts[i]);
        if (i > 0) {
            EXPECT_GT(std::abs(engine::TestHost::ScreenCentre(goals[i - 1]->GetGameObject()).y -
                               engine::TestHost::ScreenCentre(goals[i]->GetGameObject()).y),
                      20.0f) << "the goals are drawn one under another, not over each other";
        }
    }
    // The rewards strip shows what the run earned beside the lamps: its all-perfect stage's stardust, the
    // lamps' fragments taken off as the lamps show them.
    EXPECT_EQ(user->GetItemAmount("stardust.default"), stardustAtHome + 40);
    ASSERT_EQ(result->PlayRewardItemList.size(), 1u);
    EXPECT_EQ(result->PlayRewardItemList[0].ItemAmount.TotalAmount, 40);
    // Each lamp's reward sits inside the lamps' panel, below its captions.
    const engine::Rect lamps = engine::TestHost::ScreenRect(result->ControlReziAlbumResultLamp->GetGameObject());
    const engine::Rect caption =
        engine::TestHost::ScreenRect(*result->ControlReziAlbumResultLamp->GetGameObject().Find("ControlReziAlbumLamp/CaptionReward"));
    for (const auto& item : result->ControlReziAlbumResultLamp->RectItem) {
        const engine::Rect box = engine::TestHost::ScreenRect(*item);
        EXPECT_GE(box.y, lamps.y);
        EXPECT_LE(box.y + box.height, lamps.y + lamps.height);
        EXPECT_TRUE(box.y + box.height <= caption.y || box.y >= caption.y + caption.height) << "a reward over the caption";
    }
    // The result's panels lie whole on the screen.
    for (const char* name : {"RectBody/RewardBox/RewardsPanel", "RectBody/ButtonOK"}) {
        const engine::GameObject* panel = result->GetGameObject().Find(name);
        ASSERT_TRUE(panel) << name;
        const engine::Rect box = engine::TestHost::ScreenRect(*panel);
        EXPECT_GE(box.y, 0.0f) << name;
        EXPECT_LE(box.y + box.height, static_cast<float>(engine::Screen::Height())) << name;
        EXPECT_GE(box.x, 0.0f) << name;
        EXPECT_LE(box.x + box.width, static_cast<float>(engine::Screen::Width())) << name;
    }
    Shot(3, "album-result");
    ExpectFinished("album result");

    // OK returns to the album scene, where the album reads as played through with its lamps lit and the
    // lamps' rewards (10, 20 and 30 fragments) held.
    TapOn(result->ButtonOK->GetGameObject());
    ASSERT_TRUE(StepClosingPopups(SampleAlbumChosen, 2400)) << Where();
    scene = Current<UI::SceneReziAlbum>();
    row = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (row = SampleAlbumRow()) != nullptr; }, 600));
    host.Step(30);
    // The row draws the count of lit lamps: the first picture for one or more, the third for all three.
    EXPECT_EQ(RowLamps(*row), (std::vector<bool>{true, false, true}));
    EXPECT_FLOAT_EQ(scene->ControlReziAlbumInfo->ImageProgress->FillAmount(), 1.0f) << "the album's one stage cleared";
    EXPECT_EQ(user->GetItemAmount("fragment"), fragmentsAtHome - 20 + 10 + 20 + 30);
    Shot(4, "album-after");
    ExpectFinished("album scene after the run");
}

}  // namespace
