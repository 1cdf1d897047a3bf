/*
 * Defines the table of settings, each entry tied to a preference key and a default, and the
 * helpers that work on those entries. The list and dictionary helpers decode an entry's whole
 * text, change the copy and write the whole text back, so two updates of one entry must not
 * interleave. The time helpers compare a stored hour number with the current one. The token
 * methods work across two entries, a plain one and an enciphered one, and a reader looks at the
 * plain one first. Reset drops observers and renews the language default but leaves stored values
 * alone.
 */
#include "frame/settings/UserConfigs.h"

#include <algorithm>

#include "engine/base/DateTime.h"
#include "engine/base/Preferences.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "frame/data/BinaryHelper.h"
#include "frame/data/DataManageHelper.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "platform/BinaryCollection.h"

namespace Tonvale {

// Definitions in table order: within this file they are made top to bottom.
UserConfig::UserConfigBool UserConfigs::IsFirstSync{"IsFirstSync", true};
// A flag whose default is true reads true until something stores false under its key, so a device
// with no stored value starts with it set.
UserConfig::UserConfigBool UserConfigs::IsFirstLobby{"IsFirstLobby", true};
UserConfig::UserConfigBool UserConfigs::IsFirstPlayGame{"IsFirstPlayGame", true};
UserConfig::UserConfigBool UserConfigs::IsFirstPerformerLevel{"IsFirstPerformerLevel", true};
UserConfig::UserConfigBool UserConfigs::IsFirstDarkMoon{"IsFirstDarkMoon", true};
// An hour stamp as SetIgnoreEventTimeToNow writes it. The default 0 stands for 1970, so
// GetIgnoreTimeHours returns several hundred thousand hours and the limits of 24 and 168 both
// count as passed until a stamp is stored.
UserConfig::UserConfigInt UserConfigs::IgnoreEventStartup{"EventStartup", 0};
UserConfig::UserConfigInt UserConfigs::IgnoreTaskEventStartup{"TaskEventStartup", 0};
UserConfig::UserConfigBool UserConfigs::ZoveChapterSelectGuideFirst{"ZoveChapterSelectGuideFirst", true};
UserConfig::UserConfigBool UserConfigs::ZovePartSelectGuideFirst{"ZovePartSelectGuideFirst", true};
UserConfig::UserConfigBool UserConfigs::ZoveStageSelectGuideFirst{"ZoveStageSelectGuideFirst", true};
UserConfig::UserConfigBool UserConfigs::ReziAlbumGuideFirst{"ReziAlbumGuideFirst", true};
UserConfig::UserConfigBool UserConfigs::LoginAnimSkip{"LoginAnimSkip", true};
UserConfig::UserConfigBool UserConfigs::ClickStoreReview{"ClickStoreReview", true};
UserConfig::UserConfigInt UserConfigs::IgnoreAndroidNotification{"IgnoreAndroidNotification", 0};
UserConfig::UserConfigString UserConfigs::NoticeShownList{"NoticeShownList", ""};
UserConfig::UserConfigBool UserConfigs::VeziraDovovaAlarm{"VeziraDovovaAlarm", true};
// Holds a plain token only until GetUserToken next runs, which moves it into AccountTokenData. The
// stored key is "Token", not the member's name.
UserConfig::UserConfigString UserConfigs::AccountToken{"Token", ""};
// The enciphered record. GetUserToken tests this entry for text before it asks the helper to
// decipher, so the two must keep meaning the same key.
UserConfig::UserConfigString UserConfigs::AccountTokenData{"AccountTokenJson", ""};
UserConfig::UserConfigString UserConfigs::UserPIDString{"UserPIDString", ""};
UserConfig::UserConfigInt UserConfigs::AccountPlatform{"Platform", 0};
UserConfig::UserConfigString UserConfigs::AccountEmail{"Email", ""};
UserConfig::UserConfigBool UserConfigs::FirstPrologue2{"prologue2", true};
UserConfig::UserConfigBool UserConfigs::FirstTutorial{"tutorial", true};
UserConfig::UserConfigBool UserConfigs::PanelLazer{"PanelLazer", true};
// Stored as "PanelLight". The key string, not the member name, finds the saved value: changing it
// would make existing devices fall back to the default.
UserConfig::UserConfigBool UserConfigs::LaneLight{"PanelLight", true};
UserConfig::UserConfigBool UserConfigs::HitEffect{"HitEffect", true};
UserConfig::UserConfigBool UserConfigs::BackgroundEffect{"BackgroundEffect", true};
UserConfig::UserConfigBool UserConfigs::PanelAstraline{"PanelAstraline", true};
UserConfig::UserConfigBool UserConfigs::IngameAction{"IngameAction", true};
UserConfig::UserConfigBool UserConfigs::PulseEffect{"FancyEffect", true};
UserConfig::UserConfigInt UserConfigs::PanelBaseAlpah{"PanelBaseAlpah", 100};
UserConfig::UserConfigBool UserConfigs::TouchEffect{"TouchEffect", true};
UserConfig::UserConfigFloat UserConfigs::Vibrate{"Vibrate", 1.0f};
UserConfig::UserConfigFloat UserConfigs::VibrateLong{"VibrateLong", 1.0f};
UserConfig::UserConfigFloat UserConfigs::Sfx{"Sfx", 0.5f};
UserConfig::UserConfigFloat UserConfigs::PlayBgm{"PlayBgm", 0.5f};
UserConfig::UserConfigFloat UserConfigs::GameSound{"GameSound", 0.5f};
UserConfig::UserConfigFloat UserConfigs::PlaySe{"PlaySe", 0.5f};
// The default must stay equal to defaultCharm in RefreshLoginUserConfigs, which puts the entry
// back to that same text.
UserConfig::UserConfigString UserConfigs::CharmingKey{"CharmingKey", "sfx.default"};
UserConfig::UserConfigBool UserConfigs::Vfx{"Vfx", true};
UserConfig::UserConfigBool UserConfigs::ShowOffsetSign{"ShowPlusMinus", false};
UserConfig::UserConfigBool UserConfigs::SideTouch{"SideTouch", true};
UserConfig::UserConfigBool UserConfigs::ShowSpeedChangeMarker{"ShowPageSpeed", true};
UserConfig::UserConfigBool UserConfigs::IsTouchPanel{"IsTouchPanel", false};
UserConfig::UserConfigInt UserConfigs::PlayListOrderType{"PlayListOrderType", 1};
UserConfig::UserConfigBool UserConfigs::PlayListOrderUpper{"PlayListOrderUpper", true};
UserConfig::UserConfigBool UserConfigs::PlayListThumb{"PlayListThumb", true};
UserConfig::UserConfigInt UserConfigs::PlayListDifficultyMode{"PlayListDifficultyMode", 0};
UserConfig::UserConfigInt UserConfigs::PlayListMainCategoryType{"PlayListMainCategoryType", 0};
UserConfig::UserConfigString UserConfigs::PlayListFilterKey{"PlayListFilterKey", "oruna"};
UserConfig::UserConfigInt UserConfigs::PlayListLastTrackID{"PlayListLastTrackID", -1};
UserConfig::UserConfigBool UserConfigs::PlayListFirstPlay{"PlayListFirstPlay", true};
UserConfig::UserConfigBool UserConfigs::PlayListEventToggleOn{"PlayListEventToggleOn", false};
UserConfig::UserConfigInt UserConfigs::AstralBoostStep{"AstralBoostStep", 1};
UserConfig::UserConfigInt UserConfigs::DarkMoonAstralBoostStep{"DarkMoonAstralBoostStep", 0};
UserConfig::UserConfigBool UserConfigs::ADPlayListFirst{"ADPlayListFirst", true};
UserConfig::UserConfigBool UserConfigs::ADPlayListThumb{"ADPlayListThumb", true};
UserConfig::UserConfigInt UserConfigs::ADPlayListDifficultyMode{"ADPlayListDifficultyMode", 0};
UserConfig::UserConfigInt UserConfigs::ADPlayListLastTrackID{"ADPlayListLastTrackID", -1};
UserConfig::UserConfigInt UserConfigs::DarkAreaDifficultyMode{"DarkAreaDifficultyMode", 0};
UserConfig::UserConfigString UserConfigs::DarkAreaPackList{"DarkAreaPackList", "oruna"};
UserConfig::UserConfigInt UserConfigs::DarkAreaRankType{"DarkAreaRankType", 0};
UserConfig::UserConfigBool UserConfigs::DarkMoonIsThumb{"DarkMoonIsThumb", true};
UserConfig::UserConfigString UserConfigs::FestivalUserStickerSlot1{"FestivalUserStickerSlot1", ""};
UserConfig::UserConfigString UserConfigs::FestivalUserStickerSlot2{"FestivalUserStickerSlot2", ""};
UserConfig::UserConfigString UserConfigs::FestivalUserStickerSlot3{"FestivalUserStickerSlot3", ""};
UserConfig::UserConfigString UserConfigs::FestivalUserStickerSlot4{"FestivalUserStickerSlot4", ""};
UserConfig::UserConfigInt UserConfigs::FestivalStickerSlotIndex{"FestivalStickerSlotIndex", 0};
UserConfig::UserConfigInt UserConfigs::UserStickerInfoIndex{"UserStickerInfoIndex", 0};
UserConfig::UserConfigFloat UserConfigs::Sync{"Sync", -0.1f};
UserConfig::UserConfigInt UserConfigs::NoteSpeed{"NoteSpeed", 3000};
UserConfig::UserConfigInt UserConfigs::PanelEdge{"PanelEdge", 240};
UserConfig::UserConfigInt UserConfigs::PanelEdgeVertical{"PanelEdgeVertical", 360};
UserConfig::UserConfigFloat UserConfigs::PanelPcEdgeTouchPanel{"PanelPcEdgeTouchPanel", 1.0f};
UserConfig::UserConfigInt UserConfigs::VisualGradeLineDefualt{"GradeLine", 150};
UserConfig::UserConfigInt UserConfigs::VisualGradeLineVertical{"VisualGradeLineVertical", 300};
UserConfig::UserConfigInt UserConfigs::SystemGradeLine{"SystemGradeLine", 0};
// GetLanguageCode runs here while statics are being initialised, so the system language is asked
// for before main starts. Reset asks again later; a stored choice takes precedence over either
// answer.
UserConfig::UserConfigString UserConfigs::Language{"Language", GetLanguageCode()};
UserConfig::UserConfigBool UserConfigs::AutoMode{"AutoMode", false};
UserConfig::UserConfigBool UserConfigs::ArcadeMode{"ArcadeMode", false};
UserConfig::UserConfigBool UserConfigs::AutoClearMode{"AutoClearMode", false};
UserConfig::UserConfigInt UserConfigs::RestrictionMode{"RestrictionMode", 0};
UserConfig::UserConfigInt UserConfigs::GameMode{"GameMode", 0};
// Stored as "LunaticMode", a separate key from "AlbumLunaticMode", so the two flags change
// independently.
UserConfig::UserConfigBool UserConfigs::PlayListLunaticMode{"LunaticMode", false};
UserConfig::UserConfigBool UserConfigs::StickerFilterPossessed{"StickerFilterPossessed", true};
UserConfig::UserConfigBool UserConfigs::StickerFilterNotPossessed{"StickerFilterNotPossessed", true};
UserConfig::UserConfigBool UserConfigs::StickerFilterOriginOfStarts{"StickerFilterOriginOfStarts", true};
UserConfig::UserConfigBool UserConfigs::StickerFilterGuardians{"StickerFilterGuardians", true};
UserConfig::UserConfigBool UserConfigs::StickerFilterLiveStars{"StickerFilterLiveStars", true};
UserConfig::UserConfigBool UserConfigs::StickerFilterAnotherWorld{"StickerFilterAnotherWorld", true};
UserConfig::UserConfigBool UserConfigs::StickerFilterETC{"StickerFilterETC", true};
UserConfig::UserConfigInt UserConfigs::AlbumListTargetID{"AlbumListTargetID", 0};
UserConfig::UserConfigBool UserConfigs::AlbumLunaticMode{"AlbumLunaticMode", false};
UserConfig::UserConfigBool UserConfigs::AlbumShowChallengeMode{"AlbumShowChallengeMode", true};
UserConfig::UserConfigBool UserConfigs::AlbumShowThumbMode{"AlbumShowThumbMode", true};
UserConfig::UserConfigBool UserConfigs::AlbumShowMultiFingerMode{"AlbumShowMultiFingerMode", true};
UserConfig::UserConfigInt UserConfigs::AlbumSortOrderType{"AlbumSortOrderType", 0};
UserConfig::UserConfigBool UserConfigs::AlbumSortOrderUpper{"AlbumSortOrderUpper", true};
UserConfig::UserConfigString UserConfigs::AlbumUnlockList{"AlbumUnlockList", ""};
UserConfig::UserConfigString UserConfigs::AlbumRetryVersusRezi{"AlbumRetryVersusRezi", ""};
UserConfig::UserConfigInt UserConfigs::UserPlaySkinPresetIndex{"UserPlaySkinPresetIndex", 0};
// This flag and the next two start false, the opposite of the FirstTutorial flag, which starts
// true; a check copied from one to the other has to be inverted.
UserConfig::UserConfigBool UserConfigs::TutorialHome{"TutorialHome", false};
UserConfig::UserConfigBool UserConfigs::TutorialPanel{"TutorialPanel", false};
UserConfig::UserConfigBool UserConfigs::TutorialGlobalPanelSetting{"TutorialGlobalPanelSetting", false};
UserConfig::UserConfigInt UserConfigs::ZuzuLabLastTargetedPackId{"ZuzuLabLastTargetedPackId", -1};
UserConfig::UserConfigInt UserConfigs::ClearCount{"ClearCount", 0};
UserConfig::UserConfigInt UserConfigs::FailCount{"FailCount", 0};
UserConfig::UserConfigString UserConfigs::ZoveBookMark{"ZoveBookMark", ""};
UserConfig::UserConfigString UserConfigs::ZoveStoryView{"ZoveStoryView", ""};
UserConfig::UserConfigString UserConfigs::ConstellationStory{"ConstellationStory", ""};
UserConfig::UserConfigString UserConfigs::ConstellationConnection{"ConstellationConnection", ""};
UserConfig::UserConfigInt UserConfigs::TargetFrameRate{"TargetFrameRate", 60};
UserConfig::UserConfigString UserConfigs::SettingKeyboard{"Keyboard", ""};
UserConfig::UserConfigInt UserConfigs::VSync{"VSync", 0};
UserConfig::UserConfigInt UserConfigs::AntiAliasing{"AntiAliasing", 0};
UserConfig::UserConfigBool UserConfigs::Fullscreen{"Fullscreen", true};
// The key is spelled differently from the member and must keep that spelling for saved values to
// be found.
UserConfig::UserConfigBool UserConfigs::AnisotropicFiltering{"AntiSotropicFiltering", false};
UserConfig::UserConfigBool UserConfigs::PanelVertical{"PanelVertical", false};
UserConfig::UserConfigFloat UserConfigs::PanelPositionX{"PanelPositionX", 0.0f};
UserConfig::UserConfigBool UserConfigs::SaveResultToCSV{"SaveResultToCSV", false};
UserConfig::UserConfigString UserConfigs::LabProductShown{"LabProductShown", ""};
UserConfig::UserConfigString UserConfigs::AlbumShown{"AlbumShown", ""};
UserConfig::UserConfigString UserConfigs::ShopProductShown{"ShopProductShown", ""};
UserConfig::UserConfigInt UserConfigs::EnergyShopTime{"EnergyShopTime", 0};
UserConfig::UserConfigString UserConfigs::AllPlayerCoopPointGatheringEventKey{"AllPlayerCoopPointGatheringEventKey", ""};
UserConfig::UserConfigString UserConfigs::TeamCompetitionDay{"TeamCompetitionDay", ""};
UserConfig::UserConfigString UserConfigs::TeamCompetitionResult{"TeamCompetitionResult", ""};
UserConfig::UserConfigBool UserConfigs::LoginFirst{"LoginFirst", true};
UserConfig::UserConfigString UserConfigs::PlayListFavoriteList{"PlayListFavoriteList", ""};
UserConfig::UserConfigString UserConfigs::StickerKey{"StickerKey", ""};
UserConfig::UserConfigString UserConfigs::StickerRotation{"StickerRotation", ""};
UserConfig::UserConfigString UserConfigs::StickerScale{"StickerScale", ""};
UserConfig::UserConfigString UserConfigs::StickerReversal{"StickerReversal", ""};
UserConfig::UserConfigString UserConfigs::StickerPositionX{"StickerPositionX", ""};
UserConfig::UserConfigString UserConfigs::StickerPositionY{"StickerPositionY", ""};
UserConfig::UserConfigString UserConfigs::StickerAlpha{"StickerAlpha", ""};
UserConfig::UserConfigString UserConfigs::StickerLayer{"StickerLayer", ""};
// Stored as "UserStickerSaveData"; the similarly named UserStickerInfoIndex is a separate integer
// entry.
UserConfig::UserConfigString UserConfigs::UserStickerInfo{"UserStickerSaveData", ""};
UserConfig::UserConfigInt UserConfigs::LastPack{"LastPack", -1};
UserConfig::UserConfigInt UserConfigs::LastPlay{"LastPlay", -1};
UserConfig::UserConfigInt UserConfigs::ArchiveLastPlay{"ArchiveLastPlay", -1};
UserConfig::UserConfigInt UserConfigs::DarkMoonThumbAlarm{"DarkMoonThumbAlarm", 0};
UserConfig::UserConfigInt UserConfigs::DarkMoonMultiAlarm{"DarkMoonMultiAlarm", 0};

namespace {

// Whole hours since 1970-01-01 00:00 on the local clock, truncated toward zero.
int64_t HoursSinceEpochNow() {
    // Counting from 1970 keeps the hour number small: 2024-01-01 00:00 is 19723 days, times 24
    // gives 473352, which fits the 32-bit entries that hold the stamps.
    const int64_t ticks = engine::Clock::Now().Ticks() - engine::DateTime::UnixEpochTicks;
    // Integer division drops the started hour, so 10:00 and 10:59 give the same number.
    return ticks / engine::TimeSpan::TicksPerHour;
}

// The dictionary of an entry; a text that does not decode reads as empty, with a log line that names the key only.
platform::StringPairs LoadDictionary(const UserConfig::UserConfigString& entry) {
    const std::string text = entry.Value();
    // Empty text means an empty dictionary and is not worth a warning.
    if (text.empty()) return {};
    bool read = false;
    auto dictionary = Helper::BinaryHelper::BinaryToCollection<platform::StringPairs>(text, read);
    if (!read) engine::Logger::Warning("setting \"" + entry.Key + "\" holds no valid dictionary; reading it as empty");
    return dictionary;
}

}  // namespace

std::optional<std::vector<std::string>> UserConfigs::LoadList(const UserConfig::UserConfigString& entry) {
    const std::string text = entry.Value();
    // An entry cleared by InitList ends here, without the log line kept for text that is present
    // but does not decode.
    if (text.empty()) return std::nullopt;
    bool read = false;
    auto list = Helper::BinaryHelper::BinaryToCollection<platform::StringList>(text, read);
    // The flag decides, not the size of the list: one that decodes with no items is still returned
    // as a list rather than as nullopt.
    if (!read) {
        engine::Logger::Warning("setting \"" + entry.Key + "\" holds no valid list; reading it as none");
        return std::nullopt;
    }
    return list;
}

// Compares whole items exactly, case included. The entry is decoded again on each call, so a
// caller with many keys to test does less work by calling LoadList once and searching the result.
bool UserConfigs::CheckList(const UserConfig::UserConfigString& entry, std::string_view key) {
    const auto list = LoadList(entry);
    if (!list) return false;
    for (const auto& item : *list)
        if (item == key) return true;
    return false;
}

// Decodes, appends and writes back the whole list: ["a"] plus "b" is stored as ["a", "b"].
// CheckList stops at the first match, so a repeated value changes the size of the text but not the
// answer.
void UserConfigs::SaveList(UserConfig::UserConfigString& entry, const std::string& value) {
    // No list and an undecodable one both come back as nullopt, so in either case the append
    // starts a new list of one item, which then replaces the old text.
    auto list = LoadList(entry).value_or(std::vector<std::string>());
    list.push_back(value);
    bool written = false;
    auto text = Helper::BinaryHelper::CollectionToBinary(list, written);
    if (!written) return;  // the helper logged why; the stored list stays
    // The result is dereferenced only here, after the written test has passed.
    entry.SetValue(std::move(*text));
}

// Writes an empty text instead of deleting the key, so LoadList returns nullopt whatever default
// the entry has; SetValue(nullptr) would bring the default back.
void UserConfigs::InitList(UserConfig::UserConfigString& entry) { entry.SetValue(std::string()); }

void UserConfigs::SaveData(UserConfig::UserConfigString& entry, const std::string& keyToken,
                           const std::string& jsonText) {
    // Other keys' entries stay: the entry is shared, as by the accounts that used this device.
    platform::StringPairs dictionary = LoadDictionary(entry);
    // The first pair with the key is the one replaced, and CheckData and GetData also stop at the
    // first, so all three agree on which pair counts.
    auto found = std::find_if(dictionary.begin(), dictionary.end(), [&](const auto& pair) { return pair.first == keyToken; });
    // Replacing in place keeps the order of the pairs and a single pair per key: saving "a" twice
    // leaves one "a" holding the later text. When the old text did not decode, the dictionary
    // starts empty and only the new pair is stored.
    if (found != dictionary.end()) found->second = jsonText;
    else dictionary.emplace_back(keyToken, jsonText);
    bool written = false;
    auto text = Helper::BinaryHelper::CollectionToBinary(dictionary, written);
    if (!written) return;  // the helper logged why; the stored entries stay
    entry.SetValue(std::move(*text));
}

// Tests for the key alone, so a pair whose value is empty still counts as present.
bool UserConfigs::CheckData(const UserConfig::UserConfigString& entry, std::string_view key) {
    // The loop's range is the returned dictionary itself, which therefore lives until the loop
    // ends.
    for (const auto& [name, value] : LoadDictionary(entry))
        if (name == key) return true;
    return false;
}

std::optional<std::string> UserConfigs::GetData(const UserConfig::UserConfigString& entry, std::string_view key) {
    // The dictionary is a temporary decoded for this call, so moving the value out of it leaves
    // the entry's stored text unchanged; the non-const reference is what lets the move avoid a
    // copy.
    for (auto& [name, value] : LoadDictionary(entry))
        if (name == key) return std::move(value);
    return std::nullopt;
}

// Supplies the default of Language, at program start and again in Reset. The codes are not all
// standard language tags: Japanese is "jp" here, where ISO 639-1 has "ja", so convert them before
// passing them to anything that expects standard codes.
std::string UserConfigs::GetLanguageCode() {
    switch (engine::Application::SystemLanguage()) {
        case engine::SystemLanguage::Japanese: return "jp";
        case engine::SystemLanguage::Korean: return "ko";
        case engine::SystemLanguage::ChineseSimplified: return "zh-chs";
        case engine::SystemLanguage::ChineseTraditional: return "zh-cht";
        // Every system language without a case of its own falls back to English.
        default: return "en";
    }
}

// Both sides are whole hour numbers, so the result counts hour boundaries, not elapsed time. A
// stamp made at 10:59 gives 25 at 11:00 the next day, just over 24 hours later, while one made at
// 10:00 needs the full 25 hours to pass the "> 24" test. A clock set back behind the stamp gives a
// negative number, which keeps both IsShow tests false.
int64_t UserConfigs::GetIgnoreTimeHours(const UserConfig::UserConfigInt& entry) {
    return HoursSinceEpochNow() - entry.Value();
}

void UserConfigs::SetIgnoreEventTimeToNow(UserConfig::UserConfigInt& entry) {
    // The narrowing cast loses nothing at present-day hour numbers, which are below one million
    // against a limit of about 2.1 billion.
    entry.SetValue(static_cast<int32_t>(HoursSinceEpochNow()));
}

namespace {

// The token's keys are kept safe beside the store too: no damage to the store's file signs the player out.
void KeepTokenSafe() {
    // Each of the three token methods calls this before it touches either entry, so both keys are
    // covered whichever method runs first.
    engine::Preferences::KeepSafe(UserConfigs::AccountTokenData.Key);
    engine::Preferences::KeepSafe(UserConfigs::AccountToken.Key);
}

}  // namespace

// Looks at the plain entry first, then at the enciphered record, and returns an empty string when
// neither gives a token. Reading can write: the first call that finds a plain token moves it, and
// later calls take the record path.
std::string UserConfigs::GetUserToken() {
    KeepTokenSafe();
    std::string plain = AccountToken.Value();
    if (!plain.empty()) {
        // The enciphered record is written before the plain key goes, so the token is never lost between.
        Helper::DataManageHelper::SaveUserToken(plain);
        // Reached only when the save above did not throw; if it did, the plain token is still in
        // place and the next call tries again. SetValue(nullptr) removes the key itself, not just
        // its text.
        AccountToken.SetValue(nullptr);
        return plain;
    }
    const std::string stored = AccountTokenData.Value();
    // With no record there is nothing to decipher, so the helper is not called and no warning is
    // logged.
    if (stored.empty()) return {};
    try {
        // A helper result without a value becomes the same empty string as a missing record;
        // callers need to test only for empty.
        return Helper::DataManageHelper::GetUserToken().value_or(std::string());
    } catch (const Helper::LocalDataError&) {
        // A damaged record reads as no token; the next sign-in stores a new one.
        engine::Logger::Warning("the stored account token does not decipher; reading it as none");
        return {};
    }
}

void UserConfigs::SaveUserToken(const std::string& token) {
    KeepTokenSafe();
    // The plain entry has to be emptied, because GetUserToken prefers it: an old plain token left
    // here would be returned and saved over the new record.
    AccountToken.SetValue(std::string());
    Helper::DataManageHelper::SaveUserToken(token);
}

// Both entries have to be emptied: a plain token left behind would be moved back into the record
// by the next GetUserToken, and a record left behind would be deciphered and returned.
void UserConfigs::RemoveUserToken() {
    KeepTokenSafe();
    AccountToken.SetValue(std::string());
    AccountTokenData.SetValue(std::string());
}

void UserConfigs::RefreshLoginUserConfigs() {
    static constexpr std::string_view defaultCharm = "sfx.default";
    const std::string charm = CharmingKey.Value();
    // The default is accepted without asking for the user, so the unlock test only runs for a
    // choice that could be taken back.
    if (charm == defaultCharm) return;
    // Without a signed-in player there is nothing to check the choice against.
    const auto user = Global::User();
    // With no user the choice is kept as it is, so calling this before sign-in does not lose it.
    // The write happens only when the item is not unlocked.
    if (user && !user->GetItemUnlocked(charm)) CharmingKey.SetValue(std::string(defaultCharm));
}

void UserConfigs::Reset() {
    // Only the observers go; the entries stay registered and keep their stored values, so code
    // that still wants changes must subscribe again after this.
    for (auto* entry : UserConfig::detail::UserConfigRegistry::All()) entry->ClearObservers();
    // Changes what Language reads only while its key is absent, since Value prefers a stored text.
    // This picks up a system language that changed after the table was made.
    Language.DefaultValue = GetLanguageCode();
}

}  // namespace Tonvale
