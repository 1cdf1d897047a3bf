/*
 * Answers story-mode questions from the lists held by User and works out the small numbers and
 * layouts that the story screens show. Lookups by ID or key go through CopyOfFirst, which turns a
 * hit into a copy and a miss into nullopt; a null user gives nullopt too, so callers handle one
 * kind of "nothing". PartsOfPack and StagesOfTrack filter a whole list instead and return an empty
 * vector when nothing fits. The one thing changed here is the list of viewed stories, which
 * PlayStoryOnce extends.
 */
#include "features/story/mode/StoryModeHelper.h"

#include <cmath>
#include <memory>

#include "engine/base/Format.h"
#include "features/story/player/PopupStory2.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

template <class T, class Predicate>
std::optional<T> CopyOfFirst(const Collection<T>& list, Predicate matches) {
    // The pointer aims into User's own list and is not kept past this line. Later records that
    // also match are ignored.
    if (const T* found = FirstOf(list, matches)) return *found;
    return std::nullopt;
}

}  // namespace

bool StoryModeHelper::IsShowLobbyStoryModeAlarm() {
    const auto user = Global::User();
    if (!user || user->IsGuest) return false;
    // One record in a state other than COMPLETE is enough. A member without chapter records gets
    // no badge.
    return FirstOf(user->UserZoveChapters, [](const Models::UserZoveChapter& chapter) {
               return chapter.State != Models::UserZoveChapterState::COMPLETE;
           }) != nullptr;
}

// The dot keeps identifiers apart: without it part 1, stage 12 and part 11, stage 2 would both end
// in 112.
std::string StoryModeHelper::StoryIdentifier(int32_t part, int32_t stage) {
    return engine::Format("{0}{1}.{2}", PackPrefix, part, stage);
}

std::string StoryModeHelper::StoryPackKey(int32_t part) { return engine::Format("{0}{1}", PackPrefix, part); }

