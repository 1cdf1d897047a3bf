// The mailbox popup against a loopback server: the list and its order, the detail panel, claims, the
// delete-all button and the failures.

#include <gtest/gtest.h>

#include "ui/kit/theme/Theme.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/mail/CommunityHelper.h"
#include "features/lobby/mail/ControlMailDetail.h"
#include "features/lobby/mail/ControlMailItem.h"
#include "features/lobby/mail/PopupMailBox.h"
#include "features/shop/PopupShopManager.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "models/json/ValueBounds.h"
#include "features/lobby/mail/MailTestKit.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace {

using mailtest::MailListReply;
using mailtest::MailNode;
using mailtest::OneMailReply;
using Tonvale::L;
using Tonvale::UI::ControlMailDetail;
using Tonvale::UI::ControlMailItem;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupMailBox;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::IndicatorFlags;

using mailtest::kNotRead;
using mailtest::kReadAll;
using mailtest::kRewardRemain;

// The real mailbox popup, opened through the popup manager as the game does. A test registers its
// replies before opening, because opening requests the list at once, and then works on the rows
// and the detail panel.
class MailBox : public mailtest::MailTest {
protected:
    // Opens the mailbox and steps until its list has been drawn.
    PopupMailBox* OpenMailBox() {
        PopupManager::ShowPopup<PopupMailBox>(Tonvale::UI::PopupMailBoxArgs{}, true, IndicatorFlags::DO_NOT_OVERRIDE);
        // Drawn: the notice of an empty box or a row shows.
        EXPECT_TRUE(StepUntil([&] {
            // The popup may not exist in the first frames, so it is looked up again on each step.
            // Either the notice or a row ends the wait, which covers an empty and a filled list.
            PopupMailBox* popup = Open<PopupMailBox>();
            return popup && (popup->RectNoMail->GetGameObject().ActiveSelf() || !ShownRows(*popup).empty());
        }));
        host.Step(2);  // the rows' layout
        // Null if the mailbox did not open; callers assert on it before they touch it.
        return Open<PopupMailBox>();
    }
    // Leaves out empty entries and rows that are switched off, and keeps the order of the popup's
    // own list. That order is what the sorting test reads.
    static std::vector<ControlMailItem*> ShownRows(PopupMailBox& popup) {
        std::vector<ControlMailItem*> rows;
        for (const auto& row : popup.MailItems)
            if (row && row->GetGameObject().ActiveSelf()) rows.push_back(row.Get());
        return rows;
    }
    // Taps the row of the mail and steps until the panel's opening clip has played.
    ControlMailDetail& OpenDetail(PopupMailBox& popup, int64_t pk) {
        // With no matching row nothing is tapped. The wait below then fails the test, but the
        // panel is returned all the same, as the expectation does not stop the caller.
        for (ControlMailItem* row : ShownRows(popup))
            if (row->mail && row->mail->MailID() == pk) Tap(*row);
        ControlMailDetail& detail = *popup.ControlMailDetail;
        // Two conditions, since the mail can be set while the panel is still busy; a tap on the
        // claim button in between could be ignored.
        EXPECT_TRUE(StepUntil([&] { return detail.mail.has_value() && !detail.isProgressing; }));
        host.Step(2);
        return detail;
    }
    // The panel slides sideways, so its horizontal position tells whether it is open (280) or
    // closed (1100).
    static float PanelX(const ControlMailDetail& detail) {
        return engine::RectTransformOf(detail.GetGameObject())->AnchoredPosition().x;
    }
    static size_t ShownSlots(const ControlMailDetail& detail) {
        size_t count = 0;
        for (const auto& slot : detail.RewardItems)
            if (slot && slot->GetGameObject().ActiveSelf()) ++count;
        return count;
    }
};

