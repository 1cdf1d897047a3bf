// The team point ladder and summary, the progress block, and the bonus-track list against a loopback
// server: what is claimable, the claims, the merged slots, the listed tracks, their marks and presses.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "features/events/teamcompetition/ControlCompetitionTeamSuperBonusTrackSimple.h"
#include "features/events/teamcompetition/ControlTeamCompetitionUserProgress.h"
#include "features/events/teamcompetition/PopupCompetitionTeamBonusTracks.h"
#include "features/events/teamcompetition/PopupCompetitionTeamPointReward.h"
#include "features/events/teamcompetition/PopupCompetitionTeamRewardSimple.h"
#include "features/events/teamcompetition/TeamCompetitionTemplates.h"
#include "features/gacha/PopupReward3.h"
#include "features/characters/CharacterHelper.h"
#include "fixtures/LoopbackHttpServer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/CompetitionTeamMission.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using namespace Tonvale::UI;
using json = nlohmann::json;
namespace Models = Tonvale::Models;
using Tonvale::L;

// Drives the team reward popups and bonus-track lists with a small catalogue written to the
// signed-in user. SetUp holds the items, the point steps and one claim already received; Join and
// Info change the player's points and claims, and Show opens a popup and steps until it is filled.
// Claims go through the loopback server, and its reply decides what the ladder shows afterwards.
// The bonus-track fixture adds packs, tracks, favourites and holdings on top, from which the order
// of the list and its locks follow.
constexpr auto Flags = VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE;

// The catalogue is shared by the tests below and its numbers are used in their expected values, so
// a change to a step or amount here shifts sums and names further down.
class TeamRewards : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 3, 12, 0, 0, engine::DateTimeKind::Utc));
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        user->isReadyToReceiveInfo = true;
        user->TeamCompetitionEvent = std::make_shared<Models::TeamCompetitionEvent>(tests::ParsedJson(tests::nodes::TeamCompetitionEvent({})));
        // Rewards refer to these items by key and the holdings by pk. Items 50 and 51 belong to
        // the packs, 61 to 65 to the tracks one to five.
        user->Items = tests::nodes::Records<Models::Item>(
            R"([{"pk": 1, "key": "fragment", "category": 1}, {"pk": 2, "key": "veziradovova", "category": 1},
                {"pk": 50, "key": "pack.dawn", "category": 50}, {"pk": 51, "key": "pack.dusk", "category": 50},
                {"pk": 61, "key": "track.one", "category": 51}, {"pk": 62, "key": "track.two", "category": 51},
                {"pk": 63, "key": "track.three", "category": 51}, {"pk": 64, "key": "track.four", "category": 51},
                {"pk": 65, "key": "track.five", "category": 51}])",
            tests::nodes::Item);
        // The steps are out of order, so the ladder has to sort them by points: 100, 300, 500. The
        // fourth is for team 2 and would be the lowest step if it were not left out.
        user->CompetitionTeamPointRewards = tests::nodes::Records<Models::CompetitionTeamPointReward>(
            R"([{"pk": 3, "requiredPoint": 500, "rewardItem": {"key": "fragment", "value": 3}},
                {"pk": 1, "requiredPoint": 100, "rewardItem": {"key": "veziradovova", "value": 1}},
                {"pk": 2, "requiredPoint": 300, "rewardItem": {"key": "fragment", "value": 1}},
                {"pk": 4, "requiredPoint": 50, "rewardItem": {"key": "fragment", "value": 9}, "CompetitionTeamPk": 2}])",
            tests::nodes::CompetitionTeamPointReward);
        // State 2 marks a reward as received, so the 100-point step starts out claimed.
        Info(json::array({{{"state", 2}, {"CompetitionTeamPointRewardPk", 1}}}));
    }
    void TearDown() override {
        engine::Clock::Reset();
        ApiTest::TearDown();
    }
    void Join(int32_t team, int64_t point) {
        user->UserTeamCompetitionEvent = std::make_shared<Models::UserTeamCompetitionEvent>(
            tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", team}, {"point", point}})));
    }
    // Replaces all claims at once; an empty array would leave none received.
    void Info(const json& claims) {
        user->TeamCompetitionEventInfo =
            std::make_shared<Models::TeamCompetitionEventInfo>(tests::ParsedJson(json{{"userCompetitionTeamPointRewards", claims}}));
    }
    // ready sees the popup just once it is open. The result is null if it did not open, so callers
    // check it before use.
    template <class T, class A>
    T* Show(A args, const std::function<bool(T&)>& ready) {
        PopupManager::ShowPopup<T>(std::move(args), true, Flags);
        // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_TRUE(StepUntil([&] {
            T* popup = PopupManager::GetPopupFromOpenPopup<T>();
            return popup && ready(*popup);
        }));
        return PopupManager::GetPopupFromOpenPopup<T>();
    }
    PopupCompetitionTeamPointReward* Ladder() {
        // Three rows are team 1's full ladder; waiting for the exact number means the rows can be
        // indexed right away.
        return Show<PopupCompetitionTeamPointReward>(PopupCompetitionTeamPointRewardArgs(1),
                                                     [](PopupCompetitionTeamPointReward& popup) { return popup.ItemList.size() == 3; });
    }
    // Closes the reward popup once it shows.
    void AcceptRewards() {
        // An ASSERT in a helper leaves just the helper, so the calling test goes on after a
        // failure here and reports its own checks too.
        ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupReward3>() != nullptr; }));
        PopupManager::GetPopupFromOpenPopup<PopupReward3>()->Close();
        // Gives the claim's task time to carry on after the popup is closed and redraw the rows.
        host.StepSeconds(0.5);
    }
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(TeamRewards, TheLadderListsMyTeamsStepsAndPointsEqualToAStepMakeItClaimable) {
    // 300 points match the second step exactly, which tests the border: enough for 300, too few
    // for 500.
    Join(1, 300);
    auto* popup = Ladder();
    ASSERT_NE(popup, nullptr);
    struct Row {
        int32_t id;
        bool canReceive;
        bool received;
        std::string name;
    };
    // An amount of 1 is left out of the name, while 3 is written after it.
    const Row rows[] = {{1, false, true, L::Get("item.name.veziradovova")},
                        {2, true, false, L::Get("item.name.fragment")},
                        {3, false, false, L::Get("item.name.fragment") + " x 3"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].id);
        const auto& row = popup->ItemList[i];
        EXPECT_EQ(row->CurrentCompetitionTeamPointReward->ID, rows[i].id);
        EXPECT_EQ(row->IsCanReceive, rows[i].canReceive);
        EXPECT_EQ(row->RectReceived->GetGameObject().ActiveSelf(), rows[i].received);
        EXPECT_EQ(row->RectIsCanReceive->GetGameObject().ActiveSelf(), rows[i].canReceive);
        EXPECT_EQ(row->TextRewardName->GetText(), rows[i].name);
    }
    // One open step is enough to enable the button; here it is the second.
    EXPECT_TRUE(popup->ButtonGetAll->Interactable());
}

