#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/play/CourseTrack.h"

class AnimationController;

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

namespace Tonvale {
class IngameLogic;
}

namespace Tonvale::UI {

class CRichText;

// One played stage of the course result: the chart's cover, title, artist and badge, its rate and score
// counted up, and the gains of a new chart record.
class ControlDarkAreaResultItem : public engine::Component {
public:
    enum class AnimationType : int32_t { CTR_DARKAREARESULTITEM_INIT = 0, CTR_DARKAREARESULTITEM_FADEIN = 1 };
    static constexpr float WaitAnim = 0.2f;

    // Fills the row; `onFinish` once its cover has loaded or failed. The gains are taken in the first step,
    // before the task first waits.
    engine::Task<void> InitAsync(std::shared_ptr<IngameLogic> ingameLogic, Models::CourseTrack courseTrack, bool isNewRecord,
                                 std::optional<Models::ChallengeRecord> record, std::function<void()> onFinish);
    // Shows the row and counts its figures up.
    engine::Task<void> FadeIn();
    // "{0}%"-style text of a rate in millionths with two decimals at most, counted up from 0.
    static engine::Task<void> TextCountingPercent(engine::Ref<CRichText> text, std::string format, int64_t maxCount);
    // Counted up from 0 with `format`; a zero target shows `format` with 0.
    static engine::Task<void> TextCountingScore(engine::Ref<CRichText> text, std::string format, int64_t maxCount);
    // Counts from 0 to `target` over TextCountingDelay inside a sequence of TextCountingMaxDelay, showing
    // `shown` of the count when it starts and each frame, then `last`.
    static engine::Task<void> CountUp(engine::Ref<CRichText> text, int64_t target, std::function<std::string(int64_t)> shown, std::string last);
    static std::string PercentText(std::string_view format, int64_t rate);
    static constexpr float TextCountingDelay = 0.5f;
    static constexpr float TextCountingMaxDelay = 0.7f;

    engine::Ref<::AnimationController> Animation;
    engine::Ref<engine::RawImage> RawImageCover;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<CRichText> TextRate;
    engine::Ref<CRichText> TextNewRecordRate;
    engine::Ref<CRichText> TextScore;
    engine::Ref<CRichText> TextNewRecordScore;
    engine::Ref<engine::GameObject> RectNewRecordRate;
    engine::Ref<engine::GameObject> RectNewRecordScore;
    engine::Ref<engine::Component> ControlDifficultyMark;

    int64_t Rate = 0;
    int64_t Score = 0;
    int64_t RateNewRecord = 0;
    int64_t ScoreNewRecord = 0;
    bool IsNewRecord = false;
    std::optional<Models::ChallengeRecord> Record;
};

}  // namespace Tonvale::UI
