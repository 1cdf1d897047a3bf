#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/Color.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneManager.h"
#include "models/catalogue/Pack.h"
#include "play/options/IGlobalPlayOption.h"

class AnimationController;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::Api {
class ApiDarkAreaRanking;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlAstralBonusUI;
class ControlDarkAreaPackIconItem;
class ControlDarkAreaRank;
class ControlDarkareaSelectPack;
class ControlTutorialAnimation;

// The widgets of the course scene, set by its template.
class ControlSceneDarkAreaUI : public engine::Component {
public:
    engine::Ref<CButton> ButtonSelectPack;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonPlay;
    engine::Ref<CButton> ButtonRankReward;
    engine::Ref<CButton> ButtonTutorial;
    engine::Ref<engine::GameObject> ImagePreventTouch;
    engine::Ref<CImage> ImageMainBG;
    std::vector<engine::Ref<::AnimationController>> AnimationUiContorller;
    engine::Ref<::AnimationController> AnimationUiFade;
    engine::Ref<CRichText> TextPriceCost;
    engine::Ref<CImage> ImagePriceCost;
    engine::Ref<engine::GameObject> RectRank;
    engine::Ref<engine::RectTransform> ImageRankBG;
    engine::Ref<engine::GameObject> RectSeasonOn;
    engine::Ref<engine::GameObject> RectSeasonOff;
    engine::Ref<CRichText> TextSeason;
    engine::Ref<CRichText> TextPeriodNotSeason;
    engine::Ref<CRichText> TextAccumulateRank;
    engine::Ref<CRichText> TextThumbRank;
    engine::Ref<CRichText> TextMultiFingerRank;
    engine::Ref<CRichText> TextPeriodSeason;
};

// The course scene's finger-mode switches, difficulty rows and best-course texts. Each finger switch toasts
// the mode it leads to and plays the mode sound; the scene binds what they change.
class ControlDarkAreaModeUI : public engine::Component {
public:
    engine::Ref<CButton> ButtonThumb;
    engine::Ref<CButton> ButtonMultiFinger;
    engine::Ref<CRichText> TextRate;
    engine::Ref<CRichText> TextScore;
    engine::Ref<CRichText> TextMaxCombo;
    engine::Ref<CImage> ImageRank;
    engine::Ref<engine::GameObject> RectThumb;
    engine::Ref<engine::GameObject> RectMultiFinger;
    engine::Ref<engine::GameObject> RectArrow;
    // One each per difficulty position.
    std::vector<engine::Ref<CButton>> ButtonDifficulty;
    std::vector<engine::Ref<CRichText>> TextDifficulty;
    std::vector<engine::Ref<engine::Image>> ImageDifficulty;

protected:
    void Awake() override;
};

// The course mode's lobby: the chosen packs, finger mode and difficulty, the best course, the next draw's
// price, the astral bonus, the running or next season with the player's standings, the ranking board and the
// tutorial. The play button hands the packs and difficulty to the play options, which draw and start.
class SceneDarkArea2 : public VodiVoza::UI::Scene, public IGlobalPlayOption {
public:
    static constexpr std::string_view TypeName = "SceneDarkArea2";
    enum class AnimationUiType : int32_t {
        CTR_DARKAREA_CIRCLE = 0,
        CTR_DARKAREA_PLAY = 1,
        CTR_MODEUI = 2,
        CTR_DARKAREA_RANK = 3,
        CTR_DARKAREA_DECO = 4,
        CTR_BACKBUTTON = 5,
    };
    enum class AnimationFadeType : int32_t { CTR_DARKAREA_FADE = 0 };
    enum class PlayListFingerModeType : int32_t { THUMB = 0, MULTYFINGER = 1 };
    static std::string AnimationName(std::size_t index);