TEST_F(TeamRewards, AClaimRedrawsTheLadderAndARefusalChangesNothing) {
    Join(1, 300);
    // The reply carries the changed claim, and the row is redrawn from it.
    server.On("POST", "/api/teamCompetitionEvent/receive/teamPointReward/2",
              apitest::Reply({{"userCompetitionTeamPointReward", {{"state", 2}, {"CompetitionTeamPointRewardPk", 2}}}}));
    auto* popup = Ladder();
    ASSERT_NE(popup, nullptr);
    // Calls the row's handler directly, as a press on its button would.
    popup->ItemList[1]->OnClickReceiveReward();
    AcceptRewards();
    EXPECT_TRUE(popup->ItemList[1]->RectReceived->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ItemList[1]->IsCanReceive);
    // Nothing is left to claim.
    EXPECT_FALSE(popup->ButtonGetAll->Interactable());

    // The player has 300 points and the step needs 500. The server's refusal must end in an alert
    // and leave the row as it was.
    server.On("POST", "/api/teamCompetitionEvent/receive/teamPointReward/3", apitest::Reply({{"message", "not yet"}}, 400));
    popup->ItemList[2]->OnClickReceiveReward();
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
    PopupManager::GetPopupFromOpenPopup<PopupAlert>()->ButtonOk->onClick.Invoke();
    host.StepSeconds(0.3);
    EXPECT_FALSE(popup->ItemList[2]->RectReceived->GetGameObject().ActiveSelf());
}

