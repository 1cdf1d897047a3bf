/*
 * Fills one carousel tile for the entry it currently stands for. Setup stores the record and
 * carousel index, then RefreshUI hides the tags and sets title, lock look, icon and tags anew, so
 * nothing of a previous entry's tags remains. Lock state and tags come from the user's packs and
 * tracks, the memberships, the ad-play rotation and the team event. The setters dereference the
 * record and Global::User() unchecked and rely on the test in RefreshUI.
 */
#include "features/songs/filter/ControlPlayListFilterSubCategoryItem.h"

#include <algorithm>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/songs/PlayListFilterSubCategoryInfo.h"
#include "features/songs/PlayListHelper.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/SubscriptionRotateSong.h"
#include "models/catalogue/Track.h"
#include "models/shop/MembershipType.h"
#include "net/User.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using Category = Tonvale::PlayListMainCategoryType;

bool FilterItemIsPackCategory(Category category) {
    return category == Category::ORIGINAL_CHARACTER || category == Category::PREMIUM_MUSIC || category == Category::COLLABORATION;
}

// PackItemKey is optional, so a pack without one is passed over before the comparison. Callers
// treat a null result as no such pack.
const Models::Pack* FilterItemPackOfKey(const User& user, std::string_view key) {
    return FirstOf(user.Packs, [&](const Models::Pack& pack) { return pack.PackItemKey && *pack.PackItemKey == key; });
}

const Models::Pack* FilterItemFirstSinglePack(const User& user) {
    return FirstOf(user.Packs, [](const Models::Pack& pack) { return pack.PackCategory == Models::PackCategory::SINGLE; });
}

// The pointers refer into user.Tracks and hold only while that list is unchanged, so they are used
// within one refresh and not kept. A null pack gives an empty list.
std::vector<const Models::Track*> FilterItemReleasedTracks(const User& user, const Models::Pack* pack) {
    std::vector<const Models::Track*> tracks;
    if (!pack || !user.Tracks) return tracks;
    for (const Models::Track& track : *user.Tracks)
        if (track.PackID == pack->PackID && PlayListHelper::IsTrackReleased(track)) tracks.push_back(&track);
    return tracks;
}

// One unlocked track is enough: a pack with ten released tracks and one unlocked counts as
// unlocked. A missing pack, or one with no released track, counts as locked.
bool FilterItemAnyUnlocked(const User& user, const Models::Pack* pack) {
    const auto tracks = FilterItemReleasedTracks(user, pack);
    return std::any_of(tracks.begin(), tracks.end(), [&](const Models::Track* track) { return user.GetTrackUnlock(track->TrackID); });
}

// Compared by TrackID because the rotation holds its own Track records, so addresses would not
// match the user's list.
bool FilterItemInRotation(const std::vector<Models::Track>& rotation, int64_t trackID) {
    return std::any_of(rotation.begin(), rotation.end(), [&](const Models::Track& track) { return track.TrackID == trackID; });
}

bool FilterItemAnyInRotation(const std::vector<Models::Track>& rotation, const std::vector<const Models::Track*>& tracks) {
    return std::any_of(tracks.begin(), tracks.end(), [&](const Models::Track* track) { return FilterItemInRotation(rotation, track->TrackID); });
}

// Counterpart for lists that carry bare ids, such as the membership songs.
bool FilterItemAnyIdInRotation(const std::vector<Models::Track>& rotation, const std::vector<int64_t>& ids) {
    return std::any_of(ids.begin(), ids.end(), [&](int64_t id) { return FilterItemInRotation(rotation, id); });
}

void FilterItemShow(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void ControlPlayListFilterSubCategoryItem::Awake() {
    if (Button)
        AddSubscription(ListenTo(*Button, Button->onClick, [this] {
            // Read at tap time, so the handler can be assigned after Awake, as InitSubCategory
            // does.
            if (actionOnClickItem) actionOnClickItem(*this);
        }));
}

void ControlPlayListFilterSubCategoryItem::Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase,
                                                 int32_t index) {
    // A record of another type becomes null here; RefreshUI then hides the tags and stops.
    CurrentPlayListFilterSubCategoryInfo = std::dynamic_pointer_cast<PlayListFilterSubCategoryInfo>(itemInfoBase);
    Index = index;
    RefreshUI();
}

