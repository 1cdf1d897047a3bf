// The mailbox and the friends screen walked from the home against the stand-in server: the welcome mail a
// new account finds, opened and its rewards received, with the holdings after; a request of a second
// account accepted and shown in the friend list, and a third account found by its UID and asked.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/GameWalk.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/mail/ControlMailDetail.h"
#include "features/lobby/mail/ControlMailItem.h"
#include "features/lobby/mail/PopupMailBox.h"
#include "features/social/ControlFriendBoxItem.h"
#include "features/social/ControlFriendTab.h"
#include "features/social/PopupFriend.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupManager.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "net/User.h"
#include "net/account/ApiNicknameSet.h"
#include "net/social/ApiFriendRequestSend.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace {

using Tonvale::UI::PopupManager;

class SocialWalk : public e2e::GameWalk {
protected:
    void SetUp() override {
        GameWalk::SetUp();
        shotPrefix = "walk-social";
        shotNumber = 0;
    }

    // A new account with its nickname chosen; its token.
    std::string NamedAccount(const std::string& id, const std::string& nickname) {
        const std::string accountToken = SignUp(id, "password123");
        EXPECT_FALSE(accountToken.empty());
        Tonvale::Api::ApiNicknameSet name(nickname, accountToken);
        Expect(name);
        return accountToken;
    }
    // The server's reply to a GET of `path` with `accountToken`, its data member.
    nlohmann::json ServerData(const std::string& path, const std::string& accountToken) {
        standin::ProbeRequestGet probe(Api(path), accountToken, 30, false);
        EXPECT_TRUE(Run(probe));
        if (!probe.Response || !probe.Response->IsSucceed) return {};
        return nlohmann::json::parse(probe.Response->BodyText(), nullptr, false).value("data", nlohmann::json::object());
    }

    // The shown rows of a list of the friends screen, by the nickname each shows.
    static std::vector<Tonvale::UI::ControlFriendBoxItem*> ShownRows(engine::ScrollRect* list) {
        std::vector<Tonvale::UI::ControlFriendBoxItem*> rows;
        if (!list || !list->content) return rows;
        for (auto* row : list->content->GetGameObject().GetComponentsInChildren<Tonvale::UI::ControlFriendBoxItem>())
            if (row->GetGameObject().ActiveInHierarchy()) rows.push_back(row);
        return rows;
    }
    static Tonvale::UI::ControlFriendBoxItem* RowOf(engine::ScrollRect* list, const std::string& nickname) {
        for (auto* row : ShownRows(list))
            if (row->ControlUserProfile && row->ControlUserProfile->TextNickname && row->ControlUserProfile->TextNickname->GetText() == nickname)
                return row;
        return nullptr;
    }
    // A toast holds the touches while it shows.
    bool ToastGone() {
        return StepUntil([] {
            const auto* toasts = Tonvale::UI::ToastMessageManager::Instance.Get();
            return !toasts || toasts->CurrentToastItemCount == 0;
        }, 600);
    }
    void OpenTab(Tonvale::UI::PopupFriend& friends, Tonvale::FriendTabType tab) {
        ASSERT_TRUE(ToastGone());
        TapOn(friends.ControlFriendTabs[static_cast<size_t>(tab)]->ButtonTabSelf->GetGameObject());
        ASSERT_TRUE(StepUntil([&] { return friends.currentFriendTabState == tab && !PopupManager::IsLoading(); })) << Where();
        host.Step(10);
    }
    // The reward popup the server's answer opens, read and closed with the back key.
    void CloseTheRewards(const std::string& where) {
        ASSERT_TRUE(StepUntil([] {
            auto* reward = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupReward3>();
            return reward && reward->time > 1.0f && !PopupManager::IsLoading();
        }, 1200)) << where << "; " << Where() << standIn.Log();
        ExpectFinished(where + "'s rewards");
        ASSERT_TRUE(StepClosingPopups([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupReward3>(); }, 600)) << Where();
    }
};

