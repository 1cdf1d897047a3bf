/*
 * Shows one course stage in two steps: InitAsync gathers the figures, gains, texts and cover, and
 * FadeIn later shows the row and counts the figures up. Rate, Score, RateNewRecord and
 * ScoreNewRecord carry the values from one to the other, so they have to be filled before FadeIn
 * starts counting. The counting helpers are static and know just their text, so a running count
 * checks whether that text still exists rather than the row.
 */
#include "features/course/ControlDarkAreaResultItem.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/play/RestrictionMode.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "play/field/IngameLogic.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

namespace {

constexpr const char* kInitClip = "CTR_DARKAREARESULTITEM_INIT";
constexpr const char* kFadeInClip = "CTR_DARKAREARESULTITEM_FADEIN";

void SetItemText(const engine::Ref<CRichText>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

// Integer division drops the last two digits before the float step, so the value is cut, not
// rounded: 987,654 / 100 = 9,876, then 98.76.
std::string ControlDarkAreaResultItem::PercentText(std::string_view format, int64_t rate) {
    return engine::Format(format, static_cast<float>(rate / 100) / 100.0f);
}

engine::Task<void> ControlDarkAreaResultItem::CountUp(engine::Ref<CRichText> text, int64_t target, std::function<std::string(int64_t)> shown,
                                                      std::string last) {
    if (!text) co_return;
    text->SetText(shown(0));
    float elapsed = 0.0f;
    // The loop runs for 0.7 s but the share reaches 1 at 0.5 s, so the full figure stands for the
    // last 0.2 s. With a target of 1,000, the text shows 500 at 0.25 s.
    while (elapsed < TextCountingMaxDelay) {
        co_await engine::NextFrame();
        // The text can be destroyed during the frame wait, so it is tested again before each use.
        if (!text) co_return;
        elapsed += engine::Time::DeltaTime();
        const double share = elapsed >= TextCountingDelay ? 1.0 : static_cast<double>(elapsed) / TextCountingDelay;
        text->SetText(shown(static_cast<int64_t>(static_cast<double>(target) * share)));
    }
    // Callers format this from the exact integer target, so the closing text does not depend on
    // the product in double.
    text->SetText(std::move(last));
}

engine::Task<void> ControlDarkAreaResultItem::TextCountingPercent(engine::Ref<CRichText> text, std::string format, int64_t maxCount) {
    if (!text) co_return;
    // Zero leaves nothing to count, so the text is set at once and the task ends without the 0.7 s
    // run.
    if (maxCount == 0) {
        text->SetText(engine::Format(format, 0));
        co_return;
    }
    std::function<std::string(int64_t)> shown = [format](int64_t count) { return PercentText(format, count); };
    std::string last = PercentText(format, maxCount);
    engine::Task<void> count = CountUp(text, maxCount, std::move(shown), std::move(last));
    co_await count;
}

engine::Task<void> ControlDarkAreaResultItem::TextCountingScore(engine::Ref<CRichText> text, std::string format, int64_t maxCount) {
    if (!text) co_return;
    if (maxCount == 0) {
        text->SetText(engine::Format(format, 0));
        co_return;
    }
    std::function<std::string(int64_t)> shown = [format](int64_t count) { return engine::Format(format, count); };
    std::string last = engine::Format(format, maxCount);
    engine::Task<void> count = CountUp(text, maxCount, std::move(shown), std::move(last));
    co_await count;
}

engine::Task<void> ControlDarkAreaResultItem::InitAsync(std::shared_ptr<IngameLogic> ingameLogic, Models::CourseTrack courseTrack, bool isNewRecord,
                                                        std::optional<Models::ChallengeRecord> record, std::function<void()> onFinish) {
    engine::Ref<ControlDarkAreaResultItem> self(*this);
    if (Animation) Animation->AnimationInit(0.0f, kInitClip, -1.0f);
    const std::shared_ptr<User> user = Global::User();
    const int64_t trackID = courseTrack.TrackID;
    const uint8_t mode = courseTrack.Mode;
    // Both lookups need the user, so a track found here implies that there is one; the download
    // below relies on that when it reads Token.
    const Models::Track* track = user ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; }) : nullptr;
    const Models::Map* map =
        user ? FirstOf(user->Maps, [&](const Models::Map& m) { return m.TrackID() == trackID && m.Mode() == mode; }) : nullptr;
    // Rate takes the logic's Score, which PercentText later reads as millionths, while Score is
    // worked out from the first three grade counts. Without a logic both keep their earlier
    // values.
    if (ingameLogic) {
        Rate = static_cast<int64_t>(ingameLogic->Score);
        Score = Util::GetScore(ingameLogic->GetGradeCount(0), ingameLogic->GetGradeCount(1), ingameLogic->GetGradeCount(2));
    }
    Record = record;
    IsNewRecord = isNewRecord;
    // Cleared on each fill, so a row used again does not show the gains of the stage before.
    RateNewRecord = 0;
    ScoreNewRecord = 0;
    // Taken before the scene stores the new records.
    if (isNewRecord && record && user) {
        const int64_t mapID = record->MapID;
        const int64_t newRate = record->Rate;
        // Looks for a stored record of the same map with a strictly lower rate. When there is
        // none, as with a first record, both gains stay 0 and their boxes stay hidden. Going from
        // 950,000 to 987,654 gives a rate gain of 37,654, later shown as +3.76%.
        if (const Models::ChallengeRecord* old =
                FirstOf(user->BestMapRecords, [&](const Models::ChallengeRecord& r) { return r.MapID == mapID && r.Rate < newRate; })) {
            if (record->Rate - old->Rate > 0) RateNewRecord = record->Rate - old->Rate;
            // Tested apart from the rate, since a better rate need not come with a better score; a
            // drop leaves the gain at 0.
            if (record->Score - old->Score > 0) ScoreNewRecord = record->Score - old->Score;
        }
    }
    // The figures stay blank until FadeIn starts their counts.
    SetItemText(TextRate, "");
    SetItemText(TextNewRecordRate, "");
    SetItemText(TextScore, "");
    SetItemText(TextNewRecordScore, "");
    // A stage the catalogue lacks keeps an empty title and no cover.
    SetItemText(TextTitle, track ? track->Title : std::string());
    SetItemText(TextArtist, track ? track->Artist.Name : std::string());
    if (map) DifficultyMarkHelper::SetMark(ControlDifficultyMark.Get(), *map, false, RestrictionMode::NONE);
    if (RectNewRecordRate) RectNewRecordRate->SetActive(RateNewRecord > 0);
    if (RectNewRecordScore) RectNewRecordScore->SetActive(ScoreNewRecord > 0);
    if (track) {
        Api::ApiDownloadImageV2 download(track->CoverFileName, std::optional<std::string>(user->Token));
        co_await download.Send();
        // The row may be gone once the download returns, so self is tested before a member is
        // touched.
        if (self && RawImageCover && download.IsSucceed() && download.Texture) {
            RawImageCover->texture = download.Texture;
            RawImageCover->color = engine::Color::White();
        }
    }
    // Also reached without a track, after a failed download or when the row was destroyed
    // meanwhile, so a caller waiting for the cover still gets its call.
    if (onFinish) onFinish();
}

