#pragma once

#include <cstdint>
#include <string>

#include "features/story/characters/ControlCharacterBase.h"

namespace Tonvale::UI {

class ControlSkeletonGraphic;

// A character shown as a skeletal figure: the pose loops on track 0, the emotion on track 1 and the
// template's base layer, when it has one, on track 10.
class ControlCharacterSpineGraphic : public ControlCharacterBase {
public:
    static constexpr int32_t TrackPose = 0;
    static constexpr int32_t TrackEmotion = 1;
    static constexpr int32_t TrackDefaultPose = 10;

    static std::string EmotionName(int32_t emotion);
    static std::string PoseName(int32_t pose);

    engine::Ref<ControlSkeletonGraphic> SkeletonAnimation;
    std::string DefaultPose = "default_pose";

    void SetCharacterColor(engine::Color color) override;
    engine::Color GetCharacterColor() const override;
    engine::Task<void> SetCharacterColorAsync(engine::Color color, float duration) override;
    engine::Task<void> Emotion(int32_t emotion) override;
    // The pose keeps looping.
    engine::Task<void> Pose(int32_t pose) override;
    // A skeletal figure shows through its colour alone.
    void Show() override {}
    void Setup(std::string characterKey, int32_t emotionIndex, bool showDecoration) override;

    void EmotionSpine(int32_t emotion, bool loop);
    void AddEmotionSpine(int32_t emotion, bool loop);
    void PoseSpine(int32_t pose, bool loop);
    void AddPoseSpine(int32_t pose, bool loop);
    // Plays the pose once to its end (or until it is replaced), then loops emotion 0 and pose 0.
    engine::Task<void> ChangePoseAndReset(int32_t pose);

protected:
    void OnDestroy() override;

private:
    void defaultPose();
};

}  // namespace Tonvale::UI