TEST_F(MailBox, MailsAreListedUnreadFirstStableWithinAState) {
    // Sent deliberately out of order. Unread mails 2 and 4 go first in the order they came, then 3
    // with a reward left, then the finished 1, which gives 2, 4, 3, 1.
    server.On("GET", "/api/mailbox", MailListReply({MailNode(1, kReadAll), MailNode(2, kNotRead), MailNode(3, kRewardRemain),
                                                    MailNode(4, kNotRead)}));
    PopupMailBox* popup = OpenMailBox();
    ASSERT_TRUE(popup);
    std::vector<int64_t> order;
    for (ControlMailItem* row : ShownRows(*popup)) order.push_back(row->mail->MailID());
    EXPECT_EQ(order, (std::vector<int64_t>{2, 4, 3, 1}));

    const std::vector<ControlMailItem*> rows = ShownRows(*popup);
    // Stops here if a row is missing, because the checks below index up to 3. Row 0 is mail 2, row
    // 2 is mail 3 and row 3 is mail 1.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->TextTitle->GetText(), "Mail 2\nsecond line");  // the escape became a line break
    EXPECT_EQ(rows[0]->TextDate->GetText(), "2025.05.05 12:00");
    // New mark and background only for unread mail; the mail icon only for a mail with nothing left.
    EXPECT_TRUE(rows[0]->ImageNew->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows[2]->ImageNew->GetGameObject().ActiveSelf());
    // The backgrounds are compared with the row's own sprites, so the test holds whatever pictures
    // the template uses.
    EXPECT_EQ(rows[0]->ImageBackground->GetSprite(), rows[0]->SpriteBackgroundNew);
    EXPECT_EQ(rows[2]->ImageBackground->GetSprite(), rows[2]->SpriteBackgroundOld);
    EXPECT_EQ(rows[2]->ImageCategoryIcon->GetSprite(), rows[2]->SpriteCategoryItem);
    EXPECT_EQ(rows[3]->ImageCategoryIcon->GetSprite(), rows[3]->SpriteCategoryMail);
    EXPECT_FALSE(popup->RectNoMail->GetGameObject().ActiveSelf());
    // Mail 1 is in the list, so there is something to delete.
    EXPECT_TRUE(popup->ButtonDeleteReadAll->Interactable());
}

TEST_F(MailBox, AnEmptyMailboxShowsTheNoticeAndDisablesDeleteAll) {
    // An empty list is a successful answer: it brings the notice and not an alert.
    server.On("GET", "/api/mailbox", MailListReply({}));
    PopupMailBox* popup = OpenMailBox();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(ShownRows(*popup).empty());
    EXPECT_TRUE(popup->RectNoMail->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ButtonDeleteReadAll->Interactable());
}

TEST_F(MailBox, AFailedListAlertsThenClosesTheMailbox) {
    server.On("GET", "/api/mailbox", mailtest::FailedReply("mailbox is resting"));
    // Opened directly and not through OpenMailBox, because here the alert is awaited and not a
    // drawn list.
    PopupManager::ShowPopup<PopupMailBox>(Tonvale::UI::PopupMailBoxArgs{}, true, IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([&] { return Open<PopupAlert>() != nullptr; }));
    EXPECT_EQ(Open<PopupAlert>()->TxtContent->GetText(), "mailbox is resting");
    // The mailbox stays open beneath its alert and closes only once the player has confirmed the
    // message.
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupMailBox>());
    Tap(*Open<PopupAlert>()->ButtonOk);
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupMailBox>(); }, 30));
}

// A mail whose text is past what its field may hold fails the whole list: the player is told of a network
// error and no mail is laid out. At the bound the mail is listed.
TEST_F(MailBox, AMailTextPastItsLengthListsNoMail) {
    // Each text is one byte past its own limit, the smallest length that has to be refused.
    const struct {
        const char* key;
        std::size_t bytes;
    } cases[] = {{"description", Tonvale::Models::LongestDescriptionBytes + 1}, {"title", Tonvale::Models::LongestMessageBytes + 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A fresh mail for each case, so only the one field under test is too long.
        nlohmann::json mail = MailNode(1, kNotRead);
        mail[c.key] = std::string(c.bytes, 'a');
        // The valid mail comes first and the overlong one second. That is why the log names index
        // 1, and why finding no rows shows that the good mail was dropped with the bad one.
        server.On("GET", "/api/mailbox", MailListReply({MailNode(2, kNotRead), mail}));
        PopupManager::ShowPopup<PopupMailBox>(Tonvale::UI::PopupMailBoxArgs{}, true, IndicatorFlags::DO_NOT_OVERRIDE);
        ASSERT_TRUE(StepUntil([&] { return Open<PopupAlert>() != nullptr; }));
        EXPECT_EQ(Open<PopupAlert>()->TxtContent->GetText(), NetworkError());
        ASSERT_TRUE(Open<PopupMailBox>());
        EXPECT_TRUE(ShownRows(*Open<PopupMailBox>()).empty());
        // For the title case the log has to name "userMailBoxes[1].title" and the exact number of
        // bytes received, so a failure can be traced to its field.
        EXPECT_TRUE(LoggedReadFailure("\"userMailBoxes[1]." + std::string(c.key) + "\": holds " + std::to_string(c.bytes) + " bytes"));
        // The popup has to be gone before the next case opens another, or the lookups could find
        // the old one.
        Tap(*Open<PopupAlert>()->ButtonOk);
        ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupMailBox>(); }, 30));
    }
    nlohmann::json longest = MailNode(1, kNotRead);
    // Exactly at the limit, which must still pass: the bound is inclusive.
    longest["description"] = std::string(Tonvale::Models::LongestDescriptionBytes, 'a');
    server.On("GET", "/api/mailbox", MailListReply({longest}));
    PopupMailBox* popup = OpenMailBox();
    ASSERT_TRUE(popup);
    EXPECT_EQ(ShownRows(*popup).size(), 1u);
}

