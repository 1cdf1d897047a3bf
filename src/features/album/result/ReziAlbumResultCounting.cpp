/*
 * Rolls the result numbers up from zero as coroutines. The two public counters differ only in how
 * a value becomes text: each passes a formatting callback to one shared loop, which multiplies the
 * target by a tweened share frame by frame and writes the exact target at the end.
 */
#include "features/album/result/ReziAlbumResultCounting.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

engine::Task<void> Count(engine::Ref<CRichText> text, int64_t maxCount, std::function<std::string(int64_t)> shown) {
    if (!text) co_return;
    // The share of the way done, eased by the tween; the counter is that share of the target.
    auto share = std::make_shared<float>(0.0f);
    engine::Sequence sequence = engine::tweens::NewSequence();
    // The setter owns a share of the float, so the float stays valid if the coroutine returns
    // early while the tween is still running.
    sequence.Insert(0.0f, engine::tweens::FromTo<float>([share](float value) { *share = value; }, 0.0f, 1.0f,
                                                         ReziAlbumResultCounting::textCountingDuration));
    sequence.InsertCallback(ReziAlbumResultCounting::textCountingDuration, [] {});
    sequence.SetTarget(text->GetGameObject());
    text->SetText(shown(0));
    while (sequence.IsPlaying()) {
        co_await engine::NextFrame();
        if (!text) co_return;
        // Computed in double, since float has 24 bits of precision and could round targets above
        // 16,777,216. The cast drops the fraction: 1,001 at share 0.5 shows 500.
        text->SetText(shown(static_cast<int64_t>(static_cast<double>(maxCount) * static_cast<double>(*share))));
    }
    // The last frame may have read a share below 1, so the target is written once more as it is.
    text->SetText(shown(maxCount));
}

}  // namespace

std::string ReziAlbumResultCounting::RateText(std::string_view format, int64_t rate) {
    return engine::Format(format, static_cast<float>(rate / 100) / 100.0f);
}

engine::Task<void> ReziAlbumResultCounting::TextCountingRate(engine::Ref<CRichText> text, std::string format, int64_t maxCount) {
    if (!text) co_return;
    if (maxCount == 0) {
        text->SetText(engine::Format(format, 0));
        co_return;
    }
    auto count = Count(text, maxCount, [format](int64_t value) { return RateText(format, value); });
    co_await count;
}

engine::Task<void> ReziAlbumResultCounting::TextCountingScore(engine::Ref<CRichText> text, std::string format, int64_t maxCount) {
    if (!text) co_return;
    if (maxCount == 0) {
        text->SetText(engine::Format(format, 0));
        co_return;
    }
    auto count = Count(text, maxCount, [format](int64_t value) { return engine::Format(format, value); });
    co_await count;
}

}  // namespace Tonvale::UI
