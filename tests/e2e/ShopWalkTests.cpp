// The shop walked as a player walks it against the stand-in server: from the home's shop button to the
// currency and trade tabs, one product bought with each currency the server sells with (fragments for dark
// matter, dark matter for play energy, stardust and star bits for lottery tickets), each through the
// product's buy button, the amount chooser where it has one, and the question; the top bar's amount falls
// by the price once the server has answered, and the product's items arrive; and a music pack bought from the
// music tab, whose song is then found in the song list and played to its result.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "e2e/GameWalk.h"
#include "e2e/ShopWalkKit.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/SceneLobby.h"
#include "features/shop/ControlShopManagerTabItem.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/TabShopSubItemType.h"
#include "features/shop/TabShopType.h"
#include "features/shop/frame/ControlShopContentBase.h"
#include "features/shop/music/ControlShopContentMusic.h"
#include "features/shop/music/ControlShopMusicPackItem.h"
#include "features/shop/music/ControlShopMusicPackManager.h"
#include "features/shop/music/ShopMusicContentType.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListTrack.h"
#include "models/catalogue/Track.h"
#include "play/result/SceneResult3.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/tabshop/PopupProductBuyAmount.h"
#include "features/shop/trade/ControlGridShardItem.h"
#include "features/shop/trade/ControlGridShardItemUI.h"
#include "features/shop/trade/ControlShopContentCurrency.h"
#include "features/shop/trade/ControlShopContentCurrencyTabItem.h"
#include "features/shop/trade/ControlShopContentTrade.h"
#include "features/shop/trade/ControlTradeShopProductGenerator.h"
#include "features/shop/trade/ControlTradeShopTabBase.h"
#include "features/shop/trade/ControlTradeShopTabSubItemBase.h"
#include "frame/indicator/ControlCurrencyDarkmatterSlot.h"
#include "frame/indicator/ControlCurrencyFragmentSlot.h"
#include "frame/indicator/ControlCurrencySlotBase.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/routes/Routes.h"
#include "frame/util/Global.h"
#include "models/shop/Product.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UI::PopupManager;

class ShopWalk : public e2e::ShopWalkKit {
protected:
    // The amount the top bar shows for the item, "" while it shows no slot of it.
    std::string ShownAmount(const std::string& key) const {
        for (const auto* bar : root->GetComponentsInChildren<Tonvale::UI::ControlIndicatorCurrency>()) {
            if (!bar->GetGameObject().ActiveInHierarchy()) continue;
            for (const auto& slot : bar->ControlMultiPurposeSlotList)
                if (slot && slot->GetGameObject().ActiveInHierarchy() && slot->MultiPurposeItem().Key == key && slot->TextItemAmount)
                    return slot->TextItemAmount->GetText();
            const std::pair<const char*, const Tonvale::UI::ControlCurrencySlotBase*> fixed[] = {
                {"fragment", bar->ControlCurrencyFragment.Get()}, {"darkmatter", bar->ControlCurrencyDarkmatter.Get()}};
            for (const auto& [name, slot] : fixed)
                if (key == name && slot && slot->GetGameObject().ActiveInHierarchy() && slot->TextItemAmount)
                    return slot->TextItemAmount->GetText();
        }
        return "";
    }
    // The top bar has counted the item's slot to `amount`.
    bool ShowsAmount(const std::string& key, int64_t amount) {
        const std::string wanted = Tonvale::Routes::ItemAmountText(amount);
        return StepUntil([&] { return ShownAmount(key) == wanted; }, 600);
    }

    // The shop open, its touch blocker off and no popup over it.
    static bool ShopSettled() {
        auto* shop = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShopManager>();
        return shop && PopupManager::GetCurrentPopup() == shop && shop->time > 1.0f && !PopupManager::IsLoading() &&
               shop->CurrentShopContent() && shop->CurrentShopContent()->IsShown();
    }
    Tonvale::UI::PopupShopManager* Shop() const { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShopManager>(); }

    // The shop's tab button of that section tapped; its content once shown.
    template <class Content>
    Content* OpenTab(Tonvale::ShopTabType type) {
        Tonvale::UI::PopupShopManager* shop = Shop();
        if (!shop) return nullptr;
        for (const auto& tab : shop->ControlShopManagerTabItemList)
            if (tab && tab->ShopTabType == type) TapOn(tab->ButtonSelf->GetGameObject());
        if (!StepUntil([&] { return ShopSettled() && shop->CurrentTab == type; }, 600)) return nullptr;
        return dynamic_cast<Content*>(shop->CurrentShopContent());
    }



