#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class UiOutline;
}  // namespace engine

namespace Tonvale {
class INoteInfoReadOnly;
}

namespace Tonvale::UI {

class CRichText;
class ControlNotePanel;

// One chart record on a chart panel: a note's body from its head to its end, or a trigger's marker with
// its label, placed in its lane column at its scroll time.
class ControlNote : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::GameObject> ObjectSelected;
    engine::Ref<engine::Image> ImageBackground;
    engine::Ref<engine::Image> ImageTriggerHead;
    engine::Ref<CRichText> TextTriggerParameter;
    engine::Ref<engine::UiOutline> OutlineTriggerParameter;
    engine::Color ColorShortNote = engine::Color::White();
    engine::Color ColorLongNote = engine::Color::White();
    engine::Color ColorTimeStop = engine::Color::White();

    const INoteInfoReadOnly* NoteInfo() const { return noteInfo; }
    engine::RectTransform* Rect() const { return rect.Get(); }
    bool IsSelected() const { return isSelected.Value(); }
    void SetIsSelected(bool value) { isSelected.SetValue(value); }

    // Shows `noteInfo` on `notePanel` and follows the record's changes.
    void Setup(ControlNotePanel& notePanel, const INoteInfoReadOnly& noteInfo);
    void Refresh();

    // The label of a trigger record ("SPD\n125%"); empty for a note or a trigger without one.
    static std::string TriggerLabel(const INoteInfoReadOnly& noteInfo);
    // The marker colour of a trigger record.
    static engine::Color TriggerColor(const INoteInfoReadOnly& noteInfo);

protected:
    // Shows the selection mark whenever IsSelected changes.
    void Awake() override;

private:
    engine::Ref<ControlNotePanel> notePanel;
    engine::ReactiveProperty<bool> isSelected{false};
    engine::Subscription noteInfoSuscription;
    engine::Subscriptions subscriptions;
    engine::Ref<engine::RectTransform> rect;
    const INoteInfoReadOnly* noteInfo = nullptr;
};

}  // namespace Tonvale::UI
