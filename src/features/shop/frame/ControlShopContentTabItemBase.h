#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

// Plays "sfx/sfx_tab".
void PlayShopContentTabSfx();

// A sub-tab button of a shop content, standing for one value of the content's enum T: its highlight,
// its new-item badge and a select callback. A press plays "sfx/sfx_tab" and calls the callback.
template <class T>
class ControlShopContentTabItemBase : public engine::Component {
public:
    using Action = std::function<void(ControlShopContentTabItemBase<T>&)>;

    void Awake() override {
        if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickTab(); }));
    }

    void SetAction(Action action) { actionSelectTab = std::move(action); }
    // Shows or hides the highlight, then redraws the rest (the badge).
    void SetUISelect(bool isSelected) {
        if (RectSelect) RectSelect->GetGameObject().SetActive(isSelected);
        RefreshUI();
    }
    bool IsSelected() const { return RectSelect && RectSelect->GetGameObject().ActiveSelf(); }
    void OnClickTab() {
        PlayShopContentTabSfx();
        if (actionSelectTab) actionSelectTab(*this);
    }
    virtual void RefreshUI() {}

    T Type{};
    engine::Ref<engine::RectTransform> RectSelect;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::RectTransform> RectAlarm;
    Action actionSelectTab;
};

}  // namespace Tonvale::UI