void ControlPlayListFilterSubCategoryItem::RefreshUI() {
    // The pack and team tags are only ever switched on further down, so without this reset a
    // reused tile would keep those of its former entry.
    for (const auto* tag : {&ObjectTagLock, &ObjectTagPack, &ObjectTagNew, &ObjectTagAd, &ObjectTagTeamBonus, &ObjectTagSuperBonus})
        FilterItemShow(*tag, false);
    if (!CurrentPlayListFilterSubCategoryInfo || !Global::User()) return;
    SetUITitleAndLock();
    SetUIIcon();
    SetUIDefaultTag();
    SetUITeamTag();
}

void ControlPlayListFilterSubCategoryItem::SetUITitleAndLock() {
    const PlayListFilterSubCategoryInfo& info = *CurrentPlayListFilterSubCategoryInfo;
    const User& user = *Global::User();
    if (TextTitle) TextTitle->SetText(PlayListHelper::GetCategoryTitle(info.PlayListMainCategoryType, info.FilterKey));
    // ALL, favourites and ad play match no branch below and so stay unlocked.
    bool unlocked = true;
    if (FilterItemIsPackCategory(info.PlayListMainCategoryType))
        unlocked = FilterItemAnyUnlocked(user, FilterItemPackOfKey(user, info.FilterKey));
    else if (info.PlayListMainCategoryType == Category::MEMBERSHIP)
        unlocked = Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::BASIC);
    else if (info.PlayListMainCategoryType == Category::SINGLE)
        unlocked = FilterItemAnyUnlocked(user, FilterItemFirstSinglePack(user));
    // The tint goes to the image on the loader's object, not to ImageIcon. Entries drawn through
    // ImageIcon are the ones that are never locked, so they need none.
    if (ControlPackIconLoader)
        if (auto* icon = ControlPackIconLoader->GetGameObject().GetComponent<engine::Image>())
            icon->color = unlocked ? engine::Color::White() : colorIconLock;
    // White is set explicitly, since the tile may still have the lock colour of its former entry.
    if (TextTitle) TextTitle->color = unlocked ? engine::Color::White() : colorTitleLock;
    FilterItemShow(ObjectTagLock, !unlocked);
}

void ControlPlayListFilterSubCategoryItem::SetUIIcon() {
    const PlayListFilterSubCategoryInfo& info = *CurrentPlayListFilterSubCategoryInfo;
    const User& user = *Global::User();
    // The loader and ImageIcon share the icon's place, so each of the two lambdas hides the
    // other's object before showing its own.
    const auto showSprite = [this](const std::shared_ptr<engine::Sprite>& sprite, bool nativeSize) {
        if (ControlPackIconLoader) ControlPackIconLoader->GetGameObject().SetActive(false);
        if (!ImageIcon) return;
        ImageIcon->GetGameObject().SetActive(true);
        ImageIcon->SetSprite(sprite);
        // The fixed size is written each time because an earlier ad-play entry may have left the
        // image at its sprite's native size.
        if (nativeSize)
            ImageIcon->SetNativeSize();
        else if (auto* rect = engine::RectTransformOf(ImageIcon->GetGameObject()))
            rect->SetSizeDelta({DEFAULT_ICON_SIZE, DEFAULT_ICON_SIZE});
    };
    const auto showPack = [this](const Models::Pack* pack) {
        if (ImageIcon) ImageIcon->GetGameObject().SetActive(false);
        if (!ControlPackIconLoader) return;
        // Without a pack the loader is hidden as well, so the tile shows no icon instead of the
        // former entry's.
        ControlPackIconLoader->GetGameObject().SetActive(pack != nullptr);
        if (pack) ControlPackIconLoader->SetPackIconImage(*pack);
    };
    switch (info.PlayListMainCategoryType) {
        case Category::ALL: showSprite(SpriteAll, false); break;
        case Category::FAVORITE: showSprite(SpriteFavorite, false); break;
        case Category::AD_PLAY: showSprite(SpriteAdPlay, true); break;
        // The membership entry's FilterKey is a category name and not a pack key, so its icon is
        // taken from the basic pack.
        case Category::MEMBERSHIP: showPack(FilterItemPackOfKey(user, "pack.basic")); break;
        case Category::SINGLE: showPack(FilterItemFirstSinglePack(user)); break;
        // Reached by the three pack categories, whose FilterKey is the key of their pack.
        default: showPack(FilterItemPackOfKey(user, info.FilterKey)); break;
    }
}

