#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "models/catalogue/Track.h"

namespace engine {
class Animator;
class Image;
class RawImage;
class Texture;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;

// An older loading view: cover, texts and a bar following `progress`; once hidden it drives its animator's
// "phase" from 0 to 1 over DurationSeconds and then goes.
class ControlIngameLoading : public engine::Component {
public:
    float Progress() const { return progress.Value(); }
    void Progress(float value) { progress.SetValue(value); }
    // Shows the view with the track's title, artist and cover.
    void Setup(const Models::Track& track, std::shared_ptr<engine::Texture> texture);
    // Starts the closing phase.
    void Hide();

    engine::Ref<engine::Image> ImageLoadingFill;
    engine::Ref<engine::Animator> AnimatorMain;
    float DurationSeconds = 1.0f;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<engine::RawImage> ImageCoverBack;
    bool isLoaded = false;
    float playback = 0.0f;
    engine::ReactiveProperty<float> progress{0.0f};

protected:
    // The bar starts empty and follows the progress.
    void Awake() override;
    void Update() override;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace Tonvale::UI
