#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "features/settings/ControlEquipmentBase.h"
#include "models/items/Item.h"
#include "models/items/ItemCategoryType.h"

// The slot of one play-skin part category: the part the player uses now, touched to list the category.
class ControlPlaySkinPartsSlot : public Tonvale::UI::ControlEquipmentSlotItem {
public:
    std::function<void(Tonvale::Models::Item)> OnSelected;

    using ControlEquipmentSlotItem::SetupAsync;
    // Keeps the callback and shows the category's part in use (none when the catalogue lacks it).
    engine::Task<void> SetupAsync(Tonvale::Models::ItemCategoryType category, std::function<void(Tonvale::Models::Item)> onSelected);
    void SetSlotItemText() override;
    void SlotButtonAction() override;
    std::string LoadImagePath() const override;
};

// A list entry of a play-skin part; marked used while the part is the current preset's part in use.
class ControlPlaySkinPartsItem : public Tonvale::UI::ControlEquipmentItemBase {
public:
    std::string ImageItemPath() const override;
    bool IsItemUsed() const override;
};
