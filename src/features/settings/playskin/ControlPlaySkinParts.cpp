/*
 * Binds one play-skin category to its slot and its list entries: the slot shows the part in use
 * and hands it to a callback when touched, while an entry counts as used when its key matches the
 * one in use for its category.
 */
#include "features/settings/playskin/ControlPlaySkinParts.h"

#include <memory>
#include <utility>

#include "engine/base/Format.h"
#include "features/settings/PlaySkinPartsHelper.h"
#include "ui/kit/text/CRichText.h"


using Tonvale::Models::ItemCategoryType;

engine::Task<void> ControlPlaySkinPartsSlot::SetupAsync(ItemCategoryType category, std::function<void(Tonvale::Models::Item)> onSelected) {
    OnSelected = std::move(onSelected);
    const Tonvale::Models::Item* userItem = Tonvale::PlaySkinPartsHelper::GetPlaySkinUserItem(category);
    std::shared_ptr<const Tonvale::Models::Item> shown;
    // The helper's item is copied into shared ownership, so the slot does not depend on that
    // pointer; a missing part passes null on.
    if (userItem) shown = std::make_shared<const Tonvale::Models::Item>(*userItem);
    engine::Task<void> setup = ControlEquipmentSlotItem::SetupAsync(std::move(shown));
    co_await setup;
}

void ControlPlaySkinPartsSlot::SetSlotItemText() {
    if (LabelSlotItemTitle) LabelSlotItemTitle->SetText(Item() ? Item()->Name() : std::string());
}

void ControlPlaySkinPartsSlot::SlotButtonAction() {
    // An empty slot or one without a callback ignores the touch.
    if (OnSelected && Item()) OnSelected(*Item());
}

std::string ControlPlaySkinPartsSlot::LoadImagePath() const { return engine::Format("preview_{0}", Item() ? Item()->Key : std::string()); }

std::string ControlPlaySkinPartsItem::ImageItemPath() const { return engine::Format("preview_{0}", Item() ? Item()->Key : std::string()); }

bool ControlPlaySkinPartsItem::IsItemUsed() const {
    return Item() && Tonvale::PlaySkinPartsHelper::GetPlaySkinUserItemKey(Item()->Category) == Item()->Key;
}