TEST_F(TeamRewards, ClaimingAllShowsTheGrantedItemsAndRedrawsEveryRow) {
    // 600 points reach all three steps, of which the first is already received.
    Join(1, 600);
    server.On("POST", "/api/teamCompetitionEvent/receive/all/teamPointReward",
              apitest::Reply({{"userCompetitionTeamPointRewards", json::array({{{"state", 2}, {"CompetitionTeamPointRewardPk", 1}},
                                                                              {{"state", 2}, {"CompetitionTeamPointRewardPk", 2}},
                                                                              {{"state", 2}, {"CompetitionTeamPointRewardPk", 3}}})},
                              {"receivableItems", json::array({{{"key", "fragment"}, {"value", 4}}})}}));
    auto* popup = Ladder();
    ASSERT_NE(popup, nullptr);
    popup->OnClickGetAllReward();
    AcceptRewards();
    // The reply's claims cover the whole ladder, so the check runs over the rows that were not
    // pressed themselves.
    for (const auto& row : popup->ItemList) EXPECT_TRUE(row->RectReceived->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ButtonGetAll->Interactable());
}

TEST_F(TeamRewards, TheProgressShowsTheNextStepOrADashWhenNoneIsLeft) {
    engine::GameObject& scene = VodiVoza::UI::SceneManager::GetCurrentScene()->GetGameObject();
    engine::Ref<engine::GameObject> object = engine::Build("Progress", Tonvale::Events::BuildTeamCompetitionUserProgress, &scene);
    auto* progress = object->GetComponent<ControlTeamCompetitionUserProgress>();
    struct Case {
        int32_t team;
        int64_t points;
        std::string remaining;
        bool slot;
    };
    // At 300 points the next step is 500, so 200 remain: a step just reached no longer counts as
    // the next, even while its reward is unclaimed. At 2500 no step is left, but the reward slot
    // stays visible.
    const Case cases[] = {{1, 300, L::Get("popup.competitionteamrank.point", std::string("200")), true},
                          {1, 2500, "-", true},
                          // A team without point rewards.
                          {7, 40, "-", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Join(c.team, c.points);
        // Setup runs again on the same object, so it has to switch the slot off as well as on.
        progress->Setup();
        EXPECT_EQ(progress->TextRemainPoint->GetText(), c.remaining);
        EXPECT_EQ(progress->NextRewardItem->GetGameObject().ActiveSelf(), c.slot);
        // Points from a thousand up are shown with a comma.
        EXPECT_EQ(progress->TextCurrentPoint->GetText(), c.points == 2500 ? "2,500" : std::to_string(c.points));
    }
}

TEST_F(TeamRewards, TheSummaryMergesOneItemIntoOneSlotAtItsFirstPlace) {
    // The mission with pk 2 is for team 2, so its 7 fragments must not reach the sum.
    user->CompetitionTeamMissions = tests::nodes::Records<Models::CompetitionTeamMission>(
        R"([{"pk": 1, "rewardItems": [{"key": "fragment", "value": 10}, {"key": "icon.default", "value": 1}]},
            {"pk": 2, "rewardItems": [{"key": "fragment", "value": 7}], "CompetitionTeamPk": 2}])",
        tests::nodes::CompetitionTeamMission);
    // Kept for the last check: the merge has to add up in its own entries and leave the
    // catalogue's record alone.
    const auto catalogueBefore = (*user->CompetitionTeamPointRewards)[0].RewardItem.Value;
    auto* popup = Show<PopupCompetitionTeamRewardSimple>(PopupCompetitionTeamRewardSimpleArgs(1),
                                                         [](PopupCompetitionTeamRewardSimple& p) { return !p.ControlItemList.empty(); });
    ASSERT_NE(popup, nullptr);
    std::vector<std::pair<std::string, int64_t>> slots;
    for (const auto& entry : popup->RewardItemList) slots.emplace_back(entry.Key(), entry.Value);
    // The point rewards give 3 fragments, 1 veziradovova and 1 fragment, and the mission adds 10
    // fragments and the icon. That makes 3 + 1 + 10 = 14 in the slot where fragments came up
    // first.
    EXPECT_EQ(slots, (std::vector<std::pair<std::string, int64_t>>{{"fragment", 14}, {"veziradovova", 1}, {"icon.default", 1}}));
    // The total is stored in a second place too, which must agree with Value.
    EXPECT_EQ(popup->RewardItemList[0].ItemAmount.TotalAmount, 14);
    EXPECT_EQ(popup->ControlItemList.size(), 3u);
    EXPECT_EQ((*user->CompetitionTeamPointRewards)[0].RewardItem.Value, catalogueBefore);
}

// ---- Bonus tracks ----