    struct Purchase {
        const char* productKey;
        const char* money;
        // The item that arrives and how many of it a unit gives.
        const char* item;
        int64_t itemsAUnit;
        // Taps on the amount chooser's plus before applying, where the product opens one.
        int more = 0;
    };

    // The product's buy button in the grid, the amount chooser where one opens, yes to the question; the
    // money falls by the price shown, on the server's word and in the top bar, and the items arrive.
    void Buy(Tonvale::UI::ControlTradeShopProductGenerator& grid, const Purchase& p) {
        SCOPED_TRACE(p.productKey);
        Tonvale::UI::ControlGridShardItem* cell = CellOf(grid, p.productKey);
        ASSERT_TRUE(cell) << "the grid does not show " << p.productKey << "; " << Where();
        const Tonvale::Models::Product product = *cell->CurrentProduct();
        ASSERT_EQ(product.MoneyType(), p.money);
        const int64_t price = product.GetFinalPrice();
        ASSERT_GT(price, 0);
        ASSERT_TRUE(ShowsAmount(p.money, Held(p.money))) << "the top bar shows no " << p.money << " slot: \"" << ShownAmount(p.money) << "\"";
        const int64_t money = Held(p.money);
        const int64_t items = Held(p.item);
        ASSERT_TRUE(cell->UI && cell->UI->ButtonPurchase);
        EXPECT_EQ(cell->UI->TextPrice->GetText(), std::to_string(price));
        TapOn(cell->UI->ButtonPurchase->GetGameObject());

        int32_t units = 1;
        if (auto* chooser = WaitForPopup<Tonvale::UI::PopupProductBuyAmount>(60)) {
            for (int i = 0; i < p.more; ++i) TapOn(chooser->ButtonAmountPlus->GetGameObject());
            units = chooser->BuyAmount;
            EXPECT_EQ(chooser->TextAmount->GetText(), std::to_string(units));
            TapOn(chooser->ButtonApply->GetGameObject());
        } else {
            EXPECT_EQ(p.more, 0) << "no amount chooser opened";
        }
        auto* question = WaitForPopup<Tonvale::UI::PopupYesNo>();
        ASSERT_TRUE(question) << Where();
        const std::string asked = question->TxtContent->GetText();
        EXPECT_NE(asked.find(product.ProductName()), std::string::npos) << asked;
        EXPECT_NE(asked.find(std::to_string(price * units)), std::string::npos) << asked;
        TapOn(question->ButtonYes->GetGameObject());
        EXPECT_GE(ConfirmTheRewards(), 1) << "no reward shown; " << standIn.Log();
        ASSERT_TRUE(StepUntil(ShopSettled, 600)) << Where();

        EXPECT_EQ(Held(p.money), money - price * units);
        EXPECT_EQ(Held(p.item), items + p.itemsAUnit * units);
        EXPECT_TRUE(ShowsAmount(p.money, money - price * units)) << "the top bar shows \"" << ShownAmount(p.money) << "\"";
    }

    // The sub-tab button of that type in the trade tab's column, under its tab, tapped.
    void OpenTradeSubTab(Tonvale::UI::ControlShopContentTrade& trade, Tonvale::TabShopType tabType, Tonvale::TabShopSubItemType subType) {
        for (const auto& tab : trade.ControlTradeShopTabList) {
            if (!tab || tab->tabShopType != tabType) continue;
            if (!tab->IsSelected) TapOn(tab->ButtonTap->GetGameObject());
            ASSERT_TRUE(StepUntil([&] { return tab->IsOpen() && !PopupManager::IsLoading(); }, 300));
            const auto sub = tab->GetTradeShopTabItemToItemType(subType);
            ASSERT_TRUE(sub);
            if (!sub->isSelected) TapOn(sub->ButtonSelf->GetGameObject());
            ASSERT_TRUE(StepUntil([&] { return sub->isSelected && !PopupManager::IsLoading(); }, 300));
            return;
        }
        FAIL() << "no trade tab " << static_cast<int>(tabType);
    }
};

