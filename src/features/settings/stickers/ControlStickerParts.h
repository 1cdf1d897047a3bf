#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/settings/ControlEquipmentBase.h"
#include "models/items/Item.h"
#include "models/items/StickerInfoList.h"

class ControlSaleLabelItem;

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale::Models {
class StickerItem;
}


namespace Tonvale::UI {

class CRichText;
class RectRebuildLayout;
class ControlSticker;

// An invisible, full-size button laid over a placed sticker, so that a tap on the sticker chooses it.
class ControlStickerAddButton : public engine::Component {
public:
    engine::Ref<engine::Button> ButtonSelf;
    std::function<void(engine::Ref<UI::ControlSticker>)> actionOnClick;
    engine::Ref<UI::ControlSticker> ControlSticker() const { return sticker; }

    // Becomes the view's child at its centre, takes the size of its image and starts untappable.
    void Setup(engine::Ref<UI::ControlSticker> controlSticker, std::function<void(engine::Ref<UI::ControlSticker>)> action);
    void SetButtonInteractable(bool interactable);

protected:
    void Awake() override;

private:
    engine::Ref<UI::ControlSticker> sticker;
};

// A row of the layer list: the sticker's picture and its number in the drawing order.
class ControlUserStickerSlot : public ControlEquipmentSlotItem {
public:
    engine::Ref<CRichText> LabelNumber;
    std::function<void(Models::Item)> OnSelected;

    using ControlEquipmentSlotItem::SetupAsync;
    // The row of a placed sticker (its catalogue item of the sticker category, when there is one).
    engine::Task<void> SetupAsync(std::optional<Models::StickerInfo> stickerInfo, std::function<void(Models::Item)> onSelected);
    void SetSlotItemText() override;
    void SlotButtonAction() override;
    std::string LoadImagePath() const override;
    void SetSlotNumber(int32_t num);
};

// An entry of the sticker catalogue list.
class ControlStickerPreviewItem : public ControlEquipmentItemBase {
public:
    void SetItemUIStateDefault() override;
    std::string ImageItemPath() const override;
    // The current preset's layout holds the sticker.
    bool IsItemUsed() const override;
};

// A list entry of a sticker record with its price; no screen shows it.
class ControlStickerItem : public engine::Component {
public:
    static constexpr float MaxLength = 140.0f;

    std::shared_ptr<Models::StickerItem> stickerItem;
    engine::Ref<engine::Image> ImageSelf;
    engine::Ref<engine::Image> ImagePriceKey;
    engine::Ref<engine::Text> TextPrice;
    engine::Ref<::ControlSaleLabelItem> CtrSale;
    engine::Ref<engine::Button> ButtonSelf;
    engine::Ref<engine::Button> ButtonPurchased;
    int32_t index = 0;
    engine::Ref<engine::RectTransform> RectIsUse;
    engine::Ref<engine::RectTransform> RectClick;
    engine::Ref<engine::RectTransform> RectLock;
    engine::Ref<engine::RectTransform> RectProduct;
    engine::Ref<Tonvale::UI::RectRebuildLayout> Rebuild;
    bool isLock = false;

    void InitItem(std::shared_ptr<Models::StickerItem> item, const Models::StickerInfoList& stickerInfo, int32_t itemIndex);
    void Refresh(const Models::StickerInfoList& stickerInfo);
};

}  // namespace Tonvale::UI
