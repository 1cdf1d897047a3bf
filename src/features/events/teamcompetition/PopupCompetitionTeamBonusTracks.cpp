/*
 * Lists a team's bonus tracks as rows and sends a press on a row either to the play list or to the
 * purchase that unlocks the track. The popup finds its team, collects the tracks, makes a row for
 * each and keeps the loading indicator up until the row setups have finished. Each row works out
 * its own lock state in RefreshUI, and the popup's click handler relies on that stored state to
 * choose the path. After a purchase the rows are refreshed in place; the list itself is not
 * collected again.
 */
#include "features/events/teamcompetition/PopupCompetitionTeamBonusTracks.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/events/teamcompetition/TeamCompetitionRows.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/songs/ScenePlayList.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::TeamCompetitionEventHelper;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// The result points into the user's own track list, so it holds only while that list is unchanged.
// Use it or copy it before the next await.
const Models::Track* TrackOf(const User& user, int64_t trackID) {
    if (!user.Tracks) return nullptr;
    const auto found = std::find_if(user.Tracks->begin(), user.Tracks->end(), [trackID](const auto& track) { return track.TrackID == trackID; });
    return found == user.Tracks->end() ? nullptr : &*found;
}

std::optional<Models::Item> ItemOf(const User& user, std::string_view key) {
    if (user.Items)
        for (const auto& item : *user.Items)
            if (item.Key == key) return item;
    return std::nullopt;
}

}  // namespace

// ---- Row ----

void ControlCompetitionTeamSuperBonusTrackItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] {
            // actionClick is read at the time of the press, so Awake can subscribe before Setup
            // has supplied the action; until then a press does nothing.
            if (actionClick) actionClick(*this);
        }));
}

engine::Task<void> ControlCompetitionTeamSuperBonusTrackItem::Setup(Models::Track track, ActionClick onClick) {
    CurrentTrack = std::move(track);
    actionClick = std::move(onClick);
    // Title, mark and lock are drawn before the cover is awaited, so the row is already usable
    // while its image loads.
    RefreshUI();
    auto cover = LoadTrackCover();
    co_await cover;
}

void ControlCompetitionTeamSuperBonusTrackItem::RefreshUI() {
    if (!CurrentTrack) return;
    if (TextTitle) TextTitle->SetText(CurrentTrack->Title);
    if (RectSuperBonus) RectSuperBonus->GetGameObject().SetActive(TeamCompetitionEventHelper::IsSuperBonusTrack(CurrentTrack->TrackID));
    // IsLock is more than a display value: OnClickBonusItem branches on it, so it has to be
    // refreshed whenever an unlock may have changed.
    IsLock = !TeamCompetitionEventHelper::IsBonusTrackUnlock(CurrentTrack->TrackID);
    if (RectLock) RectLock->GetGameObject().SetActive(IsLock);
}

engine::Task<void> ControlCompetitionTeamSuperBonusTrackItem::LoadTrackCover() {
    if (!CurrentTrack) co_return;
    engine::Ref<ControlCompetitionTeamSuperBonusTrackItem> self = this;
    // The name is copied so that the load and the lookup after it use the same file, even if the
    // row is given another track in between.
    const std::string file = CurrentTrack->CoverFileName;
    auto load = PlayPoolingHelper::LoadCover(file);
    co_await load;
    if (!self || !RawImageTrack) co_return;
    // Without a texture the image keeps what it had.
    if (auto texture = PlayPoolingHelper::GetCoverTexture2D(file)) RawImageTrack->texture = std::move(texture);
}

// ---- Popup ----

void PopupCompetitionTeamBonusTracks::Awake() {
    if (ButtonClose) AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] { OnClickClosePopup(); }));
}

engine::Task<void> PopupCompetitionTeamBonusTracks::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCompetitionTeamBonusTracks>> popupArgs) {
    engine::Ref<PopupCompetitionTeamBonusTracks> self = this;
    const auto* args = dynamic_cast<const PopupCompetitionTeamBonusTracksArgs*>(popupArgs.get());
    // Arguments of another type, or none, give id 0, which goes through the same lookup as any
    // other id.
    const int32_t teamID = args ? args->TeamID : 0;
    if (const std::shared_ptr<User> user = Global::User(); user && user->CompetitionTeams) {
        const auto found = std::find_if(user->CompetitionTeams->begin(), user->CompetitionTeams->end(), [teamID](const auto& team) { return team.ID == teamID; });
        if (found != user->CompetitionTeams->end()) Team = *found;
    }
    SceneManager::SetLoading(true, LoadingType::BASIC);
    auto load = LoadTrackAsync();
    co_await load;
    SceneManager::SetLoading(false, LoadingType::BASIC);
    (void)self;
}

