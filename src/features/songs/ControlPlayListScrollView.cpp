/*
 * Builds the song list's rows once, narrows and sorts them, and reacts to scrolling. Rows pass
 * through three lists that share the same row objects: all rows, those of the chosen category, and
 * those with a chart in the current mode, which is the list that gets sorted and shown.
 * InitPlayListAsync loads the saved settings, builds the rows if there are none, filters, sorts
 * and scrolls to the target. When a scroll ends, the row under the index becomes the current track
 * and the settings are saved back.
 */
#include "features/songs/ControlPlayListScrollView.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListRules.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/PackCategory.h"
#include "models/catalogue/Track.h"
#include "net/User.h"

namespace Tonvale::UI {

namespace {

using Category = Tonvale::PlayListMainCategoryType;

// A chart the list can open on: present, released and with a level.
bool IsOpenableChart(const Models::Map* map) { return map != nullptr && map->IsRelease() && map->Difficulty() != 0; }

// CompareListRows treats these two keys as one group, so neither goes ahead of the other by pack.
bool IsMembershipPackKey(std::string_view key) { return key == "pack.vovire" || key == "pack.basic"; }

// -1, 0 or 1 in the song list's order; see SetSortPlayListItem.
int CompareListRows(const PlayListTrack& a, const PlayListTrack& b, Tonvale::UI::PlayListSortType sortType, bool up, bool lunatic,
                    const PlayListRules& rules, const engine::TitleCollator& collator) {
    const auto playable = [](const PlayListTrack& row) {
        return PlayListTrack::IsSlot(row.CurrentMode) && row.IsCanPlay[static_cast<std::size_t>(row.CurrentMode)];
    };
    const bool playableA = playable(a);
    const bool playableB = playable(b);
    // Playable rows come first and, among the rest, ad tracks, whichever way `up` points; the
    // direction matters only to the sort type at the end.
    if (playableA != playableB) return playableA ? -1 : 1;
    if (!playableA && a.IsAdTrack != b.IsAdTrack) return a.IsAdTrack ? -1 : 1;
    // Both flags are set together by SetFilterToCategory for the MEMBERSHIP category. There,
    // tracks from the two membership packs go ahead of tracks from other packs.
    if (a.IsMembershipTrack && b.IsMembershipTrack) {
        const std::string_view keyA = PlayListRules::PackKey(rules.PackOf(a.Track->PackID));
        const std::string_view keyB = PlayListRules::PackKey(rules.PackOf(b.Track->PackID));
        if (keyA != keyB && IsMembershipPackKey(keyA) != IsMembershipPackKey(keyB)) return IsMembershipPackKey(keyA) ? -1 : 1;
    }
    return ControlPlayListScrollView::CompareBySortType(a, b, sortType, up, lunatic, collator);
}

}  // namespace

int ControlPlayListScrollView::CompareBySortType(const PlayListTrack& a, const PlayListTrack& b, Tonvale::UI::PlayListSortType sortType, bool up,
                                                 bool lunatic, const engine::TitleCollator& collator) {
    // The slot of `a` serves both rows and is not range-checked. SetFilterToCurrentDifficultyMode
    // ensures both conditions by listing only rows set to the same valid mode.
    const auto slot = static_cast<std::size_t>(a.CurrentMode);
    const auto ordered = [up](int64_t x, int64_t y) {
        if (x == y) return 0;
        // For x = 3 and y = 7, `up` gives -1, so 3 comes first; otherwise the result is 1 and 7
        // comes first.
        return (x < y) == up ? -1 : 1;
    };
    const auto record = [&](const PlayListTrack& row) {
        const auto& records = lunatic ? row.LunaticRecords : row.Records;
        // A chart without a record is compared as a default-constructed one, so it still gets a
        // place in the order.
        return records[slot] ? *records[slot] : Models::ChallengeRecord();
    };
    switch (sortType) {
        case PlayListSortType::TITLE: {
            const int order = collator.Compare(a.Track->Title, b.Track->Title);
            return up ? order : -order;
        }
        case PlayListSortType::LEVEL: return ordered(a.Difficultys[slot], b.Difficultys[slot]);
        case PlayListSortType::RATE: return ordered(record(a).Rate, record(b).Rate);
        case PlayListSortType::SCORE: return ordered(record(a).Score, record(b).Score);
    }
    // An unknown sort type makes the rows equal, and the stable sort then leaves them in the order
    // they had.
    return 0;
}

void ControlPlayListScrollView::SetupAction(ActionScrollEnd scrollEnd, ActionOnClickItem onClickItem, ActionScrollTic scrollTic) {
    actionScrollEnd = std::move(scrollEnd);
    actionOnClickItem = std::move(onClickItem);
    actionScrollTic = std::move(scrollTic);
}

engine::Task<void> ControlPlayListScrollView::InitPlayListAsync(int32_t targetID, int32_t mode) {
    const auto user = Global::User();
    // Must come before SetVariableToUserConfigs, because the correction may write a new saved mode
    // that the latter reads. Guests keep the mode they were called with.
    if (user && !user->IsGuest) mode = CorrectTargetMode(targetID, mode);
    SetVariableToUserConfigs();
    InitScroll();
    const auto* view = ControlInfinitieScrollView ? ControlInfinitieScrollView->infiniteScrollView.Get() : nullptr;
    const float width = view != nullptr && view->content ? view->content->Width() : 0.0f;
    for (auto& item : controlScrollItemList) {
        if (!item) continue;
        item->SetActionClick([this](ControlPlayListItem& clicked) {
            if (actionOnClickItem) actionOnClickItem(clicked);
        });
        // A width of 0 means the scroll content is missing or has no width yet, and the items then
        // keep their own.
        if (auto* rect = item->GetGameObject().GetComponent<engine::RectTransform>(); rect != nullptr && width > 0.0f)
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    }
    // The rows are built only once; a later call reuses them and just filters, sorts and scrolls
    // again.
    if (allPlayListItemInfoList.empty()) {
        engine::Ref<ControlPlayListScrollView> self(*this);
        auto build = SetAllPlayListItemInfoListAsync();
        co_await build;
        // The list may have gone with its scene while the rows were built.
        if (!self) co_return;
    }
    SetFilterAndSort();
    // Looks for the target in the filtered list, so it has to run after the filter and sort.
    SetScrollToList(targetID, mode);
}

int32_t ControlPlayListScrollView::CorrectTargetMode(int32_t targetID, int32_t mode) const {
    // An id below 1, like an unknown track below, names no target, and the mode is returned
    // unchanged.
    if (targetID < 1) return mode;
    const PlayListRules rules;
    if (rules.TrackOf(targetID) == nullptr) return mode;
    // If the track can be opened in the saved mode, nothing is corrected and the caller's mode is
    // returned as it came.
    if (IsOpenableChart(rules.MapOf(targetID, UserConfigs::PlayListDifficultyMode.Value()))) return mode;
    // The lowest openable mode wins: with charts only in modes 1 and 3, mode 1 is chosen. The
    // finger setting is saved along with it so that the two agree.
    for (int32_t candidate = 0; candidate <= PlayListHelper::TrackMaxMode; ++candidate) {
        if (!IsOpenableChart(rules.MapOf(targetID, candidate))) continue;
        UserConfigs::PlayListDifficultyMode.SetValue(candidate);
        UserConfigs::PlayListThumb.SetValue(PlayListHelper::IsThumbByMode(candidate));
        return candidate;
    }
    // The track has no openable chart; the saved settings are left alone.
    return 0;
}

engine::Task<void> ControlPlayListScrollView::SetAllPlayListItemInfoListAsync() {
    const PlayListRules rules;
    const User& user = rules.Account();
    std::unordered_set<int64_t> releasedPacks;
    if (user.Packs)
        for (const Models::Pack& pack : *user.Packs)
            if (PlayListHelper::IsPackReleased(pack)) releasedPacks.insert(pack.PackID);
    std::vector<std::shared_ptr<const Models::Track>> tracks;
    // Each pointer shares ownership of the whole track list while pointing at one track, so rows
    // stay valid even if the account later drops that list.
    if (user.Tracks)
        for (const Models::Track& track : *user.Tracks)
            if (releasedPacks.contains(track.PackID) && PlayListHelper::IsTrackReleased(track)) tracks.emplace_back(user.Tracks, &track);
    // Guests get plain rows without ad marks, all built without waiting for a frame.
    if (rules.IsGuest()) {
        for (auto& track : tracks) allPlayListItemInfoList.push_back(std::make_shared<PlayListTrack>(std::move(track)));
        co_return;
    }
    const std::vector<int64_t> adList = AdPlayListHelper::GetAdPlayTrackIDList();
    const std::vector<int64_t> finalWeekList = AdPlayListHelper::GetAdFinalWeekTrackIDList();
    const std::unordered_set<int64_t> adTracks(adList.begin(), adList.end());
    const std::unordered_set<int64_t> finalWeekTracks(finalWeekList.begin(), finalWeekList.end());
    const engine::Ref<ControlPlayListScrollView> self(*this);
    for (std::size_t position = 0; position < tracks.size(); ++position) {
        auto row = std::make_shared<PlayListTrack>(tracks[position]);
        // Play with a friend has no ad tracks; the final-week mark is only given to rows already
        // marked as ad tracks.
        if (!isPlayWithFriend && adTracks.contains(row->Track->TrackID)) {
            row->SetAdTrack(true);
            if (finalWeekTracks.contains(row->Track->TrackID)) row->SetAdFinalWeek(true);
        }
        allPlayListItemInfoList.push_back(std::move(row));
        // Spreads the work over frames: a wait follows row 0 and then each multiple of the
        // maximum, so a maximum of 20 would wait after rows 0, 20 and 40.
        if (position % static_cast<std::size_t>(WAIT_INIT_ITEMINFO_MAXCOUNT) != 0) continue;
        co_await engine::NextFrame();
        // The loop writes to members, so it must stop if the view was destroyed during the wait.
        if (!self) co_return;
    }
}

void ControlPlayListScrollView::SetVariableToUserConfigs() {
    const auto user = Global::User();
    if (!user || user->IsGuest) {
        // Guests start on a fixed category and pack, whatever is stored; the remaining settings
        // below are read for them too.
        PlayListMainCategoryType = Category::ORIGINAL_CHARACTER;
        FilterKey = std::string(PlayListHelper::DEFAULT_PACK);
    } else {
        // The stored number is cast without a check; one that names no category ends in the
        // default case of SetFilterToCategory and shows all rows.
        PlayListMainCategoryType = static_cast<Category>(UserConfigs::PlayListMainCategoryType.Value());
        FilterKey = UserConfigs::PlayListFilterKey.Value();
    }
    CurrentDifficultyMode = UserConfigs::PlayListDifficultyMode.Value();
    PlayListFingerModeType =
        UserConfigs::PlayListThumb.Value() ? Tonvale::PlayListFingerModeType::THUMB : Tonvale::PlayListFingerModeType::MULTYFINGER;
    IsLunaticMode = UserConfigs::PlayListLunaticMode.Value();
    PlayListSortType = static_cast<Tonvale::UI::PlayListSortType>(UserConfigs::PlayListOrderType.Value());
}

void ControlPlayListScrollView::SetFilterAndSort() {
    // The order is fixed: each step works on the list the step before it has filled.
    SetFilterToCategory(PlayListMainCategoryType);
    SetFilterToCurrentDifficultyMode();
    SetSortPlayListItem();
}

void ControlPlayListScrollView::SetFilterToCategory(Tonvale::PlayListMainCategoryType category) {
    categoryPlayListItemInfoList.clear();
    const PlayListRules rules;
    // Appends matching rows in their original order, so the list has to be cleared first, as
    // above.
    const auto keep = [&](auto matches) {
        for (const auto& row : allPlayListItemInfoList)
            if (matches(*row)) categoryPlayListItemInfoList.push_back(row);
    };
    const auto keepPack = [&](const Models::Pack* pack) {
        // A missing pack matches nothing and leaves the category empty.
        if (pack == nullptr) return;
        const int64_t packID = pack->PackID;
        keep([packID](const PlayListTrack& row) { return row.Track->PackID == packID; });
    };
    switch (category) {
        case Category::ORIGINAL_CHARACTER:
        case Category::PREMIUM_MUSIC:
        case Category::COLLABORATION: {
            const Models::Pack* pack = rules.PackOfKey(FilterKey);
            // A key with no pack behind it falls back to the default pack, so a stale saved key
            // still opens a list.
            keepPack(pack != nullptr ? pack : rules.PackOfKey(PlayListHelper::DEFAULT_PACK));
            break;
        }
        case Category::MEMBERSHIP:
            // Takes in tracks of subscription packs and also tracks of other packs while they are
            // in either rotation.
            keep([&](const PlayListTrack& row) {
                const Models::Pack* pack = rules.PackOf(row.Track->PackID);
                return (pack != nullptr && pack->PackCategory == Models::PackCategory::SUBSCRIPTION) ||
                       rules.InBasicRotation(row.Track->TrackID) || rules.InCosmicRotation(row.Track->TrackID);
            });
            break;
        case Category::SINGLE:
            // Only the first SINGLE pack found is used, so tracks of a second one would not be
            // listed.
            keepPack(FirstOf(rules.Account().Packs,
                             [](const Models::Pack& pack) { return pack.PackCategory == Models::PackCategory::SINGLE; }));
            break;
        case Category::FAVORITE:
            keep([](const PlayListTrack& row) { return PlayListHelper::IsPlayListFavoriteTrack(row.Track->TrackID); });
            break;
        case Category::AD_PLAY: {
            std::unordered_set<int64_t> adTracks;
            for (const auto& track : AdPlayListHelper::GetAdPlayTrackList()) adTracks.insert(track.TrackID);
            keep([&](const PlayListTrack& row) { return adTracks.contains(row.Track->TrackID); });
            break;
        }
        default:
            // ALL, and a stored value that names no category.
            keep([](const PlayListTrack&) { return true; });
            break;
    }
    // Row objects are reused between categories, so the flag is written both ways; a row shown
    // under MEMBERSHIP loses it when it is listed in another category. Rows outside the chosen
    // category keep the flag they had.
    for (const auto& row : categoryPlayListItemInfoList) row->SetMembershipTrack(category == Category::MEMBERSHIP);
}

void ControlPlayListScrollView::SetFilterToCurrentDifficultyMode() {
    currentPlayListItemInfoList->clear();
    // The mode indexes Difficultys below; one that is no slot leaves the list empty.
    if (!PlayListTrack::IsSlot(CurrentDifficultyMode)) return;
    const auto slot = static_cast<std::size_t>(CurrentDifficultyMode);
    for (const auto& row : categoryPlayListItemInfoList) {
        // A difficulty below 1 means there is no chart to show in this mode.
        if (row->Difficultys[slot] < 1) continue;
        // CompareListRows and the row's drawing read the mode from the row, so it is set before
        // both.
        row->CurrentMode = CurrentDifficultyMode;
        currentPlayListItemInfoList->push_back(row);
    }
}

void ControlPlayListScrollView::SetSortPlayListItem() {
    const PlayListRules rules;
    const engine::TitleCollator collator;
    // The direction is read from the saved setting at each sort, while the sort type comes from
    // the member.
    const bool up = UserConfigs::PlayListOrderUpper.Value();
    const Tonvale::UI::PlayListSortType sortType = PlayListSortType;
    const bool lunatic = IsLunaticMode;
    // Stable, so that a comparison that is not a strict order still cannot upset the sort.
    std::stable_sort(currentPlayListItemInfoList->begin(), currentPlayListItemInfoList->end(), [&](const auto& a, const auto& b) {
        return CompareListRows(*a, *b, sortType, up, lunatic, rules, collator) < 0;
    });
}

void ControlPlayListScrollView::SetScrollToList(int64_t targetTrackID, int32_t mode) {
    SetScrollList(currentPlayListItemInfoList);
    // Stays 0 if the target is not in the filtered list, so the view opens on the first row.
    int32_t index = 0;
    for (std::size_t i = 0; i < currentPlayListItemInfoList->size(); ++i) {
        const PlayListTrack& row = *(*currentPlayListItemInfoList)[i];
        if (row.Track->TrackID == targetTrackID && row.CurrentMode == mode) {
            index = static_cast<int32_t>(i);
            break;
        }
    }
    RefreshScroll(index);
    // Called directly so that the current track, the main item and the saved settings are updated
    // as if a scroll had just ended here.
    InfiniteScrollEnd(index);
}

void ControlPlayListScrollView::InfiniteScrollEnd(int32_t index) {
    if (currentPlayListItemInfoList->empty()) {
        // An empty list clears the current track and saves nothing, but the end action still runs
        // and receives null.
        CurrentPlayListTrack = nullptr;
    } else {
        CurrentPlayListTrack = RowAt(index);
        ShowMain(CurrentPlayListTrack, index);
        UserConfigs::PlayListDifficultyMode.SetValue(CurrentDifficultyMode);
        UserConfigs::PlayListThumb.SetValue(PlayListFingerModeType == Tonvale::PlayListFingerModeType::THUMB);
        UserConfigs::PlayListOrderType.SetValue(static_cast<int32_t>(PlayListSortType));
        UserConfigs::PlayListLastTrackID.SetValue(static_cast<int32_t>(CurrentPlayListTrack->Track->TrackID));
    }
    if (actionScrollEnd) actionScrollEnd(CurrentPlayListTrack);
}

void ControlPlayListScrollView::ScrollTic() {
    // The empty test also protects RowAt, which divides by the list's size.
    if (currentPlayListItemInfoList->empty() || !ControlInfinitieScrollView) return;
    const int32_t index = ControlInfinitieScrollView->GetTicIndex();
    const auto row = RowAt(index);
    ShowMain(row, index);
    const int64_t trackID = row->Track->TrackID;
    // Swallows one tic after the flag is set. The track is still remembered, so the next tic
    // sounds only once another track comes up.
    if (preventTicOneCount) {
        preventTicOneCount = false;
        lastTicTrackID = trackID;
        return;
    }
    // Calls that land on the same track again redraw the main item but do not fire the tic action.
    if (trackID == lastTicTrackID) return;
    lastTicTrackID = trackID;
    if (actionScrollTic) actionScrollTic();
}

void ControlPlayListScrollView::InfiniteScrollItemInit(int32_t index) {
    if (currentPlayListItemInfoList->empty() || !ControlInfinitieScrollView) return;
    // Several list indexes share one reused item view. A negative result turns into a huge value
    // in the cast and is caught by the size test.
    const auto slot = static_cast<std::size_t>(ControlInfinitieScrollView->GetItemIndex(index));
    if (slot >= controlScrollItemList.size() || !controlScrollItemList[slot]) return;
    controlScrollItemList[slot]->Setup(RowAt(index), index, IsLunaticMode);
}

void ControlPlayListScrollView::RefreshCurrentPlayListTrack() {
    if (!CurrentPlayListTrack) return;
    const int64_t packID = CurrentPlayListTrack->Track->PackID;
    // Refreshes the whole pack, since its other tracks may change along with the current one.
    for (const auto& row : allPlayListItemInfoList)
        if (row->Track->PackID == packID) row->Refresh();
    CurrentPlayListTrack->Refresh();
}

void ControlPlayListScrollView::RefreshSubscriptionPlayListTrack() {
    // Relies on the flag written by SetFilterToCategory, not on a fresh check of the rotations.
    for (const auto& row : allPlayListItemInfoList)
        if (row->IsMembershipTrack) row->Refresh();
}

void ControlPlayListScrollView::RefreshAllPlayListTrack() {
    for (const auto& row : allPlayListItemInfoList) row->Refresh();
}

bool ControlPlayListScrollView::IsNotHaveCanPlayTrack() const {
    // Also true for an empty list.
    return std::none_of(currentPlayListItemInfoList->begin(), currentPlayListItemInfoList->end(), [](const auto& row) {
        return PlayListTrack::IsSlot(row->CurrentMode) && row->IsCanPlay[static_cast<std::size_t>(row->CurrentMode)];
    });
}

bool ControlPlayListScrollView::IsCurrentFingermodeHasMap(int32_t& mode) const {
    static constexpr int32_t thumbModes[] = {0, 1, 2, 6};
    static constexpr int32_t multiModes[] = {3, 4, 5, 7};
    const bool thumb = PlayListHelper::IsThumbByMode(CurrentDifficultyMode);
    // Searches the category list, because the current list is already narrowed to one mode. The
    // first row with a chart decides: in thumb mode, a first row with only mode 2 gives 2, even if
    // a later row has mode 0.
    for (const auto& row : categoryPlayListItemInfoList) {
        for (const int32_t candidate : thumb ? thumbModes : multiModes) {
            if (row->Difficultys[static_cast<std::size_t>(candidate)] < 1) continue;
            mode = candidate;
            return true;
        }
    }
    // With no chart for these fingers, `mode` is still overwritten, with 0.
    mode = 0;
    return false;
}

void ControlPlayListScrollView::ShowMain(const std::shared_ptr<PlayListTrack>& row, int32_t index) {
    if (MainControlPlayListItem) MainControlPlayListItem->Setup(row, index, IsLunaticMode);
    // The row is dereferenced here, so callers must not pass null.
    if (ControlPackIconLoader) ControlPackIconLoader->SetPackIconImage(*row->Track);
}

std::shared_ptr<PlayListTrack> ControlPlayListScrollView::RowAt(int32_t index) const {
    const auto count = static_cast<int32_t>(currentPlayListItemInfoList->size());
    // Indexes wrap round in both directions: with 5 rows, 7 becomes 2, and -1 has remainder -1,
    // which is raised to 4. The list must not be empty, or this divides by zero; the callers test
    // for that first.
    int32_t wrapped = index % count;
    if (wrapped < 0) wrapped += count;
    return (*currentPlayListItemInfoList)[static_cast<std::size_t>(wrapped)];
}

}  // namespace Tonvale::UI
