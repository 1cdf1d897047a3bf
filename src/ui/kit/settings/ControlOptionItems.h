#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/Item.h"
#include "models/play/GameMode.h"
#include "models/play/RestrictionMode.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Tonvale {

// One pattern mode of the pattern chooser; its mode is set on the template.
class ControlGameModeItem : public engine::Component {
public:
    using Action = std::function<void(ControlGameModeItem&)>;

    // Keeps the callback; the in-use mark shows for the stored mode.
    void InitAsync(Action action);
    void RefreshItem(Tonvale::GameMode selectedGameMode);

    engine::Ref<engine::Button> ButtonSelf;
    Tonvale::GameMode GameMode = Tonvale::GameMode::NONE;
    engine::Ref<engine::GameObject> RectUsed;
    engine::Ref<engine::GameObject> RectSelected;
    engine::Ref<engine::GameObject> RectLock;
    bool IsLock = false;
    Action ActionButton;

protected:
    void Awake() override;
};

// One rule set of the restriction chooser; its mode is set on the template.
class ControlRestrictionModeItem : public engine::Component {
public:
    using Action = std::function<void(ControlRestrictionModeItem&)>;

    void InitAsync(Action action);
    void RefreshItem(Tonvale::RestrictionMode selectedRestrictionMode);

    engine::Ref<engine::Button> ButtonSelf;
    Tonvale::RestrictionMode RestrictionMode = Tonvale::RestrictionMode::NONE;
    engine::Ref<engine::GameObject> RectUsed;
    engine::Ref<engine::GameObject> RectSelected;
    engine::Ref<engine::GameObject> RectLock;
    bool IsLock = false;
    Action ActionButton;

protected:
    void Awake() override;
};

// One hit-sound set of the hit-sound chooser.
class ControlCharmingItem : public engine::Component {
public:
    using Action = std::function<void(ControlCharmingItem&)>;

    // Keeps item and callback, marks the stored set as in use, loads the preview and shows the selection.
    engine::Task<void> InitAsync(Models::Item item, Action action);
    void RefreshItem(const std::string& selectKey);

    engine::Ref<engine::Image> ImageSelf;
    engine::Ref<engine::Button> ButtonSelf;
    std::optional<Models::Item> Item;
    engine::Ref<engine::GameObject> RectUsed;
    engine::Ref<engine::GameObject> RectSelected;
    engine::Ref<engine::GameObject> RectLock;
    bool IsLock = false;
    Action ActionButton;

protected:
    void Awake() override;
};

}  // namespace Tonvale

// One note skin of the note-skin chooser.
class ControlNoteSkinItem : public engine::Component {
public:
    // Keeps the item, loads its preview, shows the selection, then calls `onFinished`.
    engine::Task<void> InitAsync(Tonvale::Models::Item item, std::string selectKey, std::function<void()> onFinished);
    // The name ("NoteSkin" for a guest), the selected mark and the lock mark.
    void RefreshItem(const std::string& selectKey);

    engine::Ref<engine::Image> ImageSelf;
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextApply;
    engine::Ref<engine::Button> ButtonSelf;
    std::optional<Tonvale::Models::Item> Item;
    engine::Ref<engine::GameObject> RectSelected;
    engine::Ref<engine::GameObject> RectLock;
};

// One entry of the note-speed wheel.
class ControlNoteSpeedItem : public engine::Component {
public:
    // Keeps both and shows the speed in units with one decimal: 3000 shows "3.0".
    void InitItem(int32_t speed, int32_t index);
    // "{0:f1}" of speed / 1000.
    static std::string SpeedText(int32_t speed);

    engine::Ref<engine::Text> TextSpeed;
    engine::Ref<engine::Button> ButtonSelf;
    int32_t Speed = 0;
    int32_t index = 0;
};
