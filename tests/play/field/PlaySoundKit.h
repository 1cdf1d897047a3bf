#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "frame/scenes/SceneManager.h"

namespace playsound {

// Caches a short clip under each path, so that a sound effect of that path really plays.
inline void CacheSfx(std::initializer_list<const char*> paths) {
    for (const char* path : paths)
        VodiVoza::UI::SceneManager::GetSfxsPool()[path] =
            engine::AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1, 48000, path);
}

// The paths of the sound effects playing now; the sources are stopped for the next look.
inline std::vector<std::string> PlayedSfx() {
    std::vector<std::string> played;
    for (auto& source : VodiVoza::UI::SceneManager::singleton->AudioSourceSfxs)
        if (source && source->IsPlaying() && source->Clip()) played.push_back(source->Clip()->name);
    VodiVoza::UI::SceneManager::StopAllSfx();
    return played;
}

}  // namespace playsound
