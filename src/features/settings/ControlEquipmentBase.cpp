/*
 * Runs the shared behaviour of item list entries and item slots: keep the item, draw its texts and
 * marks, then load its picture behind a spinner. In both classes SetupAsync stores the item before
 * anything is drawn, since the drawing steps and the virtual picture paths read it from there.
 * Clicks are subscribed in Awake and passed to virtual hooks that subclasses fill. Widget
 * references are tested before use, so a layout may leave parts out.
 */
#include "features/settings/ControlEquipmentBase.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/gacha/items/ItemHelper.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace Tonvale::UI {

namespace {

void EquipmentShow(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

void EquipmentSpinner(const engine::Ref<Tonvale::UI::ControlLoading>& loading, bool on) {
    if (loading) loading->SetLoading(on, LoadingType::BASIC, false);
}

// Spinner on, the transparent placeholder, then the picture of `key` when it loads; spinner off.
engine::Task<void> EquipmentLoadPicture(engine::Ref<engine::Image> image, engine::Ref<Tonvale::UI::ControlLoading> loading,
                                        std::string key) {
    EquipmentSpinner(loading, true);
    if (image) image->SetSprite(Util::SpriteTransparent());
    VodiVoza::LoadAssetSprite loader(std::move(key));
    co_await loader.Load();
    // Checked again because the image may have gone during the load. When no sprite came back, the
    // transparent placeholder stays.
    if (loader.Result && image) image->SetSprite(loader.Result);
    EquipmentSpinner(loading, false);
}

}  // namespace

// ---- List entries ----

void ControlEquipmentItemBase::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnButtonSelf(); }));
}

// The hooks run on either side of the callback: ButtonAction before it, OnSelectedAction after it.
// A click before the first set-up still runs both hooks but skips the callback, as there is no
// item to pass.
void ControlEquipmentItemBase::OnButtonSelf() {
    ButtonAction();
    if (OnSelected && item) OnSelected(*item);
    OnSelectedAction();
}

engine::Task<void> ControlEquipmentItemBase::SetupAsync(Models::Item setItem, std::function<void(Models::Item)> onSelected) {
    item = std::move(setItem);
    OnSelected = std::move(onSelected);
    SetItemTitleText();
    SetItemUIStateDefault();
    co_await LoadImage();
}

// One answer from IsItemUsed drives both the selected and the in-use mark, so an entry starts out
// selected exactly when its item is in use.
void ControlEquipmentItemBase::SetItemUIStateDefault() {
    SetItemUILocked();
    SetItemUISelected(IsItemUsed());
    SetItemIsUsed(IsItemUsed());
}

void ControlEquipmentItemBase::SetItemUILocked() {
    const auto user = Global::User();
    // Without a user or an item the entry counts as locked.
    locked = !(user && item && user->GetItemUnlocked(std::string_view(item->Key)));
    EquipmentShow(RectLocked, locked);
}

void ControlEquipmentItemBase::SetItemUISelected(bool isSelected) {
    EquipmentShow(RectSelected, isSelected);
    selected = isSelected;
}

void ControlEquipmentItemBase::SetItemIsUsed(bool isUsed) {
    EquipmentShow(RectUsed, isUsed);
    used = isUsed;
}

void ControlEquipmentItemBase::SetItemTitleText() {
    if (TextItemTitle && item) TextItemTitle->SetText(item->Name());
}

engine::Task<void> ControlEquipmentItemBase::LoadImage() { co_await EquipmentLoadPicture(ImageItem, ControlLoading, ImageItemPath()); }

// ---- Slots ----

void ControlEquipmentSlotItem::Awake() {
    if (ButtonSlot)
        AddSubscription(ButtonSlot->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            OnSelectedAction();
            SlotButtonAction();
        }));
}

engine::Task<void> ControlEquipmentSlotItem::SetupAsync(std::shared_ptr<const Models::Item> setItem) {
    item = std::move(setItem);
    SetSlotText();
    co_await SetCurrentItem();
}

void ControlEquipmentSlotItem::SetSlotText() {
    if (LabelSlotTitle && item) LabelSlotTitle->SetText(L::Get(engine::Format("word.{0}", ItemHelper::ItemCategoryToLocalizationKey(item->Category))));
}

engine::Task<void> ControlEquipmentSlotItem::SetCurrentItem() {
    SetSlotItemText();
    co_await LoadImage();
}

// An empty slot clears its name here, while SetSlotText leaves the category title as it was.
void ControlEquipmentSlotItem::SetSlotItemText() {
    if (LabelSlotItemTitle) LabelSlotItemTitle->SetText(item ? item->Name() : std::string());
}

void ControlEquipmentSlotItem::SetSelectedUI(bool isOn) { EquipmentShow(RectSelected, isOn); }

std::string ControlEquipmentSlotItem::SlotItemCategoryToLocalizationKey() const {
    return ItemHelper::ItemCategoryToLocalizationKey(item ? item->Category : Models::ItemCategoryType::STAR_FRAGMENT);
}

void ControlEquipmentSlotItem::HideSlot() {
    item = nullptr;
    GetGameObject().SetActive(false);
}

const std::shared_ptr<engine::Sprite>& ControlEquipmentSlotItem::GetItemSprite() const {
    // The function returns a reference, so the "no image" case needs an object that outlives the
    // call.
    static const std::shared_ptr<engine::Sprite> none;
    return ImageSlotItem ? ImageSlotItem->GetSprite() : none;
}

void ControlEquipmentSlotItem::SwapSlotData(ControlEquipmentSlotItem& other) {
    std::swap(item, other.item);
    // A copy, not a reference: the next line replaces this slot's sprite, and the old one must
    // survive to reach the other slot.
    std::shared_ptr<engine::Sprite> mine = GetItemSprite();
    SetItemSprite(other.GetItemSprite());
    other.SetItemSprite(std::move(mine));
}

void ControlEquipmentSlotItem::SetItemSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (ImageSlotItem) ImageSlotItem->SetSprite(std::move(sprite));
}

engine::Task<void> ControlEquipmentSlotItem::LoadImage() {
    if (!item) {
        // An empty slot shows the placeholder without starting a load or the spinner.
        if (ImageSlotItem) ImageSlotItem->SetSprite(Util::SpriteTransparent());
        co_return;
    }
    co_await EquipmentLoadPicture(ImageSlotItem, ControlLoading, LoadImagePath());
}

}  // namespace Tonvale::UI
