#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Track.h"

namespace engine {
class AudioClip;
class RawImage;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class SceneZoveStageSelect;

// One candidate song of a stage's mission panel: cover, title, artist and its preview. Choosing it recalls
// the stage with this song at the stage's astral-melody cost, shows the stage's story once and opens the play.
class ControlZoveStageItem : public engine::Component {
public:
    // Fills the item and calls `onFinish` once its cover and its preview are done, loaded or not.
    engine::Task<void> SetupAsync(SceneZoveStageSelect& scene, int64_t trackID, int64_t zoveStageID, std::function<void()> onFinish);
    engine::Task<void> LoadCover(Models::Track track, std::function<void()> onFinished);
    // The recall of the stage with this song.
    engine::Task<void> SelectTrack();
    // The music back on, the preview paused.
    void ResetBGM();

    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<CButton> ButtonPlay;
    engine::Ref<CRichText> TextTitle, TextArtist;
    engine::Ref<UI::SceneZoveStageSelect> SceneZoveStageSelect;
    std::optional<Models::Track> track;
    int64_t zoveStageID = 0;
    int64_t trackID = 0;
    std::shared_ptr<engine::AudioClip> cilp;

protected:
    void Awake() override;

private:
    void SetPanelBlind(bool shown);
};

}  // namespace Tonvale::UI
