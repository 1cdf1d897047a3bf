// The song-select scene on the game's root against a loopback server: opening on the saved or the
// given track, difficulty, finger set and lunatic changes, categories and their fall-backs, rankings,
// favourites, the first visit's finger-mode choice, back to the lobby, and a screenshot.

#include <gtest/gtest.h>

#include "ui/kit/theme/Theme.h"
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/input/Keyboard.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/ControlPlayListDifficultyMode.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "features/songs/ControlPlayListItem.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "features/lobby/tutorials/ControlPlaylistTutorial.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/ScenePlayList.h"
#include "features/songs/SongWorld.h"
#include "features/songs/filter/ControlPlayListFilter.h"
#include "features/songs/filter/ControlPlayListFilterSubCategory.h"
#include "features/songs/panels/ControlPlayListTrackInfo.h"
#include "features/songs/popups/PopupPlayListFingerMode.h"
#include "features/songs/ranking/ControlPlayListRanking.h"
#include "features/songs/ranking/ControlPlayListRankingItem.h"
#include "features/songs/ranking/RankingRowNode.h"
#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ControlScenePlayListUI.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "play/field/PlaySoundKit.h"
#include "support/TestFolders.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using songworld::World;
using Tonvale::L;
using Tonvale::PlayListMainCategoryType;
using Tonvale::UserConfigs;
using Tonvale::UI::PopupManager;
using Tonvale::UI::ScenePlayList;
using VodiVoza::UI::SceneManager;
using Json = nlohmann::json;

// Fixture for the tests that run the real scene. A test fills `world`, calls SignIn to publish it
// as the user, adjusts UserConfigs or the user, and then calls Open; the settings come before Open
// because the scene reads its category, mode and last track while opening. The helpers below read
// the list, the ranking and the topmost popup from the scene that Open stored.
class SongSelect : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        // Requests sent while the game starts are dropped, so the paths and counts a test reads
        // don't include them.
        server.ClearRequests();
        // With the first-visit flag off, the finger-mode question doesn't come up over the scene.
        // The test of that question switches the flag on again.
        UserConfigs::PlayListFirstPlay.SetValue(false);
        // Pack 1 is held by the player and pack 2 is not. They also sit in different main
        // categories, so a category change moves from playable to locked tracks.
        world.AddPack(1, "pack.oruna", songworld::NormalPack, true, "ORIGINAL_CHARACTER", 1, false, "2024-01-01T00:00:00Z", 1);
        world.AddPack(2, "pack.shop", songworld::NormalPack, false, "PREMIUM_MUSIC", 1, false, "2024-01-01T00:00:00Z", 2);
    }
    // Call this once the packs, tracks and records are in the world, since it publishes what is
    // there. The returned user is the one the scene works with, so a test can still change it, as
    // the guest test does with IsGuest. The nickname matches one of the scripted ranking rows.
    std::shared_ptr<Tonvale::User> SignIn() {
        user = world.Publish();
        user->Token = "tok";
        user->ID = 77;
        user->NickName = "Mina";
        return user;
    }
    // Opens the scene and steps until its set-up, its opening clips included, has ended.
    ScenePlayList* Open(std::shared_ptr<VodiVoza::UI::SceneParameters> parameters = nullptr) {
        // A scene already open must not pass for the new one.
        if (auto* open = Current<ScenePlayList>()) open->time = -1000.0f;
        SceneManager::SceneTo<ScenePlayList>(std::move(parameters));
        // Both conditions count: the time keeps the wait from passing in the first moments of the
        // scene, and the released touches tell that the set-up no longer blocks input. The old
        // scene, if there was one, has its time at -1000 and can't meet the first condition.
        EXPECT_TRUE(StepUntil([] {
            auto* scene = Current<ScenePlayList>();
            return scene && scene->time > 0.8f && !scene->ControlPreventTouch->IsPreventActive();
        }));
        // The pointer isn't owned. After the next scene change it refers to a scene that is no
        // longer the current one, so tests that leave for the lobby don't use it afterwards.
        scene = Current<ScenePlayList>();
        return scene;
    }
    Tonvale::UI::ControlPlayListScrollView& List() const { return *scene->ControlPlayListScrollView; }
    // Gives -1 when the list has no current row, a value that matches none of the track IDs used
    // here.
    int64_t Centred() const { return List().CurrentPlayListTrack ? List().CurrentPlayListTrack->Track->TrackID : -1; }
    // The IDs in list order after the category and mode filters and the sort, so comparing them
    // checks both the choice of tracks and their order.
    std::vector<int64_t> Shown() const {
        std::vector<int64_t> ids;
        for (const auto& row : *List().currentPlayListItemInfoList) ids.push_back(row->Track->TrackID);
        return ids;
    }
    // Taps the screen at the control's centre instead of invoking its click, so a popup or touch
    // blocker lying over the control can stop the tap. The two extra steps let the scene react
    // before the test looks.
    void Tap(engine::Component& control) {
        host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
        host.Step(2);
    }
    // The mode number is used directly as the index into the difficulty buttons, without a range
    // check.
    void TapMode(int mode) { Tap(*scene->ControlPlayListDifficultyMode->ControlPlayListDifficultyModeItemList[mode]->Button); }
    template <class T>
    static T* Top() {
        // Gives null both when no popup is open and when the topmost one is of another type, so
        // the same call serves to wait for a popup and to wait until it has gone.
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // The rank and score texts of the ranking rows shown, by list position.
    std::map<int, std::pair<std::string, std::string>> RankingRows() const {
        // Hidden items and items without a ranking are left out, so the size of the map counts the
        // rows that really show an entry. The keys are positions from 0, whatever order the items
        // have in the list.
        std::map<int, std::pair<std::string, std::string>> shown;
        for (const auto& item : scene->ControlPlayListRanking->ControlPlayListRankingItemList)
            if (item && item->GetGameObject().ActiveSelf() && item->Ranking)
                shown[item->index] = {item->TextRank->GetText(), item->TextScore->GetText()};
        return shown;
    }

    World world;
    std::shared_ptr<Tonvale::User> user;
    ScenePlayList* scene = nullptr;
};

