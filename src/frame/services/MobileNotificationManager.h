#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace VodiVoza::UI {

// The device's local notifications: the reminder that the play energy is full again, on its own
// channel. The channel is registered when the component starts (at start-up, with the game's root),
// and the reminder is scheduled anew whenever the game goes to the background or quits, so it follows
// the energy the player left with.
class MobileNotificationManager : public engine::Component {
public:
    static constexpr std::string_view CHANNEL_ID_VEZIRADOVOVA_FULL = "veziradovova_full_channel";
    static constexpr std::string_view CHANNEL_NAME_VEZIRADOVOVA_FULL = "veziradovova_full";
    static constexpr std::string_view DESCRIPTION = "description_default";

    static inline engine::Ref<MobileNotificationManager> Instance;

    // Schedules a notification in `fireTimeInSeconds` and remembers its id under the channel; nothing
    // before the channel is registered. A failure, or a channel that already has an id, is ignored.
    void SendNotification(const std::string& channelID, const std::string& title, const std::string& explain,
                          int64_t fireTimeInSeconds);
    // Cancels the channel's remembered notification, if any, and forgets it.
    void CancelNotification(const std::string& channelID);
    // Removes the game's notifications that are on display.
    void CancelAllNotification();
    // Replaces the energy-full reminder: none for a guest, without the server constants, with full
    // energy, with the reminder setting off, or when energy does not regenerate.
    void SendVeziraDovovaFull();

    bool IsInitialized() const { return isInitialized; }

    std::map<std::string, int32_t> androidChannels;
    std::vector<std::string> iosChannels;

    static void Reset() { Instance = {}; }

protected:
    void Awake() override { Instance = this; }
    void Start() override { Initiailze(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SendVeziraDovovaFull(); }

private:
    void Initiailze();

    bool isInitialized = false;
};

}  // namespace VodiVoza::UI
