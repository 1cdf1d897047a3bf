// The missions and the battle pass walked as a player walks them against the stand-in server: from the
// home's mission button, a reached daily mission claimed, which meets the goal of the mission that counts
// completed daily missions, claimed in turn, each reward in the holdings and the top bar; then from the
// home's battle-pass button, the experience to the next level bought and that level's reward received; and
// the pass's missions finished by a play, claimed, their experience gaining the pass a level, which is then
// received.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "e2e/GameWalk.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/ControlLobbyEventButtons.h"
#include "features/lobby/SceneLobby.h"
#include "features/missions/PopupBattlePass.h"
#include "features/missions/PopupBattlePassBuyExp.h"
#include "features/missions/PopupMission2.h"
#include "features/missions/rows/ControlBattlePassMissionItem.h"
#include "models/missions/BattlePassUserMissionState.h"
#include "play/result/SceneResult3.h"
#include "features/missions/rows/ControlPeriodicMissionItem.h"
#include "frame/indicator/ControlCurrencyFragmentSlot.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "frame/util/Global.h"
#include "models/items/RewardState.h"
#include "models/missions/UserMission.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/developer/ApiUserItemCreate.h"
#include "features/lobby/achievement/AchievementRowHelper.h"
#include "features/lobby/achievement/ControlAchievementItem.h"
#include "features/missions/SceneAchievement.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/popups/PopupAlert.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UI::PopupManager;

// The sample's daily missions: one reached from the start, and one met once another daily mission is
// completed (server/lib/missions.js).
constexpr int64_t kReachedMission = 1;
constexpr int64_t kClearOneDailyMission = 6;

class MissionsWalk : public e2e::GameWalk {
protected:
    // The top bar's fragment slot reads `amount`.
    bool TopBarShowsFragments(int64_t amount) {
        const std::string wanted = Tonvale::Routes::ItemAmountText(amount);
        return StepUntil([&] {
            for (const auto* bar : root->GetComponentsInChildren<Tonvale::UI::ControlIndicatorCurrency>()) {
                const auto* slot = bar->ControlCurrencyFragment.Get();
                if (bar->GetGameObject().ActiveInHierarchy() && slot && slot->GetGameObject().ActiveInHierarchy() && slot->TextItemAmount &&
                    slot->TextItemAmount->GetText() == wanted)
                    return true;
            }
            return false;
        }, 600);
    }

    template <class T>
    static bool Settled() {
        auto* top = dynamic_cast<T*>(PopupManager::GetCurrentPopup());
        return top && top->time > 1.0f && !PopupManager::IsLoading();
    }

    // The player's record of the mission, for a failure's message: its state and progress, or "none".
    static std::string StateOf(int64_t missionID) {
        const auto user = Tonvale::Global::User();
        if (user && user->UserMissions())
            for (const auto& record : *user->UserMissions())
                if (record.MissionID == missionID)
                    return "state " + std::to_string(static_cast<int>(record.MissionState)) + ", " + std::to_string(record.Current);
        return "none";
    }

    // The mission popup's shown row of the mission, once it is there.
    static Tonvale::UI::ControlPeriodicMissionItem* RowOf(Tonvale::UI::PopupMission2& popup, int64_t missionID) {
        for (const auto& row : popup.controlPeriodicMissionItemList)
            if (row && row->GetGameObject().ActiveInHierarchy() && row->userMission && row->userMission->MissionID == missionID) return row.Get();
        return nullptr;
    }

    // The home's battle-pass button tapped.
    void OpenTheBattlePass() {
        const Tonvale::UI::ControlLobbyBattlePassButton* passButton = nullptr;
        for (const auto* button : root->GetComponentsInChildren<Tonvale::UI::ControlLobbyBattlePassButton>())
            if (button->GetGameObject().ActiveInHierarchy() && button->ButtonBattlePass) passButton = button;
        ASSERT_TRUE(passButton) << "the home shows no battle-pass button";
        TapOn(passButton->ButtonBattlePass->GetGameObject());
    }

