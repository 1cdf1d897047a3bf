// The friend popup's mail tab: cards, their reward texts and slots, the detail popup, claims and the
// delete-all button, against a loopback server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/mail/CommunityHelper.h"
#include "features/lobby/mail/ControlCommunityMailItem.h"
#include "features/lobby/mail/ControlCommunityMailManager.h"
#include "features/lobby/mail/ControlCommunityMailRewardString.h"
#include "features/lobby/mail/ControlCommunityMailRewardStringItem.h"
#include "features/lobby/mail/MailTemplates.h"
#include "features/lobby/mail/MailTestKit.h"
#include "features/lobby/mail/PopupCommunityMailDetail.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "ui/kit/effects/ControlCompleteStamp.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using mailtest::MailListReply;
using mailtest::MailNode;
using mailtest::OneMailReply;
using Tonvale::L;
using Tonvale::UI::ControlCommunityMailItem;
using Tonvale::UI::ControlCommunityMailManager;
using Tonvale::UI::ControlCommunityMailRewardString;
using Tonvale::UI::ControlCommunityMailRewardStringItem;
using Tonvale::UI::PopupCommunityMailDetail;
using Tonvale::UI::PopupManager;

using mailtest::kNotRead;
using mailtest::kReadAll;
using mailtest::kRewardRemain;

// Five rewards are more than the three slots a card has, and their counts differ so that they are
// separate entries although the item is the same.
const std::vector<std::pair<std::string, int64_t>> kFiveItems = {{"fragment", 1}, {"fragment", 2}, {"fragment", 3}, {"fragment", 4}, {"fragment", 5}};

// A mail tab assembled from its template without the popup around it. A test registers its
// replies, loads the tab through LoadTab and then taps the cards.
class CommunityMail : public mailtest::MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        canvas = &uikit::MakeCanvas("FriendCanvas");
        engine::GameObject& holder = uikit::MakeRect(*canvas, "Templates", {}, {1, 1});
        // The holder is switched off before the card is built under it, so the template itself is
        // never drawn or tapped; only the copies the manager makes from it are.
        holder.SetActive(false);
        auto card = engine::Build("Card", Tonvale::Lobby::BuildCommunityMailCard, &holder);
        engine::GameObject& tab = uikit::MakeRect(*canvas, "MailTab", {}, {720, 700});
        auto& scroll = tab.AddComponent<engine::ScrollRect>();
        scroll.content = &uikit::RectOf(uikit::MakeRect(tab, "Content", {}, {720, 700}));
        manager = &tab.AddComponent<ControlCommunityMailManager>();
        manager->ScrollRect = &scroll;
        manager->MailItemTemplate = card->GetComponent<ControlCommunityMailItem>();
        manager->ButtonDeleteAllMail = &uikit::MakeImage(tab, "ButtonDeleteAllMail", {0, -330}, {200, 40}).GetGameObject().AddComponent<Tonvale::UI::CButton>();
        // Counts how often the manager reports a redraw, which a test can compare with the number
        // of loads.
        manager->SetAction([this] { ++redraws; });
        host.Step();
    }
    // Returns the pooled cards whether they are showing or not, and skips only empty entries. Use
    // Shown where a shorter list may have left a card switched off.
    std::vector<ControlCommunityMailItem*> Cards() const {
        std::vector<ControlCommunityMailItem*> cards;
        for (const auto& card : manager->controlItemPooling->GetItemList())
            if (card) cards.push_back(card.Get());
        return cards;
    }
    // Works for cards, reward slots and reward texts alike, since each is kept in the same kind of
    // pool. Only active entries count, because a pool can hold on to ones it no longer needs.
    template <class T>
    static std::vector<T*> Shown(const VodiVoza::UI::ControlItemPooling<T>& pool) {
        std::vector<T*> shown;
        for (const auto& item : pool.GetItemList())
            if (item && item->GetGameObject().ActiveSelf()) shown.push_back(item.Get());
        return shown;
    }
    // Runs the manager's setup to its end, so the cards can be read straight after it returns
    // true.
    bool LoadTab() { return RunTask(manager->SetupAsync()); }

    engine::GameObject* canvas = nullptr;
    ControlCommunityMailManager* manager = nullptr;
    int redraws = 0;
};

