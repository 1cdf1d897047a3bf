#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/play/IngameEndState.h"

namespace engine {
class GameObject;
}

namespace Tonvale {
class IngameLogic;
}

namespace Tonvale::Models {
class UserAlbum;
}

namespace Tonvale::UI {

class CRichText;

// The totals of an album run: the average rate, the summed score and the last stage's max combo, the
// complete or fail banner, and for a new record the gains over the album's previous best.
class ControlReziAlbumResultScore : public engine::Component {
public:
    static constexpr float WaitDuration = 0.5f;
    static constexpr float textCountingDuration = 0.5f;
    static constexpr float newRecordDuration = 0.2f;

    // Set in the template.
    engine::Ref<engine::GameObject> RectNew;
    engine::Ref<CRichText> TextRate;
    engine::Ref<CRichText> TextMaxCombo;
    engine::Ref<CRichText> TextScore;
    engine::Ref<CRichText> TextIntervalRate;
    engine::Ref<CRichText> TextIntervalScore;
    engine::Ref<engine::GameObject> RectComplete;
    engine::Ref<engine::GameObject> RectFail;
    engine::Ref<engine::GameObject> RectNewRecord;
    engine::Ref<engine::GameObject> RectPivot;

    int64_t avgRate = 0;
    int64_t maxCombo = 0;
    int64_t totalScore = 0;
    int64_t intervalAvgRate = 0;
    int64_t intervalScore = 0;
    bool isComplete = false;
    bool isNewRecord = false;

    // An empty list gives zero totals; a new record without the old album gains over nothing.
    void SetupScore(const std::vector<std::shared_ptr<IngameLogic>>& ingameLogicList, IngameEndState endState, bool isNewRecord,
                    const std::optional<Models::UserAlbum>& oldUserAlbum);
    // Counts the totals up and, after WaitDuration, the gains with the new-record mark popping in.
    engine::Task<void> ShowResult();

    static engine::Task<void> TextCountingRate(engine::Ref<CRichText> text, std::string format, int64_t maxCount);
    static engine::Task<void> TextCountingScore(engine::Ref<CRichText> text, std::string format, int64_t maxCount);
};

}  // namespace Tonvale::UI
