#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/lab/IZuzuLabPackPreview.h"
#include "features/lab/IZuzuLabProductComplete.h"
#include "features/shop/ITrackPlayList.h"
#include "frame/scenes/Scene.h"
#include "models/play/PlayType.h"
#include "play/options/IGlobalPlayOption.h"

class AnimationController;

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace VodiVoza {
class WebRequest;
}

namespace VodiVoza::UI {
class ControlLinkedMelody;
}

namespace Tonvale::Models {
class LabMission;
class LabProduct;
}  // namespace Tonvale::Models

namespace Tonvale::UI::Extend {
class UIExtendScrollViewFitZuzuLab;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlLabMissionItem;
class ControlLabProductItem;
class ControlProductPackTrackItem;
class ControlLoading;
class ControlRozezuzInfoTutorial;
class ControlRozezuzTutorial;

// The research lab. The product view is a snapping list of lab products whose centred card decides the
// panels below it (start research, its missions, cancel, or an owned product's missions); tapping the
// centred card opens the preview of its pack's tracks. The mission view is a second snapping list of the
// pack's missions with the research button of the centred one. The scene changes lab state through the
// lab requests and reloads the User's lab lists after each change.
class SceneZuzuLab : public VodiVoza::UI::Scene,
                     public IZuzuLabPackPreview,
                     public IZuzuLabProductComplete,
                     public ITrackPlayList,
                     public IGlobalPlayOption {
public:
    static constexpr std::string_view TypeName = "SceneZuzuLab";
    static constexpr std::string_view ClipCloseName = "CTR_ROZEZUZ_CLOSE";
    static constexpr std::string_view TutorialLabProductKey = "pack.earlybird";
    static constexpr std::string_view DiscountSkillKey = "rozezuz.all_cost_discount_except_vizi_help";
    static constexpr float CloseAnimationDelay = 0.1f;
    static constexpr std::string_view DoctorCharacterKey = "character.zuzu";

    enum class LabState : int32_t { SELECT_PRODUCT = 0, PRODUCT_SELECTED = 1, MISSION = 2 };
    // The UI animations in the order of AnimationUi; each plays the clip of its name.
    enum class AnimationUiType : int32_t { CTR_ROZEZUZ_BACKGROUND = 0, CTR_ROZEZUZ_STEP_PACK = 1, CTR_BACKBUTTON = 2 };
    static std::string AnimationUiName(AnimationUiType type);

    // Every currency indicator and every mission indicator.
    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return static_cast<VodiVoza::UI::IndicatorFlags>(1599); }
    std::string SceneTitle() const override { return "rozezuz"; }
    // Reads the parameters "track", "playType", "product" and "labProductID" and starts the opening.
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    // Follows the centred card of the current list and writes the remaining time in the mission view.
    void OnEnterFrame(float elapsedTime) override;
    void OnClose() override {}
    // The device's back key does what the close button does.
    void OnBackKey() override { OnClickClose(); }

    void PreviewPack(int32_t index) override;
    engine::Task<void> ActiveLinkedMelody(int64_t id, Models::ZuzuLabCategory category) override;
    engine::Task<void> ProductCompleted(int64_t labProductID) override;
    void ActiveLoading() override;
    void InactiveLoading() override;
    void ActiveTempPlay(const Models::Track& track) override;
    void SetTracksStatusDefault() override;
    engine::Task<void> PlayOptionCloseAction() override;

    // The price a mission (or a product's report) costs here: the lab discount skill's ratio times the
    // price in single precision, rounded up, while the skill is active.
    static int64_t LabPrice(int64_t price);

    // Start and cancel research on the targeted product; pay the targeted mission.
    engine::Task<void> SelectPack();
    engine::Task<void> UnSelectPack();
    engine::Task<void> ResearchMission();
    // Opens the mission view of a pack.
    engine::Task<void> SetStateMission(int64_t packID);
    // The close button's rule.
    void OnClickClose();
    engine::Task<void> ClickButtonClose();
    engine::Task<void> ClickButtonInfoTutorial();
    // What a short-of-money player is offered for a currency key.
    static engine::Task<void> ShowLessMoney(std::string moneyType);