TEST_F(CommunityMail, FiveItemRewardsShowThreeSlotsOnTheCardAndFiveInTheDetail) {
    // The rewards are still to be claimed but the mail has been opened before. This is why the
    // card is dimmed and why opening the detail sends no view request.
    server.On("GET", "/api/mailbox", MailListReply({MailNode(1, kRewardRemain, kFiveItems)}));
    ASSERT_TRUE(LoadTab());
    ASSERT_EQ(Cards().size(), 1u);
    ControlCommunityMailItem& card = *Cards().front();
    EXPECT_EQ(Shown(*card.controlItemPooling).size(), 3u);
    EXPECT_EQ(card.ImageBG->color.a, 0.5f);  // an opened mail
    EXPECT_TRUE(card.RectRewardRemain->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card.RectNotRead->GetGameObject().ActiveSelf());
    EXPECT_TRUE(card.ButtonReceive->GetGameObject().ActiveSelf());
    // One load, one redraw.
    EXPECT_EQ(redraws, 1);

    Tap(*card.ButtonShowDetail);
    ASSERT_TRUE(StepUntil([&] { return Open<PopupCommunityMailDetail>() != nullptr; }));
    host.Step(2);
    PopupCommunityMailDetail& detail = *Open<PopupCommunityMailDetail>();
    EXPECT_EQ(Shown(*detail.controlItemPooling).size(), 5u);
    EXPECT_EQ(Requests("POST", "/api/mailbox/1/view"), 0u);  // already viewed
    EXPECT_TRUE(detail.ButtonReceive->Interactable());

    // The back key leaves the detail open; its close button closes it, without a reload.
    host.TapKey(engine::KeyCode::Escape);
    host.Step(2);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupCommunityMailDetail>());
    Tap(*detail.ButtonClose);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupCommunityMailDetail>());
    // A reload would need some frames to reach the server. After five of them the list count is
    // still the 1 from the first load.
    host.Step(5);
    EXPECT_EQ(Requests("GET", "/api/mailbox"), 1u);
}

