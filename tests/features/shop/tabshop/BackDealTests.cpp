// Duveda's back deals: which charming products are listed and in what order, the rows reused on a
// second fill, the sold-out mark, a back press ignored while a clip plays, and the line of the
// player's own character; and a screenshot.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/backdeal/ControlDuvedaBackDealItem.h"
#include "features/shop/backdeal/PopupDuvedaBackDeal.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "models/shop/Product.h"
#include "models/shop/UserProduct.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UI::ControlDuvedaBackDealItem;
using Tonvale::UI::PopupDuvedaBackDeal;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::IndicatorFlags;

// Builds one product record whose reward follows from its pk: Deal(3, 1) gives key
// "product.deal3", order 1 and three of "charming.star3". The defaults, category 8 and state 1,
// are the pair the popup lists, so a test passes other values only for a product that should be
// left out.
nlohmann::json Deal(int pk, int order, int category = 8, int state = 1) {
    return tests::nodes::Product({{"pk", pk},
                                  {"key", "product.deal" + std::to_string(pk)},
                                  {"category", category},
                                  {"state", state},
                                  {"order", order},
                                  {"price", 30},
                                  {"discountedPrice", 30},
                                  {"moneyType", "fragment"},
                                  {"refreshPeriod", "permanent"},
                                  {"limitCount", 1},
                                  {"items", nlohmann::json::array({{{"key", "charming.star" + std::to_string(pk)}, {"value", pk}}})}});
}

// Fixture for a logged-in player in a running scene. A test first calls Sell to fill the user's
// shop, then Open to show the popup, then Opened to let the opening clip finish before it looks at
// the rows.
class BackDeal : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = std::make_shared<Tonvale::User>();
        user->ID = 9;
        user->Token = "tok";
        // The last argument is the profile character; the "zove" in it picks the dialogue line
        // expected in the touch test.
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(9, "nick", "icon", "title", "border", "background.home", "character.zove"));
        // Item keys must match what Deal writes: "charming.star1" to "charming.star5" cover pks 1
        // to 5, and "fragment" is the money type. A test that sells a deal with a higher pk needs
        // another item here.
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 4, "key": "fragment", "category": 0}, {"pk": 11, "key": "charming.star1", "category": 8},
                {"pk": 12, "key": "charming.star2", "category": 8}, {"pk": 13, "key": "charming.star3", "category": 8},
                {"pk": 14, "key": "charming.star4", "category": 8}, {"pk": 15, "key": "charming.star5", "category": 8}])",
            tests::nodes::Item);
        Tonvale::Global::SetUser(user);
    }
    // Replaces both lists as a whole, so leaving out the second argument also wipes earlier
    // purchases. Call it before the popup opens, or refresh the popup afterwards.
    void Sell(const nlohmann::json& products, const char* userProducts = "[]") {
        user->Products = tests::nodes::Records<Tonvale::Models::Product>(products.dump().c_str(), tests::nodes::Product);
        user->UserProducts = tests::nodes::Records<Tonvale::Models::UserProduct>(userProducts, tests::nodes::UserProduct);
    }
    // Returns as soon as the operation has a popup, which can be while the opening clip still
    // runs. The wait is capped at 60 steps and the result may be null, so callers assert on it.
    PopupDuvedaBackDeal* Open() {
        operation = PopupManager::ShowPopupAsync<PopupDuvedaBackDeal>(Tonvale::UI::PopupDuvedaBackDealArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
        host.StepUntil([this] { return operation->Popup() != nullptr; }, 60);
        return operation->Popup();
    }
    // Waits at most 600 steps and does not report a timeout; the checks that follow have to catch
    // a clip that never ends.
    void Opened(PopupDuvedaBackDeal& popup) {
        host.StepUntil([&popup] { return !popup.IsAnimation(); }, 600);
    }
    // Wraps a task so that a plain loop can wait for it: the flag turns true only once the awaited
    // task has completed. The flag must outlive the coroutine, which holds just a pointer to it.
    static engine::Task<void> Ended(engine::Task<void> task, bool* ended) {
        co_await task;
        *ended = true;
    }
    // Reads the ids in row order and skips rows that are empty, inactive or without a product, so
    // spare rows kept from an earlier fill don't count.
    static std::vector<int64_t> ShownIds(const PopupDuvedaBackDeal& popup) {
        std::vector<int64_t> ids;
        for (const auto& row : popup.ControlDuvedaBackDealList)
            if (row && row->GetGameObject().ActiveSelf() && row->ProductSelf) ids.push_back(row->ProductSelf->ProductID());
        return ids;
    }

    std::shared_ptr<Tonvale::User> user;
    // Empty until Open runs; the back press test shows its popup another way and leaves it unset.
    std::optional<Tonvale::UI::PopupAsyncOperation<PopupDuvedaBackDeal>> operation;
};

