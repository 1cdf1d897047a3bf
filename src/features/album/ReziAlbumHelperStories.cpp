// The album rules of lamps, challenge stories, the per-account saved lists and the dialogue groups.

#include <algorithm>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/scene/PopupUnlockAlbum.h"
#include "features/story/player/PopupStory2.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/album/Album.h"
#include "models/album/AlbumLampCondition.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/Track.h"
#include "models/items/RewardItem.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

using Models::Album;

// Returns a pointer into the User's album list, or null for an unknown ID. Copy the album before
// an await if it is needed afterwards.
const Album* StoryAlbumOfID(const User& user, int32_t albumID) {
    return FirstOf(user.Albums, [&](const Album& album) { return album.AlbumID == albumID; });
}

// The signed-in player's entry of a saved list as JSON, or null when there is no player, no entry, or an
// entry that is no array (logged).
nlohmann::json LoadSavedList(const UserConfig::UserConfigString& setting, const std::string& account) {
    if (!UserConfigs::CheckData(setting, account)) return nullptr;
    const std::optional<std::string> text = UserConfigs::GetData(setting, account);
    if (!text) return nullptr;
    // Parsing is told not to throw. Broken text gives a discarded value, which is not an array and
    // so takes the same path as any other wrong entry.
    nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
    if (!list.is_array()) {
        Log::Warning("setting \"{0}\" holds no list for this account; reading it as empty", setting.Key);
        return nullptr;
    }
    return list;
}

// The account ID as text is the key under which the saved lists are kept, so players on the same
// device do not share them.
std::optional<std::string> SignedInAccount() {
    const auto user = Global::User();
    if (!user) return std::nullopt;
    return std::to_string(user->ID);
}

// Elements that are not integers are skipped one by one, so a single odd entry does not cost the
// rest of the list. A null from LoadSavedList gives an empty result.
std::vector<int32_t> SavedAlbumIDs(const nlohmann::json& list) {
    std::vector<int32_t> ids;
    if (!list.is_array()) return ids;
    for (const auto& element : list)
        if (element.is_number_integer()) ids.push_back(element.get<int32_t>());
    return ids;
}

std::vector<int32_t> UnlockAlbumIDs() {
    const auto account = SignedInAccount();
    return account ? SavedAlbumIDs(LoadSavedList(UserConfigs::AlbumUnlockList, *account)) : std::vector<int32_t>();
}

std::vector<std::string> SavedTexts(const nlohmann::json& list) {
    std::vector<std::string> texts;
    if (!list.is_array()) return texts;
    for (const auto& element : list)
        if (element.is_string()) texts.push_back(element.get<std::string>());
    return texts;
}

