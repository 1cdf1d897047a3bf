/*
 * Drives a character's Spine figure by playing named animations on separate tracks, so that
 * emotion, pose and base layer can change independently. Setup starts them looping, Emotion and
 * Pose each replace one track, and ChangePoseAndReset plays a pose to its end before both return
 * to number 0. Without a SkeletonAnimation the playback and colour calls do nothing, and the
 * colour reads as white.
 */
#include "features/story/characters/ControlCharacterSpineGraphic.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "frame/assets/AssetHelper.h"
#include "ui/kit/deco/ControlSkeletonGraphic.h"

namespace Tonvale::UI {

// Number 3 becomes "emotion_3", so the skeleton's animations must follow this naming.
std::string ControlCharacterSpineGraphic::EmotionName(int32_t emotion) { return engine::Format("emotion_{0}", emotion); }

std::string ControlCharacterSpineGraphic::PoseName(int32_t pose) { return engine::Format("pose_{0}", pose); }

void ControlCharacterSpineGraphic::Setup(std::string characterKey, int32_t emotionIndex, bool showDecoration) {
    ControlCharacterBase::Setup(std::move(characterKey), emotionIndex, showDecoration);
    EmotionSpine(emotionIndex, true);
    PoseSpine(0, true);
    defaultPose();
}

void ControlCharacterSpineGraphic::defaultPose() {
    // The base layer is optional, so its name is looked up before it is played.
    if (SkeletonAnimation && SkeletonAnimation->IsAnimationHave(DefaultPose))
        SkeletonAnimation->SetAnimation(DefaultPose, true, TrackDefaultPose);
}

void ControlCharacterSpineGraphic::EmotionSpine(int32_t emotion, bool loop) {
    if (SkeletonAnimation) SkeletonAnimation->SetAnimation(EmotionName(emotion), loop, TrackEmotion);
}

void ControlCharacterSpineGraphic::AddEmotionSpine(int32_t emotion, bool loop) {
    // In Spine, adding queues an animation behind the track's current one, while setting replaces
    // it.
    if (SkeletonAnimation) SkeletonAnimation->AddAnimation(EmotionName(emotion), loop, TrackEmotion);
}

void ControlCharacterSpineGraphic::PoseSpine(int32_t pose, bool loop) {
    if (SkeletonAnimation) SkeletonAnimation->SetAnimation(PoseName(pose), loop, TrackPose);
}

void ControlCharacterSpineGraphic::AddPoseSpine(int32_t pose, bool loop) {
    if (SkeletonAnimation) SkeletonAnimation->AddAnimation(PoseName(pose), loop, TrackPose);
}

engine::Task<void> ControlCharacterSpineGraphic::Emotion(int32_t emotion) {
    // The task ends without waiting, as a looping animation has no end to wait for.
    EmotionSpine(emotion, true);
    co_return;
}

engine::Task<void> ControlCharacterSpineGraphic::Pose(int32_t pose) {
    PoseSpine(pose, true);
    co_return;
}

void ControlCharacterSpineGraphic::SetCharacterColor(engine::Color color) {
    if (SkeletonAnimation) SkeletonAnimation->SetColor(color);
}

engine::Color ControlCharacterSpineGraphic::GetCharacterColor() const {
    return SkeletonAnimation ? SkeletonAnimation->GetColor() : engine::Color::White();
}

engine::Task<void> ControlCharacterSpineGraphic::SetCharacterColorAsync(engine::Color color, float duration) {
    if (!SkeletonAnimation) co_return;
    co_await SkeletonAnimation->SetColorAsync(color, duration);
}

engine::Task<void> ControlCharacterSpineGraphic::ChangePoseAndReset(int32_t pose) {
    // Both handles are taken before the wait because the figure can be destroyed while the pose
    // plays; self is tested before members are used again.
    engine::Ref<ControlCharacterSpineGraphic> self = this;
    engine::Ref<ControlSkeletonGraphic> skeleton = SkeletonAnimation;
    if (skeleton) co_await skeleton->AnimationEndAction(PoseName(pose), TrackPose);
    if (!self) co_return;
    // The emotion is reset along with the pose, so one set by the caller lasts only until the pose
    // ends.
    EmotionSpine(0, true);
    PoseSpine(0, true);
}

void ControlCharacterSpineGraphic::OnDestroy() { VodiVoza::AssetHelper::ReleaseInstance(&GetGameObject()); }

}  // namespace Tonvale::UI
