#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Holds its value until the next key instead of moving towards it.
    bool stepped = false;
};

// A float over time: linear between keys, held before the first and after the last.
struct AnimationCurve {
    std::vector<Keyframe> keys;  // sorted by time
    float Evaluate(float time) const;
};

// A binding's property as looked up among the registered ones, kept until a registration changes them.
struct ResolvedProperty {
    const std::function<Component*(GameObject&)>* find = nullptr;
    const std::function<void(Component&, float)>* set = nullptr;
    // The registrations it was looked up in; 0 before the first look-up.
    uint64_t registrations = 0;
};

// One animated value: a property of a component on the object at `path` ("" for the animated object).
// Properties are registered by name per component type (see AnimatedProperties).
struct CurveBinding {
    std::string path;
    std::string type;      // "Transform", "GameObject", "Image", …
    std::string property;  // "localPosition.x", "active", "color.a", …
    AnimationCurve curve;
    // Looked up at the first sample, not by name at every one.
    mutable ResolvedProperty resolved;
};

struct AnimationEventArgument {
    int32_t intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

// A call at a clip time to a method that a component of the animated object registered by name.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    AnimationEventArgument argument;
};

// A named clip of keyframed properties and events, from a JSON file of ours:
// {"name": "CTR_OPEN", "length": 0.5, "wrapMode": "once",
//  "curves": [{"path": "Panel", "type": "Transform", "property": "localScale.x",
//              "keys": [[0, 0], [0.5, 1], {"time": 0.5, "value": 1, "stepped": true}]}],
//  "events": [{"time": 0.25, "function": "OnAnimationAction", "int": 1, "float": 0, "string": ""}]}
// The length defaults to the last key or event time.
class AnimationClip {
public:
    std::string name;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<CurveBinding> curves;
    std::vector<AnimationEvent> events;  // sorted by time

    // Parses the JSON form; an empty pointer, with the reason in `error`, when it is not one.
    static std::shared_ptr<AnimationClip> FromJson(std::string_view json, std::string* error = nullptr);
    // Sorts keys and events and fills in the length when it was not given.
    void Finish();
};

// Components that receive animation events mix this in and register their methods by name.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    using Method = std::function<void(const AnimationEventArgument&)>;
    void RegisterAnimationMethod(std::string name, Method method);
    // True when a method of that name ran.
    bool InvokeAnimationMethod(std::string_view name, const AnimationEventArgument& argument) const;

private:
    std::vector<std::pair<std::string, Method>> methods;
};

// Setters of animatable properties by component type and property name.
class AnimatedProperties {
public:
    using Setter = std::function<void(Component&, float)>;
    // `find` gives the component of that type on an object, or nullptr.
    static void RegisterType(std::string type, std::function<Component*(GameObject&)> find);
    static void Register(std::string type, std::string property, Setter setter);
    // Applies a value; false when the object has no such component or the property is unknown.
    static bool Apply(GameObject& target, const std::string& type, const std::string& property, float value);
    // The same for a clip's binding, its property looked up once while the registrations stay as they are.
    static bool Apply(GameObject& target, const CurveBinding& binding, float value);
};

// Clip sampling shared by the animation players.
namespace clipsampling {
// Sets every property of the clip on `root` and its children at `time`.
void Apply(GameObject& root, const AnimationClip& clip, float time);
// Calls the events between two clip times on the receivers of `root`: forwards (from, to], backwards [to, from).
// False when `root` was destroyed by an event.
bool FireEvents(GameObject& root, const AnimationClip& clip, float from, float to);
}  // namespace clipsampling

// The playing state of one clip inside an Animation.
class AnimationState {
public:
    std::string Name() const { return name; }
    const AnimationClip& Clip() const { return *clip; }
    float Length() const { return clip->length; }

    // Seconds; may run past the length or below 0 before the clip stops.
    float time = 0.0f;
    // 1 forwards, −1 backwards, 0 holds (the clip still counts as playing).
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;

    float NormalizedTime() const { return clip->length > 0.0f ? time / clip->length : 0.0f; }
    void SetNormalizedTime(float normalized) { time = normalized * clip->length; }

private:
    friend class Animation;
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
};

// Named clips played on the object and its children.
class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    // The clip Play() without a name plays; set by the template.
    std::string defaultClip;
    WrapMode wrapMode = WrapMode::Once;
    bool playAutomatically = false;

    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = "");
    void RemoveClip(std::string_view name);
    int32_t ClipCount() const { return static_cast<int32_t>(states.size()); }
    // The state of a clip, or nullptr when there is no clip of that name.
    AnimationState* operator[](std::string_view name);
    AnimationState* GetState(std::string_view name) { return (*this)[name]; }

    // Plays a clip from its current time and stops the others; false when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Restarts a clip from its start, or from its end when its speed is below 0.
    bool PlayFromStart(std::string_view name);
    bool PlayFromEnd(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Applies every enabled clip at its current time now.
    void Sample();
    // Waits until the clip stops playing (or this component goes).
    WaitUntil WaitForCompletion(std::string_view name);

    // Advances every playing Animation by the frame time; the host calls it after the updates.
    static void UpdateAll(float deltaTime);
    static void Reset();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Advance(AnimationState& state, float deltaTime);
    void Apply(const AnimationState& state, float time);
    void FireEvents(const AnimationState& state, float from, float to);

    std::vector<std::unique_ptr<AnimationState>> states;
};

}  // namespace engine
