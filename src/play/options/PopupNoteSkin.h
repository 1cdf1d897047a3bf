/*
 * Declares the popup that lists note skins and takes the player's choice. Its setup, its OK
 * handler, the shop step and the closing step return tasks, while item and back clicks are plain
 * calls.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

class AnimationController;
class ControlNoteSkinItem;

namespace engine {
class Button;
class GameObject;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

class PopupNoteSkin;
// Adds no fields of its own; the template argument ties these arguments to the popup whose
// SetupAsync accepts them.
struct PopupNoteSkinArgs : VodiVoza::IPopupArgs<PopupNoteSkin> {};

// A grid of the note skins, five to a row; it keeps the picked key and stores nothing.
class PopupNoteSkin : public Popup, public VodiVoza::IPopupSetupAsync<PopupNoteSkin> {
public:
    static constexpr std::string_view TypeName = "PopupNoteSkin";
    static constexpr std::string_view ClipName = "CTR_NOTESKIN_OPEN";
    static constexpr int32_t ItemsPerRow = 5;

    std::string PopupTitle() const override { return "setting_detail_noteskin"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupNoteSkin>> popupArgs) override;
    void ClosePopup() override;

    void OnClickItem(::ControlNoteSkinItem& item);
    engine::Task<void> OnClickOK();
    void OnClickBack();

    engine::Ref<engine::Button> ButtonBack;
    engine::Ref<engine::Button> ButtonOK;
    engine::Ref<engine::GameObject> RowTemplate;
    engine::Ref<engine::GameObject> ItemTemplate;
    engine::Ref<engine::GameObject> RectContent;
    engine::Ref<engine::ScrollRect> ScrollItem;
    // The member has the same name as its type, so the type needs the leading :: to be found at
    // global scope.
    engine::Ref<::AnimationController> AnimationController;
    std::vector<engine::Ref<::ControlNoteSkinItem>> NoteSkinItemList;
    std::string selectKey;
    bool isLoad = false;
    bool ClickOK = false;

protected:
    void Awake() override;

private:
    void RefreshItems();
    // The key is taken by value, so the running task owns its string and does not depend on the
    // caller's.
    engine::Task<void> OpenShopAsync(std::string itemKey);
    engine::Task<void> CloseAsync();
};

}  // namespace Tonvale::UI
