/*
 * Declares a panel that keeps its ranking rows, badge sprites and load counters between calls.
 * SetupRankingAsync is the entry point and BackRankingAsync the way out; the scroll view reaches
 * the row data through the IInfiniteScrollAction overrides. Pooled sprites and scroll rows are
 * used again when the panel is reopened, while the ranking list is replaced after a successful
 * request.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/course/RankingDarkMoon.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

class AnimationController;

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Tonvale::Models {
class DarkMoon;
}

namespace Tonvale::UI {

namespace Extend {
class ControlInfinitieScrollView;
}

class CButton;
class CImage;
class CRichText;
class ControlDarkMoonRankItem;
class ControlPreventTouch;

// The dark-moon ranking panel of one finger mode: the player's own standing and best score, the server's
// top list and the badges (icon, border, title) of the first three places and the top 100.
class ControlDarkMoonRank : public engine::Component, public IInfiniteScrollAction {
public:
    // In the three patterns {0} takes the finger mode and {1} one of the place names below.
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

    // Requests, fills and opens the panel; a failed request is shown and the panel stays closed.
    engine::Task<void> SetupRankingAsync(std::shared_ptr<const Models::DarkMoon> darkMoon);
    void SetMyRaning(const Models::RankingDarkMoon* ranking, int32_t formatType, int32_t number);
    void InitRanking();
    engine::Task<void> SetRankRewardAsync();
    engine::Task<void> LoadAssetSprite(std::string key, std::function<void()> onFinish);
    engine::Task<void> BackRankingAsync();
    void OnClickBackRanking();

    void ScrollTic() override {}
    void InfiniteScrollItemInit(int32_t index) override;
    void InfiniteScrollEnd(int32_t) override {}

    engine::Ref<engine::GameObject> RectMainRoot;
    engine::Ref<CButton> ButtonBack;
    // The member has the same name as its type, so the type is written with its scope, here the
    // global one.
    engine::Ref<::AnimationController> AnimationController;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<CRichText> TextMyRank;
    engine::Ref<CRichText> TextMyScore;
    // The three image lists and TextTitleList are indexed by place: first, second, third, then top
    // 100.
    std::vector<engine::Ref<CImage>> ImageIconList;
    std::vector<engine::Ref<CImage>> ImageBorderList;
    std::vector<engine::Ref<CImage>> ImageTitleList;
    std::vector<engine::Ref<CRichText>> TextTitleList;
    engine::Ref<Extend::ControlInfinitieScrollView> ScrollviewRank;
    engine::Ref<engine::GameObject> RankItemTemplate;

    std::shared_ptr<const Models::DarkMoon> currentDarkMoon;
    // The starting value is replaced by \"thumb\" or \"multi\" before any badge key is built.
    std::string rankRewardKey = "acc";
    std::vector<Models::RankingDarkMoon> rankingDarkMoonList;
    std::vector<engine::Ref<ControlDarkMoonRankItem>> rankingDarkMoonItemList;
    bool isScrollInitialzed = false;
    // Filled under the full asset key and only with sprites that did load, so a found entry can be
    // drawn at once.
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> addressamlesSpritePool;

protected:
    void Awake() override;

private:
    // Both counters restart at 0 in SetRankRewardAsync, which waits until finishedLoads has caught
    // up with startedLoads.
    int32_t startedLoads = 0;
    int32_t finishedLoads = 0;
};

}  // namespace Tonvale::UI
