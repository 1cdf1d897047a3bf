#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "models/course/RankingDarkMoon.h"

namespace engine {
class Sprite;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlUserProfile;

// One row of the dark-moon ranking: the player's profile, the place and the best total score; the first
// three places have their own backgrounds and place colours.
class ControlDarkMoonRankItem : public engine::Component {
public:
    static constexpr std::array<engine::Color, 3> COLOR_RANKING = {
        engine::Color{0.83f, 0.8f, 1.0f, 1.0f}, engine::Color{1.0f, 0.98f, 0.85f, 1.0f}, engine::Color{0.9f, 0.94f, 1.0f, 1.0f}};

    void InitRanking(Models::RankingDarkMoon ranking, int32_t index);
    void RefreshUI();

    engine::Ref<UI::ControlUserProfile> ControlUserProfile;
    engine::Ref<CRichText> TextRank;
    engine::Ref<CRichText> TextScore;
    engine::Ref<CImage> ImageBG;
    // First, second, third place, then the others.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteBGList;
    // Over the row; nothing is bound to it.
    engine::Ref<CButton> ButtonSelf;

    std::optional<Models::RankingDarkMoon> RankingDarkMoon;
    int32_t Index = 0;
};

}  // namespace Tonvale::UI
