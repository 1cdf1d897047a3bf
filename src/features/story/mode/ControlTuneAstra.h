#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveStage.h"

namespace engine {
class Animation;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class SceneZoveStageSelect;

// One stage of a part on the stage select's circle: its state, its count towards the goal and its loops,
// and on a tap the action that fits the state (play more songs, recall, or play the recalled song).
class ControlTuneAstra : public engine::Component {
public:
    static constexpr std::string_view clipName = "CTR_TUNEASTRA";
    // The side arrows' horizontal offset.
    static constexpr float TuneAstraLength = 60.0f;

    // Binds the node to a stage of the scene's part and shows its state.
    void SetupAsync(SceneZoveStageSelect& scene, int32_t index, int32_t proceedingIndex, int64_t zoveStageID);
    // Shows a state; with `reset` the arrow loops stop first and the floating image is left as it is.
    void SetUI(Models::ZoveState state, bool reset);
    void OpenAnim();
    void EndAnim();
    void AnimClear();
    engine::Task<void> ClickTuneAstra();

    // The stored state, NONE without a record.
    Models::ZoveState State() const;

    std::vector<std::shared_ptr<engine::Sprite>> SpriteStages;
    engine::Ref<engine::Image> ImageBackgroundComplete, ImageBackgroundProgress, ImageBackgroundLocked;
    engine::Ref<CImage> ImageStageNumber;
    engine::Ref<engine::Image> ImageGlowLight, ImageLeftArrow, ImageRightArrow;
    engine::Ref<CRichText> TextProgress;
    engine::Ref<engine::RectTransform> RectAstraEffect, RectTuneAstra, RectArrow, RectImage;
    engine::Ref<CButton> ButtonMission;
    engine::Ref<engine::ParticleSystem> UiParticleClearEffect;
    engine::Ref<engine::Animation> Animation;

    std::optional<Models::ZoveStage> ZoveStage;
    std::optional<Models::UserZoveStage> UserZoveStage;
    int32_t index = 0;
    int32_t proceedingIndex = 0;
    engine::Ref<UI::SceneZoveStageSelect> SceneZoveStageSelect;
    engine::Sequence seqLeftArrow, seqRightArrow, seqRectImage, seqCompleteLight;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartArrows();
    void StopArrows();
    void StartGlow();
    void PlayOpenClip(bool toEnd);
};

}  // namespace Tonvale::UI
