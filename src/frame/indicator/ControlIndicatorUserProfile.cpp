/*
 * Keeps the top bar's profile part in step with the user. A new profile, an enable or a renewed
 * showing runs RefreshUserProfile, which writes the nickname, level and rating switches and then
 * awaits LoadUserProfile for the templates and badges. Update separately copies the ratings and
 * those switches to the drawing each frame. isPrifleItemLoading keeps a second template load from
 * starting while one runs.
 */
#include "frame/indicator/ControlIndicatorUserProfile.h"

#include <memory>
#include <utility>

#include "frame/indicator/ControlUserProfile.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

bool ProfilePartHasProfile() {
    const auto user = Global::User();
    return user && user->Profile();
}

}  // namespace

void ControlIndicatorUserProfile::Awake() {
    if (ButtonUserProfile)
        AddSubscription(ButtonUserProfile->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickUserProfile(); }));
    // Each user change ends the previous user's profile subscription first, also when the new user
    // is null. The refresh is started as a task of its own, so the notification does not wait for
    // the templates.
    AddSubscription(Global::UserChangedAsObservable().Subscribe([this](const std::shared_ptr<User>& user) {
        profileSubscribe.Dispose();
        if (!user) return;
        profileSubscribe = user->UserProfileChangedAsObservable()
                               .Where([](const std::shared_ptr<Models::UserProfile>& profile) { return profile != nullptr; })
                               .Subscribe([this](const std::shared_ptr<Models::UserProfile>&) {
                                   VodiVoza::LoomTaskExtension::Run(RefreshUserProfile(), VodiVoza::LoomTaskLevel::LEVEL_0);
                               });
    }));
}

