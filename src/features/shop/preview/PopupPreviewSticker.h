/*
 * Declares the popup that previews a single sticker and the argument that carries the sticker's
 * key to SetupAsync. The widget references are public because the template builder, a free
 * function registered through RegisterTemplate, fills them from outside the class.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

class AnimationController;

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlPreventTouch;
class ControlSticker;
class PopupPreviewSticker;

struct PopupPreviewStickerArgs : VodiVoza::IPopupArgs<PopupPreviewSticker> {
    explicit PopupPreviewStickerArgs(std::string stickerKey) : StickerKey(std::move(stickerKey)) {}
    std::string StickerKey;
};

// One sticker shown large with its name. A key that names no sticker closes it at once.
class PopupPreviewSticker : public Popup, public VodiVoza::IPopupSetupAsync<PopupPreviewSticker> {
public:
    static constexpr std::string_view TypeName = "PopupPreviewSticker";
    // The template builder gives this same constant to the frame's fade clip, so the two sides
    // share one spelling.
    static constexpr std::string_view AnimationClip = "POPUP_PREVIEW_STICKER";

    std::string PopupTitle() const override { return "preview_sticker"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPreviewSticker>> popupArgs) override;
    // The close button and the back key: ignored while the clip plays.
    void ClosePopup() override;

    static void RegisterTemplate(engine::TemplateRegistry& registry);

    engine::Ref<engine::GameObject> RectStickerPivot;
    engine::Ref<ControlPreventTouch> ImagePreventTouch;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CRichText> TextName;
    // Built with the place, size and text role of TextName, but left inactive and without the
    // fitting that TextName gets.
    engine::Ref<CRichText> TextNameLayout;
    engine::Ref<::AnimationController> AnimationUI;
    // The one widget reference the template builder leaves empty, since it builds for no
    // particular sticker.
    engine::Ref<ControlSticker> CtrSticker;

protected:
    void Awake() override;

private:
    engine::Task<void> CloseAnimation();
    engine::Task<void> CloseNextFrame();
    void SetPreventTouch(bool on);

    bool isPlaying = false;
};

}  // namespace Tonvale::UI
