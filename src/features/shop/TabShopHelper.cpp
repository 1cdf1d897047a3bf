/*
 * Translates between shop sub-tabs and the catalogue with two constant tables. kSubTabs leads from
 * a sub-tab to its tab, group and category, and the rows in SubOfCategory lead from a product's
 * category and time limit back to a sub-tab. Product lists take group and category from the first
 * table, then filter and sort the current user's products. A failed table lookup writes an error
 * line and returns a usable fallback, so callers get no exception. The two tables are separate, so
 * a change to what a sub-tab sells has to be made in both.
 */
#include "features/shop/TabShopHelper.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>
#include <cstdint>
#include <memory>
#include <optional>

#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/RecordQueries.h"
#include "models/shop/Product.h"
#include "models/shop/ProductGroup.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

using Models::ProductCategory;
using Sub = TabShopSubItemType;

// The sub-tab of a category: in a group that is not time-limited, and in one that is.
std::optional<Sub> SubOfCategory(ProductCategory category, bool timeLimited) {
    // An empty cell means that no sub-tab sells the category in that kind of group.
    struct Row {
        ProductCategory category;
        std::optional<Sub> plain;
        std::optional<Sub> limited;
    };
    // Searched by category, so the order of these rows is free. PLAY_NOTE gives
    // GLIMPSE_OF_STAR_PLAY_NOTE in a plain group and GACHA_LIMIT_PLAY_NOTE in a time-limited one,
    // while PROFILE_ICON has a sub-tab in the time-limited case alone.
    static constexpr Row rows[] = {
        {ProductCategory::STAR_FRAGMENT, Sub::FRAGMENT, std::nullopt},
        {ProductCategory::MUSIC_PACK, Sub::MUSICPACK, std::nullopt},
        {ProductCategory::PACKAGE, Sub::BUNDLE, std::nullopt},
        {ProductCategory::CHARACTER_SKIN, Sub::PIECE_CHARACTERSKIN, Sub::GACHA_LIMIT_STARDUST},
        {ProductCategory::DARKMATTER_PACKAGE, Sub::DARKMATTER, std::nullopt},
        {ProductCategory::PLAYDECO, Sub::GLIMPSE_OF_STAR_PLAYDECO, Sub::GACHA_LIMIT_PLAYDECO},
        {ProductCategory::CHARMING, Sub::GLIMPSE_OF_STAR_INGAME_CHARMING, Sub::GACHA_LIMIT_INGAME_CHARMING},
        {ProductCategory::BACKGROUND, Sub::GLIMPSE_OF_STAR_PROFILE_BACKGROUND, Sub::GACHA_LIMIT_PROFILE_BACKGROUND},
        {ProductCategory::CHARACTER_ROOT, Sub::PIECE_ROOTCHARACTER, Sub::GACHA_LIMIT_STARDUST},
        {ProductCategory::PROFILE_ICON, std::nullopt, Sub::GACHA_LIMIT_ICON},
        {ProductCategory::PROFILE_BORDER, Sub::GLIMPSE_OF_STAR_PROFILE_BORDER, Sub::GACHA_LIMIT_PROFILE_BORDER},
        {ProductCategory::PROFILE_TITLE, std::nullopt, Sub::GACHA_LIMIT_TITLE},
        {ProductCategory::PLAY_NOTE, Sub::GLIMPSE_OF_STAR_PLAY_NOTE, Sub::GACHA_LIMIT_PLAY_NOTE},
        {ProductCategory::PLAY_BACKGRROUND, Sub::GLIMPSE_OF_STAR_PLAY_BACKGROUND, Sub::GACHA_LIMIT_PLAY_BACKGROUND},
        {ProductCategory::PLAY_SCOUTER, Sub::GLIMPSE_OF_STAR_PLAY_SCOUTER, Sub::GACHA_LIMIT_PLAY_SCOUTER},
        {ProductCategory::PLAY_COMBOJUDGE, Sub::GLIMPSE_OF_STAR_PLAY_COMBOJUDGE, Sub::GACHA_LIMIT_PLAY_COMBOJUDGE},
        {ProductCategory::PLAY_GEAR, Sub::GLIMPSE_OF_STAR_PLAY_GEAR, Sub::GACHA_LIMIT_PLAY_GEAR},
        {ProductCategory::PLAY_PULSEEFFECT, Sub::GLIMPSE_OF_STAR_PLAY_PULSEEFFECT, Sub::GACHA_LIMIT_PLAY_PULSEEFFECT},
        {ProductCategory::PLAY_HITTEFFECT, Sub::GLIMPSE_OF_STAR_PLAY_HITEFFECT, Sub::GACHA_LIMIT_PLAY_HITEFFECT},
        {ProductCategory::ETC, Sub::GLIMPSE_OF_STAR_ETC, Sub::GACHA_LIMIT_ETC},
    };
    const auto row = std::find_if(std::begin(rows), std::end(rows), [category](const Row& r) { return r.category == category; });
    // A category without a row and a row with an empty cell both end as nullopt, so the caller
    // handles them as one case.
    if (row == std::end(rows)) return std::nullopt;
    return timeLimited ? row->limited : row->plain;
}

