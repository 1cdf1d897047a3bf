// The tabbed shop: the tab it opens on, what its tabs switch, the top bar's extra slots, the gacha
// question and what closes it; and a screenshot of a tab.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "features/shop/ControlShopManagerTabItem.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/ProductHelper.h"
#include "features/shop/frame/ControlShopContentBase.h"
#include "features/shop/music/ControlShopContentMusic.h"
#include "features/shop/music/ControlShopMusicBundleManager.h"
#include "features/shop/trade/ControlShopContentCurrency.h"
#include "features/shop/trade/ControlShopContentTrade.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::ShopTabType;
using Tonvale::UI::ControlShopContentCurrency;
using Tonvale::UI::ControlShopContentMusic;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupShopManager;
using Tonvale::UI::PopupShopManagerArgs;
using Tonvale::UI::PopupYesNo;
using VodiVoza::UI::IndicatorFlags;

// Opens the real shop popup over a small made-up user and drives it through its tabs, buttons and
// questions. Open shows the popup and steps until its first panel is ready; Tab, Content and Slots
// then find the pieces a test clicks or reads. The tab, action and product given to Open decide
// which panel and sub-tab come up, and the top bar's slots follow the panel shown. The shop reads
// products, bundles and balances from the global user, so a test that needs other data replaces it
// before opening.
class ShopManager : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        auto user = std::make_shared<Tonvale::User>();
        user->ID = 9;
        user->Token = "tok";
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 2, "key": "fragment"}, {"pk": 3, "key": "darkmatter"}, {"pk": 4, "key": "energy.green"},
                {"pk": 5, "key": "starbit.default"}, {"pk": 6, "key": "stardust.default"}])",
            tests::nodes::Item);
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 1, "ItemPk": 2, "amount": 3000}])", tests::nodes::Holding);
        // An empty list rather than a null one: most tests here need no products, only the tabs
        // around them.
        user->Products = tests::nodes::Records<Tonvale::Models::Product>("[]", tests::nodes::Product);
        // Bundle 3 names a product the catalogue lacks, so it is not bought.
        user->ProductBundles = tests::nodes::Records<Tonvale::Models::ProductBundle>(
            R"([{"pk": 3, "key": "productbundle.sample", "order": 0, "productKeys": ["product.missing"], "moneyType": "fragment",
                 "discountPercentage": 10, "state": 1, "cashBundleStoreKeys": []}])");
        Tonvale::Global::SetUser(user);
    }

    // Shows the shop and returns it, or null if it did not open within the limit, so callers
    // assert on the result. `action` names a sub-tab such as "currency_energy", and `product`
    // picks an entry to open, with 0 for none.
    PopupShopManager* Open(ShopTabType tab, std::string action, int64_t product) {
        // Kept in the fixture because the back-button test later waits for this operation to
        // finish. A second Open replaces it.
        operation = PopupManager::ShowPopupAsync<PopupShopManager>(PopupShopManagerArgs(tab, std::move(action), product), true,
                                                                   IndicatorFlags::DO_NOT_OVERRIDE);
        host.StepUntil([this] { return operation->Popup() != nullptr || PopupManager::IsPopupOpend<PopupShopManager>(); }, 40);
        host.Step(30);  // the opening clips, then the first panel
        return PopupManager::GetPopupFromOpenPopup<PopupShopManager>();
    }
    // Returns the top bar's keys in display order, so the comparisons in the tests check the order
    // as well as the set.
    static std::vector<std::string> Slots(const PopupShopManager& shop) {
        std::vector<std::string> keys;
        for (const auto& item : shop.MultiPurposeItemKey.MultiPurposeItemKeyList()) keys.push_back(item.Key);
        return keys;
    }
    // Throws when the tab is missing, since a reference cannot be null; the test then fails with
    // that message.
    static Tonvale::UI::ControlShopManagerTabItem& Tab(PopupShopManager& shop, ShopTabType type) {
        for (const auto& tab : shop.ControlShopManagerTabItemList)
            if (tab && tab->ShopTabType == type) return *tab;
        throw std::runtime_error("no such tab");
    }
    // Finds the panel by its type. An empty entry is passed over, as a dynamic_cast of null gives
    // null, and null comes back when no panel matches.
    template <class T>
    static T* Content(PopupShopManager& shop) {
        for (const auto& content : shop.ControlShopContentList)
            if (auto* found = dynamic_cast<T*>(content.Get())) return found;
        return nullptr;
    }

    // Empty until Open is called, so code that reads it needs an earlier Open.
    std::optional<Tonvale::UI::PopupAsyncOperation<PopupShopManager>> operation;
};

