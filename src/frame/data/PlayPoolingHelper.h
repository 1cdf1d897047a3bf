#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Task.h"

namespace engine {
class AudioClip;
}

namespace Tonvale {

// The play cache of downloaded preview clips by file name. Only what the scene manager's audio reset
// needs is here: the cache and the reload of one of its clips.
class PlayPoolingHelper {
public:
    static std::map<std::string, std::shared_ptr<engine::AudioClip>>& GetDictionaryPreviewAudio();
    // Drops the cache entry that holds `clip`, frees the clip, fetches the same file again and, on
    // success, stores it and plays it as the preview. Nothing for a clip not in the cache.
    static engine::Task<void> ReLoadAudioPreview(std::shared_ptr<engine::AudioClip> clip);
    static void Reset();
};

}  // namespace Tonvale
