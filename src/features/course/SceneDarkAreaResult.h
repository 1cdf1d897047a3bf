#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneParameters.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/UnlockedChart.h"
#include "models/characters/Skills.h"
#include "models/course/DarkAreaRecord.h"
#include "models/items/ItemAmount.h"
#include "models/items/UpdatedUserItem.h"
#include "models/play/CourseTrack.h"
#include "models/play/IngameEndState.h"

class AnimationController;

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale {
class IngameLogic;
}

namespace Tonvale::Models {
class Exp;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlDarkAreaResultItem;
class ControlLoading;
class ControlPreventTouch;

// The result of a course run: the stages summed into the course's rate, grade, score and max combo, a row
// per played stage, the course and chart records, the rewards, the character experience, the season's
// cumulated score, the unlocked charts and the skill toasts; OK leads to the dark moon.
class SceneDarkAreaResult : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneDarkAreaResult";
    enum class AnimationType : int32_t { CTR_DARKAREARESULT_FADEIN = 0, CTR_DARKAREARESULT_TOPDECO = 1 };
    static constexpr float StartRewardBoxWidth = 240;
    static constexpr float AddRewardWidth = 106;
    static constexpr int32_t MaxRewardCount = 4;
    static constexpr float TextCountingDelay = 0.5f;
    static constexpr float TextCountingMaxDelay = 0.7f;
    static constexpr float WaitAnim = 0.2f;
    static constexpr float ChallengeRecordWait = 0.3f;
    static constexpr std::array<std::string_view, 8> Difficulty = {"NORMAL", "HARD", "HARD+", "S.HARD", "S.HARD+", "CHAOS", "ABYSS", "COSMOS"};

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::VISIBLE_PROFILE_ALL_INDICATOR; }
    std::string SceneTitle() const override { return "result_darkarea"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    // Leaves as the OK button does, once it takes taps.
    void OnBackKey() override;

    void ClickButtonCumulatingDetail();
    // The cumulated score against the course's score in whole percent: blue with ▲ above 100, plain at
    // 100, red with ▼ below; 0 when the course scored nothing.
    static std::string CumulatingRateText(int64_t cumulatingScore, int64_t totalScore);
    static engine::Task<void> TextCountingPercent(engine::Ref<CRichText> text, std::string format, int64_t maxCount);
    // Counts with thousands separators; `format` is shown only for a zero target.
    static engine::Task<void> TextCountingScore(engine::Ref<CRichText> text, std::string format, int64_t maxCount);

    std::vector<engine::Ref<ControlDarkAreaResultItem>> ResultItems;
    std::vector<engine::Ref<::AnimationController>> AnimationResult;
    engine::Ref<CRichText> TextRate;
    engine::Ref<CRichText> TextNewRecordRate;
    engine::Ref<CRichText> TextScore;
    engine::Ref<CRichText> TextNewRecordScore;
    engine::Ref<CRichText> TextMaxCombo;
    engine::Ref<CRichText> TextNewRecordMaxCombo;
    engine::Ref<CRichText> TextCumulationScore;
    engine::Ref<CRichText> TextCumulatingDetail;
    engine::Ref<CRichText> TextCumulatingDetailClone;
    engine::Ref<CImage> ImageRank;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteResults;
    engine::Ref<engine::GameObject> RectNewRecord;
    engine::Ref<engine::RectTransform> RectCumulatingDetail;
    std::vector<engine::Ref<CButton>> ButtonCumulatingDetail;
    engine::Ref<CButton> ButtonOK;
    engine::Ref<engine::RectTransform> RectRewardBox;
    engine::Ref<engine::Component> ControlScrollRewardItemSimple;
    engine::Ref<engine::Component> ControlExperience;
    engine::Ref<engine::Component> ControlPerformerExp;
    engine::Ref<UI::ControlLoading> ControlLoading;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<engine::GameObject> RectCharacterParent;

    int64_t avgRate = 0;
    int64_t totalScore = 0;
    int64_t MaxCombo = 0;
    int64_t NewRate = 0;
    int64_t NewScore = 0;
    int64_t NewMaxCombo = 0;
    int64_t cumulatingScore = 0;
    int32_t result = 0;
    bool CumulatingDetailOpen = false;
    // The bag the course's end opened the scene with.
    std::shared_ptr<VodiVoza::UI::SceneParameters> OpenedWith;

protected:
    void OnDestroy() override;

private:
    void ReadParameters(const VodiVoza::UI::ISceneParameters& sceneParameters);
    void SetCumulatingUI();
    bool ShowsCumulating() const;
    engine::Task<void> InitAsync();
    engine::Task<void> FadeIn();
    static engine::Task<void> RowFadeIn(engine::Ref<ControlDarkAreaResultItem> row, float delay);
    engine::Task<void> RefreshCharacter(std::shared_ptr<int32_t> finished);
    void CharacterMove();
    void QueueUnlockChartToasts() const;

    std::vector<std::shared_ptr<IngameLogic>> ingameLogics;
    std::vector<Models::CourseTrack> courseTracks;
    IngameEndState endState = IngameEndState::DEAD;
    std::optional<Models::DarkAreaRecord> darkAreaBestRecord;
    std::optional<Models::DarkAreaRecord> previousDarkAreaBestRecord;
    bool darkAreaIsNewRecord = false;
    std::vector<Models::ChallengeRecord> challengeRecords;
    std::vector<bool> challengeRecordIsNews;
    std::vector<Models::UpdatedUserItem> updatedUserItems;
    std::shared_ptr<Models::ItemAmount> teamCompetitionPoint;
    std::vector<Models::UnlockedChart> unlockedCharts;
    std::shared_ptr<Models::Exp> exp;
    bool lunaticMode = false;
    std::optional<Models::Skills> skillTriggeredResult;
    engine::Ref<engine::Component> characterView;
};

}  // namespace Tonvale::UI
