#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "engine/anim/UiTweens.h"
#include "engine/core/ActiveSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// ---- Curves and clips ---------------------------------------------------------------------------

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (a.stepped || b.time <= a.time) return a.value;
    float t = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * t;
}

void AnimationClip::Finish() {
    float last = 0.0f;
    for (auto& binding : curves) {
        auto& keys = binding.curve.keys;
        std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        if (!keys.empty()) last = std::max(last, keys.back().time);
    }
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    if (!events.empty()) last = std::max(last, events.back().time);
    if (length <= 0.0f) length = last;
}

namespace {

std::optional<WrapMode> ParseWrapMode(const std::string& text) {
    static const std::map<std::string, WrapMode> modes = {{"default", WrapMode::Default},
                                                          {"once", WrapMode::Once},
                                                          {"loop", WrapMode::Loop},
                                                          {"pingpong", WrapMode::PingPong},
                                                          {"clampforever", WrapMode::ClampForever}};
    auto it = modes.find(text);
    if (it == modes.end()) return std::nullopt;
    return it->second;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view json, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AnimationClip> {
        if (error) *error = why;
        return nullptr;
    };
    auto document = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) return fail("not a JSON object");
    auto clip = std::make_shared<AnimationClip>();
    try {
        clip->name = document.value("name", "");
        clip->length = document.value("length", 0.0f);
        if (auto mode = ParseWrapMode(document.value("wrapMode", "default"))) {
            clip->wrapMode = *mode;
        } else {
            return fail("unknown wrap mode");
        }
        for (const auto& entry : document.value("curves", nlohmann::json::array())) {
            CurveBinding binding;
            binding.path = entry.value("path", "");
            binding.type = entry.at("type").get<std::string>();
            binding.property = entry.at("property").get<std::string>();
            for (const auto& key : entry.at("keys")) {
                Keyframe frame;
                if (key.is_array()) {
                    frame.time = key.at(0).get<float>();
                    frame.value = key.at(1).get<float>();
                } else {
                    frame.time = key.at("time").get<float>();
                    frame.value = key.at("value").get<float>();
                    frame.stepped = key.value("stepped", false);
                }
                binding.curve.keys.push_back(frame);
            }
            clip->curves.push_back(std::move(binding));
        }
        for (const auto& entry : document.value("events", nlohmann::json::array())) {
            AnimationEvent event;
            event.time = entry.at("time").get<float>();
            event.function = entry.at("function").get<std::string>();
            event.argument.intParameter = entry.value("int", 0);
            event.argument.floatParameter = entry.value("float", 0.0f);
            event.argument.stringParameter = entry.value("string", "");
            clip->events.push_back(std::move(event));
        }
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    clip->Finish();
    return clip;
}

// ---- Event receivers and animated properties ----------------------------------------------------

void AnimationEventReceiver::RegisterAnimationMethod(std::string name, Method method) {
    methods.emplace_back(std::move(name), std::move(method));
}

bool AnimationEventReceiver::InvokeAnimationMethod(std::string_view name, const AnimationEventArgument& argument) const {
    for (const auto& [methodName, method] : methods) {
        if (methodName != name) continue;
        method(argument);
        return true;
    }
    return false;
}

namespace {

struct PropertyTable {
    std::unordered_map<std::string, std::function<Component*(GameObject&)>> finders;
    std::unordered_map<std::string, AnimatedProperties::Setter> setters;  // "type/property"
    std::unordered_set<std::string> reported;                            // unknown bindings already logged
    // Moves at every registration and reset, so that a binding looks its property up again.
    uint64_t registrations = 1;
};

PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}

void RegisterTransformProperty(const std::string& name, Vector3 (Transform::*get)() const,
                               void (Transform::*set)(Vector3), int axis) {
    AnimatedProperties::Register("Transform", name, [get, set, axis](Component& c, float value) {
        auto& transform = static_cast<Transform&>(c);
        Vector3 v = (transform.*get)();
        (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
        (transform.*set)(v);
    });
}

void RegisterBuiltInProperties() {
    if (!Properties().finders.empty()) return;
    AnimatedProperties::RegisterType("Transform", [](GameObject& o) -> Component* { return &o.GetTransform(); });
    const char* axes[] = {"x", "y", "z"};
    for (int axis = 0; axis < 3; ++axis) {
        RegisterTransformProperty(std::string("localPosition.") + axes[axis], &Transform::LocalPosition,
                                  &Transform::SetLocalPosition, axis);
        RegisterTransformProperty(std::string("localScale.") + axes[axis], &Transform::LocalScale,
                                  &Transform::SetLocalScale, axis);
        RegisterTransformProperty(std::string("localEulerAngles.") + axes[axis], &Transform::LocalEulerAngles,
                                  &Transform::SetLocalEulerAngles, axis);
    }
    // The object itself: "active" is on above one half.
    AnimatedProperties::RegisterType("GameObject", [](GameObject& o) -> Component* { return &o.GetTransform(); });
    AnimatedProperties::Register("GameObject", "active",
                                 [](Component& c, float value) { c.GetGameObject().SetActive(value > 0.5f); });
    RegisterUiAnimatedProperties();
}

}  // namespace

void AnimatedProperties::RegisterType(std::string type, std::function<Component*(GameObject&)> find) {
    Properties().finders[std::move(type)] = std::move(find);
    ++Properties().registrations;
}

void AnimatedProperties::Register(std::string type, std::string property, Setter setter) {
    Properties().setters[type + "/" + property] = std::move(setter);
    ++Properties().registrations;
}

namespace {

ResolvedProperty LookUp(const std::string& type, const std::string& property) {
    RegisterBuiltInProperties();
    auto& table = Properties();
    ResolvedProperty resolved;
    resolved.registrations = table.registrations;
    const std::string binding = type + "/" + property;
    auto finder = table.finders.find(type);
    auto setter = table.setters.find(binding);
    if (finder == table.finders.end() || setter == table.setters.end()) {
        // A clip naming a property nothing animates changes nothing: said once, as it is a fault of the clip.
        if (table.reported.insert(binding).second) Logger::Warning("animation binding " + binding + " is not an animated property");
        return resolved;
    }
    resolved.find = &finder->second;
    resolved.set = &setter->second;
    return resolved;
}

bool ApplyResolved(GameObject& target, const ResolvedProperty& resolved, float value) {
    if (!resolved.find || !resolved.set) return false;
    Component* component = (*resolved.find)(target);
    if (!component) return false;
    (*resolved.set)(*component, value);
    return true;
}

}  // namespace

bool AnimatedProperties::Apply(GameObject& target, const std::string& type, const std::string& property, float value) {
    return ApplyResolved(target, LookUp(type, property), value);
}

bool AnimatedProperties::Apply(GameObject& target, const CurveBinding& binding, float value) {
    if (binding.resolved.registrations != Properties().registrations) binding.resolved = LookUp(binding.type, binding.property);
    return ApplyResolved(target, binding.resolved, value);
}

// ---- Animation ----------------------------------------------------------------------------------

namespace {
ActiveSet<Animation>& EnabledAnimations() {
    static ActiveSet<Animation> set;
    return set;
}

WrapMode Effective(WrapMode state, WrapMode clip, WrapMode component) {
    if (state != WrapMode::Default) return state;
    if (clip != WrapMode::Default) return clip;
    return component == WrapMode::Default ? WrapMode::Once : component;
}

float PingPong(float time, float length) {
    if (length <= 0.0f) return 0.0f;
    float cycle = std::fmod(std::fabs(time), length * 2.0f);
    return cycle <= length ? cycle : length * 2.0f - cycle;
}
}  // namespace

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name;
    RemoveClip(name);
    auto state = std::make_unique<AnimationState>();
    state->name = std::move(name);
    state->clip = std::move(clip);
    states.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    states.erase(std::remove_if(states.begin(), states.end(), [&](const auto& s) { return s->name == name; }),
                 states.end());
}

