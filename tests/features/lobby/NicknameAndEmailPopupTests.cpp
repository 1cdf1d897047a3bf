// The nickname popup's rules and three roads (ticket, first, paid), and the e-mail popup's consents,
// countdowns, address rules and verification, against a loopback server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/lobby/HyperLinkHelper.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/shop/PopupShopManager.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/MetaData.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"

namespace {

using accounttest::AccountNode;
using accounttest::Refusal;
using Tonvale::L;
using Tonvale::UI::PopupEmailVerification2;
using Tonvale::UI::PopupEmailVerification2Args;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupSetNickName2;
using Tonvale::UI::PopupSetNickName2Args;

// One constant for the scripted reply, the scripted refusal and the path check, so the three
// cannot drift apart.
constexpr const char* kNicknamePath = "/api/user/profile/update/nickname";

// Scripts a successful reply and a price of 300, and gives the user no tickets or fragments. A
// test about holdings calls Hold before it opens the popup; without that call a first nickname
// goes straight to the server.
class NicknamePopup : public accounttest::AccountPopupTest {
protected:
    void SetUp() override {
        AccountPopupTest::SetUp();
        // The reply is built once and is the same for each nickname. Where a test then finds the
        // nickname it typed in the user, that text came from the input and not from this reply.
        server.On("POST", kNicknamePath, apitest::Reply({{"user", AccountNode(1)}}));
        auto meta = std::make_shared<Tonvale::MetaData>();
        // The paid test leans on this price twice: as the number in the question and as the border
        // between its holdings of 300 and 299.
        meta->ChangeNicknameCost = 300;
        Tonvale::Global::SetMetaData(meta);
    }
    // The catalogue's ticket (pk 50) and fragments (pk 51) with the amounts held.
    void Hold(int64_t tickets, int64_t fragments) {
        // Replaces both collections whole, so a later call does not add to an earlier one. The
        // ticket stays first in the list because TicketName reads index 0.
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 50, "key": "nicknamechangeticket"}, {"pk": 51, "key": "fragment"}])", tests::nodes::Item);
        // A zero still makes a holding record: Hold(0, 299) stands for a ticket row with amount 0,
        // not for a missing row.
        const nlohmann::json holdings = {{{"pk", 1}, {"ItemPk", 50}, {"amount", tickets}}, {{"pk", 2}, {"ItemPk", 51}, {"amount", fragments}}};
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(holdings.dump().c_str(), tests::nodes::Holding);
    }
    // Only types and taps. What follows, an alert, a question or a request, needs further frames,
    // so callers step until they see it.
    void Confirm(PopupSetNickName2& popup, const std::string& nickname) {
        popup.InputFieldNickname->SetText(nickname);
        Tap(*popup.ButtonOk);
    }
    // Needs an earlier Hold, since it dereferences the catalogue and takes its first entry.
    std::string TicketName() const { return (*user->Items)[0].Name(); }
};

// Each case opens its own popup and ends with it closed, either by the accepted reply or by hand,
// so no case sees the state of the one before.
TEST_F(NicknamePopup, TheLengthRulesAlertAndSendNothingTwoToEightCharactersAreSent) {
    struct Case {
        const char* nickname;
        const char* key;  // null: sent
    };
    // The border is tried from both sides: 1 and 9 characters are refused, 2 and 8 pass. The last
    // row is 24 bytes long, so a rule that counted bytes would refuse it.
    const Case cases[] = {
        {"", "popup.nickname.nicknameempty"}, {"a", "popup.nickname.nicknameshort"}, {"abcdefghi", "popup.nickname.nicknameshort"},
        {"ab", nullptr},                      {"abcdefgh", nullptr},
        // Eight characters of three bytes each.
        {"\xEB\x8B\x89\xEB\x84\xA4\xEC\x9E\x84\xEC\x97\xAC\xEB\x8D\x9F\xEA\xB8\x80\xEC\x9E\x90\xEB\x8B\xA4", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nickname);
        // The counts below are absolute, so requests of the previous case have to go first.
        server.ClearRequests();
        PopupSetNickName2* popup = Open<PopupSetNickName2>(PopupSetNickName2Args(true));
        ASSERT_TRUE(popup);
        Confirm(*popup, c.nickname);
        if (c.key) {
            ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }, 30));
            EXPECT_EQ(TopText(), L::Get(c.key));
            // The alert lies on top of the nickname popup; it has to be gone before Top can find
            // the nickname popup again.
            DismissAlert();
            // A few more frames give a request sent by mistake the time to show up before the
            // count is read.
            host.Step(3);
            EXPECT_EQ(server.RequestCount(), 0u);
            EXPECT_EQ(Top<PopupSetNickName2>(), popup);
            popup->Close();
            host.Step();
            continue;
        }
        // A first nickname without a ticket is sent at once.
        ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupSetNickName2>(); }));
        ASSERT_EQ(server.RequestCount(), 1u);
        const auto request = server.LastRequest();
        EXPECT_EQ(request.Path, kNicknamePath);
        // Compares the whole form, so an extra field fails the test just as a wrong nickname
        // would.
        EXPECT_EQ(request.FormFields, (tests::TextPairs{{"nickname", c.nickname}}));
        EXPECT_EQ(request.Header("Custom-UserToken"), "tok");
        EXPECT_EQ(request.Header("Custom-Timeout"), "30");
        // The nickname is held in two places, on the user and in the profile. Both must change, or
        // screens reading different ones would disagree.
        EXPECT_EQ(user->NickName, c.nickname);
        ASSERT_TRUE(user->Profile());
        EXPECT_EQ(user->Profile()->Nickname, c.nickname);
    }
}

