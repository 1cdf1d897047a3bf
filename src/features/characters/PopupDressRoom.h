#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/items/Item.h"

namespace engine {
class RectTransform;
class ScrollRect;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlConstellDressRoomItem;
class PopupDressRoom;

struct PopupDressRoomArgs : VodiVoza::IPopupArgs<PopupDressRoom> {
    // The name part of one of the character's skin keys ("character.{0}"), in any letter case.
    explicit PopupDressRoomArgs(std::string characterSkinName) : CharacterSkinName(std::move(characterSkinName)) {}
    std::string CharacterSkinName;
};

// The skins of one character: every released skin that is not hidden or that the player owns, the worn
// one marked; the selected skin is applied, or its way of being obtained followed.
class PopupDressRoom : public Popup, public VodiVoza::IPopupSetupAsync<PopupDressRoom> {
public:
    static constexpr std::string_view TypeName = "PopupDressRoom";
    // Kept in Korean as the original line; shown in the player's language through its key.
    static constexpr std::string_view MissingCharacterLog = "캐릭터가 존재하지 않습니다. 잘못된 입력입니다.";
    static constexpr std::string_view MissingCharacterKey = "popup.dressroom.nocharacter";

    std::string PopupTitle() const override { return "dressroom"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDressRoom>> popupArgs) override;

    // Set in the template.
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextCount;
    engine::Ref<CRichText> TextApply;
    engine::Ref<CRichText> TextSkinName;
    engine::Ref<engine::ScrollRect> ScrollViewDressRoom;
    engine::Ref<CButton> ButtonDressRoomBack;
    engine::Ref<CButton> ButtonDressRoomApply;
    engine::Ref<ControlConstellDressRoomItem> DressRoomItemTemplate;

    std::vector<engine::Ref<ControlConstellDressRoomItem>> DressRoomItemList;
    std::string characterSkinName;
    std::string RootCharacterKey;
    // Read by the opener: a skin was applied.
    bool IsApply = false;
    engine::Ref<ControlConstellDressRoomItem> SelectedDressRoomItem;

    void ClickButtonDressRoomItem(ControlConstellDressRoomItem* entry);
    engine::Task<void> ClickButtonApply();

    // The released skins of the character by Order; the worn skin key of the character.
    static std::vector<Models::Item> SkinListOf(std::string_view rootCharacterKey);
    static std::string WornSkinKeyOf(std::string_view rootCharacterKey);

protected:
    void Awake() override;

private:
    void RefreshCount();
    bool IsWornAndOwned(const ControlConstellDressRoomItem& entry) const;
    std::string wornSkinKey;
};

// One skin of a character in the dress room: its picture, the lock while not owned and the mark of the
// skin worn now. A press selects it in its popup.
class ControlConstellDressRoomItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<CImage> ImageSelf;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::RectTransform> RectSelected;
    engine::Ref<engine::RectTransform> RectIsUse;
    engine::Ref<engine::RectTransform> RectLock;

    Models::Item Item;
    bool IsUnlock = false;
    engine::Ref<PopupDressRoom> DressRoom;

    engine::Task<void> SetAsync(PopupDressRoom& characterInfo, Models::Item item, bool unlocked, bool isUse, std::function<void()> onFinish);
    // Ownership read again, after the player came back from obtaining the skin.
    void Refresh();
    engine::Task<void> LoadCharacter();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
