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
class ParticleSystem;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlAquaLevelImage;
class PopupAquaLevelUp;

struct PopupAquaLevelUpArgs : VodiVoza::IPopupArgs<PopupAquaLevelUp> {
    PopupAquaLevelUpArgs(bool isThumb, int32_t level) : IsThumb(isThumb), Level(level) {}
    bool IsThumb = true;
    int32_t Level = 0;
};

// The announcement of a new aqua level after an album run: the old badge turns into the new one while
// the clip plays, its events starting the finger mode's particles; it closes once the clip has ended.
class PopupAquaLevelUp : public Popup, public VodiVoza::IPopupSetupAsync<PopupAquaLevelUp>, public engine::AnimationEventReceiver {
public:
    static constexpr std::string_view TypeName = "PopupAquaLevelUp";
    static constexpr std::string_view clipName = "AQUA_LEVEL_UP";

    std::string PopupTitle() const override { return "aqua_levelup"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAquaLevelUp>> popupArgs) override;
    engine::Task<void> AnimationShowRankUp();
    // Run by the clip's events.
    void ParticleStartPlay();
    void ParticleBurstPlay();
    void PlaySfx() {}

    // Set in the template.
    engine::Ref<CRichText> TextDescription;
    engine::Ref<::AnimationController> AnimationAquaLevelkUp;
    engine::Ref<ControlAquaLevelImage> ControlAquaLevelImageOld;
    engine::Ref<ControlAquaLevelImage> ControlAquaLevelImageNew;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<engine::ParticleSystem> ParticleThumbStart;
    engine::Ref<engine::ParticleSystem> ParticleThumbBurst;
    engine::Ref<engine::ParticleSystem> ParticleMultiStart;
    engine::Ref<engine::ParticleSystem> ParticleMultiBurst;

protected:
    // Binds the close button and the clip's events.
    void Awake() override;
};

}  // namespace Tonvale::UI
