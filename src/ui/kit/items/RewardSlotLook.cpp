/*
 * Builds a reward slot card by attaching components and children to a game object. BuildRewardSlot
 * settles the slot's width first, because the picture, amount and marks are all placed or sized
 * from it, then stores each part it makes in the ControlItem that it returns. AddRewardSlot only
 * makes the child object and hands it on. The parts that should not catch taps have raycastTarget
 * switched off, which leaves the pointer to the slot's own object and its button.
 */
#include "ui/kit/items/RewardSlotLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/util/Util.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// The item's picture on the loader of a child "Picture" a little over the centre.
ControlAddressableImageLoader& AddSlotPicture(engine::GameObject& object, float side, bool fitted) {
    // Fitted, an 84 slot gives a 68 box, 8 units in from each side before the lift of 6; the icon
    // then shares the loader's object. Unfitted, the icon is a child whose size does not follow
    // the slot.
    const float box = fitted ? side - 16 : side;
    engine::GameObject& picture = Child("Picture", object, {0, 6}, {box, box});
    auto& loader = picture.AddComponent<ControlAddressableImageLoader>();
    if (fitted) {
        auto& icon = picture.AddComponent<CImage>();
        // A transparent sprite fills the image until another one is set.
        icon.SetSprite(Util::SpriteTransparent());
        icon.raycastTarget = false;
        icon.preserveAspect = true;
        loader.ImageSelf = &icon;
    } else {
        auto& icon = Child("Icon", picture, {0, 0}, {ControlItem::MaxSize, ControlItem::MaxSize}).AddComponent<CImage>();
        icon.raycastTarget = false;
        loader.ImageSelf = &icon;
    }
    return loader;
}

CRichText& AddSlotAmount(engine::GameObject& object, float side, const RewardSlotLook& look) {
    // Offsets run from the centre: side 84 and lift 12 give -42 + 12 = -30, so the 22 high strip
    // spans -41 to -19, just inside the card's bottom edge at -42.
    const engine::Vector2 position{0, -side * 0.5f + look.amountLift};
    if (!look.amountOnStrip) return ChildText("TextAmount", object, position, {side - 8, Theme::LineHeight(TextRole::Caption)}, TextRole::Caption);
    // The item tints its amount white: a dark strip keeps it readable on a light card.
    auto& strip = Child("AmountBack", object, position, {side - 8, 22}).AddComponent<engine::Image>();
    strip.color = Palette::Scrim;
    strip.raycastTarget = false;
    // Made after the strip so that it draws over it.
    auto& text = Child("TextAmount", object, position, {side - 4, 24}).AddComponent<CRichText>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = 16;
    text.color = Palette::Text;
    text.raycastTarget = false;
    text.fontStyle = engine::FontStyle::Bold;
    return text;
}

}  // namespace

// Expects an object that carries no slot yet: apart from the RectTransform, components are added
// without looking for existing ones.
ControlItem& BuildRewardSlot(engine::GameObject& object, const RewardSlotLook& look) {
    auto* rect = engine::RectTransformOf(object);
    if (rect == nullptr) rect = &object.AddComponent<engine::RectTransform>();
    // A width already set wins over look.side, and only the width is tested: an object 100 wide
    // keeps its size and its parts are laid out for 100.
    if (rect->SizeDelta().x <= 0) rect->SetSizeDelta({look.side, look.side});
    const float side = rect->SizeDelta().x;
    auto& slot = object.AddComponent<ControlItem>();
    slot.ImageBackground = &object.AddComponent<CImage>();
    Theme::ApplyItemSlot(*slot.ImageBackground);
    if (look.tappable) slot.ButtonSelf = &object.AddComponent<CButton>();
    slot.ControlAddressableImageLoader = &AddSlotPicture(object, side, look.fittedPicture);
    slot.TextAmount = &AddSlotAmount(object, side, look);
    if (look.completeMark) {
        auto& done = Child("ImageComplete", object, {0, 0}, {side * 0.6f, side * 0.6f}).AddComponent<CImage>();
        done.SetSprite(Theme::Picture("sprite/ui/check"));
        done.raycastTarget = false;
        // Starts hidden; slot.ImageComplete is the handle for showing it later.
        done.GetGameObject().SetActive(false);
        slot.ImageComplete = &done;
    }
    if (look.lockMark) {
        // At side 84 the centre lies 25.2 right and up, so the 24 box ends at 37.2, inside the
        // edge at 42.
        engine::Image& lock = ChildMark("RectLock", object, {side * 0.3f, side * 0.3f}, {24, 24}, "sprite/icon/lock", engine::Color::White());
        slot.RectLock = engine::RectTransformOf(lock.GetGameObject());
    }
    return slot;
}

// The child already has a size, so look.side counts only when `side` is zero or less.
ControlItem& AddRewardSlot(engine::GameObject& parent, engine::Vector2 position, float side, const RewardSlotLook& look) {
    return BuildRewardSlot(Child("ControlItem", parent, position, {side, side}), look);
}

}  // namespace Tonvale::UI