// Only released non-consumable charming products, unsold by order, then the sold one; its row shows
// the sold-out mark instead of the price, and a second fill with fewer products reuses the rows.
TEST_F(BackDeal, ListsReleasedCharmingProductsUnsoldFirstAndMarksTheSoldOne) {
    // Product 4 drops out for its category 7 and product 5 for its state 2. Of the rest, 3 (order
    // 1) comes before 2 (order 5), and 1 goes last because it is bought, although its order 0 is
    // the lowest. That gives 3, 2, 1.
    Sell(nlohmann::json::array({Deal(1, 0), Deal(2, 5), Deal(3, 1), Deal(4, 2, 7), Deal(5, 3, 8, 2)}),
         R"([{"ProductPk": 1, "buyCount": 1, "periodicBuyCount": 1}])");
    PopupDuvedaBackDeal* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupTitle(), "duveda_backdeal");
    EXPECT_EQ(popup->IndicatorFlags(), IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    Opened(*popup);
    EXPECT_EQ(ShownIds(*popup), (std::vector<int64_t>{3, 2, 1}));
    for (const auto& row : popup->ControlDuvedaBackDealList) {
        SCOPED_TRACE(row->ProductSelf->ProductID());
        const bool sold = row->ProductSelf->ProductID() == 1;
        EXPECT_EQ(row->RectSoldOut->ActiveSelf(), sold);
        EXPECT_EQ(row->ControlPurchaseButton->GetGameObject().ActiveSelf(), !sold);
        ASSERT_TRUE(row->RewardItemSelf);
        EXPECT_EQ(row->RewardItemSelf->Key(), "charming.star" + std::to_string(row->ProductSelf->ProductID()));
        EXPECT_EQ(row->TextPurchaseLimit->GetText(), "");
        // Only the tail of the text is compared, since the item name stands in front of it. For
        // product 3 the tail is " 3 " plus the localised suffix.
        const std::string count = " " + std::to_string(row->ProductSelf->ProductID()) + " " + Tonvale::L::Get(ControlDuvedaBackDealItem::CountSuffixKey);
        const std::string text = row->TextNameAndCount->GetText();
        // The sizes are unsigned, so a text shorter than the tail would wrap the subtraction below
        // and make substr throw.
        ASSERT_GE(text.size(), count.size());
        EXPECT_EQ(text.substr(text.size() - count.size()), count);
    }

    // The purchase of product 1 is cleared here too, so the second fill has a single unsold deal.
    Sell(nlohmann::json::array({Deal(2, 5)}));
    bool ended = false;
    VodiVoza::LoomTaskExtension::Run(Ended(popup->RefreshItem(), &ended));
    host.StepUntil([&ended] { return ended; }, 60);
    EXPECT_TRUE(ended);
    EXPECT_EQ(ShownIds(*popup), (std::vector<int64_t>{2}));
    EXPECT_EQ(popup->ControlDuvedaBackDealList.size(), 3u) << "the rows are kept for the next fill";
}

