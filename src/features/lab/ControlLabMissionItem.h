#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Tonvale::Models {
class LabMission;
class LabProduct;
class Track;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class CButton;
class CRichText;
class ITrackPlayList;
class IZuzuLabProductComplete;

// Stand-in until the lab cards land: one lab mission of the lab's mission list with its number and
// track, its state marks and a play button that opens the pre-play options through the scene. It lacks
// the goals and their progress, the cover, the audio preview, the story and song-list buttons and the
// report and promotion block of the last mission.
class ControlLabMissionItem : public engine::Component {
public:
    engine::Ref<CRichText> TextMissionNumber;
    engine::Ref<CRichText> TextTrackTitle;
    engine::Ref<engine::Image> ImageBackgroundNormal;
    engine::Ref<engine::Image> ImageBackgroundComplete;
    engine::Ref<engine::GameObject> RectProceeding;
    engine::Ref<engine::GameObject> RectReward;
    engine::Ref<engine::GameObject> RectCompleted;
    engine::Ref<engine::GameObject> RectLocked;
    engine::Ref<CButton> ButtonPlay;

    // The previous mission of the pack is not completed.
    bool IsLocked = false;
    std::shared_ptr<const Models::LabMission> labMission;
    std::shared_ptr<const Models::LabProduct> labProduct;
    std::shared_ptr<const Models::Track> track;
    IZuzuLabProductComplete* iZuzuLabProductComplete = nullptr;
    ITrackPlayList* iTrackPlayList = nullptr;

    engine::Task<void> SetupAsync(Models::LabMission mission, IZuzuLabProductComplete* complete, ITrackPlayList* trackPlayList);
    // Both backgrounds fully transparent, for the list's fade-in.
    void SetTransparent();
    // Preview off.
    void SetStatusDefault() {}

private:
    engine::Subscription clickPlay;
};

}  // namespace Tonvale::UI
