#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

class AnimationController;

namespace engine {
class RectTransform;
class UiEffect;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlPackIconLoader;
class PopupZoveChapterPackIcon;

struct PopupZoveChapterPackIconArgs : VodiVoza::IPopupArgs<PopupZoveChapterPackIcon> {
    PopupZoveChapterPackIconArgs(int64_t packID, engine::Ref<engine::RectTransform> rectChapterIcon)
        : packID(packID), RectChapterIcon(std::move(rectChapterIcon)) {}
    int64_t packID = 0;
    // The scene's icon, shown again when the popup closes.
    engine::Ref<engine::RectTransform> RectChapterIcon;
};

// The cleared chapter's pack icon flying in, turning from grey to colour, and waiting for a tap.
class PopupZoveChapterPackIcon : public Popup,
                                 public VodiVoza::IPopupSetupAsync<PopupZoveChapterPackIcon>,
                                 public engine::AnimationEventReceiver {
public:
    static constexpr std::string_view TypeName = "PopupZoveChapterPackIcon";
    static constexpr std::string_view OpenClip = "POPUP_NOAHCHAPTER_PACKICON";
    static constexpr std::string_view CloseClip = "POPUP_NOAHCHAPTER_PACKICON_CLOSE";

    std::string PopupTitle() const override { return "complete_zove"; }
    // The whole show; the popup closes itself at its end.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupZoveChapterPackIcon>> popupArgs) override;
    // Clip hook: the icon in full colour.
    void IconCompleteEvent();

    engine::Ref<CButton> ButtonBackground;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<engine::UiEffect> IconEffect;
    engine::Ref<UI::ControlPackIconLoader> ControlPackIconLoader;
    engine::Ref<::AnimationController> AnimationIcon;
    bool BackClick = false;

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> rectChapterIcon;
};

}  // namespace Tonvale::UI