// With one ticket held even a first nickname is not sent at once: the popup asks whether to use
// the ticket. No keeps everything as it was, yes sends one request.
TEST_F(NicknamePopup, AHeldTicketIsAskedForAlsoForAFirstNickname) {
    Hold(1, 0);
    PopupSetNickName2* popup = Open<PopupSetNickName2>(PopupSetNickName2Args(true));
    ASSERT_TRUE(popup);
    Confirm(*popup, "Lumi");
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 30));
    EXPECT_EQ(TopText(), L::Get("global.useitem.qa", TicketName()));
    // Declining must leave the popup open and its confirm button usable, because the second
    // Confirm below works on this same popup.
    Answer(false);
    host.Step(3);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Top<PopupSetNickName2>(), popup);

    Confirm(*popup, "Lumi");
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 30));
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupSetNickName2>(); }));
    EXPECT_EQ(server.RequestCount(), 1u);
    // The count of 1 covers both rounds, since nothing is cleared after the declined one.
    EXPECT_EQ(server.LastRequest().Field("nickname"), "Lumi");
}

// A change without a ticket names the price; fragments equal to it are enough, one fewer offers the shop.
TEST_F(NicknamePopup, APaidChangeAsksThePriceAndOffersTheCurrencyShopWhenShort) {
    // 300 equals the price and is sent; 299 is one short and leads to the shop. 299 comes last
    // because its round ends with the shop and the nickname popup still open, and a further round
    // would start on top of them.
    for (const int64_t held : {int64_t{300}, int64_t{299}}) {
        SCOPED_TRACE(held);
        server.ClearRequests();
        // Zero tickets rule out the ticket question, so the question that follows is about the
        // price.
        Hold(0, held);
        PopupSetNickName2* popup = Open<PopupSetNickName2>(PopupSetNickName2Args(false));
        ASSERT_TRUE(popup);
        Confirm(*popup, "Lumi");
        ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 30));
        // The price is asked before the holdings matter: both rounds see this same question, and
        // they part only after the yes.
        EXPECT_EQ(TopText(), L::Get("scene.challenge.usefragment.retry", int64_t{300}));
        Answer(true);
        if (held == 300) {
            ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupSetNickName2>(); }));
            EXPECT_EQ(server.RequestCount(), 1u);
            EXPECT_TRUE(popup == nullptr || !PopupManager::IsPopupOpend<PopupSetNickName2>());
            continue;
        }
        ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 30));
        // This question is a PopupYesNo like the one before it, so its text is what tells the two
        // apart.
        EXPECT_EQ(TopText(), L::Get("global.lessitem", L::Get("word.fragment")));
        Answer(true);
        ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupShopManager>(); }, 30));
        auto* shop = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShopManager>();
        // The arguments are kept by their base type. The cast checks that the shop was opened with
        // its own arguments, and gives null if not.
        const auto* args = dynamic_cast<const Tonvale::UI::PopupShopManagerArgs*>(shop->OpenedWith.get());
        ASSERT_TRUE(args);
        EXPECT_EQ(args->ShopTabType, Tonvale::ShopTabType::CURRENCY);
        EXPECT_EQ(args->TargetAction, "none");
        EXPECT_EQ(args->TargetProductID, 0);
        EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupSetNickName2>(), popup);  // beneath the shop
        // Being short of fragments is noticed on the client; the server is never asked to refuse.
        EXPECT_EQ(server.RequestCount(), 0u);
    }
}