TEST_F(ShopWalk, OneProductBoughtWithEachCurrencyTheServerSells) {
    shotPrefix = "walk-shop";
    shotNumber = 0;
    ASSERT_TRUE(SignInToTheHome("shopper", "Shopper", false)) << standIn.Log() << Where();
    auto* home = Current<Tonvale::UI::SceneLobby>();
    ASSERT_TRUE(home && home->ControlLobbyShop);
    TapOn(home->ControlLobbyShop->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil(ShopSettled, 1200)) << Where();

    // The currency tab: dark matter for fragments, then play energy for that dark matter.
    auto* currency = OpenTab<Tonvale::UI::ControlShopContentCurrency>(Tonvale::ShopTabType::CURRENCY);
    ASSERT_TRUE(currency) << Where();
    const auto subTab = [&](Tonvale::UI::ControlShopContentCurrency::ShopCurrencyContentType type) {
        for (const auto& item : currency->ControlShopContentCurrencyTabItemList)
            if (item && item->Type == type) TapOn(item->ButtonSelf->GetGameObject());
        return StepUntil([&] { return currency->SelectedType() == type && !PopupManager::IsLoading(); }, 300);
    };
    using CurrencyType = Tonvale::UI::ControlShopContentCurrency::ShopCurrencyContentType;
    ASSERT_TRUE(subTab(CurrencyType::DARKMATTER));
    ASSERT_TRUE(CellOf(*currency->ControlTradeShopProductGenerator, "product.sample_darkmatter_pouch"));
    host.Step(20);
    Shot(1, "currency");
    Buy(*currency->ControlTradeShopProductGenerator, {"product.sample_darkmatter_pouch", "fragment", "darkmatter", 60});
    ASSERT_TRUE(subTab(CurrencyType::ENERGY));
    Buy(*currency->ControlTradeShopProductGenerator, {"product.sample_energy_refill", "darkmatter", "veziradovova", 10});

    // The trade tab: lottery tickets for stardust, two at once through the amount chooser, and for star bits.
    auto* trade = OpenTab<Tonvale::UI::ControlShopContentTrade>(Tonvale::ShopTabType::TRADE);
    ASSERT_TRUE(trade) << Where();
    OpenTradeSubTab(*trade, Tonvale::TabShopType::STARDUST, Tonvale::TabShopSubItemType::STARDUST_ETC);
    host.Step(20);
    Shot(2, "trade");
    Buy(*trade->ControlTradeShopProductGenerator, {"product.sample_stardust_tickets", "stardust.default", "gachaticket.basic", 1, 1});
    OpenTradeSubTab(*trade, Tonvale::TabShopType::GLIMPSE_OF_STAR, Tonvale::TabShopSubItemType::GLIMPSE_OF_STAR_ETC);
    Buy(*trade->ControlTradeShopProductGenerator, {"product.sample_starbit_tickets", "starbit.default", "gachaticket.basic", 1});

    // The stardust tickets' weekly limit counts the two bought: 3 of 5 left.
    OpenTradeSubTab(*trade, Tonvale::TabShopType::STARDUST, Tonvale::TabShopSubItemType::STARDUST_ETC);
    auto* limited = CellOf(*trade->ControlTradeShopProductGenerator, "product.sample_stardust_tickets");
    ASSERT_TRUE(limited && limited->UI->TextPurchaseLimit);
    const std::string limit = limited->UI->TextPurchaseLimit->GetText();
    EXPECT_TRUE(limit.find('3') != std::string::npos && limit.find('5') != std::string::npos) << limit;

    // Back home by the shop's back button.
    TapOn(Shop()->ButtonBack->GetGameObject());
    EXPECT_TRUE(StepUntil([] {
        auto* lobby = Current<Tonvale::UI::SceneLobby>();
        return lobby && PopupManager::Count() == 0;
    }, 600)) << Where();
}

