// The obtain-sticker popup: which way to get the sticker it offers, the price question and the currency
// check before the purchase, the purchase against a loopback server, the sticker's size and the close.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/settings/stickers/ControlObtainButton.h"
#include "features/settings/stickers/PopupObtainSticker.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "frame/localisation/L.h"
#include "models/items/Item.h"
#include "models/items/ItemObtainCondition.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Tonvale::L;
using Tonvale::UI::PopupManager;
using namespace Tonvale::UI;
namespace Models = Tonvale::Models;

// A sticker template whose image has the given size.
void ObtainStickerTemplate(engine::GameObject& root, engine::Vector2 size) {
    // The size is set on the image, a child of RectMain, while the popup's scaling is read from
    // RectMain. The nesting therefore matters: scaling the parent shrinks the image and leaves its
    // own size untouched.
    root.AddComponent<engine::RectTransform>();
    auto& sticker = root.AddComponent<ControlSticker>();
    auto main = engine::GameObject::CreateUI("RectMain", &root);
    sticker.RectMain = engine::RectTransformOf(*main);
    auto image = engine::GameObject::CreateUI("ImageMain", main.Get());
    engine::RectTransformOf(*image)->SetSizeDelta(size);
    sticker.ImageMain = &image->AddComponent<engine::Image>();
}

// Stickers a (sold for 300 fragments), b (sold for nothing), c (earned at the gacha), d (no way), e (owned)
// and a track that is no sticker; the player holds `fragments`.
class ObtainSticker : public accounttest::AccountPopupTest {
protected:
    void SetUp() override {
        AccountPopupTest::SetUp();
        auto& registry = engine::TemplateRegistry::Main();
        // Templates are registered under the item key with "sticker_" in front. The first is twice
        // as long as the 512 units the popup allows and the second is below that limit, so the
        // size test covers both sides.
        registry.Register("sticker_playdeco.a", [](engine::GameObject& root) { ObtainStickerTemplate(root, {1024, 512}); });
        registry.Register("sticker_playdeco.b", [](engine::GameObject& root) { ObtainStickerTemplate(root, {400, 300}); });
        // The pks tie the records together: holdings point to them through ItemPk, so ItemPk 5 is
        // playdeco.e and ItemPk 9 the fragments.
        user->Items = tests::nodes::Records<Models::Item>(R"([
            {"pk": 1, "key": "playdeco.a", "category": 450}, {"pk": 2, "key": "playdeco.b", "category": 450},
            {"pk": 3, "key": "playdeco.c", "category": 450}, {"pk": 4, "key": "playdeco.d", "category": 450},
            {"pk": 5, "key": "playdeco.e", "category": 450}, {"pk": 6, "key": "track.t", "category": 51},
            {"pk": 9, "key": "fragment", "category": 0}])", tests::nodes::Item);
        // playdeco.d has no entry here and no product below, which makes it the sticker without a
        // way to get it. playdeco.c has an entry but no product.
        user->ItemObtainConditions = tests::nodes::Records<Models::ItemObtainCondition>(R"([
            {"pk": 1, "itemKey": "playdeco.a", "place": "DirodivoShop", "targetPk": 0, "state": 1},
            {"pk": 2, "itemKey": "playdeco.b", "place": "DirodivoShop", "targetPk": 0, "state": 1},
            {"pk": 3, "itemKey": "playdeco.c", "place": "Gacha", "targetPk": 8, "state": 1},
            {"pk": 5, "itemKey": "playdeco.e", "place": "DirodivoShop", "targetPk": 0, "state": 1}])");
        // A purchase is addressed by the product's pk, not the item's: buying playdeco.a, item 1,
        // posts to a path ending in 41. playdeco.e has a product as well, so the holding is what
        // keeps its price button away.
        user->Products = tests::nodes::Records<Models::Product>(R"([
            {"pk": 41, "key": "playdeco.a", "price": 300, "discountedPrice": 300, "category": 7, "items": [{"key": "playdeco.a", "value": 1}]},
            {"pk": 42, "key": "playdeco.b", "price": 0, "discountedPrice": 0, "category": 7, "items": [{"key": "playdeco.b", "value": 1}]},
            {"pk": 45, "key": "playdeco.e", "price": 10, "discountedPrice": 10, "category": 7}])", tests::nodes::Product);
        // Exactly the price of playdeco.a, the smallest amount that buys it.
        Hold(300);
        server.On("POST", "/api/buy/product/41", apitest::Reply(nullptr));
        server.On("POST", "/api/buy/product/42", apitest::Reply(nullptr));
    }
    // Replaces all holdings, so playdeco.e is written again each time; left out, it would become
    // unowned.
    void Hold(int fragments) {
        // The raw string stops right after "amount": and the number and closing brackets are
        // appended, so Hold(299) ends in "amount": 299}].
        const std::string holdings = R"([{"pk": 15, "ItemPk": 5}, {"pk": 19, "ItemPk": 9, "amount": )" + std::to_string(fragments) + "}]";
        user->UserItems = tests::nodes::Records<Models::UserItem>(holdings.c_str(), tests::nodes::Holding);
    }
    // Opens the popup as the sticker panel does and steps until its opening clips have played.
    PopupObtainSticker* OpenFor(const std::string& key) {
        PopupManager::ShowPopup<PopupObtainSticker>(PopupObtainStickerArgs(key), false, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        // The wait ends as soon as the popup counts as open, and the further 40 frames let the
        // opening clips finish. A wait that runs out is not reported here; callers assert the
        // returned pointer instead.
        host.StepUntil([] { return PopupManager::IsPopupOpend<PopupObtainSticker>(); }, 30);
        host.Step(40);
        return PopupManager::GetPopupFromOpenPopup<PopupObtainSticker>();
    }
    // A control that is not there counts as not shown, so the tests need no separate null check.
    static bool Shown(engine::Component* control) { return control && control->GetGameObject().ActiveSelf(); }
    // Reaches through the price button without a check, so it is meant for stickers that are for
    // sale.
    void TapBuy(PopupObtainSticker& popup) { Tap(*popup.ControlPurchaseButton->ButtonSelf); }
};

