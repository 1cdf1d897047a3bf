#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/Content.h"
#include "engine/core/Task.h"

namespace VodiVoza {

// Fetches every dependency of a key without loading it; the handle is not released.
class DownloadAsset {
public:
    static constexpr int32_t MaxAttempts = 2;

    explicit DownloadAsset(std::string path) : Path(std::move(path)) {}

    std::string Path;
    engine::ContentHandle<bool> Handle;
    // True after a success or after the last failed attempt.
    bool IsDone() const { return isDone; }

    // Up to two attempts, one right after the other. The loader must outlive the task.
    engine::Task<void> Download();

private:
    bool isDone = false;
};

}  // namespace VodiVoza
