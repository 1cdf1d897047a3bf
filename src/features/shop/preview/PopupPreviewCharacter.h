#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

class AnimationController;

namespace engine {
class Component;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlPreventTouch;
class PopupPreviewCharacter;

struct PopupPreviewCharacterArgs : VodiVoza::IPopupArgs<PopupPreviewCharacter> {
    explicit PopupPreviewCharacterArgs(std::string characterKey) : CharacterKey(std::move(characterKey)) {}
    std::string CharacterKey;
};

// A character a product gives, shown full size on the home's character stage. Only its close button
// closes it; the back key does nothing.
class PopupPreviewCharacter : public Popup, public VodiVoza::IPopupSetupAsync<PopupPreviewCharacter> {
public:
    static constexpr std::string_view TypeName = "PopupPreviewCharacter";
    static constexpr float CharacterFadeDuration = 0.3f;
    enum class AnimationUIType : int32_t { POPUP_PREVIEW_CHARACTER = 0, CTR_BACKBUTTON = 1 };
    static std::string AnimationClipName(size_t index);

    std::string PopupTitle() const override { return std::string(); }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPreviewCharacter>> popupArgs) override;
    void ClosePopup() override {}
    void OnClickClosePopup();

    static void RegisterTemplate(engine::TemplateRegistry& registry);

    // Set in the template: the character stage (the home's ControlMainDialog, through its helper).
    engine::Ref<engine::Component> ControlMainDialog;
    std::vector<engine::Ref<::AnimationController>> AnimationUIList;
    engine::Ref<ControlPreventTouch> CtrPreventTouch;
    engine::Ref<CButton> ButtonClose;

protected:
    void Awake() override;

private:
    engine::Task<void> DoAnimationClosePopup();
    engine::Task<void> PlayAll(float speed, engine::Color characterColour);
    void SetPreventTouch(bool on);
};

}  // namespace Tonvale::UI
