#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "frame/indicator/ControlIndicatorBase.h"

namespace Tonvale::UI {

class CButton;
class ControlUserProfile;

// The left part of the top bar: the signed-in user's profile, kept current as the profile changes, with
// its ratings; a tap opens the user's own profile on the home scene.
class ControlIndicatorUserProfile : public ControlIndicatorBase {
public:
    engine::Ref<UI::ControlUserProfile> ControlUserProfile;
    engine::Ref<engine::GameObject> RectAstralRating;
    engine::Ref<engine::GameObject> RectUserProfile;
    engine::Ref<CButton> ButtonUserProfile;
    // The profile area has been hidden at least once by a flags value.
    bool isProfileClosed = false;
    // A load of the profile templates runs.
    bool isPrifleItemLoading = false;
    bool ShowMultiAstralRating = false;
    bool ShowThumbAstralRating = false;
    engine::Subscription profileSubscribe;

    void SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) override;
    engine::Task<void> AnimateFadeIn() override { co_return; }
    // Deactivates the part.
    engine::Task<void> AnimateFadeOut() override;
    void SetMultiAstralRating(bool value) { ShowMultiAstralRating = value; }
    void SetThumbAstralRating(bool value) { ShowThumbAstralRating = value; }
    void ClearProfileItems();

    // Nickname, level and rating switches from the user, then the templates unless a load runs.
    engine::Task<void> RefreshUserProfile();
    // The icon, border and title of the profile and both badges, side by side; ends when all have.
    engine::Task<void> LoadUserProfile();
    void OnClickUserProfile();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { profileSubscribe.Dispose(); }
    // The ratings follow the profile every frame.
    void Update() override;
};

}  // namespace Tonvale::UI