    // The row's receive button tapped once the mission reads as reached; the rewards confirmed; the row
    // then reads as completed, and each reward line is in the holdings.
    void Claim(Tonvale::UI::PopupMission2& popup, int64_t missionID) {
        SCOPED_TRACE(missionID);
        Tonvale::UI::ControlPeriodicMissionItem* row = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            row = RowOf(popup, missionID);
            return row && row->userMission->MissionState == Tonvale::Models::RewardState::REWARD && row->ButtonGetReward &&
                   row->ButtonGetReward->GetGameObject().ActiveInHierarchy() && row->ButtonGetReward->Interactable() && Settled<Tonvale::UI::PopupMission2>();
        }, 600)) << "mission " << missionID << " does not read as reached (" << StateOf(missionID) << "); " << Where();
        // Below the list's fold, as the appended mission is: the list dragged up until the row shows.
        ASSERT_TRUE(DragIntoView(popup.ScrollViewMission->GetGameObject(), row->GetGameObject())) << "mission " << missionID;
        ASSERT_TRUE(row->ButtonGetReward->Interactable());
        ASSERT_TRUE(row->mission);
        const std::vector<Tonvale::Models::RewardItem> rewards = row->mission->RewardItems;
        ASSERT_FALSE(rewards.empty());
        std::vector<int64_t> before;
        for (const auto& line : rewards) before.push_back(Held(line.Key()));
        TapOn(row->ButtonGetReward->GetGameObject());
        EXPECT_GE(ConfirmTheRewards(), 1) << standIn.Log();
        ASSERT_TRUE(StepUntil([&] {
            auto* shown = RowOf(popup, missionID);
            return Settled<Tonvale::UI::PopupMission2>() && shown && shown->userMission->MissionState == Tonvale::Models::RewardState::COMPLETED &&
                   shown->RectCompleted && shown->RectCompleted->GetGameObject().ActiveInHierarchy();
        }, 600)) << "mission " << missionID << " does not read as completed; " << Where();
        for (size_t i = 0; i < rewards.size(); ++i) EXPECT_EQ(Held(rewards[i].Key()), before[i] + rewards[i].Value) << rewards[i].Key();
    }
};