void ControlPlayListFilterSubCategoryItem::SetUIDefaultTag() {
    const PlayListFilterSubCategoryInfo& info = *CurrentPlayListFilterSubCategoryInfo;
    const User& user = *Global::User();
    const std::vector<Models::Track> rotation = AdPlayListHelper::GetAdPlayTrackList();
    bool ad = false;
    if (FilterItemIsPackCategory(info.PlayListMainCategoryType)) {
        FilterItemShow(ObjectTagPack, true);
        const Models::Pack* pack = FilterItemPackOfKey(user, info.FilterKey);
        if (pack) {
            const double age = (engine::Clock::Now() - pack->ReleaseDate.ToLocalTime()).TotalSeconds();
            // The comparison is strict: a pack loses the tag once its age reaches MaxNewSecond.
            // This also writes false, not just true.
            FilterItemShow(ObjectTagNew, age < static_cast<double>(MaxNewSecond));
        }
        // An id of -1 marks a key the user data does not know; such a pack gets no ad tag, and
        // neither does one already unlocked.
        const bool itemKnown = user.GetItemIDFromKey(info.FilterKey) != -1;
        if (itemKnown && !user.GetItemUnlocked(info.FilterKey))
            ad = FilterItemAnyInRotation(rotation, FilterItemReleasedTracks(user, pack));
    } else if (info.PlayListMainCategoryType == Category::MEMBERSHIP) {
        // The tag means the rotation offers something the membership does not already give. With
        // the VOVIRE benefit nothing is checked; with only BASIC just the Vovire songs count; with
        // neither, the basic songs are checked too if no Vovire song matched.
        if (!Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::VOVIRE)) {
            const auto& songs = user.SubscriptionRotateSong;
            // The rotating songs may be missing, in which case only the tracks of the pack decide.
            ad = (songs && FilterItemAnyIdInRotation(rotation, songs->VovireTrackIDs)) ||
                 FilterItemAnyInRotation(rotation, FilterItemReleasedTracks(user, FilterItemPackOfKey(user, "pack.vovire")));
            if (!ad && !Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::BASIC))
                ad = (songs && FilterItemAnyIdInRotation(rotation, songs->BasicTrackIDs)) ||
                     FilterItemAnyInRotation(rotation, FilterItemReleasedTracks(user, FilterItemPackOfKey(user, "pack.basic")));
        }
    } else if (info.PlayListMainCategoryType == Category::SINGLE) {
        // Singles are unlocked one by one, so ownership is tested per track: with three in the
        // rotation and two owned, the third still sets the tag.
        for (const Models::Track* track : FilterItemReleasedTracks(user, FilterItemFirstSinglePack(user))) {
            if (user.GetItemUnlocked(track->TrackItemKey) || !FilterItemInRotation(rotation, track->TrackID)) continue;
            ad = true;
            break;
        }
    }
    FilterItemShow(ObjectTagAd, ad);
}

void ControlPlayListFilterSubCategoryItem::SetUITeamTag() {
    const PlayListFilterSubCategoryInfo& info = *CurrentPlayListFilterSubCategoryInfo;
    const User& user = *Global::User();
    // Guests and users without both event records get no team tag; RefreshUI has already hidden
    // the two objects.
    if (user.IsGuest || !user.TeamCompetitionEventInfo || !user.UserTeamCompetitionEvent) return;
    // ALL, favourites and ad play leave this list empty, and any_of on an empty list is false, so
    // they show neither bonus tag.
    std::vector<int64_t> trackIDs;
    if (FilterItemIsPackCategory(info.PlayListMainCategoryType)) {
        for (const Models::Track* track : FilterItemReleasedTracks(user, FilterItemPackOfKey(user, info.FilterKey)))
            trackIDs.push_back(track->TrackID);
    } else if (info.PlayListMainCategoryType == Category::MEMBERSHIP) {
        // Only the ids are kept, so the returned track list need not outlive the loop.
        for (const Models::Track& track : PlayListHelper::GetSubscriptionTrackList()) trackIDs.push_back(track.TrackID);
    } else if (info.PlayListMainCategoryType == Category::SINGLE) {
        const Models::Pack* pack = FirstOf(user.Packs, [](const Models::Pack& p) { return p.PackFilterCategory == "SINGLE"; });
        for (const Models::Track* track : FilterItemReleasedTracks(user, pack)) trackIDs.push_back(track->TrackID);
    }
    using Helper::TeamCompetitionEventHelper;
    // The super bonus is tested first and excludes the other: an entry with tracks of both kinds
    // shows only the super tag.
    if (std::any_of(trackIDs.begin(), trackIDs.end(), TeamCompetitionEventHelper::IsSuperBonusTrack))
        FilterItemShow(ObjectTagSuperBonus, true);
    else if (std::any_of(trackIDs.begin(), trackIDs.end(), TeamCompetitionEventHelper::IsBonusTrack))
        FilterItemShow(ObjectTagTeamBonus, true);
}

}  // namespace Tonvale::UI
