/*
 * Fills a player's card in the room popup and switches its host mark and frame. Both
 * SetupPlayerAsync overloads hand over to one template, which sets ratings and nickname at once
 * and then waits for the picture loads together. A missing view or rect is skipped without an
 * error.
 */
#include "features/social/ControlPlayWithFriendRoomItem.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/indicator/ControlUserProfile.h"
#include "models/account/UserProfile.h"
#include "models/account/UserProfileFriend.h"

namespace Tonvale::UI {

void ControlPlayWithFriendRoomItem::SetHost(bool value) {
    if (RectHost) RectHost->GetGameObject().SetActive(value);
}

void ControlPlayWithFriendRoomItem::SetFrame(bool value) {
    if (RectFrame) RectFrame->GetGameObject().SetActive(value);
}

// Works for a profile type that has these fields. It is defined here, so a new type needs its own
// SetupPlayerAsync overload in this file. The profile is taken by value and so stays alive in the
// coroutine frame until the loads end.
template <class Profile>
engine::Task<void> ControlPlayWithFriendRoomItem::SetupPlayer(Profile profile) {
    engine::Ref<UI::ControlUserProfile> view = ContrlUserProfile;
    if (!view) co_return;
    view->SetMultiAstralRating(profile.MultiAstralRating);
    view->SetActiveMultiAstralRating(profile.ShowMultiRating);
    view->SetThumbAstralRating(profile.ThumbAstralRating);
    view->SetActiveThumbAstralRating(profile.ShowThumbRating);
    view->SetNickname(profile.Nickname);
    std::vector<engine::Task<void>> loads;
    loads.push_back(view->LoadBorder(profile.IconBorderKey, nullptr));
    loads.push_back(view->LoadIcon(profile.IconKey, nullptr));
    loads.push_back(view->LoadTitle(profile.TitleKey, nullptr));
    loads.push_back(view->LoadAquaLevelMulti(profile.AquaMultiLevel, nullptr));
    loads.push_back(view->LoadAquaLevelThumb(profile.AquaThumbLevel, nullptr));
    co_await engine::WhenAll(std::move(loads));
}

engine::Task<void> ControlPlayWithFriendRoomItem::SetupPlayerAsync(Models::UserProfile profile) { return SetupPlayer(std::move(profile)); }
engine::Task<void> ControlPlayWithFriendRoomItem::SetupPlayerAsync(Models::UserProfileFriend profile) { return SetupPlayer(std::move(profile)); }

}  // namespace Tonvale::UI
