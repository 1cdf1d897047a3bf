#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Task.h"

namespace engine {
class AudioClip;
class Sprite;
class Texture;
}  // namespace engine

namespace Tonvale::Models {
class Track;
}

namespace Tonvale {

// The play caches: downloaded cover textures and preview clips by file name, for the song lists and the
// play-loading screen, which empties them when it closes; and the dark-area rule on a pack's tracks.
class PlayPoolingHelper {
public:
    // Downloads the cover unless it is cached; a success is stored (over an entry that appeared
    // meanwhile), a failure stores nothing.
    static engine::Task<void> LoadCover(std::string filename);
    // The cached cover; empty, with an error line, when it is not cached.
    static std::shared_ptr<engine::Texture> GetCoverTexture2D(std::string_view filename);
    // A new sprite over the whole cached cover, pivot in the middle; empty, with an error line, when it
    // is not cached.
    static std::shared_ptr<engine::Sprite> GetCoverSprite(std::string_view filename);

    // Plays the track's preview: a cached clip longer than 0.001 s at once; a shorter one is dropped and,
    // like a clip not cached, fetched, stored and played. A fetch that finds the file cached by another
    // fetch meanwhile neither stores nor plays.
    static engine::Task<void> LoadAudioPreview(Models::Track track);
    // Drops the cache entry that holds `clip`, frees the clip and fetches the same file again (store and
    // play on success). Nothing for a clip not in the cache.
    static engine::Task<void> ReLoadAudioPreview(std::shared_ptr<engine::AudioClip> clip);

    // Whether the pack has too few of the user's tracks for the dark area; also true for a pack the user
    // does not have, and for the membership pack when the server constants name none.
    static bool IsLackDarkAreaTrackCount(std::string_view packItemKey);

    static std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>>& GetDictionaryCover();
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>>& GetDictionaryPreviewAudio();
    // Empties both caches; the objects themselves are left to their other holders.
    static void ClearAllPool();

    // A clip this short is a failed decode, not a preview.
    static constexpr float MinPreviewLength = 0.001f;
    static constexpr std::string_view MembershipPackItemKey = "pack.membership";

    static void Reset();

private:
    static engine::Task<void> FetchAudioPreview(std::string filename);
};

}  // namespace Tonvale
