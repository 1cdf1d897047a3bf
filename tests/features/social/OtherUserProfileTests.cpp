/*
 * Checks the popup that shows another player's profile, from the server's reply to the texts,
 * blocks and buttons on screen. PublicProfile and ProfileReply build the reply, and the fixture's
 * Open registers it, shows the popup for user 5 and waits until it is open. The tests then read
 * the widgets directly or invoke button clicks and step frames until the effect appears. The item
 * and character catalogues from SetUp have to be in place before Open, because the reply refers to
 * their records by number. The failed load doesn't go through Open, as it waits for an alert and
 * not for an opened popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "ui/kit/widgets/CImage.h"
#include "engine/core/TestHost.h"
#include "features/social/ControlProfileConstellItem.h"
#include "features/social/ControlUserProfileUI.h"
#include "features/social/PopupOtherUserProfile.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/items/Item.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/interactive/ControlCopyUID.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UI::ControlUserProfileUI;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupOtherUserProfile;
using json = nlohmann::json;

// Every count of the public profile, each its own number: the clears 1..8, the all combos 11..18, the all
// perfects 21..28, in the order normal, hard, hard plus, abyss, S hard, S hard plus, chaos, cosmos.
json PublicProfile(bool isThumb) {
    // isThumb decides which of the two count blocks the popup shows, as the multi-finger test
    // checks; the counts are the same for both values.
    json node = {{"pk", 1}, {"UserPk", 5}, {"isThumb", isThumb}, {"totalCntClearAchievement", 42}};
    const char* groups[] = {"Normal", "Hard", "HardPlus", "Abyss", "SHard", "SHardPlus", "Chaos", "Cosmos"};
    for (int i = 0; i < 8; ++i) {
        // Distinct numbers reveal a swapped cell: SHard, at i = 4, gets 5 clears, 15 all combos
        // and 25 all perfects, so a 15 in a clears row can only be misplaced.
        node[std::string("totalCntClear") + groups[i]] = i + 1;
        node[std::string("totalCntAllCombo") + groups[i]] = i + 11;
        node[std::string("totalCntAllPerfect") + groups[i]] = i + 21;
    }
    return node;
}

// The friend state, the public profile and the course bests vary by caller; the rest of the reply
// is fixed. The default bests mix zeros with one real score, so a test sees both ways of showing a
// best.
json ProfileReply(int friendState, json publicProfile, json bests = {{"acc", 0}, {"thumb", 987654}, {"multi", 0}}) {
    // The multi rating is sent as 9.25 with showMultiRating at 0, so a card that ignored the
    // switch would be caught. Lists are built with json::array because nlohmann reads plain braces
    // full of name and value pairs as an object.
    return {{"userProfile", tests::nodes::UserProfile({{"UserPk", 5},
                                                       {"uid", 31415926},
                                                       {"nickname", "Vesper"},
                                                       {"showThumbRating", 1},
                                                       {"showMultiRating", 0},
                                                       {"thumbAstralRating", 12.5},
                                                       {"multiAstralRating", 9.25}})},
            {"friendState", friendState},
            {"userPublicProfile", std::move(publicProfile)},
            {"userRootCharacterItems", json::array({tests::nodes::Holding({{"pk", 1}, {"ItemPk", 10}, {"state", 0}}),
                                                    tests::nodes::Holding({{"pk", 2}, {"ItemPk", 20}, {"state", 4}})})},
            {"userConstellCharacters", json::array({{{"pk", 1}, {"ConstellCharacterPk", 100}, {"characterKey", "character.oruna"}, {"currentReverse", 2}, {"currentAwaken", 0}}})},
            {"darkAreaBestScores", std::move(bests)}};
}

class OtherUserProfile : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        // ItemPk 10 and 20 in the reply's holdings point to these two records.
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 10, "key": "rootcharacter.oruna", "category": 410, "state": 1, "rootCharacterKey": "rootcharacter.oruna"},
                {"pk": 20, "key": "rootcharacter.zuzu", "category": 410, "state": 1, "rootCharacterKey": "rootcharacter.zuzu"}])",
            tests::nodes::Item);
        // The records are out of order on purpose of the data: 200 with order 2 stands before 100
        // with order 1, and 300 has state 0, which keeps it off the stellar page.
        user->ConstellationCharacters = tests::nodes::Records<Tonvale::Models::ConstellationCharacter>(
            R"([{"pk": 200, "rootCharacterKey": "rootcharacter.zuzu", "defaultCharacterKey": "character.zuzu", "state": 1, "belong": 1, "order": 2},
                {"pk": 100, "rootCharacterKey": "rootcharacter.oruna", "defaultCharacterKey": "character.oruna", "state": 1, "belong": 0, "order": 1},
                {"pk": 300, "rootCharacterKey": "rootcharacter.vizi", "defaultCharacterKey": "character.vizi", "state": 0, "belong": 2, "order": 0}])",
            tests::nodes::ConstellationCharacter);
        // An empty object is enough of an answer for the delete call; the test looks at the
        // request that was sent.
        server.On("POST", "/api/friend/delete", apitest::Reply(json::object()));
    }

    // Null while the popup isn't open. Being static, it can be called from the capture-free
    // lambdas given to StepUntil.
    static PopupOtherUserProfile* Popup() { return PopupManager::GetPopupFromOpenPopup<PopupOtherUserProfile>(); }
    PopupOtherUserProfile& Open(json reply) {
        // The reply has to be registered before ShowPopup, since opening the popup is what
        // requests it. A later Open puts its own reply on the same path.
        server.On("GET", "/api/public/user/5/profile", apitest::Reply(std::move(reply)));
        PopupManager::ShowPopup<PopupOtherUserProfile>(Tonvale::UI::PopupOtherUserProfileArgs(5), true,
                                                       VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        // A failure prints the fixture's log beside the expectation.
        EXPECT_TRUE(StepUntil([] { return Popup() && Popup()->IsOpened; })) << log;
        return *Popup();
    }
    // Copies a row of four cells into a vector, so one comparison covers the row and a failure
    // prints it whole.
    static std::vector<std::string> Texts(const ControlUserProfileUI::Texts<4>& texts) {
        std::vector<std::string> values;
        for (const auto& text : texts) values.push_back(text->GetText());
        return values;
    }
    // Counts over the requests recorded so far, so a test that clicks twice has to expect a
    // running total.
    size_t Deletes() const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == "/api/friend/delete") ++count;
        return count;
    }

    std::shared_ptr<Tonvale::User> user;
};

using Strings = std::vector<std::string>;

TEST_F(OtherUserProfile, TheCardShowsOnlyTheRatingThePlayerShows) {
    PopupOtherUserProfile& popup = Open(ProfileReply(0, PublicProfile(true)));
    auto& card = *popup.UI->ControlUserProfile;
    EXPECT_EQ(card.TextNickname->GetText(), "Vesper");
    // ActiveSelf reads the object's own switch and not its parents', which is the one the card
    // sets for each rating.
    EXPECT_TRUE(card.RectThumbAstralRating->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card.RectMultiAstralRating->GetGameObject().ActiveSelf());
    // The reply's 12.5 is written with two decimals.
    EXPECT_EQ(card.TextThumbAstralRating->GetText(), "12.50");
    EXPECT_EQ(popup.ControlCopyUID->TextContent->GetText(), "31415926");
    EXPECT_FALSE(popup.UI->ImagePreventTouch->GetGameObject().ActiveSelf());
}

TEST_F(OtherUserProfile, AMultiFingerProfileShowsTheMultiFingerCounts) {
    PopupOtherUserProfile& popup = Open(ProfileReply(0, PublicProfile(false)));
    const ControlUserProfileUI& ui = *popup.UI;
    EXPECT_FALSE(ui.RectThumbPlay->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ui.RectMultiPlay->GetGameObject().ActiveSelf());
    // The last four groups, SHard to Cosmos, belong to the multi-finger block and the first four
    // to the thumb block, hence 5 to 8 here and 1 to 4 there.
    EXPECT_EQ(Texts(ui.TextMultiClears), (Strings{"5", "6", "7", "8"}));
    EXPECT_EQ(Texts(ui.TextMultiAllCombos), (Strings{"15", "16", "17", "18"}));
    EXPECT_EQ(Texts(ui.TextMultiAllPerfects), (Strings{"25", "26", "27", "28"}));
    // The hidden block is written too.
    EXPECT_EQ(Texts(ui.TextThumbClears), (Strings{"1", "2", "3", "4"}));
    EXPECT_EQ(ui.TextTotalCntClearAchievement->GetText(), "42");
    // A course best of 0 is a dash; any other its number.
    EXPECT_EQ(ui.TextDarkAreaBestScores[0]->GetText(), "-");
    EXPECT_EQ(ui.TextDarkAreaBestScores[1]->GetText(), "987654");
    EXPECT_EQ(ui.TextDarkAreaBestScores[2]->GetText(), "-");
}

TEST_F(OtherUserProfile, AnEmptyPublicProfileShowsADashInEveryCell) {
    PopupOtherUserProfile& popup = Open(ProfileReply(0, json::object()));
    const ControlUserProfileUI& ui = *popup.UI;
    // An empty object in the reply counts as no public profile at all. Without isThumb to go by,
    // the popup shows the thumb block.
    EXPECT_EQ(popup.OtherUserPublicProfile, nullptr);
    EXPECT_TRUE(ui.RectThumbPlay->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui.RectMultiPlay->GetGameObject().ActiveSelf());
    const Strings dashes{"-", "-", "-", "-"};
    // Pointers to the six rows let one loop check them without copying; the blocks are both
    // filled, so the hidden one has dashes too.
    for (const auto* row : {&ui.TextThumbClears, &ui.TextThumbAllCombos, &ui.TextThumbAllPerfects, &ui.TextMultiClears, &ui.TextMultiAllCombos,
                            &ui.TextMultiAllPerfects})
        EXPECT_EQ(Texts(*row), dashes);
    EXPECT_EQ(ui.TextTotalCntClearAchievement->GetText(), "-");
}

TEST_F(OtherUserProfile, OnlyAFriendSeesTheDeleteButton) {
    // State 1 is the friend. The others, with 99 far outside the run from 0 to 4, must leave the
    // button hidden.
    for (int state : {0, 1, 2, 3, 4, 99}) {
        SCOPED_TRACE(state);
        PopupOtherUserProfile& popup = Open(ProfileReply(state, PublicProfile(true)));
        EXPECT_EQ(popup.GroupDeleteFriend->ActiveSelf(), state == 1);
        popup.ButtonBack->onClick.Invoke();
        // The popup must be gone before the next round, or Open would find the old one, already
        // open, and check it against the new state.
        ASSERT_TRUE(StepUntil([] { return Popup() == nullptr; }));
    }
}

TEST_F(OtherUserProfile, NoSendsNothingAndYesEndsTheFriendship) {
    PopupOtherUserProfile& popup = Open(ProfileReply(1, PublicProfile(true)));
    // Looked up afresh on each call, since the question opens and closes twice in this test.
    auto question = [] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>(); };
    popup.ButtonDeleteFriend->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return question() != nullptr; }));
    // The question names the player, so the nickname from the reply has to reach it.
    EXPECT_NE(question()->TxtContent->GetText().find("Vesper"), std::string::npos);
    question()->ButtonNo->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return question() == nullptr; }));
    // Ten more frames give a request sent late the chance to turn up before the count is taken.
    host.Step(10);
    EXPECT_EQ(Deletes(), 0u);
    EXPECT_TRUE(popup.GroupDeleteFriend->ActiveSelf());

    popup.ButtonDeleteFriend->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return question() != nullptr; }));
    question()->ButtonYes->onClick.Invoke();
    // IsDeleteFriend marks that the deletion went through, so the request and the button are
    // checked after it.
    ASSERT_TRUE(StepUntil([&] { return popup.IsDeleteFriend; }));
    EXPECT_EQ(Deletes(), 1u);
    // The request must carry the number of the player whose profile is open, the 5 given to Open.
    EXPECT_EQ(server.LastRequest().Field("friendUserPk"), "5");
    EXPECT_FALSE(popup.GroupDeleteFriend->ActiveSelf());
    // The same popup is still open after the deletion; it has lost its delete button and nothing
    // more.
    EXPECT_EQ(Popup(), &popup);
}

TEST_F(OtherUserProfile, TheStellarPageGroupsTheReleasedCharactersByBelonging) {
    PopupOtherUserProfile& popup = Open(ProfileReply(0, PublicProfile(true)));
    // The unreleased character gets no cell; the others sit in their group, owned or greyed.
    ASSERT_EQ(popup.CTR_StellarItemList.size(), 2u);
    // The catalogue lists character.zuzu first, yet cell 0 is under group 0, where character.oruna
    // belongs. The cells therefore don't follow the catalogue's order.
    EXPECT_EQ(popup.CTR_StellarItemList[0]->GetGameObject().Parent(), &popup.UI->RectBelongs[0]->GetGameObject());
    EXPECT_EQ(popup.CTR_StellarItemList[1]->GetGameObject().Parent(), &popup.UI->RectBelongs[1]->GetGameObject());
    EXPECT_TRUE(popup.UI->RectHomePlayInfo->GetGameObject().ActiveSelf());
    // The click swaps the two pages: the stellar page comes on and the play page goes off.
    popup.UI->ButtonHomeStellarInfo->onClick.Invoke();
    EXPECT_TRUE(popup.UI->RectHomeStellarInfo->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup.UI->RectHomePlayInfo->GetGameObject().ActiveSelf());
}

TEST_F(OtherUserProfile, AFailedLoadAlertsThenCloses) {
    // Status 500 makes the load fail, whatever the body holds.
    server.On("GET", "/api/public/user/5/profile", apitest::Reply(json::object(), 500));
    PopupManager::ShowPopup<PopupOtherUserProfile>(Tonvale::UI::PopupOtherUserProfileArgs(5), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    auto alert = [] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>(); };
    ASSERT_TRUE(StepUntil([&] { return alert() != nullptr; }));
    // The profile popup goes away once the alert has been confirmed, so the player isn't left with
    // an empty profile.
    alert()->ButtonOk->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Popup() == nullptr; }));
}

}  // namespace
