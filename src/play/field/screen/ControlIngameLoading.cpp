/*
 * Drives a loading view whose bar follows a reactive progress value. Hide only empties the bar and
 * sets a flag; from then on Update runs a clock, feeds it to the animator and at last deactivates
 * the object.
 */
#include "play/field/screen/ControlIngameLoading.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlIngameLoading::Awake() {
    if (ImageLoadingFill) ImageLoadingFill->SetFillAmount(0.0f);
    subscriptions += progress.Subscribe([this](float value) {
        if (ImageLoadingFill) ImageLoadingFill->SetFillAmount(value);
    });
}

void ControlIngameLoading::Setup(const Models::Track& track, std::shared_ptr<engine::Texture> texture) {
    GetGameObject().SetActive(true);
    if (TextTitle) TextTitle->SetText(track.Title);
    if (TextArtist) TextArtist->SetText(track.Artist.Name);
    if (ImageCover) ImageCover->texture = texture;
    if (ImageCoverBack) ImageCoverBack->texture = std::move(texture);
}

void ControlIngameLoading::Hide() {
    isLoaded = true;
    if (ImageLoadingFill) ImageLoadingFill->SetFillAmount(0.0f);
}

void ControlIngameLoading::Update() {
    if (!isLoaded) return;
    playback += engine::Time::DeltaTime();
    if (AnimatorMain) AnimatorMain->SetFloat("phase", playback / DurationSeconds);
    // With a duration of 1 second and frames of 0.25 seconds the phases are 0.25, 0.5, 0.75 and
    // 1.0, and the fourth frame closes the view.
    if (playback < DurationSeconds) return;
    GetGameObject().SetActive(false);
    // Drops the subscription made in Awake, so later progress values no longer move the bar.
    subscriptions.Clear();
}

}  // namespace Tonvale::UI
