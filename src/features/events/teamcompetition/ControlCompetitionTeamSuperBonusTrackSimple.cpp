/*
 * Lists a team's bonus packs, tracks and favourite song in entries that are reused from one team
 * to the next. SetupAsync hides the old entries, finds the team and awaits LoadItemAsync, which
 * starts one load per bonus and waits until each has reported back. An entry reports through the
 * callback it is given, so every load has to call it, even when it finds nothing to show. Entries
 * are never removed from ItemList; an inactive one counts as free.
 */
#include "features/events/teamcompetition/ControlCompetitionTeamSuperBonusTrackSimple.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/characters/CharacterHelper.h"
#include "features/events/teamcompetition/TeamCompetitionRows.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/items/RewardItem.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

void Show(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (rect) rect->GetGameObject().SetActive(on);
}

// Hiding hides a track's cover too; showing leaves the cover to the loader, which shows it for a track.
void ShowImage(const engine::Ref<UI::ControlAddressableImageLoader>& loader, bool on) {
    if (!loader) return;
    if (loader->ImageSelf) loader->ImageSelf->GetGameObject().SetActive(on);
    if (!on && loader->RawImageSelf) loader->RawImageSelf->SetEnabled(false);
}

void Finish(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

// ---- Entry ----

void ControlCompetitionTeamSuperBonusTrackSimpleItem::Init() {
    // An entry may have shown another kind of bonus before. Without this reset, a pack loaded into
    // a former favourite entry would keep the favourite mark.
    ShowImage(ControlAddressableImageLoader, false);
    Show(RectTrack, false);
    Show(RectFavorite, false);
}

engine::Task<void> ControlCompetitionTeamSuperBonusTrackSimpleItem::LoadPackAsync(int64_t packID, std::function<void()> actionOnFinished) {
    Init();
    // The view can be destroyed while the picture loads, so self is tested after the wait before
    // any member is touched.
    engine::Ref<ControlCompetitionTeamSuperBonusTrackSimpleItem> self = this;
    const std::shared_ptr<User> user = Global::User();
    std::optional<Models::Pack> pack;
    if (user && user->Packs) {
        const auto found = std::find_if(user->Packs->begin(), user->Packs->end(), [packID](const auto& candidate) { return candidate.PackID == packID; });
        if (found != user->Packs->end()) pack = *found;
    }
    // The title is set before the wait, so it shows while the picture is still loading. An unknown
    // pack clears the title left by the entry's last use.
    if (TextTitle) TextTitle->SetText(pack ? pack->Title() : std::string());
    if (pack && pack->PackItemKey && ControlAddressableImageLoader) {
        auto load = ControlAddressableImageLoader->LoadImageFromRewardItem(Models::RewardItem(*pack->PackItemKey, 0));
        co_await load;
        if (self && ControlAddressableImageLoader && ControlAddressableImageLoader->ImageSelf) {
            // Sized only after the load, when the picture's native size is known, and shown last
            // so that it doesn't appear at the wrong size.
            ControlAddressableImageLoader->ImageSelf->SetNativeMaxSize(MaxPackImageSize);
            ShowImage(ControlAddressableImageLoader, true);
        }
    }
    // Reached also when the pack is unknown, has no item key or the view is gone. A skipped call
    // would leave LoadItemAsync waiting for good.
    Finish(actionOnFinished);
}

engine::Task<void> ControlCompetitionTeamSuperBonusTrackSimpleItem::LoadTrack(int64_t trackID, std::function<void()> actionOnFinished) {
    Init();
    engine::Ref<ControlCompetitionTeamSuperBonusTrackSimpleItem> self = this;
    const std::shared_ptr<User> user = Global::User();
    std::optional<Models::Track> track;
    if (user && user->Tracks) {
        const auto found = std::find_if(user->Tracks->begin(), user->Tracks->end(), [trackID](const auto& candidate) { return candidate.TrackID == trackID; });
        if (found != user->Tracks->end()) track = *found;
    }
    if (TextTitle) TextTitle->SetText(track ? track->Title : std::string());
    if (track && ControlAddressableImageLoader) {
        // The track's picture is its cover, which the loader finds by the track's item key.
        auto load = ControlAddressableImageLoader->LoadImageFromRewardItem(Models::RewardItem(track->TrackItemKey, 0));
        co_await load;
    }
    // Reported before the self check, so an entry destroyed during the load still counts as
    // finished. The lines after the check touch members and need the view alive.
    Finish(actionOnFinished);
    if (!self) co_return;
    ShowImage(ControlAddressableImageLoader, true);
    Show(RectTrack, true);
}

engine::Task<void> ControlCompetitionTeamSuperBonusTrackSimpleItem::LoadFavorite(int64_t characterFavoriteSoungID, std::function<void()> actionOnFinished) {
    Init();
    const std::shared_ptr<User> user = Global::User();
    std::string name;
    // The loop doesn't stop at a match, so the last one with this id would win. With no match the
    // name stays empty and the title is still set.
    if (user && user->CharacterFavoriteSongs)
        for (const auto& favourite : *user->CharacterFavoriteSongs)
            if (favourite.ID == characterFavoriteSoungID) name = Helper::CharacterHelper::GetCharacterNameFromCharacterKey(favourite.RootCharacterKey);
    if (TextTitle) TextTitle->SetText(L::Get("popup.favoritesong.title", name));
    // Nothing is awaited in this load, so the callback runs without a wait. The image stays hidden
    // from Init, as a favourite shows only its title and mark.
    Finish(actionOnFinished);
    Show(RectFavorite, true);
    co_return;
}

// ---- List ----

void ControlCompetitionTeamSuperBonusTrackSimple::HideAllItem() {
    for (const auto& item : ItemList)
        if (item) item->GetGameObject().SetActive(false);
}

// Reuses the first inactive entry and makes a new one only when none is free, so the pool grows to
// the largest number needed. Activating the entry is what marks it as taken; otherwise the next
// call would return the same one.
ControlCompetitionTeamSuperBonusTrackSimpleItem* ControlCompetitionTeamSuperBonusTrackSimple::GetSimpleItem() {
    for (const auto& item : ItemList)
        if (item && !item->GetGameObject().ActiveSelf()) {
            item->GetGameObject().SetActive(true);
            return item.Get();
        }
    engine::Ref<ControlCompetitionTeamSuperBonusTrackSimpleItem> made = TeamCompetitionRows::MakeFromTemplate(ItemTemplate, RectContent);
    if (!made) return nullptr;
    ItemList.push_back(made);
    return made.Get();
}

engine::Task<void> ControlCompetitionTeamSuperBonusTrackSimple::SetupAsync(std::string teamKey) {
    HideAllItem();
    // Cleared first, so that an unknown key or a missing user leaves no team. LoadItemAsync then
    // returns at once and the list stays hidden instead of showing the previous team.
    Team.reset();
    if (const std::shared_ptr<User> user = Global::User(); user && user->CompetitionTeams) {
        const auto found = std::find_if(user->CompetitionTeams->begin(), user->CompetitionTeams->end(), [&](const auto& team) { return team.TeamKey == teamKey; });
        if (found != user->CompetitionTeams->end()) Team = *found;
    }
    auto load = LoadItemAsync();
    co_await load;
}

engine::Task<void> ControlCompetitionTeamSuperBonusTrackSimple::LoadItemAsync() {
    if (!Team) co_return;
    // Held by shared pointer because the callbacks copied into the loads also use it and may
    // outlive this coroutine's frame.
    auto finished = std::make_shared<int32_t>(0);
    int32_t expected = 0;
    const auto onFinished = [finished] { ++*finished; };
    const auto run = [&](auto start) {
        ControlCompetitionTeamSuperBonusTrackSimpleItem* entry = GetSimpleItem();
        // Without an entry no load starts and nothing is added to expected, so the wait doesn't
        // count on a callback that can't come. Two packs, one track and a favourite give 4, or 3
        // if one entry can't be made.
        if (!entry) return;
        ++expected;
        VodiVoza::LoomTaskExtension::Run(start(*entry), VodiVoza::LoomTaskLevel::LEVEL_0);
    };
    for (const int64_t packID : Team->BonusPackIDs) run([&](auto& entry) { return entry.LoadPackAsync(packID, onFinished); });
    for (const int64_t trackID : Team->BonusTrackIDs) run([&](auto& entry) { return entry.LoadTrack(trackID, onFinished); });
    // An id of 0 or less means that the team has no favourite song.
    if (Team->BonusCharacterFavoriteSongID > 0) {
        const int64_t favouriteID = Team->BonusCharacterFavoriteSongID;
        run([&](auto& entry) { return entry.LoadFavorite(favouriteID, onFinished); });
    }
    // Made after the last run, because expected is captured by value and an earlier copy would be
    // too small. With no bonuses, 0 >= 0 holds straight away.
    auto wait = engine::WaitUntil([finished, expected] { return *finished >= expected; });
    co_await wait;
}

}  // namespace Tonvale::UI
