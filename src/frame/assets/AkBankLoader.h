#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale {

// The one gate to the sound banks: loads a bank by name at most once, remembers the banks it loaded and
// unloads one or all of them. The list lives for the run and is never stored.
class AkBankLoader : public engine::Component {
public:
    static inline engine::Ref<AkBankLoader> Instance;

    // Names loaded through this class and not unloaded since, each once, in load order.
    std::vector<std::string> loadedBankKeyList;

    // Ends at once for a listed bank; otherwise asks for the bank and waits for its answer, listing it on
    // a success or when it was loaded already. A failure lists nothing; the task ends either way.
    static engine::Task<void> LoadAkBankAsync(std::string bankKey);
    // Unloads a listed bank and unlists it; nothing for any other name.
    static void UnloadAkBank(std::string_view bankKey);
    // Every listed bank, in list order.
    static void UnloadAllBank();
    static bool GetBankLoaded(std::string_view bankKey);

    void AddBankKeyList(std::string key);
    void RemoveBankKeyList(std::string_view key);

    static void Reset() { Instance = {}; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tonvale
