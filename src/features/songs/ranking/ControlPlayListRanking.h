#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/songs/ranking/PlayListRankingType.h"
#include "models/catalogue/Ranking.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tonvale {
class PlayListTrack;
}

namespace Tonvale::UI::Extend {
class ControlInfinitieScrollView;
}

namespace Tonvale::UI {

class ControlLoading;
class ControlPlayListRankingItem;

// The song list's ranking panel: the top list, the rows around the player and the friends of the
// selected chart, fetched in one request each time the panel opens, one list shown by its tab.
class ControlPlayListRanking : public engine::Component, public IInfiniteScrollAction {
public:
    void ScrollTic() override {}
    void InfiniteScrollItemInit(int32_t index) override;
    void InfiniteScrollEnd(int32_t) override {}

    // Shows the panel and loads the ranking of the row's chart in its current mode; a guest is sent to
    // the login popup.
    engine::Task<void> OpenRanking(std::shared_ptr<PlayListTrack> row);
    void SetRankingActive(bool on);
    void SetLunatic(bool lunatic) { isLunatic = lunatic; }
    bool IsRankingActive() const;

    engine::Ref<engine::GameObject> RectMain;
    engine::Ref<engine::Button> ButtonClose;
    engine::Ref<engine::Button> ButtonRefresh;
    engine::Ref<engine::Button> ButtonFriend;
    engine::Ref<engine::Button> ButtonTop;
    engine::Ref<engine::Button> ButtonMy;
    engine::Ref<engine::GameObject> ObjectMarkFriend;
    engine::Ref<engine::GameObject> ObjectMarkTop;
    engine::Ref<engine::GameObject> ObjectMarkMy;
    engine::Ref<engine::GameObject> ObjectRankingItem;
    std::vector<engine::Ref<ControlPlayListRankingItem>> ControlPlayListRankingItemList;
    engine::Ref<Extend::ControlInfinitieScrollView> ControlInfinitieScrollView;
    engine::Ref<UI::ControlLoading> ControlLoading;

    bool IsInitialize = false;
    int32_t StartIndex = 0;
    int32_t MyRankingIndex = -1;
    PlayListRankingType playListRankingType = PlayListRankingType::TOP_25;
    std::vector<Models::Ranking> RankingsMy;
    std::vector<Models::Ranking> RankingsTop;
    std::vector<Models::Ranking> RankingsFriend;
    std::vector<Models::Ranking> ListRankInfo;
    std::shared_ptr<PlayListTrack> currentPlayListTrack;
    bool isLunatic = false;

protected:
    void Awake() override;

private:
    engine::Task<void> LoadRanking();
    void Setup();
    void OnClickTab(PlayListRankingType type);
    void SetListActive(bool on);
    // The chart the panel shows now: the row's map in its current mode, 0 without one.
    int64_t ShownMapID() const;
};

}  // namespace Tonvale::UI
