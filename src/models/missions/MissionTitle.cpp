/*
 * Builds the three words of a mission title (target, action and goal) from a category number, a
 * target id and a goal. GetMissionTitleWords calls one function for the target, one for the action
 * and one for the count word; MissionTitle joins the result with spaces, and a caller that needs
 * another layout joins the words itself, as Mission::Title does. The category decides which texts
 * are looked up and what the target id means: a track, a difficulty, a pack or an album. A target
 * that can't be found gives an "err" text in its place.
 */
#include "models/missions/MissionTitle.h"

#include <array>
#include <utility>

#include "engine/base/Format.h"
#include "models/account/RecordQueries.h"
#include "models/album/Album.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/missions/MissionCategory.h"
#include "net/User.h"

namespace Tonvale::Models {

namespace {

using TitleCategory = MissionCategory;

// The size is written out, so a new row means changing 36 too: with too many rows the array
// doesn't compile, and with too few it ends in value-initialised rows with an empty name. Within
// this file the names serve the "err" texts.
constexpr std::array<std::pair<TitleCategory, std::string_view>, 36> MissionCategoryNames = {{
    {TitleCategory::FREE_PLAY, "FREE_PLAY"},
    {TitleCategory::STAGEMODE, "STAGEMODE"},
    {TitleCategory::DARKMOON, "DARKMOON"},
    {TitleCategory::CLEAR_APPOINTED_SONG, "CLEAR_APPOINTED_SONG"},
    {TitleCategory::RANDOM_MIRROR, "RANDOM_MIRROR"},
    {TitleCategory::ALL_COMBO_CLEAR, "ALL_COMBO_CLEAR"},
    {TitleCategory::RISK_CLEAR, "RISK_CLEAR"},
    {TitleCategory::PLAY_ANYWHEAR, "PLAY_ANYWHEAR"},
    {TitleCategory::NOTE_COUNT, "NOTE_COUNT"},
    {TitleCategory::GET_ENERGY, "GET_ENERGY"},
    {TitleCategory::GET_DARKMATTER, "GET_DARKMATTER"},
    {TitleCategory::CONSUME_ENERGY, "CONSUME_ENERGY"},
    {TitleCategory::CLEAR_DAILY_MISSION, "CLEAR_DAILY_MISSION"},
    {TitleCategory::CONSUME_DARKMATTER, "CONSUME_DARKMATTER"},
    {TitleCategory::CONSUME_VEZIRADOVOVA, "CONSUME_VEZIRADOVOVA"},
    {TitleCategory::SAW_ADVERTISEMENT, "SAW_ADVERTISEMENT"},
    {TitleCategory::ALL_PERFECT_CLEAR, "ALL_PERFECT_CLEAR"},
    {TitleCategory::CLEAR_APPOINTED_DIFFICULTY_COUNT, "CLEAR_APPOINTED_DIFFICULTY_COUNT"},
    {TitleCategory::CLEAR_APPOINTED_PACK, "CLEAR_APPOINTED_PACK"},
    {TitleCategory::CLEAR_APPOINTED_ALBUM_COUNT, "CLEAR_APPOINTED_ALBUM_COUNT"},
    {TitleCategory::CLEAR_WEEKLY_MISSION, "CLEAR_WEEKLY_MISSION"},
    {TitleCategory::GET_BATTLEPASSEXP, "GET_BATTLEPASSEXP"},
    {TitleCategory::ACCUMULATE_EVENT_POINT, "ACCUMULATE_EVENT_POINT"},
    {TitleCategory::TEAMCOMPETITION_MISSION_CLEAR, "TEAMCOMPETITION_MISSION_CLEAR"},
    {TitleCategory::CLEAR_GENERAL_LUNATIC, "CLEAR_GENERAL_LUNATIC"},
    {TitleCategory::CLEAR_GENERAL_RISK, "CLEAR_GENERAL_RISK"},
    {TitleCategory::CLEAR_GENERAL_NORMAL_OR_SHD_OVER, "CLEAR_GENERAL_NORMAL_OR_SHD_OVER"},
    {TitleCategory::CLEAR_GENERAL_HARD_OR_SHDPLUS_OVER, "CLEAR_GENERAL_HARD_OR_SHDPLUS_OVER"},
    {TitleCategory::CLEAR_GENERAL_HARDPLUS_OR_CHAOS_OVER, "CLEAR_GENERAL_HARDPLUS_OR_CHAOS_OVER"},
    {TitleCategory::CLEAR_GENERAL_ABYSS_OR_COSMOS_OVER, "CLEAR_GENERAL_ABYSS_OR_COSMOS_OVER"},
    {TitleCategory::CLEAR_GENERAL_RANK_B_OVER, "CLEAR_GENERAL_RANK_B_OVER"},
    {TitleCategory::CLEAR_GENERAL_RANK_A_OVER, "CLEAR_GENERAL_RANK_A_OVER"},
    {TitleCategory::CLEAR_GENERAL_RANK_AP_OVER, "CLEAR_GENERAL_RANK_AP_OVER"},
    {TitleCategory::CLEAR_GENERAL_RANK_S_OVER, "CLEAR_GENERAL_RANK_S_OVER"},
    {TitleCategory::CLEAR_GENERAL_RANK_SP_OVER, "CLEAR_GENERAL_RANK_SP_OVER"},
    {TitleCategory::CLEAR_GENERAL_RANK_SPP_OVER, "CLEAR_GENERAL_RANK_SPP_OVER"},
}};

// The difficulty titles by mode, as the song list shows them.
constexpr std::array<std::string_view, 8> MissionDifficultyTitles = {"NORMAL", "HARD", "HARD+", "S.HARD", "S.HARD+", "CHAOS", "ABYSS", "COSMOS"};

// The categories with an action text of their own: the amounts and counts, the period clears, the pass
// experience, the event points and the performer's general clears.
bool MissionHasOwnAction(int32_t value) {
    // Numbers in the gaps, such as 16 to 19 or 115, have no text of their own and share action 0
    // in MissionActionName.
    return (value >= 8 && value <= 15) || (value >= 20 && value <= 22) || value == 101 || value == 102 ||
           (value >= 111 && value <= 114) || (value >= 121 && value <= 126);
}

// The categories without a target word.
bool MissionHasNoTarget(int32_t value) {
    // The same numbers as in MissionHasOwnAction except 22, which has its own action text and
    // still goes on to the target lookup. A number added to one list needs a decision for the
    // other.
    return (value >= 8 && value <= 15) || value == 20 || value == 21 || value == 101 || value == 102 || (value >= 111 && value <= 114) ||
           (value >= 121 && value <= 126);
}

std::string MissionTargetMissing(int32_t missionCategory, int64_t targetID) {
    // A pack mission whose pack 12 isn't found shows "err CLEAR_APPOINTED_PACK 12".
    return engine::Format("err {0} {1}", MissionCategoryName(missionCategory), targetID);
}

}  // namespace

std::string MissionCategoryName(int32_t missionCategory) {
    for (const auto& [category, name] : MissionCategoryNames)
        if (static_cast<int32_t>(category) == missionCategory) return std::string(name);
    // A number the table lacks comes back as its digits, so the caller still gets a text to show.
    return std::to_string(missionCategory);
}

std::string MissionTargetName(int32_t missionCategory, int64_t targetID) {
    // Tested before anything else, so for these categories the target id is ignored and no user is
    // needed.
    if (MissionHasNoTarget(missionCategory)) return std::string();
    // The shared_ptr keeps the user alive while track, pack or album points into its lists.
    // Without a user those three lookups find nothing and give the "err" text; the difficulty case
    // doesn't need one.
    const std::shared_ptr<User> user = RecordQueries::CurrentUser();
    switch (static_cast<TitleCategory>(missionCategory)) {
        case TitleCategory::CLEAR_APPOINTED_SONG: {
            const Track* track = user ? FirstOf(user->Tracks, [targetID](const Track& t) { return t.TrackID == targetID; }) : nullptr;
            // An empty title is treated like a missing track, so the title never shows a blank
            // where a song should be named.
            return track == nullptr || track->Title.empty() ? MissionTargetMissing(missionCategory, targetID) : track->Title;
        }
        case TitleCategory::CLEAR_APPOINTED_DIFFICULTY_COUNT:
            // The range is checked on the 64-bit id, before the cast to size_t would turn a
            // negative one into a huge index. Id 0 gives "NORMAL", 7 gives "COSMOS", and 8 is
            // already out of range.
            if (targetID < 0 || targetID >= static_cast<int64_t>(MissionDifficultyTitles.size())) return MissionTargetMissing(missionCategory, targetID);
            return std::string(MissionDifficultyTitles[static_cast<size_t>(targetID)]);
        case TitleCategory::CLEAR_APPOINTED_PACK: {
            const Pack* pack = user ? FirstOf(user->Packs, [targetID](const Pack& p) { return p.PackID == targetID; }) : nullptr;
            if (pack == nullptr) return MissionTargetMissing(missionCategory, targetID);
            // The pack's title is set into a localised phrase, whereas a track or an album is
            // named by its bare title.
            return RecordQueries::Localized("popup.mission.missionpack", pack->Title());
        }
        case TitleCategory::CLEAR_APPOINTED_ALBUM_COUNT: {
            const Album* album = user ? FirstOf(user->Albums, [targetID](const Album& a) { return a.AlbumID == targetID; }) : nullptr;
            if (album == nullptr || album->Title().empty()) return MissionTargetMissing(missionCategory, targetID);
            return album->Title();
        }
        // The remaining categories have a fixed target word chosen by the category number alone;
        // the target id plays no part in it.
        default: return RecordQueries::Localized(engine::Format("mission.target.{0}", missionCategory));
    }
}

std::string MissionActionName(int32_t missionCategory) {
    // Category 101 asks for "mission.action.101", while 16 has no text of its own and asks for
    // "mission.action.0".
    return RecordQueries::Localized(engine::Format("mission.action.{0}", MissionHasOwnAction(missionCategory) ? missionCategory : 0));
}

std::string MissionCountName(int32_t missionCategory) {
    // An empty result tells GetMissionTitleWords to show the goal as a bare number. The list is
    // separate from the ranges above: 8, 12, 15 and 20 have their own action text and still take
    // the count word.
    switch (missionCategory) {
        case 9:
        case 10:
        case 11:
        case 13:
        case 14:
        case 21:
        case 22: return std::string();
        default: return RecordQueries::Localized("word.time");
    }
}

MissionTitleWords GetMissionTitleWords(int64_t targetID, int32_t missionCategory, int64_t goal) {
    // Fetched first because it decides the form of the goal: a goal of 5 is "5" in category 9, but
    // "5", a space and the count word in category 8.
    const std::string count = MissionCountName(missionCategory);
    // The braces fill the struct by position, so the order must stay target, action, goal; the
    // three are all texts, and a swap would go unnoticed by the compiler.
    return {MissionTargetName(missionCategory, targetID), MissionActionName(missionCategory),
            count.empty() ? std::to_string(goal) : engine::Format("{0} {1}", goal, count)};
}

std::string MissionTitle(int64_t targetID, int32_t missionCategory, int64_t goal) {
    const MissionTitleWords words = GetMissionTitleWords(targetID, missionCategory, goal);
    // This layout doesn't look at the language; a title that must run together is joined from the
    // words by its caller.
    return engine::Format("{0} {1} {2}", words.Target, words.Action, words.Goal);
}

}  // namespace Tonvale::Models
