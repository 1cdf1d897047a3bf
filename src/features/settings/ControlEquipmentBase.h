#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/Item.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

// A list entry of something the player may pick.
template <class T>
class ControlEquipmentBase : public engine::Component {
public:
    virtual engine::Task<void> SetupAsync(T t, std::function<void(T)> onSelected) = 0;
    virtual void ButtonAction() = 0;
};

// A place the player fills, showing what is in it.
template <class T>
class ControlEquipmentSlotBase : public engine::Component {
public:
    virtual engine::Task<void> SetupAsync(T t) = 0;
};

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlLoading;

// A list entry of an item: its picture and name, and the locked, selected and in-use marks.
class ControlEquipmentItemBase : public ControlEquipmentBase<Models::Item> {
public:
    engine::Ref<engine::Image> ImageItem;
    engine::Ref<engine::RectTransform> RectSelected;
    engine::Ref<engine::RectTransform> RectLocked;
    engine::Ref<engine::RectTransform> RectUsed;
    engine::Ref<CRichText> TextItemTitle;  // optional
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<Tonvale::UI::ControlLoading> ControlLoading;

    bool isSelected() const { return selected; }
    bool isUsed() const { return used; }
    bool isLock() const { return locked; }
    // None until the first set-up.
    const std::optional<Models::Item>& Item() const { return item; }
    std::function<void(Models::Item)> OnSelected;

    void Awake() override;

    // Keeps the item and the callback, shows the name and the default marks and waits for the picture.
    engine::Task<void> SetupAsync(Models::Item item, std::function<void(Models::Item)> onSelected) override;
    void ButtonAction() override {}
    virtual void OnSelectedAction() {}
    virtual void SetItemUIStateDefault();
    // The content key of the picture.
    virtual std::string ImageItemPath() const { return item ? item->Key : std::string(); }
    virtual bool IsItemUsed() const { return false; }

    // Locked while the player does not own the item.
    void SetItemUILocked();
    void SetItemUISelected(bool isSelected);
    void SetItemIsUsed(bool isUsed);

private:
    engine::Task<void> LoadImage();
    void SetItemTitleText();
    void OnButtonSelf();

    std::optional<Models::Item> item;
    bool selected = false;
    bool used = false;
    bool locked = false;
};

// A slot of an item: its picture, the slot's category name and the item's name.
class ControlEquipmentSlotItem : public ControlEquipmentSlotBase<std::shared_ptr<const Models::Item>> {
public:
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::Image> ImageSlotItem;
    engine::Ref<CRichText> LabelSlotTitle;      // optional
    engine::Ref<CRichText> LabelSlotItemTitle;  // optional
    engine::Ref<CButton> ButtonSlot;
    engine::Ref<Tonvale::UI::ControlLoading> ControlLoading;
    engine::Ref<engine::RectTransform> RectSelected;  // optional

    // The slot's item; none for an empty slot.
    const std::shared_ptr<const Models::Item>& Item() const { return item; }

    void Awake() override;

    // Keeps the item, shows the category title, the item's name and its picture.
    engine::Task<void> SetupAsync(std::shared_ptr<const Models::Item> item) override;
    virtual void OnSelectedAction() {}
    virtual void SetSlotItemText();
    virtual void SetSelectedUI(bool isOn);
    virtual void SlotButtonAction() {}
    virtual std::string LoadImagePath() const { return item ? item->Key : std::string(); }
    // The word of the item's category; a category that is not a play-skin part alerts and throws.
    virtual std::string SlotItemCategoryToLocalizationKey() const;
    // Forgets the item and hides the slot.
    virtual void HideSlot();

    const std::shared_ptr<engine::Sprite>& GetItemSprite() const;
    // Exchanges the items and the shown pictures, loading nothing.
    void SwapSlotData(ControlEquipmentSlotItem& other);
    void SetItem(std::shared_ptr<const Models::Item> item) { this->item = std::move(item); }
    void SetItemSprite(std::shared_ptr<engine::Sprite> sprite);

private:
    engine::Task<void> LoadImage();
    engine::Task<void> SetCurrentItem();
    void SetSlotText();

    std::shared_ptr<const Models::Item> item;
};

}  // namespace Tonvale::UI
