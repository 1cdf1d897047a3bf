#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "features/songs/PlayListTypes.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace Tonvale::UI {

// One main-category tab of the filter.
class ControlPlayListFilterMainCategoryItem : public engine::Component {
public:
    void DoAnimationChangeTextColor(engine::Color color, float duration);
    void SetAction(std::function<void(ControlPlayListFilterMainCategoryItem&)> action) { actionOnClick = std::move(action); }

    Tonvale::PlayListMainCategoryType CategoryType = Tonvale::PlayListMainCategoryType::ALL;
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Button> Button;
    std::function<void(ControlPlayListFilterMainCategoryItem&)> actionOnClick;

protected:
    void Awake() override;
};

// The filter's column of main-category tabs with the marker of the highlighted one.
class ControlPlayListFilterMainCategory : public engine::Component {
public:
    static constexpr float AnimationDuration = 0.1f;

    // Every tab gets the tap handler and the unselected colour at once.
    void Init(std::function<void(ControlPlayListFilterMainCategoryItem&)> actionOnClickItem);
    void DoAnimationMoveSelectedTab(Tonvale::PlayListMainCategoryType playListMainCategoryType);

    std::vector<engine::Ref<ControlPlayListFilterMainCategoryItem>> ControlPlayListFilterMainCategoryItemList;
    engine::Ref<engine::Transform> SelectedMarker;
    engine::Ref<ControlPlayListFilterMainCategoryItem> lastSelectedItem;
    engine::Color colorSelected{0.89f, 0.88f, 0.94f, 1.0f};
    engine::Color colorUnselected{0.56f, 0.56f, 0.66f, 0.4f};
};

}  // namespace Tonvale::UI
