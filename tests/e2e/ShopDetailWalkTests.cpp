// The trade shop's star-bit tab walked for the two product kinds it sells besides tickets and backgrounds: the
// hit-sound set and the sticker are each bought with star bits from their grid cell, then opened in their
// detail panel, which shows the item's picture or sticker and its name; the bought set is then chosen in the
// hit-sound chooser and its bank plays, and the bought sticker's template stands on the play screen's layer.

#include <gtest/gtest.h>

#include <string>

#include "e2e/GameWalk.h"
#include "e2e/ShopWalkKit.h"
#include "engine/audio/SoundBanks.h"
#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/SceneLobby.h"
#include "features/settings/charming/PopupCharming.h"
#include "features/shop/ControlShopManagerTabItem.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/TabShopSubItemType.h"
#include "features/shop/TabShopType.h"
#include "features/shop/frame/ControlShopContentBase.h"
#include "features/shop/products/ControlProductDetailKinds.h"
#include "features/shop/products/PopupShop.h"
#include "features/shop/trade/ControlGridShardItem.h"
#include "features/shop/trade/ControlGridShardItemUI.h"
#include "features/shop/trade/ControlShopContentTrade.h"
#include "features/shop/trade/ControlTradeShopProductGenerator.h"
#include "features/shop/trade/ControlTradeShopTabBase.h"
#include "features/shop/trade/ControlTradeShopTabSubItemBase.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/shop/Product.h"
#include "models/shop/ProductCategory.h"
#include "net/User.h"
#include "play/field/view/PlaySEManager.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "play/field/view/stickers/InstantiateSticker.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "ui/kit/settings/ControlOptionItems.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::UI::PopupManager;

// A picture the content drew: neither the placeholder of a missing key nor the empty one.
bool Drawn(const engine::Image* image) {
    return image && image->GetSprite() && !image->GetSprite()->IsPlaceholder() && image->GetSprite()->Rect().width > 8.0f;
}

class ShopDetailWalk : public e2e::ShopWalkKit {
protected:
    void SetUp() override {
        e2e::GameWalk::SetUp();
        // The window of a desktop player, kept at its size.
        engine::Screen::SetSurface(1920, 1080, 96.0f);
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
    }

    static bool ShopSettled() {
        auto* shop = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShopManager>();
        return shop && PopupManager::GetCurrentPopup() == shop && shop->time > 1.0f && !PopupManager::IsLoading() &&
               shop->CurrentShopContent() && shop->CurrentShopContent()->IsShown();
    }


    Tonvale::UI::ControlShopContentTrade* OpenTrade() {
        auto* shop = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShopManager>();
        if (!shop) return nullptr;
        for (const auto& tab : shop->ControlShopManagerTabItemList)
            if (tab && tab->ShopTabType == Tonvale::ShopTabType::TRADE) TapOn(tab->ButtonSelf->GetGameObject());
        if (!StepUntil([&] { return ShopSettled() && shop->CurrentTab == Tonvale::ShopTabType::TRADE; }, 600)) return nullptr;
        return dynamic_cast<Tonvale::UI::ControlShopContentTrade*>(shop->CurrentShopContent());
    }

    // The star-bit tab's sub-tab of that type tapped, its grid refilled.
    void OpenStarBitSubTab(Tonvale::UI::ControlShopContentTrade& trade, Tonvale::TabShopSubItemType subType) {
        for (const auto& tab : trade.ControlTradeShopTabList) {
            if (!tab || tab->tabShopType != Tonvale::TabShopType::GLIMPSE_OF_STAR) continue;
            if (!tab->IsSelected) TapOn(tab->ButtonTap->GetGameObject());
            ASSERT_TRUE(StepUntil([&] { return tab->IsOpen() && !PopupManager::IsLoading(); }, 300));
            const auto sub = tab->GetTradeShopTabItemToItemType(subType);
            ASSERT_TRUE(sub) << "the star-bit tab has no sub-tab " << static_cast<int>(subType);
            if (!sub->isSelected) TapOn(sub->ButtonSelf->GetGameObject());
            ASSERT_TRUE(StepUntil([&] { return sub->isSelected && !PopupManager::IsLoading(); }, 300));
            return;
        }
        FAIL() << "no star-bit tab";
    }