// One scene goes through all the steps, and each step starts from the state the previous one left:
// the selected track, mode and category carry over. Moving or removing a step changes what the
// later ones begin with.
TEST_F(SongSelect, AWalkThroughCategoriesDifficultiesLockReasonsRankingsAndFavourites) {
    world.AddTrackWithModes(1, 1, "Aurora", {0, 1, 3});
    world.AddTrackWithModes(2, 1, "Borealis", {0, 1});
    world.AddTrackWithModes(3, 2, "Cascade", {0}, 5, false);
    world.AddObtainCondition("pack.shop", "DirodivoShop", false);
    SignIn();
    user->PlayListFavorites = std::make_shared<const std::vector<int64_t>>();
    // Track 2 is the second row of the pack, so opening on it can't be mistaken for a list that
    // simply starts at its first row.
    UserConfigs::PlayListLastTrackID.SetValue(2);
    UserConfigs::PlayListMainCategoryType.SetValue(static_cast<int>(PlayListMainCategoryType::ORIGINAL_CHARACTER));
    UserConfigs::PlayListFilterKey.SetValue("pack.oruna");
    ASSERT_TRUE(Open());
    EXPECT_EQ(SceneManager::IndicatorFlags(), static_cast<VodiVoza::UI::IndicatorFlags>(1599));
    EXPECT_EQ(Centred(), 2);
    // Track 3 belongs to the shop pack and is filtered out.
    EXPECT_EQ(Shown(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(scene->ControlScenePlayListUI->TextCategoryTitle->GetText(), "pack pack.oruna");
    EXPECT_FALSE(scene->ControlScenePlayListUI->ObjectCategoryShine->ActiveSelf());
    EXPECT_EQ(scene->ControlPlayListTrackInfo->currentPlayListTrack->Track->TrackID, 2);

    // The ranking of the selected chart: track 2 in NORMAL.
    server.On("GET", "/api/ranking/20/0",
              apitest::CompressedReply({{"topRankings", {songworld::RankingRow("A", 1234567), songworld::RankingRow("B", 1234567, 3)}},
                                        {"rankings", {songworld::RankingRow("X", 30), songworld::RankingRow("Mina", 20), songworld::RankingRow("Y", 10)}},
                                        {"myRankingIndex", 9998}, {"startIndex", 9998}}));
    Tap(*scene->ControlScenePlayListUI->ButtonRanking);
    ASSERT_TRUE(StepUntil([&] { return RankingRows().size() >= 2; }));
    // Chart IDs here are the track ID times ten plus the mode: track 2 in mode 0 is chart 20, and
    // track 1 in mode 0 is chart 10 further down.
    EXPECT_EQ(server.LastRequest().Path, "/api/ranking/20/0");
    // The scores are equal, yet the ranks run 1 and 2: the rank follows the position in the list.
    // The 3 given to the second row appears in brackets before its score, and the first row, which
    // was given none, has no brackets.
    EXPECT_EQ(RankingRows().at(0), std::make_pair(std::string("1"), std::string("1,234,567")));
    EXPECT_EQ(RankingRows().at(1), std::make_pair(std::string("2"), std::string("(3) 1,234,567")));
    Tap(*scene->ControlPlayListRanking->ButtonMy);
    host.Step(2);
    const auto mine = RankingRows();
    ASSERT_GE(mine.size(), 3u);
    // The reply's startIndex counts from 0, so 9998 is shown as rank 9999 and the next row as
    // 10000. The third would be 10001 and gets a dash instead of a number.
    EXPECT_EQ(mine.at(0).first, "9999");
    EXPECT_EQ(mine.at(1).first, "10000");
    EXPECT_EQ(mine.at(2).first, "-");
    // An open panel follows the selection with a new request.
    server.On("GET", "/api/ranking/10/0", apitest::CompressedReply({{"topRankings", Json::array()}, {"myRankingIndex", -1}, {"startIndex", 0}}));
    // Reports the list as resting on row 0, track 1, without a real scroll. The open ranking panel
    // must then ask for chart 10.
    List().InfiniteScrollEnd(0);
    ASSERT_TRUE(StepUntil([&] { return server.LastRequest().Path == "/api/ranking/10/0"; }));
    // Back to row 1, track 2, because the difficulty step below expects that track to be the
    // selected one.
    List().InfiniteScrollEnd(1);
    Tap(*scene->ControlPlayListRanking->ButtonClose);
    EXPECT_FALSE(scene->ControlPlayListRanking->IsRankingActive());

    // The selected mode again only plays the sound; HARD re-filters and keeps the track.
    playsound::PlayedSfx();
    // PlayedSfx returns the sounds since its previous call and empties its log. The bare call
    // before this one therefore throws away the earlier sounds, so the next check sees just what
    // this tap played.
    TapMode(0);
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx_difficulty"});
    EXPECT_EQ(List().CurrentDifficultyMode, 0);
    TapMode(1);
    EXPECT_EQ(scene->currentDifficultyMode, 1);
    EXPECT_EQ(UserConfigs::PlayListDifficultyMode.Value(), 1);
    EXPECT_EQ(Centred(), 2);
    EXPECT_EQ(List().CurrentPlayListTrack->CurrentMode, 1);
    EXPECT_TRUE(List().preventTicOneCount);  // the next tick is only remembered

    // The shop pack: its one track is locked, and the panel names why.
    scene->SetScrollFromCategory(PlayListMainCategoryType::PREMIUM_MUSIC, "pack.shop");
    host.Step(2);
    // The category and its key are written to the settings as part of the change, so they are what
    // the next opening starts from.
    EXPECT_EQ(UserConfigs::PlayListMainCategoryType.Value(), static_cast<int>(PlayListMainCategoryType::PREMIUM_MUSIC));
    EXPECT_EQ(UserConfigs::PlayListFilterKey.Value(), "pack.shop");
    // No HARD chart in the pack: the list takes the thumb mode it has.
    EXPECT_EQ(scene->currentDifficultyMode, 0);
    EXPECT_EQ(Shown(), std::vector<int64_t>{3});
    EXPECT_EQ(scene->ControlScenePlayListUI->TextCategoryTitle->GetText(), "pack pack.shop");
    EXPECT_TRUE(scene->ControlScenePlayListUI->ObjectCategoryShine->ActiveSelf());  // nothing playable
    auto& info = *scene->ControlPlayListTrackInfo;
    EXPECT_TRUE(info.RectLockMain->ActiveSelf());
    EXPECT_TRUE(info.TextLockPurchase->GetGameObject().ActiveSelf());
    EXPECT_EQ(info.TextLockPurchase->GetText(), L::Get("scene.playlist.lock_pack", "pack pack.shop"));
    EXPECT_TRUE(info.ButtonLockPurchase->GetGameObject().ActiveSelf());

    // A favourite added and removed; a refused removal keeps the mark.
    scene->SetScrollFromCategory(PlayListMainCategoryType::ORIGINAL_CHARACTER, "pack.oruna");
    // Half a second lets the list come to rest on the new category before the centred track is
    // read; the favourite requests are built from that track's ID.
    host.StepSeconds(0.5);
    const int64_t track = Centred();
    ASSERT_EQ(track, 1);  // the first row, where the list also comes to rest
    const std::string favourite = "/api/userfavorite/" + std::to_string(track);
    server.On("POST", favourite + "/add", apitest::Reply(nullptr));
    Tap(*scene->ControlScenePlayListUI->ButtonFavorite);
    // Waits for the mark on the user rather than for the request, since it is the server's answer
    // that has to be applied.
    ASSERT_TRUE(StepUntil([&] { return user->IsPlayListFavoriteTrack(track); }));
    EXPECT_EQ(server.LastRequest().Path, favourite + "/add");
    server.On("POST", favourite + "/remove",
              tests::ScriptedReply{400, Json{{"state", 400}, {"message", "no"}, {"data", nullptr}}.dump(), "application/json"});
    // The refused removal leaves the mark as it was, so there is no change to wait for. The
    // request count taken here shows when the request has gone out, and the three steps after it
    // give the refusal time to be handled.
    const std::size_t before = server.RequestCount();
    Tap(*scene->ControlScenePlayListUI->ButtonFavorite);
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() > before; }));
    host.Step(3);
    EXPECT_EQ(server.LastRequest().Path, favourite + "/remove");
    EXPECT_TRUE(user->IsPlayListFavoriteTrack(track));
    // Scripts the same path again, now with success, so the same tap removes the mark this time.
    server.On("POST", favourite + "/remove", apitest::Reply(nullptr));
    Tap(*scene->ControlScenePlayListUI->ButtonFavorite);
    ASSERT_TRUE(StepUntil([&] { return !user->IsPlayListFavoriteTrack(track); }));

    // A guest gets the login popup and sends nothing.
    user->IsGuest = true;
    // Counted right before the tap, so that one request from a guest would show up as a
    // difference.
    const std::size_t sent = server.RequestCount();
    Tap(*scene->ControlScenePlayListUI->ButtonFavorite);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupLogin2>() != nullptr; }));
    EXPECT_EQ(server.RequestCount(), sent);
}

