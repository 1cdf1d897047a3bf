#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;

// One toast on screen: fades in, stays, fades out, then goes back to the manager's pool. It keeps its
// sequences and replays them.
class ControlToastItem : public engine::Component {
public:
    static constexpr float FadePositionY = 60.0f;
    static constexpr float FadeInterval = 0.2f;
    static constexpr float DelayInterval = 2.0f;
    static constexpr int32_t IntervalCount = 13;

    // Panel of a NORMAL toast.
    engine::Ref<engine::RectTransform> RectNormal;
    // Panel of the arrow toasts.
    engine::Ref<engine::RectTransform> RectValue;
    engine::Ref<engine::Image> ImageBG;
    engine::Ref<engine::Image> ImageArrow;
    engine::Ref<CRichText> TextNormal;
    engine::Ref<CRichText> TextValueTitle;
    engine::Ref<CRichText> TextBefore;
    engine::Ref<CRichText> TextAfter;
    // The stay time seqNormal was built for.
    float LastDelay = 0.0f;
    engine::Sequence seqNormal;
    engine::Sequence seqValueFadeIn;
    engine::Sequence seqValueFadeOut;
    engine::Color ColorClear{1.0f, 1.0f, 1.0f, 0.0f};
    // The pause between counted numbers.
    float WaitInterval = 0.05f;

    // Both panels hidden, the item 60 units up, every graphic transparent.
    void InitToast();

    // Each plays one toast and ends by handing the item back to the manager.
    engine::Task<void> ToastMessageNormal(std::string title, float delay);
    engine::Task<void> ToastMessageText(std::string title, std::string before, std::string after, float delay);
    // `before` and `after` are formats with "{0}"; the after number counts in the `decimalPoint` format.
    engine::Task<void> ToastMessageFloat(std::string title, std::string before, std::string after, float beforeValue,
                                         float afterValue, std::string decimalPoint, float delay);
    engine::Task<void> ToastMessageInt(std::string title, std::string before, std::string after, int32_t beforeValue,
                                       int32_t afterValue, float delay);
    // The arrow toasts' fade-in (0.2 s) and fade-out (2.4 s, whatever `delay`); the fade-out hands the
    // item back.
    engine::Task<void> ToastFadeIn();
    engine::Task<void> ToastFadeOut(float delay);

protected:
    void OnDestroy() override;

private:
    // Title, before text and an empty after text on the arrow panel, then the fade-in.
    engine::Task<void> ShowArrowStart(std::string title, std::string beforeText);
    // The final after text pops from 1.5 times its size during the fade-out.
    engine::Task<void> ShowArrowEnd(std::string afterText, float delay);
    void SetTextAfter(std::string text);
};

}  // namespace Tonvale::UI
