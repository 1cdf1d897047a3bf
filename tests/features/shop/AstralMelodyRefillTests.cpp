/*
 * Checks the popup that sells "veziradovova" refills: which products it lists, how a row is drawn,
 * and what a tap, the back key and the back button do. A test first publishes a user with a fixed
 * catalogue and holdings as the global user, then opens the popup, which draws its rows from that
 * data. Animations and tasks are moved on by stepping the host between the checks. Ad tests add a
 * provider that holds its callbacks before they open the popup. The last test starts from the
 * product helper and reaches the popup through a not-enough-money question.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/shop/PopupBuyVeziraDovova.h"
#include "features/shop/ProductHelper.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/tasks/LoomTask.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AdBase.h"
#include "features/shop/HeldRewardAds.h"
#include "frame/services/AdManager.h"
#include "frame/util/Global.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "models/shop/UserProduct.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::UI::ControlVeziraDovovaProduct;
using Tonvale::UI::PopupBuyVeziraDovova;
using Tonvale::UI::PopupBuyVeziraDovovaArgs;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

using HeldRefillAds = shoptest::HeldRewardAds;

// Builds one catalogue record that the popup would list, then lets fields overwrite or extend it,
// so a caller names just what differs. The item amount is five times the pk, which makes the
// content text of a row traceable to its product: pk 4 gives 20.
nlohmann::json RefillProduct(int pk, int order, const char* money, nlohmann::json fields = nlohmann::json::object()) {
    nlohmann::json node = {{"pk", pk}, {"key", "product." + std::to_string(pk)}, {"category", 6}, {"ProductGroupPk", 1},
                           {"order", order}, {"moneyType", money}, {"price", 30}, {"discountedPrice", 30}, {"state", 2},
                           {"items", nlohmann::json::array({{{"key", "veziradovova"}, {"value", 5 * pk}}})}};
    node.update(fields);
    return node;
}

// Holds the game, the published user and the open popup for one test. Publish must run before Open
// or ProductsShown, since both depend on the global user's products.
class AstralMelodyRefill : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
    }
    // Products 1 to 5 and two that are not shown: another group (8) and another category (9).
    void Publish(int64_t heldOrgel = 12) {
        // The list order is part of the test. Products 2 and 3 share order 1 and must stay in this
        // sequence, while product 4 comes last among the three but sorts first with order 0.
        // Product 5 has state 0 and is left out of the popup as well, so 4, 2, 3, 1 remain.
        const nlohmann::json products = nlohmann::json::array({
            RefillProduct(1, 3, "astralorgel"),
            RefillProduct(2, 1, "advertisement", {{"refreshPeriod", "daily"}, {"limitCount", 3}}),
            RefillProduct(3, 1, "fragment"),
            RefillProduct(4, 0, "advertisement", {{"refreshPeriod", "daily"}, {"limitCount", 2}}),
            RefillProduct(5, 2, "fragment", {{"state", 0}}),
            RefillProduct(8, 0, "fragment", {{"ProductGroupPk", 2}}),
            RefillProduct(9, 0, "fragment", {{"category", 5}}),
        });
        auto user = std::make_shared<Tonvale::User>();
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 1, "key": "veziradovova"}, {"pk": 2, "key": "astralorgel"}, {"pk": 3, "key": "fragment"}])", tests::nodes::Item);
        // The holding points at item 2, "astralorgel", so heldOrgel is the amount that the popup
        // shows as held and that a purchase of product 1 is measured against.
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
            ("[{\"pk\": 1, \"ItemPk\": 2, \"amount\": " + std::to_string(heldOrgel) + "}]").c_str(), tests::nodes::Holding);
        user->Products = tests::nodes::Records<Tonvale::Models::Product>(products.dump().c_str(), tests::nodes::Product);
        // Product 4 has reached its daily limit.
        user->UserProducts = tests::nodes::Records<Tonvale::Models::UserProduct>(
            R"([{"ProductPk": 4, "buyCount": 9, "periodicBuyCount": 2}, {"ProductPk": 2, "buyCount": 1, "periodicBuyCount": 1}])",
            tests::nodes::UserProduct);
        Tonvale::Global::SetUser(user);
    }
    // Returns null when the popup has not appeared within the bounded wait, so callers assert the
    // result before using it. The operation is kept in the fixture because the close test later
    // asks it whether the popup has finished.
    PopupBuyVeziraDovova* Open() {
        operation = PopupManager::ShowPopupAsync<PopupBuyVeziraDovova>(PopupBuyVeziraDovovaArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
        host.StepUntil([this] { return operation->Popup() != nullptr; }, 40);
        host.Step(30);  // the opening animation
        return operation->Popup();
    }
    HeldRefillAds& InstallAds() {
        auto ads = Tonvale::AdManager::Instance;
        EXPECT_TRUE(ads);
        auto& provider = ads->GetGameObject().AddComponent<HeldRefillAds>();
        // Goes in at the front, ahead of the providers already in the list. The ad manager's game
        // object owns the component; the list is given its address.
        ads->RewardAdList.insert(ads->RewardAdList.begin(), &provider);
        return provider;
    }
    static int64_t RowProduct(const ControlVeziraDovovaProduct& row) { return row.CurrentProduct()->ProductID(); }

    // Empty until Open assigns it.
    std::optional<Tonvale::UI::PopupAsyncOperation<PopupBuyVeziraDovova>> operation;
};

TEST_F(AstralMelodyRefill, ListsTheReleasedProductsOfTheGroupByOrderKeepingTiesInListOrder) {
    Publish();
    std::vector<int64_t> ids;
    // The static list is checked first and the rows are then compared with the same ids, so a
    // wrong selection can be told from a wrong drawing.
    for (const auto& product : PopupBuyVeziraDovova::ProductsShown()) ids.push_back(product.ProductID());
    EXPECT_EQ(ids, (std::vector<int64_t>{4, 2, 3, 1}));
    PopupBuyVeziraDovova* popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Rows().size(), 4u);
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(RowProduct(*popup->Rows()[i]), ids[i]);
    EXPECT_EQ(popup->PopupTitle(), "buy_astral_melody");
    EXPECT_EQ(popup->IndicatorFlags(), IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    EXPECT_FALSE(popup->CtrPreventTouch->IsPreventActive());
}

// Ad rows show the ad price, others the currency price; only "astralorgel" rows show the held amount;
// only a periodic product has a limit text; a bought-out product is marked.
TEST_F(AstralMelodyRefill, EachRowDrawsItsPriceHoldingLimitContentAndPurchasedLook) {
    Publish(12);
    PopupBuyVeziraDovova* popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Rows().size(), 4u);
    struct Case {
        int64_t id;
        bool ad;
        bool own;
        bool limit;
        float purchased;
        std::string content;
    };
    // Listed in row order, because the loop pairs case i with row i. The contents follow from five
    // times the pk: x20, x10, x15 and x5. Product 4 has used 2 of its 2 daily purchases and is the
    // one with the purchased effect at 1.
    const std::vector<Case> cases = {{4, true, false, true, 1.0f, "x20"}, {2, true, false, true, 0.0f, "x10"},
                                     {3, false, false, false, 0.0f, "x15"}, {1, false, true, false, 0.0f, "x5"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const ControlVeziraDovovaProduct& row = *popup->Rows()[i];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(row.ObjectCostAd->ActiveSelf(), c.ad);
        EXPECT_EQ(row.ObjectCostCurrency->ActiveSelf(), !c.ad);
        if (!c.ad) {
            EXPECT_EQ(row.TextCost->GetText(), "30");
        }
        EXPECT_EQ(row.ObjectOwn->ActiveSelf(), c.own);
        if (c.own) {
            EXPECT_EQ(row.TextOwn->GetText(), "Held: 12");
        }
        EXPECT_EQ(row.TextLimit->GetText().empty(), !c.limit);
        if (c.id == 2) {
            EXPECT_EQ(row.TextLimit->GetText(), "Today 2/3");  // one of three bought today
        }
        EXPECT_FLOAT_EQ(row.EffectPurchased->effectFactor, c.purchased);
        // Compares the end of the text alone, so whatever stands before the amount does not
        // matter.
        const std::string content = row.TextContent->GetText();
        EXPECT_EQ(content.substr(content.size() - c.content.size()), c.content);
    }
}

TEST_F(AstralMelodyRefill, APurchasedProductStaysListedAndIgnoresTaps) {
    Publish();
    HeldRefillAds& ads = InstallAds();
    PopupBuyVeziraDovova* popup = Open();
    ASSERT_TRUE(popup);
    // Row 0 is product 4, whose periodic count of 2 equals its limit of 2. It is an ad product, so
    // a tap that got through would show up as an ad request.
    const ControlVeziraDovovaProduct& bought = *popup->Rows()[0];
    ASSERT_EQ(RowProduct(bought), 4);
    bought.ButtonPurchase->onClick.Invoke();
    host.Step(5);
    EXPECT_TRUE(ads.requests.empty());
    EXPECT_FALSE(SceneManager::IsLoading());
    EXPECT_EQ(PopupManager::Count(), 1);
}

// Tapping an ad row asks for an ADPLAY ad and keeps the loading overlay up until the display result;
// a "not ready" result shows its alert and buys nothing.
TEST_F(AstralMelodyRefill, AnAdProductWaitsUnderTheLoadingOverlayForTheDisplayResult) {
    Publish();
    HeldRefillAds& ads = InstallAds();
    PopupBuyVeziraDovova* popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(RowProduct(*popup->Rows()[1]), 2);
    popup->Rows()[1]->ButtonPurchase->onClick.Invoke();
    host.Step(10);
    ASSERT_EQ(ads.requests.size(), 1u);
    EXPECT_EQ(ads.requests[0], Tonvale::RewardedAdType::ADPLAY);
    EXPECT_TRUE(SceneManager::IsLoading());
    // The callback is moved to a local before it runs, so the provider no longer holds it during
    // the call. The reward callback is dropped too, which leaves the display result as the sole
    // answer to this request.
    Tonvale::ActionAdDisplayed displayed = std::move(ads.displayed);
    ads.reward = nullptr;
    displayed(Tonvale::RewardedAdDisplayResultState::AD_NOT_READY);
    host.Step(5);
    EXPECT_FALSE(SceneManager::IsLoading());
    EXPECT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>());
}

TEST_F(AstralMelodyRefill, TheBackKeyDoesNothingAndTheBackButtonClosesAfterTheAnimation) {
    Publish();
    PopupBuyVeziraDovova* popup = Open();
    ASSERT_TRUE(popup);
    host.TapKey(engine::KeyCode::Escape);
    host.Step(5);
    EXPECT_EQ(PopupManager::Count(), 1);
    popup->ButtonBack->onClick.Invoke();
    // A single step is enough to raise the touch lock, but the popup still counts as open until
    // its closing animation has run.
    host.Step();
    EXPECT_TRUE(popup->CtrPreventTouch->IsPreventActive());
    EXPECT_EQ(PopupManager::Count(), 1);
    host.StepUntil([this] { return operation->IsFinished(); }, 60);
    EXPECT_TRUE(operation->IsFinished());
    EXPECT_EQ(PopupManager::Count(), 0);
}

// Short of the price: the callback hears false at once and the currency's not-enough question follows;
// for astral melody its yes opens the refill.
TEST_F(AstralMelodyRefill, AShortPurchaseReportsFalseAndTheAstralMelodyQuestionLeadsToTheRefill) {
    // Holds 2 against a price of 30. Product 1 has the highest order, 3, so back() picks it.
    Publish(2);
    const Tonvale::Models::Product product = PopupBuyVeziraDovova::ProductsShown().back();
    ASSERT_EQ(product.MoneyType(), "astralorgel");
    std::vector<bool> heard;
    VodiVoza::LoomTaskExtension::Run(
        Tonvale::Helper::ProductHelper::TryBuyProductAsync(product, 1, [&heard](bool bought) { heard.push_back(bought); }));
    host.Step(5);
    // The callback has already run once here, while the question is still open and unanswered.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupBuyVeziraDovova>());
    PopupManager::CloseFirstPopup();
    // Waits for an empty popup stack, so that the next current popup can only be the question of
    // the second flow.
    host.StepUntil([] { return PopupManager::Count() == 0; }, 20);

    bool ended = false;
    // The flag is passed as a parameter because a coroutine copies its parameters into its own
    // frame, whereas captures stay in the lambda object.
    auto flow = [](bool* done) -> engine::Task<void> {
        co_await Tonvale::Helper::ProductHelper::ShowPopupNotEnoughMoney("veziradovova");
        *done = true;
    };
    VodiVoza::LoomTaskExtension::Run(flow(&ended));
    host.StepUntil([] { return PopupManager::GetCurrentPopup() != nullptr; }, 20);
    auto* question = dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup());
    ASSERT_TRUE(question);
    // The answer has to be in place before Close ends the question.
    question->Result = true;
    question->Close();
    host.StepUntil([] { return PopupManager::IsPopupOpend<PopupBuyVeziraDovova>(); }, 40);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupBuyVeziraDovova>());
    // The flow is still waiting while the refill is open; it ends once the refill has been closed.
    EXPECT_FALSE(ended);
    host.Step(30);
    PopupManager::GetPopupFromOpenPopup<PopupBuyVeziraDovova>()->ButtonBack->onClick.Invoke();
    host.StepUntil([&ended] { return ended; }, 60);
    EXPECT_TRUE(ended);
}

}  // namespace
