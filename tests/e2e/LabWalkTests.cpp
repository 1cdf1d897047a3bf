// The research lab walked from the home against the stand-in server: the sample lab product's research
// started, each of its missions paid once the server counts its goals met, the product reported and its
// reward received, with the fragments on the top bar and the product owned after.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "e2e/GameWalk.h"
#include "features/gacha/PopupReward3.h"
#include "features/lab/ControlLabMissionItem.h"
#include "features/lab/ControlLabProductItem.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/SceneLobby.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/lab/LabProduct.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "features/lab/RozezuzHelper.h"
#include "models/lab/LabMission.h"
#include "models/lab/UserLabMission.h"
#include "fixtures/LoopbackHttpServer.h"
#include "ui/kit/scroll/UIExtendScrollViewFitZuzuLab.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace {

using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneZuzuLab;
using LabState = SceneZuzuLab::LabState;

class LabWalk : public e2e::GameWalk {
protected:
    void SetUp() override {
        GameWalk::SetUp();
        shotPrefix = "walk-lab";
        shotNumber = 0;
    }

    static bool Idle(const SceneZuzuLab& lab) {
        return !lab.ControlLoading->GetGameObject().ActiveSelf() && !PopupManager::IsLoading() && PopupManager::Count() == 0;
    }
    // From the ready home, the lab through its button, then the sample product's research started and its
    // missions shown; the lab, or none when a step did not come.
    SceneZuzuLab* OpenTheLabsMissions() {
        TapOn(Current<Tonvale::UI::SceneLobby>()->ControlLobbyZuzuLab->ButtonSelf->GetGameObject());
        if (!StepClosingPopups([] {
                auto* lab = Current<SceneZuzuLab>();
                return lab && lab->IsOpened;
            }, 2400))
            return nullptr;
        auto& lab = *Current<SceneZuzuLab>();
        host.StepSeconds(0.6);
        TapOn(lab.ButtonSelectPack->GetGameObject());
        if (!AnswerTheQuestion(true)) return nullptr;
        if (!StepUntil([&] { return lab.RectPackSelected->ActiveInHierarchy() && lab.RectProgress->ActiveInHierarchy() && Idle(lab); }, 1200))
            return nullptr;
        TapOn(lab.ButtonStartPack->GetGameObject());
        if (!StepUntil([&] { return lab.labState == LabState::MISSION && Idle(lab); }, 1200)) return nullptr;
        host.StepSeconds(0.6);
        return &lab;
    }
    // The lab scene now open: a play leaves the lab and comes back to a new one.
    static SceneZuzuLab& Lab() { return *Current<SceneZuzuLab>(); }
    // Mission `mission`'s goal, a cleared lab play of its track, met by playing it from its card; back in the
    // missions with its research open. False, with the failure added, when a step did not come.
    bool MeetTheGoalByItsPlay(int32_t mission) {
        if (!StepUntil([&] { return Lab().ScrollViewMission->index == mission && Idle(Lab()); }, 600)) {
            ADD_FAILURE() << "index " << Lab().ScrollViewMission->index;
            return false;
        }
        EXPECT_FALSE(Lab().ButtonResearchMission->Interactable()) << "the goal waits for its play";
        Tonvale::UI::ControlLabMissionItem* card = Lab().labMissionItemList[static_cast<size_t>(mission)].Get();
        if (!card || !card->ButtonPlay) {
            ADD_FAILURE() << "mission " << mission << " has no card to play from";
            return false;
        }
        TapOn(card->ButtonPlay->GetGameObject());
        if (!PlayFromTheOptionsAndBack([] {
                auto* back = Current<SceneZuzuLab>();
                return back && back->IsOpened && Idle(*back);
            })) {
            ADD_FAILURE() << Where() << standIn.Log();
            return false;
        }
        // The lab opens again on its product; its start button leads to the missions, this one's research open.
        if (Lab().labState != LabState::MISSION) TapOn(Lab().ButtonStartPack->GetGameObject());
        if (!StepUntil([&] {
                auto* back = Current<SceneZuzuLab>();
                return back && back->labState == LabState::MISSION && back->ScrollViewMission->index == mission &&
                       back->ButtonResearchMission->Interactable() && Idle(*back);
            }, 1200)) {
            ADD_FAILURE() << Where() << " state " << static_cast<int>(Lab().labState) << " index " << Lab().ScrollViewMission->index;
            return false;
        }
        host.StepSeconds(0.6);
        return true;
    }
};

