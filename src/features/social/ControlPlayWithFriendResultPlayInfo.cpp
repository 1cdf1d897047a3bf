/*
 * Builds both players' halves of the result header from different sources: the own side from the
 * current user, the friend's profile and character from the socket, and the friend's difficulty
 * from the play record. InitPlayInfo has to run first, because the cover, the marks and the
 * friend's side read what it stores. Characters are loaded invisible and shown in a separate step,
 * so ShowCharacters belongs after their loads have finished.
 */
#include "features/social/ControlPlayWithFriendResultPlayInfo.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/social/ControlEmoticonSpeechBubble.h"
#include "features/social/PlayWithFriendHelper.h"
#include "features/songs/PlayListHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/account/UserProfileFriend.h"
#include "models/catalogue/Map.h"
#include "net/User.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

constexpr float CharacterFadeSeconds = 0.3f;

// A template so that both profile types can use it; each must have every field named here. The
// nickname and ratings are set at once, and five loads are added to the batch, so two complete
// sides add ten.
template <class Profile>
void FillProfile(ControlUserProfile& view, const Profile& profile, std::vector<engine::Task<void>>& batch) {
    view.SetNickname(profile.Nickname);
    view.SetActiveMultiAstralRating(profile.ShowMultiRating);
    view.SetMultiAstralRating(profile.MultiAstralRating);
    view.SetActiveThumbAstralRating(profile.ShowThumbRating);
    view.SetThumbAstralRating(profile.ThumbAstralRating);
    batch.push_back(view.LoadIcon(profile.IconKey, nullptr));
    batch.push_back(view.LoadBorder(profile.IconBorderKey, nullptr));
    batch.push_back(view.LoadTitle(profile.TitleKey, nullptr));
    batch.push_back(view.LoadAquaLevelMulti(profile.AquaMultiLevel, nullptr));
    batch.push_back(view.LoadAquaLevelThumb(profile.AquaThumbLevel, nullptr));
}

// A track has a map for each mode, so both must match. The maps come from the current user's data
// even when the mode is the friend's. Without a user the result is null, and ShowMark then leaves
// out the level.
const Models::Map* MapOf(int64_t trackID, int32_t mode) {
    const auto user = Global::User();
    if (!user) return nullptr;
    return FirstOf(user->Maps, [&](const Models::Map& map) { return map.TrackID() == trackID && map.Mode() == mode; });
}

void ShowMark(ControlPlayWithFriendResultPlayInfo::DifficultyMark& mark, const Models::Map* map, int32_t mode, bool lunatic) {
    const auto& titles = PlayListHelper::DifficultyTitle;
    // A mode outside the title table gives an empty title instead of reading past its end; the
    // sign is tested before the cast to an unsigned index.
    const std::string title = mode >= 0 && static_cast<size_t>(mode) < titles.size() ? std::string(titles[static_cast<size_t>(mode)]) : std::string();
    if (mark.TextDifficulty) mark.TextDifficulty->SetText(map ? title + " " + PlayListHelper::GetTrackLevelString(map) : title);
    if (mark.ImageLunatic) mark.ImageLunatic->GetGameObject().SetActive(lunatic);
}

}  // namespace

void ControlPlayWithFriendResultPlayInfo::InitPlayInfo(Models::Track playedTrack, Models::PlayWithFriendFriendRecord friendRecord) {
    track = std::move(playedTrack);
    playWithFriendFriendRecord = std::move(friendRecord);
    socketPlayWithFriend = PlayWithFriendHelper::CurrentSocket();
}

void ControlPlayWithFriendResultPlayInfo::LoadProfileMultiTask(std::vector<engine::Task<void>>& batch) {
    const auto user = Global::User();
    // Each side is filled only when its view and its profile both exist, so a missing friend does
    // not hold back the own profile.
    if (ControlUserProfileMy && user && user->Profile()) FillProfile(*ControlUserProfileMy, *user->Profile(), batch);
    if (ControlUserProfileFriend && socketPlayWithFriend && socketPlayWithFriend->UserProfileFriend)
        FillProfile(*ControlUserProfileFriend, *socketPlayWithFriend->UserProfileFriend, batch);
}

engine::Task<void> ControlPlayWithFriendResultPlayInfo::LoadCoverAsync() {
    engine::Ref<ControlPlayWithFriendResultPlayInfo> self = this;
    if (TextTitle) TextTitle->SetText(track.Title);
    if (TextArtist) TextArtist->SetText(track.Artist.Name);
    // Copied to a local so that the load and the lookup after it use the same name, even if the
    // track changes or this component goes away during the wait.
    const std::string cover = track.CoverFileName;
    co_await PlayPoolingHelper::LoadCover(cover);
    // `self` is tested first, because ImageCover is a member and may be read only while the
    // component exists.
    if (!self || !ImageCover) co_return;
    ImageCover->texture = PlayPoolingHelper::GetCoverTexture2D(cover);
}