// A player without a nickname must not get around the popup, so both ways out are shut for a first
// nickname. A change may be given up by either.
TEST_F(NicknamePopup, AFirstNicknameHasNoCloseButtonAndIgnoresTheBackKeyAChangeHasBoth) {
    PopupSetNickName2* first = Open<PopupSetNickName2>(PopupSetNickName2Args(true));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsFirst());
    EXPECT_FALSE(first->ButtonClose->GetGameObject().ActiveSelf());
    host.TapKey(engine::KeyCode::Escape);
    host.Step(3);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupSetNickName2>());
    // Closing from code still works for a first nickname; only the player's ways out are blocked.
    first->Close();
    host.Step();

    PopupSetNickName2* change = Open<PopupSetNickName2>(PopupSetNickName2Args(false));
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->ButtonClose->GetGameObject().ActiveSelf());
    host.TapKey(engine::KeyCode::Escape);
    host.Step(3);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupSetNickName2>());
    // Escape has closed the previous popup, so the close button is tried on a freshly opened one.
    change = Open<PopupSetNickName2>(PopupSetNickName2Args(false));
    Tap(*change->ButtonClose);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupSetNickName2>());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(NicknamePopup, ARefusalShowsTheServerMessageAndUnlocksTheConfirm) {
    // Scripting the same route again takes the place of the fixture's successful reply.
    server.On("POST", kNicknamePath, Refusal("That nickname is taken.", 409));
    PopupSetNickName2* popup = Open<PopupSetNickName2>(PopupSetNickName2Args(true));
    ASSERT_TRUE(popup);
    Confirm(*popup, "Taken");
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), "That nickname is taken.");
    // If the button stayed locked after the refusal, the player could not try another nickname,
    // and a first nickname has no other way out.
    EXPECT_TRUE(popup->ButtonOk->Interactable());
    EXPECT_FALSE(popup->Result());
    // The user keeps the name held before the attempt; a refused nickname must not be written
    // locally.
    EXPECT_EQ(user->NickName, "nick");
    DismissAlert();
    EXPECT_EQ(Top<PopupSetNickName2>(), popup);
}

// Scripts both e-mail routes to succeed. A test that needs a refusal scripts the same route again,
// which holds from the next request on.
class EmailPopup : public accounttest::AccountPopupTest {
protected:
    void SetUp() override {
        AccountPopupTest::SetUp();
        server.On("POST", "/api/user/email/send/code", apitest::Reply({{"emailCodeExpireDate", 1700000600}}));
        server.On("POST", "/api/user/email/verify/code", apitest::Reply({{"user", AccountNode(2, "mina@example.com")}}));
    }
    // Ticks the consents directly instead of tapping them, and steps a frame so that the popup can
    // react. Returns null when the popup did not open, so callers check the result first.
    PopupEmailVerification2* OpenWithConsent(bool changeEmail = false) {
        PopupEmailVerification2* popup = Open<PopupEmailVerification2>(PopupEmailVerification2Args(changeEmail));
        if (!popup) return nullptr;
        popup->ToggleOlderThan14->SetIsOn(true);
        popup->TogglePermissionPersonalInformation->SetIsOn(true);
        host.Step();
        return popup;
    }
    // Types the address, taps send and steps until the reply has been handled.
    void SendTo(PopupEmailVerification2& popup, const std::string& address) {
        // Taken before the tap, so that requests from earlier in the test cannot end the wait
        // below.
        const size_t before = server.RequestCount();
        popup.InputFieldEmail->SetText(address);
        Tap(*popup.ButtonSendMail);
        // The request count alone would end the wait when the server has seen the request; the
        // running lock shows that the popup has handled the reply too. A refused send starts no
        // lock, so this helper suits successful sends only. A failed assertion here leaves the
        // helper, not the test.
        ASSERT_TRUE(StepUntil([&] { return server.RequestCount() > before && popup.RemainInactiveSendEmailButtonTime() > 0.0; }));
    }
    // Gives a hidden label its own value, so that a label which is hidden while still holding an
    // old time is not taken for a shown one.
    static std::string Shown(const engine::Ref<Tonvale::UI::CRichText>& text) {
        return text->GetGameObject().ActiveSelf() ? text->GetText() : "(hidden)";
    }
};