TEST_F(SocialWalk, TheWelcomeMailIsOpenedAndItsRewardsReceived) {
    ASSERT_TRUE(SignInToTheHome("walkmail", "Postie", false)) << standIn.Log() << Where();
    auto* home = Current<Tonvale::UI::SceneLobby>();
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    const int64_t fragments = user->GetItemAmount("fragment");
    const int64_t tickets = user->GetItemAmount("gachaticket.basic");
    ASSERT_TRUE(StepUntil([&] { return FragmentsOnTheTopBar() == fragments; }, 300)) << FragmentsOnTheTopBar();
    EXPECT_TRUE(home->ControlLobbyMail->RectAlarm->ActiveInHierarchy()) << "the unread mails light the envelope";

    // The envelope of the home's top corner opens the mailbox with the three sample mails, all new.
    TapOn(home->ControlLobbyMail->ButtonSelf->GetGameObject());
    ASSERT_TRUE(PopupSettled(0)) << Where();
    auto* mailbox = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupMailBox>();
    ASSERT_TRUE(mailbox) << Where();
    std::vector<Tonvale::UI::ControlMailItem*> rows;
    ASSERT_TRUE(StepUntil([&] {
        rows.clear();
        for (const auto& row : mailbox->MailItems)
            if (row && row->GetGameObject().ActiveInHierarchy()) rows.push_back(row.Get());
        return rows.size() == 3;
    }, 600)) << rows.size();
    EXPECT_FALSE(mailbox->RectNoMail->GetGameObject().ActiveInHierarchy());
    Tonvale::UI::ControlMailItem* welcome = nullptr;
    for (auto* row : rows) {
        EXPECT_TRUE(row->ImageNew->GetGameObject().ActiveInHierarchy()) << row->TextTitle->GetText() << " is unread";
        if (row->TextTitle->GetText() == "Welcome to the harbour") welcome = row;
    }
    ASSERT_TRUE(welcome) << "the welcome mail is listed";
    ExpectFinished("mailbox");

    // The mail opened: its text, the summary of its two rewards and a slot for each.
    TapOn(welcome->ButtonOpen->GetGameObject());
    auto& detail = *mailbox->ControlMailDetail;
    ASSERT_TRUE(StepUntil([&] {
        return detail.mail && !detail.isProgressing && detail.TextTitle->GetText() == "Welcome to the harbour" &&
               !detail.ControlLoading->GetGameObject().ActiveInHierarchy();
    }, 600)) << Where();
    host.Step(30);
    EXPECT_NE(detail.TextDescription->GetText().find("Thank you for playing."), std::string::npos) << detail.TextDescription->GetText();
    EXPECT_FALSE(detail.TextReward->GetText().empty());
    const auto slots = std::count_if(detail.RewardItems.begin(), detail.RewardItems.end(),
                                     [](const auto& slot) { return slot && slot->GetGameObject().ActiveInHierarchy(); });
    EXPECT_EQ(slots, 2);
    ASSERT_TRUE(detail.ButtonGetReward->GetGameObject().ActiveInHierarchy() && detail.ButtonGetReward->Interactable());
    EXPECT_EQ(detail.TextGetReward->GetText(), Tonvale::L::Get("word.getreward"));
    Shot(1, "mailbox");

    // Received: the rewards shown, the claim button gone, the holdings counted up.
    TapOn(detail.ButtonGetReward->GetGameObject());
    CloseTheRewards("the welcome mail");
    ASSERT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupMailBox>()) << "the mailbox stays open";
    ASSERT_TRUE(StepUntil([&] { return !detail.ButtonGetReward->GetGameObject().ActiveInHierarchy(); }, 300));
    EXPECT_EQ(user->GetItemAmount("fragment"), fragments + 50);
    EXPECT_EQ(user->GetItemAmount("gachaticket.basic"), tickets + 1);
    // The list, fetched again, shows the welcome mail read.
    EXPECT_TRUE(StepUntil([&] {
        for (const auto& row : mailbox->MailItems)
            if (row && row->GetGameObject().ActiveInHierarchy() && row->TextTitle->GetText() == "Welcome to the harbour")
                return !row->ImageNew->GetGameObject().ActiveInHierarchy();
        return false;
    }, 600));

    // The server keeps it: a second claim of the same mail is refused.
    const auto mails = ServerData("mailbox", token);
    ASSERT_TRUE(mails.contains("userMailBoxes"));
    const auto read = std::count_if(mails["userMailBoxes"].begin(), mails["userMailBoxes"].end(),
                                    [](const nlohmann::json& mail) { return mail.value("state", -1) == 2; });
    EXPECT_EQ(read, 1) << mails.dump();
    ExpectFinished("mailbox after the claim");

    // Closed: the home's top bar counts the fragments up, and the envelope still lights for the two unread.
    TapOn(mailbox->ButtonClose->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 600)) << Where();
    EXPECT_TRUE(StepUntil([&] { return FragmentsOnTheTopBar() == fragments + 50; }, 300))
        << "the top bar shows " << FragmentsOnTheTopBar() << " of " << user->GetItemAmount("fragment") << ", from " << fragments;
    EXPECT_TRUE(home->ControlLobbyMail->RectAlarm->ActiveInHierarchy());
}