TEST_F(LabWalk, AResearchIsStartedItsMissionsPaidAndTheProductReceived) {
    ASSERT_TRUE(SignInToTheHome("walklab", "Chemist", false)) << standIn.Log() << Where();
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    const int64_t fragments = user->GetItemAmount("fragment");

    // The lab from its home button, offering the sample product, unowned and not researched.
    auto* home = Current<Tonvale::UI::SceneLobby>();
    TapOn(home->ControlLobbyZuzuLab->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepClosingPopups([] {
        auto* lab = Current<SceneZuzuLab>();
        return lab && lab->IsOpened;
    }, 2400)) << Where() << standIn.Log();
    auto& lab = *Current<SceneZuzuLab>();
    host.StepSeconds(0.6);
    ASSERT_EQ(lab.productCount, 1);
    ASSERT_TRUE(lab.targetProductItem && lab.targetProductItem->labProduct);
    const auto product = lab.targetProductItem->labProduct;
    EXPECT_EQ(lab.targetProductItem->TextTitle->GetText(), product->Name());
    EXPECT_FALSE(user->GetLabProductUnlock(product->LabProductID));
    ASSERT_TRUE(lab.RectNotProgress->ActiveInHierarchy() && lab.ButtonSelectPack->GetGameObject().ActiveInHierarchy());
    ExpectFinished("lab");
    Shot(1, "lab");

    // Research started: the question, then the researching panel.
    TapOn(lab.ButtonSelectPack->GetGameObject());
    ASSERT_TRUE(AnswerTheQuestion(true)) << Where();
    ASSERT_TRUE(StepUntil([&] { return lab.RectPackSelected->ActiveInHierarchy() && lab.RectProgress->ActiveInHierarchy() && Idle(lab); }, 1200))
        << Where() << standIn.Log();
    EXPECT_EQ(lab.labState, LabState::PRODUCT_SELECTED);
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, product->LabProductID);

    // The missions: each one's goal is a cleared lab play of its track, played from its card (the pack is
    // not the player's yet); then it is paid for its shown price.
    TapOn(lab.ButtonStartPack->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return lab.labState == LabState::MISSION && Idle(lab); }, 1200)) << Where();
    host.StepSeconds(0.6);
    ASSERT_EQ(lab.missionCount, 2);
    ExpectFinished("lab missions");
    Shot(2, "lab-missions");
    const int32_t missions = lab.missionCount;
    int64_t paid = 0;
    for (int32_t mission = 0; mission < missions; ++mission) {
        SCOPED_TRACE(mission);
        ASSERT_TRUE(MeetTheGoalByItsPlay(mission));
        const int64_t price = std::stoll(Lab().TextMissionResearchCost->GetText());
        TapOn(Lab().ButtonResearchMission->GetGameObject());
        ASSERT_TRUE(AnswerTheQuestion(true)) << Where();
        EXPECT_EQ(CloseTheAlert(), Tonvale::L::Get("scene.rozezuz.labproduct.completeresearch")) << standIn.Log();
        paid += price;
        EXPECT_EQ(user->GetItemAmount("fragment"), fragments - paid);
    }
    EXPECT_EQ(paid, 100 + 150);
    EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 0) << "every mission is paid";

    // The last mission's card reports the product: the question, the reward popup, the completion panel.
    Tonvale::UI::ControlLabMissionItem* last = Lab().labMissionItemList[static_cast<size_t>(Lab().missionCount - 1)].Get();
    ASSERT_TRUE(StepUntil([&] { return Lab().ScrollViewMission->index == Lab().missionCount - 1 && Idle(Lab()); }, 600));
    host.StepSeconds(0.6);
    ASSERT_TRUE(last->ObjectLastMission->ActiveInHierarchy());
    const int64_t reportPrice = std::stoll(last->TextReportPrice->GetText());
    EXPECT_FALSE(last->ImageDisableReport->GetGameObject().ActiveInHierarchy()) << "every mission is completed";
    TapOn(last->ButtonReport->GetGameObject());
    ASSERT_TRUE(AnswerTheQuestion(true)) << Where();
    ASSERT_TRUE(StepUntil([] {
        auto* reward = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupReward3>();
        return reward && reward->time > 1.0f && !PopupManager::IsLoading();
    }, 1200)) << Where() << standIn.Log();
    ExpectFinished("lab's product rewards");
    ASSERT_TRUE(StepClosingPopups([&] { return PopupManager::Count() == 0 && Lab().RectCompleteLabProduct->ActiveInHierarchy(); }, 1200)) << Where();
    host.Step(20);
    ExpectFinished("lab's completed product");
    EXPECT_NE(Lab().ImageCompleteLabProductCover->GetSprite(), nullptr) << "the sample pack has no cover of its own: the product's picture stays";
    TapOn(Lab().ButtonCloseCompletePopup->GetGameObject());
    ASSERT_TRUE(StepClosingPopups([&] { return PopupManager::Count() == 0 && !Lab().RectCompleteLabProduct->ActiveInHierarchy(); }, 600));

    // Owned, its reward in the holdings and on the top bar, the research cleared.
    int64_t reward = 0;
    for (const auto& item : product->RewardItems)
        if (item.Key() == "fragment") reward += item.Value;
    EXPECT_EQ(reward, 500);
    EXPECT_TRUE(user->GetLabProductUnlock(product->LabProductID));
    EXPECT_TRUE(user->GetPackUnlock(product->PackID)) << "the researched pack's songs are the player's";
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, 0);
    EXPECT_EQ(user->GetItemAmount("fragment"), fragments - paid - reportPrice + reward);
    EXPECT_TRUE(StepUntil([&] { return FragmentsOnTheTopBar() == fragments - paid - reportPrice + reward; }, 300)) << FragmentsOnTheTopBar();
    EXPECT_TRUE(last->ImageReportComplete->GetGameObject().ActiveInHierarchy());
}