// What a sub-tab lists: its tab, its group (before the limited groups follow the tab) and its category.
struct SubTab {
    // Empty for the CHARACTER_PIECE row, which belongs to no tab; GetTabTypeFromTabSubItemType
    // then falls back to PIECE.
    std::optional<TabShopType> tab;
    Models::ProductGroupType group;
    ProductCategory category;
};

using Grp = Models::ProductGroupType;
using Tab = TabShopType;
using Cat = ProductCategory;

// By sub-tab value. A group of NONE is no group; the limited rows name IDOL1's groups.
constexpr SubTab kSubTabs[] = {
    {Tab::PIECE, Grp::NONE, Cat::CHARACTER_SKIN},
    {Tab::PIECE, Grp::NONE, Cat::CHARACTER_ROOT},
    {Tab::GLIMPSE_OF_STAR, Grp::GLIMPSE_OF_STAR, Cat::PROFILE_BORDER},
    {Tab::GLIMPSE_OF_STAR, Grp::GLIMPSE_OF_STAR, Cat::PLAY_SCOUTER},
    {Tab::GLIMPSE_OF_STAR, Grp::GLIMPSE_OF_STAR, Cat::PLAY_NOTE},
    {Tab::GLIMPSE_OF_STAR, Grp::GLIMPSE_OF_STAR, Cat::PLAY_HITTEFFECT},
    {Tab::GLIMPSE_OF_STAR, Grp::GLIMPSE_OF_STAR, Cat::PLAY_COMBOJUDGE},
    {Tab::GLIMPSE_OF_STAR, Grp::GLIMPSE_OF_STAR, Cat::PLAY_PULSEEFFECT},
    {Tab::GLIMPSE_OF_STAR, Grp::GLIMPSE_OF_STAR, Cat::PLAY_BACKGRROUND},
    {Tab::GLIMPSE_OF_STAR, Grp::GLIMPSE_OF_STAR, Cat::PLAY_GEAR},
    {Tab::GLIMPSE_OF_STAR, Grp::GLIMPSE_OF_STAR, Cat::CHARMING},
    {Tab::GLIMPSE_OF_STAR, Grp::GLIMPSE_OF_STAR, Cat::PLAYDECO},
    {Tab::GLIMPSE_OF_STAR, Grp::GLIMPSE_OF_STAR, Cat::BACKGROUND},
    {Tab::GLIMPSE_OF_STAR, Grp::GLIMPSE_OF_STAR, Cat::ETC},
    {Tab::ENERGY, Grp::ENERGY, Cat::ETC},
    {Tab::FRAGMENT, Grp::DIRODIVO, Cat::STAR_FRAGMENT},
    {Tab::DARKMATTER, Grp::DIRODIVO, Cat::DARKMATTER_PACKAGE},
    {Tab::BUNDLE, Grp::DIRODIVO, Cat::PACKAGE},
    {Tab::MUSICPACK, Grp::DIRODIVO, Cat::MUSIC_PACK},
    {std::nullopt, Grp::GLIMPSE_OF_STAR, Cat::CHARACTER_PIECE},
    {Tab::STARDUST, Grp::STARDUST, Cat::CHARACTER_SKIN},
    {Tab::STARDUST, Grp::STARDUST, Cat::CHARACTER_ROOT},
    {Tab::STARDUST, Grp::STARDUST, Cat::ETC},
    {Tab::GACHA_LIMIT_STARDUST_IDOL2, Grp::GACHA_LIMIT_STARDUST_IDOL1, Cat::CHARACTER_SKIN},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::PROFILE_BORDER},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::PLAY_SCOUTER},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::PLAY_NOTE},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::PLAY_HITTEFFECT},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::PLAY_COMBOJUDGE},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::PLAY_PULSEEFFECT},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::PLAY_BACKGRROUND},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::PLAY_GEAR},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::CHARMING},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::PLAYDECO},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::BACKGROUND},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::ETC},
    {Tab::GACHA_LIMIT_STARDUST_IDOL2, Grp::GACHA_LIMIT_STARDUST_IDOL1, Cat::ETC},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::PROFILE_ICON},
    {Tab::GACHA_LIMIT_STARBIT_IDOL2, Grp::GACHA_LIMIT_STARBIT_IDOL1, Cat::PROFILE_TITLE},
};