// The reward summary and the button's word, from the tapped mail's rewards.
TEST_F(MailBox, TheDetailShowsTheRewardSummaryAndTheButtonWord) {
    // What the mail holds on the left, what the panel must show on the right. The word is given as
    // a text key and looked up when it is compared.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int64_t>> items;
        std::vector<std::pair<std::string, int64_t>> packs;
        std::string summary;
        const char* word;
        bool rewardArea;
        size_t slots;
    };
    const std::string fragment = user->ItemOfKey("fragment")->Name();
    // The button offers to get a reward only when there is an item. Packs alone give a summary and
    // the reward area but no slot, and the button then just says check, as it does for a mail with
    // nothing.
    const Case cases[] = {
        {"pack and item", {{"fragment", 50}}, {{"p1", 1}}, L::Get("word.pack", "p1") + " x1, " + fragment + " x50", "word.getreward", true, 1},
        {"one item", {{"fragment", 5}}, {}, fragment + " x5", "word.getreward", true, 1},
        {"packs only", {}, {{"p1", 1}, {"p2", 2}}, L::Get("word.pack", "p1") + " x1, " + L::Get("word.pack", "p2") + " x2", "word.check", true, 0},
        {"nothing", {}, {}, "", "word.check", false, 0},
    };
    int64_t pk = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases use mails 11 to 14, so each has its own view route and no reply from an
        // earlier case can answer for it.
        ++pk;
        const nlohmann::json listed = MailNode(pk, kNotRead, c.items, c.packs);
        nlohmann::json viewed = listed;
        // A mail without rewards is finished once it has been viewed; with an item or a pack it
        // still has something to claim.
        viewed["state"] = c.items.empty() && c.packs.empty() ? kReadAll : kRewardRemain;
        // The list goes on saying unread after the view, so the state checked on the panel can
        // only have come from the view reply.
        server.On("GET", "/api/mailbox", MailListReply({listed}));
        server.On("POST", "/api/mailbox/" + std::to_string(pk) + "/view", OneMailReply(viewed));
        PopupMailBox* popup = OpenMailBox();
        ASSERT_TRUE(popup);
        ControlMailDetail& detail = OpenDetail(*popup, pk);
        EXPECT_EQ(detail.mail->State, static_cast<Tonvale::Models::MailState>(viewed["state"].get<int32_t>()));  // the server's state
        EXPECT_EQ(detail.TextReward->GetText(), c.summary);
        EXPECT_EQ(detail.TextGetReward->GetText(), L::Get(c.word));
        EXPECT_EQ(detail.RectRewardParent->GetGameObject().ActiveSelf(), c.rewardArea);
        // Slots count items only: one pack and one item give 1, two packs give 0.
        EXPECT_EQ(ShownSlots(detail), c.slots);
        EXPECT_EQ(detail.TextTitle->GetText(), "Mail " + std::to_string(pk) + "\nsecond line");
        EXPECT_EQ(PanelX(detail), 280.0f);  // open: the clip's first pose
        // One request from opening and one after the view. The wait also makes sure the reload has
        // been sent before the popup is closed.
        EXPECT_TRUE(StepUntil([&] { return Requests("GET", "/api/mailbox") == 2u; }));  // the list reloads after the view
        popup->Close();
        host.Step(2);
        // Clears the counts so that the expected 2 holds for the next case as well. It comes last,
        // after the reload has been seen.
        server.ClearRequests();
    }
}

