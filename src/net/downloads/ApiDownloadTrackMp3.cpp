/*
 * Downloads a track's audio and decodes it into a clip. Finished can suspend during the decode,
 * after the transfer itself has ended; the decoding flag keeps IsDone false for that time, and
 * Audio is set only once the decode returns.
 */
#include "net/downloads/ApiDownloadTrackMp3.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "net/WebResponse.h"

namespace Tonvale::Api {

ApiDownloadTrackMp3::ApiDownloadTrackMp3(std::string filename, std::optional<std::string> token)
    : ApiDownloadCachedFile(std::move(filename), URL, std::move(token), TimeoutSeconds, "track audio",
                            DownloadCacheFolder::PERSISTENT, DownloadCacheFolder::PERSISTENT) {}

bool ApiDownloadTrackMp3::IsSucceed() const { return Succeeded() && Audio; }

engine::Task<void> ApiDownloadTrackMp3::Finished() {
    if (!Response->IsSucceed) co_return;
    // Cleared also when the task is stopped mid-decode, so no one waits on IsDone for ever.
    struct Decoding {
        // A reference to the member, so that the guard changes the very flag IsDone reads.
        bool& flag;
        explicit Decoding(bool& flag) : flag(flag) { flag = true; }
        ~Decoding() { flag = false; }
    } marked(decoding);
    const platform::ByteView body = Response->BodyBytes();
    // The decoder gets its own copy of the bytes, which does not depend on the body view while
    // this task is suspended. The clip is named after the file without its extension: "song.ogg"
    // gives "song".
    auto clip = co_await engine::AudioClip::FromBytesAsync(std::vector<uint8_t>(body.begin(), body.end()),
                                                           std::filesystem::path(filename).stem().string());
    Audio = std::move(clip);
    KeepOrDropCache(Audio != nullptr);
}

}  // namespace Tonvale::Api