// The thumb charts used here are modes 0 and 1, the multi-finger ones 3 and 4. The change of
// finger set doesn't look for the matching difficulty: it goes from mode 1 to 3, not 4, and from 4
// back to 0, not 1.
TEST_F(SongSelect, ThumbToMultiFingerLandsOnSHardAndBackOnNormalWithATickSuppressed) {
    world.AddTrackWithModes(1, 1, "Aurora", {0, 1, 3, 4});
    world.AddTrackWithModes(2, 1, "Borealis", {0, 1, 3, 4});
    SignIn();
    UserConfigs::PlayListDifficultyMode.SetValue(1);
    UserConfigs::PlayListLastTrackID.SetValue(2);
    ASSERT_TRUE(Open());
    EXPECT_EQ(scene->currentDifficultyMode, 1);
    playsound::PlayedSfx();
    Tap(*scene->ControlPlayListDifficultyMode->ButtonChangeMode);
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx_difficulty_mode"});
    EXPECT_FALSE(UserConfigs::PlayListThumb.Value());
    EXPECT_EQ(UserConfigs::PlayListDifficultyMode.Value(), 3);
    EXPECT_EQ(List().CurrentPlayListTrack->CurrentMode, 3);
    EXPECT_EQ(Centred(), 2);
    // The row's mode and the centred track have already been checked; this flag keeps the rebuilt
    // list from sounding a tick for a move the player didn't make.
    EXPECT_TRUE(List().preventTicOneCount);

    host.StepSeconds(1.5);  // taps wait while the finger-mode toast shows
    // Moves off the set's first mode, so that the way back shows whether the second difficulty is
    // carried over. It isn't: the mode becomes 0.
    TapMode(4);
    EXPECT_EQ(UserConfigs::PlayListDifficultyMode.Value(), 4);
    Tap(*scene->ControlPlayListDifficultyMode->ButtonChangeMode);
    EXPECT_TRUE(UserConfigs::PlayListThumb.Value());
    EXPECT_EQ(UserConfigs::PlayListDifficultyMode.Value(), 0);
    EXPECT_EQ(List().CurrentPlayListTrack->CurrentMode, 0);
    EXPECT_EQ(Centred(), 2);
}

