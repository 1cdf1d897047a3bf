#pragma once

#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"

// An infinite list on a canvas, as a scene template would set it up: the scroll view and its facade on
// a viewport whose pivot is its centre, the content as its child, and a row template with a RowView.
namespace scrollkit {

// The owner's item-view component.
class RowView : public engine::Component {
public:
    int shown = -1;
};

struct ListShape {
    bool vertical = true;
    engine::Vector2 viewport{300.0f, 500.0f};
    float itemLength = 100.0f;
    bool cycle = false;
    engine::ScrollRect::MovementType movement = engine::ScrollRect::MovementType::Elastic;
    bool inertia = false;
    bool ownInertia = false;
    bool notTic = false;
};

// Records what the list tells its owner.
class InfiniteList : public Tonvale::UI::IInfiniteScrollAction {
public:
    InfiniteList(engine::GameObject& parent, const ListShape& shape, const std::string& name = "List") {
        auto& list = uikit::MakeRect(parent, name, {}, shape.viewport);
        list.AddComponent<engine::Image>();
        view = &list.AddComponent<Tonvale::UI::Extend::UIExtendInfiniteScrollView>();
        view->vertical = shape.vertical;
        view->horizontal = !shape.vertical;
        view->movementType = shape.movement;
        view->inertia = shape.inertia;
        auto& contentObject = uikit::MakeRect(list, "Content", {}, {0, 0});
        auto& content = uikit::RectOf(contentObject);
        content.SetAnchorMin(shape.vertical ? engine::Vector2{0, 1} : engine::Vector2{0, 0});
        content.SetAnchorMax(shape.vertical ? engine::Vector2{1, 1} : engine::Vector2{0, 1});
        view->content = &content;
        facade = &list.AddComponent<Tonvale::UI::Extend::ControlInfinitieScrollView>();
        facade->infiniteScrollView = view;
        facade->IsCycle = shape.cycle;
        facade->IsVelocityInertia = shape.ownInertia;
        facade->IsNotTicScroll = shape.notTic;
        const engine::Vector2 rowSize =
            shape.vertical ? engine::Vector2{shape.viewport.x, shape.itemLength} : engine::Vector2{shape.itemLength, shape.viewport.y};
        row = engine::Build("RowTemplate", [rowSize](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta(rowSize);
            root.AddComponent<RowView>();
        }, &parent);
        row->SetActive(false);
    }

    // InitScroll, then the records as an owner shows them: reset, jump, bind.
    void Show(int count, int index) {
        facade->InitScroll<RowView>(this, *row, rows, 0);
        Refresh(count, index);
    }
    void Refresh(int count, int index) {
        facade->RefreshScroll(count, index);
        facade->SetScrollIndex(index);
        facade->RefreshAllItem();
    }

    void ScrollTic() override { tics.push_back(facade->GetTicIndex()); }
    void InfiniteScrollItemInit(int index) override {
        inits.push_back(index);
        if (auto& rowView = rows[static_cast<std::size_t>(facade->GetItemIndex(index))]) rowView->shown = index;
    }
    void InfiniteScrollEnd(int index) override { ends.push_back(index); }

    float Position() const { return view->vertical ? view->VerticalNormalizedPosition() : view->HorizontalNormalizedPosition(); }
    void SetPosition(float value) {
        if (view->vertical)
            view->SetVerticalNormalizedPosition(value);
        else
            view->SetHorizontalNormalizedPosition(value);
    }
    engine::Vector3 ContentLocal() const { return view->content->LocalPosition(); }
    // The offset of a logical index's view from the viewport's centre along the axis, in world units.
    float OffsetFromCentre(int index) const {
        engine::GameObject* item = view->GetItem(index);
        const engine::Vector3 at = item->GetTransform().Position();
        const engine::Vector3 centre = view->GetTransform().Position();
        return view->vertical ? at.y - centre.y : at.x - centre.x;
    }

    Tonvale::UI::Extend::UIExtendInfiniteScrollView* view = nullptr;
    Tonvale::UI::Extend::ControlInfinitieScrollView* facade = nullptr;
    engine::Ref<engine::GameObject> row;
    std::vector<engine::Ref<RowView>> rows;
    std::vector<int> tics;
    std::vector<int> inits;
    std::vector<int> ends;
};

}  // namespace scrollkit
