#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

class ControlBackgroundBase;

// Shows one background template by content key under itself. Each key is made at most once: a
// background that is switched away from is hidden and shown again from the cache, never destroyed
// while the generator lives.
class ControlBackgroundGenerator : public engine::Component {
public:
    static constexpr const char* NotFoundFormat = "해당 배경이 없습니다 : {0}";

    // The background shown, or empty.
    engine::Ref<UI::ControlBackgroundBase> ControlBackgroundBase;
    std::map<std::string, engine::Ref<UI::ControlBackgroundBase>> controlBackgroundsList;

    // Keys are not case-sensitive: the lower-cased key is loaded.
    engine::Task<void> SetupAsync(std::string key);
    // A key without a template is logged and keeps the current background.
    engine::Task<void> LoadBackground(std::string addressableKey);

private:
    static engine::Task<void> LoadCore(engine::Ref<ControlBackgroundGenerator> self, std::string addressableKey);
    void HideShown();
};

}  // namespace Tonvale::UI
