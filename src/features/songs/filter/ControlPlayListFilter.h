#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/songs/PlayListTypes.h"

class AnimationController;

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tonvale::UI {

class ControlPlayListFilterMainCategory;
class ControlPlayListFilterMainCategoryItem;
class ControlPlayListFilterSubCategory;
class ControlPlayListFilterSubCategoryItem;

// The song list's category filter: main-category tabs beside an endless carousel of sub-categories.
// The entry the carousel comes to rest on is applied at once through the scene's handler.
class ControlPlayListFilter : public engine::Component {
public:
    using ActionScrollEnd = std::function<void(Tonvale::PlayListMainCategoryType, std::string)>;

    static constexpr std::string_view CLIP_NAME = "CTR_PLAYLISTFILTER";
    static constexpr float MaxTickTime = 2.0f;
    static constexpr float TickInterver = 0.1f;

    // Runs once a panel; later calls are ignored.
    void Init(Tonvale::PlayListMainCategoryType playListMainCategoryType, std::string filterKey, ActionScrollEnd scrollEnd,
              std::function<void()> close);
    engine::Task<void> DoOpenCategory();
    engine::Task<void> DoCloseCategory();
    // Asks the scene to close, unless something moves or the empty-favourites note holds the panel.
    void ClosePlayListFilter();
    void OnClickCloseCategory() { ClosePlayListFilter(); }
    void ShowEmptyFavoriteTrack();
    void SetCategoryAll();

    Tonvale::PlayListMainCategoryType CurrentPlayListMainCategoryType = Tonvale::PlayListMainCategoryType::ALL;
    std::string CurrentFilterKey;
    bool IsCategoryOpen = false;

    engine::Ref<engine::GameObject> ObjectRoot;
    engine::Ref<::AnimationController> AnimationController;
    engine::Ref<engine::Button> ButtonClose;
    engine::Ref<engine::GameObject> ObjectEmptyFavorite;
    engine::Ref<engine::GameObject> ObjectTouchBlocker;
    engine::Ref<UI::ControlPlayListFilterMainCategory> ControlPlayListFilterMainCategory;
    engine::Ref<UI::ControlPlayListFilterSubCategory> ControlPlayListFilterSubCategory;

    bool isInitialized = false;
    bool isScrollMove = false;
    bool isTrackEmpty = false;
    float tickTime = 0.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnScrollTic();
    void OnScrollEnd(int32_t index);
    void OnClickMainCategory(ControlPlayListFilterMainCategoryItem& tab);
    void OnClickSubCategory(ControlPlayListFilterSubCategoryItem& item);
    // Highlights the category and tweens the carousel to `index`, touches blocked meanwhile.
    engine::Task<void> MoveCategory(Tonvale::PlayListMainCategoryType type, int32_t index);
    bool IsMoving() const;

    ActionScrollEnd actionScrollEnd;
    std::function<void()> actionClose;
};

}  // namespace Tonvale::UI
