#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ActiveSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
ActiveSet<Animator>& EnabledAnimators() {
    static ActiveSet<Animator> set;
    return set;
}
}  // namespace

void Animator::AddState(State state) { states.push_back(std::move(state)); }
void Animator::AddTransition(Transition transition) { transitions.push_back(std::move(transition)); }

void Animator::SetFloat(std::string_view name, float value) {
    auto it = parameters.find(name);
    if (it == parameters.end()) {
        parameters.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    auto it = parameters.find(name);
    return it == parameters.end() ? 0.0f : it->second;
}

const Animator::State* Animator::Find(std::string_view name) const {
    for (const auto& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

bool Animator::Play(std::string_view name, float normalizedTime) {
    const State* state = Find(name);
    if (!state) return false;
    current = static_cast<int32_t>(state - states.data());
    time = state->clip ? normalizedTime * state->clip->length : 0.0f;
    if (state->clip) clipsampling::Apply(GetGameObject(), *state->clip, time);
    return true;
}

std::string Animator::CurrentState() const { return current >= 0 ? states[current].name : std::string(); }

float Animator::CurrentNormalizedTime() const {
    if (current < 0 || !states[current].clip || states[current].clip->length <= 0.0f) return 0.0f;
    return time / states[current].clip->length;
}

std::shared_ptr<const AnimationClip> Animator::CurrentClip() const { return current >= 0 ? states[current].clip : nullptr; }

bool Animator::Holds(const Condition& condition) const {
    float value = GetFloat(condition.parameter);
    switch (condition.mode) {
    case ConditionMode::If: return value != 0.0f;
    case ConditionMode::IfNot: return value == 0.0f;
    case ConditionMode::Greater: return value > condition.threshold;
    case ConditionMode::Less: return value < condition.threshold;
    case ConditionMode::Equals: return value == condition.threshold;
    case ConditionMode::NotEqual: return value != condition.threshold;
    }
    return false;
}

void Animator::Advance(float deltaTime) {
    if (current < 0) return;
    for (const auto& transition : transitions) {
        if (!transition.from.empty() && transition.from != states[current].name) continue;
        if (transition.to == states[current].name) continue;
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                         [this](const Condition& c) { return Holds(c); }))
            continue;
        Play(transition.to);
        break;
    }
    const State& state = states[current];
    if (!state.clip) return;
    const float length = state.clip->length;
    const float from = time;
    if (!state.timeParameter.empty()) {
        time = GetFloat(state.timeParameter) * length;
    } else {
        float scale = state.speed * speed * (state.speedParameter.empty() ? 1.0f : GetFloat(state.speedParameter));
        time += deltaTime * scale;
    }
    Ref<Animator> alive(this);
    float shown = time;
    if (state.loop && length > 0.0f) {
        shown = std::fmod(std::fmod(time, length) + length, length);
        // A pass that wrapped fires the rest of the old pass, then the start of the new one.
        if (time >= length && from < length) {
            if (!clipsampling::FireEvents(GetGameObject(), *state.clip, from, length) || !alive) return;
            if (!clipsampling::FireEvents(GetGameObject(), *state.clip, -1e-6f, shown) || !alive) return;
        } else if (!clipsampling::FireEvents(GetGameObject(), *state.clip, from, time) || !alive) {
            return;
        }
        time = shown;
    } else {
        shown = std::clamp(time, 0.0f, length);
        if (!clipsampling::FireEvents(GetGameObject(), *state.clip, std::clamp(from, 0.0f, length), shown) || !alive)
            return;
    }
    clipsampling::Apply(GetGameObject(), *state.clip, shown);
}

void Animator::UpdateAll(float deltaTime) {
    EnabledAnimators().ForEach([deltaTime](Animator& animator) { animator.Advance(deltaTime); });
}

void Animator::Reset() { EnabledAnimators().Clear(); }

void Animator::OnEnable() {
    EnabledAnimators().Add(this);
    if (current < 0 && !states.empty()) {
        if (!Play(defaultState)) Play(states.front().name);
    }
}

void Animator::OnDisable() { EnabledAnimators().Remove(this); }

void Animator::OnDestroy() { OnDisable(); }

}  // namespace engine
