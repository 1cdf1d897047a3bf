#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "models/items/ItemCategoryType.h"

namespace engine {
class Image;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::Models {
class Item;
class ItemObtainCondition;
class Map;
class Product;
class ProductBundle;
class RewardItem;
class Track;
}

namespace Tonvale {

// How items are named and counted on screen, over the current User's catalogue and collections. A
// missing catalogue entry never stops a screen: it gives an empty name or "word.etc" and an error line.
class ItemHelper {
public:
    // The suffixes of compact amounts, in order.
    static constexpr std::array<std::string_view, 3> symbols = {"k", "m", "g"};
    // The text of the alert and the error for a category that is not a play-skin part.
    static constexpr std::string_view WrongCategoryText = "잘못된 카테고리입니다.";

    // The display name of an item key, as the name of the reward line (key, 1).
    static std::string GetRewardItemNameString(std::string_view itemKey);
    // By the line's category: a pack's or a track's title (the key compared ignoring case), the task-event
    // gauge item's name (exactly), an album's title (without every "album."), else the name of the first
    // catalogue item of that key ignoring case. Empty, with an error line, when nothing is found.
    static std::string GetRewardItemNameString(const Models::RewardItem& rewardItem);
    // The localised kind word of the catalogue item of exactly that key; "word.etc" with an error line
    // when the catalogue has no such item.
    static std::string GetRewardItemCategoryNameString(std::string_view itemKey);
    static std::string GetRewardItemCategoryNameString(const Models::RewardItem& rewardItem);
    // The localisation key word of a play-skin part ("playnote" ...). Any other category opens an alert
    // and throws std::invalid_argument, both with WrongCategoryText.
    static std::string ItemCategoryToLocalizationKey(Models::ItemCategoryType category);
    // At most 99999 (and every negative value) as plain digits; above, a float divided by 1000 until it
    // is at most 100000, with two grouped decimals and its suffix. Past the last suffix the value stays
    // in the last one ("g").
    static std::string GetItemAmountStringToSymbol(int64_t value);
    // The item key of the play-skin part of that category in the current preset (the setting
    // "UserPlaySkinPresetIndex"); empty for any other category, and with an error line when there is no
    // preset at that index.
    static std::string GetCurrentEquipmentItemKey(Models::ItemCategoryType category);
    // Puts the reward line's preview picture into `image` (ItemHelperPreview.cpp): for the content
    // categories a sprite by a key derived from the category, then the built-in item icon, then the
    // transparent sprite with an error line; for a track its downloaded cover (nothing changes when the
    // track is unknown); for every other category the built-in item icon. The image may be destroyed
    // meanwhile: nothing is set then.
    static engine::Task<void> SetImageItemPreviewSprite(Models::RewardItem rewardItem, engine::Ref<engine::Image> image);

    // Where an item can be obtained (ItemHelperObtain.cpp). A place's target is the product, lottery,
    // event, chapter, character or lab product that `TargetID` names; a description whose target is
    // missing reads "popup.userprofile.cannotobtain".
    static std::string GetItemObtainConditionDescription(const Models::ItemObtainCondition& condition);
    // Released, not blocked where the player stands, and the place's target is there.
    static bool IsCanMoveObtainTarget(const Models::ItemObtainCondition& condition);
    // False when the player already stands at the place (its scene is current or its popup open), and
    // for a place without a route.
    static bool IsCanCurrentMoveObtain(const Models::ItemObtainCondition& condition);
    // Asks the place's question when it has one (no ends it), then moves.
    static engine::Task<void> ObtainCategoryAskAndResult(Models::ItemObtainCondition condition, std::function<void()> endCall);
    // The item's first condition that can be followed, asked as above; without one an alert with
    // "global.notobtaintrack" for a track and "global.notobtaindefault" otherwise.
    static engine::Task<void> ObtainCategoryAskAndResult(Models::Item item, std::function<void()> endCall);
    // The item's first condition that can be followed, moved to without asking; nothing without one.
    static engine::Task<void> MoveToObtainItemConditionResult(Models::Item item, std::function<void()> endCall);
    // Goes to the place: a scene switch closes every popup and never runs `endCall`; an awaited popup or
    // purchase runs it once it has finished.
    static engine::Task<void> MoveObtainCategoryResult(Models::ItemObtainCondition condition, std::function<void()> endCall);
    // Some condition of the item can be followed.
    static bool IsCanMoveObtainTarget(const Models::Item& item);
    // "popup.userprofile.goto" when such a place exists, else "popup.userprofile.cannotobtain".
    static std::string GetIsGetItemDescriptionString(const Models::Item& item);
    // The title of the product popup: standing in it blocks the shop places.
    static constexpr std::string_view ProductPopupTitle = "shop_dirodivo";
    // The reward popup of the product's items and bonuses above 0, each times `amount`; ends when it
    // closes, or at once when no line is left.
    static engine::Task<void> ShowPopupProductReward(Models::Product product, int32_t amount);
    // One reward popup after another, one per product key of the bundle that User.Products knows.
    static engine::Task<void> ShopPopupPorductBundleReward(Models::ProductBundle bundle);

    // Why a locked track or chart is locked: some obtain condition of the pack's item (of the track's own
    // item, of the chart's item) names that place. Only the purchase test counts unreleased conditions.
    static bool IsTrackNeedPurchase(const Models::Track& track);
    static bool IsTrackNeedRozezuz(const Models::Track& track);
    static bool IsTrackNeedBattlePass(const Models::Track& track);
    static bool IsTrackNeedPerformerLevel(const Models::Track& track);
    static bool IsTrackNeedDarkMoon(const Models::Map& map);
};

}  // namespace Tonvale