// For part 2, stage 3 the viewed list holds initium-2.3, while the popup gets the pack key
// initium-2 and the 3 as separate arguments. A change to the identifier's format would make
// stories already viewed play again.
engine::Task<void> StoryModeHelper::PlayStoryOnce(int32_t part, int32_t stage) {
    const std::string identifier = StoryIdentifier(part, stage);
    if (UserConfigs::CheckList(UserConfigs::ZoveStoryView, identifier)) co_return;
    UserConfigs::SaveList(UserConfigs::ZoveStoryView, identifier);
    auto story = UI::PopupManager::ShowPopupAsync<UI::PopupStory2>(
        UI::PopupStory2Args(std::string(Preposition), StoryPackKey(part), stage, false, true), true,
        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await story;
}

std::optional<Models::ZoveChapter> StoryModeHelper::FirstChapter() {
    const auto user = Global::User();
    // front() on an empty list is undefined, so an absent and an empty list are both ruled out
    // first. "First" means list order, not the lowest ID.
    if (!user || !user->ZoveChapters || user->ZoveChapters->empty()) return std::nullopt;
    return user->ZoveChapters->front();
}

std::optional<Models::ZoveChapter> StoryModeHelper::ChapterByID(int64_t chapterID) {
    const auto user = Global::User();
    if (!user) return std::nullopt;
    return CopyOfFirst(user->ZoveChapters, [chapterID](const Models::ZoveChapter& chapter) { return chapter.ID == chapterID; });
}

std::optional<Models::ZoveChapter> StoryModeHelper::ChapterByKey(const std::string& key) {
    const auto user = Global::User();
    if (!user) return std::nullopt;
    return CopyOfFirst(user->ZoveChapters, [&key](const Models::ZoveChapter& chapter) { return chapter.Key == key; });
}

std::optional<Models::ZovePart> StoryModeHelper::PartByID(int64_t partID) {
    const auto user = Global::User();
    if (!user) return std::nullopt;
    return CopyOfFirst(user->ZoveParts, [partID](const Models::ZovePart& part) { return part.ID == partID; });
}

std::vector<Models::ZovePart> StoryModeHelper::PartsOfPack(int64_t packID) {
    std::vector<Models::ZovePart> parts;
    const auto user = Global::User();
    if (!user || !user->ZoveParts) return parts;
    for (const Models::ZovePart& part : *user->ZoveParts)
        if (part.PackID == packID) parts.push_back(part);
    return parts;
}

std::vector<Models::ZoveStage> StoryModeHelper::StagesOfTrack(int64_t trackID) {
    std::vector<Models::ZoveStage> stages;
    const auto user = Global::User();
    if (!user || !user->ZoveStages) return stages;
    for (const Models::ZoveStage& stage : *user->ZoveStages)
        if (stage.TrackID == trackID) stages.push_back(stage);
    return stages;
}

// The join runs over the chapter's PackID, not its ID, because a part names the pack it belongs
// to.
int32_t StoryModeHelper::FirstChapterPartCount() {
    const auto first = FirstChapter();
    return first ? static_cast<int32_t>(PartsOfPack(first->PackID).size()) : 0;
}

std::optional<Models::UserZoveChapter> StoryModeHelper::UserChapterOf(int64_t chapterID) {
    const auto user = Global::User();
    if (!user) return std::nullopt;
    return CopyOfFirst(user->UserZoveChapters,
                       [chapterID](const Models::UserZoveChapter& progress) { return progress.ZoveChapterID == chapterID; });
}

std::optional<Models::UserZovePart> StoryModeHelper::UserPartOf(int64_t partID) {
    const auto user = Global::User();
    if (!user) return std::nullopt;
    return CopyOfFirst(user->UserZoveParts, [partID](const Models::UserZovePart& progress) { return progress.ZovePartID == partID; });
}

std::optional<Models::UserZoveStage> StoryModeHelper::UserStageOf(int64_t stageID) {
    const auto user = Global::User();
    if (!user) return std::nullopt;
    return CopyOfFirst(user->UserZoveStages,
                       [stageID](const Models::UserZoveStage& progress) { return progress.ZoveStageID == stageID; });
}

// Truncating keeps 100 for finished goals: 99.9 gives 99.
int64_t StoryModeHelper::ProgressPercent(const Models::ZoveChapter& chapter, const Models::UserZoveChapter& progress) {
    return static_cast<int64_t>(std::trunc(progress.ProgressPercent(chapter.Goals)));
}

// With 8 parts and 2 complete this is 6 / 8 = 0.75. The result stays within 0 to 1 as long as
// completeParts lies between 0 and parts.
float StoryModeHelper::PartsGreyFactor(int32_t parts, int32_t completeParts) {
    if (parts <= 0) return 0.0f;
    return static_cast<float>(parts - completeParts) / static_cast<float>(parts);
}

// Under the default rounding mode 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38.
// With up to 8 stages the highest unfinished value is 7 of 8, shown as 88, so 100 means that every
// stage is completed.
int32_t StoryModeHelper::StagePercent(int32_t completed, int32_t total) {
    if (total <= 0) return 0;
    const float percent = static_cast<float>(completed) / static_cast<float>(total) * 100.0f;
    return static_cast<int32_t>(std::nearbyint(percent));
}

// Each list runs clockwise and is mirrored about the vertical axis; its order decides which stage
// sits where. Angles grow counter-clockwise, so right is 270 and left is 90. A diagonal such as
// {1, 1} is about 1.41 long, so scaling it by a radius without normalizing puts it further out
// than a straight one.
std::vector<StoryModeHelper::NodeDirection> StoryModeHelper::NodeDirections(int32_t count) {
    constexpr NodeDirection up{0, 1, 0}, upRight{1, 1, 315}, right{1, 0, 270}, downRight{1, -1, 225}, down{0, -1, 180},
        downLeft{-1, -1, 135}, left{-1, 0, 90}, upLeft{-1, 1, 45};
    switch (count) {
        case 1: return {down};
        case 2: return {right, left};
        case 3: return {right, down, left};
        case 4: return {up, right, down, left};
        case 5: return {right, downRight, down, downLeft, left};
        case 6: return {upRight, right, downRight, downLeft, left, upLeft};
        case 7: return {upRight, right, downRight, down, downLeft, left, upLeft};
        case 8: return {up, upRight, right, downRight, down, downLeft, left, upLeft};
        default: return {};
    }
}

// Each step away takes 0.12: index 5 with proceedingIndex 2 gives 1 - 0.36 = 0.64. A distance of 8
// still leaves 0.04; from 9 on the value drops below 0.
float StoryModeHelper::LockedNodeAlpha(int32_t index, int32_t proceedingIndex) {
    return 1.0f - 0.12f * static_cast<float>(index - proceedingIndex);
}

}  // namespace Tonvale::Helper
