/*
 * Checks the trial ticket popup: the number of held tickets it shows and the choice it reports for
 * each way of closing it. Publish sets a user with the given items and holdings, Open shows the
 * popup and waits for it, and Settle steps frames until the operation has finished. The flags are
 * read through the operation after that, when the popup has already closed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/popups/PopupTrialTicketYesNo.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupTrialTicketYesNo;
using Tonvale::UI::PopupTrialTicketYesNoArgs;
using VodiVoza::UI::IndicatorFlags;

class TrialTicketPopup : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
    }
    // `items` and `holdings` as the server sends them.
    void Publish(const char* items, const char* holdings) {
        auto user = std::make_shared<Tonvale::User>();
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(items, tests::nodes::Item);
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(holdings, tests::nodes::Holding);
        Tonvale::Global::SetUser(user);
    }
    // The popup appears some frames after the call, so this steps until the operation has one. If
    // it does not come within 20 frames, the operation is returned without a popup, which the
    // tests check for.
    Tonvale::UI::PopupAsyncOperation<PopupTrialTicketYesNo> Open() {
        auto operation = PopupManager::ShowPopupAsync<PopupTrialTicketYesNo>(PopupTrialTicketYesNoArgs(), true,
                                                                              IndicatorFlags::DO_NOT_OVERRIDE);
        host.StepUntil([&] { return operation.Popup() != nullptr; }, 20);
        return operation;
    }
    void Settle(const Tonvale::UI::PopupAsyncOperation<PopupTrialTicketYesNo>& operation) {
        host.StepUntil([&] { return operation.IsFinished(); }, 20);
    }
};

// The held amount is the holding of the catalogue item "trialticket" found by its id, not the first
// holding nor one of another item.
TEST_F(TrialTicketPopup, TheTextShowsTheHoldingOfTheTrialTicketItemOrZero) {
    struct Case {
        const char* name;
        const char* items;
        const char* holdings;
        int64_t shown;
    };
    const char* catalogue = R"([{"pk": 1, "key": "veziradovova"}, {"pk": 4, "key": "trialticket"}])";
    // In the first case "trialticket" is item 4, whose holding has 7; taking the first holding
    // would give 9. In the last case there is a holding for item 4, but no item has the key, so
    // the amount is 0 and not 9.
    for (const Case& c : {Case{"held", catalogue, R"([{"pk": 1, "ItemPk": 1, "amount": 9}, {"pk": 2, "ItemPk": 4, "amount": 7}])", 7},
                          Case{"no holding", catalogue, R"([{"pk": 1, "ItemPk": 1, "amount": 9}])", 0},
                          Case{"no catalogue item", R"([{"pk": 1, "key": "veziradovova"}])",
                               R"([{"pk": 1, "ItemPk": 4, "amount": 9}])", 0}}) {
        SCOPED_TRACE(c.name);
        Publish(c.items, c.holdings);
        EXPECT_EQ(PopupTrialTicketYesNo::HeldTrialTickets(), c.shown);
        auto operation = Open();
        ASSERT_TRUE(operation.Popup());
        EXPECT_EQ(operation.Popup()->TextTrialTicket->GetText(), "Trial tickets held: " + std::to_string(c.shown));
        // Each round closes its popup, so the next one opens on an empty stack.
        operation.Popup()->ButtonClose->onClick.Invoke();
        Settle(operation);
    }
    // Without a user the amount is zero as well.
    Tonvale::Global::SetUser(nullptr);
    EXPECT_EQ(PopupTrialTicketYesNo::HeldTrialTickets(), 0);
}

TEST_F(TrialTicketPopup, EachWayOutSetsOnlyItsOwnChoice) {
    Publish(R"([{"pk": 4, "key": "trialticket"}])", R"([{"pk": 2, "ItemPk": 4, "amount": 1}])");
    struct Case {
        const char* name;
        bool obtain;
        bool play;
    };
    // Obtain and OK each set one flag. Close and the back key leave both false, so a caller cannot
    // tell those two apart.
    for (const Case& c : {Case{"obtain", true, false}, Case{"ok", false, true}, Case{"close", false, false}, Case{"back key", false, false}}) {
        SCOPED_TRACE(c.name);
        auto operation = Open();
        ASSERT_TRUE(operation.Popup());
        const std::string name = c.name;
        if (name == "obtain") operation.Popup()->ButtonObtain->onClick.Invoke();
        if (name == "ok") operation.Popup()->ButtonOk->onClick.Invoke();
        if (name == "close") operation.Popup()->ButtonClose->onClick.Invoke();
        // Sent as a real key press that the game handles in the frames run by Settle, while the
        // other cases invoke a button directly.
        if (name == "back key") host.TapKey(engine::KeyCode::Escape);
        Settle(operation);
        ASSERT_TRUE(operation.IsFinished());
        ASSERT_TRUE(operation.Popup());
        EXPECT_EQ(operation.Popup()->IsGoObtain, c.obtain);
        EXPECT_EQ(operation.Popup()->IsGoPlayTrialticekt, c.play);
        EXPECT_EQ(PopupManager::Count(), 0);
    }
}

}  // namespace
