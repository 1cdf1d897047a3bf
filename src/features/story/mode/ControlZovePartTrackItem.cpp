/*
 * Fills one carousel card with a part's lock look and cover, and sizes its content by its place on
 * the screen. SetupAsync stores the target point that LateUpdate passes to ScaleAt on each call,
 * so the scale follows the card's movement without any event from the carousel.
 */
#include "features/story/mode/ControlZovePartTrackItem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/story/mode/StoryModeHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"

namespace Tonvale::UI {

engine::Task<void> ControlZovePartTrackItem::SetupAsync(Models::ZovePart zovePart, int32_t index, float point,
                                                        std::function<void()> onFinished) {
    // The card can be destroyed during the download, so it is checked before the cover is set.
    engine::Ref<ControlZovePartTrackItem> self(*this);
    ZovePart = std::move(zovePart);
    TrackID = ZovePart.TrackID;
    Index = index;
    targetPoint = point;
    const auto progress = Helper::StoryModeHelper::UserPartOf(ZovePart.ID);
    const bool complete = progress && progress->State == Models::UserZovePartState::COMPLETE;
    if (ImageLocked) ImageLocked->GetGameObject().SetActive(!complete);
    if (CoverEffect) CoverEffect->SetEnabled(!complete);

    const auto user = Global::User();
    const int64_t trackID = TrackID;
    const Models::Track* track = user ? FirstOf(user->Tracks, [trackID](const Models::Track& t) { return t.TrackID == trackID; }) : nullptr;
    if (track) {
        // A track was found, so `user` is set and its token can be read without another check.
        Api::ApiDownloadImageV2 download(track->CoverFileName, std::optional<std::string>(user->Token));
        co_await download.Send();
        if (self && RawImageAlbumCover && download.IsSucceed()) {
            RawImageAlbumCover->texture = download.Texture;
            RawImageAlbumCover->GetGameObject().SetActive(true);
        }
    }
    // Runs even when the card is gone or has no track, so a caller that waits for all cards is not
    // left hanging; the callback must not count on the card.
    if (onFinished) onFinished();
}

void ControlZovePartTrackItem::SetUISelected(bool selected) {
    if (ImageSelected) ImageSelected->GetGameObject().SetActive(selected);
    if (ImageBorder) ImageBorder->GetGameObject().SetActive(!selected);
}

float ControlZovePartTrackItem::ScaleAt(float x, float screenWidth, float canvasWidth, float point) {
    // The point is turned from canvas units into pixels: with a screen of 1920 and a canvas of
    // 1280, point 100 adds 150 to 960 and gives 1110. For point 0, x = 960 scales to 1, x = 720 to
    // 0.75, and x = 480 or further out to 0.5.
    const float centre = screenWidth * 0.5f + (canvasWidth > 0.0f ? point * screenWidth / canvasWidth : 0.0f);
    // Keeps the division below from a zero or negative centre.
    if (centre <= 0.0f) return 1.0f;
    return std::clamp(1.0f - std::fabs(centre - x) / centre, 0.5f, 1.0f);
}

void ControlZovePartTrackItem::LateUpdate() {
    if (!RectChild) return;
    // The position is taken from the card's own rect and the scale goes to the child, so scaling
    // does not alter what is measured.
    const engine::RectTransform* self = engine::RectTransformOf(GetGameObject());
    if (!self) return;
    // An overlay canvas is in screen pixels; a camera canvas draws through its camera.
    const engine::Camera* camera = nullptr;
    const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    if (canvas) canvas = canvas->RootCanvas();
    // A canvas without a camera of its own falls back to the scene manager's UI camera.
    if (canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay)
        camera = canvas->worldCamera ? canvas->worldCamera.Get() : VodiVoza::UI::SceneManager::UICamera();
    const float x = engine::RectTransformUtility::WorldToScreenPoint(camera, self->Position()).x;
    const float scale = ScaleAt(x, static_cast<float>(engine::Screen::Width()), Util::convertedWidth, targetPoint);
    RectChild->SetLocalScale(engine::Vector3{scale, scale, scale});
}

}  // namespace Tonvale::UI
