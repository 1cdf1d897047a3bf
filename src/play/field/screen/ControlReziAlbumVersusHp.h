#pragma once

#include <cstdint>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "play/field/ControlIngameNotePanel.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

namespace Tonvale::UI {

// Who leads the duel of a versus album.
enum class ValueVersusState : int32_t {
    NONE = 0,
    PLAYER = 1,
    REZI = 2,
};

// The duel bar of a versus album: one value from 100 that good hits raise and misses and weaker hits
// lower, within limits set per stage; two sliders show the shares and the leader glows and bounces.
// It only shows the duel and never ends a play.
class ControlReziAlbumVersusHp : public engine::Component {
public:
    static constexpr float startHpValue = 100.0f;
    static constexpr float halfValue = 0.5f;
    static constexpr float increaseValueInterval = 1.0f;
    static constexpr float decreaseValueInterval = 5.0f;
    static constexpr float maxIconSize = 1.5f;
    static constexpr float minIconSize = 1.0f;
    static constexpr float sizeDuration = 0.3f;
    static constexpr float firstOptionMin = 40.0f;
    static constexpr float firstOptionMax = 150.0f;
    static constexpr float secondOptionMin = 70.0f;
    static constexpr float secondOptionMax = 130.0f;
    static constexpr float lastOptionMin = 101.0f;
    static constexpr float lastOptionMax = 110.0f;

    // Set in the template.
    engine::Ref<engine::RectTransform> RectMy;
    engine::Ref<engine::RectTransform> RectRezi;
    engine::Ref<engine::RectTransform> RectGlowMy;
    engine::Ref<engine::RectTransform> RectGlowRezi;
    engine::Ref<engine::RectTransform> RectIconMy;
    engine::Ref<engine::RectTransform> RectIconRezi;
    engine::Ref<engine::Slider> SliderHpMy;
    engine::Ref<engine::Slider> SliderHpRezi;

    ValueVersusState state = ValueVersusState::NONE;
    float currentHpValue = startHpValue;
    // The value of a full slider.
    float sliderHpValue = 200.0f;
    float minValue = firstOptionMin;
    float maxValue = firstOptionMax;
    // The leader's looping bounce.
    engine::Sequence seq;

    // Once, when a versus play is set up: value 100, no leader, first-stage limits.
    void InitOption();
    // The limits of the stage with that 0-based index; any other index keeps them.
    void SetOption(int32_t stageNum);
    // A judged hit that is not the held part of a long note.
    void SetHpHitEvent(const ControlIngameNotePanel::NoteHitEventArgs& args);
    void SetHpMissEvent();
    // 1 while the value is at least 100, else 0.
    int32_t GetCurrentValueState() const;
    // The miss rule, without redrawing.
    void SetDecreaseHp();

protected:
    void OnDestroy() override;

private:
    void SetUI();
    void AnimationBounce(engine::RectTransform* leader);
};

}  // namespace Tonvale::UI