// The enum value is the index into kSubTabs, so the rows must stay in the enum's order. A row put
// in the middle would shift the meaning of those after it. The returned pointer refers to the
// constant table and stays valid.
const SubTab* SubTabOf(TabShopSubItemType subType) {
    const int32_t value = static_cast<int32_t>(subType);
    // The table has 39 rows, so 0 to 38 are accepted. Negative values are tested too, because the
    // enum is cast to a signed number and could otherwise index before the table.
    if (value < 0 || value >= static_cast<int32_t>(std::size(kSubTabs))) return nullptr;
    return &kSubTabs[value];
}

// Counts pieces by turning a character key into an item key: the prefix, which must bring its own
// closing dot, followed by the character's name. Without a user the count is 0.
int64_t PieceCount(const char* prefix, const std::string& characterKey) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return 0;
    // The second dot-separated part: "character.zove" -> "zove".
    const size_t dot = characterKey.find('.');
    // A key without a dot gives an empty name, and the amount is then asked for the bare prefix.
    std::string name = dot == std::string::npos ? std::string() : characterKey.substr(dot + 1);
    const size_t end = name.find('.');
    // Drops further parts: "character.zove.a" first becomes "zove.a", then "zove".
    if (end != std::string::npos) name.resize(end);
    return user->GetItemAmount(std::string(prefix) + name);
}

}  // namespace

Models::ProductGroupType TabShopHelper::GetProductGroupFromTabSubItemType(TabShopSubItemType subType, TabShopType tab) {
    const SubTab* row = SubTabOf(subType);
    // The piece sub-tabs have a row but no group, so they take the same error path as a value
    // outside the table.
    if (!row || row->group == Grp::NONE) {
        Log::Error("해당 태그가 없습니다 : {0}", static_cast<int32_t>(subType));
        return Grp::NONE;
    }
    // The table stores IDOL1's group for the limited sub-tabs, and the tab decides whether it is
    // swapped. The currency must match as well: a stardust row changes on the stardust IDOL2 tab,
    // but keeps IDOL1's group on the starbit IDOL2 tab.
    if (row->group == Grp::GACHA_LIMIT_STARDUST_IDOL1 && tab == Tab::GACHA_LIMIT_STARDUST_IDOL2) return Grp::GACHA_LIMIT_STARDUST_IDOL2;
    if (row->group == Grp::GACHA_LIMIT_STARBIT_IDOL1 && tab == Tab::GACHA_LIMIT_STARBIT_IDOL2) return Grp::GACHA_LIMIT_STARBIT_IDOL2;
    return row->group;
}

Models::ProductCategory TabShopHelper::GetProductCategoryFromTradeShopTabSubItemType(TabShopSubItemType subType) {
    const SubTab* row = SubTabOf(subType);
    if (row) return row->category;
    Log::Error("카데고리 설정을 하지 않았습니다 {0}", static_cast<int32_t>(subType));
    // ETC is also the real category of several rows, so the error line is what tells an unknown
    // sub-tab from a true ETC.
    return Cat::ETC;
}

bool TabShopHelper::IsCheckProductCategory(TabShopSubItemType subType) { return subType != Sub::ENERGY; }

