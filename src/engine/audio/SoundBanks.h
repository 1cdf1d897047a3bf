#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

class GameObject;

// What a bank load ended with; the numbers are the ones callers compare with.
enum class BankLoadResult : int32_t { Success = 1, Failed = 2, AlreadyLoaded = 5 };

// Sound banks: named events that play clips on our mixer, grouped in banks that are loaded and
// unloaded by key, with global real-time parameters that scale the volume of what plays.
// Main thread only.
//
// A bank is the JSON file `banks/<key>.json` of the built-in content (keys are letters, digits,
// '_', '-' and '.'):
//
//     {
//       "parameters": {
//         "option_playSE_vol": { "min": 0, "max": 100, "default": 100 }
//       },
//       "events": {
//         "playSE_perfect_default": [ { "play": "sfx/se_default_perfect", "volume": 0.8,
//                                       "pitch": 1.0, "parameter": "option_playSE_vol" } ],
//         "playSE_long_hold_default": [ { "play": "sfx/se_default_hold", "loop": true } ],
//         "playSE_long_end_default": [ { "stop": "playSE_long_hold_default" },
//                                      { "play": "sfx/se_default_end" } ],
//         "terminate": [ { "stopAll": true } ]
//       }
//     }
//
// An event is a list of actions run in order for the object it is posted on:
// - "play": a built-in clip path (as AudioClip::Load takes it); "volume" 0..1 (1), "pitch" (1),
//   "loop" (false), and "parameter": the name of a parameter whose value, mapped from [min, max] to
//   [0, 1], scales the volume, also while the sound plays;
// - "stop": the name of an event whose sounds on the same object stop;
// - "stopAll": true; every sound of the object stops.
// A parameter without a value set takes the "default" of the first loaded bank that declares it.
// A bank whose file, JSON, actions or clips are unusable fails to load as a whole, with a log line.
// Loading a loaded bank counts once more (AlreadyLoaded) and needs one more unload; unloading the
// last count stops the bank's sounds. Posting puts a small component on the object, so that its sounds
// end the moment it is destroyed.
class SoundBanks {
public:
    using LoadCallback = std::function<void(const std::string& key, BankLoadResult result)>;

    // Loads the bank with its clips; ends on a later frame, as an asynchronous load would.
    static Task<BankLoadResult> LoadBankAsync(std::string key);
    // The same, started now on the frame loop; `callback` gets the result on the frame it ends.
    static TaskHandle LoadBank(std::string key, LoadCallback callback);
    static bool IsLoaded(std::string_view key);
    // Takes one count off the bank; false when it was not loaded.
    static bool UnloadBank(std::string_view key);
    static void UnloadAll();
    // Keys of the loaded banks, in load order.
    static std::vector<std::string> LoadedBanks();

    // Runs the event's actions on `owner`. Returns an id for what was started, or 0 when no loaded
    // bank has the event or the layer is suspended (nothing is heard then).
    static uint32_t PostEvent(std::string_view eventName, GameObject& owner);
    // A global real-time parameter; changes apply to what already plays.
    static void SetParameter(std::string_view name, float value);
    static float GetParameter(std::string_view name);
    // Stops every sound of `owner`, or of everybody.
    static void StopAll(GameObject& owner);
    static void StopAll();
    // Sounds still playing (or suspended) for `owner`.
    static int32_t PlayingCount(GameObject& owner);

    // Pauses every sound of the layer and drops the events posted until WakeUp.
    static void Suspend();
    static void WakeUp();
    static bool IsSuspended();

    static void Reset();
};

}  // namespace engine
