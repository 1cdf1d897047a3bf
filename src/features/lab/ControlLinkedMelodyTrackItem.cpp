/*
 * Scales a track card by its place on screen and loads its cover. Setup stores the values the list
 * and the frame update rely on, then waits for the picture. The update measures one rectangle and
 * scales another, so the card follows scrolling without being told.
 */
#include "features/lab/ControlLinkedMelodyTrackItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/lab/LabCardParts.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "net/User.h"

namespace Tonvale::UI {

// Computes the peak position in screen pixels, then lowers the scale in proportion to the distance
// from it. At width 1280 and point 0 the peak is 640: x = 640 gives 1, x = 480 gives 0.75, and
// from x = 320 outwards the result stays at 0.5. A point of 128 on a 1920-wide screen moves the
// peak to 960 + 192 = 1152.
float ControlLinkedMelodyTrackItem::ScaleAt(float x, float screenWidth, float point) {
    const float target = screenWidth * 0.5f + point * screenWidth / 1280.0f;
    // Keeps the division below away from zero, for instance with a screen width of 0.
    if (target <= 0.0f) return 1.0f;
    return std::clamp(1.0f - std::fabs(target - x) / target, 0.5f, 1.0f);
}

engine::Task<void> ControlLinkedMelodyTrackItem::SetupAsync(int64_t trackID, int32_t index, float point) {
    // Stored before the track lookup, so the list can use the ID and index even when no cover can
    // be loaded.
    TrackID = trackID;
    Index = index;
    targetPoint = point;
    const auto user = Global::User();
    const Models::Track* track = user ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; }) : nullptr;
    if (!track || !RawImageAlbumCover) co_return;
    co_await LabCards::LoadCover(engine::Ref<engine::Component>(*this), RawImageAlbumCover, track->CoverFileName, false);
}

engine::Task<void> ControlLinkedMelodyTrackItem::SetupAsync(float point) {
    // The next Update picks up the new point; no reload is needed.
    targetPoint = point;
    co_return;
}

void ControlLinkedMelodyTrackItem::SetUISelected(bool selected) {
    if (ImageSelected) ImageSelected->GetGameObject().SetActive(selected);
    if (ImageBorder) ImageBorder->GetGameObject().SetActive(!selected);
}

void ControlLinkedMelodyTrackItem::Update() {
    if (!RectSelf || !RectChild) return;
    // The UI camera, when the card's canvas draws through one; an overlay canvas is in screen pixels.
    const engine::Camera* camera = nullptr;
    const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    if (canvas) canvas = canvas->RootCanvas();
    if (canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay)
        camera = canvas->worldCamera ? canvas->worldCamera.Get() : VodiVoza::UI::SceneManager::UICamera();
    const float x = engine::RectTransformUtility::WorldToScreenPoint(camera, RectSelf->Position()).x;
    const float scale = ScaleAt(x, static_cast<float>(engine::Screen::Width()), targetPoint);
    RectChild->SetLocalScale(engine::Vector3{scale, scale, scale});
}

}  // namespace Tonvale::UI