TEST_F(MissionsWalk, AMissionClaimedAndABattlePassRewardReceived) {
    shotPrefix = "walk-missions";
    shotNumber = 0;
    ASSERT_TRUE(SignInToTheHome("quester", "Quester", false)) << AlertOnTop() << "\n" << standIn.Log() << Where();
    auto* home = Current<Tonvale::UI::SceneLobby>();
    ASSERT_TRUE(home && home->ControlLobbyPeriodicMission);

    // The missions: the reached one claimed meets the other's goal, which is claimed in turn.
    TapOn(home->ControlLobbyPeriodicMission->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupMission2>, 600)) << Where();
    auto* missions = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupMission2>();
    ASSERT_TRUE(missions);
    ASSERT_TRUE(StepUntil([&] { return RowOf(*missions, kClearOneDailyMission) != nullptr; }, 300));
    EXPECT_EQ(RowOf(*missions, kClearOneDailyMission)->userMission->MissionState, Tonvale::Models::RewardState::PROCEEDING);
    host.Step(20);
    // The top bar's ticket slot stands clear of the popup's frame, above it.
    const engine::GameObject* frame = missions->GetGameObject().Find("RectMain");
    ASSERT_TRUE(frame);
    const engine::Rect window = engine::TestHost::ScreenRect(*frame);
    int ticketSlots = 0;
    for (const auto* bar : root->GetComponentsInChildren<Tonvale::UI::ControlIndicatorCurrency>())
        for (const auto& slot : bar->ControlMultiPurposeSlotList) {
            if (!slot || !slot->GetGameObject().ActiveInHierarchy()) continue;
            ++ticketSlots;
            const engine::Rect box = engine::TestHost::ScreenRect(slot->GetGameObject());
            // Screen y grows upwards.
            EXPECT_GE(box.y, window.y + window.height) << "the ticket slot lies over the popup's frame";
        }
    EXPECT_EQ(ticketSlots, 1);
    Shot(1, "missions");
    const int64_t fragments = Held("fragment");
    Claim(*missions, kReachedMission);
    Claim(*missions, kClearOneDailyMission);
    EXPECT_EQ(Held("fragment"), fragments + 50 + 70);
    TapOn(missions->ButtonClose->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 600)) << Where();
    EXPECT_TRUE(TopBarShowsFragments(Held("fragment"))) << "the home's top bar shows the fragments the missions gave";

    // The battle pass: level 1 of its three (its reward received at the sign-in), the experience to level 2
    // bought for the fragments the confirmation asks, then level 2's free reward received.
    ASSERT_NO_FATAL_FAILURE(OpenTheBattlePass());
    ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupBattlePass>, 900)) << Where();
    auto* pass = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupBattlePass>();
    ASSERT_TRUE(pass);
    ASSERT_TRUE(StepUntil([&] { return pass->ControlPreventTouch == nullptr || !pass->ControlPreventTouch->IsPreventActive(); }, 600));
    EXPECT_EQ(pass->TextLevel->GetText(), "1");
    host.Step(20);
    Shot(2, "battle-pass");

    const int64_t beforeBuy = Held("fragment");
    const int64_t exp = Held("battlepassexp.sample_season");
    TapOn(pass->ButtonBuyExp->GetGameObject());
    ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupBattlePassBuyExp>, 600)) << Where();
    auto* buy = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupBattlePassBuyExp>();
    const int64_t points = std::stoll(buy->TextPoint->GetText());
    const int64_t cost = std::stoll(buy->TextCost->GetText());
    EXPECT_EQ(buy->TextNextLevel->GetText(), "2");
    EXPECT_GT(points, 0);
    TapOn(buy->ButtonBuy->GetGameObject());
    // The experience bought is shown as a reward.
    EXPECT_EQ(ConfirmTheRewards(), 1) << standIn.Log();
    ASSERT_TRUE(StepUntil([&] { return Settled<Tonvale::UI::PopupBattlePass>() && pass->TextLevel->GetText() == "2"; }, 600))
        << "the level after the purchase: " << pass->TextLevel->GetText() << "; " << Where() << standIn.Log();
    EXPECT_EQ(Held("battlepassexp.sample_season"), exp + points);
    EXPECT_EQ(Held("fragment"), beforeBuy - cost) << "the fragments taken are those the confirmation asked";

    const int64_t tickets = Held("gachaticket.basic");
    const int64_t beforeClaim = Held("fragment");
    ASSERT_TRUE(pass->ButtonGetAll->Interactable());
    TapOn(pass->ButtonGetAll->GetGameObject());
    EXPECT_GE(ConfirmTheRewards(), 1) << standIn.Log();
    ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupBattlePass>, 600)) << Where();
    // Level 2's lottery ticket; level 1's fragments were received at the sign-in.
    EXPECT_EQ(Held("gachaticket.basic"), tickets + 1);
    EXPECT_EQ(Held("fragment"), beforeClaim);
    EXPECT_TRUE(StepUntil([&] { return !pass->ButtonGetAll->Interactable() || !pass->ButtonGetAll->GetGameObject().ActiveInHierarchy(); }, 300))
        << "nothing is left to receive";
    TapOn(pass->ButtonBack->GetGameObject());
    EXPECT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 600)) << Where();
}

