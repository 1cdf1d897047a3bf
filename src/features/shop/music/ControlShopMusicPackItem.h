#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/shop/Product.h"

namespace engine {
class GameObject;
}

namespace Tonvale {
class SlidingRichText;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlPackIconLoader;

// A music pack product's row: its pack's title and icon, its discount, the discount of a bundle that
// holds it, its bought mark and its new badge. A tap clears the badge for the player and selects it.
class ControlShopMusicPackItem : public engine::Component {
public:
    void Awake() override;
    void Setup(const Models::Product& product);
    void RefreshUI();
    void SetUISelect(bool isSelect);
    void RefreshAlarm();
    void SetAction(std::function<void(ControlShopMusicPackItem&)> action) { actionSelect = std::move(action); }
    void OnClickSelf();
    bool IsSelected() const;

    engine::Ref<engine::GameObject> RectUnselect;
    engine::Ref<CRichText> TextPackTitle;
    engine::Ref<engine::GameObject> RectSelect;
    engine::Ref<Tonvale::SlidingRichText> TextPackTitleSliding;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::GameObject> RectDiscount;
    engine::Ref<CRichText> TextDiscount;
    engine::Ref<engine::GameObject> RectBundleSale;
    engine::Ref<CRichText> TextBundleSale;
    engine::Ref<engine::GameObject> RectPurchased;
    engine::Ref<engine::GameObject> RectAlarm;
    // Only the bundle detail touches it: it hides it.
    engine::Ref<engine::GameObject> RectSale;
    engine::Ref<UI::ControlPackIconLoader> ControlPackIconLoader;

    std::optional<Models::Product> CurrentProduct;
    std::optional<Models::Pack> CurrentPack;
    std::function<void(ControlShopMusicPackItem&)> actionSelect;
};

// A single-track product's row: its track's title, its sale, its bought mark and its new badge.
class ControlShopMusicSingleItem : public engine::Component {
public:
    void Awake() override;
    void Setup(const Models::Product& product);
    void RefreshUI();
    void SetUISelect(bool isSelect);
    void RefreshAlarm();
    void SetAction(std::function<void(ControlShopMusicSingleItem&)> action) { actionSelect = std::move(action); }
    void OnClickSelf();
    bool IsSelected() const;

    engine::Ref<engine::GameObject> RectUnselect;
    engine::Ref<CRichText> TextTrackTitle;
    engine::Ref<engine::GameObject> RectSelect;
    engine::Ref<Tonvale::SlidingRichText> TextTrackTitleSliding;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::GameObject> RectSale;
    engine::Ref<CRichText> TextSale;
    engine::Ref<engine::GameObject> RectPurchased;
    engine::Ref<engine::GameObject> RectAlarm;

    std::optional<Models::Product> CurrentProduct;
    std::optional<Models::Track> CurrentTrack;
    std::function<void(ControlShopMusicSingleItem&)> actionSelect;
};

// The pack a pack product unlocks and the track a single-track product is, first match by item key.
std::optional<Models::Pack> PackOfProduct(const Models::Product& product);
std::optional<Models::Track> TrackOfProduct(const Models::Product& product);
// The released tracks of the pack.
int32_t ReleasedTrackCount(int64_t packID);

}  // namespace Tonvale::UI
