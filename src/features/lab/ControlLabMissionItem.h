#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/Subscription.h"
#include "features/lab/LabCardParts.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Sprite;
}  // namespace engine

namespace VodiVoza {
class WebRequest;
}

namespace Tonvale::Models {
class LabMission;
class LabProduct;
class Track;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlPackIconLoader;
class ITrackPlayList;
class IZuzuLabProductComplete;

// One lab mission of the lab's mission list: pack, number, track and artist, the two goals with their
// progress, the state marks, the cover, the audio preview, the play, story and song-list buttons; the
// pack's last mission also carries the report and promotion block that completes the product. Set up
// without an owner it shows a mission of the after-play notice as ready to be paid.
class ControlLabMissionItem : public engine::Component {
public:
    engine::Ref<CRichText> TextPackTitle;
    engine::Ref<CRichText> TextMissionNumber;
    engine::Ref<CRichText> TextTrackTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<CRichText> TextCategory0;
    engine::Ref<CRichText> TextProgress0;
    engine::Ref<CRichText> TextCategory1;
    engine::Ref<CRichText> TextProgress1;
    engine::Ref<engine::GameObject> RectProceeding;
    engine::Ref<engine::GameObject> RectReward;
    engine::Ref<engine::GameObject> RectCompleted;
    engine::Ref<engine::GameObject> RectLocked;
    engine::Ref<engine::Image> ImageBackgroundNormal;
    engine::Ref<engine::Image> ImageBackgroundComplete;
    engine::Ref<engine::Image> ImageBackgroundGlow;
    engine::Ref<engine::RawImage> RawImageCover;
    engine::Ref<CButton> ButtonStory;
    engine::Ref<CButton> ButtonPlay;
    engine::Ref<CButton> ButtonGoPlaylist;
    engine::Ref<CButton> ButtonPlayPreview;
    engine::Ref<engine::Image> ImagePlay;
    std::shared_ptr<engine::Sprite> SpritePlay;
    std::shared_ptr<engine::Sprite> SpritePause;
    // The last mission's report and promotion block.
    engine::Ref<UI::ControlPackIconLoader> ControlPackIconLoader;
    engine::Ref<engine::GameObject> ObjectLastMission;
    engine::Ref<CRichText> TextReportPrice;
    engine::Ref<engine::Image> ImageMoneyType;
    engine::Ref<CButton> ButtonReport;
    engine::Ref<CRichText> TextPassMoneyPrice;
    engine::Ref<engine::Image> ImageMoneyPassMoneyType;
    engine::Ref<engine::GameObject> RectMoneyPass;
    engine::Ref<CButton> ButtonPassMoney;
    engine::Ref<engine::Image> ImageDisableReport;
    engine::Ref<engine::Image> ImageReportComplete;
    engine::Ref<engine::Image> ImageCaution;

    // The previous mission of the pack is not completed.
    bool IsLocked = false;
    std::shared_ptr<const Models::LabMission> labMission;
    // The first product of the mission's pack, and the pack's track at the mission's order.
    std::shared_ptr<const Models::LabProduct> labProduct;
    std::shared_ptr<const Models::Track> track;
    IZuzuLabProductComplete* iZuzuLabProductComplete = nullptr;
    ITrackPlayList* iTrackPlayList = nullptr;
    LabCards::PreviewSwitch preview;

    // The card of the lab scene's mission list.
    engine::Task<void> SetupAsync(Models::LabMission mission, IZuzuLabProductComplete* complete, ITrackPlayList* trackPlayList);
    // The card of the after-play notice: the mission shown as ready to be paid, without the last block.
    engine::Task<void> SetupAsync(Models::LabMission mission);
    // Both backgrounds and the cover fully transparent, for the list's fade-in.
    void SetTransparent();
    // Preview off.
    void SetStatusDefault();

    // Report the product, or buy it for its promotion price; each asks first and checks the currency.
    engine::Task<void> Report(int64_t labProductID);
    engine::Task<void> PassMoney(int64_t labProductID);
    // The song-list shortcut, offered while the free-play goal is not reached.
    engine::Task<void> GoPlaylist();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Task<void> Setup(Models::LabMission mission, bool forNotice);
    void SetupLastMissionUI();
    engine::Task<void> CompleteProduct(std::string questionKey, std::string moneyType, int64_t price,
                                       std::shared_ptr<VodiVoza::WebRequest> request);

    engine::Subscription clickStory;
    engine::Subscription clickPlay;
    engine::Subscription clickGoPlaylist;
    engine::Subscription clickPreview;
    engine::Subscription clickReport;
    engine::Subscription clickPassMoney;
};

}  // namespace Tonvale::UI