// A new player's play, every note on time, finishes the pass missions of a cleared play and of a full combo;
// each is claimed from the pass's mission button, its experience held; the pass stands a level higher, and
// that level's free reward is received.
TEST_F(MissionsWalk, ThePassMissionsAPlayFinishesGainThePassALevelThatIsReceived) {
    shotNumber = 0;
    ASSERT_TRUE(SignInToTheHome("passplayer", "Pacer", false)) << AlertOnTop() << "\n" << standIn.Log() << Where();
    const std::string expKey = "battlepassexp.sample_season";
    ASSERT_NO_FATAL_FAILURE(OpenTheBattlePass());
    ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupBattlePass>, 900)) << Where();
    auto* pass = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupBattlePass>();
    ASSERT_TRUE(pass);
    ASSERT_TRUE(StepUntil([&] { return pass->ControlPreventTouch == nullptr || !pass->ControlPreventTouch->IsPreventActive(); }, 600));
    const int levelBefore = std::stoi(pass->TextLevel->GetText());
    TapOn(pass->ButtonBack->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 600)) << Where();

    // The play.
    ASSERT_TRUE(OpenTheSongList()) << Where();
    auto* result = PlayTheCurrentRowToItsResult();
    ASSERT_TRUE(result) << standIn.Log();
    ASSERT_TRUE(BackToTheSongList(*result)) << Where();
    ASSERT_TRUE(FromTheSongListHome()) << Where();
    const int64_t expBefore = Held(expKey);

    // The pass's missions: the two the play finished are claimed, each row then completed.
    ASSERT_NO_FATAL_FAILURE(OpenTheBattlePass());
    ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupBattlePass>, 900)) << Where();
    pass = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupBattlePass>();
    ASSERT_TRUE(pass && pass->ButtonBattlePassMission);
    ASSERT_TRUE(StepUntil([&] { return pass->ControlPreventTouch == nullptr || !pass->ControlPreventTouch->IsPreventActive(); }, 600));
    TapOn(pass->ButtonBattlePassMission->GetGameObject());
    ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupMission2>, 600)) << Where();
    auto* missions = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupMission2>();
    ASSERT_TRUE(missions);
    host.Step(20);
    ExpectFinished("the pass's missions");
    using Tonvale::Models::BattlePassUserMissionState;
    const auto reached = [&] {
        std::vector<Tonvale::UI::ControlBattlePassMissionItem*> rows;
        for (const auto& row : missions->controlBattlePassMissionItemList)
            if (row && row->GetGameObject().ActiveInHierarchy() && row->userBattlePassMission && row->BattlePassMission &&
                row->userBattlePassMission->State == BattlePassUserMissionState::REWARD)
                rows.push_back(row.Get());
        return rows;
    };
    ASSERT_EQ(reached().size(), 2u) << "a play with every note on time finishes the pass's cleared-play and full-combo missions";
    int64_t gained = 0;
    for (int claimed = 0; claimed < 2; ++claimed) {
        auto rows = reached();
        ASSERT_FALSE(rows.empty()) << "claim " << claimed;
        auto* row = rows.front();
        const int32_t missionID = row->BattlePassMission->ID;
        gained += row->BattlePassMission->RewardExp;
        ASSERT_TRUE(DragIntoView(missions->ScrollViewMission->GetGameObject(), row->GetGameObject()));
        ASSERT_TRUE(row->ButtonGetReward && row->ButtonGetReward->Interactable());
        TapOn(row->ButtonGetReward->GetGameObject());
        EXPECT_GE(ConfirmTheRewards(), 1) << standIn.Log();
        ASSERT_TRUE(StepUntil([&] {
            for (const auto& shown : missions->controlBattlePassMissionItemList)
                if (shown && shown->BattlePassMission && shown->BattlePassMission->ID == missionID && shown->userBattlePassMission)
                    return Settled<Tonvale::UI::PopupMission2>() && shown->userBattlePassMission->State == BattlePassUserMissionState::COMPLETED;
            return false;
        }, 600)) << "pass mission " << missionID << " does not read as completed; " << Where();
    }
    EXPECT_TRUE(reached().empty());
    EXPECT_EQ(Held(expKey), expBefore + gained);
    TapOn(missions->ButtonClose->GetGameObject());

    // The pass a level higher; that level's reward received.
    ASSERT_TRUE(StepUntil([&] { return Settled<Tonvale::UI::PopupBattlePass>() && pass->TextLevel->GetText() == std::to_string(levelBefore + 1); }, 900))
        << "the level after the missions: " << pass->TextLevel->GetText() << "; " << Where();
    const int64_t tickets = Held("gachaticket.basic");
    ASSERT_TRUE(pass->ButtonGetAll->Interactable());
    TapOn(pass->ButtonGetAll->GetGameObject());
    EXPECT_GE(ConfirmTheRewards(), 1) << standIn.Log();
    ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupBattlePass>, 600)) << Where();
    EXPECT_EQ(Held("gachaticket.basic"), tickets + 1) << "level 2's lottery ticket";
    EXPECT_TRUE(StepUntil([&] { return !pass->ButtonGetAll->Interactable() || !pass->ButtonGetAll->GetGameObject().ActiveInHierarchy(); }, 300))
        << "nothing is left to receive";
}

