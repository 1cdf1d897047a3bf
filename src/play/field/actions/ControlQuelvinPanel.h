#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/render/Vector.h"
#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class ControlQuelvinSpinItem;
class Rotate;

// The spin panel behind the field: it zooms in with its arrows and ranges, then each spin step sends a
// mark of its side that closes 0.65 s later, on the chart's time, with a burst and a sound.
class ControlQuelvinPanel : public ControlIngameActionTriggerNoteBase {
public:
    static constexpr float ArrowStartDistance = 650.0f;
    static constexpr float ArrowDefaultDistance = 580.0f;
    static constexpr float ArrowEndDistance = 500.0f;
    static constexpr int32_t DefaultSpinItemCount = 5;
    static constexpr float SpinDuration = 0.65f;
    static constexpr float ParticleSimulationSpeed = 1.25f;
    static constexpr float NaorwPostionY = 200.0f;

    engine::Task<void> IngameAction(engine::Ref<ControlIngameNotePanel> notePanel, int32_t paramB) override;
    // Freezes the particles, the registered tweens and every rotation.
    void StopAction() override;
    void PlayAgain() override;
    // Returns at once; the mark closes SpinDuration later.
    void SpinEffect(bool isRight);
    engine::Task<void> ShowQuelvinPanel(engine::Ref<ControlIngameNotePanel> notePanel);
    engine::Task<void> HideQuelvinPanel();

    engine::Ref<engine::RectTransform> RectResolution;
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::Image> ImageJudgeLine;
    engine::Ref<engine::Image> ImageArrowLeft;
    engine::Ref<engine::Image> ImageArrowRight;
    engine::Ref<engine::Image> ImageDecoRangeLeft;
    engine::Ref<engine::Image> ImageDecoRangeRight;
    engine::Ref<engine::Image> ImageLeftSpinReady;
    engine::Ref<engine::Image> ImageRightSpinReady;
    engine::Ref<engine::RectTransform> RectShineLeft;
    engine::Ref<engine::RectTransform> RectShineRight;
    engine::Ref<engine::ParticleSystem> ParticleSpinLeft;
    engine::Ref<engine::ParticleSystem> ParticleShineLeft;
    engine::Ref<engine::ParticleSystem> ParticleSpinRight;
    engine::Ref<engine::ParticleSystem> ParticleShineRight;
    std::vector<engine::Ref<engine::ParticleSystem>> AllParticleList;
    engine::Ref<Rotate> RotateLeft;
    engine::Ref<Rotate> RotateRight;
    engine::Ref<ControlQuelvinSpinItem> ControlQuelvinSpinItemTemplate;
    std::vector<engine::Ref<ControlQuelvinSpinItem>> ControlQuelvinSpinItemList;
    engine::Ref<engine::RectTransform> RectSpinItemParent;
    // Every running tween that pauses with the play.
    std::list<engine::Tween> tweenList;
    int32_t currentLeftCount = 0;
    int32_t currentRightCount = 0;
    // The lead of the spin sound, in seconds (0 or the Sync setting).
    float RotationSoundSync = 0.0f;
    engine::Vector2 RangeStartSizeDelta{32.0f, 8.0f};
    engine::Vector2 RangeDefaultSizeDelta{32.0f, 148.0f};

protected:
    // Takes the sound's lead, hides the ready marks and makes the first spin items.
    void Awake() override;
    // Kills every registered tween.
    void OnDestroy() override;

private:
    ControlQuelvinSpinItem* CreateSpinItem();
    ControlQuelvinSpinItem* GetSpinItem();
    void ShowSpinReady(engine::Image* ready);
    void CloseSpin(bool isRight, ControlQuelvinSpinItem* item);
    void SpinParticleBurst(bool isRight);
    std::list<engine::Tween>::iterator Register(const engine::Tween& tween);
};

}  // namespace Tonvale::UI
