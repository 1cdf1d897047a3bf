/*
 * Shows a skeletal character in a toast: SetInit prepares the view invisible, and FadeIn then
 * starts the fade, emotion, pose and optional effect together, without waiting for one another.
 * Both leave out the view's part when none is assigned.
 */
#include "features/story/characters/ControlToastAssetCharacterSpine.h"

#include "features/story/characters/ControlCharacterSpineGraphic.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"

namespace Tonvale::UI {

namespace {

constexpr float kToastSpineFadeSeconds = 0.3f;
constexpr const char* kToastSpineEffectStatus = "go";

}  // namespace

void ControlToastAssetCharacterSpine::SetInit() {
    ControlToastAsset::SetInit();
    if (!ControlCharacterSpineGraphic) return;
    // Must precede Setup, which goes by this flag to keep the template's scale.
    ControlCharacterSpineGraphic->IsNotSetupScale = true;
    ControlCharacterSpineGraphic->Setup("", 0, false);
    ControlCharacterSpineGraphic->SetCharacterAndDecorationColor(Util::ColorTransparentWhite);
}

void ControlToastAssetCharacterSpine::FadeIn() {
    if (!ControlCharacterSpineGraphic) return;
    using VodiVoza::LoomTaskExtension;
    using VodiVoza::LoomTaskLevel;
    LoomTaskExtension::Run(ControlCharacterSpineGraphic->FadeShowCharacterAndDecoration(engine::Color::White(),
                                                                                        kToastSpineFadeSeconds, true),
                           LoomTaskLevel::LEVEL_0);
    // Loops until the pose started below ends, since ChangePoseAndReset then puts emotion 0 on the
    // same track.
    ControlCharacterSpineGraphic->EmotionSpine(Emotion, true);
    LoomTaskExtension::Run(ControlCharacterSpineGraphic->ChangePoseAndReset(Pose), LoomTaskLevel::LEVEL_0);
    if (isEffectUse)
        LoomTaskExtension::Run(ControlCharacterSpineGraphic->DoCharacterEffect(kToastSpineEffectStatus, Effect),
                               LoomTaskLevel::LEVEL_0);
}

void ControlToastAssetCharacterSpine::CopyFrom(const engine::Component& original) {
    ControlToastAsset::CopyFrom(original);
    // The cast is unchecked, so `original` must be a ControlToastAssetCharacterSpine.
    const auto& from = static_cast<const ControlToastAssetCharacterSpine&>(original);
    Emotion = from.Emotion;
    Pose = from.Pose;
    isEffectUse = from.isEffectUse;
    Effect = from.Effect;
}

}  // namespace Tonvale::UI