TEST_F(SongSelect, AModeWithoutAReleasedChartAsksFirstAndOnlyYesSwitches) {
    world.AddTrackWithModes(1, 1, "Aurora", {0});
    world.AddTrackWithModes(2, 1, "Borealis", {0, 2});
    SignIn();
    UserConfigs::PlayListLastTrackID.SetValue(1);
    ASSERT_TRUE(Open());
    ASSERT_EQ(Centred(), 1);
    // No comes first because it must leave mode 0 in place, which is also what the second round
    // needs in order to be asked the same question again.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        TapMode(2);
        ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
        auto* question = Top<Tonvale::UI::PopupYesNo>();
        EXPECT_EQ(question->TxtContent->GetText(), L::Get("scene.playlist.notreleased", "HARD+"));
        Tap(yes ? *question->ButtonYes : *question->ButtonNo);
        ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() == nullptr; }));
        host.Step(2);
        // Saved as mode 2 after Yes, and still 0 after No.
        EXPECT_EQ(UserConfigs::PlayListDifficultyMode.Value(), yes ? 2 : 0);
    }
    // In HARD+ only the second track has a chart.
    EXPECT_EQ(Shown(), std::vector<int64_t>{2});
}

// The player is in the thumb set, while the one track of pack 3 has just a multi-finger chart at
// mode 3. No thumb mode can show anything, so the scene must alert instead of changing the finger
// set by itself.
TEST_F(SongSelect, ACategoryWithoutChartsInTheFingerSetAlertsAndFallsBackToAllTracks) {
    world.AddTrackWithModes(1, 1, "Aurora", {0});
    world.AddPack(3, "pack.multi", songworld::NormalPack, true, "COLLABORATION");
    world.AddTrackWithModes(30, 3, "Multi only", {3});
    SignIn();
    ASSERT_TRUE(Open());
    ASSERT_EQ(UserConfigs::PlayListMainCategoryType.Value(), 0);

    scene->SetScrollFromCategory(PlayListMainCategoryType::COLLABORATION, "pack.multi");
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    auto* alert = Top<Tonvale::UI::PopupAlert>();
    EXPECT_EQ(alert->TxtContent->GetText(), L::Get("scene.playlist.trackempty"));
    // The list is already empty while the alert is up; the fall-back to all tracks comes with its
    // OK button.
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(scene->ControlPlayListRanking->IsRankingActive());
    Tap(*alert->ButtonOk);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() == nullptr; }));
    host.Step(2);
    EXPECT_EQ(UserConfigs::PlayListMainCategoryType.Value(), static_cast<int>(PlayListMainCategoryType::ALL));
    EXPECT_EQ(UserConfigs::PlayListFilterKey.Value(), "ALL");
    EXPECT_EQ(scene->ControlScenePlayListUI->TextCategoryTitle->GetText(), L::Get("scene.playlist.all"));
    // Track 30 is missing from all tracks as well, since the mode is still a thumb one.
    EXPECT_EQ(Shown(), std::vector<int64_t>{1});

    // Empty favourites with nothing in any mode: the same alert; the fall-back from all tracks, which
    // would only bring it back, does nothing.
    user->PlayListFavorites = std::make_shared<const std::vector<int64_t>>();
    scene->SetScrollFromCategory(PlayListMainCategoryType::FAVORITE, "FAVORITES");
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    Tap(*Top<Tonvale::UI::PopupAlert>()->ButtonOk);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() == nullptr; }));
    host.Step(2);
    EXPECT_EQ(Shown(), std::vector<int64_t>{1});
}

// The counterpart of the alert test: mode 6 belongs to the same finger set as mode 0, so the scene
// changes the mode silently and stores it, and no popup opens.
TEST_F(SongSelect, ACategoryWithChartsOnlyInAnotherModeOfTheFingerSetSwitchesToIt) {
    world.AddTrackWithModes(1, 1, "Aurora", {0});
    world.AddPack(3, "pack.abyss", songworld::NormalPack, true, "COLLABORATION");
    world.AddTrackWithModes(30, 3, "Abyss only", {6});
    SignIn();
    ASSERT_TRUE(Open());
    scene->SetScrollFromCategory(PlayListMainCategoryType::COLLABORATION, "pack.abyss");
    host.Step(3);
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>(), nullptr);
    EXPECT_EQ(scene->currentDifficultyMode, 6);
    EXPECT_EQ(UserConfigs::PlayListDifficultyMode.Value(), 6);
    EXPECT_EQ(Shown(), std::vector<int64_t>{30});
}

