// The scene manager's loading overlays: the spinner, the background loading screen and the play-loading
// screen.
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "frame/scenes/ControlBackgroundLoading.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "models/catalogue/Track.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace VodiVoza::UI {

// Counts one show; the destructor must pass the same type and count it off, so two nested scopes
// take the view from 0 to 2 and back to 0.
LoadingShown::LoadingShown() { SceneManager::SetLoading(true, Tonvale::UI::LoadingType::BASIC); }

LoadingShown::~LoadingShown() { SceneManager::SetLoading(false, Tonvale::UI::LoadingType::BASIC); }

// `force` and the type go to the view unchanged; the counting is done there, not here.
void SceneManager::SetLoading(bool onOff, Tonvale::UI::LoadingType type, bool force) {
    if (!singleton) return;
    if (engine::Ref<Tonvale::UI::ControlLoading> loading = singleton->ControlLoading) loading->SetLoading(onOff, type, force);
}

// Reads the active flag of the overlay's own object, so the answer follows what is displayed
// rather than how many shows are open.
bool SceneManager::IsLoading() {
    if (!singleton) return false;
    engine::Ref<Tonvale::UI::ControlLoading> loading = singleton->ControlLoading;
    return loading && loading->GetGameObject().ActiveSelf();
}

void SceneManager::SetBackgroundLoading(std::string description, std::shared_ptr<engine::Sprite> spriteBG) {
    if (!singleton) return;
    if (engine::Ref<Tonvale::UI::ControlBackgroundLoading> cover = singleton->ControlBackLoading)
        cover->SetLoading(std::move(description), std::move(spriteBG));
}

engine::Task<void> SceneManager::BackgroundLoadingClose() {
    // The reference is copied into the coroutine before the wait, so nothing reads `singleton`
    // again after a suspension.
    engine::Ref<Tonvale::UI::ControlBackgroundLoading> cover = singleton ? singleton->ControlBackLoading : nullptr;
    if (cover) co_await cover->CloseLoading();
}

// Not a coroutine itself: it hands back the route's own task, so the caller awaits that directly.
// The track is moved on, not copied.
engine::Task<void> SceneManager::GamePlayLoading(Tonvale::Models::Track track) {
    return Tonvale::Routes::PlayLoading(std::move(track));
}

// The index and album ID pass through as given; no range check happens at this level.
engine::Task<void> SceneManager::GamePlayLoading(std::vector<Tonvale::Models::Track> trackList, int32_t currentIndex,
                                                 int32_t albumID) {
    return Tonvale::Routes::PlayLoading(std::move(trackList), currentIndex, albumID);
}

engine::Task<void> SceneManager::GamePlayLoadingWait(std::vector<Tonvale::Models::Track> trackList, int32_t currentIndex,
                                                     int32_t albumID) {
    return Tonvale::Routes::PlayLoadingWait(std::move(trackList), currentIndex, albumID);
}

// Like the other play-loading calls, this goes through the routes and does not test `singleton`
// here.
engine::Task<void> SceneManager::GamePlayLoaidngAnimation() { return Tonvale::Routes::PlayLoadingAnimation(); }

engine::Task<void> SceneManager::GamePlayLoadingOff() { return Tonvale::Routes::PlayLoadingOff(); }

}  // namespace VodiVoza::UI
