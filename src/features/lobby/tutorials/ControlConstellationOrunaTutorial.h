#pragma once

#include "engine/core/Ref.h"
#include "ui/kit/tutorial/ControlTutorialAnimation.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class ControlCharacterBase;
class ControlHomeFoldMenu;
class ControlPortrait;

// The title character's unlock: the locked portrait opens, her rewards are shown, and the small guide
// figure flies from the home fold-out menu into the guide button. No screen plays it.
class ControlConstellationOrunaTutorial : public ControlTutorialAnimation {
public:
    static constexpr const char* OrunaCharacterSkinKey = "character.oruna";

    void InitUI() override;
    void UiRefresh() override;
    // Hides the skip button and plays with the top-bar fade and auto-close, whatever is asked.
    engine::Task<void> PlayTutorial(bool fadeIndicator, bool autoClose) override;

    // Starts the portrait's unlock animation.
    void UnlockOruna();
    // Pauses the clip for the title character's reward popup, then goes on.
    engine::Task<void> OrunaIcon();
    // Opens the fold-out menu and hops the small figure.
    void MoveMiniVizi1();
    // Flies the small figure into the guide button, which then pops.
    void MoveMiniVizi2();

    engine::Ref<ControlPortrait> PortraitOruna;
    engine::Ref<Tonvale::UI::ControlHomeFoldMenu> ControlHomeFoldMenu;
    engine::Ref<CButton> OrunaUnlock;
    engine::Ref<engine::RectTransform> RectMiniVizi;
    engine::Ref<engine::RectTransform> RectMiniViziImage;
    engine::Ref<engine::RectTransform> RectGuideImage;
    engine::Ref<engine::RectTransform> RectButtonViziGuide;
    engine::Ref<ControlCharacterBase> CharacterVizi;

protected:
    void RegisterClipEvents() override;

private:
    static engine::Task<void> OrunaIconCore(engine::Ref<ControlConstellationOrunaTutorial> self);
};

}  // namespace Tonvale::UI
