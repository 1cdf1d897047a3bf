/*
 * Holds what a character view was last asked to do, mostly by copying arguments into public
 * fields. The colour fade is the one method that takes time: it tweens CharacterColor and waits
 * for the tween. The other tasks contain no await, so they are finished once their body has run.
 */
#include "features/story/ControlCharacterBase.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

engine::Task<void> ControlCharacterBase::FadeShowCharacterAndDecoration(engine::Color colorAfter, float duration,
                                                                        bool /*addPostionValue*/) {
    // The tween's callbacks may run after the component is gone, so they go through self: a lost
    // component reads as white and its writes are dropped.
    engine::Ref<ControlCharacterBase> self = this;
    auto fade = engine::tweens::To<engine::Color>(
                    [self] { return self ? self->CharacterColor : engine::Color::White(); },
                    [self](engine::Color color) {
                        if (self) self->CharacterColor = color;
                    },
                    colorAfter, duration)
                    .SetTarget(*this);
    auto faded = fade.WaitForCompletion();
    co_await faded;
}

void ControlCharacterBase::Setup(std::string characterKey, int32_t emotionIndex, bool showDecoration) {
    CharacterKey = std::move(characterKey);
    EmotionIndex = emotionIndex;
    ShowDecoration = showDecoration;
}

engine::Task<void> ControlCharacterBase::HomeDoScript(ControlScriptItem2 row, std::function<void()> onFinished) {
    LastScriptKey = row.ScriptMajorDepartment + "." + row.ScriptMinorDepartment + "." + row.ScriptMajorIndex + "." +
                    std::to_string(row.ScriptMinorIndex) + "." + row.ScriptGoStop + "." + row.ScriptParallel + "." +
                    row.ScriptActionType;
    // The callback may be empty; otherwise it runs before the task ends.
    if (onFinished) onFinished();
    co_return;
}

engine::Task<void> ControlCharacterBase::FadeCharacter(bool isOn, std::string option) {
    // LastFadeOn stays without a value until the first call, which tells "never asked" from
    // "dimmed".
    LastFadeOn = isOn;
    LastFadeOption = std::move(option);
    co_return;
}

engine::Task<void> ControlCharacterBase::DoCharacterEffect(std::string effectStatus, int32_t effectIndex) {
    LastEffectStatus = std::move(effectStatus);
    LastEffectIndex = effectIndex;
    co_return;
}

}  // namespace Tonvale::UI