TEST_F(MailBox, AFailedViewShowsTheMessageAndOpensNothing) {
    server.On("GET", "/api/mailbox", MailListReply({MailNode(5, kNotRead, {{"fragment", 50}})}));
    server.On("POST", "/api/mailbox/5/view", mailtest::FailedReply("that mail has gone", 404));
    PopupMailBox* popup = OpenMailBox();
    ASSERT_TRUE(popup);
    // Tapped directly, because OpenDetail would wait for a mail that a failed view never sets.
    Tap(*ShownRows(*popup).front());
    ASSERT_TRUE(StepUntil([&] { return Open<PopupAlert>() != nullptr; }));
    EXPECT_EQ(Open<PopupAlert>()->TxtContent->GetText(), "that mail has gone");
    // Enough frames for the panel to have moved if it had been told to open; the position is
    // checked only after them.
    host.Step(20);
    ControlMailDetail& detail = *popup->ControlMailDetail;
    EXPECT_FALSE(detail.mail.has_value());
    EXPECT_EQ(PanelX(detail), 1100.0f);  // still closed, off the right edge
    // The failed view has also released the loading cover, so the mailbox can be used again.
    EXPECT_EQ(detail.ControlLoading->LoadingCount, 0);
    // Only a successful view reloads the list.
    EXPECT_EQ(Requests("GET", "/api/mailbox"), 1u);
    EXPECT_EQ(Requests("POST", "/api/mailbox/5/receive/reward"), 0u);
}

TEST_F(MailBox, AMembershipTicketRefreshesTheAccountThenRewardsAlertAndShopFollow) {
    // The ticket is listed first, so it is entry 0 of the rewards, followed by the fragments.
    const nlohmann::json listed = MailNode(7, kRewardRemain, {{"cosmicticket.month", 1}, {"fragment", 10}});
    // Copies the mail and changes only its state, so the claim's reply carries the same two
    // rewards.
    nlohmann::json claimed = listed;
    claimed["state"] = kReadAll;
    server.On("GET", "/api/mailbox", MailListReply({listed}));
    server.On("POST", "/api/mailbox/7/view", OneMailReply(listed));
    server.On("POST", "/api/mailbox/7/receive/reward", OneMailReply(claimed));
    server.On("GET", "/api/refreshUserData", apitest::Reply(nlohmann::json::object()));
    PopupMailBox* popup = OpenMailBox();
    ASSERT_TRUE(popup);
    ControlMailDetail& detail = OpenDetail(*popup, 7);
    EXPECT_EQ(detail.TextGetReward->GetText(), L::Get("word.getreward"));
    Tap(*detail.ButtonGetReward);

    ASSERT_TRUE(StepUntil([&] { return Open<Tonvale::UI::PopupReward3>() != nullptr; }));
    // The popup is already open here, so a count of 1 shows the account was refreshed ahead of it
    // and not after it was closed.
    EXPECT_EQ(Requests("GET", "/api/refreshUserData"), 1u);  // before the rewards are shown
    auto* reward = Open<Tonvale::UI::PopupReward3>();
    const auto* rewardArgs = dynamic_cast<const Tonvale::UI::PopupReward3Args*>(reward->OpenedWith.get());
    ASSERT_TRUE(rewardArgs);
    ASSERT_EQ(rewardArgs->RewardItemList.size(), 2u);
    EXPECT_EQ(rewardArgs->RewardItemList[0].Key(), "cosmicticket.month");
    EXPECT_EQ(detail.ControlLoading->LoadingCount, 0);
    // The three popups come strictly one after another: the alert waits for the rewards to be
    // closed, and the shop waits for the alert.
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupAlert>());
    reward->Close();

    ASSERT_TRUE(StepUntil([&] { return Open<PopupAlert>() != nullptr; }));
    EXPECT_EQ(Open<PopupAlert>()->TxtContent->GetText(), L::Get("popup.mailbox.cosmicticket"));
    EXPECT_FALSE(detail.ButtonGetReward->GetGameObject().ActiveSelf());  // nothing left to claim
    // Not open yet, although the alert is showing; closing the alert is what leads on to the shop.
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupShopManager>());
    Open<PopupAlert>()->Close();

    ASSERT_TRUE(StepUntil([&] { return Open<Tonvale::UI::PopupShopManager>() != nullptr; }));
    const auto* shopArgs = dynamic_cast<const Tonvale::UI::PopupShopManagerArgs*>(Open<Tonvale::UI::PopupShopManager>()->OpenedWith.get());
    ASSERT_TRUE(shopArgs);
    // The shop opens on the membership tab in general, with no action and no product picked out.
    EXPECT_EQ(shopArgs->ShopTabType, Tonvale::ShopTabType::MEMBERSHIP);
    EXPECT_EQ(shopArgs->TargetAction, "none");
    EXPECT_EQ(shopArgs->TargetProductID, 0);
}

