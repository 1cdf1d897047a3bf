#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Vector.h"
#include "frame/indicator/ControlIndicatorBase.h"
#include "frame/indicator/ControlUserMissionBase.h"

class AnimationController;

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;

// The mission panel that a screen template carries: it slides open and shut, and follows the user's
// missions on its own, with a badge while a reward is ready.
class ControlIndicatorMission : public ControlIndicatorBase {
public:
    engine::Ref<engine::RectTransform> RectSelf;
    engine::Ref<AnimationController> AnimationMission;
    engine::Ref<CImage> ImageOpen;
    std::vector<engine::Ref<ControlUserMissionBase>> ControlUserMissionList;
    engine::Ref<CButton> ButtonPeriodic;
    engine::Ref<CButton> ButtonOpen;
    engine::Ref<engine::RectTransform> RectPeriodicMission;
    engine::Ref<engine::RectTransform> RectCurrentMission;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CImage> ImageNotice;
    engine::Ref<CImage> ImageNoticePeriodic;
    bool isOpened = false;
    engine::Subscription profileSubscribe;
    // Template settings: the panel's position and the arrow's rotation (degrees), open and shut.
    engine::Vector2 OpenTransformValue{0.0f, 0.0f};
    engine::Vector2 CloseTransformValue{-386.0f, 0.0f};
    engine::Vector3 OpenRotateValue{0.0f, 180.0f, 0.0f};
    engine::Vector3 CloseRotateValue{0.0f, 0.0f, 0.0f};

    // From the start of a slide to the end of its rotation.
    bool IsOpenAnimation() const { return isOpenAnimation; }

    // Shown exactly when the mission bit is set.
    void SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) override;
    // The fade clip forward or backward, with the open button off meanwhile.
    engine::Task<void> AnimateFadeIn() override;
    engine::Task<void> AnimateFadeOut() override;

    // The badges and the periodic group from the user's missions.
    void RefreshMission();
    void SetUIUserMission(UI::IndicatorUserMissionType type);
    // A guest gets the sign-in popup; refused while a slide runs.
    void OpenUIMission();
    void CloseUIMission();

protected:
    void Awake() override;
    void OnDestroy() override { profileSubscribe.Dispose(); }

private:
    engine::Task<void> PlayMissionFade(float speed);
    void SetActiveNotice(bool value);
    // Slides toward `position` and turns the arrow to `rotation`; `opened` holds once the turn ends.
    void SlideMission(engine::Vector2 position, engine::Vector3 rotation, bool opened);

    bool isOpenAnimation = false;
};

}  // namespace Tonvale::UI