// The track is found first, and the category follows from its pack: track 51 is in pack 5, whose
// category is MEMBERSHIP. Track 51 is put in the rotation because the category would otherwise not
// list it.
TEST_F(SongSelect, ATrackIDOpensOnItsPackCategoryAndAnUnknownOneChangesNothing) {
    world.AddTrackWithModes(1, 1, "Aurora", {0});
    world.AddPack(5, "pack.membership", songworld::MembershipPack, true, "MEMBERSHIP");
    world.AddTrackWithModes(50, 5, "Member", {0});
    world.AddTrackWithModes(51, 5, "Member two", {0});
    world.SetRotation({51}, {});  // the membership category lists the rotation
    SignIn();
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("trackID", int64_t{51});
    ASSERT_TRUE(Open(parameters));
    EXPECT_EQ(UserConfigs::PlayListMainCategoryType.Value(), static_cast<int>(PlayListMainCategoryType::MEMBERSHIP));
    EXPECT_EQ(scene->targetTrackID, 51);
    EXPECT_EQ(Centred(), 51);

    // Set back to 0 so that a category change made by the second opening would be noticed.
    UserConfigs::PlayListMainCategoryType.SetValue(0);
    auto unknown = VodiVoza::UI::SceneParameters::Create();
    unknown->AddData("trackID", int64_t{999});
    ASSERT_TRUE(Open(unknown));
    EXPECT_EQ(UserConfigs::PlayListMainCategoryType.Value(), 0);
    // The unknown ID is still remembered as the target; it just finds no track, so the category
    // stays.
    EXPECT_EQ(scene->targetTrackID, 999);
    // All tracks include 50, which the membership category leaves out because it isn't in the
    // rotation.
    EXPECT_EQ(Shown().size(), 3u);
}

// HARD is stored beforehand although Aurora has a HARD chart, so the return to NORMAL comes from
// the player being a guest and not from a chart that doesn't exist.
TEST_F(SongSelect, AGuestStartsOnNormalInTheDefaultPackAndCannotOpenTheFilter) {
    world.AddTrackWithModes(1, 1, "Aurora", {0, 1});
    world.AddTrackWithModes(3, 2, "Cascade", {0});
    SignIn()->IsGuest = true;
    UserConfigs::PlayListDifficultyMode.SetValue(1);
    ASSERT_TRUE(Open());
    EXPECT_EQ(UserConfigs::PlayListDifficultyMode.Value(), 0);
    EXPECT_EQ(Shown(), std::vector<int64_t>{1});
    Tap(*scene->ControlScenePlayListUI->CategoryButtons[0].Button);
    host.Step(5);
    // The tap on the category button was given five steps to take effect, and the filter is still
    // closed.
    EXPECT_FALSE(scene->ControlPlayListFilter->IsCategoryOpen);
}

TEST_F(SongSelect, TheFilterOpensOverTheListAndItsRestAppliesTheEntry) {
    world.AddTrackWithModes(1, 1, "Aurora", {0});
    world.AddTrackWithModes(3, 2, "Cascade", {0});
    SignIn();
    ASSERT_TRUE(Open());
    playsound::PlayedSfx();
    Tap(*scene->ControlScenePlayListUI->CategoryButtons[0].Button);
    // The opening takes time, so the test waits for the scene to report the category view before
    // it reads the filter.
    ASSERT_TRUE(StepUntil([&] { return scene->CurrentViewState == ScenePlayList::ViewState::CATEGROY; }));
    auto& filter = *scene->ControlPlayListFilter;
    EXPECT_TRUE(filter.IsCategoryOpen);
    EXPECT_EQ(Tonvale::UI::Indicator::singleton->shownFlags, VodiVoza::UI::IndicatorFlags::NONE);  // forced while open
    EXPECT_FALSE(scene->ControlPreventTouch->IsPreventActive());
    // The carousel's tick sounds at most once a tenth of a second; its measure stops growing at 2 s.
    auto& carousel = *filter.ControlPlayListFilterSubCategory;
    playsound::PlayedSfx();
    filter.tickTime = 0.0f;
    // The measure was just set to 0, less than a tenth of a second, so this tick must be silent.
    carousel.ScrollTic();
    EXPECT_TRUE(playsound::PlayedSfx().empty());
    host.StepSeconds(0.15);
    carousel.ScrollTic();
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx_tick"});
    // A tick that sounds starts the measure again from 0, which is why the one right after it is
    // silent.
    EXPECT_EQ(filter.tickTime, 0.0f);
    carousel.ScrollTic();
    EXPECT_TRUE(playsound::PlayedSfx().empty());
    host.StepSeconds(2.5);
    // After 2.5 s an unbounded measure would read about 2.5. Capped at 2 s it may overshoot by a
    // frame, which is what the extra 0.1 allows for.
    EXPECT_LT(filter.tickTime, Tonvale::UI::ControlPlayListFilter::MaxTickTime + 0.1f);
    // The carousel: ALL, the two packs, then the fixed entries; resting on the shop pack applies it.
    const int32_t shop = filter.ControlPlayListFilterSubCategory->GetTopSubItemIndexByMainCategory(PlayListMainCategoryType::PREMIUM_MUSIC);
    // The index is looked up from the category, so it doesn't depend on how many entries come
    // before the shop pack. Resting on the entry applies it at once; the setting and the list are
    // checked before the filter closes.
    filter.ControlPlayListFilterSubCategory->InfiniteScrollEnd(shop);
    EXPECT_EQ(UserConfigs::PlayListFilterKey.Value(), "pack.shop");
    EXPECT_EQ(Shown(), std::vector<int64_t>{3});
    filter.ClosePlayListFilter();
    // Both the hidden root and the released touches are needed, since the scene takes input again
    // only after the closing has run through.
    ASSERT_TRUE(StepUntil([&] { return !filter.ObjectRoot->ActiveSelf() && !scene->ControlPreventTouch->IsPreventActive(); }));
    // The same flags as on opening the scene: closing the filter gives the top bar back what it
    // had forced to NONE.
    EXPECT_EQ(Tonvale::UI::Indicator::singleton->shownFlags, static_cast<VodiVoza::UI::IndicatorFlags>(1599));
}