class TeamBonusTracks : public TeamRewards {
protected:
    void SetUp() override {
        // The base comes first: it starts the game and makes the user that the rest is written to.
        TeamRewards::SetUp();
        user->Packs = tests::nodes::Records<Models::Pack>(R"([{"pk": 3, "packItemKey": "pack.dawn"}, {"pk": 4, "packItemKey": "pack.dusk"}])",
                                                          tests::nodes::Pack);
        // Pack 3 holds 1 (released), 2 (unreleased) and 3 (released); 4 and 5 are in pack 4.
        user->Tracks = tests::nodes::Records<Models::Track>(
            R"([{"pk": 1, "PackPk": 3, "title": "One", "trackItemKey": "track.one"},
                {"pk": 2, "PackPk": 3, "title": "Two", "trackItemKey": "track.two", "state": 0},
                {"pk": 3, "PackPk": 3, "title": "Three", "trackItemKey": "track.three"},
                {"pk": 4, "PackPk": 4, "title": "Four", "trackItemKey": "track.four"},
                {"pk": 5, "PackPk": 4, "title": "Five", "trackItemKey": "track.five"}])",
            tests::nodes::Track);
        // These favourites overlap with the pack and with the named tracks, so track 5 is the one
        // they add to the list.
        user->CharacterFavoriteSongs = tests::nodes::Records<Models::CharacterFavoriteSong>(R"([{"pk": 8, "TrackPks": [4, 5, 1]}])",
                                                                                            tests::nodes::CharacterFavoriteSong);
        // Track 3 is named as well as in the pack, and 99 matches no track; neither may produce a
        // row of its own.
        user->CompetitionTeams = tests::nodes::Records<Models::CompetitionTeam>(
            R"([{"pk": 1, "teamKey": "team.sun", "bonusPackPks": [3], "bonusTrackPks": [3, 2, 4, 99], "bonusCharacterFavoriteSongPk": 8}])",
            tests::nodes::CompetitionTeam);
        // Tracks 1 and 4 and pack 4 are held; pack 3 is not.
        user->UserItems = tests::nodes::Records<Models::UserItem>(R"([{"pk": 1, "ItemPk": 64}, {"pk": 2, "ItemPk": 61}, {"pk": 3, "ItemPk": 51}])",
                                                                  tests::nodes::Holding);
        Join(1, 10);
    }
    PopupCompetitionTeamBonusTracks* Open() {
        // Five is the number of different tracks among the team's bonuses.
        return Show<PopupCompetitionTeamBonusTracks>(PopupCompetitionTeamBonusTracksArgs(1),
                                                     [](PopupCompetitionTeamBonusTracks& popup) { return popup.ItemList.size() >= 5; });
    }
};

TEST_F(TeamBonusTracks, EachBonusTrackIsListedOnceInItsPlace) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    std::vector<int64_t> listed;
    for (const auto& track : popup->bonusTrackList) listed.push_back(track.TrackID);
    // The pack's released tracks, then the named ones not listed yet (unreleased too), then the favourites.
    EXPECT_EQ(listed, (std::vector<int64_t>{1, 3, 2, 4, 5}));
}

TEST_F(TeamBonusTracks, OnlyAnUnreceivedUnexpiredSuperBonusIsMarked) {
    // The clock stands at noon on 3 May. Track 1's bonus is open until the next day, track 3's has
    // state 1, and track 2's ran out an hour ago. This has to be set before Open, as the rows are
    // marked when they are built.
    user->UserSuperBonusTracks = tests::nodes::Records<Models::UserSuperBonusTrack>(
        R"([{"state": 0, "expireDate": "2025-05-04T00:00:00Z", "TrackPk": 1},
            {"state": 1, "expireDate": "2025-05-04T00:00:00Z", "TrackPk": 3},
            {"state": 0, "expireDate": "2025-05-03T11:00:00Z", "TrackPk": 2}])",
        tests::nodes::UserSuperBonusTrack);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    for (const auto& row : popup->ItemList) {
        SCOPED_TRACE(row->CurrentTrack->TrackID);
        // Tracks 4 and 5 have no super bonus record and must stay unmarked as well.
        EXPECT_EQ(row->RectSuperBonus->GetGameObject().ActiveSelf(), row->CurrentTrack->TrackID == 1);
    }
}