engine::Task<void> ControlDarkAreaResultItem::FadeIn() {
    engine::Ref<ControlDarkAreaResultItem> self(*this);
    GetGameObject().SetActive(true);
    if (Animation) VodiVoza::LoomTaskExtension::Run(Animation->ForcePlay(1.0f, kFadeInClip, true, nullptr));
    co_await engine::Delay(WaitAnim);
    if (!self) co_return;
    // Run starts a count without waiting for it, so the score begins 0.2 s after the rate, while
    // the rate may still be counting. The task of FadeIn can therefore end before the counts do.
    VodiVoza::LoomTaskExtension::Run(TextCountingPercent(TextRate, "{0}%", Rate));
    if (RateNewRecord > 0) VodiVoza::LoomTaskExtension::Run(TextCountingPercent(TextNewRecordRate, "+{0}%", RateNewRecord));
    co_await engine::Delay(WaitAnim);
    if (!self) co_return;
    // A score of 0 takes the plain pattern, because TextCountingScore puts the 0 straight into
    // whichever pattern it is given.
    VodiVoza::LoomTaskExtension::Run(TextCountingScore(TextScore, Score == 0 ? "{0}" : "{0:#,###}", Score));
    if (ScoreNewRecord > 0) VodiVoza::LoomTaskExtension::Run(TextCountingScore(TextNewRecordScore, "+{0:#,###}", ScoreNewRecord));
}

}  // namespace Tonvale::UI
