/*
 * Builds and drives the play-skin preview for host screens, so that they need not know its object
 * tree. The asynchronous calls and the release do nothing for a null preview.
 */
#include "features/settings/playskin/PreviewPlaySkinHelper.h"

#include "engine/core/GameObject.h"
#include "features/settings/playskin/ControlPreviewPlaySkin.h"
#include "features/settings/playskin/PreviewPlaySkinTemplate.h"
#include "play/field/view/ControlIngamePanel.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI::PreviewPlaySkinHelper {

ControlPreviewPlaySkin& AddPreview(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& host = Child(name, parent, position, size);
    auto& preview = host.AddComponent<ControlPreviewPlaySkin>();
    BuildControlPreviewPlaySkin(host, preview);
    // The size is set after the build because BuildControlPreviewPlaySkin writes its own default
    // into both fields; set earlier, the caller's size would be lost.
    preview.CustomWidth = size.x;
    preview.CustomHeight = size.y;
    return preview;
}

engine::Task<void> SetupDefaultPreview(engine::Ref<ControlPreviewPlaySkin> preview, bool isVertical) {
    if (preview) co_await preview->SetupDefaultPreview(isVertical);
}

engine::Task<void> FestivalStickerLoad(engine::Ref<ControlPreviewPlaySkin> preview, int32_t index) {
    // A preview whose field is not assigned finishes at once, without an error.
    if (!preview || !preview->ControlIngamePanelBase) co_return;
    engine::Ref<ControlIngamePanel> field = preview->ControlIngamePanelBase;
    co_await field->FestivalStickerLoad(index);
}

void DestoryCanvas(ControlPreviewPlaySkin* preview) {
    if (preview) preview->DestoryCanvas();
}

}  // namespace Tonvale::UI::PreviewPlaySkinHelper
