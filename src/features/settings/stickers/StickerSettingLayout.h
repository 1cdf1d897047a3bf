#pragma once

#include <string_view>

class AnimationController;

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlStickerSetting;
class ControlStickerAddButton;
class ControlStickerPreviewItem;
class ControlUserStickerSlot;

// The sticker panel's controls, built on the panel's own object when its template leaves them out, and
// the templates of its list entries, rows and touch targets.
struct StickerSettingLayout {
    static constexpr std::string_view PreviewItemTemplate = "prefab/ui/ControlStickerPreviewItem";
    static constexpr std::string_view LayerSlotTemplate = "prefab/ui/ControlUserStickerSlot";
    static constexpr std::string_view AddButtonTemplate = "prefab/ui/ControlStickerAddButton";
    // The rows of the layer list: one a possible sticker.
    static constexpr int LayerRowCount = 10;

    static void Build(ControlStickerSetting& panel);
    // Gives the object a canvas group and a clip of `length` seconds that fades it in, with its controller.
    static ::AnimationController& FadeAnimated(engine::GameObject& object, std::string_view clipName, float length);
    static void BuildPreviewItem(engine::GameObject& root);
    static void BuildLayerSlot(engine::GameObject& root);
    static void BuildAddButton(engine::GameObject& root);
};

}  // namespace Tonvale::UI
