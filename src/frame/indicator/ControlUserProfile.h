#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/indicator/ControlProfileItemBase.h"
#include "models/items/Item.h"
#include "ui/kit/text/TextFromValue.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CRichText;
class ControlAquaLevelImage;

// The drawing of a player's profile: nickname, performer level, icon in its border, title, the two
// aqua-level badges and the two astral ratings. It owns the icon, border and title templates it placed.
class ControlUserProfile : public engine::Component {
public:
    // The marks its templates set before the thumb and the multi-finger rating: a level 0 has no badge,
    // and the mark still says which rating a figure is.
    static constexpr std::string_view ThumbRatingMark = "sprite/album/finger_thumb";
    static constexpr std::string_view MultiRatingMark = "sprite/album/finger_multi";
    using ActionOnEnd = std::function<void()>;

    engine::Ref<CRichText> TextNickname;
    engine::Ref<engine::RectTransform> RectMultiAstralRating;
    engine::Ref<CRichText> TextMultiAstralRating;
    engine::Ref<engine::RectTransform> RectThumbAstralRating;
    engine::Ref<CRichText> TextThumbAstralRating;
    engine::Ref<engine::RectTransform> RectIcon;
    engine::Ref<engine::RectTransform> RectBorder;
    engine::Ref<engine::RectTransform> RectTitle;
    engine::Ref<UI::ControlAquaLevelImage> ControlAquaLevelThumb;
    engine::Ref<UI::ControlAquaLevelImage> ControlAquaLevelMulti;
    engine::Ref<CRichText> TextPerformerLevel;

    // The placed templates, or none.
    ControlProfileItemBase* ControlProfileItemIcon() const { return placedIcon.Get(); }
    ControlProfileItemBase* ControlProfileItemBorder() const { return placedBorder.Get(); }
    ControlProfileItemBase* ControlProfileItemTitle() const { return placedTitle.Get(); }

    void SetNickname(std::string text);
    // "Lv" in a smaller size, then the level.
    void SetPerformerLevel(int32_t level);
    // Two integer digits at least, two decimals exactly.
    void SetThumbAstralRating(float value);
    void SetMultiAstralRating(float value);
    void SetActiveThumbAstralRating(bool value);
    void SetActiveMultiAstralRating(bool value);

    // By key: a key the catalogue lacks is logged and only `actionOnEnd` runs.
    engine::Task<void> LoadIcon(std::string itemKey, ActionOnEnd actionOnEnd);
    engine::Task<void> LoadBorder(std::string itemKey, ActionOnEnd actionOnEnd);
    engine::Task<void> LoadTitle(std::string itemKey, ActionOnEnd actionOnEnd);
    // Places the item's template; a missing template is logged and the previous one stays.
    engine::Task<void> LoadIcon(Models::Item item, ActionOnEnd actionOnEnd);
    engine::Task<void> LoadBorder(Models::Item item, ActionOnEnd actionOnEnd);
    engine::Task<void> LoadTitle(Models::Item item, ActionOnEnd actionOnEnd);
    engine::Task<void> LoadAquaLevelThumb(int32_t level, ActionOnEnd actionOnEnd);
    engine::Task<void> LoadAquaLevelMulti(int32_t level, ActionOnEnd actionOnEnd);
    // Destroys the placed templates at once and clears both badges.
    void ClearProfileItem();

    // Where a kind of template goes and what is logged when it is missing.
    struct ProfilePlace {
        engine::Ref<engine::RectTransform> ControlUserProfile::*rect;
        const char* missingText;
    };

private:
    // The ratings as last shown: the top bar writes them every frame.
    TextFromValue<float> thumbShown;
    TextFromValue<float> multiShown;

    engine::Task<void> LoadByKey(std::string itemKey, const ProfilePlace* place, ActionOnEnd actionOnEnd);
    engine::Task<void> PlaceProfileItem(Models::Item item, const ProfilePlace* place, ActionOnEnd actionOnEnd);
    engine::Task<void> LoadAquaLevel(bool isThumb, int32_t level, ActionOnEnd actionOnEnd);

    engine::Ref<ControlProfileItemBase> placedIcon;
    engine::Ref<ControlProfileItemBase> placedBorder;
    engine::Ref<ControlProfileItemBase> placedTitle;
};

}  // namespace Tonvale::UI
