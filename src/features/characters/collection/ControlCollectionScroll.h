#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/characters/ConstellationCharacter.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlReverseUI;

// One entry of the collection's character list: the portrait and, for an owned character, its level,
// reverse badge (glowing when the step's experience is full), representative mark and alarm badge; a
// character not owned shows a lock instead.
class ControlCollectionScrollItem : public engine::Component {
public:
    static constexpr std::string_view LevelFormat = "Lv {0}";

    // Set in the template.
    engine::Ref<CRichText> TextLevel;
    engine::Ref<engine::RectTransform> RectLock;
    engine::Ref<engine::RectTransform> RectCollectionUI;
    engine::Ref<engine::RectTransform> RectDodge;
    engine::Ref<engine::RectTransform> RectSelected;
    engine::Ref<engine::RectTransform> RectRepresentative;
    engine::Ref<CImage> ImageCharacter;
    engine::Ref<UI::ControlReverseUI> ControlReverseUI;
    engine::Ref<CButton> ButtonSelf;

    std::shared_ptr<const Models::ConstellationCharacter> ConstellationCharacter;
    std::function<void(ControlCollectionScrollItem&)> actionSelf;

    engine::Task<void> InitScrollItemAsync(const Models::ConstellationCharacter& character,
                                           std::function<void(ControlCollectionScrollItem&)> actionSelected, std::function<void()> actionFinished);
    engine::Task<void> LoadCharacter();
    void RefreshUI();
    void SetUILock(bool on);
    void SetRepresentative(bool on);
    void SetLevel(int32_t level);
    void SetReverse(int32_t reverse, bool isReverseReady);
    void SetDodge(bool on);
    void SetSelected(bool on);

protected:
    void Awake() override;
};

// The collection's character list: one entry per character, loaded together, and the selected entry.
class ControlCollectionScroll : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::ScrollRect> ScrollCharacterList;
    engine::Ref<ControlCollectionScrollItem> ItemTemplate;

    std::vector<engine::Ref<ControlCollectionScrollItem>> controlCollectionScollItemList;
    std::vector<Models::ConstellationCharacter> constellationCharacterList;
    std::function<void(ControlCollectionScrollItem&)> actionSelectedItem;

    ControlCollectionScrollItem* CurrentCollectionScrollItem() const { return currentItem.Get(); }

    void InitAction(std::function<void(ControlCollectionScrollItem&)> action) { actionSelectedItem = std::move(action); }
    // Ends when every entry has loaded its portrait and shown its state, with the entry at `startIndex` selected.
    engine::Task<void> InitScrollList(std::vector<Models::ConstellationCharacter> characters, int32_t startIndex);
    ControlCollectionScrollItem* GetScrollItem();
    // Selects the entry of the character's root key; a character without an entry changes nothing.
    void SetSelectedItem(const Models::ConstellationCharacter& character);
    void RefreshScrollItems();

private:
    engine::Ref<ControlCollectionScrollItem> currentItem;
};

}  // namespace Tonvale::UI
