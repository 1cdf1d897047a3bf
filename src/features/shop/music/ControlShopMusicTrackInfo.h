#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/shop/ProductBundle.h"

namespace engine {
class AudioClip;
class AudioSource;
class RawImage;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;
class ControlPackIconLoader;
class ControlShopTrackPreviewItem;
class ControlShopTrackPreviewScrollView;

// The music shop's track panel: the cover, pack icon and levels of one track, the recycling list of the
// tracks on offer and a looping preview of the tapped track, which pauses the scene music while it plays.
// It tells its owner where the list came to rest, and follows the owner's product selection.
class ControlShopMusicTrackInfo : public engine::Component {
public:
    engine::Ref<engine::RectTransform> RectMianRoot;
    engine::Ref<engine::RawImage> ImageTrackCover;
    engine::Ref<engine::AudioSource> audioSource;
    // One per difficulty mode, in mode order.
    std::vector<engine::Ref<CRichText>> TextLevelList;
    engine::Ref<UI::ControlPackIconLoader> ControlPackIconLoader;
    engine::Ref<UI::ControlShopTrackPreviewScrollView> ControlShopTrackPreviewScrollView;
    std::string currentTrackPreview;
    std::string currentCoverFileName;
    bool isCurrentTrackPreviewPlaying = false;
    bool isSceneBgmPlaying = false;
    bool isScenePreviewPlaying = false;
    std::vector<Models::Pack> packList;
    std::vector<Models::Track> trackList;
    // The owner's: the pack and track the list came to rest on or that was tapped.
    std::function<void(std::optional<Models::Pack>, std::optional<Models::Track>)> actionScrollEnd;

    // Once, by the music content: samples the scene's music and sets up the list.
    void Init();
    void LoadTrackItemsFromPackList(const std::vector<Models::Pack>& packs);
    void LoadTrackItemsFromTrackList(const std::vector<Models::Track>& tracks);
    void LoadTrackItemsFromProductBundle(const Models::ProductBundle& bundle);
    // The owner selected a product: the list moves to it and shows its track without playing it.
    void ActionSelectShopItemPack(const Models::Pack& pack);
    void ActionSelectShopItemTrack(const Models::Track& track);
    // Stops a playing preview and gives the scene its music back.
    void PauseTrackPreview();

    void ActionSelectTrackItem(ControlShopTrackPreviewItem& row);
    void ActionScrollEnd(ControlShopTrackPreviewItem& row);
    void SetTrackLevel(const Models::Track& track);
    void SetUITrack(const Models::Track& track, bool loadPreview);
    void SetScrollNormalize(int32_t index);
    engine::Task<void> LoadTrackCoverAsync(Models::Track track);
    void LoadTrackIcon(const Models::Track& track);
    engine::Task<void> LoadTrackPreviewAsync(Models::Track track);
    void PlayTrackPreview(std::shared_ptr<engine::AudioClip> clip);
    void ResetAllUI();
    void SetUnselectAllUI();

private:
    // Ends the preview's highlight before the list shows another track.
    void DropPreviewSelection();
    void ClearTrackUI();
};

}  // namespace Tonvale::UI
