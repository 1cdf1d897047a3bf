#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

// The play's hit sounds through the sound banks: one event per grade, a blank sound for a press that hits
// nothing and a held sound for long notes. Guarded sounds are never posted for a time earlier than the
// last one. Events are posted on the manager's object.
class PlaySEManager : public engine::Component {
public:
    static constexpr std::string_view PlaySE_blank = "playSE_blank";
    // Milliseconds two guarded sounds must lie apart.
    static constexpr int32_t PlaySeInterval = 0;
    static constexpr std::string_view VolumeParameter = "option_playSE_vol";

    // The manager of the play; the latest one made.
    static inline engine::Ref<PlaySEManager> Instance;

    // Loads the bank named by the part of `itemKey` after its first dot ("sfx.default" -> "default"),
    // unloading every other bank first, sets the volume (0 to 100) and names the set's events.
    // An empty key only resets the time guard.
    static engine::Task<void> SetupPlaySEAsync(std::string itemKey, int32_t playSEValue);

    // The grades' sounds and a press that hit nothing, at play time `currentTime` (ms); each is dropped
    // when earlier than the last guarded sound.
    static void PlaySE_Perfect(int32_t currentTime);
    static void PlaySE_Great(int32_t currentTime);
    static void PlaySE_Good(int32_t currentTime);
    static void PlaySE_Blank(int32_t currentTime);
    // The held sound starts, once until it ends.
    static void PlaySE_LongHold();
    static void PlaySE_LongEnd();
    // The time guard: true, and `currentTime` kept as the last, unless it is earlier than the last sound.
    static bool CheckPlaySEInterval(int32_t currentTime);
    static void SetLastMilliSecond(int32_t currentTime);
    static void LastMilliSecondInit() { SetLastMilliSecond(0); }

    std::string PlaySE_perfect;
    std::string PlaySE_great;
    std::string PlaySE_good;
    std::string PlaySE_long_hold;
    std::string PlaySE_long_end;
    bool LongHolding = false;
    int32_t lastMillSecondSE = 0;

protected:
    void Awake() override { Instance = this; }

private:
    void Post(std::string_view eventName);
    static void PostGuarded(int32_t currentTime, std::string PlaySEManager::*eventName);
};

}  // namespace Tonvale::UI