TEST_F(TeamBonusTracks, ALockedTrackStartsTheObtainFlowOfItsPackOrOfItself) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Track 3 is locked in the locked pack 3: the pack's flow (a pack item that cannot be obtained).
    // Track 5 is locked in the held pack 4: the track's flow.
    struct Case {
        int64_t trackID;
        const char* alertKey;
    };
    // The alert's text tells the two flows apart, as both end in the same kind of popup.
    for (const Case& c : {Case{3, "global.notobtaindefault"}, Case{5, "global.notobtaintrack"}}) {
        SCOPED_TRACE(c.trackID);
        // Rows are searched by track id, since their position follows the order of the bonuses.
        ControlCompetitionTeamSuperBonusTrackItem* row = nullptr;
        for (const auto& item : popup->ItemList)
            if (item->CurrentTrack->TrackID == c.trackID) row = item.Get();
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->IsLock);
        popup->OnClickBonusItem(*row);
        ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
        auto* alert = PopupManager::GetPopupFromOpenPopup<PopupAlert>();
        bool found = false;
        // Looks through the texts below the alert, so the check does not depend on which of them
        // holds the message.
        for (const auto* text : alert->GetGameObject().GetComponentsInChildren<CRichText>()) found |= text->GetText() == L::Get(c.alertKey);
        EXPECT_TRUE(found);
        // The alert has to go before the next case, or that case's wait would find this one and
        // read the wrong text.
        alert->ButtonOk->onClick.Invoke();
        host.StepSeconds(0.3);
    }
}

TEST_F(TeamBonusTracks, AnOpenTrackAsksBeforeLeavingAndNoKeepsThePopup) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    ControlCompetitionTeamSuperBonusTrackItem* open = nullptr;
    for (const auto& item : popup->ItemList)
        if (item->CurrentTrack->TrackID == 1) open = item.Get();
    ASSERT_NE(open, nullptr);
    // Track 1 is held by itself although its pack 3 is not, which is enough to open it.
    ASSERT_FALSE(open->IsLock);
    popup->OnClickBonusItem(*open);
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupYesNo>() != nullptr; }));
    // Closing the question without a yes counts as a no: the list stays open and no scene change
    // follows.
    PopupManager::GetPopupFromOpenPopup<PopupYesNo>()->Close();
    host.StepSeconds(0.5);
    EXPECT_NE(PopupManager::GetPopupFromOpenPopup<PopupCompetitionTeamBonusTracks>(), nullptr);
}

TEST_F(TeamBonusTracks, TheCompactListShowsPacksTracksAndTheFavouritesAndReusesItsEntries) {
    // The first team has one kind of entry after the other; the second has a single track and no
    // pack, and its favourites pk of 0 stands for none.
    user->CompetitionTeams = tests::nodes::Records<Models::CompetitionTeam>(
        R"([{"pk": 1, "teamKey": "team.sun", "bonusPackPks": [3, 4], "bonusTrackPks": [5], "bonusCharacterFavoriteSongPk": 8},
            {"pk": 2, "teamKey": "team.moon", "bonusPackPks": [], "bonusTrackPks": [1], "bonusCharacterFavoriteSongPk": 0}])",
        tests::nodes::CompetitionTeam);
    engine::GameObject& scene = VodiVoza::UI::SceneManager::GetCurrentScene()->GetGameObject();
    engine::Ref<engine::GameObject> object = engine::Build("Bonus", Tonvale::Events::BuildTeamCompetitionSuperBonusTrackSimple, &scene);
    auto* list = object->GetComponent<ControlCompetitionTeamSuperBonusTrackSimple>();
    // Reads the entries anew on each call and skips hidden ones, since an entry no longer needed
    // stays in ItemList switched off.
    const auto shown = [list] {
        std::vector<std::string> titles;
        for (const auto& entry : list->ItemList)
            if (entry->GetGameObject().ActiveSelf()) titles.push_back(entry->TextTitle->GetText());
        return titles;
    };
    ASSERT_TRUE(RunTask(list->SetupAsync("team.sun")));
    const std::string favourites = L::Get("popup.favoritesong.title", Tonvale::Helper::CharacterHelper::GetCharacterNameFromCharacterKey("rootcharacter.mira"));
    // The order is packs, named tracks, favourites. The favourites take one entry for the whole
    // set, titled with the character's name, instead of one per track.
    EXPECT_EQ(shown(), (std::vector<std::string>{"pack", "pack", "Five", favourites}));
    EXPECT_TRUE(list->ItemList[2]->RectTrack->GetGameObject().ActiveSelf());
    EXPECT_TRUE(list->ItemList[3]->RectFavorite->GetGameObject().ActiveSelf());
    EXPECT_FALSE(list->ItemList[3]->RectTrack->GetGameObject().ActiveSelf());
    // Another team: the former entries are hidden and the first is reused.
    ASSERT_TRUE(RunTask(list->SetupAsync("team.moon")));
    // The first entry showed a pack before, so its title and its kind both have to be set again.
    EXPECT_EQ(shown(), (std::vector<std::string>{"One"}));
    // Four entries were made for the first team; the second needs one and must neither add to them
    // nor delete the others.
    EXPECT_EQ(list->ItemList.size(), 4u);
}

