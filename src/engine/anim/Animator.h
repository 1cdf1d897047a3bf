#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"

namespace engine {

// A small state-machine animator: states that play clips, named float and bool parameters, and
// transitions taken when all of their conditions hold. A state's playback can be scaled by a
// parameter ("speed") or driven directly by one as its normalised time ("phase").
class Animator : public Component {
public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        bool loop = true;
        float speed = 1.0f;
        // When set, this parameter multiplies the state's speed.
        std::string speedParameter;
        // When set, this parameter is the state's normalised time and the clock does not advance it.
        std::string timeParameter;
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
    };

    // The state entered when the animator is enabled; the first state when empty.
    std::string defaultState;
    float speed = 1.0f;

    void AddState(State state);
    void AddTransition(Transition transition);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }

    // Enters a state at a normalised time; false when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    std::string CurrentState() const;
    float CurrentNormalizedTime() const;
    // The clip of the current state; null before a state is entered or for a state without a clip.
    std::shared_ptr<const AnimationClip> CurrentClip() const;

    // Advances every enabled animator; the host calls it after the clip animations.
    static void UpdateAll(float deltaTime);
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Advance(float deltaTime);
    bool Holds(const Condition& condition) const;
    const State* Find(std::string_view name) const;

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::map<std::string, float, std::less<>> parameters;
    int32_t current = -1;
    float time = 0.0f;
};

}  // namespace engine