// Claims whose reply goes wrong after the server paid them, through the loopback server: a 500 error page, a
// body that is no JSON, a reply with one bundled holding that does not read. Each is told with the
// network-error text and sent once; before another tap can claim, the client holds what the server holds and
// the screen shows the claim received, so a claim the server paid is shown and cannot be paid twice. The
// account is a super account of the test server, whose item tool gives it what the claims need.
class ClaimFaultWalk : public MissionsWalk {
protected:
    void SetUp() override {
        serverArguments = {"--super-accounts", kAccount};
        MissionsWalk::SetUp();
        if (HasFatalFailure()) return;
        proxy.ForwardUnscripted(standIn.Url());
        ASSERT_TRUE(Tonvale::ServerHosts::SetServer(proxy.BaseUrl()));
        ASSERT_TRUE(SignInToTheHome(kAccount, "Claimer", false)) << standIn.Log() << Where();
    }
    // `amount` of the item from the test server's item tool; the reply's holding reaches the client as any
    // reply's does.
    void Give(const std::string& key, int32_t amount) {
        const auto user = Tonvale::Global::User();
        const auto* item = user->ItemOfKey(key);
        ASSERT_TRUE(item) << key;
        Tonvale::Api::ApiUserItemCreate give(item->ItemID, amount, user->Token);
        Expect(give);
    }
    int64_t SentTo(const std::string& path) const {
        const auto requests = proxy.Requests();
        return std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.Path == path; });
    }
    // The claim told by the network-error text; once its alert has closed and the screen is idle, what the
    // client holds, and the top bar's fragments where the screen shows the bar, are what the server holds.
    std::map<int64_t, int64_t> ExpectToldAndTheServersHoldings(bool topBar = true) {
        EXPECT_EQ(CloseTheAlert(), Tonvale::L::Get("scene.message.networkerror")) << standIn.Log() << Where();
        EXPECT_TRUE(StepUntil([] { return !VodiVoza::UI::SceneManager::IsLoading() && !PopupManager::IsLoading(); }, 1200)) << Where();
        const auto held = ServerHoldings();
        EXPECT_EQ(ClientHoldings(), held);
        if (topBar) EXPECT_TRUE(TopBarShowsFragments(Held("fragment")));
        return held;
    }
    int64_t ItemID(const std::string& key) const { return Tonvale::Global::User()->ItemOfKey(key)->ItemID; }
    // What a claim is for (the experience given before it, or the achievement), what it grants and which
    // fault its reply meets.
    struct Claim {
        int64_t what;
        const char* item;
        int64_t amount;
        size_t fault;
    };

    static constexpr const char* kAccount = "claimer";
    tests::LoopbackHttpServer proxy;
    const std::vector<e2e::ReplyFault> faults = e2e::FaultsAfterTheServerActed();
};

// The battle pass's levels 2 and 3, each reached by experience from the item tool and received with the
// pass's receive-all: level 2's lottery ticket with a 500 page, level 3's fragments with one bad bundled
// holding.
TEST_F(ClaimFaultWalk, ABattlePassLevelsClaimShowsWhatTheServerGrantedAndTakesNoSecondTap) {
    const std::string path = "/api/battlepass/all/1/receive/reward";
    // From 150 to 250, then 400: the thresholds of levels 2 and 3.
    const Claim levels[] = {{100, "gachaticket.basic", 1, 0}, {150, "fragment", 300, 2}};
    for (const auto& level : levels) {
        const e2e::ReplyFault& fault = faults[level.fault];
        SCOPED_TRACE(fault.name);
        ASSERT_NO_FATAL_FAILURE(Give("battlepassexp.sample_season", static_cast<int32_t>(level.what)));
        proxy.On("POST", path, e2e::ForwardedWith(standIn.Url(), &fault));
        ASSERT_NO_FATAL_FAILURE(OpenTheBattlePass());
        ASSERT_TRUE(StepUntil(Settled<Tonvale::UI::PopupBattlePass>, 900)) << Where();
        auto* pass = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupBattlePass>();
        ASSERT_TRUE(StepUntil([&] { return pass->ControlPreventTouch == nullptr || !pass->ControlPreventTouch->IsPreventActive(); }, 600));
        const auto before = ServerHoldings();
        // The sign-in receives what is waiting, through the same claim.
        const int64_t sent = SentTo(path);
        ASSERT_TRUE(pass->ButtonGetAll->Interactable()) << "the level reached is claimable";
        TapOn(pass->ButtonGetAll->GetGameObject());
        const auto after = ExpectToldAndTheServersHoldings();
        EXPECT_EQ(SentTo(path), sent + 1) << "sent once";
        EXPECT_EQ(after.at(ItemID(level.item)), before.at(ItemID(level.item)) + level.amount) << "granted once, and held";
        EXPECT_TRUE(StepUntil([&] { return !pass->ButtonGetAll->Interactable() || !pass->ButtonGetAll->GetGameObject().ActiveInHierarchy(); }, 300))
            << "the pass shows the level received";
        // A tap that the screen still took would send the claim again.
        TapOn(pass->ButtonGetAll->GetGameObject());
        host.Step(30);
        EXPECT_EQ(SentTo(path), sent + 1) << "no second claim";
        TapOn(pass->ButtonBack->GetGameObject());
        ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 600)) << Where();
    }
}

