#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/album/Album.h"
#include "models/album/AlbumRanking.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

namespace Extend {
class ControlInfinitieScrollView;
}

class CButton;
class CRichText;
class ControlUserProfile;

// One row of an album ranking: rank, profile, total score; the player's own row glows.
class ControlReziAlbumRankingItem : public engine::Component {
public:
    static constexpr int32_t MaxRank = 10000;

    // Fills the row at once.
    engine::Task<void> InitItemAsync(Models::AlbumRanking info, int32_t index, bool isMy, int32_t startIndex);
    // The rank a row shows: in a "my" list from its start index, "-" past MaxRank.
    static std::string RankText(int32_t index, bool isMy, int32_t startIndex);
    static int32_t RankOf(int32_t index, bool isMy, int32_t startIndex) { return isMy ? startIndex + index + 1 : index + 1; }

    // Set in the template.
    engine::Ref<UI::ControlUserProfile> ControlUserProfile;
    engine::Ref<engine::Image> ImageBG;
    engine::Ref<CRichText> TextRank;
    engine::Ref<CRichText> TextScore;
    engine::Ref<CButton> ButtonSelf;
    std::shared_ptr<engine::Sprite> SpriteRank1;
    std::shared_ptr<engine::Sprite> SpriteRank2;
    std::shared_ptr<engine::Sprite> SpriteRank3;
    std::shared_ptr<engine::Sprite> SpriteRankDefalut;
    engine::Ref<engine::ParticleSystem> ParticleMy;
    engine::Color ColorRank1{0.83f, 0.80f, 1.00f, 1.0f};
    engine::Color ColorRank2{1.00f, 0.98f, 0.85f, 1.0f};
    engine::Color ColorRank3{0.90f, 0.94f, 1.00f, 1.0f};

    int32_t index = 0;
    bool IsMyRank = false;
    bool isMyItem = false;
    std::optional<Models::AlbumRanking> Ranking;

protected:
    // A press opens the row's player profile.
    void Awake() override;
};

// The album ranking panel: one request an album, then its season and all-time lists, each as the top
// list or the list around the player, in a recycling list.
class ControlReziAlbumRanking : public engine::Component, public IInfiniteScrollAction {
public:
    void ScrollTic() override {}
    void InfiniteScrollItemInit(int32_t index) override;
    void InfiniteScrollEnd(int32_t) override {}

    // Opens the panel on the album's ranking; the album already held opens again without a request.
    engine::Task<void> SetupAsync(Models::Album album);
    void HideRanking();
    void OnClickButtonSeason();
    void OnClickButtonLegacy();
    void OnClickButtonMy();
    void SetScroll();

    int32_t StartIndex() const { return isShowSeason ? startIndexSeason : startIndexLegacy; }
    int32_t MyRankingIndex() const { return isShowSeason ? myRankingIndexSeason : myRankingIndexLegacy; }
    // The row the list comes to rest on: the player's own (by nickname) in a "my" list with a standing.
    int32_t TargetRow() const;

    // Set in the template.
    engine::Ref<engine::GameObject> RectRanking;
    engine::Ref<engine::GameObject> RankingItemTemplate;
    std::vector<engine::Ref<ControlReziAlbumRankingItem>> RankingItemList;
    engine::Ref<Extend::ControlInfinitieScrollView> ScrollViewRanking;
    engine::Ref<CButton> ButtonSeason;
    engine::Ref<CButton> ButtonLegacy;
    engine::Ref<CButton> ButtonMy;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonRefresh;
    engine::Ref<engine::GameObject> RectActiveSeason;
    engine::Ref<engine::GameObject> RectActiveLegacy;
    engine::Ref<engine::Image> ImageTopBG;
    engine::Ref<engine::Image> ImageMyBG;

    bool IsRankingOpen = false;
    bool isShowSeason = true;
    bool isMy = false;
    std::optional<Models::Album> currentAlbum;
    std::vector<Models::AlbumRanking> topRankingSeason;
    std::vector<Models::AlbumRanking> myRankingSeason;
    std::vector<Models::AlbumRanking> topRankingLegacy;
    std::vector<Models::AlbumRanking> myRankingLegacy;
    const std::vector<Models::AlbumRanking>* currentRankingList = &topRankingSeason;
    int32_t startIndexLegacy = 0;
    int32_t myRankingIndexLegacy = 0;
    int32_t startIndexSeason = 0;
    int32_t myRankingIndexSeason = 0;
    bool isInitializeScroll = false;

protected:
    // Hides the panel and binds the tabs, the toggle, close and refresh.
    void Awake() override;
};

}  // namespace Tonvale::UI