AnimationState* Animation::operator[](std::string_view name) {
    for (auto& state : states)
        if (state->name == name) return state.get();
    return nullptr;
}

bool Animation::Play() { return Play(defaultClip.empty() && !states.empty() ? states.front()->name : defaultClip); }

bool Animation::Play(std::string_view name) {
    AnimationState* chosen = (*this)[name];
    if (!chosen) return false;
    for (auto& state : states)
        if (state.get() != chosen) {
            state->enabled = false;
            state->time = 0.0f;
        }
    chosen->enabled = true;
    return true;
}

bool Animation::PlayFromStart(std::string_view name) {
    AnimationState* state = (*this)[name];
    if (!state) return false;
    state->time = state->speed < 0.0f ? state->Length() : 0.0f;
    return Play(name);
}

bool Animation::PlayFromEnd(std::string_view name) {
    AnimationState* state = (*this)[name];
    if (!state) return false;
    state->time = state->Length();
    return Play(name);
}

void Animation::Stop() {
    for (auto& state : states) {
        state->enabled = false;
        state->time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = (*this)[name]) {
        state->enabled = false;
        state->time = 0.0f;
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(states.begin(), states.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::any_of(states.begin(), states.end(), [&](const auto& s) { return s->enabled && s->name == name; });
}

void Animation::Sample() {
    for (auto& state : states) {
        if (!state->enabled) continue;
        float length = state->Length();
        switch (Effective(state->wrapMode, state->clip->wrapMode, wrapMode)) {
        case WrapMode::Loop: Apply(*state, length > 0.0f ? std::fmod(std::fmod(state->time, length) + length, length) : 0.0f); break;
        case WrapMode::PingPong: Apply(*state, PingPong(state->time, length)); break;
        default: Apply(*state, std::clamp(state->time, 0.0f, length)); break;
        }
    }
}

WaitUntil Animation::WaitForCompletion(std::string_view name) {
    Ref<Animation> self(this);
    return WaitUntil([self, clip = std::string(name)] { return !self || !self->IsPlaying(clip); });
}

void clipsampling::Apply(GameObject& root, const AnimationClip& clip, float time) {
    for (const auto& binding : clip.curves) {
        GameObject* target = binding.path.empty() ? &root : root.Find(binding.path);
        if (!target) continue;
        AnimatedProperties::Apply(*target, binding, binding.curve.Evaluate(time));
    }
}

bool clipsampling::FireEvents(GameObject& root, const AnimationClip& clip, float from, float to) {
    const auto& events = clip.events;
    if (events.empty() || from == to) return true;
    Ref<GameObject> alive(root);
    auto fire = [&](const AnimationEvent& event) {
        bool handled = false;
        for (std::size_t i = 0; alive && i < root.Components().size(); ++i) {
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(root.Components()[i].get());
            if (receiver && receiver->InvokeAnimationMethod(event.function, event.argument)) handled = true;
        }
        if (!handled && alive) Logger::Warning("animation event " + event.function + " has no receiver");
    };
    // An event exactly at a clip end is reached once per pass.
    if (to > from) {
        for (const auto& event : events) {
            if (event.time > from && event.time <= to) fire(event);
            if (!alive) return false;
        }
    } else {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->time >= to && it->time < from) fire(*it);
            if (!alive) return false;
        }
    }
    return true;
}

