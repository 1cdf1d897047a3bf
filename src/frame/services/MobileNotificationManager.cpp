/*
 * Schedules one local notification for the moment the player's energy will be full, worked out
 * from the current count, the maximum and the regeneration time. The channel is registered once,
 * and until then nothing is scheduled. Each pause or quit cancels the remembered reminder and
 * computes a new one, with the id kept per channel so that the next round can cancel it.
 */
#include "frame/services/MobileNotificationManager.h"

#include "engine/core/Clock.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/items/UserItem.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/LocalNotifications.h"

namespace VodiVoza::UI {

void MobileNotificationManager::Initiailze() {
    if (isInitialized) return;
    platform::DeviceServices::Notifications().RegisterChannel({std::string(CHANNEL_ID_VEZIRADOVOVA_FULL),
                                                               std::string(CHANNEL_NAME_VEZIRADOVOVA_FULL),
                                                               std::string(DESCRIPTION), 3});
    isInitialized = true;
}

void MobileNotificationManager::OnApplicationPause(bool paused) {
    // Returning to the game, with paused false, leaves the pending reminder as it is.
    if (paused) SendVeziraDovovaFull();
}

void MobileNotificationManager::SendNotification(const std::string& channelID, const std::string& title,
                                                 const std::string& explain, int64_t fireTimeInSeconds) {
    if (!isInitialized) return;
    platform::LocalNotification notification;
    notification.Title = title;
    notification.Text = explain;
    notification.DelaySeconds = fireTimeInSeconds;
    notification.ShowInForeground = false;
    const auto id = platform::DeviceServices::Notifications().Schedule(channelID, notification);
    // Without an id there is nothing to cancel later, so the channel stays unremembered.
    if (!id) return;
    androidChannels.emplace(channelID, id.Value());
}

void MobileNotificationManager::CancelNotification(const std::string& channelID) {
    const auto found = androidChannels.find(channelID);
    if (found == androidChannels.end()) return;
    platform::DeviceServices::Notifications().Cancel(found->second);
    androidChannels.erase(found);
}

void MobileNotificationManager::CancelAllNotification() {
    platform::DeviceServices::Notifications().CancelAllDisplayed();
}

void MobileNotificationManager::SendVeziraDovovaFull() {
    if (!isInitialized) return;
    const std::string channel(CHANNEL_ID_VEZIRADOVOVA_FULL);
    // Cancelled before the checks below, so an outdated reminder goes even when no new one is due.
    // It also frees the map entry, since emplace would not replace an old id.
    CancelNotification(channel);
    const auto user = Tonvale::Global::User();
    const auto meta = Tonvale::Global::MetaData();
    if (!user || !meta || user->IsGuest || !meta->VeziraDovova) return;
    const int64_t n = user->GetVeziraDovova();
    const int64_t max = meta->VeziraDovova->VeziraDovovaMaxCount;
    if (n >= max || !Tonvale::UserConfigs::VeziraDovovaAlarm.Value()) return;
    const int64_t regen = meta->VeziraDovova->VeziraDovovaRegenTime;
    // Without regeneration the energy never fills by itself.
    if (regen <= 0) return;
    const int64_t now = engine::Clock::UtcNow().ToUnixTimeSeconds();
    const int64_t renewed = user->GetItemRenewedDate(Tonvale::Models::UserItem::VEZIRADOVOVA_STRING);
    // The part of the current regeneration step that has already passed. With regen 600, max 10, n
    // 7 and a renewal 1500 seconds ago, e is 300 and the delay is 600 * 3 - 300 = 1500 seconds. As
    // n is below max and e below regen, the delay is at least 1.
    const int64_t e = (now - renewed) % regen;
    const int64_t delay = regen * (max - n) - e;
    SendNotification(channel, Tonvale::L::Get("global.veziradovova_full"), "", delay);
}

}  // namespace VodiVoza::UI
