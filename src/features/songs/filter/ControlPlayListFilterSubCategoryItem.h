#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "ui/kit/lists/ControlPlayListScrollItemBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Tonvale {
class PlayListFilterSubCategoryInfo;
}

namespace Tonvale::UI {

class ControlPackIconLoader;

// One entry of the category filter's carousel: icon, title, lock state and the pack, new, ad-play, team
// bonus and super bonus tags.
class ControlPlayListFilterSubCategoryItem : public ControlPlayListScrollItemBase {
public:
    // Thirty days: a pack released since then is new.
    static constexpr int64_t MaxNewSecond = 2592000;
    static constexpr float DEFAULT_ICON_SIZE = 60.0f;

    void Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) override;
    void RefreshUI();

    std::shared_ptr<PlayListFilterSubCategoryInfo> CurrentPlayListFilterSubCategoryInfo;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Image> ImageIcon;
    std::shared_ptr<engine::Sprite> SpriteAll;
    std::shared_ptr<engine::Sprite> SpriteFavorite;
    std::shared_ptr<engine::Sprite> SpriteAdPlay;
    engine::Ref<UI::ControlPackIconLoader> ControlPackIconLoader;
    engine::Ref<engine::GameObject> ObjectTagLock;
    engine::Ref<engine::GameObject> ObjectTagPack;
    engine::Ref<engine::GameObject> ObjectTagNew;
    engine::Ref<engine::GameObject> ObjectTagAd;
    engine::Ref<engine::GameObject> ObjectTagTeamBonus;
    engine::Ref<engine::GameObject> ObjectTagSuperBonus;
    engine::Color colorTitleLock{0.47f, 0.47f, 0.55f, 1.0f};
    engine::Color colorIconLock{0.57f, 0.57f, 0.57f, 1.0f};
    // The filter's tap handler, given by the carousel.
    std::function<void(ControlPlayListFilterSubCategoryItem&)> actionOnClickItem;

protected:
    void Awake() override;

private:
    void SetUITitleAndLock();
    void SetUIIcon();
    void SetUIDefaultTag();
    void SetUITeamTag();
};

}  // namespace Tonvale::UI
