#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "engine/render/Vector.h"
#include "features/story/player/ControlScriptItem2.h"

namespace Tonvale {

enum class CharacterFormatType { CHARACTER_IMAGE = 0, CHARACTER_SPINE = 1 };

}  // namespace Tonvale

namespace Tonvale::UI {

class ControlCharacterDecorationBase;
class ControlCharacterEffectBase;
class ControlCharacterUI;

// The view on the root of every character template: tints, fades, slides, shakes and hops the figure,
// switches its emotion, pose and decorations, plays its effects and runs the character rows of scripts.
class ControlCharacterBase : public engine::Component {
public:
    static constexpr float defaultDuration = 0.5f;
    static constexpr float jumpDuration = 0.2f;
    static constexpr float JumpHeight = 20.0f;
    static constexpr float ShuffleDuration = 0.4f;
    static constexpr float ShuffleStrength = 30.0f;
    static constexpr int32_t ShuffleVibrato = 50;
    static constexpr float ShuffleRandomness = 90.0f;
    static constexpr float FadeShowStartAlpha = 0.3f;

    Tonvale::CharacterFormatType CharacterFormatType = Tonvale::CharacterFormatType::CHARACTER_IMAGE;
    engine::Ref<ControlCharacterUI> UI;
    // Addressed by index from script rows and callers; slots may be empty.
    std::vector<engine::Ref<ControlCharacterEffectBase>> ControlCharacterEffectList;
    std::vector<engine::Ref<ControlCharacterDecorationBase>> ControlCharacterDecorationList;
    // Setup leaves the scale of the main rectangle alone.
    bool IsNotSetupScale = false;
    std::string CharacterKey;
    // The show task an image view runs.
    engine::TaskHandle currentCoroutine;
    engine::Color ShadowColor{0.4f, 0.4f, 0.4f, 1.0f};
    engine::Color normalColor = engine::Color::White();
    engine::Vector3 PcSize{1.0f, 1.0f, 1.0f};
    engine::Vector3 MobileSize{0.65f, 0.65f, 0.65f};
    engine::Vector3 FadeShowVector{50.0f, 0.0f, 0.0f};

    virtual void SetCharacterColor(engine::Color color) = 0;
    // The figure's tint as last set.
    virtual engine::Color GetCharacterColor() const = 0;
    virtual engine::Task<void> SetCharacterColorAsync(engine::Color color, float duration) = 0;
    virtual engine::Task<void> Emotion(int32_t emotion) = 0;
    virtual engine::Task<void> Pose(int32_t pose) = 0;
    virtual void Show() = 0;
    virtual void Setup(std::string characterKey, int32_t emotionIndex, bool showDecoration);
    // Per-character views add animations; the base ends at once.
    virtual engine::Task<void> Animation(ControlScriptItem2 scriptItem);
    // One 20-unit hop of 0.2 s, whatever the type.
    virtual engine::Task<void> Jump(std::string jumpType);
    // Runs one character command and calls `onFinished` exactly once, whatever the command.
    virtual engine::Task<void> DoScript(ControlScriptItem2 scriptItem, std::function<void()> onFinished);
    // Lights (on), dims (off) or, with "transparent", hides the figure.
    virtual engine::Task<void> FadeCharacter(bool isOn, std::string action);
    virtual void CharacterStopMotion() {}

    // The entry point of the home, collection, album and team dialogues; calls `onFinished` once.
    engine::Task<void> HomeDoScript(ControlScriptItem2 scriptItem, std::function<void()> onFinished);
    // "go" plays effect `effectIndex` and ends with it, "stop" hides it.
    engine::Task<void> DoCharacterEffect(std::string effectStatus, int32_t effectIndex);
    engine::Task<void> Shuffle();
    void HideAllEffect();
    // Slides in from `addPostionValue` times the slide vector while fading from alpha 0.3 to `colorAfter`.
    engine::Task<void> FadeShowCharacterAndDecoration(engine::Color colorAfter, float duration, float addPostionValue);
    void SetDecoration(bool isOn);
    void SetDecorationColor(engine::Color color);
    void SetCharacterAndDecorationColor(engine::Color color);
    // Every decoration is switched on and fades on its own; the task ends with the figure's fade.
    engine::Task<void> SetCharacterAndDecorationColorAsync(engine::Color color, float duration);
    // The face close-up of the character.
    void SetCharacterFacePostion();

private:
    void SetupMainScale();
    engine::Task<void> CharacterFadeIn(ControlScriptItem2 scriptItem);
    engine::Task<void> RunCommand(ControlScriptItem2 scriptItem);
};

}  // namespace Tonvale::UI