TEST_F(MailBox, AFailedClaimAlertsAndLeavesThePanel) {
    const nlohmann::json listed = MailNode(8, kRewardRemain, {{"fragment", 10}});
    server.On("GET", "/api/mailbox", MailListReply({listed}));
    server.On("POST", "/api/mailbox/8/view", OneMailReply(listed));
    server.On("POST", "/api/mailbox/8/receive/reward", mailtest::FailedReply("claimed elsewhere"));
    PopupMailBox* popup = OpenMailBox();
    ASSERT_TRUE(popup);
    ControlMailDetail& detail = OpenDetail(*popup, 8);
    // Taken just before the claim, so the checks below do not depend on how many lists opening the
    // panel asked for.
    const size_t lists = Requests("GET", "/api/mailbox");
    Tap(*detail.ButtonGetReward);
    ASSERT_TRUE(StepUntil([&] { return Open<PopupAlert>() != nullptr; }));
    EXPECT_EQ(Open<PopupAlert>()->TxtContent->GetText(), "claimed elsewhere");
    // The server may have paid it all the same: the panel takes no tap before the account, the mail and the
    // list are read again.
    EXPECT_GT(detail.ControlLoading->LoadingCount, 0);
    // The mail is not marked as finished on a failed claim.
    EXPECT_EQ(detail.mail->State, Tonvale::Models::MailState::REWARD_REMAIN);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupReward3>());
    // The list is not read again while the alert is up; recovery begins when it closes.
    EXPECT_EQ(Requests("GET", "/api/mailbox"), lists);
    const size_t views = Requests("POST", "/api/mailbox/8/view");
    Open<PopupAlert>()->Close();
    // The loading count falling to 0 marks the end of the recovery, so the request counts after it
    // are final and can be compared exactly.
    ASSERT_TRUE(StepUntil([&] { return detail.ControlLoading->LoadingCount == 0; }));
    EXPECT_EQ(Requests("GET", "/api/initialinfo"), 1u);
    EXPECT_EQ(Requests("POST", "/api/mailbox/8/view"), views + 1) << "the mail read again";
    EXPECT_EQ(Requests("GET", "/api/mailbox"), lists + 1) << "the list read again";
    EXPECT_EQ(detail.mail->State, Tonvale::Models::MailState::REWARD_REMAIN) << "as the server has it";
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupReward3>());
}

// The limit is on time and not only on a request still under way: the second tap comes half a
// second after the first and must be dropped either way.
TEST_F(MailBox, TwoDeleteAllTapsWithinTwoSecondsSendOneRequest) {
    server.On("GET", "/api/mailbox", MailListReply({MailNode(1, kReadAll)}));
    server.On("POST", "/api/mailbox/all/delete", apitest::Reply(nlohmann::json::object()));
    PopupMailBox* popup = OpenMailBox();
    ASSERT_TRUE(popup);
    Tap(*popup->ButtonDeleteReadAll);
    // Long enough for the two taps to be separate, short enough to stay inside the two seconds.
    host.StepSeconds(0.5);
    Tap(*popup->ButtonDeleteReadAll);
    ASSERT_TRUE(StepUntil([&] { return Open<PopupAlert>() != nullptr; }));
    EXPECT_EQ(Open<PopupAlert>()->TxtContent->GetText(), L::Get("popup.mailbox.deleteall.complete"));
    EXPECT_EQ(Requests("POST", "/api/mailbox/all/delete"), 1u);
    // The first is from opening the mailbox, the second from the deletion.
    EXPECT_EQ(Requests("GET", "/api/mailbox"), 2u);  // reloaded before the alert
    EXPECT_EQ(popup->ControlMailDetail->ControlLoading->LoadingCount, 0);
    Open<PopupAlert>()->Close();
    // Two full seconds from here put the next tap past the window that began with the first tap,
    // however long the alert took to appear.
    host.StepSeconds(2.0);
    Tap(*popup->ButtonDeleteReadAll);  // the throttle has let go
    ASSERT_TRUE(StepUntil([&] { return Requests("POST", "/api/mailbox/all/delete") == 2u; }));
}