TEST_F(SongSelect, LunaticModeFlipsTheSettingAndTheListShowsLunaticRecords) {
    world.AddTrackWithModes(1, 1, "Aurora", {0});
    // The record is a lunatic one. In normal mode the track therefore shows a dash, and after the
    // change it shows 800,000.
    world.AddRecord(1, 0, 900000, 800000, 3, true);
    SignIn();
    ASSERT_TRUE(Open());
    EXPECT_EQ(scene->ControlPlayListTrackInfo->TextScore->GetText(), "-");
    Tap(*scene->ControlScenePlayListUI->ControlLunaticIcon->Button);
    // Touches stay blocked while the change runs, so a second tap can't start another one in the
    // middle of it.
    EXPECT_TRUE(scene->ControlPreventTouch->IsPreventActive());
    ASSERT_TRUE(StepUntil([&] { return !scene->ControlPreventTouch->IsPreventActive(); }));
    // The mode is held in four places, namely the stored setting, the scene, the list and the
    // ranking panel. They must agree, or the list and the ranking would show different kinds of
    // records.
    EXPECT_TRUE(UserConfigs::PlayListLunaticMode.Value());
    EXPECT_TRUE(scene->isLunatic);
    EXPECT_TRUE(List().IsLunaticMode);
    EXPECT_TRUE(scene->ControlPlayListRanking->isLunatic);
    host.Step(2);
    EXPECT_EQ(scene->ControlPlayListTrackInfo->TextScore->GetText(), "800,000");
}

TEST_F(SongSelect, ASortChangeReSortsAndKeepsTheSelectedTrack) {
    world.AddTrackWithModes(1, 1, "Aurora", {0}, 7);
    world.AddTrackWithModes(2, 1, "Borealis", {0}, 4);
    world.AddTrackWithModes(3, 1, "Cascade", {0}, 9);
    SignIn();
    UserConfigs::PlayListLastTrackID.SetValue(1);
    ASSERT_TRUE(Open());
    // The levels are 4, 7 and 9 for tracks 2, 1 and 3.
    EXPECT_EQ(Shown(), (std::vector<int64_t>{2, 1, 3}));  // LEVEL ascending
    UserConfigs::PlayListOrderType.SetValue(0);         // TITLE
    UserConfigs::PlayListOrderUpper.SetValue(false);
    // The scene is told to sort again after the settings change. Titles in descending order give
    // Cascade, Borealis, Aurora, so track 1 moves from the middle to the end while staying
    // selected.
    scene->RefreshPlayListSort();
    EXPECT_EQ(Shown(), (std::vector<int64_t>{3, 2, 1}));
    EXPECT_EQ(Centred(), 1);
    // Lets the list settle: a scroll position left over from the old order would move the
    // selection to another row in this time.
    host.StepSeconds(0.5);
    EXPECT_EQ(Centred(), 1);
}

TEST_F(SongSelect, TheTickSoundWaitsATenthOfASecondAndIsSilentWhileTouchesAreBlocked) {
    world.AddTrackWithModes(1, 1, "Aurora", {0});
    SignIn();
    ASSERT_TRUE(Open());
    playsound::PlayedSfx();
    scene->ActionScrollTic();
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx_tick"});
    scene->ActionScrollTic();  // within the tenth
    EXPECT_TRUE(playsound::PlayedSfx().empty());
    host.StepSeconds(0.15);
    // The tenth of a second has passed by now, so the silence that follows comes from the block
    // alone.
    scene->ControlPreventTouch->SetPreventTouch(true);
    scene->ActionScrollTic();
    EXPECT_TRUE(playsound::PlayedSfx().empty());
    scene->ControlPreventTouch->SetPreventTouch(false);
    // No time passes between the blocked tick and this one. Since this one sounds, a blocked tick
    // doesn't start the wait again.
    scene->ActionScrollTic();
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx_tick"});
}

