/*
 * Turns taps on placed stickers and on list rows into callbacks, and fills the rows and entries
 * that picture a sticker. The tap target hangs under the sticker's view and hands that view back,
 * while a layer row hands back the user's item that was found for it by key. Keys tie the parts
 * together: used marks come from searching a layout's entries, and locks and prices from the
 * current user's data. Layouts are read here but not changed, so a mark is as fresh as the last
 * refresh of its entry.
 */
#include "features/settings/stickers/ControlStickerParts.h"

#include <algorithm>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/base/Content.h"
#include "features/settings/StickerHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/StickerItem.h"
#include "models/shop/Product.h"
#include "net/User.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "ui/kit/deco/ControlSaleLabelItem.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

bool StickerLayoutHolds(const Models::StickerInfoList& layout, std::string_view key) {
    return std::any_of(layout.ListInfo.begin(), layout.ListInfo.end(), [&](const Models::StickerInfo& info) { return info.Key == key; });
}

void StickerPartShow(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

}  // namespace

// ---- Touch target ----

void ControlStickerAddButton::Awake() {
    if (!ButtonSelf) ButtonSelf = GetGameObject().GetComponent<engine::Button>();
    // The listener reads actionOnClick and sticker at the moment of the tap, so Setup may run
    // after Awake, or run again with another sticker, without binding the button anew.
    if (ButtonSelf) ButtonSelf->onClick.AddListener([this] {
        if (actionOnClick && sticker) actionOnClick(sticker);
    });
}

void ControlStickerAddButton::Setup(engine::Ref<UI::ControlSticker> controlSticker, std::function<void(engine::Ref<UI::ControlSticker>)> action) {
    sticker = std::move(controlSticker);
    actionOnClick = std::move(action);
    // Without a sticker the object stays where it is, and the check in the click listener makes a
    // tap do nothing.
    if (!sticker) return;
    GetGameObject().SetParent(&sticker->GetGameObject(), false);
    engine::Transform& transform = GetGameObject().GetTransform();
    transform.SetLocalPosition(engine::Vector3{});
    transform.SetLocalScale(engine::Vector3::One());
    engine::RectTransform* rect = engine::RectTransformOf(GetGameObject());
    engine::RectTransform* image = sticker->ImageMain ? engine::RectTransformOf(sticker->ImageMain->GetGameObject()) : nullptr;
    if (rect && image) rect->SetSizeDelta(image->SizeDelta());
    // The target stays dead until ControlStickerSetting switches its targets on, which it does
    // when the panel opens or a preset has been loaded.
    SetButtonInteractable(false);
}

void ControlStickerAddButton::SetButtonInteractable(bool interactable) {
    if (ButtonSelf) ButtonSelf->SetInteractable(interactable);
}

// ---- Layer-list row ----

engine::Task<void> ControlUserStickerSlot::SetupAsync(std::optional<Models::StickerInfo> stickerInfo, std::function<void(Models::Item)> onSelected) {
    OnSelected = std::move(onSelected);
    std::shared_ptr<const Models::Item> item;
    if (stickerInfo) {
        const auto user = Global::User();
        const Models::Item* found = user ? FirstOf(user->Items, [&](const Models::Item& i) {
            return i.Category == Models::ItemCategoryType::STICKER && i.Key == stickerInfo->Key;
        }) : nullptr;
        // The row gets its own copy of the item, so it does not depend on the user's item list
        // staying as it is now.
        if (found) item = std::make_shared<const Models::Item>(*found);
    }
    // A null item is passed on too, when no sticker was given or the user has no sticker item with
    // that key.
    co_await ControlEquipmentSlotItem::SetupAsync(std::move(item));
}

std::string ControlUserStickerSlot::LoadImagePath() const { return engine::Format("preview_sticker_{0}", Item() ? Item()->Key : std::string()); }

void ControlUserStickerSlot::SetSlotItemText() {
    if (LabelSlotItemTitle) LabelSlotItemTitle->SetText("");
}

void ControlUserStickerSlot::SetSlotNumber(int32_t num) {
    if (LabelNumber) LabelNumber->SetText(std::to_string(num));
}

void ControlUserStickerSlot::SlotButtonAction() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_prof_card_touch");
    if (OnSelected && Item()) OnSelected(*Item());
}

// ---- Catalogue entry ----

std::string ControlStickerPreviewItem::ImageItemPath() const { return engine::Format("preview_sticker_{0}", Item() ? Item()->Key : std::string()); }

void ControlStickerPreviewItem::SetItemUIStateDefault() {
    SetItemUILocked();
    SetItemUISelected(false);
    SetItemIsUsed(IsItemUsed());
}

bool ControlStickerPreviewItem::IsItemUsed() const {
    return Item() && StickerLayoutHolds(StickerHelper::GetUserStickerData(), Item()->Key);
}

// ---- Sticker record entry ----

void ControlStickerItem::InitItem(std::shared_ptr<Models::StickerItem> item, const Models::StickerInfoList& stickerInfo, int32_t itemIndex) {
    stickerItem = std::move(item);
    index = itemIndex;
    if (stickerItem && ImageSelf) {
        ImageSelf->SetSprite(stickerItem->spriteSelf);
        engine::RectTransform* rect = engine::RectTransformOf(ImageSelf->GetGameObject());
        const std::shared_ptr<engine::Sprite>& sprite = stickerItem->spriteSelf;
        // Both sides must be above zero, because the ratio divides by the height and the size
        // below may divide by the ratio.
        if (rect && sprite && sprite->Rect().width > 0.0f && sprite->Rect().height > 0.0f) {
            const float ratio = sprite->Rect().width / sprite->Rect().height;
            // The longer side becomes MaxLength and the other follows the ratio: a 200 x 100
            // sprite becomes 140 x 70, and a 100 x 200 sprite becomes 70 x 140.
            rect->SetSizeDelta(ratio >= 1.0f ? engine::Vector2{MaxLength, MaxLength / ratio} : engine::Vector2{MaxLength * ratio, MaxLength});
        }
    }
    Refresh(stickerInfo);
}

void ControlStickerItem::Refresh(const Models::StickerInfoList& stickerInfo) {
    if (!stickerItem) return;
    const std::string& key = stickerItem->item.Key;
    StickerPartShow(RectIsUse, StickerLayoutHolds(stickerInfo, key));
    StickerPartShow(RectClick, stickerItem->isSelect);
    const auto user = Global::User();
    // With no user the sticker counts as locked.
    isLock = !(user && user->GetItemUnlocked(std::string_view(key)));
    StickerPartShow(RectLock, isLock);
    const Models::Product* product = user ? FirstOf(user->Products, [&](const Models::Product& p) { return p.ProductKey() == key; }) : nullptr;
    StickerPartShow(RectProduct, product != nullptr);
    // Without a product the icon, price and sale label keep their former contents; only
    // RectProduct is switched off.
    if (!product) return;
    if (ImagePriceKey)
        ImagePriceKey->SetSprite(engine::Content::LoadResource<engine::Sprite>(engine::Format("sprite/itemicon/itemicon_{0}", product->MoneyType())));
    if (TextPrice) TextPrice->SetText(engine::Format("{0}", product->GetFinalPrice()));
    // Started after the price text is set, so that the layout is rebuilt around the new text. The
    // task is not awaited.
    if (Rebuild) VodiVoza::LoomTaskExtension::Run(Rebuild->RebuildAsync());
    if (CtrSale) CtrSale->Setup(*product);
}

}  // namespace Tonvale::UI
