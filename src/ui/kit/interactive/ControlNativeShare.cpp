/*
 * Runs a share as one timed sequence: block touches, show and hide the loading overlay, wait for a
 * finished frame, write a screenshot and pass its path to the share sheet. The sequence is a
 * static coroutine that keeps its own reference to the touch blocker, so it can finish and restore
 * touches even if the widget is destroyed on the way.
 */
#include "ui/kit/interactive/ControlNativeShare.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ShareSheet.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/TouchManager.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

std::string ShareResultText(platform::ShareResult result) {
    switch (result) {
        case platform::ShareResult::Shared: return "Shared";
        case platform::ShareResult::Dismissed: return "Dismissed";
        case platform::ShareResult::Failed: return "Failed";
    }
    // Reached only for a value outside the three enumerators.
    return "Unknown";
}

}  // namespace

void ControlNativeShare::Awake() {
    if (CButtonTakeScreenshotAndShare) {
        AddSubscription(ListenTo(*CButtonTakeScreenshotAndShare, CButtonTakeScreenshotAndShare->onClick, [this] {
            VodiVoza::LoomTaskExtension::Run(TakeScreenshotAndShare(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
    }
    // Decided once, on Awake: a later change of user does not show or hide the widget by itself.
    GetGameObject().SetActive(CanActivateNativeShare());
}

bool ControlNativeShare::CanActivateNativeShare() {
    const std::shared_ptr<User> user = Global::User();
    // A missing user is treated like a guest.
    if (!user || user->IsGuest) return false;
    return !Util::IsFestival();
}

engine::Task<void> ControlNativeShare::TakeScreenshotAndShare() { return ShareCore(engine::Ref<ControlNativeShare>(this)); }

engine::Task<void> ControlNativeShare::ShareCore(engine::Ref<ControlNativeShare> self) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_next");
    TouchManager::SetTouchEffect(false);
    // Copied before the first wait, because self may be empty by the time the blocker has to be
    // released.
    engine::Ref<UI::ControlPreventTouch> blocker = self ? self->ControlPreventTouch : nullptr;
    if (blocker) blocker->SetPreventTouch(true);
    VodiVoza::UI::SceneManager::SetLoading(true, LoadingType::SIMPLE);
    // The overlay stays up for 0.6 s and is taken down before the capture, so it does not appear
    // in the picture.
    co_await engine::Delay(LoadingDelay);
    VodiVoza::UI::SceneManager::SetLoading(false, LoadingType::SIMPLE);
    // The picture is taken once the frame without the overlay is complete.
    co_await engine::EndOfFrame();
    // A failed capture or share is logged and goes no further; otherwise the two lines that give
    // touches back would be skipped.
    try {
        CaptureAndShare();
    } catch (const std::exception& e) {
        Log::Error("{0}", e.what());
    }
    if (blocker) blocker->SetPreventTouch(false);
    TouchManager::SetTouchEffect(true);
}

void ControlNativeShare::CaptureAndShare() {
    // The file name is fixed, so each capture goes to the same path in the temporary folder.
    const std::filesystem::path path = std::filesystem::path(engine::Application::TemporaryCachePath()) / std::string(FileName);
    if (!engine::ScreenCapture::CaptureScreenshot(path.string())) throw std::runtime_error("the screenshot could not be written: " + path.string());
    // The callback captures nothing from the widget, so it can run after the widget is gone. It
    // only logs the result.
    platform::DeviceServices::Share().ShareFile(path.string(), std::string(Subject), [](platform::ShareResult result, const std::string& target) {
        Log::Trace("Share result: " + ShareResultText(result) + ", selected app: " + target);
    });
}

}  // namespace Tonvale::UI