TEST_F(ObtainSticker, OffersThePriceButtonTheObtainButtonOrNeither) {
    // playdeco.e is in the table because it has a price and a condition and still offers neither
    // button, being owned already.
    const struct {
        const char* key;
        bool purchase;
        bool obtain;
    } cases[] = {{"playdeco.a", true, false}, {"playdeco.c", false, true}, {"playdeco.d", false, false}, {"playdeco.e", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        PopupObtainSticker* popup = OpenFor(c.key);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->LabelStickerName->GetText(), L::Get(std::string("item.name.") + c.key));
        EXPECT_EQ(Shown(popup->ControlPurchaseButton.Get()), c.purchase);
        EXPECT_EQ(Shown(popup->ControlObtainButton.Get()), c.obtain);
        // The price is read only where the button is expected: 300 for playdeco.a, its product's
        // price.
        if (c.purchase) {
            EXPECT_EQ(popup->ControlPurchaseButton->LabelPrice->GetText(), "300");
        }
        if (c.obtain) {
            // No obtain place can be opened yet: the button says so and takes no taps.
            EXPECT_FALSE(popup->ControlObtainButton->ButtonSelf->Interactable());
            EXPECT_EQ(popup->ControlObtainButton->LabelObtainText->GetText(), L::Get("popup.userprofile.cannotobtain"));
        }
        // Each popup is closed before the next key is opened, so that the lookup in OpenFor cannot
        // find the one from the pass before.
        Tap(*popup->ButtonClose);
        ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupObtainSticker>(); }, 60));
        EXPECT_FALSE(popup->IsPurchased());
    }
    // Counted after all four cases: opening and closing the popup sends nothing to the server.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ObtainSticker, AKeyThatIsNoStickerClosesAtOnce) {
    // Two ways to be no sticker: the first key is missing from the catalogue, the second is in it
    // as another kind of item.
    for (const char* key : {"playdeco.missing", "track.t"}) {
        SCOPED_TRACE(key);
        // Emptied in each pass, so that the key found below was logged by this attempt.
        log.clear();
        // Shown directly and not through OpenFor, which would wait for a popup that is not going
        // to stay open.
        PopupManager::ShowPopup<PopupObtainSticker>(PopupObtainStickerArgs(key), false, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        host.Step(5);
        EXPECT_FALSE(PopupManager::IsPopupOpend<PopupObtainSticker>());
        EXPECT_NE(log.find(key), std::string::npos);
    }
}

TEST_F(ObtainSticker, AFreeStickerIsBoughtWithoutAQuestion) {
    PopupObtainSticker* popup = OpenFor("playdeco.b");
    ASSERT_TRUE(popup);
    TapBuy(*popup);
    // Nothing in this test answers a question, so the arrival of the request shows that none held
    // the purchase back.
    ASSERT_TRUE(WaitForRequests(1));
    const auto request = server.LastRequest();
    EXPECT_EQ(request.Path, "/api/buy/product/42");
    EXPECT_EQ(request.Body, "isSubscription=0&amount=1");
    EXPECT_EQ(request.Header("Custom-Timeout"), "30");
    // The reward popup comes before the popup closes, and the opener then reads the purchase.
    ASSERT_TRUE(StepUntil([] { return Top<PopupReward3>() != nullptr; }));
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupObtainSticker>());
    // The purchase is already recorded while the reward is still on screen, before the popup
    // closes.
    EXPECT_TRUE(popup->IsPurchased());
    Top<PopupReward3>()->Close();
    // The popup closes by itself once the reward is dismissed; no tap on its close button is
    // needed.
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupObtainSticker>(); }, 60));
}