// The two achievements of the Daybreak pack, whose pack the item tool gives: the first's fragments answered
// by one bad bundled holding, the second's stardust by a body that is no JSON.
TEST_F(ClaimFaultWalk, AnAchievementClaimShowsWhatTheServerGrantedAndTakesNoSecondTap) {
    ASSERT_NO_FATAL_FAILURE(Give("pack.sample_daybreak", 1));
    TapOn(Current<Tonvale::UI::SceneLobby>()->ControlLobbyAchievement->ButtonSelf->GetGameObject());
    const auto ready = [] {
        auto* scene = Current<Tonvale::UI::SceneAchievement>();
        return scene && scene->AchievementGroups && !PopupManager::IsLoading() && PopupManager::Count() == 0 &&
               !(scene->ControlLoading && scene->ControlLoading->GetGameObject().ActiveSelf());
    };
    ASSERT_TRUE(StepClosingPopups(ready, 2400)) << Where();
    auto* scene = Current<Tonvale::UI::SceneAchievement>();
    const auto rowsOf = [&] {
        std::vector<Tonvale::UI::ControlAchievementItem*> rows;
        for (const auto& row : scene->AchievementItems)
            if (row && row->ActiveInHierarchy())
                if (auto* item = row->GetComponent<Tonvale::UI::ControlAchievementItem>()) rows.push_back(item);
        return rows;
    };
    const auto daybreakTab = [&]() -> engine::Toggle* {
        for (const auto& tab : scene->PackItems)
            if (tab && Tonvale::Lobby::AchievementRowHelper::PackKeyOf(*tab) == "pack.sample_daybreak")
                return Tonvale::Lobby::AchievementRowHelper::PackToggle(*tab);
        return nullptr;
    };
    // The tabs come one by one once the groups have arrived, and take a tap once they are placed.
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] {
        auto* toggle = daybreakTab();
        if (!toggle || !ready()) return false;
        if (toggle->IsOn()) return true;
        if (++frames % 30 == 0) TapOn(toggle->GetGameObject());
        return false;
    }, 900)) << "the Daybreak pack has its tab; " << Where();
    const Claim claims[] = {{1, "fragment", 30, 2}, {2, "stardust.default", 10, 1}};
    for (const auto& claim : claims) {
        const e2e::ReplyFault& fault = faults[claim.fault];
        SCOPED_TRACE(fault.name);
        const std::string path = "/api/achievement/" + std::to_string(claim.what) + "/receive/reward";
        proxy.On("POST", path, e2e::ForwardedWith(standIn.Url(), &fault));
        Tonvale::UI::ControlAchievementItem* row = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            row = nullptr;
            for (auto* shown : rowsOf())
                if (shown->achievement && shown->achievement->AchievementID == claim.what) row = shown;
            return row && row->ButtonGetReward->Interactable() && ready();
        }, 600)) << "achievement " << claim.what << " is not claimable; " << Where();
        const auto before = ServerHoldings();
        TapOn(row->ButtonGetReward->GetGameObject());
        // The scene shows no top bar.
        const auto after = ExpectToldAndTheServersHoldings(false);
        EXPECT_EQ(SentTo(path), 1) << "sent once";
        EXPECT_EQ(after.at(ItemID(claim.item)), before.at(ItemID(claim.item)) + claim.amount) << "granted once, and held";
        // The scene's rows as the server has them: the achievement no longer claimable.
        ASSERT_TRUE(StepUntil([&] {
            if (!ready()) return false;
            for (auto* shown : rowsOf())
                if (shown->achievement && shown->achievement->AchievementID == claim.what && shown->ButtonGetReward->Interactable()) return false;
            return true;
        }, 600)) << "achievement " << claim.what << " still offers its claim; " << Where();
        EXPECT_EQ(SentTo(path), 1) << "no second claim";
    }
}

}  // namespace