// One consent alone enables nothing. With both, sending is possible, while verification also waits
// for a code to have been sent.
TEST_F(EmailPopup, BothConsentsGateBothButtons) {
    PopupEmailVerification2* popup = Open<PopupEmailVerification2>(PopupEmailVerification2Args(false));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->ToggleOlderThan14->IsOn());
    EXPECT_FALSE(popup->TogglePermissionPersonalInformation->IsOn());
    EXPECT_FALSE(popup->ButtonSendMail->Interactable());
    EXPECT_FALSE(popup->ButtonVerification->Interactable());
    Tap(*popup->ToggleOlderThan14);
    EXPECT_TRUE(popup->ToggleOlderThan14->IsOn());
    EXPECT_FALSE(popup->ButtonSendMail->Interactable());
    Tap(*popup->TogglePermissionPersonalInformation);
    EXPECT_TRUE(popup->ButtonSendMail->Interactable());
    EXPECT_FALSE(popup->ButtonVerification->Interactable());  // no code sent yet

    SendTo(*popup, "mina@example.com");
    // The two buttons change places here: sending is locked for its ten seconds and verification
    // opens.
    EXPECT_FALSE(popup->ButtonSendMail->Interactable());
    EXPECT_TRUE(popup->ButtonVerification->Interactable());
    // Withdraws each consent in turn with the other still given, so each one alone must be able to
    // lock both buttons.
    for (engine::Toggle* consent : {popup->ToggleOlderThan14.Get(), popup->TogglePermissionPersonalInformation.Get()}) {
        consent->SetIsOn(false);
        EXPECT_FALSE(popup->ButtonSendMail->Interactable());
        EXPECT_FALSE(popup->ButtonVerification->Interactable());
        consent->SetIsOn(true);
        // The send button is not looked at here, because it is still in its resend lock, whatever
        // the consents say.
        EXPECT_TRUE(popup->ButtonVerification->Interactable());
    }
    EXPECT_FALSE(popup->ButtonClose->GetGameObject().ActiveSelf());  // the sign-in's step
}

// Two countdowns start with one reply, ten seconds for the button and ten minutes for the code.
// They run independently: the first ends while the second goes on.
TEST_F(EmailPopup, ASendLocksResendingForTenSecondsAndOpensATenMinuteWindow) {
    PopupEmailVerification2* popup = OpenWithConsent();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Shown(popup->TextRemainButtonTime), "(hidden)");
    EXPECT_EQ(Shown(popup->TextRemainVerificationTime), "(hidden)");
    SendTo(*popup, "mina@example.com");
    const auto request = server.LastRequest();
    EXPECT_EQ(request.Path, "/api/user/email/send/code");
    EXPECT_EQ(request.FormFields, (tests::TextPairs{{"email", "mina@example.com"}}));
    EXPECT_EQ(request.Header("Custom-UserToken"), "tok");
    EXPECT_EQ(popup->MessageEmail->GetText(), "server text");
    EXPECT_EQ(Shown(popup->TextRemainButtonTime), "00:10");
    EXPECT_EQ(Shown(popup->TextRemainVerificationTime), "10:00");
    // One frame is enough to leave the full values, because the labels cut off fractions: a little
    // under 10 seconds reads 00:09.
    host.Step();
    EXPECT_EQ(Shown(popup->TextRemainButtonTime), "00:09");
    EXPECT_EQ(Shown(popup->TextRemainVerificationTime), "09:59");
    // A little under half a second is now left. The label reads 00:00 but the lock still holds, so
    // the button must not follow the text.
    host.StepSeconds(9.5);
    EXPECT_EQ(Shown(popup->TextRemainButtonTime), "00:00");
    EXPECT_FALSE(popup->ButtonSendMail->Interactable());
    // Just over 10.1 seconds have passed in all: the lock is over, and of 600 seconds a little
    // under 589.9 remain, shown as 09:49.
    host.StepSeconds(0.6);
    EXPECT_EQ(Shown(popup->TextRemainButtonTime), "(hidden)");
    EXPECT_TRUE(popup->ButtonSendMail->Interactable());
    EXPECT_EQ(Shown(popup->TextRemainVerificationTime), "09:49");

    // A refused send leaves the timers as they run and shows the server's message.
    server.On("POST", "/api/user/email/send/code", Refusal("Slow down."));
    popup->InputFieldEmail->SetText("mina@example.com");
    Tap(*popup->ButtonSendMail);
    // Waits for the message rather than through SendTo, whose wait for a running lock would not
    // end after a refusal.
    ASSERT_TRUE(StepUntil([&] { return popup->MessageEmail->GetText() == "Slow down."; }));
    EXPECT_EQ(Shown(popup->TextRemainButtonTime), "(hidden)");
    EXPECT_TRUE(popup->ButtonSendMail->Interactable());
}