void Animation::Apply(const AnimationState& state, float time) { clipsampling::Apply(GetGameObject(), *state.clip, time); }

void Animation::FireEvents(const AnimationState& state, float from, float to) {
    clipsampling::FireEvents(GetGameObject(), *state.clip, from, to);
}

void Animation::Advance(AnimationState& state, float deltaTime) {
    Ref<Animation> alive(this);
    const float length = state.Length();
    const float from = state.time;
    state.time += deltaTime * state.speed;
    const float to = state.time;
    switch (Effective(state.wrapMode, state.clip->wrapMode, wrapMode)) {
    case WrapMode::Loop: {
        if (length <= 0.0f) break;
        // Events of every pass crossed this frame, then the pose inside the clip.
        float start = from;
        float remaining = to - from;
        while (remaining != 0.0f && alive) {
            float base = std::floor(start / length) * length;
            float local = start - base;
            if (remaining > 0.0f) {
                float step = std::min(remaining, length - local);
                FireEvents(state, local == 0.0f && start == from ? -1e-6f : local, local + step);
                start += step;
                remaining -= step;
            } else {
                float edge = local == 0.0f ? length : local;
                float step = std::max(remaining, -edge);
                FireEvents(state, edge, edge + step);
                start += step;
                remaining -= step;
            }
        }
        if (alive) Apply(state, std::fmod(std::fmod(to, length) + length, length));
        return;
    }
    case WrapMode::PingPong:
        FireEvents(state, PingPong(from, length), PingPong(to, length));
        if (alive) Apply(state, PingPong(to, length));
        return;
    case WrapMode::ClampForever:
        FireEvents(state, std::clamp(from, 0.0f, length), std::clamp(to, 0.0f, length));
        if (alive) Apply(state, std::clamp(to, 0.0f, length));
        return;
    default: {
        // A clip starting at its very edge still fires the events there.
        float edgeFrom = from;
        if (state.speed > 0.0f && from <= 0.0f) edgeFrom = -1e-6f;
        if (state.speed < 0.0f && from >= length) edgeFrom = length + 1e-6f;
        FireEvents(state, std::clamp(edgeFrom, -1e-6f, length + 1e-6f), std::clamp(to, 0.0f, length));
        if (!alive) return;
        bool ended = (state.speed > 0.0f && to >= length) || (state.speed < 0.0f && to <= 0.0f);
        Apply(state, std::clamp(to, 0.0f, length));
        if (ended && alive) {
            state.enabled = false;
            state.time = 0.0f;
        }
        return;
    }
    }
}

void Animation::UpdateAll(float deltaTime) {
    EnabledAnimations().ForEach([deltaTime](Animation& animation) {
        Ref<Animation> alive(animation);
        for (std::size_t i = 0; alive && i < animation.states.size(); ++i) {
            AnimationState& state = *animation.states[i];
            if (state.enabled) animation.Advance(state, deltaTime);
        }
    });
}

void Animation::Reset() {
    EnabledAnimations().Clear();
    Properties().finders.clear();
    Properties().setters.clear();
    Properties().reported.clear();
    ++Properties().registrations;
}

void Animation::Awake() {}

void Animation::OnEnable() {
    EnabledAnimations().Add(this);
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    EnabledAnimations().Remove(this);
    Stop();
}

void Animation::OnDestroy() { EnabledAnimations().Remove(this); }

}  // namespace engine