    static constexpr char PackSplit = '$';
    static constexpr float SeasonHeight = 320.0f;
    static constexpr float NotSeasonHeight = 180.0f;
    static constexpr int32_t CloseSeasonNumber = 900;
    static constexpr int32_t DifficultyCount = 8;
    static constexpr float AnimationStagger = 0.05f;
    // How far under its difficulty button the selection arrow sits.
    static constexpr float ArrowDrop = 40.0f;

    SceneDarkArea2();

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override;
    std::string SceneTitle() const override { return "darkarea"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& parameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    // The back key leaves as the back button does, while that button takes taps.
    void OnBackKey() override;

    engine::Task<void> PlayOptionCloseAction() override;
    template <class T>
    engine::Task<void> PlayOptionSceneto(std::shared_ptr<const VodiVoza::UI::ISceneParameters> parameters) {
        co_await VodiVoza::UI::SceneManager::SceneToAsync<T>(std::move(parameters), VodiVoza::UI::SceneLoadingType::NONE, true);
    }

    // Difficulty positions: NORMAL, HARD, HARDPLUS, ABYSS | S_HARD, S_HARDPLUS, CHAOS, COSMOS.
    static int32_t GetModeOrder(int32_t mode);
    static int32_t GetModeUI(int32_t position);
    // The saved form of a selection: each key after its first dot, joined with '$'.
    static std::string PackListSetting(const std::vector<Models::Pack>& packs);

    void SetPreventTouch(bool isOn);
    engine::Task<void> AnimationFadeIn(bool wait);
    engine::Task<void> AnimationFadeOut(bool wait);
    // Applies and saves a selection; the icons load on the frame task runner.
    void SetPackIcon(std::vector<Models::Pack> list);
    engine::Task<void> SetPackIconAsync(std::vector<Models::Pack> list);
    engine::Task<void> SelectPackInit();
    void SetDifficultyMode(int32_t value);
    void SetPriceCostUI();
    engine::Task<void> RefreshDarkAreaRanking();

    void ClickButtonThumb();
    void ClickButtonMultiFinger();
    void ClickButtonDifficulty(int32_t value);
    engine::Task<void> ClickButtonPlay();
    engine::Task<void> ClickButtonBack();
    engine::Task<void> ClickButtonRank();
    engine::Task<void> ClickSelectPack();
    engine::Task<void> ClickButtonTutorial();

    engine::Ref<ControlSceneDarkAreaUI> UI;
    engine::Ref<ControlTutorialAnimation> Tutorial;
    engine::Ref<ControlAstralBonusUI> CTR_AstralBonusUI;
    // The event-banner carousel.
    engine::Ref<engine::Component> ControlEventBannerViewer;
    engine::Ref<ControlDarkAreaModeUI> ModeUI;
    engine::Ref<ControlDarkareaSelectPack> ControlSelectPack;
    engine::Ref<ControlDarkAreaRank> ControlRank;
    std::vector<Models::Pack> selectedPackList;
    std::vector<engine::Ref<ControlDarkAreaPackIconItem>> ControlDarkAreaPackIconItems;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteRank;
    // Kept for the ranking board, which finds the blocker through it.
    engine::Ref<engine::GameObject> ImagePreventTouch;

    // True while the server's current season is 900 or more.
    bool IsCloseSeason = false;
    int32_t mode = 0;
    engine::ReactiveProperty<int32_t> currentDifficultyMode;
    PlayListFingerModeType playListMode = PlayListFingerModeType::THUMB;
    engine::Color UnSelectColor{1.0f, 1.0f, 1.0f, 0.5f};

private:
    engine::Task<void> InitAsync();
    void ButtonInit();
    void UiInit();
    engine::Task<void> AnimationUI(int32_t type, float speed);
    engine::Task<void> ShowTutorial();
    // Blocks touches, hides the groups and plays the full-screen fade before a scene switch.
    engine::Task<void> FadeOutScene();
    void ApplyRankingTexts(const Api::ApiDarkAreaRanking& request);
};

}  // namespace Tonvale::UI
