#include "play/field/screen/ControlGamePlayLoading.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "frame/data/PlayPoolingHelper.h"

namespace Tonvale::UI {

namespace {

engine::Task<void> LoadStageCover(std::vector<Models::Track> trackList, int32_t currentIndex) {
    if (currentIndex < 0 || currentIndex >= static_cast<int32_t>(trackList.size())) co_return;
    co_await PlayPoolingHelper::LoadCover(trackList[static_cast<size_t>(currentIndex)].CoverFileName);
}

}  // namespace

engine::Task<void> ControlGamePlayLoading::SetLoading(Models::Track track) {
    Progress(0.0f);
    co_await PlayPoolingHelper::LoadCover(track.CoverFileName);
}

engine::Task<void> ControlGamePlayLoading::SetLoading(std::vector<Models::Track> trackList, int32_t currentIndex,
                                                      int32_t /*albumID*/) {
    Progress(0.0f);
    co_await LoadStageCover(std::move(trackList), currentIndex);
}

engine::Task<void> ControlGamePlayLoading::SetLoadingWait(std::vector<Models::Track> trackList, int32_t currentIndex,
                                                          int32_t /*albumID*/) {
    co_await LoadStageCover(std::move(trackList), currentIndex);
}

engine::Task<void> ControlGamePlayLoading::PlayAnimationLoading() { co_return; }

engine::Task<void> ControlGamePlayLoading::CloseLoading() {
    ClearAllCoverAndPreviewAudioClip();
    GetGameObject().SetActive(false);
    co_return;
}

void ControlGamePlayLoading::ClearAllCoverAndPreviewAudioClip() {
    // Textures are freed with their last holder; clips give their samples up now.
    for (const auto& [name, clip] : PlayPoolingHelper::GetDictionaryPreviewAudio())
        if (clip) clip->UnloadAudioData();
    PlayPoolingHelper::ClearAllPool();
}

}  // namespace Tonvale::UI
