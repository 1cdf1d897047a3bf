#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

// Stand-in until the hit sounds land: the play's hit-sound manager with the blank and held sounds only;
// no set is loaded yet, so the held sound's names stay empty. Events are posted on the manager's object.
class PlaySEManager : public engine::Component {
public:
    static constexpr std::string_view PlaySE_blank = "playSE_blank";
    // Milliseconds two guarded sounds must lie apart.
    static constexpr int32_t PlaySeInterval = 0;

    // The manager of the play; the latest one made.
    static inline engine::Ref<PlaySEManager> Instance;

    // A press that hit nothing, at play time `currentTime` (ms); dropped when earlier than the last sound.
    static void PlaySE_Blank(int32_t currentTime);
    // The held sound starts, once until it ends.
    static void PlaySE_LongHold();
    static void PlaySE_LongEnd();
    // The time guard: true, and `currentTime` kept as the last, unless it is earlier than the last sound.
    static bool CheckPlaySEInterval(int32_t currentTime);
    static void SetLastMilliSecond(int32_t currentTime);
    static void LastMilliSecondInit() { SetLastMilliSecond(0); }

    std::string PlaySE_long_hold;
    std::string PlaySE_long_end;
    bool LongHolding = false;
    int32_t lastMillSecondSE = 0;

protected:
    void Awake() override { Instance = this; }

private:
    void Post(std::string_view eventName);
};

}  // namespace Tonvale::UI
