// The clear-ticket picker and the mission store notice on a running game: the rows of a period, the
// no-ticket text with apply kept off, the centring padding, the bonus badges and factors, the confirmation,
// and the notice's buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/missions/ControlPeriodicClearTicketItem.h"
#include "features/missions/MissionTestKit.h"
#include "features/missions/PopupMissionStoreNotice.h"
#include "features/missions/PopupPeriodicClearTicket.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "play/field/PlaySoundKit.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

namespace M = Tonvale::Models;
namespace nodes = tests::nodes;
using Json = nlohmann::json;
using Tonvale::UI::ControlPeriodicClearTicketItem;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupMissionStoreNotice;
using Tonvale::UI::PopupMissionStoreNoticeArgs;
using Tonvale::UI::PopupPeriodicClearTicket;
using Tonvale::UI::PopupPeriodicClearTicketArgs;

// Daily tickets 31 (x2.5, order 1), 30 (x1, order 2), 33 (x1.5, not released), a weekly ticket 41 (x3).
constexpr const char* kTickets = R"([
    {"pk": 30, "key": "missionclearticket.daily.100", "category": 105, "order": 2, "state": 1},
    {"pk": 31, "key": "missionclearticket.daily.250", "category": 105, "order": 1, "state": 1},
    {"pk": 33, "key": "missionclearticket.daily.150", "category": 105, "order": 0, "state": 0},
    {"pk": 41, "key": "missionclearticket.weekly.300", "category": 106, "order": 0, "state": 1},
    {"pk": 2, "key": "fragment", "category": 0}])";

// Fixture for the ticket picker, with a catalogue of daily and weekly tickets. A test sets the
// counts with Hold, opens the picker for one period, and reads its rows through RowKeys and Row.
class ClearTicketPicker : public missiontest::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        Tonvale::UserConfigs::Language.SetValue("en");
        user->Items = nodes::Records<M::Item>(kTickets, nodes::Item);
    }
    // Replaces all holdings. Each pk is 500 plus the item's, so ticket 31 is held as record 531
    // and the pks stay distinct. An item left out has no holding record at all, which is different
    // from holding zero of it.
    void Hold(const std::vector<std::pair<int64_t, int64_t>>& holdings) {
        Json list = Json::array();
        for (const auto& [item, amount] : holdings) list.push_back(nodes::Holding({{"pk", 500 + item}, {"ItemPk", item}, {"amount", amount}}));
        user->UserItems = nodes::Records<M::UserItem>(list.dump().c_str());
    }
    // The mission type decides which period's tickets are listed. The result is null if the picker
    // does not appear, so callers assert it first.
    PopupPeriodicClearTicket* Open(M::MissionType type) {
        PopupManager::ShowPopup<PopupPeriodicClearTicket>(PopupPeriodicClearTicketArgs(type), true,
                                                          VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        auto* popup = WaitFor<PopupPeriodicClearTicket>();
        host.Step(3);
        return popup;
    }
    static std::vector<std::string> RowKeys(const PopupPeriodicClearTicket& popup) {
        std::vector<std::string> keys;
        // Rows without an item are passed over, so the keys describe only rows that stand for a
        // ticket.
        for (const auto& row : popup.ControlPeriodicClearItemList)
            if (row && row->GetItemSelf()) keys.push_back(row->GetItemSelf()->Key);
        return keys;
    }
    // Uses at(), so a missing row throws and fails the test instead of reading past the end of the
    // list.
    static ControlPeriodicClearTicketItem& Row(const PopupPeriodicClearTicket& popup, size_t i) { return *popup.ControlPeriodicClearItemList.at(i); }
};

// Ticket 33 would sort first with order 0 but is not released, so the daily rows are 31 and then
// 30. Ticket 30 has no holding and is still listed, with a count of 0. The weekly ticket shows up
// only in the weekly picker.
TEST_F(ClearTicketPicker, TheReleasedTicketsOfThePeriodInTheirOrderWithTheirCountsAndBadges) {
    Hold({{31, 3}, {41, 1}});
    auto* popup = Open(M::MissionType::DAILY);
    ASSERT_TRUE(popup);
    EXPECT_EQ(RowKeys(*popup), (std::vector<std::string>{"missionclearticket.daily.250", "missionclearticket.daily.100"}));
    EXPECT_EQ(Row(*popup, 0).TextCount->GetText(), "3");
    EXPECT_EQ(Row(*popup, 1).TextCount->GetText(), "0");
    // The x2.5 daily badge on the first; none for the plain ticket.
    EXPECT_TRUE(Row(*popup, 0).ImageBonus->GetGameObject().ActiveSelf());
    // One sprite list serves both periods: index 2 is the daily x2.5 badge, and index 7, checked
    // further down, is the weekly x3 badge. Reordering that list would put wrong badges on the
    // rows.
    EXPECT_EQ(Row(*popup, 0).ImageBonus->GetSprite(), Row(*popup, 0).SpriteBonus[2]);
    EXPECT_FALSE(Row(*popup, 1).ImageBonus->GetGameObject().ActiveSelf());
    // The ticket picture is drawn on the ticket image; the row's own frame keeps its look.
    EXPECT_EQ(Row(*popup, 0).ImageTicket->GetSprite(), Row(*popup, 0).SpriteDailyTicket);
    EXPECT_TRUE(Row(*popup, 0).ImageSelf->GetSprite());
    EXPECT_NE(Row(*popup, 0).ImageSelf->GetSprite(), Row(*popup, 0).SpriteDailyTicket);
    EXPECT_EQ(popup->TextDescription->GetText(), Tonvale::L::Get("popup.periodicclearticket.desciription"));
    EXPECT_FALSE(popup->ButtonApply->Interactable()) << "nothing chosen yet";
    popup->Close();
    host.Step(2);

    auto* weekly = Open(M::MissionType::WEEKLY);
    ASSERT_TRUE(weekly);
    EXPECT_EQ(RowKeys(*weekly), (std::vector<std::string>{"missionclearticket.weekly.300"}));
    EXPECT_EQ(Row(*weekly, 0).ImageTicket->GetSprite(), Row(*weekly, 0).SpriteWeeklyTicket);
    EXPECT_EQ(Row(*weekly, 0).ImageBonus->GetSprite(), Row(*weekly, 0).SpriteBonus[7]);
}

