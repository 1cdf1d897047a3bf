#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"
#include "frame/scenes/Scene.h"
#include "models/catalogue/Track.h"
#include "models/items/RewardItem.h"
#include "models/story/UserZovePart.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "play/options/IGlobalPlayOption.h"

class AnimationController;

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class RawImage;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlTuneAstra;
class ControlZoveStageMission;
class Rotate;

// One part of the story mode: its stages as nodes on a circle around the part's cover, a spoke to each node
// and a tree that fills with the share of completed stages. A node recalls its stage with a picked track and
// opens the play; once every stage is completed the part is completed at its price, its ending story plays
// once and the part select reveals it. The scene reads the states from User and changes none itself.
class SceneZoveStageSelect : public VodiVoza::UI::Scene, public IGlobalPlayOption {
public:
    static constexpr std::string_view TypeName = "SceneZoveStageSelect";
    static constexpr std::string_view clipName = "SCENE.zoveStageSelect";
    static constexpr float AnimOpenDelay = 0.5f;
    static constexpr float TuneAstraOpenDelay = 0.2f;
    // The radius of the node circle.
    static constexpr float TuneAstraLength = 200.0f;
    static constexpr std::size_t MaxStages = 8;

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override {
        return VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR;
    }
    std::string SceneTitle() const override { return "zove_stage_select"; }
    // Reads the part and the return from a play, shows the header and starts the opening.
    void OnInit(const VodiVoza::UI::ISceneParameters& parameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    // The back key leaves as the back button does, while that button takes taps.
    void OnBackKey() override;
    // Music back on, the preview paused.
    engine::Task<void> PlayOptionCloseAction() override;

    // Reloads the story mode and binds a node to each stage of the part.
    engine::Task<void> RefreshAstras();
    // Opens the mission panel of a recallable stage.
    void SetStageMission(const Models::ZoveStage& stage);
    // The play-option popup of a stage play with the picked track.
    void BasicPlaySetup(const Models::ZoveStage& zoveStage, const Models::Track& track, Models::RewardItem cost);
    // The closing: gears down, the open clip backwards.
    engine::Task<void> CloseAinm();
    // The part's completion at its price, its ending story once, then the part select.
    engine::Task<void> RecoverClick();
    engine::Task<void> BackButtonClick();

    // The part's header: percentage, tree, price, complete button, subtitle and message.
    void SetUI(bool immediately);
    // Sets the node directions for `count` stages and turns the spokes at them; other counts change nothing.
    void SetControlVec(int32_t count);
    // The part's stages: those of its track, in list order.
    std::vector<Models::ZoveStage> Stages() const;

    engine::Ref<CButton> ButtonBack, ButtonHome, ButtonStory, ButtonRecover, ButtonGuide;
    engine::Ref<CImage> ImageMoneyType, ImageCompleteText;
    engine::Ref<engine::Image> ImageBlindLoading, ImageTree, ImageCoverMask, ImageCompleteGlow;
    engine::Ref<engine::RawImage> RawImageCover;
    std::vector<engine::Ref<UI::Rotate>> RotateDeco;
    std::vector<engine::Ref<engine::Image>> ImageProgress;
    std::vector<engine::Ref<engine::RectTransform>> RectProgress;
    engine::Ref<CRichText> TextProgress, TextPrice, TextMessage, TextSubtitle;
    engine::Ref<engine::ParticleSystem> UIParticleCompleteEffect;
    engine::Ref<engine::RectTransform> RectPrice, RectAstraParent;
    engine::Ref<ControlTuneAstra> PrefabItem;
    engine::Ref<UI::ControlZoveStageMission> ControlZoveStageMission;
    engine::Ref<::AnimationController> anim;

    std::vector<engine::Ref<ControlTuneAstra>> ControlTuneAstras;
    engine::Ref<ControlTuneAstra> selectControlTuneAstra;
    std::optional<Models::ZovePart> ZovePart;
    std::optional<Models::UserZovePart> UserZovePart;
    int64_t zoveTrackID = 0;
    int64_t zovePackID = 0;
    bool isBackGame = false;
    bool isClear = false;
    bool isPlayCountClear = false;
    bool isZovePartClear = false;
    int32_t completeIndex = -1;
    int32_t playCountIndex = -1;
    std::array<engine::Vector2, MaxStages> controlVec{};
    // The percentage last shown, and whether the opening has ended.
    int32_t percent = 0;
    bool isReady = false;

protected:
    void OnDestroy() override;

private:
    using VodiVoza::UI::Scene::Start;
    void Start(engine::Task<void> task);
    void BindButtons();
    engine::Task<void> InitAsync();
    engine::Task<void> LoadCover(std::string filename);
    engine::Task<void> LoadAnim();
    engine::Task<void> RecoverAnim();
    engine::Task<void> RotateDecoEvent(std::size_t index, bool start);
    bool PartComplete() const;
};

}  // namespace Tonvale::UI
