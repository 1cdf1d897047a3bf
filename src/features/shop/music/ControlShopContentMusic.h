#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/shop/frame/ControlShopContentBase.h"
#include "features/shop/frame/ControlShopContentTabItemBase.h"
#include "features/shop/music/ControlShopMusicContentBase.h"
#include "features/shop/music/ShopMusicContentType.h"

namespace Tonvale::Models {
class ProductBundle;
}

namespace Tonvale::UI {

class ControlProductSaleProductBundle;
class ControlShopMusicTrackInfo;

// A sub-tab of the music shop; its badge says its kind of product has something new.
class ControlShopContentMusicTabItem : public ControlShopContentTabItemBase<Tonvale::ShopMusicContentType> {
public:
    void RefreshUI() override;
};

// The MUSIC panel of the tabbed shop: the bundle, pack and single-track shops behind three sub-tabs,
// beside the shared track panel. The target action picks the sub-tab; the bundle sub-tab goes once no
// bundle is left to buy; leaving the tab stops the audio preview.
class ControlShopContentMusic : public ControlShopContentBase {
public:
    Tonvale::ShopTabType ShopTabType() const override { return Tonvale::ShopTabType::MUSIC; }
    std::vector<std::string> AddMultiPurposeItemkeyList() const override { return {"fragment"}; }
    engine::Task<void> SetupAsync(std::string targetAction, int64_t targetID) override;
    void InitUI() override;
    void CloseContent() override;

    // The sub-content a target action opens: PACK for "music_pack" and anything unknown, SINGLE for
    // "music_single", BUNDLE for "music_bundle" while a released bundle is left to buy.
    static Tonvale::ShopMusicContentType ContentTypeOfAction(const std::string& targetAction);

    bool IsProductBundleDetailOpen() const;
    // Closes the open bundle detail with its sound.
    void CloseProductBundleDetail();

    void ActionSelectContentTabItem(ControlShopContentMusicTabItem& button);
    void HideProductBundleAndChangeContent();
    void ActionMoveToProductBundle(const Models::ProductBundle& bundle);

    template <class T>
    T* GetContent(Tonvale::ShopMusicContentType type) const {
        return dynamic_cast<T*>(ContentOfType(type));
    }
    ControlShopMusicContentBase* CurrentContent() const { return currentShopMusicContent.Get(); }
    ControlShopContentMusicTabItem* CurrentTabItem() const { return currentControlShopContentMusicTabItem.Get(); }
    ControlShopContentMusicTabItem* TabItemOfType(Tonvale::ShopMusicContentType type) const;

    std::vector<engine::Ref<ControlShopContentMusicTabItem>> ControlShopContentMusicTabItemList;
    engine::Ref<ControlShopContentMusicTabItem> currentControlShopContentMusicTabItem;
    engine::Ref<UI::ControlShopMusicTrackInfo> ControlShopMusicTrackInfo;
    std::vector<engine::Ref<ControlShopMusicContentBase>> ControlShopMusicContentList;
    engine::Ref<ControlShopMusicContentBase> currentShopMusicContent;
    engine::Ref<UI::ControlProductSaleProductBundle> ControlProductSaleProductBundle;

private:
    ControlShopMusicContentBase* ContentOfType(Tonvale::ShopMusicContentType type) const;
    void SetContent(Tonvale::ShopMusicContentType type);
    void SetContent(ControlShopMusicContentBase* content, int64_t targetID);
    void ChangeUICurrentContentTab(ControlShopContentMusicTabItem* button);
    void HideProductBundle();
};

}  // namespace Tonvale::UI
