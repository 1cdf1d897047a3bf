#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "features/story/characters/ControlCharacterSpineGraphic.h"

namespace Tonvale::UI {

class ControlSkeletonGraphic;

// The title character bound by chains: invisible until her chains fade in, then dim; blows shake the
// chains, and at her release the chains freeze and vanish while two effects play.
class CharacterSealOruna : public ControlCharacterSpineGraphic {
public:
    static constexpr std::string_view FADEIN1 = "fadein1";
    static constexpr std::string_view FADEIN2 = "fadein2";
    static constexpr std::string_view CHAIN_IDLE = "idle";
    static constexpr std::string_view CHAIN_DAMAGE = "damage";
    static constexpr std::string_view UNLOCK1 = "unlock1";
    static constexpr std::string_view UNLOCK2 = "unlock2";
    static constexpr std::string_view AttackSound = "sfx/sfx_prologue_seal_attack";
    static constexpr float ChainFadeDuration = 2.0f;
    static constexpr float ChainStopDuration = 0.7f;
    static constexpr float DamageWait = 0.2f;

    engine::Ref<ControlSkeletonGraphic> ChainBack;
    engine::Ref<ControlSkeletonGraphic> ChainFront;
    engine::Color ColorFade1{0.25f, 0.25f, 0.25f, 1.0f};
    float WaitUnlock1 = 1.0f;
    float WaitUnlock2 = 1.55f;
    int32_t UnlockPoseIndex = 1;
    bool SealOrunaLoad = false;

    // Figure and chains invisible, pose 0 looping.
    void Setup(std::string characterKey, int32_t emotionIndex, bool showDecoration) override;
    // The common step first, then the seal sequence of the row's status.
    engine::Task<void> DoScript(ControlScriptItem2 scriptItem, std::function<void()> onFinished) override;
    // Ignored until she has begun to fade in; afterwards a plain light or dim.
    engine::Task<void> FadeCharacter(bool isOn, std::string action) override;

    // The freed figure hidden, without chains.
    void UnlockOrunaInit();
    // The freed figure fades in over 2 s.
    engine::Task<void> UnlockOrunaFadeIn();

private:
    engine::Task<void> UnlockOruna2();
    engine::Task<void> SealOrunaFadeIn1();
    engine::Task<void> SealOrunaFadeIn2();
    engine::Task<void> SealOrunaDamage();
    engine::Task<void> SealOrunaUnlock();
    void SetChainsActive(bool active);
};

}  // namespace Tonvale::UI