// The Nightfall pack, which a new player does not own, bought from the music tab's pack row and its buy
// button; then in the song list, dragged row by row, its song stands as the current row and is played to
// its result.
TEST_F(ShopWalk, APackBoughtInTheMusicTabHasItsSongPlayedFromTheSongList) {
    shotNumber = 0;
    constexpr int64_t kNightfall = 2;
    ASSERT_TRUE(SignInToTheHome("packbuyer", "Buyer", false)) << standIn.Log() << Where();
    EXPECT_EQ(Held("pack.sample_nightfall"), 0) << "a new player owns the starter packs only";
    auto* home = Current<Tonvale::UI::SceneLobby>();
    ASSERT_TRUE(home && home->ControlLobbyShop);
    TapOn(home->ControlLobbyShop->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil(ShopSettled, 1200)) << Where();
    auto* music = OpenTab<Tonvale::UI::ControlShopContentMusic>(Tonvale::ShopTabType::MUSIC);
    ASSERT_TRUE(music) << Where();
    if (auto* tab = music->TabItemOfType(Tonvale::ShopMusicContentType::PACK); tab && music->CurrentTabItem() != tab) TapOn(tab->ButtonSelf->GetGameObject());
    Tonvale::UI::ControlShopMusicPackManager* packs = nullptr;
    Tonvale::UI::ControlShopMusicPackItem* row = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        packs = dynamic_cast<Tonvale::UI::ControlShopMusicPackManager*>(music->CurrentContent());
        if (!packs || PopupManager::IsLoading()) return false;
        for (const auto& shown : packs->Rows())
            if (shown && shown->GetGameObject().ActiveInHierarchy() && shown->CurrentProduct && shown->CurrentProduct->ProductKey() == "product.sample_nightfall")
                row = shown.Get();
        return row != nullptr;
    }, 600)) << "the music tab offers no Nightfall pack; " << Where();
    ASSERT_TRUE(DragIntoView(packs->ScrollPack->GetGameObject(), row->GetGameObject()));
    TapOn(row->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return packs->currentShopMusicPackItem.Get() == row && !PopupManager::IsLoading(); }, 300));
    host.Step(20);
    ExpectFinished("the music tab, Nightfall chosen");
    const int64_t price = row->CurrentProduct->GetFinalPrice();
    const int64_t fragments = Held("fragment");
    ASSERT_TRUE(packs->ControlPurchaseButton && packs->ControlPurchaseButton->ButtonSelf);
    TapOn(packs->ControlPurchaseButton->ButtonSelf->GetGameObject());
    auto* question = WaitForPopup<Tonvale::UI::PopupYesNo>();
    ASSERT_TRUE(question) << Where();
    TapOn(question->ButtonYes->GetGameObject());
    EXPECT_GE(ConfirmTheRewards(), 1) << "no reward shown; " << standIn.Log();
    ASSERT_TRUE(StepUntil(ShopSettled, 600)) << Where();
    EXPECT_EQ(Held("pack.sample_nightfall"), 1);
    EXPECT_EQ(Held("fragment"), fragments - price);
    EXPECT_TRUE(ShowsAmount("fragment", fragments - price));
    TapOn(Shop()->ButtonBack->GetGameObject());
    ASSERT_TRUE(StepUntil([] {
        auto* lobby = Current<Tonvale::UI::SceneLobby>();
        return lobby && lobby->LobbyReady && PopupManager::Count() == 0;
    }, 600)) << Where();

    // The song list dragged a row at a time until a Nightfall song is the current row.
    auto* list = OpenTheSongList();
    ASSERT_TRUE(list) << Where();
    const auto current = [&] { return list->ControlPlayListScrollView->CurrentPlayListTrack; };
    const engine::GameObject& view = list->ControlPlayListScrollView->GetGameObject();
    for (int drag = 0; drag < 40 && !(current() && current()->Track && current()->Track->PackID == kNightfall); ++drag) {
        const engine::Rect box = engine::TestHost::ScreenRect(view);
        const engine::Vector2 middle{box.x + box.width / 2.0f, box.y + box.height / 2.0f};
        host.Drag(middle, {middle.x, middle.y + box.height / 8.0f}, 8);
        StepUntil(SongListReady, 120);
        host.Step(20);
    }
    ASSERT_TRUE(current() && current()->Track && current()->Track->PackID == kNightfall) << "no Nightfall song comes to the current row";
    const int64_t trackID = current()->Track->TrackID;
    ExpectFinished("the song list on the bought pack's song");
    auto* result = PlayTheCurrentRowToItsResult();
    ASSERT_TRUE(result) << standIn.Log();
    ASSERT_TRUE(result->map);
    EXPECT_EQ(result->map->TrackID(), trackID);
    EXPECT_GT(StoredRecord(result->map->MapID()).Score, 0) << "the server keeps the play of the bought song";
    ASSERT_TRUE(BackToTheSongList(*result)) << Where();
    // A new song list, on the song played.
    list = Current<Tonvale::UI::ScenePlayList>();
    ASSERT_TRUE(list && current() && current()->Track);
    EXPECT_EQ(current()->Track->TrackID, trackID);
}