std::vector<Models::Track> PopupCompetitionTeamBonusTracks::CollectBonusTracks(const Models::CompetitionTeam& team) {
    std::vector<Models::Track> tracks;
    const std::shared_ptr<User> user = Global::User();
    if (!user) return tracks;
    // Shared by all three sources, so the first one to name a track fixes its place. If a pack
    // holds tracks 1 and 2, the team names 2 and 5, and the favourites name 5 and 9, the result is
    // 1, 2, 5, 9.
    std::unordered_set<int64_t> listed;
    // Packs are walked in the team's order, and the tracks inside a pack in catalogue order.
    // IsRelease is asked only here; tracks named by id are taken without it.
    if (user->Tracks)
        for (const int64_t packID : team.BonusPackIDs)
            for (const auto& track : *user->Tracks)
                if (track.PackID == packID && track.IsRelease() && listed.insert(track.TrackID).second) tracks.push_back(track);
    const auto addTrack = [&](int64_t trackID) {
        const Models::Track* track = TrackOf(*user, trackID);
        // The track test comes first, so an id that is not in the catalogue never enters the set.
        if (track && listed.insert(trackID).second) tracks.push_back(*track);
    };
    for (const int64_t trackID : team.BonusTrackIDs) addTrack(trackID);
    if (team.BonusCharacterFavoriteSongID > 0 && user->CharacterFavoriteSongs)
        for (const auto& favourite : *user->CharacterFavoriteSongs)
            if (favourite.ID == team.BonusCharacterFavoriteSongID) {
                for (const int64_t trackID : favourite.TrackIDs) addTrack(trackID);
                break;
            }
    return tracks;
}

engine::Task<void> PopupCompetitionTeamBonusTracks::LoadTrackAsync() {
    bonusTrackList = Team ? CollectBonusTracks(*Team) : std::vector<Models::Track>{};
    // The counter is shared with the row tasks and the wait condition, so it lives as long as the
    // last of them needs it.
    auto finished = std::make_shared<int32_t>(0);
    int32_t expected = 0;
    for (const auto& track : bonusTrackList) {
        engine::Ref<ControlCompetitionTeamSuperBonusTrackItem> row = TeamCompetitionRows::MakeFromTemplate(ItemTemplate, RectContent);
        if (!row) continue;
        ItemList.push_back(row);
        // Counts rows really made, not tracks: if one of five tracks gets no row, the wait is for
        // four. Counting the missing one would leave the wait without an end.
        ++expected;
        VodiVoza::LoomTaskExtension::Run(
            TeamCompetitionRows::Counted(row->Setup(track, [this](ControlCompetitionTeamSuperBonusTrackItem& item) { OnClickBonusItem(item); }), finished),
            VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    // With no rows this is 0 >= 0, so an empty list finishes without waiting for a setup.
    auto wait = engine::WaitUntil([finished, expected] { return *finished >= expected; });
    co_await wait;
}

void PopupCompetitionTeamBonusTracks::RefreshAllItem() {
    for (const auto& row : ItemList)
        if (row) row->RefreshUI();
}

void PopupCompetitionTeamBonusTracks::OnClickBonusItem(ControlCompetitionTeamSuperBonusTrackItem& item) {
    if (!item.CurrentTrack) return;
    if (!item.IsLock) {
        StartTask(GoToPlayList(item.CurrentTrack->TrackID));
        return;
    }
    SceneManager::PlaySfx("sfx/sfx_shop_toggle");
    // The track is passed by value, so the task has its own copy and does not depend on the row
    // while it is suspended.
    StartTask(GetUnlockTrack(*item.CurrentTrack));
}

engine::Task<void> PopupCompetitionTeamBonusTracks::GoToPlayList(int64_t trackID) {
    const std::shared_ptr<User> user = Global::User();
    const Models::Track* track = user ? TrackOf(*user, trackID) : nullptr;
    // The title is read before the question is awaited, because the pointer into the user's tracks
    // should not be used across that wait.
    std::string content = L::Get("popup.competitionteambonustrack.playtrack", track ? track->Title : std::string());
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(std::move(content)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    // A missing popup counts as a no. From here on no member is touched, so the task needs no
    // check that this popup still exists.
    if (!question.Popup() || !question.Popup()->Result) co_return;
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("trackID", trackID);
    SceneManager::SceneTo<ScenePlayList>(parameters, VodiVoza::UI::SceneLoadingType::NONE, true);
    PopupManager::CloseAllPopup();
}

engine::Task<void> PopupCompetitionTeamBonusTracks::GetUnlockTrack(Models::Track track) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Packs) co_return;
    const auto pack = std::find_if(user->Packs->begin(), user->Packs->end(), [&](const auto& candidate) { return candidate.PackID == track.PackID; });
    std::optional<Models::Item> item;
    // Starts from the pack's item, which is what has to be obtained while the pack is locked. A
    // pack without an item key leaves item empty and ends the task below.
    if (pack != user->Packs->end() && pack->PackItemKey) item = ItemOf(*user, *pack->PackItemKey);
    // Once the pack is open only the track itself can be missing, so the track's item replaces the
    // pack's. If the track is open as well, nothing is left to obtain.
    if (user->GetPackUnlock(track.PackID)) {
        item = ItemOf(*user, track.TrackItemKey);
        if (user->GetTrackUnlock(track.TrackID)) co_return;
    }
    if (!item) co_return;
    engine::Ref<PopupCompetitionTeamBonusTracks> self = this;
    auto obtain = ItemHelper::ObtainCategoryAskAndResult(*item, [self] {
        // The popup may be gone by the time this callback runs, hence the test on the captured
        // reference.
        if (self) self->RefreshAllItem();
    });
    co_await obtain;
}

void PopupCompetitionTeamBonusTracks::OnClickClosePopup() {
    SceneManager::PlaySfx("sfx/sfx_close");
    Close();
}

}  // namespace Tonvale::UI
