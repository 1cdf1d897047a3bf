#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/album/Album.h"
#include "models/catalogue/Track.h"
#include "models/play/IngameEndState.h"

class AnimationController;

namespace engine {
class GameObject;
class Image;
class RawImage;
class Sprite;
}  // namespace engine

namespace Tonvale {
class IngameLogic;
}

namespace Tonvale::UI {

class CRichText;

// One stage of an album run: the chart's cover, title, artist and badge, the grade, rate and score, and
// the all-combo mark. A stage the run did not reach shows grade 0, "0%" and "0", and keeps what the
// album hides of it hidden.
class ControlReziAlbumResultStageItem : public engine::Component {
public:
    static constexpr std::string_view clipName = "CTR_REZI_ALBUM_RESULT_STAGE_ITEM";
    static constexpr float waitDuration = 0.2f;
    static constexpr float textCountingDuration = 0.5f;
    static constexpr float allComboDuration = 0.07f;

    // Set in the template.
    engine::Ref<::AnimationController> AnimationResultStageItem;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteRankList;
    std::shared_ptr<engine::Sprite> SpriteRankBGDefualt;
    std::shared_ptr<engine::Sprite> SpriteRankBGPerfect;
    std::shared_ptr<engine::Sprite> SpriteHiddenCover;
    engine::Ref<engine::GameObject> RectAllCombo;
    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<engine::Image> ImageRank;
    engine::Ref<engine::Image> ImageRankBG;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<CRichText> TextRate;
    engine::Ref<CRichText> TextScore;
    engine::Ref<engine::Component> ControlDifficultyMark;

    std::shared_ptr<IngameLogic> ingameLogic;
    Models::Track track;
    bool isAllCombo = false;
    IngameEndState endState = IngameEndState::DEAD;
    int32_t gradeIndex = 0;
    bool isCoverHidden = false;

    engine::Task<void> SetupAsync(std::shared_ptr<IngameLogic> logic, int32_t mapID, IngameEndState runEndState, Models::Album album);
    engine::Task<void> ShowStageResult();

    // The stage's score from its perfect, great and good counts.
    static int64_t StageScore(const IngameLogic& logic);
    static engine::Task<void> TextCountingRate(engine::Ref<CRichText> text, std::string format, int64_t maxCount);
    static engine::Task<void> TextCountingScore(engine::Ref<CRichText> text, std::string format, int64_t maxCount);
};

}  // namespace Tonvale::UI
