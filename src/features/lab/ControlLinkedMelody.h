#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "models/lab/ZuzuLabCategory.h"

namespace VodiVoza::UI {

// Stand-in until the linked-melody list lands: the lab's panel of a product's linked melodies or a
// mission's curation tracks. It only keeps what it was asked to show; no list opens and no play starts.
class ControlLinkedMelody : public engine::Component {
public:
    int64_t ID = 0;
    Tonvale::Models::ZuzuLabCategory Category = Tonvale::Models::ZuzuLabCategory::NONE;

    engine::Task<void> SetupAsync(int64_t id, Tonvale::Models::ZuzuLabCategory category) {
        ID = id;
        Category = category;
        co_return;
    }
};

}  // namespace VodiVoza::UI