TEST_F(ObtainSticker, ThePriceIsAskedAndTheCurrencyChecked) {
    // The price is 300, so the first pass has just enough and the second is one short.
    for (const int held : {300, 299}) {
        SCOPED_TRACE(held);
        Hold(held);
        // The first pass leaves a request behind, and the second expects a count of zero.
        server.ClearRequests();
        PopupObtainSticker* popup = OpenFor("playdeco.a");
        ASSERT_TRUE(popup);
        TapBuy(*popup);
        ASSERT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));
        // The same question comes in both passes: the player is asked first, and the amount held
        // is checked after the answer.
        EXPECT_EQ(TopText(), L::Get("scene.shop.message.buy", popup->productSelf()->ProductName(), L::Get("word.fragment"), 300));
        Answer(true);
        // With enough held, yes leads to the purchase, the reward and the closing popup, as for a
        // free sticker. The rest of the loop body belongs to the pass with 299.
        if (held == 300) {
            ASSERT_TRUE(WaitForRequests(1));
            EXPECT_EQ(server.LastRequest().Path, "/api/buy/product/41");
            ASSERT_TRUE(StepUntil([] { return Top<PopupReward3>() != nullptr; }));
            Top<PopupReward3>()->Close();
            ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupObtainSticker>(); }, 60));
            EXPECT_TRUE(popup->IsPurchased());
            continue;
        }
        ASSERT_TRUE(StepUntil([] { return Top<PopupYesNo>() != nullptr; }, 30));
        // The text tells this second question from the price question, which uses the same kind of
        // popup.
        EXPECT_EQ(TopText(), L::Get("scene.dirodivo.less", L::Get("word.fragment")));
        Answer(true);
        // Ten frames give a purchase that should not happen the time to show up as a request.
        host.Step(10);
        EXPECT_EQ(server.RequestCount(), 0u);
        // Saying yes to the shortage message leaves the same popup on top, with nothing bought, so
        // it has to be closed by hand.
        EXPECT_EQ(Top<PopupObtainSticker>(), popup);
        EXPECT_FALSE(popup->IsPurchased());
        Tap(*popup->ButtonClose);
        ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupObtainSticker>(); }, 60));
    }
}

TEST_F(ObtainSticker, AFailedPurchaseShowsTheMessageAndStaysOpen) {
    // Takes the place of the success reply set for this path in SetUp. The free sticker reaches
    // the server without a question, which keeps the test to the refusal itself.
    server.On("POST", "/api/buy/product/42", accounttest::Refusal("Sold out."));
    PopupObtainSticker* popup = OpenFor("playdeco.b");
    ASSERT_TRUE(popup);
    TapBuy(*popup);
    ASSERT_TRUE(StepUntil([] { return Top<PopupAlert>() != nullptr; }));
    // The player sees the server's own words, not a general error text.
    EXPECT_EQ(TopText(), "Sold out.");
    DismissAlert();
    // After the alert is dismissed the same popup is on top again and still counts as not
    // purchased.
    EXPECT_EQ(Top<PopupObtainSticker>(), popup);
    EXPECT_FALSE(popup->IsPurchased());
}

TEST_F(ObtainSticker, ALargeStickerIsShownAtMost512UnitsLong) {
    const struct {
        const char* key;
        // The scale is 512 divided by the longer side, but no more than 1: 1024 x 512 gives 0.5
        // and is shown as 512 x 256, while 400 x 300 keeps its size and is not enlarged.
        float scale;
    } cases[] = {{"playdeco.a", 0.5f}, {"playdeco.b", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        PopupObtainSticker* popup = OpenFor(c.key);
        ASSERT_TRUE(popup && popup->controlSticker);
        // The sticker has to hang directly below the pivot, the place the popup keeps for it.
        EXPECT_EQ(popup->controlSticker->GetGameObject().Parent(), &popup->RectStickerPivot->GetGameObject());
        EXPECT_FLOAT_EQ(popup->controlSticker->RectMain->LocalScale().x, c.scale);
        // Both axes take the same factor, so the sticker keeps its proportions.
        EXPECT_FLOAT_EQ(popup->controlSticker->RectMain->LocalScale().y, c.scale);
        Tap(*popup->ButtonClose);
        ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupObtainSticker>(); }, 60));
    }
}

TEST_F(ObtainSticker, TheBackKeyLeavesItOpenAndASecondCloseDoesNothing) {
    PopupObtainSticker* popup = OpenFor("playdeco.d");
    ASSERT_TRUE(popup);
    // This is the close that the back key asks for. The popup ignores it, and two frames later it
    // is still on top.
    popup->ClosePopup();
    host.Step(2);
    EXPECT_EQ(Top<PopupObtainSticker>(), popup);

    // The tasks write to these flags through pointers, so the flags have to outlive them. The wait
    // for firstEnded further down ends the test's dependence on the first task.
    bool firstEnded = false;
    bool secondEnded = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(popup->AnimateClosePopup(), &firstEnded), VodiVoza::LoomTaskLevel::LEVEL_0);
    // The mark is set as soon as the first close starts, before its animation ends, and that is
    // when the second request arrives.
    EXPECT_TRUE(popup->isClose);
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(popup->AnimateClosePopup(), &secondEnded), VodiVoza::LoomTaskLevel::LEVEL_0);
    // The second request ends at once, while the one closing animation still plays.
    EXPECT_TRUE(secondEnded);
    EXPECT_FALSE(firstEnded);
    EXPECT_TRUE(popup->AnimationList[0]->IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return firstEnded; }, 60));
    // The popup is checked one frame after the closing task has ended.
    host.Step();
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupObtainSticker>());
}

}  // namespace
