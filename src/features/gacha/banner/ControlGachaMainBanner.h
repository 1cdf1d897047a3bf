#pragma once

#include <optional>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/gacha/Gacha.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;

// The large banner of one lottery, made from its own template. The banner panel calls Init once, then
// Setup and FadeInAnimation at each selection, and a fade when the whole panel shows or hides. None of
// them waits: each starts its animations and returns.
class ControlGachaMainBannerBase : public engine::Component {
public:
    void Init(Models::Gacha gacha) { currentGacha = std::move(gacha); }
    // The lottery given to Init; only a banner that had Init may ask.
    const Models::Gacha& CurrentGacha() const { return *currentGacha; }
    bool HasGacha() const { return currentGacha.has_value(); }

    virtual void Setup() = 0;
    virtual void FadeInAnimation() = 0;
    virtual void FadeOutAnimation() = 0;

    engine::Ref<engine::RectTransform> RectSelf;

private:
    std::optional<Models::Gacha> currentGacha;
};

// A plain picture that rises and fades in.
class ControlGachaMainBannerDefault : public ControlGachaMainBannerBase {
public:
    static constexpr float FadeOutMovePostionY = -1000.0f;
    static constexpr float FadeDuration = 1.0f;

    void Setup() override;
    void FadeInAnimation() override;
    void FadeOutAnimation() override;
    void KillCurrentSequence();

    engine::Ref<engine::Image> ImageBG;

private:
    engine::Sequence seq;
};

// A character with the lottery's dates; the pictures fade and the block rises together.
class ControlGachaMainBannerCharacter : public ControlGachaMainBannerBase {
public:
    static constexpr float FadeOutMovePostionY = -1200.0f;
    static constexpr float FadeDuration = 0.5f;

    void Setup() override;
    void FadeInAnimation() override;
    void FadeOutAnimation() override;
    // A temporary lottery writes "{open} ~ {close}" in both date texts; a permanent one keeps the template's.
    void SetExpireDate();
    void KillCurrentSequence();

    std::vector<engine::Ref<engine::Image>> ImageList;
    // A character view.
    engine::Ref<engine::Component> ControlCharacterBase;
    engine::Ref<engine::RectTransform> RectUI;
    engine::Ref<CRichText> TextDate;
    engine::Ref<CRichText> TextDateTrick;

private:
    engine::Sequence seq;
};

}  // namespace Tonvale::UI