bool TextsHold(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Returns the album only when it exists, is released and is marked hidden; failing any of these
// gives null.
const Album* ReleasedHiddenAlbum(const User& user, int32_t albumID) {
    const Album* album = StoryAlbumOfID(user, albumID);
    return album != nullptr && album->IsReleased() && album->IsHidden ? album : nullptr;
}

// Story keys keep their parts apart: "a_ready" is not a part of "ba_ready.0", nor "ready_1" of "ready_10".
bool KeyHasPart(std::string_view key, std::string_view part, std::optional<size_t> at = std::nullopt) {
    const std::vector<std::string> parts = engine::strings::Split(key, '.');
    // A position past the end counts as no match, so short keys need no check by the caller.
    if (at) return *at < parts.size() && parts[*at] == part;
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

bool IsRandomDialogueKey(const std::string& key) {
    const std::vector<std::string> parts = engine::strings::Split(key, '.');
    // The length is tested first, so the parts can be read without running past the end. It also
    // guarantees that the part at RandomKeyIndex exists, which GetRandomDialogueList relies on
    // when it indexes the split key.
    return parts.size() > static_cast<size_t>(ReziAlbumHelper::RandomKeyIndex) && parts[0] == "lanaalbum" && parts[1] == "random";
}

// The key is taken by value so that it stays alive in the coroutine; the task ends when the
// awaited popup task does.
engine::Task<void> ShowAlbumStory(std::string storyKey) {
    auto story = UI::PopupManager::ShowPopupAsync<UI::PopupStory2>(UI::PopupStory2Args(std::move(storyKey), false, false), true,
                                                                   VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await story;
}

// Stops both the background music and the track preview. The start and end paths call it before
// their story opens, so neither sound plays over it.
void PauseAlbumAudio() {
    VodiVoza::UI::SceneManager::SetBgmPause(true);
    VodiVoza::UI::SceneManager::SetPreviewPause(true);
}

}  // namespace

std::vector<Models::AlbumLampCondition> ReziAlbumHelper::GetAlbumLampConditionList(const Album& album) {
    std::vector<Models::AlbumLampCondition> found;
    const auto user = Global::User();
    if (!user || !user->AlbumLampConditions) return found;
    for (const Models::AlbumLampCondition& condition : *user->AlbumLampConditions)
        if (condition.AlbumID == album.AlbumID) found.push_back(condition);
    return found;
}

std::string ReziAlbumHelper::GetAlbumLampConditionString(const Models::AlbumLampCondition& condition) {
    const std::string_view key = condition.ConditionKey;
    const std::string textKey = engine::Format("rezi_album.lamp.condition.{0}", condition.ConditionKey);
    const int32_t value = condition.ConditionValue;
    // The keys fall into groups by what their text takes: none of the values, the plain value, or
    // a scaled one. A new key must join the group that matches the placeholders of its text.
    if (key == LAMP_CLEAR_DEFAULT || key == LAMP_CLEAR_LUNATIC || key == LAMP_ALLCOMBO_ONE || key == LAMP_ALLPERFECT_ONE ||
        key == LAMP_ALLCOMBO_ALL || key == LAMP_ALLPERFECT_ALL)
        return L::Get(textKey);
    if (key == LAMP_GAUGE_OVER || key == LAMP_MAXCOMBO_OVER || key == LAMP_SCORE_OVER || key == LAMP_MISS_COUNT ||
        key == LAMP_GOOD_UNDER_COUNT || key == LAMP_GREAT_UNDER_COUNT || key == LAMP_PERFECT_COUNT)
        return L::Get(textKey, value);
    // Stored in thousandths, so 4500 is shown as 4.5.
    if (key == LAMP_SPEED_OVER) return L::Get(textKey, engine::Format("{0:f1}", static_cast<float>(value) * 0.001f));
    // Stored in ten-thousandths, so 985000 is shown as 98.50.
    if (key == "rate_over") return L::Get(textKey, engine::Format("{0:f2}", static_cast<float>(value) * 0.0001f));
    Log::Error("album {0}: unknown lamp condition {1}", condition.AlbumID, condition.ConditionKey);
    return std::string();
}

std::vector<Models::RewardItem> ReziAlbumHelper::GetLampRewradList(const Album& album, int32_t oldLampCount, int32_t newLampCount) {
    std::vector<Models::RewardItem> rewards;
    // The second count is the number of lamps to reward, not a new total. With five rewards, an
    // old count of 3 and a new count of 4, indexes 3 and 4 are taken and index 5 ends the loop,
    // which leaves two rewards.
    for (int32_t k = 0; k < newLampCount; ++k) {
        // The sum is made in 64 bits, so large counts cannot overflow before the range check.
        const int64_t index = static_cast<int64_t>(oldLampCount) + k;
        if (index < 0 || index >= static_cast<int64_t>(album.LampRewardList.size())) break;
        rewards.push_back(album.LampRewardList[static_cast<size_t>(index)]);
    }
    return rewards;
}

engine::Task<void> ReziAlbumHelper::ReziAlbumStart(int32_t albumID) {
    const auto user = Global::User();
    const Album* found = user ? StoryAlbumOfID(*user, albumID) : nullptr;
    if (found == nullptr) {
        // The play option starts only albums of the catalogue; an unknown one still gets its loading screen.
        Log::Error("album {0} to start is not in the catalogue", albumID);
        auto step = VodiVoza::UI::SceneManager::GamePlayLoading(std::vector<Models::Track>(), 0, albumID);
        co_await step;
        co_return;
    }
    // The album is copied because it is still read after the awaits below, when the catalogue list
    // may no longer be the same.
    const Album album = *found;
    const std::vector<Models::Track> tracks = GetTrackListFromAlbum(album);
    const Models::UserAlbum* record = GetUserAlbum(album);
    const bool cleared = record != nullptr && record->Progress == album.MapCount;
    const bool challenge = album.AlbumType == Models::AlbumType::CHALLENGE && !cleared;
    // Only these two difficulties have an opening story. A last-trial album, like one already
    // cleared, takes the ordinary loading at the end.
    if (challenge && (album.Difficulty == ReziAlbumChallengeVersus || album.Difficulty == ReziAlbumChallengeInvitation)) {
        PauseAlbumAudio();
        auto loading = VodiVoza::UI::SceneManager::GamePlayLoadingWait(tracks, 0, albumID);
        co_await loading;
        if (album.Difficulty == ReziAlbumChallengeInvitation) {
            auto step = ShowAlbumStory(std::string(reziAlbumChallengeInvitationStartKey));
            co_await step;
            co_return;
        }
        // Each finger side has its own marker, so having seen the opening with one side does not
        // shorten it for the other.
        const std::string marker(album.AlbumFingerMode == Models::AlbumFingerMode::THUMB ? reziAlbumChallengeVersusThumb
                                                                                        : reziAlbumChallengeVersusMulti);
        const std::string account = std::to_string(user->ID);
        nlohmann::json seen = LoadSavedList(UserConfigs::AlbumRetryVersusRezi, account);
        // The marker is present from the second start on, and the retry story then replaces the
        // full opening. The list is left as it is.
        if (TextsHold(SavedTexts(seen), marker)) {
            auto step = ShowAlbumStory(std::string(reziAlbumChallengeVersusRetryStartKey));
            co_await step;
            co_return;
        }
        // No saved list, or one that does not read, comes back as null; it becomes an empty array
        // so that the marker is its first entry.
        if (!seen.is_array()) seen = nlohmann::json::array();
        seen.push_back(marker);
        // The marker is saved before the story is shown, so the opening counts as seen even if the
        // player leaves partway through.
        UserConfigs::SaveData(UserConfigs::AlbumRetryVersusRezi, account, seen.dump());
        auto step = ShowAlbumStory(std::string(reziAlbumChallengeVersusStartKey));
        co_await step;
        co_return;
    }
    auto step = VodiVoza::UI::SceneManager::GamePlayLoading(tracks, 0, albumID);
    co_await step;
}

engine::Task<void> ReziAlbumHelper::ReziAlbumChallengeEnd(int32_t albumID, std::optional<Models::UserAlbum> oldUserAlbum) {
    // Without a record from before the run there is nothing to compare, so no story is shown.
    if (!oldUserAlbum) co_return;
    const auto user = Global::User();
    const Album* album = user ? StoryAlbumOfID(*user, albumID) : nullptr;
    // The progress tested is the one from before the run, because the current record may already
    // include it. For an album of four charts, an old progress of 3 goes on to the story and 4
    // does not.
    if (album == nullptr || album->AlbumType != Models::AlbumType::CHALLENGE || oldUserAlbum->Progress >= album->MapCount) co_return;
    std::string_view storyKey;
    switch (album->Difficulty) {
        case ReziAlbumChallengeLastTrialDifficulty: storyKey = reziAlbumChallengeLastTrialEndKey; break;
        case ReziAlbumChallengeInvitation: storyKey = reziAlbumChallengeInvitationEndKey; break;
        case ReziAlbumChallengeVersus: storyKey = reziAlbumChallengeVersusEndKey; break;
        // Leaving here, before the audio is paused, means that a challenge album without a closing
        // story changes nothing.
        default: co_return;
    }
    PauseAlbumAudio();
    auto step = ShowAlbumStory(std::string(storyKey));
    co_await step;
}

std::vector<std::string> ReziAlbumHelper::GetRandomDialogueList(std::string_view place) {
    std::vector<std::string> groups;
    const std::string prefix = engine::Format("{0}_", place);
    // The first pass collects the distinct group names. A key such as "lanaalbum.random.ready_0.1"
    // gives the group "ready_0" for the place "ready".
    for (const std::string& key : L::GetKeyList(engine::Format("lanaalbum.random.{0}_", place))) {
        if (!IsRandomDialogueKey(key)) continue;
        const std::string group = engine::strings::Split(key, '.')[static_cast<size_t>(RandomKeyIndex)];
        if (group.rfind(prefix, 0) != 0) continue;
        if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
    }
    if (groups.empty()) return {};
    // The drawn number becomes the suffix of the group name and is not an index into the collected
    // list. The groups of a place must therefore be numbered from 0 without gaps; a number with no
    // group gives an empty result.
    const int32_t n = engine::Random::Range(0, static_cast<int32_t>(groups.size()));
    const std::string group = engine::Format("{0}_{1}", place, n);
    std::vector<std::string> keys;
    // The lookup by "ready_1" can also bring keys of "ready_10", so the whole part is compared
    // before a key is kept.
    for (std::string& key : L::GetKeyList(engine::Format("lanaalbum.random.{0}", group)))
        if (IsRandomDialogueKey(key) && KeyHasPart(key, group, static_cast<size_t>(RandomKeyIndex))) keys.push_back(std::move(key));
    return keys;
}

bool ReziAlbumHelper::IsAlbumShowNewAlbum(int32_t albumID) {
    const auto user = Global::User();
    const Album* album = user ? StoryAlbumOfID(*user, albumID) : nullptr;
    return album != nullptr && !album->IsTemporary;
}

void ReziAlbumHelper::SaveUnlockAlbumIDs(const std::vector<int32_t>& albumIDList) {
    const auto user = Global::User();
    if (!user) return;
    const std::string account = std::to_string(user->ID);
    nlohmann::json saved = nlohmann::json::array();
    // What is already saved goes first, so the new IDs are appended. With 3 saved and 5 and 9
    // passed in, of which 9 is not released, the list becomes 3, 5.
    for (const int32_t id : SavedAlbumIDs(LoadSavedList(UserConfigs::AlbumUnlockList, account))) saved.push_back(id);
    for (const int32_t albumID : albumIDList) {
        const Album* album = StoryAlbumOfID(*user, albumID);
        if (album != nullptr && album->IsReleased()) saved.push_back(albumID);
    }
    UserConfigs::SaveData(UserConfigs::AlbumUnlockList, account, saved.dump());
}

std::vector<int32_t> ReziAlbumHelper::GetUnlockAlbumIDList() { return UnlockAlbumIDs(); }

std::vector<int32_t> ReziAlbumHelper::GetUnlockAlbumIDListAndClear() {
    const auto account = SignedInAccount();
    // Without an earlier entry nothing is written, so asking does not create one.
    if (!account || !UserConfigs::CheckData(UserConfigs::AlbumUnlockList, *account)) return {};
    // The IDs must be read before the next line overwrites the entry.
    std::vector<int32_t> ids = UnlockAlbumIDs();
    UserConfigs::SaveData(UserConfigs::AlbumUnlockList, *account, "[]");
    return ids;
}

bool ReziAlbumHelper::IsHiddenAlbumUnlock() { return GetHiddenAlbumFromUnlockList().has_value(); }

// Reads the saved list without emptying it, so it can be asked any number of times before
// ShowUnlockAlbum. The album is returned as a copy and does not depend on the catalogue list.
std::optional<Album> ReziAlbumHelper::GetHiddenAlbumFromUnlockList() {
    const auto user = Global::User();
    if (!user) return std::nullopt;
    for (const int32_t id : UnlockAlbumIDs())
        if (const Album* album = ReleasedHiddenAlbum(*user, id)) return *album;
    return std::nullopt;
}

engine::Task<void> ReziAlbumHelper::ShowUnlockAlbum() {
    // The list is emptied before the popup opens, so an announcement that is cut short is not
    // repeated.
    std::vector<int32_t> ids = GetUnlockAlbumIDListAndClear();
    if (ids.empty()) co_return;
    auto popup = UI::PopupManager::ShowPopupAsync<UI::PopupUnlockAlbum>(UI::PopupUnlockAlbumArgs(std::move(ids)), true,
                                                                        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

bool ReziAlbumHelper::IsAlbumShown(const Album& album) {
    const Models::UserAlbum* record = GetUserAlbum(album);
    // A hidden album the player has not unlocked is reported as shown, which keeps the badge of
    // IsShowLobbyStageModeAlarm from giving it away.
    if (record == nullptr && album.IsHidden) return true;
    // A score above zero proves that the album was played, so the saved list need not be read. An
    // unlocked album without a score still depends on that list.
    if (record != nullptr && record->TotalScore > 0) return true;
    const auto account = SignedInAccount();
    // This list holds album keys as text, unlike the unlock list, which holds numeric IDs.
    return account && TextsHold(SavedTexts(LoadSavedList(UserConfigs::AlbumShown, *account)), album.AlbumKey);
}

void ReziAlbumHelper::SaveAlbumShown(const Album& album) {
    const auto account = SignedInAccount();
    if (!account) return;
    nlohmann::json shown = LoadSavedList(UserConfigs::AlbumShown, *account);
    // A key already saved is not added again, so the list does not grow with repeated visits and
    // no write is made.
    if (TextsHold(SavedTexts(shown), album.AlbumKey)) return;
    if (!shown.is_array()) shown = nlohmann::json::array();
    shown.push_back(album.AlbumKey);
    UserConfigs::SaveData(UserConfigs::AlbumShown, *account, shown.dump());
}

bool ReziAlbumHelper::IsShowLobbyStageModeAlarm() {
    const auto user = Global::User();
    if (!user || user->IsGuest || !user->Albums) return false;
    // The release test comes first, so the saved list is not read for unreleased albums, and the
    // search stops at the first album that qualifies. SaveAlbumShown has to be called for an
    // unplayed album before it stops raising the badge.
    return std::any_of(user->Albums->begin(), user->Albums->end(),
                       [](const Album& album) { return album.IsReleased() && !IsAlbumShown(album); });
}

}  // namespace Tonvale::Helper