TEST_F(EmailPopup, TheAddressRulesAreCheckedBeforeAnythingIsSent) {
    struct Case {
        const char* address;
        const char* key;  // null: sent as typed
    };
    // Refused are an empty text, a trailing dot, an address with a display name and a text without
    // an address. Spaces around a good address are accepted.
    const Case cases[] = {
        {"", "popup.login.needemail"},
        {"a@b.com.", "popup.login.invalidemail"},
        {"Name <a@b.com>", "popup.login.invalidemail"},
        {"not an address", "popup.login.invalidemail"},
        {"a@b.com", nullptr},
        {" a@b.com ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        server.ClearRequests();
        // A new popup for each case also starts without the resend lock that an accepted address
        // leaves behind.
        PopupEmailVerification2* popup = OpenWithConsent();
        ASSERT_TRUE(popup);
        popup->InputFieldEmail->SetText(c.address);
        Tap(*popup->ButtonSendMail);
        if (c.key) {
            host.Step(3);
            EXPECT_EQ(popup->MessageEmail->GetText(), L::Get(c.key));
            EXPECT_EQ(server.RequestCount(), 0u);
        } else {
            ASSERT_TRUE(WaitForRequests(1));
            // Compared with the raw text of the case: the address with spaces around it reaches
            // the server with them.
            EXPECT_EQ(server.LastRequest().Field("email"), c.address);
        }
        popup->Close();
        host.Step();
    }
}

// The user keeps the address the server verified, whatever the field says by then.
TEST_F(EmailPopup, AnAcceptedCodeClosesWithTheServersAddressInTheUser) {
    PopupEmailVerification2* popup = OpenWithConsent();
    ASSERT_TRUE(popup);
    // First of three tries on one popup: an empty code, a refused one and an accepted one.
    popup->InputFieldVerification->SetText("");
    SendTo(*popup, "mina@example.com");
    Tap(*popup->ButtonVerification);
    EXPECT_EQ(popup->MessageEmail->GetText(), L::Get("global.invalidinput"));
    // The one request is the send itself; an empty code is turned down without asking the server.
    EXPECT_EQ(server.RequestCount(), 1u);

    server.On("POST", "/api/user/email/verify/code", Refusal("That code is wrong."));
    popup->InputFieldVerification->SetText("000000");
    Tap(*popup->ButtonVerification);
    ASSERT_TRUE(StepUntil([&] { return popup->MessageEmail->GetText() == "That code is wrong."; }));
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupEmailVerification2>());

    server.On("POST", "/api/user/email/verify/code", apitest::Reply({{"user", AccountNode(2, "mina@example.com")}}));
    // Changes the field after the code went out. Were the user's address taken from the field, the
    // check at the end would find this text instead of the server's.
    popup->InputFieldEmail->SetText("typed.later@example.com");
    popup->InputFieldVerification->SetText("123456");
    Tap(*popup->ButtonVerification);
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupEmailVerification2>(); }));
    const auto request = server.LastRequest();
    EXPECT_EQ(request.Path, "/api/user/email/verify/code");
    // Only the code is sent, without an address, so the text typed later does not reach the server
    // either.
    EXPECT_EQ(request.FormFields, (tests::TextPairs{{"emailCode", "123456"}}));
    EXPECT_EQ(user->Email, "mina@example.com");
    EXPECT_EQ(user->UserState, 2);
}