// After a failure the list on screen is still right, so it is neither requested again nor cleared,
// and the loading cover is released.
TEST_F(MailBox, AFailedDeleteAlertsWithoutReloading) {
    server.On("GET", "/api/mailbox", MailListReply({MailNode(1, kReadAll)}));
    server.On("POST", "/api/mailbox/all/delete", mailtest::FailedReply("try again later", 500));
    PopupMailBox* popup = OpenMailBox();
    ASSERT_TRUE(popup);
    Tap(*popup->ButtonDeleteReadAll);
    ASSERT_TRUE(StepUntil([&] { return Open<PopupAlert>() != nullptr; }));
    EXPECT_EQ(Open<PopupAlert>()->TxtContent->GetText(), "try again later");
    EXPECT_EQ(Requests("GET", "/api/mailbox"), 1u);
    EXPECT_EQ(popup->ControlMailDetail->ControlLoading->LoadingCount, 0);
    EXPECT_EQ(ShownRows(*popup).size(), 1u);
}

TEST_F(MailBox, TheBackButtonWaitsOneSecondTheCloseButtonDoesNot) {
    server.On("GET", "/api/mailbox", MailListReply({}));
    PopupMailBox* popup = OpenMailBox();
    ASSERT_TRUE(popup);
    // Guards the test itself: if opening had already used up the delay, the first tap would close
    // the popup and the next check would fail for the wrong reason.
    ASSERT_LT(popup->time, PopupMailBox::BackButtonDelay);
    Tap(*popup->ButtonBack);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupMailBox>());
    // Adds a full second to the time already spent, which takes the popup past its delay.
    host.StepSeconds(1.0);
    Tap(*popup->ButtonBack);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupMailBox>());

    // Opened anew, so its time starts again. The close button is then tapped without waiting, and
    // the popup must go at once.
    popup = OpenMailBox();
    ASSERT_TRUE(popup);
    Tap(*popup->ButtonClose);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupMailBox>());
}

TEST_F(MailBox, ScreenshotOfTheMailboxWithADetailOpen) {
    // A small table of English names, so the two items have readable words in the picture. It is
    // added before the mailbox opens, since the texts are made when the rows and the panel are
    // filled.
    const std::string names = "key,en\nitem.name.fragment,Fragment\nitem.name.cosmicticket.month,Membership ticket\n";
    L::Add({reinterpret_cast<const uint8_t*>(names.data()), names.size()});
    const nlohmann::json listed = MailNode(21, kNotRead, {{"fragment", 50}, {"cosmicticket.month", 1}}, {{"p1", 1}});
    nlohmann::json viewed = listed;
    viewed["state"] = kRewardRemain;
    // One mail in each state, so the picture shows the three kinds of row next to the open panel.
    server.On("GET", "/api/mailbox", MailListReply({listed, MailNode(22, kRewardRemain, {{"fragment", 5}}), MailNode(23, kReadAll)}));
    server.On("POST", "/api/mailbox/21/view", OneMailReply(viewed));
    PopupMailBox* popup = OpenMailBox();
    ASSERT_TRUE(popup);
    ControlMailDetail& detail = OpenDetail(*popup, 21);
    host.Step(3);

    const std::string path = tests::TestFolders::Root() + "/mailbox-detail.png";
    // Saved to the test folder and loaded again below, so the check looks at the same file a
    // person would.
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/mailbox-detail.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The claim button of the open panel shows the colour of what is claimed: gold.
    const engine::Rect box = engine::TestHost::ScreenRect(detail.ButtonGetReward->GetGameObject());
    // Samples a point ten pixels in from the left edge and halfway down. A button at x 300, y 100
    // with height 40 would be read at 310, 120.
    const engine::Color c = shot->GetPixel(static_cast<int32_t>(box.x + 10), static_cast<int32_t>(box.y + box.height / 2));
    // Each channel may differ by 0.1, which leaves room for rounding and blending but not for
    // another colour.
    EXPECT_NEAR(c.r, Tonvale::UI::Palette::Gold.r, 0.1f);
    EXPECT_NEAR(c.g, Tonvale::UI::Palette::Gold.g, 0.1f);
    EXPECT_NEAR(c.b, Tonvale::UI::Palette::Gold.b, 0.1f);
}

}  // namespace