    // The cell's buy button and yes to the question: the star bits fall by the price and the item arrives.
    void BuyFromTheGrid(Tonvale::UI::ControlTradeShopProductGenerator& grid, const std::string& key, int shot) {
        SCOPED_TRACE(key);
        Tonvale::UI::ControlGridShardItem* cell = CellOf(grid, key);
        ASSERT_TRUE(cell) << "the grid does not show " << key << "; " << Where();
        const Tonvale::Models::Product product = *cell->CurrentProduct();
        EXPECT_EQ(product.MoneyType(), "starbit.default");
        // The cell shows the item's own picture.
        ASSERT_TRUE(cell->UI && cell->UI->ControlAddressableImageLoaderProductImage);
        EXPECT_TRUE(StepUntil([&] { return Drawn(cell->UI->ControlAddressableImageLoaderProductImage->ImageSelf.Get()); }, 300));
        host.Step(20);
        Shot(shot, "grid");
        const int64_t starBits = Held("starbit.default");
        ASSERT_EQ(Held(key), 0) << "a new player does not own it";
        TapOn(cell->UI->ButtonPurchase->GetGameObject());
        auto* question = WaitForPopup<Tonvale::UI::PopupYesNo>();
        ASSERT_TRUE(question) << Where();
        EXPECT_NE(question->TxtContent->GetText().find(product.ProductName()), std::string::npos) << question->TxtContent->GetText();
        TapOn(question->ButtonYes->GetGameObject());
        EXPECT_GE(ConfirmTheRewards(), 1) << "no reward shown; " << standIn.Log();
        ASSERT_TRUE(StepUntil(ShopSettled, 600)) << Where();
        EXPECT_EQ(Held("starbit.default"), starBits - product.GetFinalPrice());
        EXPECT_EQ(Held(key), 1);
    }

    // The product's detail panel of its category, opened over the shop; null when it did not open.
    template <class Panel>
    Panel* OpenDetail(const std::string& key, Tonvale::Models::ProductCategory category) {
        const Tonvale::Models::Product* product =
            Tonvale::FirstOf(Tonvale::Global::User()->Products, [&](const Tonvale::Models::Product& p) { return p.ProductKey() == key; });
        if (!product) return nullptr;
        PopupManager::ShowPopup<Tonvale::UI::PopupShop>(Tonvale::UI::PopupShopArgs(category, *product), true,
                                                        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        Panel* panel = nullptr;
        StepUntil([&] {
            auto* shop = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShop>();
            if (!shop) return false;
            for (const auto& detail : shop->ControlProductDetailItems)
                if (auto* kind = dynamic_cast<Panel*>(detail.Get()); kind && kind->IsActive() && !kind->isAnimating && !PopupManager::IsLoading())
                    panel = kind;
            return panel != nullptr;
        }, 600);
        return panel;
    }

    void CloseDetail(Tonvale::UI::CButton& close) {
        TapOn(close.GetGameObject());
        ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupShop>(); }, 600)) << Where();
    }
};

