/*
 * Starts a layout's slide clips at a fixed spacing, switches the backdrop's particle speed for the
 * normal or lunatic look, and asks about a mode without a chart. PlayUiClips builds on
 * StartUiClips: the handles the starter collects are what it then waits on. The clip and particle
 * steps do nothing without a layout.
 */
#include "features/songs/PlayListSceneSteps.h"

#include <algorithm>

#include "features/songs/PlayListHelper.h"
#include "features/songs/widgets/ControlPlayListBG.h"
#include "features/songs/widgets/ControlScenePlayListUI.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI::PlayListSceneSteps {

engine::Task<void> StartUiClips(engine::Ref<ControlScenePlayListUI> ui, std::vector<std::string> names, float speed, float interval,
                                std::vector<engine::TaskHandle>* clips) {
    if (!ui) co_return;
    // Clips pair with names by index, so the shorter list decides: three controllers and two names
    // start two clips.
    const std::size_t count = std::min(ui->AnimationControllers.size(), names.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            co_await engine::Delay(interval);
            // The layout can be gone after the delay, so the reference is tested again before its
            // controllers are touched.
            if (!ui) co_return;
        }
        if (auto& clip = ui->AnimationControllers[i]) {
            engine::TaskHandle started = engine::Run(clip->ForcePlay(speed, names[i], true, {}));
            if (clips) clips->push_back(std::move(started));
        }
    }
}

engine::Task<void> PlayUiClips(engine::Ref<ControlScenePlayListUI> ui, std::vector<std::string> names, float speed, float interval) {
    std::vector<engine::TaskHandle> clips;
    auto start = StartUiClips(ui, std::move(names), speed, interval, &clips);
    co_await start;
    if (!ui) co_return;
    // The condition already holds for an empty list, so a layout without clips does not hang the
    // caller.
    co_await engine::WaitUntil([&clips] {
        return std::all_of(clips.begin(), clips.end(), [](const engine::TaskHandle& clip) { return clip.IsDone(); });
    });
}

void SetParticlesFast(ControlScenePlayListUI* ui, bool lunatic, bool isLoop) {
    ControlPlayListBG* background = ui ? ui->ControlPlayListBG.Get() : nullptr;
    if (!background) return;
    if (lunatic)
        background->SetLunaticParticleFast(isLoop);
    else
        background->SetDefaultParticleFast(isLoop);
}

void SetParticlesNormalSpeed(ControlScenePlayListUI* ui, bool lunatic) {
    ControlPlayListBG* background = ui ? ui->ControlPlayListBG.Get() : nullptr;
    if (!background) return;
    if (lunatic)
        background->SetLunaticParticleNormalSpeed();
    else
        background->SetDefaultParticleNormalSpeed();
}

engine::Task<bool> AskNotReleasedMode(int32_t mode) {
    // The mode indexes the title table directly, so callers must pass a valid slot.
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(
        PopupYesNoArgs(L::Get("scene.playlist.notreleased", PlayListHelper::DifficultyTitle[static_cast<std::size_t>(mode)])), true,
        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    co_return question.Popup() && question.Popup()->Result;
}

}  // namespace Tonvale::UI::PlayListSceneSteps
