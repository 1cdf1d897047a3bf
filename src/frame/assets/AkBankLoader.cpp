#include "frame/assets/AkBankLoader.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/audio/SoundBanks.h"

namespace Tonvale {

void AkBankLoader::Awake() { Instance = this; }

void AkBankLoader::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

engine::Task<void> AkBankLoader::LoadAkBankAsync(std::string bankKey) {
    if (!Instance || GetBankLoaded(bankKey)) co_return;
    auto answered = std::make_shared<bool>(false);
    engine::SoundBanks::LoadBank(bankKey, [answered](const std::string& key, engine::BankLoadResult result) {
        *answered = true;
        if (result != engine::BankLoadResult::Success && result != engine::BankLoadResult::AlreadyLoaded) return;
        if (AkBankLoader* loader = Instance.Get()) loader->AddBankKeyList(key);
    });
    engine::WaitUntil callbackCame([answered] { return *answered; });
    co_await callbackCame;
}

void AkBankLoader::UnloadAkBank(std::string_view bankKey) {
    AkBankLoader* loader = Instance.Get();
    if (!loader || !GetBankLoaded(bankKey)) return;
    engine::SoundBanks::UnloadBank(bankKey);
    loader->RemoveBankKeyList(bankKey);
}

void AkBankLoader::UnloadAllBank() {
    AkBankLoader* loader = Instance.Get();
    if (!loader) return;
    const std::vector<std::string> listed = loader->loadedBankKeyList;
    for (const auto& key : listed) UnloadAkBank(key);
}

bool AkBankLoader::GetBankLoaded(std::string_view bankKey) {
    AkBankLoader* loader = Instance.Get();
    if (!loader) return false;
    const auto& list = loader->loadedBankKeyList;
    return std::find(list.begin(), list.end(), bankKey) != list.end();
}

void AkBankLoader::AddBankKeyList(std::string key) {
    if (std::find(loadedBankKeyList.begin(), loadedBankKeyList.end(), key) == loadedBankKeyList.end())
        loadedBankKeyList.push_back(std::move(key));
}

void AkBankLoader::RemoveBankKeyList(std::string_view key) {
    auto it = std::find(loadedBankKeyList.begin(), loadedBankKeyList.end(), key);
    if (it != loadedBankKeyList.end()) loadedBankKeyList.erase(it);
}

}  // namespace Tonvale
