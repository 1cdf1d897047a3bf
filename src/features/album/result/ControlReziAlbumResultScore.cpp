/*
 * Totals an album run and counts the figures up on screen. SetupScore computes the numbers and
 * clears the labels; ShowResult only reads what was stored, so it must come second. Gains over the
 * old record are computed and revealed only for a new record. The counting itself is handed to the
 * helpers in ReziAlbumResultCounting.
 */
#include "features/album/result/ControlReziAlbumResultScore.h"

#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/album/result/ReziAlbumResultCounting.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "models/album/UserAlbum.h"
#include "play/field/IngameLogic.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;

namespace {

void ShowObject(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void ControlReziAlbumResultScore::SetupScore(const std::vector<std::shared_ptr<IngameLogic>>& ingameLogicList, IngameEndState endState,
                                             bool newRecord, const std::optional<Models::UserAlbum>& oldUserAlbum) {
    // Relies on the order of IngameEndState: CLEAR and every state after it count as complete.
    isComplete = endState >= IngameEndState::CLEAR;
    isNewRecord = newRecord;
    int64_t rateSum = 0;
    int32_t perfect = 0, great = 0, good = 0;
    for (const auto& logic : ingameLogicList) {
        if (!logic) continue;
        rateSum += static_cast<int64_t>(logic->Score);
        perfect += logic->GetGradeCount(0);
        great += logic->GetGradeCount(1);
        good += logic->GetGradeCount(2);
    }
    // Each Score loses any fraction before the sum, and the division truncates too: 95.7 and 88.6
    // give 183 / 2 = 91. A null entry adds nothing but still counts in the divisor.
    avgRate = ingameLogicList.empty() ? 0 : rateSum / static_cast<int64_t>(ingameLogicList.size());
    // Scored once from the summed counts, not by adding up per-stage scores.
    totalScore = Util::GetScore(perfect, great, good);
    maxCombo = !ingameLogicList.empty() && ingameLogicList.back() ? ingameLogicList.back()->MaxCombo : 0;
    intervalAvgRate = 0;
    intervalScore = 0;
    if (isNewRecord) {
        // Without an old record the gain is the full value: 91 against 88 gives 3, against nothing
        // 91.
        intervalAvgRate = avgRate - (oldUserAlbum ? oldUserAlbum->AvgRate : 0);
        intervalScore = totalScore - (oldUserAlbum ? oldUserAlbum->TotalScore : 0);
    }

    ShowObject(RectNewRecord, false);
    ShowObject(RectNew, false);
    ShowObject(RectPivot, !isNewRecord);
    ShowObject(RectFail, !isComplete);
    ShowObject(RectComplete, isComplete);
    for (const auto* text : {&TextRate, &TextMaxCombo, &TextScore, &TextIntervalRate, &TextIntervalScore})
        if (*text) (*text)->SetText("");
}

engine::Task<void> ControlReziAlbumResultScore::ShowResult() {
    engine::Ref<ControlReziAlbumResultScore> self(*this);
    // These counts are started without being awaited, so all three run side by side while the
    // delay passes.
    LoomTaskExtension::Run(TextCountingRate(TextRate, "{0}%", avgRate), VodiVoza::LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(TextCountingScore(TextScore, ReziAlbumResultCounting::ScoreFormat(totalScore), totalScore),
                           VodiVoza::LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(TextCountingScore(TextMaxCombo, "{0}", maxCombo), VodiVoza::LoomTaskLevel::LEVEL_0);
    co_await engine::Delay(WaitDuration);
    // self comes first in the test, as isNewRecord lives in the component, which may be gone after
    // the delay.
    if (!self || !isNewRecord) co_return;
    LoomTaskExtension::Run(TextCountingRate(TextIntervalRate, "{0}%", intervalAvgRate), VodiVoza::LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(TextCountingScore(TextIntervalScore, ReziAlbumResultCounting::ScoreFormat(intervalScore), intervalScore),
                           VodiVoza::LoomTaskLevel::LEVEL_0);
    if (RectNewRecord) {
        RectNewRecord->SetActive(true);
        engine::Transform& mark = RectNewRecord->GetTransform();
        // Zeroed before the tween so the mark grows from nothing to full size.
        mark.SetLocalScale(engine::Vector3::Zero());
        engine::tweens::Scale(mark, 1.0f, newRecordDuration).SetTarget(*RectNewRecord);
    }
}

engine::Task<void> ControlReziAlbumResultScore::TextCountingRate(engine::Ref<CRichText> text, std::string format, int64_t maxCount) {
    return ReziAlbumResultCounting::TextCountingRate(std::move(text), std::move(format), maxCount);
}

engine::Task<void> ControlReziAlbumResultScore::TextCountingScore(engine::Ref<CRichText> text, std::string format, int64_t maxCount) {
    return ReziAlbumResultCounting::TextCountingScore(std::move(text), std::move(format), maxCount);
}

}  // namespace Tonvale::UI
