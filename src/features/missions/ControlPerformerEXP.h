#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/missions/PerformerHurdleMission.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlItem;

// The overlay of a result screen that presents the performer experience a play brought: a cleared
// hurdle mission first, then the bar filling level by level with a rising level-up sound, then the
// hurdle mission the player now stands at while it is still being played. The player closes it, or
// goes to where the hurdle mission is played.
class ControlPerformerEXP : public engine::Component {
public:
    static constexpr float MYLEVEL_START_POSITION_Y = 1000.0f;
    static constexpr float MYLEVEL_POSITION_Y = 137.0f;
    static constexpr float NEXT_REWARD_START_POSITION_Y = -1000.0f;
    static constexpr float NEXT_REWARD_POSITION_Y = -88.0f;
    static constexpr float HURDLE_START_POSITION_Y = -1000.0f;
    static constexpr float HURDLE_END_POSITION_Y = 167.0f;
    static constexpr float MOVE_DURATION = 0.35f;
    static constexpr float FADEOUT_DELAY = 0.8f;
    static constexpr float HurdleDelay = 1.2f;
    static constexpr std::string_view PERCENT_FORMAT = "{0}%";
    static constexpr float PERCENT_FORCE = 0.7f;
    static constexpr float PERCENT_FORCE_FAST = 3.0f;
    static constexpr float ADD_PITCH = 0.083333f;
    static constexpr float EFFECT_GLOW_SCALE = 1.7f;
    static constexpr float GLOW_DURATION = 0.5f;

    // The whole presentation; ends at once for a guest or when nothing changed, else when the player
    // closes the overlay or presses move-to-mission.
    engine::Task<void> ShowPerformerEXPAsync();

    engine::Task<void> ShowHurdleMissionClear(int32_t hurdleLevel);
    engine::Task<void> ShowExpUp();
    engine::Task<void> ShowLockHurdleMission();
    // Fills the bar from `startAmount` to `endAmount` at PERCENT_FORCE × `addForce` of its length per
    // second; once skip is pressed every fill completes at once.
    engine::Task<void> ExpAnimation(float startAmount, float endAmount, float addForce);
    engine::Task<void> AnimationCurrentFadeIn();
    engine::Task<void> AnimationCurrentFadeOut();
    // The level-up glow and sound of the `count`-th level-up, each one higher.
    void AnimationLevelUpEffect(int32_t count);
    void InitCurrentHurdleMission(int32_t currentLevel);
    void MoveToMission();
    void PlayLoop();
    void StopLoop();

    engine::Ref<engine::RectTransform> RectMainRoot;
    engine::Ref<engine::RectTransform> RectCurrent;
    engine::Ref<engine::RectTransform> RectLevel;
    engine::Ref<CRichText> TextCurrentLevel;
    engine::Ref<CRichText> TextNextLevel;
    engine::Ref<CImage> ImageEXP;
    engine::Ref<CRichText> TextPercent;
    engine::Ref<CImage> ImageLevelGlowEffect;
    engine::Ref<engine::ParticleSystem> ParticleSystemLevel;
    engine::Ref<engine::RectTransform> RectNextReward;
    engine::Ref<ControlItem> ControlItemNextReward;
    engine::Ref<engine::RectTransform> RectHurdle;
    engine::Ref<ControlItem> ControlItemHurdle;
    engine::Ref<CRichText> TextHurdleMission;
    engine::Ref<CRichText> TextHurdleCaption;
    engine::Ref<CImage> ImageHurdleBox;
    engine::Ref<CImage> ImageHurdleGlow;
    engine::Ref<CImage> ImageHurdleGlowEffect;
    engine::Ref<engine::ParticleSystem> ParticleSystemHurdle;
    engine::Ref<CButton> ButtonMoveToMission;
    engine::Ref<engine::RectTransform> RectClose;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<engine::RectTransform> RectEXPSkip;
    engine::Ref<CButton> ButtonEXPSkip;
    engine::Ref<engine::RectTransform> RectPreventTouch;
    engine::Ref<engine::AudioSource> AudioSourceLoop;
    std::shared_ptr<engine::Sprite> SpriteBoxDisabled;
    std::shared_ptr<engine::Sprite> SpriteBoxActivate;
    engine::Color colorHurdleDisabled{0.75f, 0.73f, 0.9f, 1.0f};
    engine::Color colorHurdleActivate{0.31f, 0.27f, 0.75f, 1.0f};

    bool isEXPEnd = false;
    bool isEXPSkip = false;
    bool isMoveToMission = false;
    std::optional<Models::PerformerHurdleMission> PerformerHurdleMission;

protected:
    void Awake() override;

private:
    void SetBar(float amount);
    void SetHurdleLook(bool active);
};

}  // namespace Tonvale::UI