namespace {

// The character of `skinKey` on its pivot, set up and transparent until it fades in.
engine::Task<engine::Ref<engine::Component>> LoadCharacterView(std::string skinKey, engine::Ref<engine::GameObject> pivot) {
    engine::Ref<engine::Component> view = co_await Story::CharacterViewHelper::InstantiateCharacterAsync(skinKey, pivot);
    if (!view) co_return view;
    Story::CharacterViewHelper::Setup(*view, skinKey, 0, false);
    // White with alpha 0: the later fade aims at plain white, so only the opacity has to change.
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(*view, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    co_return view;
}

// The fade is started without being awaited, so the caller goes on at once and both characters can
// fade together.
void FadeShowCharacterView(const engine::Ref<engine::Component>& view, float duration, float addPositionValue) {
    VodiVoza::LoomTaskExtension::Run(
        Story::CharacterViewHelper::FadeShowCharacterAndDecoration(view, engine::Color::White(), duration, addPositionValue),
        VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace

engine::Task<void> ControlPlayWithFriendResultPlayInfo::LoadCharacterMy() {
    engine::Ref<ControlPlayWithFriendResultPlayInfo> self = this;
    const auto user = Global::User();
    if (!user || !user->Profile() || !RectCharacterPivotMy) co_return;
    auto view = co_await LoadCharacterView(user->Profile()->CharacterSkinKey, &RectCharacterPivotMy->GetGameObject());
    // The member is written only if the component outlived the load. A failed load stores an empty
    // reference, which ShowCharacters checks for.
    if (self) CharacterMy = view;
}

engine::Task<void> ControlPlayWithFriendResultPlayInfo::LoadCharacterFriend() {
    engine::Ref<ControlPlayWithFriendResultPlayInfo> self = this;
    // The friend's skin is known only through the socket's profile; without it the load ends early
    // and CharacterFriend stays as it was.
    if (!socketPlayWithFriend || !socketPlayWithFriend->UserProfileFriend || !RectCharacterPivotFriend) co_return;
    auto view = co_await LoadCharacterView(socketPlayWithFriend->UserProfileFriend->CharacterSkinKey,
                                                   &RectCharacterPivotFriend->GetGameObject());
    if (self) CharacterFriend = view;
}

void ControlPlayWithFriendResultPlayInfo::ShowCharacters() {
    // Nothing here tries again later: if the own character is missing at this moment, a loaded
    // friend's character stays transparent too.
    if (!CharacterMy) return;
    FadeShowCharacterView(CharacterMy, CharacterFadeSeconds, 0.0f);
    if (CharacterFriend) FadeShowCharacterView(CharacterFriend, CharacterFadeSeconds, 1.0f);
}

void ControlPlayWithFriendResultPlayInfo::SetDifficultyMark(int32_t myMode, bool myLunatic) {
    // Each side looks up its own map of the same track, since the players may have chosen
    // different modes: with 2 here and 1 in the record, two maps are searched for.
    ShowMark(ControlDifficultyMarkMy, MapOf(track.TrackID, myMode), myMode, myLunatic);
    // Without a record the friend's mark is left untouched, not cleared.
    if (!playWithFriendFriendRecord) return;
    const int32_t friendMode = playWithFriendFriendRecord->Mode;
    ShowMark(ControlDifficultyMarkFriend, MapOf(track.TrackID, friendMode), friendMode, playWithFriendFriendRecord->LunaticMode);
}

void ControlPlayWithFriendResultPlayInfo::Bubble(engine::Ref<ControlEmoticonSpeechBubble> bubble, engine::Ref<UI::ControlUserProfile> profile,
                                                 std::string key) {
    if (!bubble) return;
    // The bubble is aimed at the border of the player's profile; without a profile view it still
    // runs, with an empty target.
    engine::Ref<engine::RectTransform> target = profile ? profile->RectBorder : engine::Ref<engine::RectTransform>();
    VodiVoza::LoomTaskExtension::Run(bubble->ShowSpeechBubble(target, std::move(key)), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlPlayWithFriendResultPlayInfo::SpeechBubbleMy(std::string key) {
    Bubble(ControlEmoticonSpeechBubblMy, ControlUserProfileMy, std::move(key));
}

void ControlPlayWithFriendResultPlayInfo::SpeechBubbleFriend(std::string key) {
    Bubble(ControlEmoticonSpeechBubblFriend, ControlUserProfileFriend, std::move(key));
}

}  // namespace Tonvale::UI
