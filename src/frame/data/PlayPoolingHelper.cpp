#include "frame/data/PlayPoolingHelper.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/CONSTANTS.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/MetaData.h"
#include "net/User.h"

namespace Tonvale {

namespace {

std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> covers;
std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> previews;

std::optional<std::string> CurrentUserToken() {
    auto user = Global::User();
    return user ? std::optional<std::string>(user->Token) : std::nullopt;
}

}  // namespace

engine::Task<void> PlayPoolingHelper::LoadCover(std::string filename) {
    if (covers.contains(filename)) co_return;
    Api::ApiDownloadImageV2 request(filename, CurrentUserToken());
    co_await request.Send();
    if (!request.IsSucceed()) co_return;
    covers[filename] = request.Texture;
}

std::shared_ptr<engine::Texture> PlayPoolingHelper::GetCoverTexture2D(std::string_view filename) {
    auto it = covers.find(filename);
    if (it != covers.end()) return it->second;
    Log::Error("해당 이미지가 없습니다");
    return nullptr;
}

std::shared_ptr<engine::Sprite> PlayPoolingHelper::GetCoverSprite(std::string_view filename) {
    auto it = covers.find(filename);
    if (it == covers.end() || !it->second) {
        Log::Error("해당 이미지가 없습니다");
        return nullptr;
    }
    const auto& texture = it->second;
    engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return engine::Sprite::Create(texture, whole, {0.5f, 0.5f});
}

engine::Task<void> PlayPoolingHelper::LoadAudioPreview(Models::Track track) {
    const std::string filename = track.AudioPreviewFileName;
    if (auto it = previews.find(filename); it != previews.end()) {
        if (it->second && it->second->Length() > MinPreviewLength) {
            VodiVoza::UI::SceneManager::PlayPreview(it->second);
            co_return;
        }
        previews.erase(it);
    }
    co_await FetchAudioPreview(filename);
}

engine::Task<void> PlayPoolingHelper::ReLoadAudioPreview(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip) co_return;
    auto entry = std::find_if(previews.begin(), previews.end(), [&](const auto& cached) { return cached.second == clip; });
    if (entry == previews.end()) co_return;
    std::string filename = entry->first;
    previews.erase(entry);
    clip->UnloadAudioData();
    co_await FetchAudioPreview(std::move(filename));
}

engine::Task<void> PlayPoolingHelper::FetchAudioPreview(std::string filename) {
    Api::ApiDownloadTrackMp3 request(filename, CurrentUserToken());
    co_await request.Send();
    if (!request.IsSucceed()) {
        Log::Error("해당 Preview 가 없습니다");
        co_return;
    }
    // Another fetch of the same file got there first: it has played already.
    if (previews.contains(filename)) co_return;
    previews[filename] = request.Audio;
    VodiVoza::UI::SceneManager::PlayPreview(request.Audio);
}

bool PlayPoolingHelper::IsLackDarkAreaTrackCount(std::string_view packItemKey) {
    if (packItemKey == MembershipPackItemKey) {
        auto metaData = Global::MetaData();
        return !metaData || !metaData->MembershipPack;
    }
    auto user = Global::User();
    const Models::Pack* pack = user ? FirstOf(user->Packs, [&](const Models::Pack& candidate) {
        return candidate.PackItemKey && *candidate.PackItemKey == packItemKey;
    })
                                    : nullptr;
    if (!pack) {
        Log::Error("팩이 없습니다 : {0}", packItemKey);
        return true;
    }
    int64_t trackCount = 0;
    if (user->Tracks)
        trackCount = std::count_if(user->Tracks->begin(), user->Tracks->end(),
                                   [&](const Models::Track& track) { return track.PackID == pack->PackID; });
    return trackCount < CONSTANTS::DarkAreaMinTrackCount;
}

std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>>& PlayPoolingHelper::GetDictionaryCover() { return covers; }

std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>>& PlayPoolingHelper::GetDictionaryPreviewAudio() {
    return previews;
}

void PlayPoolingHelper::ClearAllPool() {
    covers.clear();
    previews.clear();
}

void PlayPoolingHelper::Reset() { ClearAllPool(); }

}  // namespace Tonvale
