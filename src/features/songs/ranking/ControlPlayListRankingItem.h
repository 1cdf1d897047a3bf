#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/catalogue/Ranking.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class ControlUserProfile;

// One leaderboard row: rank, profile icon, border, title, nickname and score. The first three places
// have their own background and rank colour; the player's own row glows. A press opens that player's
// public profile.
class ControlPlayListRankingItem : public engine::Component {
public:
    static constexpr int32_t MaxRank = 10000;

    // "-" above MaxRank on the list around the player, the number otherwise.
    static std::string RankText(int32_t rank, bool isMyList);
    // "1,234,567", or "(3) 1,234,567" with perfect notes.
    static std::string ScoreText(int64_t score, int32_t perfectCount);

    // Row `index` of its list: the list around the player counts from startIndex.
    void Setup(const Models::Ranking& ranking, int32_t index, bool isMyList, int32_t startIndex);
    // The rank number alone, styled by its place.
    void SetRanking(int32_t rank);
    void SetScore(int32_t score);

    int32_t index = 0;
    engine::Ref<UI::ControlUserProfile> ControlUserProfile;
    engine::Ref<engine::Image> ImageBG;
    engine::Ref<engine::Text> TextRank;
    engine::Ref<engine::Text> TextScore;
    engine::Ref<engine::Button> Button;
    std::shared_ptr<engine::Sprite> SpriteRank1;
    std::shared_ptr<engine::Sprite> SpriteRank2;
    std::shared_ptr<engine::Sprite> SpriteRank3;
    std::shared_ptr<engine::Sprite> SpriteDefault;
    engine::Ref<engine::ParticleSystem> ParticleMyItem;
    engine::Color ColorRank1{0.83f, 0.8f, 1.0f, 1.0f};
    engine::Color ColorRank2{1.0f, 0.98f, 0.85f, 1.0f};
    engine::Color ColorRank3{0.9f, 0.94f, 1.0f, 1.0f};
    bool isMyItem = false;
    std::optional<Models::Ranking> Ranking;

protected:
    void Awake() override;

private:
    void SetStyle(int32_t rank);
    engine::Task<void> ShowProfile(int64_t userID);
};

}  // namespace Tonvale::UI