TEST_F(SongSelect, TheFirstVisitAsksTheFingerModeAfterTheOpeningAndMultiFingerSwitches) {
    world.AddTrackWithModes(1, 1, "Aurora", {0, 3});
    SignIn();
    UserConfigs::PlayListFirstPlay.SetValue(true);
    // The helper Open isn't used here: the test waits for the question itself, and so it has to
    // fill `scene` on its own below.
    SceneManager::SceneTo<ScenePlayList>();
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupPlayListFingerMode>() != nullptr; }));
    scene = Current<ScenePlayList>();
    EXPECT_GT(scene->time, 0.5f);  // after the opening clips
    auto* popup = Top<Tonvale::UI::PopupPlayListFingerMode>();
    // The popup is handed the transform of the scene's own finger-mode button, so the two must be
    // the same object and not merely lie in the same place.
    EXPECT_EQ(popup->RectMove.Get(), &scene->ControlPlayListDifficultyMode->ButtonChangeMode->GetGameObject().GetTransform());
    // The popup blocks touches while it appears; taps on its buttons count from here on.
    ASSERT_TRUE(StepUntil([&] { return !popup->ObjectTouchBlocker->ActiveSelf(); }));
    // No blinder, yet nothing beneath can be pressed before the choice: the scene's play button opens nothing.
    Tap(*scene->ControlPlayListReady->ButtonReady);
    // Thirty steps give a popup opened by mistake time to appear before the count is taken.
    host.Step(30);
    EXPECT_EQ(PopupManager::Count(), 1);
    EXPECT_EQ(Top<Tonvale::UI::PopupPlayListFingerMode>(), popup);
    // The two choices and the confirm button lie on the screen.
    for (const engine::Button* button : {popup->ButtonThumb.Get(), popup->ButtonMulti.Get(), popup->ButtonConfirm.Get()}) {
        const engine::Rect box = engine::TestHost::ScreenRect(button->GetGameObject());
        EXPECT_TRUE(box.x >= 0.0f && box.y >= 0.0f && box.x + box.width <= static_cast<float>(engine::Screen::Width()) &&
                    box.y + box.height <= static_cast<float>(engine::Screen::Height()))
            << button->GetGameObject().name << " at " << box.x << "," << box.y;
    }
    // The question has its title, shown whole above the two choices.
    const engine::Text* title = nullptr;
    // The title is found by its text and must be active, so a hidden or empty label doesn't count.
    for (const auto* text : popup->GetGameObject().GetComponentsInChildren<engine::Text>())
        if (text->IsActiveAndEnabled() && text->GetText() == Tonvale::L::Get("popup.playlistfingermode.title")) title = text;
    ASSERT_TRUE(title) << "the finger-mode question has a title";
    EXPECT_TRUE(title->Fits());
    // Screen y grows upwards here: the title's lower edge must lie above the upper edge of the
    // thumb choice, which is its y plus its height.
    EXPECT_GT(engine::TestHost::ScreenRect(title->GetGameObject()).y,
              engine::TestHost::ScreenRect(popup->ButtonThumb->GetGameObject()).y +
                  engine::TestHost::ScreenRect(popup->ButtonThumb->GetGameObject()).height);
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/finger-mode.png");
    Tap(*popup->ButtonMulti);
    // Choosing and confirming are separate taps. Once confirmed, the first-visit flag is cleared,
    // the multi-finger set is stored and the selected row moves from mode 0 to 3, the multi-finger
    // chart Aurora has.
    Tap(*popup->ButtonConfirm);
    EXPECT_FALSE(UserConfigs::PlayListFirstPlay.Value());
    EXPECT_FALSE(UserConfigs::PlayListThumb.Value());
    EXPECT_EQ(List().CurrentPlayListTrack->CurrentMode, 3);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupPlayListFingerMode>() == nullptr; }));
}

TEST_F(SongSelect, BackPlaysItsSoundAndTheClipsBackwardsThenOpensTheLobby) {
    world.AddTrackWithModes(1, 1, "Aurora", {0});
    SignIn();
    ASSERT_TRUE(Open());
    playsound::PlayedSfx();
    Tap(*scene->ControlScenePlayListUI->ButtonBack);
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx_button_back"});
    // Touches are blocked from the press until the lobby opens, so nothing else can be started
    // while the clips run backwards.
    EXPECT_TRUE(scene->ControlPreventTouch->IsPreventActive());
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }));
}

// The back key closes the open filter first, keeping the list, then leaves for the home as the back button
// does; while touches are blocked it waits.
TEST_F(SongSelect, TheBackKeyClosesTheFilterThenLeavesAsTheBackButton) {
    world.AddTrackWithModes(1, 1, "Aurora", {0});
    SignIn();
    ASSERT_TRUE(Open());
    Tap(*scene->ControlScenePlayListUI->CategoryButtons[0].Button);
    ASSERT_TRUE(StepUntil([&] { return scene->CurrentViewState == ScenePlayList::ViewState::CATEGROY; }));
    auto& filter = *scene->ControlPlayListFilter;
    host.TapKey(engine::KeyCode::Escape);
    // The next press of the key counts on this wait: it must reach a scene whose touches are
    // released, or it would be held back.
    ASSERT_TRUE(StepUntil([&] { return !filter.ObjectRoot->ActiveSelf() && !scene->ControlPreventTouch->IsPreventActive(); }));
    EXPECT_FALSE(filter.IsCategoryOpen);
    // The first press closed just the filter; the scene is still the same object.
    EXPECT_EQ(Current<ScenePlayList>(), scene);
    playsound::PlayedSfx();
    host.TapKey(engine::KeyCode::Escape);
    host.Step();
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx_button_back"});
    host.TapKey(engine::KeyCode::Escape);
    host.Step();
    EXPECT_TRUE(playsound::PlayedSfx().empty()) << "a second press while leaving does nothing";
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }));
}

