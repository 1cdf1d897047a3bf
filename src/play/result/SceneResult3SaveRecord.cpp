// The ad-play panel's save record: a rewarded ad, then the ad play saved as a record.
#include <memory>

#include "engine/core/Application.h"
#include "features/songs/AdPlayListHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AdManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "play/result/SceneResult3.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

engine::Task<void> SceneResult3::ShowRewardAsOnSaveRecordAsync() {
    engine::Ref<SceneResult3> self = this;
    auto displayed = std::make_shared<bool>(false);
    const auto onDisplayed = [displayed](RewardedAdDisplayResultState state) {
        *displayed = true;
        if (state == RewardedAdDisplayResultState::AD_FAIL) AdPlayListHelper::ShowPopupAdFailed();
        if (state == RewardedAdDisplayResultState::AD_NOT_READY) AdPlayListHelper::ShowPopupAdNotReady();
    };
    const auto onRewarded = [self] {
        if (self) VodiVoza::LoomTaskExtension::Run(self->SaveRecordAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
    };
    if (!AdManager::Instance) co_return;
    AdManager::Instance->ShowRewardAd(RewardedAdType::ADPLAY_RECORD, onDisplayed, onRewarded);
    VodiVoza::UI::SceneManager::SetLoading(true, LoadingType::BASIC);
    co_await engine::WaitUntil([&displayed] { return *displayed; });
    VodiVoza::UI::SceneManager::SetLoading(false, LoadingType::BASIC);
}

engine::Task<void> SceneResult3::SaveRecordAsync() {
    co_await engine::WaitUntil([] { return engine::Application::IsFocused(); });
    Log::Warning("result: saving the ad play as a record is not wired yet");
}

}  // namespace Tonvale::UI
