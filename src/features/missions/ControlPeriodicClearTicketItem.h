#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/Item.h"

namespace engine {
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;

// One ticket of the clear-ticket picker: its picture, the count held and its bonus badge.
class ControlPeriodicClearTicketItem : public engine::Component {
public:
    // The bonus, in percent, that a ticket key's third part names.
    static constexpr std::string_view Bonus100 = "100";
    static constexpr std::string_view Bonus150 = "150";
    static constexpr std::string_view Bonus200 = "200";
    static constexpr std::string_view Bonus250 = "250";
    static constexpr std::string_view Bonus300 = "300";
    // The badge sprites' order within a family (daily, then weekly).
    enum class BadgeIndex : int32_t { X1_5 = 0, X2 = 1, X2_5 = 2, X3 = 3 };

    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<CImage> ImageSelf;
    engine::Ref<CImage> ImageTicket;
    std::shared_ptr<engine::Sprite> SpriteDailyTicket;
    std::shared_ptr<engine::Sprite> SpriteWeeklyTicket;
    engine::Ref<CImage> ImageBonus;
    // Daily x1.5, x2, x2.5, x3, then weekly x1.5, x2, x2.5, x3.
    std::array<std::shared_ptr<engine::Sprite>, 8> SpriteBonus;
    engine::Ref<engine::Text> TextCount;
    engine::Ref<CButton> Button;
    engine::Ref<engine::RectTransform> RectSelected;

    std::optional<Models::Item> itemSelf;
    std::function<void(const Models::Item&)> ActionSelf;

    // The third part of a "kind.period.bonus" key, or empty for a key of fewer parts.
    static std::string_view BonusPart(std::string_view key);
    // The badge a bonus part shows: none for "100" and for an unknown part (logged).
    static std::optional<BadgeIndex> BadgeOf(std::string_view bonusPart);

    // Keeps both, draws the row and deselects it.
    engine::Task<void> Setup(Models::Item item, std::function<void(const Models::Item&)> action);
    void SetSelected(bool selected);
    const std::optional<Models::Item>& GetItemSelf() const { return itemSelf; }

protected:
    void Awake() override;

private:
    void Draw();
};

}  // namespace Tonvale::UI