TEST_F(SongSelect, ScreenshotOfTheSongList) {
    world.AddTrackWithModes(1, 1, "Aurora", {0, 1, 3}, 7);
    world.AddTrackWithModes(2, 1, "Borealis", {0, 1}, 4);
    world.AddTrackWithModes(3, 1, "Cascade", {0}, 9);
    world.AddRecord(1, 0, 987654, 1234567, 2);
    SignIn();
    UserConfigs::PlayListLastTrackID.SetValue(1);
    ASSERT_TRUE(Open());
    host.Step(3);
    const std::string path = tests::TestFolders::Root() + "/song-select.png";
    // Without the picture on disk the pixel checks mean nothing, so the test stops here if the
    // capture fails.
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/song-select.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The favourite button shows its card colour at its left edge, and its word.
    const engine::Rect box = engine::TestHost::ScreenRect(scene->ControlScenePlayListUI->ButtonFavorite->GetGameObject());
    // Four pixels in from the left edge at half the button's height, a spot that shows the card
    // itself and keeps clear of the word. The tolerance of 0.06 below is about 15 steps of 255 per
    // colour channel.
    const engine::Color c = shot->GetPixel(static_cast<int32_t>(box.x + 4), static_cast<int32_t>(box.y + box.height / 2));
    EXPECT_NEAR(c.r, Tonvale::UI::Palette::Raised.r, 0.06f);
    EXPECT_NEAR(c.g, Tonvale::UI::Palette::Raised.g, 0.06f);
    EXPECT_NEAR(c.b, Tonvale::UI::Palette::Raised.b, 0.06f);
    const auto* word = scene->ControlScenePlayListUI->ButtonFavorite->GetGameObject().GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(word);
    EXPECT_EQ(word->GetText(), Tonvale::L::Get("scene.playlist.favorite"));
    EXPECT_EQ(List().MainControlPlayListItem->TextTitle->GetText(), "Aurora");
}

// The tutorial works on borrowed objects: the spotlight takes the tutorial control, and during a
// step the track list too, under its own roots. The checks follow both there and back, since a
// list left behind would vanish with the spotlight.
TEST_F(SongSelect, TheTutorialButtonPlaysTheStepTutorialOverTheSpotlightOnEveryPress) {
    world.AddTrackWithModes(1, 1, "Aurora", {0, 1});
    SignIn();
    ASSERT_TRUE(Open());
    auto* tutorial = dynamic_cast<Tonvale::UI::ControlPlaylistTutorial*>(scene->TutorialPlayer.Get());
    ASSERT_TRUE(tutorial);
    Tonvale::UI::ControlEventPopup& spotlight = *PopupManager::GetEventPopup();
    engine::GameObject* list = &scene->ControlPlayListScrollView->GetGameObject();
    // Remembered before the first round, to compare with after each round.
    engine::GameObject* listParent = list->Parent();
    // The second round starts from what the first one gave back, so a parent or flag that wasn't
    // restored shows up here.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        scene->ControlScenePlayListUI->ButtonTutorial->onClick.Invoke();
        host.Step(2);
        EXPECT_TRUE(spotlight.GetGameObject().ActiveSelf());
        EXPECT_TRUE(spotlight.ImageBG->GetGameObject().ActiveSelf()) << "dimmed";
        EXPECT_TRUE(spotlight.ImagePreventTouch->GetGameObject().ActiveSelf()) << "touches blocked";
        EXPECT_TRUE(tutorial->GetGameObject().ActiveSelf());
        EXPECT_EQ(tutorial->GetGameObject().Parent(), spotlight.RectTouchRoot.Get());
        EXPECT_EQ(tutorial->CurrentStep, 0);
        // Part 0 is the one watched for the bar: its flag goes off as the tutorial begins and must
        // be on again after the last wait of the round.
        EXPECT_FALSE(Tonvale::UI::Indicator::singleton->partFadedIn[0]) << "the top bar fades out";
        for (int step = 1; step <= 6; ++step) {
            // The button is hidden between steps, and invoking its click wouldn't notice that, so
            // each press waits until it is shown.
            ASSERT_TRUE(host.StepUntil([&] { return tutorial->ButtonNext->GetGameObject().ActiveSelf(); }, 200)) << step;
            tutorial->ButtonNext->onClick.Invoke();
            if (step == 1) {
                // The list isn't moved within the press itself; a few steps pass before it sits
                // under the spotlight's root.
                host.Step(6);
                EXPECT_EQ(list->Parent(), spotlight.RectRoot.Get()) << "the track list shows through";
            }
        }
        ASSERT_TRUE(host.StepUntil([&] { return !spotlight.GetGameObject().ActiveSelf(); }, 30)) << "the sixth press ends it";
        EXPECT_FALSE(tutorial->GetGameObject().ActiveSelf()) << "auto-close";
        EXPECT_EQ(list->Parent(), listParent);
        // The tutorial control returns to the scene's own object, where the next press of the
        // button finds it.
        EXPECT_EQ(tutorial->GetGameObject().Parent(), &scene->GetGameObject());
        host.Step(30);
        EXPECT_TRUE(Tonvale::UI::Indicator::singleton->partFadedIn[0]) << "and back in";
    }
}

}  // namespace