    // The template's parts.
    engine::Ref<engine::Image> ImageBackground;
    // The lab's doctor.
    engine::Ref<engine::Component> ControlCharacterDoctorZuzu;
    engine::Ref<::AnimationController> AnimationClose;
    std::vector<engine::Ref<::AnimationController>> AnimationUi;
    engine::Ref<engine::GameObject> StepPack;
    engine::Ref<engine::GameObject> RectSelectPack;
    engine::Ref<engine::GameObject> RectPackSelected;
    engine::Ref<engine::GameObject> RectProgress;
    engine::Ref<engine::GameObject> RectNotProgress;
    engine::Ref<engine::GameObject> RectNotCompletedPack;
    engine::Ref<engine::GameObject> RectCompletedPack;
    engine::Ref<engine::GameObject> RectCompletedPack2;
    engine::Ref<engine::GameObject> RectPreview;
    engine::Ref<engine::Image> ImagePreviewBackground;
    engine::Ref<engine::GameObject> RectPreviewItems;
    engine::Ref<engine::GameObject> RectTrackParent;
    engine::Ref<engine::GameObject> StepMission;
    engine::Ref<engine::GameObject> RectMissionProgress;
    engine::Ref<engine::GameObject> RectMissionNotProgress;
    engine::Ref<engine::GameObject> RectMissionCompleted;
    engine::Ref<CRichText> TextMissionResearchCost;
    engine::Ref<CRichText> TextMissionResearchCostCuration;
    engine::Ref<engine::Image> ImageResearchMoneyType;
    engine::Ref<engine::Image> ImageMissionDisabled;
    engine::Ref<CRichText> TextMissionRemainTime;
    engine::Ref<engine::GameObject> RectCompleteLabProduct;
    engine::Ref<engine::Image> ImageCompleteLabProductCover;
    engine::Ref<Extend::UIExtendScrollViewFitZuzuLab> ScrollViewProduct;
    engine::Ref<Extend::UIExtendScrollViewFitZuzuLab> ScrollViewMission;
    engine::Ref<engine::HorizontalLayoutGroup> ContentProduct;
    engine::Ref<engine::HorizontalLayoutGroup> ContentMission;
    engine::Ref<ControlLabProductItem> ProductItemTemplate;
    engine::Ref<ControlLabMissionItem> MissionItemTemplate;
    engine::Ref<ControlProductPackTrackItem> TrackItemTemplate;
    engine::Ref<Tonvale::UI::ControlLoading> ControlLoading;
    engine::Ref<VodiVoza::UI::ControlLinkedMelody> ControlLinkedMelody;
    engine::Ref<ControlRozezuzTutorial> ControlTutorial;
    engine::Ref<ControlRozezuzInfoTutorial> InfoTutorial;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonSelectPack;
    engine::Ref<CButton> ButtonCancelPack;
    engine::Ref<CButton> ButtonStartPack;
    engine::Ref<CButton> ButtonStartCompletePack;
    engine::Ref<CButton> ButtonStartCompletePack2;
    engine::Ref<CButton> ButtonResearchMission;
    engine::Ref<CButton> ButtonCloseCompletePopup;
    engine::Ref<CButton> ButtonRozezuzInfoTutorial;

    // The scene's state.
    LabState labState = LabState::SELECT_PRODUCT;
    bool loaded = false;
    engine::Ref<ControlLabProductItem> targetProductItem;
    engine::Ref<ControlLabMissionItem> targetMissionItem;
    std::vector<engine::Ref<ControlLabProductItem>> productItemList;
    std::vector<engine::Ref<ControlLabMissionItem>> labMissionItemList;
    std::vector<engine::Ref<ControlProductPackTrackItem>> productPackTrackItems;
    bool isShowPreview = false;
    bool missionDirecting = false;
    int64_t packID = -1;
    Models::PlayType playType = Models::PlayType::FREE_PLAY;
    std::string dirodivoName;
    int64_t sceneParamlabProductID = 0;
    // The opening has ended: the lists are built and the tutorial and directing have run.
    bool IsOpened = false;
    // The cards of the lists that are in use, from the first.
    int32_t productCount = 0;
    int32_t missionCount = 0;

private:
    engine::Task<void> InitAsync();
    // Sends a lab change under the spinner; a failure is told and the lab drawn from what the server holds.
    engine::Task<bool> SendChange(std::shared_ptr<VodiVoza::WebRequest> request);
    // After a failed step: the products, or the missions in the mission view, as the server holds them.
    engine::Task<void> DrawWhatTheServerHolds();
    engine::Task<void> SetupLabProducts(bool resetGraphic);
    void SetScrollViewIndexToTargetedProduct();
    void labProductTargeted(bool sfx);
    void SetTracks();
    engine::Task<void> SetupLabMission(int64_t missionPackID);
    void labMissionTargeted(bool sfx);
    void CheckTutorial();
    engine::Task<void> SetTutorial();
    void EnterSelectProduct();
    void EnterProductSelected();
    void CloseCompletePanel();
    void BindButtons();
    void RunTask(engine::Task<void> task);
    std::shared_ptr<const Models::LabProduct> TargetProduct() const;
    std::shared_ptr<const Models::LabMission> TargetMission() const;
    bool IsTutorialShowing() const;
};

}  // namespace Tonvale::UI
