/*
 * Draws a ticket row from the item's key and category, and passes clicks on to the action given at
 * setup. The key's third part picks the bonus badge, while the category picks the ticket picture
 * and which half of the badge sprites applies.
 */
#include "features/missions/ControlPeriodicClearTicketItem.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Text.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

// Must equal the number of BadgeIndex values, as it is the offset of the weekly sprites in
// SpriteBonus.
constexpr size_t kBadgeFamily = 4;

}  // namespace

// For "a.b.150" the dots are at 1 and 3, so the part starts at 4 and gives "150"; a fourth part
// would be cut off.
std::string_view ControlPeriodicClearTicketItem::BonusPart(std::string_view key) {
    const size_t first = key.find('.');
    if (first == std::string_view::npos) return {};
    const size_t second = key.find('.', first + 1);
    if (second == std::string_view::npos) return {};
    const size_t third = key.find('.', second + 1);
    return key.substr(second + 1, third == std::string_view::npos ? std::string_view::npos : third - second - 1);
}

std::optional<ControlPeriodicClearTicketItem::BadgeIndex> ControlPeriodicClearTicketItem::BadgeOf(std::string_view bonusPart) {
    if (bonusPart == Bonus150) return BadgeIndex::X1_5;
    if (bonusPart == Bonus200) return BadgeIndex::X2;
    if (bonusPart == Bonus250) return BadgeIndex::X2_5;
    if (bonusPart == Bonus300) return BadgeIndex::X3;
    if (!bonusPart.empty() && bonusPart != Bonus100) Log::Error("clear ticket with an unknown bonus \"{0}\"", std::string(bonusPart));
    return std::nullopt;
}

void ControlPeriodicClearTicketItem::Awake() {
    if (Button)
        AddSubscription(Button->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // Reads the members at click time, so this one subscription serves whatever item the
            // latest Setup stored.
            if (ActionSelf && itemSelf) ActionSelf(*itemSelf);
        }));
}

engine::Task<void> ControlPeriodicClearTicketItem::Setup(Models::Item item, std::function<void(const Models::Item&)> action) {
    itemSelf = std::move(item);
    ActionSelf = std::move(action);
    // Needs itemSelf already stored, as Draw returns early without it.
    Draw();
    SetSelected(false);
    co_return;
}

void ControlPeriodicClearTicketItem::SetSelected(bool selected) {
    if (RectSelected) RectSelected->GetGameObject().SetActive(selected);
}

void ControlPeriodicClearTicketItem::Draw() {
    if (!itemSelf) return;
    const std::shared_ptr<User> user = Global::User();
    const int64_t held = user ? user->GetItemAmount(itemSelf->Key) : 0;
    if (TextCount) TextCount->SetText(std::to_string(held));
    // Any category other than daily is drawn as weekly.
    const bool daily = itemSelf->Category == Models::ItemCategoryType::PERIODICCLEARTICKET_DAILY;
    // The ticket picture goes on its own image; the row's frame keeps its look.
    if (ImageTicket) ImageTicket->SetSprite(daily ? SpriteDailyTicket : SpriteWeeklyTicket);
    if (!ImageBonus) return;
    const std::optional<BadgeIndex> badge = BadgeOf(BonusPart(itemSelf->Key));
    // Also hides a badge left from an earlier item.
    ImageBonus->GetGameObject().SetActive(badge.has_value());
    // A weekly x2 ticket takes 4 + 1, sprite 5.
    if (badge) ImageBonus->SetSprite(SpriteBonus[(daily ? 0 : kBadgeFamily) + static_cast<size_t>(*badge)]);
}

}  // namespace Tonvale::UI
