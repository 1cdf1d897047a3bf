/*
 * Fills one stage card of the album result and plays its reveal. SetupAsync looks the chart and
 * its track up in the user's catalogue, sets badge, texts and grade at once, and loads the cover
 * last because that is the step it has to wait for. It leaves rate and score blank and stores the
 * logic and isAllCombo; ShowStageResult later uses these to count the figures up and add the
 * all-combo mark. A null logic means the stage was not played.
 */
#include "features/album/result/ControlReziAlbumResultStageItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/result/ReziAlbumResultCounting.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/album/Album.h"
#include "models/catalogue/Map.h"
#include "models/play/RestrictionMode.h"
#include "net/User.h"
#include "play/field/IngameLogic.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;

namespace {

bool Listed(const std::vector<int32_t>& ids, int32_t mapID) { return std::find(ids.begin(), ids.end(), mapID) != ids.end(); }

void SetStageText(const engine::Ref<CRichText>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

int64_t ControlReziAlbumResultStageItem::StageScore(const IngameLogic& logic) {
    return Util::GetScore(logic.GetGradeCount(0), logic.GetGradeCount(1), logic.GetGradeCount(2));
}

engine::Task<void> ControlReziAlbumResultStageItem::SetupAsync(std::shared_ptr<IngameLogic> logic, int32_t mapID, IngameEndState runEndState,
                                                               Models::Album album) {
    engine::Ref<ControlReziAlbumResultStageItem> self(*this);
    if (AnimationResultStageItem) AnimationResultStageItem->AnimationInit(0.0f, std::string(clipName), -1.0f);
    ingameLogic = std::move(logic);
    endState = runEndState;
    const bool played = ingameLogic != nullptr;

    const auto user = Global::User();
    const Models::Map* map = user ? FirstOf(user->Maps, [mapID](const Models::Map& m) { return m.MapID() == mapID; }) : nullptr;
    // map is set only when user is, so user needs no test of its own here.
    const Models::Track* found = map ? FirstOf(user->Tracks, [map](const Models::Track& t) { return t.TrackID == map->TrackID(); }) : nullptr;
    // Copied, so the card keeps its own track; when the chart or track is not found a default one
    // takes its place, and the texts come from that.
    track = found ? *found : Models::Track();
    if (map) {
        DifficultyMarkHelper::SetMark(ControlDifficultyMark.Get(), *map, false, RestrictionMode::NONE);
        // An extra chart has its difficulty hidden even when played; a listed one only until it is
        // played.
        DifficultyMarkHelper::SetHiddenDifficulty(ControlDifficultyMark.Get(),
                                                  Helper::ReziAlbumHelper::IsExtra(map->Mode()) || (Listed(album.HiddenDifficultyMapIDs, mapID) && !played));
        DifficultyMarkHelper::SetHiddenMode(ControlDifficultyMark.Get(), Listed(album.HiddenModeMapIDs, mapID) && !played);
    }

    SetStageText(TextTitle, track.Title);
    SetStageText(TextArtist, track.Artist.Name);
    if (RectAllCombo) RectAllCombo->SetActive(false);
    SetStageText(TextRate, "");
    SetStageText(TextScore, "");
    gradeIndex = 0;
    isAllCombo = false;
    if (played) {
        // Rounded up before grading: a Score of 94.2 is graded as 95.
        gradeIndex = Global::RankToIngameLogicScore(static_cast<int64_t>(std::ceil(ingameLogic->Score)));
        // The end state is the whole run's, so a stage without misses still gets no mark when the
        // run ended below CLEAR.
        isAllCombo = endState >= IngameEndState::CLEAR && ingameLogic->MissCount == 0;
    }
    if (!SpriteRankList.empty()) {
        // Clamped to the list: with 8 sprites, -1 gives index 0 and 9 gives index 7.
        const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(std::max(gradeIndex, 0)), SpriteRankList.size() - 1);
        if (ImageRank) ImageRank->SetSprite(SpriteRankList[index]);
        // The unclamped grade is compared, so with 8 sprites only grade 7 gets the perfect
        // background.
        if (ImageRankBG) ImageRankBG->SetSprite(static_cast<std::size_t>(gradeIndex) == SpriteRankList.size() - 1 ? SpriteRankBGPerfect : SpriteRankBGDefualt);
    }

    isCoverHidden = Listed(album.HiddenCoverMapIDs, mapID) && !played;
    // Overwrites the title and artist set above and returns before the real cover is loaded.
    if (isCoverHidden) {
        if (ImageCover) ImageCover->texture = SpriteHiddenCover ? SpriteHiddenCover->GetTexture() : nullptr;
        SetStageText(TextTitle, "");
        SetStageText(TextArtist, "");
        co_return;
    }
    // A chart the catalogue lacks has no cover to load.
    if (!found) co_return;
    // A local copy keeps the load and the lookup on one file name, even if another setup replaces
    // track during the wait.
    const std::string cover = track.CoverFileName;
    auto load = PlayPoolingHelper::LoadCover(cover);
    co_await load;
    if (!self) co_return;
    if (ImageCover) ImageCover->texture = PlayPoolingHelper::GetCoverTexture2D(cover);
}

engine::Task<void> ControlReziAlbumResultStageItem::ShowStageResult() {
    engine::Ref<ControlReziAlbumResultStageItem> self(*this);
    if (AnimationResultStageItem)
        LoomTaskExtension::Run(AnimationResultStageItem->ForcePlay(1.0f, std::string(clipName), true, nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
    co_await engine::Delay(waitDuration);
    if (!self) co_return;
    if (ingameLogic) {
        const int64_t score = StageScore(*ingameLogic);
        // The cast drops any fraction, so 94.2 counts up to 94.
        LoomTaskExtension::Run(TextCountingRate(TextRate, "{0}%", static_cast<int64_t>(ingameLogic->Score)), VodiVoza::LoomTaskLevel::LEVEL_0);
        auto count = TextCountingScore(TextScore, ReziAlbumResultCounting::ScoreFormat(score), score);
        // Only the score count is awaited, so the all-combo mark below waits for it to end.
        co_await count;
    } else {
        LoomTaskExtension::Run(TextCountingRate(TextRate, "{0}%", 0), VodiVoza::LoomTaskLevel::LEVEL_0);
        auto count = TextCountingScore(TextScore, "{0}", 0);
        co_await count;
    }
    if (!self || !isAllCombo || !RectAllCombo) co_return;
    engine::Transform& mark = RectAllCombo->GetTransform();
    // Doubled while still inactive, so the mark appears large and then shrinks to normal.
    mark.SetLocalScale({2.0f, 2.0f, 1.0f});
    RectAllCombo->SetActive(true);
    engine::tweens::Scale(mark, 1.0f, allComboDuration).SetTarget(*RectAllCombo);
}

engine::Task<void> ControlReziAlbumResultStageItem::TextCountingRate(engine::Ref<CRichText> text, std::string format, int64_t maxCount) {
    return ReziAlbumResultCounting::TextCountingRate(std::move(text), std::move(format), maxCount);
}

engine::Task<void> ControlReziAlbumResultStageItem::TextCountingScore(engine::Ref<CRichText> text, std::string format, int64_t maxCount) {
    return ReziAlbumResultCounting::TextCountingScore(std::move(text), std::move(format), maxCount);
}

}  // namespace Tonvale::UI
