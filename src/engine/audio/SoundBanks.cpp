/*
 * Parses bank files into events and parameters, and turns each posted event into voices on
 * AudioMixer. All state sits in the one Layer that L() returns: loaded banks, live sounds,
 * parameter values and the suspended flag. A load fills a bank completely before adding it to the
 * layer; PostEvent then finds the event there and runs its actions, where a play adds a Sound and
 * the stops remove some. Sounds whose voices ended by themselves stay listed until the next Prune.
 * Sounds point into their bank, so a bank's sounds are ended before the bank is freed.
 */
#include "engine/audio/SoundBanks.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {

using nlohmann::json;

// These initial values also serve a name that no loaded bank declares: range 0 to 1, resting at
// full volume.
struct Parameter {
    float min = 0.0f;
    float max = 1.0f;
    float defaultValue = 1.0f;
};

// The kind decides which fields count: a Play uses the clip and the playback settings, a Stop only
// the target, a StopAll none of them.
struct Action {
    enum class Kind { Play, Stop, StopAll } kind = Kind::Play;
    std::shared_ptr<AudioClip> clip;
    std::string target;  // the event a Stop ends
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    std::string parameter;
};

struct Bank {
    std::string key;
    // Loads not yet matched by an unload; the bank is freed when this reaches 0.
    int32_t count = 1;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::vector<Action>, std::less<>> events;
    std::map<std::string, Parameter, std::less<>> parameters;
};

// One started voice, with what is needed later to stop it, rescale it or resume it.
struct Sound {
    VoiceId voice;
    Ref<GameObject> owner;
    // Copied from the owner so that sounds can be matched to an object without going through the
    // Ref.
    int32_t ownerId = 0;
    std::string event;
    const Bank* bank = nullptr;
    // The action's own volume, before the parameter's scale; SetParameter multiplies from this
    // again each time.
    float volume = 1.0f;
    std::string parameter;
    // True only for a voice that Suspend itself paused.
    bool suspended = false;
};

struct Layer {
    // Held by pointer so that a bank keeps its address while the vector grows; each Sound stores
    // that address.
    std::vector<std::unique_ptr<Bank>> banks;  // load order
    std::vector<Sound> sounds;
    // Kept apart from the banks: a value may be set before a bank declares its parameter, and it
    // outlives that bank's unload.
    std::unordered_map<std::string, float> values;
    bool suspended = false;
    uint32_t nextPlayingId = 1;
};

Layer& L() {
    static Layer layer;
    return layer;
}

