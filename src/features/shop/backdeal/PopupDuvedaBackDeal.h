#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

class AnimationController;

namespace engine {
class Component;
class GameObject;
class ScrollRect;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlDuvedaBackDealItem;
class ControlPreventTouch;
class PopupDuvedaBackDeal;
class RectRebuildLayout;

struct PopupDuvedaBackDealArgs : VodiVoza::IPopupArgs<PopupDuvedaBackDeal> {};

// Duveda's corner: the released charming products beside her, unsold ones first, each with its price;
// touching her speaks a line of the player's own profile character.
class PopupDuvedaBackDeal : public Popup, public VodiVoza::IPopupSetupAsync<PopupDuvedaBackDeal> {
public:
    static constexpr std::string_view TypeName = "PopupDuvedaBackDeal";
    enum class AnimationType { POPUP_DUVEDABACKDEAL = 0, CTR_BACKBUTTON = 1 };
    static std::string AnimationClipName(size_t index);
    static constexpr float CharacterFadeSeconds = 0.5f;
    // Where the lines of the profile character come from.
    static constexpr std::string_view DialoguePath = "maindialogue";

    std::string PopupTitle() const override { return "duveda_backdeal"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDuvedaBackDeal>> popupArgs) override;
    // The back button and the back key: ignored while a clip plays.
    void ClosePopup() override;
    engine::Task<void> CloseAnimation();
    void CharacterTouched();
    // Lists the released charming products, reusing the rows made before.
    engine::Task<void> RefreshItem();
    bool IsAnimation() const { return isAnimation; }

    static void RegisterTemplate(engine::TemplateRegistry& registry);

    std::vector<engine::Ref<::AnimationController>> AnimationControllerList;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<ControlPreventTouch> ImagePreventTouch;
    engine::Ref<engine::Component> CharacterDuveda;
    engine::Ref<CButton> ButtonCharacterDialog;
    engine::Ref<engine::Component> ControlCharacterRandomDialogue;
    engine::Ref<engine::ScrollRect> ScrollBackDeal;
    engine::Ref<UI::RectRebuildLayout> RectRebuildLayout;
    engine::Ref<ControlDuvedaBackDealItem> ControlDuvedaBackDealItemTemplate;
    std::vector<engine::Ref<ControlDuvedaBackDealItem>> ControlDuvedaBackDealList;

protected:
    void Awake() override;

private:
    void SetPreventTouch(bool on);
    engine::Task<void> PlayAnimations(float speed);

    bool isAnimation = false;
};

}  // namespace Tonvale::UI