// A bonus track's entry shows the track's cover, downloaded from the content host; a pack's entry and the
// favourites' show none, also when an entry that showed a cover is reused for them.
TEST_F(TeamBonusTracks, TheCompactListShowsATracksCoverAndHidesItWhenTheEntryIsReused) {
    // A second server apart from the API's, as covers are fetched from the content host.
    tests::LoopbackHttpServer covers;
    std::ifstream picture(tests::TestFolders::Content() + "/sprite/white.png", std::ios::binary);
    // The picture is read in binary and served unchanged, so the loader has to decode a real PNG.
    const std::string png{std::istreambuf_iterator<char>(picture), std::istreambuf_iterator<char>()};
    covers.On("GET", "/covfiles/five.png", {200, png, "image/png", {{"Connection", "close"}}});
    Tonvale::ServerHosts::Set("http://127.0.0.1:9", covers.BaseUrl());
    // Puts the hosts back even when an ASSERT leaves the test early. Declared after the server, it
    // is destroyed first, so the hosts no longer point there when the server goes.
    struct HostsReset {
        ~HostsReset() { Tonvale::ServerHosts::Reset(); }
    } hostsReset;
    // The user's track list is const and shared, so it is copied, changed and put back as a new
    // list.
    std::vector<Models::Track> tracks = *user->Tracks;
    for (auto& track : tracks)
        if (track.TrackID == 5) track.CoverFileName = "five.png";
    // Must happen before SetupAsync, which looks the tracks up on the user.
    user->Tracks = std::make_shared<const std::vector<Models::Track>>(std::move(tracks));
    user->CompetitionTeams = tests::nodes::Records<Models::CompetitionTeam>(
        R"([{"pk": 1, "teamKey": "team.sun", "bonusPackPks": [], "bonusTrackPks": [5], "bonusCharacterFavoriteSongPk": 0},
            {"pk": 2, "teamKey": "team.moon", "bonusPackPks": [3], "bonusTrackPks": [], "bonusCharacterFavoriteSongPk": 0}])",
        tests::nodes::CompetitionTeam);
    engine::GameObject& scene = VodiVoza::UI::SceneManager::GetCurrentScene()->GetGameObject();
    engine::Ref<engine::GameObject> object = engine::Build("Bonus", Tonvale::Events::BuildTeamCompetitionSuperBonusTrackSimple, &scene);
    auto* list = object->GetComponent<ControlCompetitionTeamSuperBonusTrackSimple>();
    // The cover can be checked straight after the task, without further steps: SetupAsync has to
    // wait for the download.
    ASSERT_TRUE(RunTask(list->SetupAsync("team.sun")));
    ASSERT_FALSE(list->ItemList.empty());
    const auto& loader = list->ItemList[0]->ControlAddressableImageLoader;
    // Both pointers are tested before the image is used, so a missing one ends the test with this
    // message instead of a crash.
    ASSERT_TRUE(loader && loader->RawImageSelf) << "the entry has a place for a track's cover";
    EXPECT_TRUE(loader->RawImageSelf->Enabled());
    ASSERT_TRUE(loader->RawImageSelf->texture);
    // The served picture is 4 pixels wide, so this width shows that the texture came from the
    // download.
    EXPECT_EQ(loader->RawImageSelf->texture->Width(), 4);
    // Team 2 has a pack and no track, so the entry that showed the cover now has to show a pack.
    ASSERT_TRUE(RunTask(list->SetupAsync("team.moon")));
    EXPECT_EQ(list->ItemList[0]->TextTitle->GetText(), "pack");
    EXPECT_FALSE(list->ItemList[0]->ControlAddressableImageLoader->RawImageSelf->Enabled()) << "a pack's entry keeps the former track's cover";
}

}  // namespace