// The part is deactivated by flags and by AnimateFadeOut, so each return to active reloads what
// may have changed meanwhile.
void ControlIndicatorUserProfile::OnEnable() {
    if (ProfilePartHasProfile()) VodiVoza::LoomTaskExtension::Run(RefreshUserProfile(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlIndicatorUserProfile::Update() {
    const auto user = Global::User();
    if (!user || !user->Profile()) return;
    UI::ControlUserProfile* drawing = ControlUserProfile.Get();
    if (!drawing) return;
    // The switches come from the last refresh or from the setters, so a change to either shows on
    // the next frame.
    drawing->SetMultiAstralRating(user->Profile()->MultiAstralRating);
    drawing->SetThumbAstralRating(user->Profile()->ThumbAstralRating);
    drawing->SetActiveMultiAstralRating(ShowMultiAstralRating);
    drawing->SetActiveThumbAstralRating(ShowThumbAstralRating);
}

void ControlIndicatorUserProfile::OnClickUserProfile() {
    if (OpenLoginForGuest()) return;
    Routes::OpenOwnProfileFromHome();
}

void ControlIndicatorUserProfile::SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) {
    using VodiVoza::UI::HasFlag;
    using VodiVoza::UI::IndicatorFlags;
    // Three bits act separately: with the left-top and profile bits set but not the rating bit,
    // the part and the profile show while the rating area is hidden.
    const bool showProfile = HasFlag(indicatorFlags, IndicatorFlags::VISIBLE_PROFILE_INDICATOR);
    GetGameObject().SetActive(HasFlag(indicatorFlags, IndicatorFlags::VISIBLE_RECT_LEFT_TOP_INDICATOR));
    if (engine::GameObject* profile = RectUserProfile.Get()) profile->SetActive(showProfile);
    if (engine::GameObject* rating = RectAstralRating.Get())
        rating->SetActive(HasFlag(indicatorFlags, IndicatorFlags::VISIBLE_RATING_INDICATOR));
    if (!showProfile) {
        isProfileClosed = true;
    } else if (isProfileClosed) {
        // Once hidden, every later showing reloads the profile.
        isPrifleItemLoading = false;
        // With the loading flag still set, LoadUserProfile would return at its first test and this
        // showing would load no templates.
        VodiVoza::LoomTaskExtension::Run(RefreshUserProfile(), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
}

engine::Task<void> ControlIndicatorUserProfile::AnimateFadeOut() {
    GetGameObject().SetActive(false);
    co_return;
}

void ControlIndicatorUserProfile::ClearProfileItems() {
    if (ControlUserProfile) ControlUserProfile->ClearProfileItem();
}

engine::Task<void> ControlIndicatorUserProfile::RefreshUserProfile() {
    const auto user = Global::User();
    // Nothing is drawn until the login attempt has finished.
    if (!user || !user->IsLoginAttemptFinished) co_return;
    if (ControlUserProfile) {
        ControlUserProfile->SetNickname(user->NickName);
        ControlUserProfile->SetPerformerLevel(Routes::UserPerformerLevel());
    }
    // Both switches start off, so a guest or a user without a profile shows no ratings. Nothing
    // suspends before they get their final values.
    ShowMultiAstralRating = false;
    ShowThumbAstralRating = false;
    if (!user->IsGuest && user->Profile()) {
        ShowMultiAstralRating = user->Profile()->ShowMultiRating;
        ShowThumbAstralRating = user->Profile()->ShowThumbRating;
    }
    co_await LoadUserProfile();
}

// Starts up to five loads side by side and waits until as many end calls have come in as loads
// were started.
engine::Task<void> ControlIndicatorUserProfile::LoadUserProfile() {
    if (isPrifleItemLoading) co_return;
    const auto user = Global::User();
    engine::Ref<UI::ControlUserProfile> drawing = ControlUserProfile;
    if (!user || !user->Profile() || !drawing) co_return;
    engine::Ref<ControlIndicatorUserProfile> self = this;
    // Set only after the early returns, so a call that loads nothing cannot leave the flag on.
    isPrifleItemLoading = true;
    // Shared with the callbacks, which may outlive this coroutine. Each call has its own counter,
    // so overlapping loads do not count each other's ends.
    auto finished = std::make_shared<int32_t>(0);
    int32_t started = 0;
    auto onEnd = [finished] { ++*finished; };
    const Models::UserProfile& profile = *user->Profile();
    using ItemLoad = engine::Task<void> (UI::ControlUserProfile::*)(Models::Item, UI::ControlUserProfile::ActionOnEnd);
    // The ItemLoad type picks the overloads that take an item, since LoadIcon, LoadBorder and
    // LoadTitle also exist with a string key.
    const std::pair<const std::string*, ItemLoad> loads[] = {
        {&profile.IconKey, &UI::ControlUserProfile::LoadIcon},
        {&profile.IconBorderKey, &UI::ControlUserProfile::LoadBorder},
        {&profile.TitleKey, &UI::ControlUserProfile::LoadTitle},
    };
    for (const auto& [wanted, load] : loads) {
        const std::string* key = wanted;  // clang 14 lets no lambda name a structured binding
        const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& candidate) { return candidate.Key == *key; });
        // A key without an item starts nothing and is not counted, otherwise the wait below would
        // never end.
        if (!item) continue;
        VodiVoza::LoomTaskExtension::Run((drawing.Get()->*load)(*item, onEnd), VodiVoza::LoomTaskLevel::LEVEL_0);
        ++started;
    }
    VodiVoza::LoomTaskExtension::Run(drawing->LoadAquaLevelThumb(profile.AquaThumbLevel, onEnd), VodiVoza::LoomTaskLevel::LEVEL_0);
    VodiVoza::LoomTaskExtension::Run(drawing->LoadAquaLevelMulti(profile.AquaMultiLevel, onEnd), VodiVoza::LoomTaskLevel::LEVEL_0);
    // The badges need no item, so they always count. With an icon and a title found but no border,
    // started is 2 + 2 = 4.
    started += 2;
    engine::WaitUntil allEnded([finished, started] { return *finished >= started; });
    co_await allEnded;
    // The part may have been destroyed during the wait, so its flag is written only while self
    // still holds.
    if (self) isPrifleItemLoading = false;
}

}  // namespace Tonvale::UI