// Two weekly tickets are held, but they do not count for the daily picker, which therefore shows
// its no-ticket text. Rows can still be chosen and marked, and choosing one must not switch apply
// on.
TEST_F(ClearTicketPicker, WithNoTicketHeldApplyStaysOffWhateverIsChosenAndDoesNothing) {
    Hold({{41, 2}});
    auto* popup = Open(M::MissionType::DAILY);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->TextDescription->GetText(), Tonvale::L::Get("popup.periodicclearticket.desciription.noneitem"));
    for (size_t i = 0; i < popup->ControlPeriodicClearItemList.size(); ++i) {
        Row(*popup, i).Button->onClick.Invoke();
        EXPECT_FALSE(popup->ButtonApply->Interactable());
        EXPECT_TRUE(Row(*popup, i).RectSelected->GetGameObject().ActiveSelf());
    }
    // The handler is invoked directly instead of through a tap, so this checks that it also does
    // nothing when it is reached while the button is off.
    popup->ButtonApply->onClick.Invoke();
    host.Step(3);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), popup) << "no question is asked";
    EXPECT_FALSE(popup->Result);
}

TEST_F(ClearTicketPicker, ChoosingMarksOneRowNamesItAndApplyingAsksThenYieldsItsFactor) {
    // The sound has to be cached before the tap for its playing to be recorded.
    playsound::CacheSfx({"sfx/sfx_scroll_zuzu"});
    Hold({{31, 1}, {30, 1}});
    auto* popup = Open(M::MissionType::DAILY);
    ASSERT_TRUE(popup);
    // Reading the played sounds also clears them. The result is dropped here so that the check
    // after the tap sees only the sound of choosing a row.
    playsound::PlayedSfx();
    Tap(*Row(*popup, 0).Button);
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_scroll_zuzu"});
    EXPECT_TRUE(Row(*popup, 0).RectSelected->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Row(*popup, 1).RectSelected->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->TextSelectedName->GetText(), popup->GetSelectedItem()->Name());
    ASSERT_TRUE(popup->ButtonApply->Interactable());

    // No keeps the picker open; yes closes it with the ticket and x2.5.
    popup->ButtonApply->onClick.Invoke();
    // Answering no closes only the question. The picker stays current with no result, so the same
    // choice can be applied again.
    Answer(false);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), popup);
    EXPECT_FALSE(popup->Result);
    popup->ButtonApply->onClick.Invoke();
    // The question is fetched before it is answered, because its text must name the chosen ticket.
    auto* question = WaitFor<Tonvale::UI::PopupYesNo>();
    ASSERT_TRUE(question);
    EXPECT_NE(question->TxtContent->GetText().find(popup->GetSelectedItem()->Name()), std::string::npos);
    Answer(true);
    EXPECT_TRUE(popup->Result);
    // The factor comes from the last part of the key, where 250 stands for hundredths and gives
    // 2.5.
    EXPECT_FLOAT_EQ(popup->GetTicketBonusMagnification(), 2.5f);
    EXPECT_EQ(popup->GetSelectedItem()->Key, "missionclearticket.daily.250");
    // Answering yes closes the picker along with the question, so no popup remains.
    EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr);
}

// A row is chosen first, to show that a pending choice neither blocks the close button nor brings
// up the question.
TEST_F(ClearTicketPicker, TheCloseButtonLeavesWithoutAResult) {
    Hold({{31, 1}});
    auto* popup = Open(M::MissionType::DAILY);
    ASSERT_TRUE(popup);
    Tap(*Row(*popup, 0).Button);
    Tap(*popup->ButtonClose);
    host.Step(2);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr);
}

