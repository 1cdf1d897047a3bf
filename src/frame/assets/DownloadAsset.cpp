#include "frame/assets/DownloadAsset.h"

namespace VodiVoza {

engine::Task<void> DownloadAsset::Download() {
    int32_t failures = 0;
    while (failures < MaxAttempts) {
        Handle = engine::Content::DownloadDependenciesAsync(Path);
        auto completed = Handle.Wait();
        co_await completed;
        if (Handle.Status() == engine::LoadStatus::Succeeded) break;
        ++failures;
    }
    isDone = true;
}

}  // namespace VodiVoza