// Back while opening does nothing; once open it closes after the closing clips, and a second press
// during them is ignored.
TEST_F(BackDeal, BackIsIgnoredWhileAClipPlays) {
    Sell(nlohmann::json::array({Deal(1, 0)}));
    PopupManager::ShowPopup<PopupDuvedaBackDeal>(Tonvale::UI::PopupDuvedaBackDealArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    host.StepUntil([] { return PopupManager::IsPopupOpend<PopupDuvedaBackDeal>(); }, 60);
    PopupDuvedaBackDeal* popup = PopupManager::GetPopupFromOpenPopup<PopupDuvedaBackDeal>();
    ASSERT_TRUE(popup);
    // Proves the press below lands during the opening clip; without it the test could pass or fail
    // for another reason.
    ASSERT_TRUE(popup->IsAnimation());
    popup->ButtonBack->onClick.Invoke();
    host.Step(2);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupDuvedaBackDeal>());
    Opened(*popup);
    // Checked again after the clip, because a press that was queued instead of dropped would close
    // the popup only now.
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupDuvedaBackDeal>()) << "the press during the opening was dropped";
    popup->ClosePopup();
    host.Step(1);
    EXPECT_TRUE(popup->IsAnimation());
    // Second close request while the closing clip runs; the popup must still close once and leave
    // the manager's count at 0.
    popup->ClosePopup();
    host.StepUntil([] { return !PopupManager::IsPopupOpend<PopupDuvedaBackDeal>(); }, 600);
    EXPECT_EQ(PopupManager::Count(), 0);
}

// Touching Duveda plays a line group of the profile character ("zove"), not hers; a touch while it
// plays starts nothing new.
TEST_F(BackDeal, TouchingDuvedaSpeaksALineOfThePlayersCharacter) {
    // The two keys differ only in the character part, so the text shown tells whose line was
    // picked.
    const std::string table = "key,en\nmaindialogue.zove.0.0.x.y.dialogue,Zove says hi\nmaindialogue.duveda.0.0.x.y.dialogue,Duveda here\n";
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    Sell(nlohmann::json::array());
    PopupDuvedaBackDeal* popup = Open();
    ASSERT_TRUE(popup);
    Opened(*popup);
    engine::GameObject* bubble = popup->GetGameObject().Find("RectMain/ControlCharacterDialog");
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->ActiveSelf());
    popup->ButtonCharacterDialog->onClick.Invoke();
    EXPECT_TRUE(host.StepUntil([bubble] { return bubble->ActiveSelf(); }, 60));
    // Touches again while the first line is up; the full line must still appear afterwards.
    popup->ButtonCharacterDialog->onClick.Invoke();
    engine::GameObject* text = bubble->Find("TextDialog");
    ASSERT_TRUE(text);
    // Polls for the whole line, as the bubble can be active before its text is complete. The
    // comparison after it prints the actual text on failure.
    host.StepUntil([text] { return text->GetComponent<engine::Text>()->GetText() == "Zove says hi"; }, 600);
    EXPECT_EQ(text->GetComponent<engine::Text>()->GetText(), "Zove says hi");
}

// Product 3 is bought, so the picture holds both kinds of row. The test checks that the image was
// written and loads again, not what it looks like.
TEST_F(BackDeal, ScreenshotOfTheBackDeals) {
    Sell(nlohmann::json::array({Deal(1, 0), Deal(2, 1), Deal(3, 2)}), R"([{"ProductPk": 3, "buyCount": 1, "periodicBuyCount": 1}])");
    PopupDuvedaBackDeal* popup = Open();
    ASSERT_TRUE(popup);
    Opened(*popup);
    host.Step(40);
    const std::string name = "shop_back_deal.png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // An extra copy is kept only when the environment variable names a folder; its result does not
    // affect the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    EXPECT_TRUE(engine::Texture::Load(path));
}

}  // namespace