TEST_F(ClearTicketPicker, TheRowsAreCentredInAWiderView) {
    Hold({{31, 1}});
    auto* popup = Open(M::MissionType::DAILY);
    ASSERT_TRUE(popup);
    // The visible width is taken from the content's parent, as the content itself grows with its
    // rows and padding.
    const float view = popup->ScrollView->content->ParentRect()->Rect().width;
    const engine::RectOffset& padding = popup->LayoutGroup->padding;
    EXPECT_EQ(padding.left, padding.right);
    EXPECT_GT(padding.left, PopupPeriodicClearTicket::DefaultPadding) << "two rows leave room in the view";
    // The padding is half the room the rows left, so the rows sit in the middle.
    EXPECT_NEAR(popup->ScrollView->content->Rect().width, view, 1.0f);
}

// The room is view minus content, halved and rounded down: 501 and 500 against 400 both give 50. A
// single unit of room gives 0, not the default, because thirty applies only when the view is no
// wider than the content.
TEST(ClearTicketRules, PaddingIsHalfTheRoomLeftOrThirtyWhenThereIsNone) {
    struct Case {
        float view, content;
        int32_t padding;
    };
    const Case cases[] = {{501, 400, 50}, {500, 400, 50}, {402, 400, 1}, {401, 400, 0}, {400, 400, 30}, {300, 400, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        EXPECT_EQ(PopupPeriodicClearTicket::CentredPadding(c.view, c.content), c.padding);
    }
}

// The key is split at its dots and the third part is read as hundredths, so 250 means 2.5. A
// missing part or one that is not a number, such as x2, falls back to 1.0, and parts after the
// third are ignored. Badge and factor are separate rules: 120 gives a factor of 1.2 but has no
// badge.
TEST(ClearTicketRules, TheKeysThirdPartNamesTheBadgeAndTheFactor) {
    struct Case {
        const char* key;
        float factor;
        bool badge;
    };
    const Case cases[] = {
        {"missionclearticket.daily.100", 1.0f, false}, {"missionclearticket.daily.150", 1.5f, true},
        {"missionclearticket.daily.200", 2.0f, true},  {"missionclearticket.daily.250", 2.5f, true},
        {"missionclearticket.weekly.300", 3.0f, true}, {"missionclearticket.weekly.120", 1.2f, false},
        {"missionclearticket.daily", 1.0f, false},     {"missionclearticket.daily.x2", 1.0f, false},
        {"missionclearticket.daily.250.extra", 2.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FLOAT_EQ(PopupPeriodicClearTicket::BonusMagnificationOf(c.key), c.factor);
        EXPECT_EQ(ControlPeriodicClearTicketItem::BadgeOf(ControlPeriodicClearTicketItem::BonusPart(c.key)).has_value(), c.badge);
    }
}

// Fixture for the store notice. Track 12 refers to pack 4, which gives the notice a pack to find
// from nothing but the track's id.
class StoreNotice : public missiontest::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        Tonvale::UserConfigs::Language.SetValue("en");
        user->Packs = nodes::Records<M::Pack>(Json::array({nodes::Pack({{"pk", 4}, {"packItemKey", "pack.night"}})}).dump().c_str());
        user->Tracks = nodes::Records<M::Track>(Json::array({nodes::Track({{"pk", 12}, {"PackPk", 4}, {"title", "Moon Gate"}})}).dump().c_str());
    }
    // Takes the id of a track, which need not exist in the catalogue. As with the picker, null
    // means the notice did not appear.
    PopupMissionStoreNotice* Open(int64_t track) {
        PopupManager::ShowPopup<PopupMissionStoreNotice>(PopupMissionStoreNoticeArgs(track), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        auto* popup = WaitFor<PopupMissionStoreNotice>();
        host.Step(2);
        return popup;
    }
};

TEST_F(StoreNotice, ItNamesTheTrackFindsItsPackAndYesLeadsNowhere) {
    auto* popup = Open(12);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->TxtContent->GetText(), Tonvale::L::Get("popup.missionstorenotice.track", "Moon Gate"));
    ASSERT_TRUE(popup->pack);
    // Pack 4 is reached through the track's PackPk, as only the track id was passed in.
    EXPECT_EQ(popup->pack->PackID, 4);
    popup->ButtonYes->onClick.Invoke();
    host.Step(3);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), popup) << "yes neither opens a store nor closes";
    popup->ButtonNo->onClick.Invoke();
    host.Step(2);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr);
}

// The first press comes a few frames after opening and is dropped. Stepping 1.1 seconds passes the
// limit with a small margin, after which the same press closes the notice.
TEST_F(StoreNotice, TheBackButtonIsIgnoredInTheFirstSecond) {
    auto* popup = Open(12);
    ASSERT_TRUE(popup);
    popup->ButtonBack->onClick.Invoke();
    host.Step(2);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), popup);
    host.StepSeconds(1.1);
    popup->ButtonBack->onClick.Invoke();
    host.Step(2);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr);
}

// Id 999 matches no track, so no pack can be looked up and the field stays null. Code that uses
// the pack has to allow for that, and the no button must still close the notice.
TEST_F(StoreNotice, ATrackMissingFromTheCatalogueStillOpensWithoutAPack) {
    auto* popup = Open(999);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->pack);
    popup->ButtonNo->onClick.Invoke();
    host.Step(2);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr);
}

}  // namespace