// With no slash allowed and "." and ".." refused, a key is always a single file name inside the
// banks folder.
bool ValidKey(std::string_view key) {
    if (key.empty() || key == "." || key == "..") return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

Bank* FindBank(std::string_view key) {
    for (auto& bank : L().banks)
        if (bank->key == key) return bank.get();
    return nullptr;
}

// When several banks declare the same name, the one loaded first sets the range and default for
// the sounds of all banks.
const Parameter* FindParameter(std::string_view name) {
    for (auto& bank : L().banks)
        if (auto it = bank->parameters.find(name); it != bank->parameters.end()) return &it->second;
    return nullptr;
}

// Maps the parameter's current value to a volume factor. With a range of 0 to 100, a value of 25
// gives 0.25 and 150 is held at 1. No parameter name means no scaling.
float ParameterScale(std::string_view name) {
    if (name.empty()) return 1.0f;
    const Parameter* range = FindParameter(name);
    Parameter fallback;
    if (!range) range = &fallback;
    auto it = L().values.find(std::string(name));
    float value = it != L().values.end() ? it->second : range->defaultValue;
    // An empty or reversed range would divide by zero or flip the scale, so it acts as a switch:
    // with min and max both 100, a value of 100 gives 1 and 99 gives 0.
    if (range->max <= range->min) return value >= range->max ? 1.0f : 0.0f;
    return std::clamp((value - range->min) / (range->max - range->min), 0.0f, 1.0f);
}

// Clearing the handle marks the entry as finished; the caller erases the marked entries
// afterwards, so the list isn't changed while it is being walked.
void EndSound(Sound& sound) {
    AudioMixer::DestroyVoice(sound.voice);
    sound.voice = {};
}

// Lets go of sounds that have ended or whose object has gone.
void Prune() {
    auto& sounds = L().sounds;
    for (auto& sound : sounds) {
        // A looping voice would not end by itself, so one whose owner has gone is stopped here
        // first.
        if (!sound.owner) AudioMixer::Stop(sound.voice);
        if (AudioMixer::State(sound.voice) == VoiceState::Stopped) EndSound(sound);
    }
    std::erase_if(sounds, [](const Sound& s) { return !s.voice; });
}

template <class Predicate>
void StopWhere(Predicate matches) {
    for (auto& sound : L().sounds)
        if (matches(sound)) EndSound(sound);
    std::erase_if(L().sounds, [](const Sound& s) { return !s.voice; });
}

// ---- Reading a bank -----------------------------------------------------------------------------

std::optional<float> Number(const json& object, const char* name, float fallback, std::string& error) {
    auto it = object.find(name);
    // An absent field takes the fallback, but one that is present with another type, null
    // included, is an error and fails the whole bank.
    if (it == object.end()) return fallback;
    if (!it->is_number()) {
        error = std::string("\"") + name + "\" is not a number";
        return std::nullopt;
    }
    return it->get<float>();
}

// The keys are tried in the order play, stop, stopAll, and the first one present decides: a node
// with both "play" and "stop" only plays.
std::optional<Action> ReadAction(const json& node, std::string& error) {
    if (!node.is_object()) {
        error = "an action is not an object";
        return std::nullopt;
    }
    Action action;
    if (auto it = node.find("play"); it != node.end()) {
        if (!it->is_string()) {
            error = "\"play\" is not a clip path";
            return std::nullopt;
        }
        action.clip = AudioClip::Load(it->get<std::string>());
        if (!action.clip) {
            error = "clip " + it->get<std::string>() + " is missing";
            return std::nullopt;
        }
        auto volume = Number(node, "volume", 1.0f, error);
        auto pitch = Number(node, "pitch", 1.0f, error);
        if (!volume || !pitch) return std::nullopt;
        // The volume is held to 0..1, while the pitch is passed on as written.
        action.volume = std::clamp(*volume, 0.0f, 1.0f);
        action.pitch = *pitch;
        if (auto loop = node.find("loop"); loop != node.end()) {
            if (!loop->is_boolean()) {
                error = "\"loop\" is not true or false";
                return std::nullopt;
            }
            action.loop = loop->get<bool>();
        }
        if (auto parameter = node.find("parameter"); parameter != node.end()) {
            if (!parameter->is_string()) {
                error = "\"parameter\" is not a name";
                return std::nullopt;
            }
            action.parameter = parameter->get<std::string>();
        }
        return action;
    }
    if (auto it = node.find("stop"); it != node.end()) {
        if (!it->is_string()) {
            error = "\"stop\" is not an event name";
            return std::nullopt;
        }
        action.kind = Action::Kind::Stop;
        action.target = it->get<std::string>();
        return action;
    }
    // "stopAll": false is not accepted as an action that does nothing; it falls through to the
    // error below.
    if (auto it = node.find("stopAll"); it != node.end() && it->is_boolean() && it->get<bool>()) {
        action.kind = Action::Kind::StopAll;
        return action;
    }
    error = "an action is neither \"play\", \"stop\" nor \"stopAll\"";
    return std::nullopt;
}

// Returns a bank only once every parameter, event and clip in it has been read. The first problem
// drops the partly built bank, and the layer has not been touched.
std::unique_ptr<Bank> ReadBank(const std::string& key, std::string& error) {
    const auto file = std::filesystem::path(Application::StreamingAssetsPath()) / "banks" / (key + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "no file " + file.string();
        return nullptr;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // tests.
    json root = json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto bank = std::make_unique<Bank>();
    bank->key = key;
    if (auto parameters = root.find("parameters"); parameters != root.end()) {
        if (!parameters->is_object()) {
            error = "\"parameters\" is not an object";
            return nullptr;
        }
        for (const auto& [name, node] : parameters->items()) {
            if (!node.is_object()) {
                error = "parameter " + name + " is not an object";
                return nullptr;
            }
            auto min = Number(node, "min", 0.0f, error);
            auto max = Number(node, "max", 1.0f, error);
            if (!min || !max) return nullptr;
            // Without a "default" the parameter rests at its max: with min 0 and max 100 it starts
            // at 100, which is full volume.
            auto def = Number(node, "default", *max, error);
            if (!def) return nullptr;
            Parameter p{*min, *max, *def};
            bank->parameters.emplace(name, p);
        }
    }
    auto events = root.find("events");
    if (events == root.end() || !events->is_object()) {
        error = "no \"events\" object";
        return nullptr;
    }
    for (const auto& [name, list] : events->items()) {
        if (!list.is_array()) {
            error = "event " + name + " is not a list of actions";
            return nullptr;
        }
        std::vector<Action> actions;
        for (const auto& node : list) {
            auto action = ReadAction(node, error);
            if (!action) {
                // Puts the event's name before the action's message, so the log line tells where
                // in the bank the problem lies.
                error = "event " + name + ": " + error;
                return nullptr;
            }
            actions.push_back(std::move(*action));
        }
        bank->events.emplace(name, std::move(actions));
    }
    return bank;
}

BankLoadResult LoadNow(const std::string& key) {
    // Checked when the load really runs, so of two requests for one key waiting together, the
    // second finds the first's bank and only adds to its count.
    if (Bank* loaded = FindBank(key)) {
        ++loaded->count;
        return BankLoadResult::AlreadyLoaded;
    }
    // This text is reported only when the key is refused; ReadBank replaces it with its own
    // reason.
    std::string error = "not a valid bank key";
    auto bank = ValidKey(key) ? ReadBank(key, error) : nullptr;
    if (!bank) {
        Logger::Error("sound bank " + key + " could not be loaded: " + error);
        return BankLoadResult::Failed;
    }
    L().banks.push_back(std::move(bank));
    return BankLoadResult::Success;
}

// Key and callback are taken by value because the coroutine still uses them after its wait, when
// the caller's own may be gone.
Task<void> LoadAndReport(std::string key, SoundBanks::LoadCallback callback) {
    auto result = co_await SoundBanks::LoadBankAsync(key);
    if (callback) callback(key, result);
}

// Put on every object that posts events, so its sounds end the moment it is destroyed rather than at
// the layer's next call.
class SoundEmitter : public Component {
protected:
    void OnDestroy() override { SoundBanks::StopAll(GetGameObject()); }
};

// The voice gets its clip, volume, pitch and loop before it starts, so it is heard with the right
// settings from its first frame. With a volume of 0.8 and a parameter scale of 0.25 it starts at
// 0.2.
void Play(const Action& action, GameObject& owner, std::string_view event, const Bank& bank) {
    if (!owner.GetComponent<SoundEmitter>()) owner.AddComponent<SoundEmitter>();
    Sound sound;
    sound.voice = AudioMixer::CreateVoice();
    sound.owner = Ref<GameObject>(owner);
    sound.ownerId = owner.InstanceID();
    sound.event = std::string(event);
    sound.bank = &bank;
    sound.volume = action.volume;
    sound.parameter = action.parameter;
    AudioMixer::SetClip(sound.voice, action.clip->Pcm());
    AudioMixer::SetVolume(sound.voice, action.volume * ParameterScale(action.parameter));
    AudioMixer::SetPitch(sound.voice, action.pitch);
    AudioMixer::SetLoop(sound.voice, action.loop);
    AudioMixer::Play(sound.voice, 0.0);
    L().sounds.push_back(std::move(sound));
}

}  // namespace

Task<BankLoadResult> SoundBanks::LoadBankAsync(std::string key) {
    co_await NextFrame();
    co_return LoadNow(key);
}

TaskHandle SoundBanks::LoadBank(std::string key, LoadCallback callback) {
    return Run(LoadAndReport(std::move(key), std::move(callback)));
}

bool SoundBanks::IsLoaded(std::string_view key) { return FindBank(key) != nullptr; }

bool SoundBanks::UnloadBank(std::string_view key) {
    Bank* bank = FindBank(key);
    if (!bank) return false;
    // While other loads remain, only the count drops and the sounds play on: after two loads, the
    // first unload leaves 1 and the second frees the bank.
    if (--bank->count > 0) return true;
    StopWhere([bank](const Sound& s) { return s.bank == bank; });
    std::erase_if(L().banks, [bank](const std::unique_ptr<Bank>& b) { return b.get() == bank; });
    return true;
}

// Frees every bank whatever its count, but keeps the parameter values and the suspended state,
// which Reset clears as well.
void SoundBanks::UnloadAll() {
    StopAll();
    L().banks.clear();
}

std::vector<std::string> SoundBanks::LoadedBanks() {
    std::vector<std::string> keys;
    for (const auto& bank : L().banks) keys.push_back(bank->key);
    return keys;
}

uint32_t SoundBanks::PostEvent(std::string_view eventName, GameObject& owner) {
    auto& layer = L();
    Prune();
    if (owner.IsDestroyed()) return 0;
    if (layer.suspended) {
        Logger::Trace("sound event " + std::string(eventName) + " dropped: the sound layer is suspended");
        return 0;
    }
    // The first bank in load order that has the event answers it alone; the same event in a later
    // bank isn't run.
    for (const auto& bank : layer.banks) {
        auto it = bank->events.find(eventName);
        if (it == bank->events.end()) continue;
        const int32_t ownerId = owner.InstanceID();
        // Order matters: an event that stops its own name and then plays restarts its sound, while
        // the reverse order would end the sound it had just started.
        for (const Action& action : it->second) {
            switch (action.kind) {
            case Action::Kind::Play: Play(action, owner, eventName, *bank); break;
            case Action::Kind::Stop:
                StopWhere([&](const Sound& s) { return s.ownerId == ownerId && s.event == action.target; });
                break;
            case Action::Kind::StopAll: StopWhere([&](const Sound& s) { return s.ownerId == ownerId; }); break;
            }
        }
        // The id is given even if the event only stopped sounds or has no actions. After
        // 4294967295 the counter wraps to 0, which means "nothing run", so it moves on to 1.
        uint32_t id = layer.nextPlayingId++;
        if (layer.nextPlayingId == 0) layer.nextPlayingId = 1;
        return id;
    }
    Logger::Trace("no loaded sound bank has the event " + std::string(eventName));
    return 0;
}

void SoundBanks::SetParameter(std::string_view name, float value) {
    // A NaN would pass through the clamp in ParameterScale and reach the mixer as a volume.
    if (!std::isfinite(value)) return;
    L().values[std::string(name)] = value;
    Prune();
    const float scale = ParameterScale(name);
    for (const auto& sound : L().sounds)
        if (sound.parameter == name) AudioMixer::SetVolume(sound.voice, sound.volume * scale);
}

float SoundBanks::GetParameter(std::string_view name) {
    // Gives the value as it was set, not held to the range. A name neither set nor declared reads
    // as 0, although ParameterScale plays such a name at full volume.
    if (auto it = L().values.find(std::string(name)); it != L().values.end()) return it->second;
    const Parameter* range = FindParameter(name);
    return range ? range->defaultValue : 0.0f;
}

void SoundBanks::StopAll(GameObject& owner) {
    const int32_t ownerId = owner.InstanceID();
    StopWhere([ownerId](const Sound& s) { return s.ownerId == ownerId; });
}

void SoundBanks::StopAll() {
    StopWhere([](const Sound&) { return true; });
}

int32_t SoundBanks::PlayingCount(GameObject& owner) {
    // Drops ended sounds first so they aren't counted; paused ones aren't Stopped and stay in.
    Prune();
    const int32_t ownerId = owner.InstanceID();
    return static_cast<int32_t>(
        std::count_if(L().sounds.begin(), L().sounds.end(), [ownerId](const Sound& s) { return s.ownerId == ownerId; }));
}

void SoundBanks::Suspend() {
    auto& layer = L();
    if (layer.suspended) return;
    layer.suspended = true;
    for (auto& sound : layer.sounds) {
        // Only voices playing now are marked, so WakeUp resumes just those. A second Suspend
        // returns early above, since it would find them paused and clear the marks.
        sound.suspended = AudioMixer::State(sound.voice) == VoiceState::Playing;
        if (sound.suspended) AudioMixer::Pause(sound.voice);
    }
}

void SoundBanks::WakeUp() {
    auto& layer = L();
    if (!layer.suspended) return;
    layer.suspended = false;
    for (auto& sound : layer.sounds) {
        if (sound.suspended) AudioMixer::UnPause(sound.voice);
        sound.suspended = false;
    }
}

bool SoundBanks::IsSuspended() { return L().suspended; }

void SoundBanks::Reset() {
    // Sounds go before the banks they point to.
    StopAll();
    auto& layer = L();
    layer.banks.clear();
    layer.values.clear();
    layer.suspended = false;
    layer.nextPlayingId = 1;
}

}  // namespace engine