std::vector<Models::Product> TabShopHelper::GetProductListFromTabSubItemType(TabShopSubItemType subType, TabShopType tab) {
    // The group enum's number is compared directly with ProductGroupID below, so the enum values
    // have to equal the catalogue's group ids.
    const int32_t group = static_cast<int32_t>(GetProductGroupFromTabSubItemType(subType, tab));
    const ProductCategory category = GetProductCategoryFromTradeShopTabSubItemType(subType);
    const bool checkCategory = IsCheckProductCategory(subType);
    std::vector<Models::Product> list;
    const std::shared_ptr<User> user = Global::User();
    // Without a user or a loaded catalogue the list is empty, which looks the same to the caller
    // as a sub-tab with nothing to sell.
    if (!user || !user->Products) return list;
    for (const Models::Product& product : *user->Products) {
        if (!product.IsReleased() || product.ProductGroupID != group) continue;
        if (checkCategory && product.Category() != category) continue;
        // Copies the product, so the result does not depend on the catalogue after this call and
        // the moves below leave the user's own list untouched.
        list.push_back(product);
    }
    // Bought state read once a product, not once a comparison.
    std::vector<std::pair<bool, size_t>> keys;
    keys.reserve(list.size());
    // Pairs the bought state with the product's index in the list, so the sort moves small pairs
    // and not whole products.
    for (size_t i = 0; i < list.size(); ++i) keys.emplace_back(list[i].IsPurchased(), i);
    // Bought decides first, then Order. With A bought at order 3, B not bought at order 2 and C
    // bought at order 1, the result is B, C, A. The comparison reads the list by index, so the
    // list must not change until the sort is done.
    std::stable_sort(keys.begin(), keys.end(), [&list](const auto& a, const auto& b) {
        if (a.first != b.first) return !a.first;
        return list[a.second].Order() < list[b.second].Order();
    });
    std::vector<Models::Product> sorted;
    sorted.reserve(list.size());
    // An index occurs once in the keys, so no product is moved out twice.
    for (const auto& key : keys) sorted.push_back(std::move(list[key.second]));
    return sorted;
}

int64_t TabShopHelper::GetCharacterPieceCount(const std::string& characterKey) { return PieceCount("characterpiece.", characterKey); }

int64_t TabShopHelper::GetRootCharacterPieceCount(const std::string& characterKey) {
    return PieceCount("rootcharacterpiece.", characterKey);
}

std::string TabShopHelper::GetProductLimitPurchaseString(const Models::Product& product) {
    const std::string& period = product.RefreshPeriod();
    const char* key = period == "daily"     ? "popup.tradeshop.limit_daily"
                      : period == "weekly"  ? "popup.tradeshop.limit_weekly"
                      : period == "monthly" ? "popup.tradeshop.limit_month"
                      : period == "permanent" ? "popup.tradeshop.limit_permanent"
                                              : nullptr;
    // Any other period, an empty one included, has no limit text.
    if (!key) return {};
    const int64_t total = product.LimitCount();
    // Held at 0 when more was bought than the limit allows: a limit of 5 with 2 bought leaves 3,
    // and with 7 bought it leaves 0 and not -2.
    const int64_t remaining = std::max<int64_t>(0, total - Models::RecordQueries::GetUserProductPurchaseCount(product));
    return L::Get(key, remaining, total);
}

TabShopSubItemType TabShopHelper::GetSubitemTypeFromProductID(int64_t productID) {
    const std::shared_ptr<User> user = Global::User();
    // The product found is used through a pointer into the user's data, so the local shared
    // pointer has to live until the end of the function.
    const Models::Product* product =
        user ? FirstOf(user->Products, [productID](const Models::Product& p) { return p.ProductID() == productID; }) : nullptr;
    // Also taken when there is no user, so below this point the user is known to exist.
    if (!product) return Sub::PIECE_CHARACTERSKIN;
    const int32_t groupID = product->ProductGroupID;
    const Models::ProductGroup* group =
        FirstOf(user->ProductGroups, [groupID](const Models::ProductGroup& g) { return g.ProductGroupID == groupID; });
    // A product whose group is not found counts as not time-limited and takes the plain column.
    const std::optional<Sub> sub = SubOfCategory(product->Category(), group && group->IsTimeLimited);
    if (sub) return *sub;
    Log::Error("프러덕트 카테고리 세팅이 안되어 있습니다 {0}", static_cast<int32_t>(product->Category()));
    return Sub::PIECE_CHARACTERSKIN;
}

TabShopType TabShopHelper::GetTabTypeFromTabSubItemType(TabShopSubItemType subType) {
    const SubTab* row = SubTabOf(subType);
    // The limited rows name the IDOL2 tabs, so the answer for them is an IDOL2 tab, not an IDOL1
    // one. A caller that needs the IDOL1 tab must know it from elsewhere.
    if (row && row->tab) return *row->tab;
    Log::Error("해당 탭이 없습니다 : {0}", static_cast<int32_t>(subType));
    return TabShopType::PIECE;
}

}  // namespace Tonvale::Helper
