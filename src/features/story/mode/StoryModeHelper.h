#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"

namespace Tonvale::Helper {

// The story mode's rules over User's six story-mode lists: the joins of chapters, parts and stages with
// the player's progress, the story identifiers, the once-only story rule and the lobby badge. Every rule
// reads User afresh and hands back copies, so a reload in between leaves nothing dangling.
class StoryModeHelper {
public:
    // The prefix of the mode's story keys and the word its story packs are named with.
    static constexpr std::string_view Preposition = "zove";
    static constexpr std::string_view PackPrefix = "initium-";

    // A member with a story chapter record that is not complete.
    static bool IsShowLobbyStoryModeAlarm();

    // "initium-{part}.{stage}": the identifier kept in ZoveStoryView.
    static std::string StoryIdentifier(int32_t part, int32_t stage);
    // "initium-{part}": the pack key the story player is opened with.
    static std::string StoryPackKey(int32_t part);
    // Plays zove.initium-{part}.{stage} unless its identifier is in ZoveStoryView; the identifier is saved
    // before the story opens, so a story cut short is not offered again. Ends when the story has closed.
    static engine::Task<void> PlayStoryOnce(int32_t part, int32_t stage);

    static std::optional<Models::ZoveChapter> FirstChapter();
    static std::optional<Models::ZoveChapter> ChapterByID(int64_t chapterID);
    static std::optional<Models::ZoveChapter> ChapterByKey(const std::string& key);
    static std::optional<Models::ZovePart> PartByID(int64_t partID);
    // The parts of a chapter: those of its pack, in list order.
    static std::vector<Models::ZovePart> PartsOfPack(int64_t packID);
    // The stages of a part: those of its track, in list order.
    static std::vector<Models::ZoveStage> StagesOfTrack(int64_t trackID);
    // The number of parts of the first chapter's pack; 0 without a chapter.
    static int32_t FirstChapterPartCount();

    // The first progress record of a catalogue record; none when the server sent none.
    static std::optional<Models::UserZoveChapter> UserChapterOf(int64_t chapterID);
    static std::optional<Models::UserZovePart> UserPartOf(int64_t partID);
    static std::optional<Models::UserZoveStage> UserStageOf(int64_t stageID);

    // Progress as a whole percentage, truncated; 0 when the goals sum to 0.
    static int64_t ProgressPercent(const Models::ZoveChapter& chapter, const Models::UserZoveChapter& progress);
    // The card's grey share: the parts not complete over all parts; 0 without parts.
    static float PartsGreyFactor(int32_t parts, int32_t completeParts);

    // A part's completed stages as a whole percentage, rounded half to even; 0 for a part without stages.
    static int32_t StagePercent(int32_t completed, int32_t total);
    // A stage node's direction from the centre of the circle and its spoke's turn, in degrees
    // counter-clockwise from straight up.
    struct NodeDirection {
        float x = 0.0f;
        float y = 0.0f;
        float spokeAngle = 0.0f;
    };
    // The directions of the nodes of a part of 1 to 8 stages, node 0 first; empty for any other count.
    static std::vector<NodeDirection> NodeDirections(int32_t count);
    // A locked node's alpha: a step fainter for each node after the last open one before it.
    static float LockedNodeAlpha(int32_t index, int32_t proceedingIndex);
};

}  // namespace Tonvale::Helper