// A purchase whose reply goes wrong after the server sold it (a 500 error page, a body that is no JSON, a
// reply with one bundled holding that does not read): the network-error text is told, and before the player
// can buy again the holdings are read again, so the top bar shows what the server holds, the items bought
// among them; the server was paid once.
TEST_F(ShopWalk, APurchaseWhoseReplyFailsAfterTheServerSoldLeavesTheScreenOnTheServersHoldings) {
    tests::LoopbackHttpServer proxy;
    proxy.ForwardUnscripted(standIn.Url());
    ASSERT_TRUE(Tonvale::ServerHosts::SetServer(proxy.BaseUrl()));
    ASSERT_TRUE(SignInToTheHome("faultyshopper", "Faulty", false)) << standIn.Log() << Where();
    TapOn(Current<Tonvale::UI::SceneLobby>()->ControlLobbyShop->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil(ShopSettled, 1200)) << Where();
    auto* currency = OpenTab<Tonvale::UI::ControlShopContentCurrency>(Tonvale::ShopTabType::CURRENCY);
    ASSERT_TRUE(currency) << Where();
    using CurrencyType = Tonvale::UI::ControlShopContentCurrency::ShopCurrencyContentType;
    for (const auto& item : currency->ControlShopContentCurrencyTabItemList)
        if (item && item->Type == CurrencyType::DARKMATTER) TapOn(item->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return currency->SelectedType() == CurrencyType::DARKMATTER && !PopupManager::IsLoading(); }, 300));
    auto* cell = CellOf(*currency->ControlTradeShopProductGenerator, "product.sample_darkmatter_pouch");
    ASSERT_TRUE(cell) << Where();
    const Tonvale::Models::Product product = *cell->CurrentProduct();
    const std::string buyPath = "/api/buy/product/" + std::to_string(product.ProductID());
    const int64_t fragmentID = Tonvale::Global::User()->ItemOfKey("fragment")->ItemID;

    for (const e2e::ReplyFault& fault : e2e::FaultsAfterTheServerActed()) {
        SCOPED_TRACE(fault.name);
        proxy.On("POST", buyPath, e2e::ForwardedWith(standIn.Url(), &fault));
        const auto heldBefore = ServerHoldings();
        proxy.ClearRequests();
        cell = CellOf(*currency->ControlTradeShopProductGenerator, "product.sample_darkmatter_pouch");
        ASSERT_TRUE(cell) << Where();
        TapOn(cell->UI->ButtonPurchase->GetGameObject());
        auto* question = WaitForPopup<Tonvale::UI::PopupYesNo>();
        ASSERT_TRUE(question) << Where();
        TapOn(question->ButtonYes->GetGameObject());
        ASSERT_TRUE(StepUntil([] { return !AlertOnTop().empty(); }, 1200)) << Where();
        EXPECT_EQ(AlertOnTop(), Tonvale::L::Get("scene.message.networkerror"));
        auto* alert = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>();
        host.Step(10);
        TapOn(alert->ButtonOk->GetGameObject());
        ASSERT_TRUE(StepUntil([] { return ShopSettled() && !VodiVoza::UI::SceneManager::IsLoading(); }, 1200)) << Where();

        const auto requests = proxy.Requests();
        EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.Path == buyPath; }), 1)
            << "nothing was sent again";
        const auto heldAfter = ServerHoldings();
        EXPECT_EQ(heldAfter.at(fragmentID), heldBefore.at(fragmentID) - product.GetFinalPrice()) << "paid once";
        EXPECT_EQ(ClientHoldings(), heldAfter);
        EXPECT_TRUE(ShowsAmount("fragment", heldAfter.at(fragmentID))) << "the top bar shows \"" << ShownAmount("fragment") << "\"";
        EXPECT_TRUE(ShowsAmount("darkmatter", Held("darkmatter"))) << "the top bar shows \"" << ShownAmount("darkmatter") << "\"";
    }
}

}  // namespace