TEST_F(ShopManager, TheCurrencyTabOpensOnTheSubTabItsActionNames) {
    struct Case {
        const char* action;
        ControlShopContentCurrency::ShopCurrencyContentType type;
        bool visitsEnergy;
    };
    // Only the two named actions pick a sub-tab; "none" and an empty action both fall back to
    // fragments.
    const Case cases[] = {{"currency_energy", ControlShopContentCurrency::ShopCurrencyContentType::ENERGY, true},
                          {"currency_darkmatter", ControlShopContentCurrency::ShopCurrencyContentType::DARKMATTER, false},
                          {"none", ControlShopContentCurrency::ShopCurrencyContentType::FRAGMENT, false},
                          {"", ControlShopContentCurrency::ShopCurrencyContentType::FRAGMENT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The visit time is a setting that outlives the popup. The energy case runs first and
        // writes it, so without the reset the later cases would see a visit they did not make.
        Tonvale::UserConfigs::EnergyShopTime.SetValue(0);
        PopupShopManager* shop = Open(ShopTabType::CURRENCY, c.action, 0);
        ASSERT_TRUE(shop);
        EXPECT_EQ(shop->PopupTitle(), "shop_manager");
        EXPECT_EQ(shop->IndicatorFlags(), IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
        auto* currency = Content<ControlShopContentCurrency>(*shop);
        ASSERT_TRUE(currency);
        EXPECT_EQ(shop->CurrentShopContent(), currency);
        EXPECT_TRUE(currency->IsShown());
        EXPECT_EQ(currency->SelectedType(), c.type);
        EXPECT_EQ(Tonvale::UserConfigs::EnergyShopTime.Value() != 0, c.visitsEnergy);
        // The three slots belong to the currency panel as a whole and are the same on each of its
        // sub-tabs.
        EXPECT_EQ(Slots(*shop), (std::vector<std::string>{"fragment", "darkmatter", "energy.green"}));
        // The old shop has to be gone before the next case, or Open would find it and return it at
        // once.
        PopupManager::CloseAllPopup();
        host.Step(2);
    }
}

TEST_F(ShopManager, SwitchingToMusicLeavesOnlyTheFragmentSlotAndTheSelectedTabDoesNotReload) {
    PopupShopManager* shop = Open(ShopTabType::CURRENCY, "currency_energy", 0);
    ASSERT_TRUE(shop);
    auto* currency = Content<ControlShopContentCurrency>(*shop);
    // The tab that is open again: nothing reloads, so the energy sub-tab stays.
    shop->ChangeShopTabFromTabType(ShopTabType::CURRENCY);
    host.Step(2);
    EXPECT_EQ(currency->SelectedType(), ControlShopContentCurrency::ShopCurrencyContentType::ENERGY);
    // Goes through the tab's own click handler, while the other switches in this test call the
    // shop directly.
    Tab(*shop, ShopTabType::MUSIC).OnClickTabItem();
    host.Step(2);
    EXPECT_EQ(shop->CurrentTab, ShopTabType::MUSIC);
    // Panels stay in the list when another tab is chosen; only their shown state changes, which is
    // why `currency` can still be asked here.
    EXPECT_FALSE(currency->IsShown());
    EXPECT_TRUE(Content<ControlShopContentMusic>(*shop)->IsShown());
    EXPECT_EQ(Slots(*shop), std::vector<std::string>{"fragment"});
    // The trade panel's slots, then back: the slots follow the shown panel.
    shop->ChangeShopTabFromTabType(ShopTabType::TRADE);
    host.Step(2);
    EXPECT_EQ(Slots(*shop), (std::vector<std::string>{"starbit.default", "stardust.default"}));
    // Nothing asked for a trade section, so this is the one the panel picks by itself.
    EXPECT_EQ(Content<Tonvale::UI::ControlShopContentTrade>(*shop)->SelectedSubItem(), Tonvale::TabShopSubItemType::STARDUST_CHARACTERSKIN);
}

TEST_F(ShopManager, NoToTheGachaQuestionKeepsTheTab) {
    PopupShopManager* shop = Open(ShopTabType::TRADE, "none", 0);
    ASSERT_TRUE(shop);
    // The gacha tab leads away from the shop, so a click asks first and the current tab must not
    // change before the answer.
    Tab(*shop, ShopTabType::GACHA).OnClickTabItem();
    host.StepUntil([] { return PopupManager::IsPopupOpend<PopupYesNo>(); }, 20);
    auto* question = PopupManager::GetPopupFromOpenPopup<PopupYesNo>();
    ASSERT_TRUE(question);
    // Two texts are nested: the scene's localised title is put into the common "move to" question.
    EXPECT_EQ(question->TxtContent->GetText(), Tonvale::L::Get("moveto.common", Tonvale::L::Get("scene.gacha.title")));
    question->Result = false;
    question->Close();
    host.Step(3);
    EXPECT_EQ(shop->CurrentTab, ShopTabType::TRADE);
    EXPECT_TRUE(Content<Tonvale::UI::ControlShopContentTrade>(*shop)->IsShown());
    // Only the question has gone; the shop is the one popup left.
    EXPECT_EQ(PopupManager::Count(), 1);
}

TEST_F(ShopManager, TheBackKeyNeverClosesItAndTheBackButtonFirstClosesAnOpenBundleDetail) {
    // The product argument is read as a bundle key here: 3 is the bundle made in SetUp, so the
    // shop opens straight on its detail.
    PopupShopManager* shop = Open(ShopTabType::MUSIC, "music_bundle", 3);
    ASSERT_TRUE(shop);
    auto* music = Content<ControlShopContentMusic>(*shop);
    ASSERT_TRUE(music);
    ASSERT_TRUE(music->CurrentContent());
    EXPECT_EQ(music->CurrentContent()->ShopMusicContentType(), Tonvale::ShopMusicContentType::BUNDLE);
    EXPECT_TRUE(music->IsProductBundleDetailOpen());
    auto* bundles = music->GetContent<Tonvale::UI::ControlShopMusicBundleManager>(Tonvale::ShopMusicContentType::BUNDLE);
    ASSERT_TRUE(bundles && bundles->currentProductBundle);
    EXPECT_EQ(bundles->currentProductBundle->ProductBundleID, 3);
    // Escape stands for the back key. The steps after it leave time for a close to take effect, so
    // a count of 1 means the key was ignored.
    host.TapKey(engine::KeyCode::Escape);
    host.Step(5);
    EXPECT_EQ(PopupManager::Count(), 1);
    // The first press is used up by the bundle detail: it closes and the shop stays.
    shop->ButtonBack->onClick.Invoke();
    host.Step(2);
    EXPECT_FALSE(music->IsProductBundleDetailOpen());
    EXPECT_EQ(PopupManager::Count(), 1);
    // With no detail open, the same button now closes the shop. The wait is on the operation,
    // which finishes only once the popup has closed.
    shop->ButtonBack->onClick.Invoke();
    host.StepUntil([this] { return operation->IsFinished(); }, 30);
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(ShopManager, TheMusicTabFallsBackToPacksOnceEveryBundleIsBought) {
    // An empty list stands for every bundle being bought. It is set before Open, because the shop
    // chooses its music section while opening.
    Tonvale::Global::User()->ProductBundles = std::make_shared<std::vector<Tonvale::Models::ProductBundle>>();
    PopupShopManager* shop = Open(ShopTabType::MUSIC, "music_bundle", 3);
    ASSERT_TRUE(shop);
    auto* music = Content<ControlShopContentMusic>(*shop);
    ASSERT_TRUE(music->CurrentContent());
    // The arguments are those of the back-button test, which landed on the bundle section; with
    // nothing left there the request is dropped and packs are shown.
    EXPECT_EQ(music->CurrentContent()->ShopMusicContentType(), Tonvale::ShopMusicContentType::PACK);
    EXPECT_FALSE(music->IsProductBundleDetailOpen());
}

// Not enough dark matter while the shop is open: yes only switches it to its currency tab.
TEST_F(ShopManager, AShortDarkMatterPromptSwitchesAnOpenShop) {
    // Starts on the music tab, so that a move to the currency tab can be seen.
    PopupShopManager* shop = Open(ShopTabType::MUSIC, "none", 0);
    ASSERT_TRUE(shop);
    bool ended = false;
    // `ended` is passed as a parameter and not captured: a coroutine copies its parameters into
    // its own frame, while captures live in the lambda object.
    auto flow = [](bool* done) -> engine::Task<void> {
        auto prompt = Tonvale::Helper::ProductHelper::ShowPopupNotEnoughMoney("darkmatter");
        co_await prompt;
        *done = true;
    };
    VodiVoza::LoomTaskExtension::Run(flow(&ended));
    host.StepUntil([] { return PopupManager::IsPopupOpend<PopupYesNo>(); }, 20);
    auto* question = PopupManager::GetPopupFromOpenPopup<PopupYesNo>();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->TxtContent->GetText(), Tonvale::L::Get("popup.notenoughmoney.darkmatter"));
    question->Result = true;
    question->Close();
    host.StepUntil([&ended] { return ended; }, 20);
    EXPECT_TRUE(ended);
    // Still one popup, so the prompt used the open shop and did not stack a second one on it.
    EXPECT_EQ(PopupManager::Count(), 1);
    EXPECT_EQ(shop->CurrentTab, ShopTabType::CURRENCY);
    // Dark matter was short, yet the fragment sub-tab shows: switching an open shop changes the
    // tab only. The "currency_darkmatter" action takes effect when the prompt has to open a new
    // shop, as the next test checks.
    EXPECT_EQ(Content<ControlShopContentCurrency>(*shop)->SelectedType(), ControlShopContentCurrency::ShopCurrencyContentType::FRAGMENT);
}

// Each currency's prompt: the shop's currencies ask and open the currency tab, others only tell.
TEST_F(ShopManager, EachCurrencyHasItsOwnNotEnoughPrompt) {
    struct Case {
        const char* key;
        const char* text;
        const char* action;  // nullptr: an alert, no shop
    };
    // The action is what a newly opened shop receives. Both kinds of fragments pass "none", and
    // only dark matter names its sub-tab. Starbits are not sold on the currency tab, so that row
    // has neither a text of its own nor an action.
    const Case cases[] = {{"fragment", "popup.notenoughmoney.fragment", "none"},
                          {"fragment.hard", "popup.notenoughmoney.fragment_hard", "none"},
                          {"darkmatter", "popup.notenoughmoney.darkmatter", "currency_darkmatter"},
                          {"starbit.default", nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        VodiVoza::LoomTaskExtension::Run(Tonvale::Helper::ProductHelper::ShowPopupNotEnoughMoney(c.key));
        // Waits for any popup, since the type depends on the case and is checked by the casts
        // below.
        host.StepUntil([] { return PopupManager::GetCurrentPopup() != nullptr; }, 20);
        if (!c.action) {
            auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
            ASSERT_TRUE(alert);
            // One shared text serves the other currencies, with the item's name filled in, so the
            // key must exist among the user's items.
            EXPECT_EQ(alert->TxtContent->GetText(), Tonvale::L::Get("popup.notenoughmoney.etc", Tonvale::Global::User()->ItemOfKey(c.key)->Name()));
            PopupManager::CloseAllPopup();
            host.Step(2);
            continue;
        }
        auto* question = dynamic_cast<PopupYesNo*>(PopupManager::GetCurrentPopup());
        ASSERT_TRUE(question);
        EXPECT_EQ(question->TxtContent->GetText(), Tonvale::L::Get(c.text));
        question->Result = true;
        question->Close();
        // No shop is open in this test, so the prompt has to open one itself after the yes.
        host.StepUntil([] { return PopupManager::IsPopupOpend<PopupShopManager>(); }, 20);
        auto* shop = PopupManager::GetPopupFromOpenPopup<PopupShopManager>();
        ASSERT_TRUE(shop);
        // The popup keeps its arguments under a general type, so the cast also checks that it was
        // opened with shop arguments.
        const auto* args = dynamic_cast<const PopupShopManagerArgs*>(shop->OpenedWith.get());
        ASSERT_TRUE(args);
        EXPECT_EQ(args->ShopTabType, ShopTabType::CURRENCY);
        EXPECT_EQ(args->TargetAction, c.action);
        EXPECT_EQ(args->TargetProductID, 0);
        // Clears the shop before the next case; otherwise it would count as open and the prompt
        // would only switch its tab.
        PopupManager::CloseAllPopup();
        host.Step(2);
    }
}

TEST_F(ShopManager, ScreenshotOfTheCurrencyTab) {
    SwitchTo<frametest::SceneAlpha>();
    PopupShopManager* shop = Open(ShopTabType::CURRENCY, "currency_energy", 0);
    ASSERT_TRUE(shop);
    // Extra steps on top of those in Open, so that the panel has settled before the picture is
    // taken.
    host.Step(10);
    const std::string name = "shop_currency_tab.png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // Setting this variable keeps a copy outside the test folder for a person to look at. Its
    // result is not checked, so a folder that cannot be written does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    // Only checks that the file loads as an image; the pixels are not compared with anything.
    EXPECT_TRUE(engine::Texture::Load(path));
    EXPECT_EQ(Content<ControlShopContentCurrency>(*shop)->SelectedType(), ControlShopContentCurrency::ShopCurrencyContentType::ENERGY);
}

// The trade tab's stardust outfits in its grid, one bought and one the balance cannot meet.
TEST_F(ShopManager, ScreenshotOfTheTradeSectionsGrid) {
    SwitchTo<frametest::SceneAlpha>();
    auto user = Tonvale::Global::User();
    // Replaces the fragments from SetUp with 150 of item 6, the stardust that these products cost.
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 1, "ItemPk": 6, "amount": 150}])", tests::nodes::Holding);
    nlohmann::json products = nlohmann::json::array();
    const char* keys[] = {"product.sample_nightfall", "product.sample_open_sea", "track.sample_neon_drift", "track.sample_switchback", "product.sample_darkmatter_bonus"};
    // Prices rise by 40: 60, 100, 140, 180 and 220, with the second discounted to 40. A balance of
    // 150 therefore covers the first three and not the last two. The fourth also has a weekly
    // refresh, so the grid shows products in different states.
    for (int i = 0; i < 5; ++i)
        products.push_back(tests::nodes::Product({{"pk", 70 + i}, {"key", keys[i]}, {"category", 4}, {"ProductGroupPk", 2}, {"order", i},
                                                  {"moneyType", "stardust.default"}, {"price", 60 + 40 * i}, {"discountedPrice", i == 1 ? 40 : 60 + 40 * i},
                                                  {"state", 1}, {"refreshPeriod", i == 3 ? "weekly" : ""}, {"limitCount", 2},
                                                  {"items", nlohmann::json::array({{{"key", "stardust.default"}, {"value", 1}}})}}));
    // Has to happen before Open, because the panel builds its grid from the global user's
    // products.
    user->Products = tests::nodes::Records<Tonvale::Models::Product>(products.dump().c_str(), tests::nodes::Product);
    PopupShopManager* shop = Open(ShopTabType::TRADE, "none", 0);
    ASSERT_TRUE(shop);
    host.Step(20);
    auto* trade = Content<Tonvale::UI::ControlShopContentTrade>(*shop);
    ASSERT_TRUE(trade);
    // "none" names no section, so both values are the trade panel's defaults, and the products
    // above have to fit that section to be in the picture.
    EXPECT_EQ(trade->SelectedTab(), Tonvale::TabShopType::STARDUST);
    EXPECT_EQ(trade->SelectedSubItem(), Tonvale::TabShopSubItemType::STARDUST_CHARACTERSKIN);
    const std::string name = "shop_trade_section.png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    EXPECT_TRUE(engine::Texture::Load(path));
}

}  // namespace
