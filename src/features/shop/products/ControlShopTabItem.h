#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/shop/Product.h"

namespace engine {
class GameObject;
class Image;
class LayoutGroup;
class RectTransform;
class ScrollRect;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlProductCharacterItem;
class ControlProductNoteSkinItem2;
class PopupShop;
class RectRebuildLayout;

}  // namespace Tonvale::UI

// The darkmatter package of the star-fragment tab: amounts, price and discount; a tap on it or its
// price opens its detail panel, where it is bought. It drops in each time it is shown.
class ControlDarkmatterItem : public engine::Component {
public:
    void Setup(const Tonvale::Models::Product& product, Tonvale::UI::PopupShop& popupShop);

    engine::Ref<Tonvale::UI::CRichText> TextTitle;
    engine::Ref<Tonvale::UI::CRichText> TextAmount;
    engine::Ref<Tonvale::UI::CRichText> TextBonus;
    engine::Ref<Tonvale::UI::CRichText> TextPackagePrice;
    engine::Ref<Tonvale::UI::CRichText> TextOriginalPrice;
    engine::Ref<Tonvale::UI::CRichText> TextDiscountRatio;
    engine::Ref<Tonvale::UI::CButton> ButtonSelf;
    engine::Ref<Tonvale::UI::CButton> ButtonPurchase;
    engine::Ref<engine::RectTransform> RectParent;
    engine::Ref<Tonvale::UI::CImage> ImageBonus;
    engine::Ref<Tonvale::UI::CImage> ImagePackagePriceKey;
    engine::Ref<engine::RectTransform> RectFragment;
    engine::Ref<engine::RectTransform> RectUI;
    std::optional<Tonvale::Models::Product> Product;
    engine::Ref<Tonvale::UI::PopupShop> popupShop;
    float TweenDelay = 0.0f;
    engine::Sequence sequence;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// One star-fragment product of the row: title, amount and bonus.
class ControlFragmentItem : public engine::Component {
public:
    void Setup(const Tonvale::Models::Product& product);

    engine::Ref<Tonvale::UI::CRichText> TextTitle;
    engine::Ref<Tonvale::UI::CRichText> TextAmount;
    engine::Ref<Tonvale::UI::CRichText> TextBonus;
    engine::Ref<engine::RectTransform> RectParent;
    engine::Ref<Tonvale::UI::CImage> ImageBonus;
    std::optional<Tonvale::Models::Product> Product;
};

// The drop-in of a fragment slot, on its own parts.
class ControlFragmentItem2 : public engine::Component {
public:
    float TweenDelay = 0.0f;
    engine::Ref<engine::RectTransform> RectFragment;
    engine::Ref<engine::RectTransform> RectUI;
    engine::Sequence sequence;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Tonvale::UI {

// A tab panel of the product popup: it lists one family of products from the player's product list
// and opens a section by widening its mask frame by frame.
class ControlShopTabItem : public engine::Component {
public:
    // Rebuilds the content from the product list; the popup calls it again after a purchase.
    virtual engine::Task<void> RefreshAsync() = 0;
    // Keeps the popup, waits for RefreshAsync, then shows the panel.
    virtual engine::Task<void> SetupAsync(PopupShop& popup);

    void SetParentPopup(PopupShop& popup);
    // Stops the section's running animation and opens or closes it from where it is.
    void ToggleButtonEvent(bool isOn, engine::RectTransform* rectParent, engine::RectTransform* rectMask);
    // Widens the mask to the target's width at 4000 units a second, or narrows it to 0 in 0.25 s.
    engine::Task<void> RectMaskOn(engine::Ref<engine::RectTransform> rectMaskParent, engine::Ref<engine::RectTransform> rectTarget, bool isOn);

    bool IsActive() const;
    void Hide();

    engine::Ref<PopupShop> popupShop;

protected:
    // Sets up one tile per product (growing the list from `tileTemplate` under `root`), hides the tiles
    // left over from a longer list, and counts the set-ups started.
    template <class Tile>
    void SetupTiles(std::vector<engine::Ref<Tile>>& tiles, const engine::Ref<Tile>& tileTemplate, engine::RectTransform* root,
                    const std::vector<Models::Product>& products, bool placeAtZero);
    engine::Task<void> WaitTilesLoaded();

    int32_t loadCount = 0;
    int32_t expectedCount = 0;

private:
    // The section animation running for each target.
    std::vector<std::pair<engine::RectTransform*, engine::TaskHandle>> sectionTasks;
};

// Not bought before bought, then by Order, ties in list order.
std::vector<Models::Product> SortForShop(std::vector<Models::Product> products);

// The characters and their skins: two sections that open and close.
class ControlShopTabCharacterSkin : public ControlShopTabItem {
public:
    engine::Task<void> RefreshAsync() override;
    engine::Task<void> ToggleCharacterOn();
    engine::Task<void> ToggleCharacterOff();
    engine::Task<void> ToggleCharacterSkinOn();
    engine::Task<void> ToggleCharacterSkinOff();

    engine::Ref<engine::Toggle> ToggleCharacter;
    engine::Ref<engine::RectTransform> RectCharacterMask;
    engine::Ref<engine::RectTransform> RectCharacterParent;
    engine::Ref<engine::Toggle> ToggleCharacterSkin;
    engine::Ref<engine::RectTransform> RectCharacterSkinMask;
    engine::Ref<engine::RectTransform> RectCharacterSkinParent;
    engine::Ref<ControlProductCharacterItem> ControlProductCharacterItemTemplate;
    std::vector<engine::Ref<ControlProductCharacterItem>> CharacterItems;
    std::vector<engine::Ref<ControlProductCharacterItem>> CharacterSkinItems;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Task<void> SetToggle(engine::Ref<engine::Toggle> toggle, bool isOn);
};

// The star fragments and the darkmatter package.
class ControlShopTabFragment : public ControlShopTabItem {
public:
    static constexpr size_t FragmentSlots = 5;

    engine::Task<void> RefreshAsync() override;
    engine::Task<void> SetupAsync(PopupShop& popup) override;

    engine::Ref<::ControlDarkmatterItem> ControlDarkmatterItem;
    engine::Ref<engine::ScrollRect> ScrollRectFragment;
    engine::Ref<engine::LayoutGroup> LayoutGroupFragment;
    engine::Ref<RectRebuildLayout> RectRebuildFragment;
    std::vector<engine::Ref<::ControlFragmentItem>> FragmentItems;

protected:
    void OnEnable() override;
};

// The note skins on sale for good (state 1).
class ControlShopTabNoteSkin : public ControlShopTabItem {
public:
    engine::Task<void> RefreshAsync() override;
    engine::Task<void> SetupAsync(PopupShop& popup) override;

    engine::Ref<engine::LayoutGroup> LayoutContent;
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<RectRebuildLayout> RectRebuild;
    engine::Ref<ControlProductNoteSkinItem2> ControlProductNoteSkinItem2Template;
    std::vector<engine::Ref<ControlProductNoteSkinItem2>> NoteSkinItems;
};

// The packs: nothing of its own to list.
class ControlShopTabPack : public ControlShopTabItem {
public:
    engine::Task<void> RefreshAsync() override;
};

}  // namespace Tonvale::UI
