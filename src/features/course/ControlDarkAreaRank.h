#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/course/DarkAreaRankType.h"
#include "models/course/DarkAreaRankingInfo.h"
#include "models/course/DarkAreaUserRanking.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

class AnimationController;

namespace engine {
class GameObject;
class RawImage;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::Api {
class ApiDarkAreaRanking;
}

namespace Tonvale::UI {

namespace Extend {
class ControlInfinitieScrollView;
}

class CButton;
class CImage;
class CRichText;
class ControlDarkAreaRewardItem;
class ControlDarkareaRankItem;
class SceneDarkArea2;

// The course season ranking board over the course scene: a tab a ranking (accumulated score, thumb,
// multi-finger), the player's standing and best course, the top list, the season's period and the badges
// of the first three places and the top 100; its reward button opens the season's reward bands.
class ControlDarkAreaRank : public engine::Component, public IInfiniteScrollAction {
public:
    enum class AnimationType : int32_t { CTR_DARKAREA_RANK_BG = 0, CTR_DARKAREA_RANK_FADE = 1 };

    static constexpr std::string_view IconKey = "icon.darkarearanking.{0}.{1}";
    static constexpr std::string_view BorderKey = "iconborder.darkarearanking.{0}.{1}";
    static constexpr std::string_view TitleKey = "title.darkarearanking.{0}.{1}";
    static constexpr std::string_view Top1st = "1st";
    static constexpr std::string_view Top2nd = "2nd";
    static constexpr std::string_view Top3rd = "3rd";
    static constexpr std::string_view Top100 = "100";
    static constexpr int32_t Top1Rank = 0;
    static constexpr int32_t Top2Rank = 1;
    static constexpr int32_t Top3Rank = 2;
    static constexpr int32_t Top100Rank = 3;
    static constexpr std::string_view None = "-";
    static constexpr std::string_view Zero = "0";
    static constexpr float SelectedMoveDelay = 0.1f;
    static constexpr float DefaultSeasonScrollHeight = 360;
    static constexpr float FresSeasonScrollHeight = 580;

    // Keeps the finished request; the board reads it when it opens or changes tab.
    engine::Task<void> InitAsync(std::shared_ptr<Api::ApiDarkAreaRanking> request);
    // Builds the board for the saved tab and shows it; ends when the opening clip ends.
    engine::Task<void> OpenRank();
    engine::Task<void> ClickButtonRankType(DarkAreaRankType type);
    engine::Task<void> ClickButtonBack();
    // Fills the board for one ranking; ends when every cover and badge load has called back.
    engine::Task<void> InitRank(DarkAreaRankType type);
    engine::Task<void> AnimationPlay(float speed, AnimationType type, std::function<void()> onFinished);
    engine::Task<void> LoadAssetSprite(std::string key, std::function<void()> onFinish);
    // Null, with an error line naming the key, when the key was never loaded.
    std::shared_ptr<engine::Sprite> GetAssetSpritePool(const std::string& key) const;
    engine::Task<void> LoadCover(std::string fileName, engine::Ref<engine::RawImage> image, std::function<void()> onFinish);

    // The season reward panel of the tab shown.
    engine::Task<void> OpenOtherReward();
    void ClickOtherRewardBack();

    void ScrollTic() override {}
    void InfiniteScrollItemInit(int32_t index) override;
    void InfiniteScrollEnd(int32_t) override {}

    // A rate in millionths with two decimals at most, the digits beyond dropped: 987,654 shows "98.76%".
    static std::string RateText(int64_t rate);
    // The ranking a tab shows: none for a value outside the three.
    static const Models::DarkAreaRankingInfo* InfoOf(const Api::ApiDarkAreaRanking& request, DarkAreaRankType type);

    engine::Ref<SceneDarkArea2> DarkArea;
    engine::Ref<engine::GameObject> RectMain;
    std::vector<engine::Ref<::AnimationController>> AnimationRank;
    engine::Ref<engine::RectTransform> RectRankingScroll;
    engine::Ref<Extend::ControlInfinitieScrollView> scrollviewTopRank;
    engine::Ref<engine::GameObject> RankItemTemplate;
    engine::Ref<engine::GameObject> RectTotalScore;
    engine::Ref<CRichText> TextAccumulate;
    engine::Ref<CRichText> TextRank;
    engine::Ref<CRichText> TextBestScore;
    engine::Ref<CRichText> TextBestRate;
    engine::Ref<CRichText> TextBestRank;
    engine::Ref<CRichText> TextBestMaxCombo;
    std::vector<engine::Ref<engine::RawImage>> RawImageCovers;
    std::vector<engine::Ref<engine::Component>> ControlDifficultyMarks;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteRankBG;
    std::vector<engine::Ref<CButton>> ButtonRankType;
    engine::Ref<engine::RectTransform> RectRankSelected;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CRichText> TextCurrentSeasonReward;
    engine::Ref<CRichText> TextAccumulateRankingPeriod;
    engine::Ref<engine::GameObject> RectReward;
    std::vector<engine::Ref<CImage>> ImageIcon;
    std::vector<engine::Ref<CImage>> ImageBorder;
    std::vector<engine::Ref<CImage>> ImageTitle;
    std::vector<engine::Ref<CRichText>> TextTitle;
    // The reward panel.
    engine::Ref<engine::GameObject> RectOtherMain;
    engine::Ref<engine::GameObject> RectOtherItemContent;
    engine::Ref<engine::GameObject> RewardItemTemplate;
    engine::Ref<CRichText> TextOtherRewardTitle;
    engine::Ref<CButton> ButtonOtherReward;
    engine::Ref<CButton> ButtonBackOther;

    DarkAreaRankType darkAreaRankType = DarkAreaRankType::ACCUMULATE;
    std::shared_ptr<Api::ApiDarkAreaRanking> DarkAreaRank;
    bool isInit = false;
    std::optional<Models::DarkAreaRankingInfo> RaingkingInfo;
    std::vector<Models::DarkAreaUserRanking> TopList;
    std::vector<engine::Ref<ControlDarkareaRankItem>> ListTopRank;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> AddressamlesSpritePool;
    static constexpr std::array<std::string_view, 10> Rank = {"-", "F", "C", "B", "A", "A+", "S", "S+", "S++", "P"};
    std::vector<engine::Ref<ControlDarkAreaRewardItem>> DarkAreaRewardItemList;

protected:
    void Start() override;

private:
    void FillOwnRecord(DarkAreaRankType type);
    void StartBadgeLoads(std::string_view modeWord);
    void SetPreventTouch(bool isOn);

    int32_t startedLoads = 0;
    int32_t finishedLoads = 0;
    int32_t finishedRewardRows = 0;
};

}  // namespace Tonvale::UI