// Each paid step of a research whose reply goes wrong after the server acted: the first mission's payment
// answered by a 500 error page, the second's by a body that is no JSON, the report by a reply with one
// bundled holding that does not read. Each is told with the network-error text and sent once; before the
// lab takes another tap it shows what the server holds: the fragments on the top bar, the mission paid, the
// product owned, each paid for once.
TEST_F(LabWalk, EachPaidStepWhoseReplyFailsAfterTheServerActedIsPaidOnceAndShownAsTheServerHoldsIt) {
    tests::LoopbackHttpServer proxy;
    proxy.ForwardUnscripted(standIn.Url());
    ASSERT_TRUE(Tonvale::ServerHosts::SetServer(proxy.BaseUrl()));
    ASSERT_TRUE(SignInToTheHome("labfault", "Faulty", false)) << standIn.Log() << Where();
    const auto user = Tonvale::Global::User();
    auto* opened = OpenTheLabsMissions();
    ASSERT_TRUE(opened) << Where() << standIn.Log();
    const int32_t missions = opened->missionCount;
    ASSERT_EQ(missions, 2);
    const auto product = opened->targetProductItem->labProduct;
    ASSERT_TRUE(product);
    const int64_t fragmentID = user->ItemOfKey("fragment")->ItemID;
    const auto faults = e2e::FaultsAfterTheServerActed();
    ASSERT_EQ(faults.size(), 3u);
    const auto sentTo = [&](const std::string& path) {
        const auto requests = proxy.Requests();
        return std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.Path == path; });
    };
    // The holdings as the server keeps them, and the client's and the top bar's the same.
    const auto expectTheServersHoldings = [&] {
        const auto held = ServerHoldings();
        EXPECT_EQ(ClientHoldings(), held);
        EXPECT_TRUE(StepUntil([&] { return FragmentsOnTheTopBar() == held.at(fragmentID); }, 300)) << FragmentsOnTheTopBar();
        return held;
    };

    for (int32_t mission = 0; mission < missions; ++mission) {
        const e2e::ReplyFault& fault = faults[static_cast<size_t>(mission)];
        SCOPED_TRACE(fault.name);
        ASSERT_TRUE(MeetTheGoalByItsPlay(mission));
        auto& lab = Lab();
        ASSERT_TRUE(lab.targetMissionItem && lab.targetMissionItem->labMission);
        const auto paying = lab.targetMissionItem->labMission;
        const std::string path = "/api/lab/mission/" + std::to_string(paying->LabMissionID) + "/research";
        proxy.On("POST", path, e2e::ForwardedWith(standIn.Url(), &fault));
        const auto before = ServerHoldings();
        const int64_t price = std::stoll(lab.TextMissionResearchCost->GetText());
        TapOn(lab.ButtonResearchMission->GetGameObject());
        ASSERT_TRUE(AnswerTheQuestion(true)) << Where();
        EXPECT_EQ(CloseTheAlert(), Tonvale::L::Get("scene.message.networkerror")) << standIn.Log();
        ASSERT_TRUE(StepUntil([&] { return Idle(lab) && !VodiVoza::UI::SceneManager::IsLoading(); }, 1200)) << Where();
        EXPECT_EQ(sentTo(path), 1) << "sent once";
        const auto after = expectTheServersHoldings();
        EXPECT_EQ(after.at(fragmentID), before.at(fragmentID) - price) << "paid once";
        // The mission reads as paid: its card completed, no payment offered for it.
        const auto* record = Tonvale::Helper::RozezuzHelper::FindUserLabMission(paying->LabMissionID);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->State, Tonvale::Models::UserLabMissionState::COMPLETED);
        if (lab.targetMissionItem && lab.targetMissionItem->labMission && lab.targetMissionItem->labMission->LabMissionID == paying->LabMissionID) {
            EXPECT_FALSE(lab.ButtonResearchMission->Interactable()) << "a paid mission offers no payment";
            EXPECT_TRUE(lab.RectMissionCompleted->ActiveInHierarchy());
        }
    }
    EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 0) << "every mission is paid, as the server holds it";

    // The report, its reply with one bundled holding that does not read: the product owned and shown so.
    const e2e::ReplyFault& fault = faults[2];
    SCOPED_TRACE(fault.name);
    auto& lab = Lab();
    const std::string path = "/api/lab/product/" + std::to_string(product->LabProductID) + "/report";
    proxy.On("POST", path, e2e::ForwardedWith(standIn.Url(), &fault));
    Tonvale::UI::ControlLabMissionItem* last = lab.labMissionItemList[static_cast<size_t>(lab.missionCount - 1)].Get();
    ASSERT_TRUE(StepUntil([&] { return lab.ScrollViewMission->index == lab.missionCount - 1 && Idle(lab); }, 600));
    host.StepSeconds(0.6);
    ASSERT_TRUE(last->ObjectLastMission->ActiveInHierarchy());
    const auto before = ServerHoldings();
    const int64_t reportPrice = std::stoll(last->TextReportPrice->GetText());
    TapOn(last->ButtonReport->GetGameObject());
    ASSERT_TRUE(AnswerTheQuestion(true)) << Where();
    EXPECT_EQ(CloseTheAlert(), Tonvale::L::Get("scene.message.networkerror")) << standIn.Log();
    // The rewards the server granted are shown.
    EXPECT_EQ(ConfirmTheRewards(), 1) << Where();
    ASSERT_TRUE(StepUntil([&] { return Idle(lab) && !VodiVoza::UI::SceneManager::IsLoading(); }, 1200)) << Where();
    EXPECT_EQ(sentTo(path), 1) << "sent once";
    int64_t reward = 0;
    for (const auto& item : product->RewardItems)
        if (item.Key() == "fragment") reward += item.Value;
    const auto after = expectTheServersHoldings();
    EXPECT_EQ(after.at(fragmentID), before.at(fragmentID) - reportPrice + reward) << "paid once, the reward granted once";
    EXPECT_TRUE(user->GetLabProductUnlock(product->LabProductID)) << "the product the server granted is held";
    EXPECT_EQ(user->Profile()->OnResearchLabProductPkOrZero, 0);
    EXPECT_TRUE(lab.RectCompleteLabProduct->ActiveInHierarchy()) << "the product is shown as completed";
}

}  // namespace