TEST_F(CommunityMail, DeleteAllShowsOnlyWithAReadMail) {
    // One list for each load, in order. The first has no fully read mail, so the button is hidden;
    // the second has mail 3, so it shows; the third is what the manager gets when it reloads after
    // the deletion.
    server.OnSequence("GET", "/api/mailbox", {MailListReply({MailNode(1, kNotRead), MailNode(2, kRewardRemain)}),
                                              MailListReply({MailNode(1, kNotRead), MailNode(3, kReadAll)}),
                                              MailListReply({MailNode(1, kNotRead)})});
    // An empty object is enough of an answer for the deletion to count as done.
    server.On("POST", "/api/mailbox/all/delete", apitest::Reply(nlohmann::json::object()));
    ASSERT_TRUE(LoadTab());
    EXPECT_FALSE(manager->ButtonDeleteAllMail->GetGameObject().ActiveSelf());
    ASSERT_TRUE(LoadTab());
    EXPECT_TRUE(manager->ButtonDeleteAllMail->GetGameObject().ActiveSelf());
    ASSERT_EQ(Cards().size(), 2u);
    // The unread mail stands before the read one, and the checks by index below depend on that
    // order.
    EXPECT_EQ(Cards()[0]->currentMail->MailID(), 1);
    EXPECT_EQ(Cards()[0]->ImageBG->color.a, 1.0f);  // unread
    EXPECT_TRUE(Cards()[1]->ControlCompleteStamp->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Cards()[1]->ButtonReceive->GetGameObject().ActiveSelf());

    Tap(*manager->ButtonDeleteAllMail);
    ASSERT_TRUE(StepUntil([&] { return Open<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Open<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), L::Get("popup.mailbox.deleteall.complete"));
    EXPECT_EQ(Requests("POST", "/api/mailbox/all/delete"), 1u);
    // The third list is already laid out by the time the alert is open, so the button has gone
    // without a further step.
    EXPECT_FALSE(manager->ButtonDeleteAllMail->GetGameObject().ActiveSelf());
    // Counts shown cards and not pooled ones, as the second card may remain in the pool switched
    // off.
    EXPECT_EQ(Shown(*manager->controlItemPooling).size(), 1u);
}

TEST_F(CommunityMail, AClaimOnAnUnreadCardViewsItFirstThenReloads) {
    const nlohmann::json listed = MailNode(4, kNotRead, {{"fragment", 9}});
    nlohmann::json claimed = listed;
    claimed["state"] = kReadAll;
    server.On("GET", "/api/mailbox", MailListReply({listed}));
    // The view reply still says unread. The claim has to follow regardless, so the second request
    // does not hang on the state that comes back.
    server.On("POST", "/api/mailbox/4/view", OneMailReply(listed));
    server.On("POST", "/api/mailbox/4/receive/reward", OneMailReply(claimed));
    ASSERT_TRUE(LoadTab());
    // Drops the request made by the load, which leaves exactly the claim's own requests to compare
    // and makes a later list count of 1 mean the reload.
    server.ClearRequests();
    Tap(*Cards().front()->ButtonReceive);
    ASSERT_TRUE(StepUntil([&] { return Open<Tonvale::UI::PopupReward3>() != nullptr; }));
    const std::vector<tests::RecordedRequest> sent = server.Requests();
    // Two and no more: while the rewards are showing, the list has not been asked for again.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Path, "/api/mailbox/4/view");
    EXPECT_EQ(sent[1].Path, "/api/mailbox/4/receive/reward");
    Open<Tonvale::UI::PopupReward3>()->Close();
    ASSERT_TRUE(StepUntil([&] { return Requests("GET", "/api/mailbox") == 1u; }));
}

TEST_F(CommunityMail, ViewingAnUnreadMailReloadsTheListWhenTheDetailCloses) {
    server.On("GET", "/api/mailbox", MailListReply({MailNode(5, kNotRead, {{"fragment", 9}})}));
    // The server answers that the mail has now been opened, yet the open detail goes on holding
    // the mail it was given from the list.
    server.On("POST", "/api/mailbox/5/view", OneMailReply(MailNode(5, kRewardRemain, {{"fragment", 9}})));
    ASSERT_TRUE(LoadTab());
    Tap(*Cards().front()->ButtonShowDetail);
    ASSERT_TRUE(StepUntil([&] { return Open<PopupCommunityMailDetail>() != nullptr; }));
    EXPECT_EQ(Requests("POST", "/api/mailbox/5/view"), 1u);
    EXPECT_EQ(Open<PopupCommunityMailDetail>()->currentMail->State, Tonvale::Models::MailState::NOT_READ);  // as listed
    Tap(*Open<PopupCommunityMailDetail>()->ButtonClose);
    // Opening an unread mail changed something on the server, so closing reloads the list. A mail
    // that had been viewed before closes without that.
    ASSERT_TRUE(StepUntil([&] { return Requests("GET", "/api/mailbox") == 2u; }));
}

TEST_F(CommunityMail, AClaimInTheDetailStampsRedrawsAndReloadsAfterClosing) {
    // Starts from a mail that was viewed already, so the only reason for the reload at the end is
    // the claim.
    const nlohmann::json listed = MailNode(6, kRewardRemain, {{"fragment", 9}});
    nlohmann::json claimed = listed;
    claimed["state"] = kReadAll;
    server.On("GET", "/api/mailbox", MailListReply({listed}));
    server.On("POST", "/api/mailbox/6/receive/reward", OneMailReply(claimed));
    ASSERT_TRUE(LoadTab());
    Tap(*Cards().front()->ButtonShowDetail);
    ASSERT_TRUE(StepUntil([&] { return Open<PopupCommunityMailDetail>() != nullptr; }));
    host.Step(2);
    // The pointer stays in use while the reward popup lies on top, which works because the detail
    // is not closed by the claim.
    PopupCommunityMailDetail* detail = Open<PopupCommunityMailDetail>();
    Tap(*detail->ButtonReceive);
    ASSERT_TRUE(StepUntil([&] { return Open<Tonvale::UI::PopupReward3>() != nullptr; }));
    Open<Tonvale::UI::PopupReward3>()->Close();
    // The stamp is awaited only after the rewards are closed, since the claim resumes from there.
    ASSERT_TRUE(StepUntil([&] { return detail->ControlCompleteStamp->GetGameObject().ActiveSelf(); }));
    EXPECT_TRUE(detail->Result);
    EXPECT_FALSE(detail->ButtonReceive->Interactable());
    EXPECT_EQ(Requests("GET", "/api/mailbox"), 1u);  // not while the detail is open
    Tap(*detail->ButtonClose);
    ASSERT_TRUE(StepUntil([&] { return Requests("GET", "/api/mailbox") == 2u; }));
}

TEST_F(CommunityMail, OnePackAndOneItemGiveTwoTextsPackFirstWithOneSeparator) {
    // The name is looked up and not written out, so the expected text holds whatever language
    // table is loaded.
    const std::string fragment = user->ItemOfKey("fragment")->Name();
    server.On("GET", "/api/mailbox", MailListReply({MailNode(7, kRewardRemain, {{"fragment", 50}}, {{"p1", 1}})}));
    ASSERT_TRUE(LoadTab());
    // The card and the detail use the same reward text widget; they differ only in which side the
    // separator stands on.
    struct Side {
        const char* name;
        ControlCommunityMailRewardString* texts;
        bool isRight;
    };
    Tap(*Cards().front()->ButtonShowDetail);
    ASSERT_TRUE(StepUntil([&] { return Open<PopupCommunityMailDetail>() != nullptr; }));
    host.Step(2);
    const Side sides[] = {{"card", Cards().front()->ControlCommunityMailRewardString.Get(), false},
                          {"detail", Open<PopupCommunityMailDetail>()->ControlCommunityMailRewardString.Get(), true}};
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        const std::vector<ControlCommunityMailRewardStringItem*> entries = Shown(*side.texts->controlItemPooling);
        ASSERT_EQ(entries.size(), 2u);
        // The pack comes first even though the item is the first argument of the mail node.
        EXPECT_EQ(entries[0]->TextReward->GetText(), L::Get("word.pack", "p1") + " x1");
        EXPECT_EQ(entries[1]->TextReward->GetText(), fragment + " x50");
        // The sizing text is the shown text with a "0" added at both ends: "x1" at the end becomes
        // "x10", and another "0" leads the name. It is not a count of ten.
        EXPECT_EQ(entries[0]->TextSize->GetText(), "0" + L::Get("word.pack", "p1") + " x10");
        int separators = 0;
        for (auto* entry : entries)
            separators += entry->RectLineLeft->GetGameObject().ActiveSelf() + entry->RectLineRight->GetGameObject().ActiveSelf();
        EXPECT_EQ(separators, 1);
        // Both lines checked here belong to the first entry. As the total is 1, this also says
        // that the second entry shows none.
        EXPECT_EQ(entries[0]->RectLineRight->GetGameObject().ActiveSelf(), side.isRight);
        EXPECT_EQ(entries[0]->RectLineLeft->GetGameObject().ActiveSelf(), !side.isRight);
    }
}

// Packs come before items, and an item with an unknown key is written as that key. Each entry ends
// in a comma and a space, the last one too, so code that shows the string has to expect the tail.
TEST(CommunityHelper, TheListStringKeepsItsFinalSeparator) {
    Tonvale::Models::Mail mail(tests::ParsedJson(MailNode(8, kNotRead, {{"unknown.item", 2}}, {{"p9", 3}})));
    EXPECT_EQ(Tonvale::UI::CommunityHelper::GetMailRewardListString(mail), L::Get("word.pack", "p9") + " x3, unknown.item x2, ");
}

}  // namespace
