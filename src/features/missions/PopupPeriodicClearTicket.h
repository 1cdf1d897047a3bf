#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/items/Item.h"
#include "models/missions/MissionType.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlPeriodicClearTicketItem;
class PopupPeriodicClearTicket;
class RectRebuildLayout;

struct PopupPeriodicClearTicketArgs : VodiVoza::IPopupArgs<PopupPeriodicClearTicket> {
    explicit PopupPeriodicClearTicketArgs(Models::MissionType type) : ticketType(type) {}
    // DAILY lists the daily tickets, any other value the weekly ones.
    Models::MissionType ticketType;
};

// The clear-ticket picker: one row a released ticket of the period, with the count held and its bonus;
// after it closes the caller reads Result, the ticket chosen and its bonus factor.
class PopupPeriodicClearTicket : public Popup, public VodiVoza::IPopupSetupAsync<PopupPeriodicClearTicket> {
public:
    static constexpr std::string_view TypeName = "PopupPeriodicClearTicket";
    // The template key of a ticket row.
    static constexpr std::string_view RowTemplate = "periodic_clear_ticket_item";
    // A key's bonus percentage is divided by this.
    static constexpr float DefaultMagnification = 100.0f;
    static constexpr int32_t DefaultPadding = 30;

    std::string PopupTitle() const override { return "periodicclearticket"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPeriodicClearTicket>> popupArgs) override;

    // Half the room left when the view is wider than its rows (rounded toward zero), else DefaultPadding.
    static int32_t CentredPadding(float viewWidth, float contentWidth);
    // The bonus factor of a ticket key: its third part over DefaultMagnification; 1 for a key without one.
    static float BonusMagnificationOf(std::string_view key);

    const std::optional<Models::Item>& GetSelectedItem() const { return SelectedItem; }
    float GetTicketBonusMagnification() const { return bonusMagnification; }
    // The row's choice: marks it, names it and lets apply through when the player holds it.
    void SelectItemAction(const Models::Item& item);
    // Apply: with a held ticket chosen, asks, and on yes keeps the factor and closes with Result true.
    engine::Task<void> ApplyAsync();

    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonApply;
    engine::Ref<CRichText> TextSelectedName;
    engine::Ref<CRichText> TextDescription;
    engine::Ref<engine::ScrollRect> ScrollView;
    engine::Ref<engine::HorizontalLayoutGroup> LayoutGroup;
    engine::Ref<UI::RectRebuildLayout> RectRebuildLayout;

    std::vector<engine::Ref<ControlPeriodicClearTicketItem>> ControlPeriodicClearItemList;
    std::optional<Models::Item> SelectedItem;
    float bonusMagnification = 1.0f;
    bool Result = false;

protected:
    void Awake() override;

private:
    static bool Holds(const Models::Item& item);
    bool isAsking = false;
};

}  // namespace Tonvale::UI
