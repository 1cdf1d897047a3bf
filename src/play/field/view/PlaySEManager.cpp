/*
 * Posts the blank-press and held sounds through the one instance, and does nothing while there is
 * none. LongHolding lets one start and then one end through in turn, while lastMillSecondSE holds
 * back blank sounds timed before the last.
 */
#include "play/field/view/PlaySEManager.h"

#include "engine/audio/SoundBanks.h"

namespace Tonvale::UI {

void PlaySEManager::Post(std::string_view eventName) { engine::SoundBanks::PostEvent(eventName, GetGameObject()); }

bool PlaySEManager::CheckPlaySEInterval(int32_t currentTime) {
    PlaySEManager* manager = Instance.Get();
    // At an interval of 0 an equal time still passes: after 500, another 500 is accepted and 499
    // refused.
    if (!manager || currentTime - manager->lastMillSecondSE < PlaySeInterval) return false;
    manager->lastMillSecondSE = currentTime;
    return true;
}

void PlaySEManager::SetLastMilliSecond(int32_t currentTime) {
    if (PlaySEManager* manager = Instance.Get()) manager->lastMillSecondSE = currentTime;
}

void PlaySEManager::PlaySE_Blank(int32_t currentTime) {
    if (CheckPlaySEInterval(currentTime)) Instance->Post(PlaySE_blank);
}

void PlaySEManager::PlaySE_LongHold() {
    PlaySEManager* manager = Instance.Get();
    if (!manager || manager->LongHolding) return;
    manager->LongHolding = true;
    manager->Post(manager->PlaySE_long_hold);
}

void PlaySEManager::PlaySE_LongEnd() {
    PlaySEManager* manager = Instance.Get();
    if (!manager || !manager->LongHolding) return;
    manager->LongHolding = false;
    manager->Post(manager->PlaySE_long_end);
}

}  // namespace Tonvale::UI