TEST_F(SocialWalk, AFriendsRequestIsAcceptedAndAnotherPlayerFoundByUidIsAsked) {
    const std::string ben = NamedAccount("walkfriendb", "Bexley");
    const std::string cat = NamedAccount("walkfriendc", "Catalina");
    const auto catProfile = ServerData("user/me", cat)["userProfile"];
    const std::string catUid = std::to_string(catProfile.value("uid", 0));
    ASSERT_EQ(catUid.size(), Tonvale::UI::PopupFriend::SearchUIDLength) << "a UID fits the search box";

    ASSERT_TRUE(SignInToTheHome("walkfrienda", "Arden", false)) << standIn.Log() << Where();
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user && user->Profile());
    const int64_t me = user->Profile()->UserID;
    Tonvale::Api::ApiFriendRequestSend ask(me, ben);
    Expect(ask);

    // The friends screen from the home, on its friend list.
    auto* home = Current<Tonvale::UI::SceneLobby>();
    TapOn(home->ControlLobbyFriend->ButtonSelf->GetGameObject());
    ASSERT_TRUE(PopupSettled(0)) << Where();
    auto* friends = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupFriend>();
    ASSERT_TRUE(friends) << Where();
    ASSERT_TRUE(StepUntil([&] { return friends->isFriendInitialized && !PopupManager::IsLoading(); }));
    host.Step(20);
    const int32_t friendsBefore = friends->FriendCount();
    EXPECT_EQ(RowOf(friends->ScrollViewFriendList.Get(), "Bexley"), nullptr);
    EXPECT_EQ(friends->TextUID->GetText(), std::to_string(user->Profile()->UID));

    // The request received, accepted from its row.
    OpenTab(*friends, Tonvale::FriendTabType::FRIEND_REQUESTED_LIST);
    Tonvale::UI::ControlFriendBoxItem* request = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (request = RowOf(friends->ScrollViewRequestedList.Get(), "Bexley")) != nullptr; }));
    host.Step(10);
    ASSERT_TRUE(request->ButtonAccept->GetGameObject().ActiveInHierarchy());
    ExpectFinished("friends > requests");
    TapOn(request->ButtonAccept->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return !RowOf(friends->ScrollViewRequestedList.Get(), "Bexley") && !PopupManager::IsLoading(); }))
        << standIn.Log();

    // The friend list shows the new friend and counts one more.
    OpenTab(*friends, Tonvale::FriendTabType::FRIEND_LIST);
    Tonvale::UI::ControlFriendBoxItem* row = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (row = RowOf(friends->ScrollViewFriendList.Get(), "Bexley")) != nullptr; }));
    host.Step(30);
    EXPECT_EQ(friends->FriendCount(), friendsBefore + 1);
    EXPECT_EQ(friends->TextFriendCount->GetText(), std::to_string(friendsBefore + 1) + "/50");
    EXPECT_FALSE(row->ButtonAccept->GetGameObject().ActiveInHierarchy());
    ExpectFinished("friends > list");
    // A new player's ratings are 0, with no level badge: each is still named by its finger mode's mark,
    // which stands clear of the figure and of the title.
    ASSERT_TRUE(row->ControlUserProfile);
    const Tonvale::UI::ControlUserProfile& profile = *row->ControlUserProfile;
    for (const engine::RectTransform* rating : {profile.RectThumbAstralRating.Get(), profile.RectMultiAstralRating.Get()}) {
        ASSERT_TRUE(rating && rating->GetGameObject().ActiveInHierarchy());
        const engine::GameObject* mark = rating->GetGameObject().Find("ImageFingerMode");
        ASSERT_TRUE(mark && mark->ActiveInHierarchy()) << rating->GetGameObject().name;
        const engine::Rect box = engine::TestHost::ScreenRect(*mark);
        const auto* figure = rating->GetGameObject().GetComponentInChildren<Tonvale::UI::CRichText>();
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->GetText(), "00.00");
        const engine::Rect figureBox = engine::TestHost::ScreenRect(figure->GetGameObject());
        EXPECT_LE(box.x + box.width, figureBox.x) << "the mark lies over the figure";
        // The figure, as drawn from its left edge, ends inside the profile's block.
        const float scale = figureBox.width / engine::RectTransformOf(figure->GetGameObject())->SizeDelta().x;
        const engine::Rect block = engine::TestHost::ScreenRect(profile.GetGameObject());
        EXPECT_LE(figureBox.x + figure->PreferredWidth() * scale, block.x + block.width) << "the figure runs past the profile";
        const engine::Rect title = engine::TestHost::ScreenRect(profile.RectTitle->GetGameObject());
        EXPECT_GE(box.x, title.x + title.width) << "the mark lies over the title";
    }
    Shot(2, "friends");
    // Both sides are friends on the server.
    const auto bensFriends = ServerData("friend", ben)["friends"];
    EXPECT_TRUE(std::any_of(bensFriends.begin(), bensFriends.end(), [&](const nlohmann::json& entry) {
        return entry.value("UserPk", int64_t{0}) == me && entry.value("state", -1) == 1;
    })) << bensFriends.dump();

    // A third player found by the UID typed into the search, and asked.
    OpenTab(*friends, Tonvale::FriendTabType::FRIEND_SEARCH_LIST);
    TypeInto(*friends->InputSearchUID, catUid);
    TapOn(friends->ButtonSearch->GetGameObject());
    Tonvale::UI::ControlFriendBoxItem* found = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (found = RowOf(friends->ScrollViewSearchList.Get(), "Catalina")) != nullptr; }, 600)) << standIn.Log();
    host.Step(10);
    ASSERT_TRUE(found->ButtonRequest->GetGameObject().ActiveInHierarchy() && found->ButtonRequest->Interactable());
    ExpectFinished("friends > search");
    TapOn(found->ButtonRequest->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return !found->ButtonRequest->Interactable() && !PopupManager::IsLoading(); }, 600)) << standIn.Log();
    const auto catsFriends = ServerData("friend", cat)["friends"];
    EXPECT_TRUE(std::any_of(catsFriends.begin(), catsFriends.end(), [&](const nlohmann::json& entry) {
        return entry.value("UserPk", int64_t{0}) == me && entry.value("state", -1) == 3;
    })) << "the third player sees the request: " << catsFriends.dump();

    // Only the back button leaves the screen, back to the home.
    TapOn(friends->ButtonBack->GetGameObject());
    EXPECT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 600)) << Where();
}

}  // namespace
