#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/Subscription.h"
#include "models/lab/ZuzuLabCategory.h"
#include "play/options/IGlobalPlayOption.h"

namespace engine {
class AudioClip;
class HorizontalLayoutGroup;
}  // namespace engine

namespace Tonvale::UI {
class CButton;
class CRichText;
class ControlLinkedMelodyTrackItem;
}  // namespace Tonvale::UI

namespace Tonvale::UI::Extend {
class UIExtendScrollViewFitCenterBig;
}

namespace VodiVoza::UI {

// The lab's panel of an owned product's linked melodies or of a mission's curation tracks: a centring
// list of covers whose centred track plays its preview, and a button that starts a paid play of it.
// Downloaded previews are kept while the panel lives; the lab music pauses while it is shown.
class ControlLinkedMelody : public engine::Component, public Tonvale::UI::IGlobalPlayOption {
public:
    engine::Ref<Tonvale::UI::CRichText> TextSub;
    engine::Ref<Tonvale::UI::CButton> ButtonLink;
    engine::Ref<Tonvale::UI::CButton> ButtonBack;
    engine::Ref<Tonvale::UI::Extend::UIExtendScrollViewFitCenterBig> ScrollView;
    engine::Ref<engine::HorizontalLayoutGroup> ScrollViewContent;
    engine::Ref<Tonvale::UI::ControlLinkedMelodyTrackItem> TrackItemTemplate;

    std::vector<engine::Ref<Tonvale::UI::ControlLinkedMelodyTrackItem>> ControlLinkedMelodyTrackItems;
    engine::Ref<Tonvale::UI::ControlLinkedMelodyTrackItem> targetItem;
    bool loaded = false;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> AudioPool;
    Tonvale::Models::ZuzuLabCategory category = Tonvale::Models::ZuzuLabCategory::NONE;
    // The cards in use, from the first.
    int32_t itemCount = 0;

    // Fills the list with a product's linked melodies (LAB_PRODUCT) or a mission's curation tracks
    // (LAB_MISSION) and shows the panel.
    engine::Task<void> SetupAsync(int64_t id, Tonvale::Models::ZuzuLabCategory listCategory);
    engine::Task<void> PlayOptionCloseAction() override { co_return; }
    // Plays the preview from the pool, or downloads it into the pool first.
    engine::Task<void> LoadAudio(std::string fileName);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows the centred card.
    void Update() override;

private:
    void Targeted(bool sfx);
    void StartPlay();

    int64_t setupID = 0;
    // The preview of the card centred last.
    std::string wantedPreview;
    engine::Subscription clickLink;
};

}  // namespace VodiVoza::UI
