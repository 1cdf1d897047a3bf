#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "models/course/DarkAreaUserRanking.h"

namespace engine {
class Sprite;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlDarkAreaRank;
class ControlUserProfile;

// One player of the course ranking's top list: the profile, the place in the list, the best course's
// score and rate and the accumulated score; a tap opens the player's profile.
class ControlDarkareaRankItem : public engine::Component {
public:
    static constexpr engine::Color ColorRank1{0.83f, 0.8f, 1.0f, 1.0f};
    static constexpr engine::Color ColorRank2{1.0f, 0.98f, 0.85f, 1.0f};
    static constexpr engine::Color ColorRank3{0.9f, 0.94f, 1.0f, 1.0f};

    void InitItem(const Models::DarkAreaUserRanking& ranking, int32_t index);
    void SetDarkAreaRank(ControlDarkAreaRank* board);
    engine::Task<void> ClickButtonOtherUserProfile();

    engine::Ref<UI::ControlUserProfile> ControlUserProfile;
    engine::Ref<CImage> ImageBG;
    engine::Ref<CRichText> TextRanking;
    engine::Ref<CRichText> TextBastScore;
    engine::Ref<CRichText> TextRate;
    engine::Ref<CRichText> TextTotalScore;
    engine::Ref<CButton> ButtonSelf;
    // First, second, third place, others.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteRankBG;

    engine::Ref<ControlDarkAreaRank> DarkAreaRank;
    std::optional<Models::DarkAreaUserRanking> DarkAreaUserRanking;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
