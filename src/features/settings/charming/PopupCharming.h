#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/items/Item.h"

class AnimationController;

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

namespace Tonvale {
class ControlCharmingItem;
}

namespace Tonvale::UI {

class CRichText;
class PopupCharming;

struct PopupCharmingArgs : VodiVoza::IPopupArgs<PopupCharming> {};

// The hit-sound chooser: the sets of the catalogue, owned first; a tap plays the set's sample, OK stores
// the selected set in "CharmingKey", and a locked set offers its obtain route instead.
class PopupCharming : public Popup, public VodiVoza::IPopupSetupAsync<PopupCharming> {
public:
    static constexpr std::string_view TypeName = "PopupCharming";
    static constexpr std::string_view ClipName = "CTR_NOTESKIN_OPEN";

    std::string PopupTitle() const override { return "setting_detail_charming"; }
    void ClosePopup() override;
    // Builds the list, selects the stored set and plays the opening; input is taken once it ends.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCharming>> popupArgs) override;

    // A tap on an entry: selects it and plays its sample; a second tap on a locked one asks to obtain it.
    void ClickCharmingItem(ControlCharmingItem& item);
    void ClickButtonCancel();
    // Stores the selected set and closes; a locked one runs the obtain step instead.
    engine::Task<void> ClickButtonOK();

    // The hit-sound items the list shows, in list order: owned first, each group by order; released
    // ones only, and hidden ones only when owned.
    static std::vector<Models::Item> CharmingCatalogue();

    engine::Ref<::AnimationController> AnimationController;
    engine::Ref<engine::ScrollRect> ScrollCharming;
    engine::Ref<ControlCharmingItem> CharmingItemTemplate;
    engine::Ref<engine::Button> ButtonBack;
    engine::Ref<engine::Button> ButtonOK;
    engine::Ref<CRichText> TextSelectedName;
    engine::Ref<CRichText> TextButtonOK;
    bool ClickOK = false;
    std::string lastCharmingKey;
    std::vector<engine::Ref<ControlCharmingItem>> CharmingItemList;
    engine::Ref<ControlCharmingItem> SelectedCharmingItem;
    bool isLoad = false;

protected:
    void Awake() override;

private:
    engine::Task<void> BuildCharmingList();
    void ShowSelectedItem(ControlCharmingItem& item);
    void RefreshItems();
    engine::Task<void> ObtainAsync(Models::Item item);
    engine::Task<void> CloseAsync();
};

}  // namespace Tonvale::UI
