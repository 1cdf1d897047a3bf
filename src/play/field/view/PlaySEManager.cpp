#include "play/field/view/PlaySEManager.h"

#include "engine/audio/SoundBanks.h"
#include "frame/assets/AkBankLoader.h"

namespace Tonvale::UI {

void PlaySEManager::Post(std::string_view eventName) { engine::SoundBanks::PostEvent(eventName, GetGameObject()); }

engine::Task<void> PlaySEManager::SetupPlaySEAsync(std::string itemKey, int32_t playSEValue) {
    LastMilliSecondInit();
    if (itemKey.empty()) co_return;
    // The name is the second field of the key split at dots.
    const size_t dot = itemKey.find('.');
    std::string name;
    if (dot != std::string::npos) {
        const size_t next = itemKey.find('.', dot + 1);
        name = itemKey.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
    }
    if (!AkBankLoader::GetBankLoaded(name)) {
        AkBankLoader::UnloadAllBank();
        co_await AkBankLoader::LoadAkBankAsync(name);
    }
    engine::SoundBanks::SetParameter(VolumeParameter, static_cast<float>(playSEValue));
    if (PlaySEManager* manager = Instance.Get()) {
        manager->PlaySE_perfect = "playSE_perfect_" + name;
        manager->PlaySE_great = "playSE_great_" + name;
        manager->PlaySE_good = "playSE_good_" + name;
        manager->PlaySE_long_hold = "playSE_long_hold_" + name;
        manager->PlaySE_long_end = "playSE_long_end_" + name;
    }
    co_await AkBankLoader::LoadAkBankAsync(name);
}

bool PlaySEManager::CheckPlaySEInterval(int32_t currentTime) {
    PlaySEManager* manager = Instance.Get();
    if (!manager || currentTime - manager->lastMillSecondSE < PlaySeInterval) return false;
    manager->lastMillSecondSE = currentTime;
    return true;
}

void PlaySEManager::SetLastMilliSecond(int32_t currentTime) {
    if (PlaySEManager* manager = Instance.Get()) manager->lastMillSecondSE = currentTime;
}

void PlaySEManager::PostGuarded(int32_t currentTime, std::string PlaySEManager::*eventName) {
    if (CheckPlaySEInterval(currentTime)) Instance->Post(Instance.Get()->*eventName);
}

void PlaySEManager::PlaySE_Perfect(int32_t currentTime) { PostGuarded(currentTime, &PlaySEManager::PlaySE_perfect); }
void PlaySEManager::PlaySE_Great(int32_t currentTime) { PostGuarded(currentTime, &PlaySEManager::PlaySE_great); }
void PlaySEManager::PlaySE_Good(int32_t currentTime) { PostGuarded(currentTime, &PlaySEManager::PlaySE_good); }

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
