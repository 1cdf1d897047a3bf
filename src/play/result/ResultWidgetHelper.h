#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"
#include "models/items/ItemAmount.h"
#include "models/items/UpdatedUserItem.h"

namespace engine {
class Component;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Tonvale::Models {
class Exp;
}

namespace Tonvale::PlayResult {

// The reward strip and the experience panel of the play result for the result screens of other features.
class ResultWidgetHelper {
public:
    struct RewardBox {
        engine::Component& Strip;
        // The panel behind the strip, with its caption.
        engine::RectTransform& Box;
    };
    // The reward box centred at `position` of `parent`, showing at most `maxItemCount` slots; the slot
    // template goes under `templates`.
    static RewardBox BuildRewardBox(engine::GameObject& parent, engine::GameObject& templates, engine::Vector2 position, int32_t maxItemCount);
    // The result screens' reward slot (a ControlItem), as a template builder.
    static void BuildRewardSlot(engine::GameObject& root);
    // Fills the strip with what a play end returned; ends at once unless `strip` is one.
    static engine::Task<void> SetupRewardStrip(engine::Ref<engine::Component> strip, std::vector<Models::UpdatedUserItem> updatedUserItems,
                                               std::optional<Models::ItemAmount> teamCompetitionPoint);
    // How many slots the strip shows before its show-all entry; nothing unless `strip` is one.
    static void SetRewardStripMaxItemCount(engine::Ref<engine::Component> strip, int32_t maxItemCount);
    // The experience panel at `position` of `parent`.
    static engine::Component& BuildExperience(engine::GameObject& parent, engine::Vector2 position);
    static engine::Task<void> SetupExperience(engine::Ref<engine::Component> panel, std::shared_ptr<const Models::Exp> exp, bool autoAnimation);
    static engine::Task<void> PlayExpAnimation(engine::Ref<engine::Component> panel);
    // The experience orb that flies from one point to another and bursts, drawn with `picture`, on `root`.
    static engine::Component& BuildExpOrb(engine::GameObject& root, std::string_view picture);
    // Flies the orb from `start` to `end`; `onArrive` runs as it arrives (after 0.5 s), and the orb hides
    // itself 2.25 s later. Ends at once unless `orb` is one.
    static engine::Task<void> MoveExp(engine::Ref<engine::Component> orb, engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> end,
                                      std::function<void()> onArrive);
};

}  // namespace Tonvale::PlayResult
