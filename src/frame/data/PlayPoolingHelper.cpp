#include "frame/data/PlayPoolingHelper.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "features/songs/ApiDownloadTrackMp3.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"

namespace Tonvale {

namespace {
std::map<std::string, std::shared_ptr<engine::AudioClip>> previews;
}

std::map<std::string, std::shared_ptr<engine::AudioClip>>& PlayPoolingHelper::GetDictionaryPreviewAudio() {
    return previews;
}

engine::Task<void> PlayPoolingHelper::ReLoadAudioPreview(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip) co_return;
    auto entry = previews.begin();
    while (entry != previews.end() && entry->second != clip) ++entry;
    if (entry == previews.end()) co_return;
    std::string filename = entry->first;
    previews.erase(entry);
    clip->UnloadAudioData();

    auto user = Global::User();
    Api::ApiDownloadTrackMp3 request(filename, user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await request.Send();
    if (!request.IsSucceed()) {
        Log::Error("해당 Preview 가 없습니다");
        co_return;
    }
    previews[filename] = request.Audio;
    VodiVoza::UI::SceneManager::PlayPreview(request.Audio);
}

void PlayPoolingHelper::Reset() { previews.clear(); }

}  // namespace Tonvale
