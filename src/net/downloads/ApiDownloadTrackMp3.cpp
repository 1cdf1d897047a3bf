#include "net/downloads/ApiDownloadTrackMp3.h"

#include <filesystem>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "net/WebResponse.h"

namespace Tonvale::Api {

ApiDownloadTrackMp3::ApiDownloadTrackMp3(std::string filename, std::optional<std::string> token)
    : ApiDownloadCachedFile(std::move(filename), URL, std::move(token), TimeoutSeconds, "track audio",
                            DownloadCacheFolder::PERSISTENT, DownloadCacheFolder::PERSISTENT) {}

bool ApiDownloadTrackMp3::IsSucceed() const { return Succeeded() && Audio; }

engine::Task<void> ApiDownloadTrackMp3::Finished() {
    if (!Response->IsSucceed) co_return;
    Audio = engine::AudioClip::FromBytes(Response->BodyBytes(), std::filesystem::path(filename).stem().string());
    KeepOrDropCache(Audio != nullptr);
}

}  // namespace Tonvale::Api
