#include "features/shop/TabShopHelper.h"

#include <algorithm>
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
    struct Row {
        ProductCategory category;
        std::optional<Sub> plain;
        std::optional<Sub> limited;
    };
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
    if (row == std::end(rows)) return std::nullopt;
    return timeLimited ? row->limited : row->plain;
}

}  // namespace

std::string TabShopHelper::GetProductLimitPurchaseString(const Models::Product& product) {
    const std::string& period = product.RefreshPeriod();
    const char* key = period == "daily"     ? "popup.tradeshop.limit_daily"
                      : period == "weekly"  ? "popup.tradeshop.limit_weekly"
                      : period == "monthly" ? "popup.tradeshop.limit_month"
                      : period == "permanent" ? "popup.tradeshop.limit_permanent"
                                              : nullptr;
    if (!key) return {};
    const int64_t total = product.LimitCount();
    const int64_t remaining = std::max<int64_t>(0, total - Models::RecordQueries::GetUserProductPurchaseCount(product));
    return L::Get(key, remaining, total);
}

TabShopSubItemType TabShopHelper::GetSubitemTypeFromProductID(int64_t productID) {
    const std::shared_ptr<User> user = Global::User();
    const Models::Product* product =
        user ? FirstOf(user->Products, [productID](const Models::Product& p) { return p.ProductID() == productID; }) : nullptr;
    if (!product) return Sub::PIECE_CHARACTERSKIN;
    const int32_t groupID = product->ProductGroupID;
    const Models::ProductGroup* group =
        FirstOf(user->ProductGroups, [groupID](const Models::ProductGroup& g) { return g.ProductGroupID == groupID; });
    const std::optional<Sub> sub = SubOfCategory(product->Category(), group && group->IsTimeLimited);
    if (sub) return *sub;
    Log::Error("프러덕트 카테고리 세팅이 안되어 있습니다 {0}", static_cast<int32_t>(product->Category()));
    return Sub::PIECE_CHARACTERSKIN;
}

TabShopType TabShopHelper::GetTabTypeFromTabSubItemType(TabShopSubItemType subType) {
    const int32_t value = static_cast<int32_t>(subType);
    if (value >= 0 && value <= 1) return TabShopType::PIECE;
    if (value >= 2 && value <= 13) return TabShopType::GLIMPSE_OF_STAR;
    switch (subType) {
        case Sub::ENERGY: return TabShopType::ENERGY;
        case Sub::FRAGMENT: return TabShopType::FRAGMENT;
        case Sub::DARKMATTER: return TabShopType::DARKMATTER;
        case Sub::BUNDLE: return TabShopType::BUNDLE;
        case Sub::MUSICPACK: return TabShopType::MUSICPACK;
        case Sub::STARDUST_CHARACTERSKIN:
        case Sub::STARDUST_ROOTCHARACTER:
        case Sub::STARDUST_ETC: return TabShopType::STARDUST;
        case Sub::GACHA_LIMIT_STARDUST:
        case Sub::GACHA_LIMIT_STARDUST_ETC: return TabShopType::GACHA_LIMIT_STARDUST_IDOL2;
        default: break;
    }
    if (value >= 24 && value <= 38) return TabShopType::GACHA_LIMIT_STARBIT_IDOL2;
    Log::Error("해당 탭이 없습니다 : {0}", value);
    return TabShopType::PIECE;
}

}  // namespace Tonvale::Helper