// The sign-in's popup ignores its back button just after opening and the back key altogether. A
// change of address gives way to the back key at once.
TEST_F(EmailPopup, TheBackButtonWaitsASecondAndTheBackKeyClosesOnlyAChange) {
    PopupEmailVerification2* popup = Open<PopupEmailVerification2>(PopupEmailVerification2Args(false));
    ASSERT_TRUE(popup);
    Tap(*popup->ButtonBack);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupEmailVerification2>());
    host.TapKey(engine::KeyCode::Escape);
    host.Step(3);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupEmailVerification2>());
    // Together with the frames already stepped this passes one second, after which the same tap
    // works.
    host.StepSeconds(1.0);
    Tap(*popup->ButtonBack);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupEmailVerification2>());

    PopupEmailVerification2* change = Open<PopupEmailVerification2>(PopupEmailVerification2Args(true));
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->ChangeEmail());
    EXPECT_TRUE(change->ButtonClose->GetGameObject().ActiveSelf());
    // Pressed without any wait after opening, so the delay seen above does not hold back the key
    // here.
    host.TapKey(engine::KeyCode::Escape);
    host.Step(3);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupEmailVerification2>());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(EmailPopup, TheTermsButtonOpensThePageOfTheLanguage) {
    std::vector<std::string> opened;
    // Takes the place of the real browser and records the addresses in the order of the taps.
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    PopupEmailVerification2* popup = Open<PopupEmailVerification2>(PopupEmailVerification2Args(false));
    ASSERT_TRUE(popup);
    // The popup stays open while the language changes, so the page has to be chosen at the tap,
    // not on opening. The third language has no page of its own and gets the one for en.
    for (const char* language : {"ko", "en", "jp"}) {
        Tonvale::UserConfigs::Language.SetValue(language);
        Tap(*popup->ButtonPersonalInformationLink);
    }
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], Tonvale::HyperLinkHelper::TermsPageUrl("ko"));
    EXPECT_EQ(opened[1], Tonvale::HyperLinkHelper::TermsPageUrl("en"));
    EXPECT_EQ(opened[2], opened[1]);
    EXPECT_NE(opened[0], opened[1]);
    // The handler refers to the local list, so it must not be left installed after this test.
    engine::Application::SetOpenUrlHandler(nullptr);
}

// The popup a few seconds into its countdowns: both consents ticked, the send button resting.
TEST_F(EmailPopup, AScreenshotDuringTheCountdown) {
    PopupEmailVerification2* popup = OpenWithConsent();
    ASSERT_TRUE(popup);
    SendTo(*popup, "mina@example.com");
    popup->InputFieldVerification->SetText("123456");
    host.StepSeconds(3.2);
    // 3.2 seconds in, 6.8 of the 10 and 596.8 of the 600 remain; with the fractions cut off that
    // reads 00:06 and 09:56.
    EXPECT_EQ(Shown(popup->TextRemainButtonTime), "00:06");
    EXPECT_EQ(Shown(popup->TextRemainVerificationTime), "09:56");

    const std::string path = tests::TestFolders::Root() + "/email-verification.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // Keeps a second copy for a person to look at when the variable names a folder. The checks
    // below read only the copy in the test folder.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/email-verification.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The ticked box shows its green tick.
    const engine::Rect mark = engine::TestHost::ScreenRect(popup->ToggleOlderThan14->graphic->GetGameObject());
    // Counts inside the screen rectangle of the tick's graphic, so green elsewhere in the popup
    // has no influence.
    int green = 0;
    for (int32_t y = static_cast<int32_t>(mark.y); y < static_cast<int32_t>(mark.y + mark.height); ++y)
        for (int32_t x = static_cast<int32_t>(mark.x); x < static_cast<int32_t>(mark.x + mark.width); ++x) {
            const engine::Color pixel = shot->GetPixel(x, y);
            // Green must be strong and clearly above red: 0.8 against 0.3 counts, while white
            // fails because 1.0 is not above 1.2. Blue is not looked at.
            green += pixel.g > pixel.r + 0.2f && pixel.g > 0.6f ? 1 : 0;
        }
    // A tenth of the rectangle is enough, since a tick covers only part of its box: in 30 by 30
    // pixels more than 90 must be green.
    EXPECT_GT(green, static_cast<int>(mark.width * mark.height / 10)) << "green pixels of the tick";
}

}  // namespace