TEST_F(ShopDetailWalk, TheHitSoundSetAndTheStickerAreBoughtShownInTheirDetailAndUsed) {
    shotPrefix = "walk-shopdetail";
    ASSERT_TRUE(SignInToTheHome("detailshopper", "Detail", false)) << standIn.Log() << Where();
    TapOn(Current<Tonvale::UI::SceneLobby>()->ControlLobbyShop->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil(ShopSettled, 1200)) << Where();
    auto* trade = OpenTrade();
    ASSERT_TRUE(trade) << Where();

    using Sub = Tonvale::TabShopSubItemType;
    OpenStarBitSubTab(*trade, Sub::GLIMPSE_OF_STAR_INGAME_CHARMING);
    BuyFromTheGrid(*trade->ControlTradeShopProductGenerator, "sfx.sample_chimes", 1);
    OpenStarBitSubTab(*trade, Sub::GLIMPSE_OF_STAR_PLAYDECO);
    BuyFromTheGrid(*trade->ControlTradeShopProductGenerator, "playdeco.sample_star", 2);

    // The hit-sound set's detail: its picture and name; its buy button stays whatever is owned.
    auto* charming = OpenDetail<Tonvale::UI::ControlProductCharmingDetailItem>("sfx.sample_chimes", Tonvale::Models::ProductCategory::CHARMING);
    ASSERT_TRUE(charming) << Where();
    EXPECT_TRUE(Drawn(charming->ImageCharming.Get()));
    EXPECT_EQ(charming->TextTitle->GetText(), "Wind Chimes");
    EXPECT_TRUE(charming->CTR_PurchaseButton->GetGameObject().ActiveInHierarchy());
    host.Step(20);
    Shot(3, "charming-detail");
    CloseDetail(*charming->ButtonClose);

    // The sticker's detail: the sticker itself under its place and its name; bought, no buy button.
    auto* sticker = OpenDetail<Tonvale::UI::ControlProductStickerDetailItem>("playdeco.sample_star", Tonvale::Models::ProductCategory::PLAYDECO);
    ASSERT_TRUE(sticker) << Where();
    ASSERT_TRUE(sticker->StickerSelf) << "no sticker template for the product";
    EXPECT_TRUE(StepUntil([&] { return Drawn(sticker->StickerSelf->ImageMain.Get()); }, 300));
    EXPECT_EQ(sticker->TextTitle->GetText(), "Lucky Star");
    EXPECT_FALSE(sticker->CTR_PurchaseButton->GetGameObject().ActiveInHierarchy());
    host.Step(20);
    Shot(4, "sticker-detail");
    CloseDetail(*sticker->ButtonClose);

    // The bought set chosen in the hit-sound chooser, which lists it unlocked.
    PopupManager::ShowPopup<Tonvale::UI::PopupCharming>(Tonvale::UI::PopupCharmingArgs(), false, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    auto* chooser = WaitForPopup<Tonvale::UI::PopupCharming>();
    ASSERT_TRUE(chooser) << Where();
    Tonvale::ControlCharmingItem* chimes = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& entry : chooser->CharmingItemList)
            if (entry && entry->GetGameObject().ActiveInHierarchy() && entry->Item && entry->Item->Key == "sfx.sample_chimes") chimes = entry.Get();
        return chimes != nullptr;
    }, 300));
    EXPECT_FALSE(chimes->IsLock);
    EXPECT_TRUE(StepUntil([&] { return Drawn(chimes->ImageSelf.Get()); }, 300));
    TapOn(chimes->ButtonSelf->GetGameObject());
    host.Step(20);
    Shot(5, "charming-chooser");
    TapOn(chooser->ButtonOK->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupCharming>(); }, 600)) << Where();
    EXPECT_EQ(Tonvale::UserConfigs::CharmingKey.Value(), "sfx.sample_chimes");
    // The play sets the chosen set up: its own bank, whose perfect sound plays.
    engine::Ref<engine::GameObject> field = engine::GameObject::Create("PlaySE");
    auto& manager = field->AddComponent<Tonvale::UI::PlaySEManager>();
    ASSERT_TRUE(RunTask(Tonvale::UI::PlaySEManager::SetupPlaySEAsync(Tonvale::UserConfigs::CharmingKey.Value(), 50)));
    EXPECT_EQ(manager.PlaySE_perfect, "playSE_perfect_sample_chimes");
    EXPECT_TRUE(engine::SoundBanks::IsLoaded("sample_chimes"));
    EXPECT_NE(engine::SoundBanks::PostEvent(manager.PlaySE_perfect, *field), 0u);

    // The bought sticker's template, as the sticker editor and the play screen load it.
    VodiVoza::InstantiateSticker placed("playdeco.sample_star");
    ASSERT_TRUE(RunTask(placed.Load()));
    ASSERT_TRUE(placed.ResultSticker) << "no sticker template";
    EXPECT_TRUE(StepUntil([&] { return Drawn(placed.ResultSticker->ImageMain.Get()); }, 300));
}

}  // namespace
