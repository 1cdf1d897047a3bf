#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tonvale::Models {
class Product;
class ProductBundle;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// Where the shop shows its badges, the target actions the tabbed shop understands, and whether the home
// scene opens the shop on the beginner bundles. A music product or bundle keeps its badge until the
// player has looked at it (kept per account in the "ShopProductShown" setting); a currency product paid
// by an advert while purchases of it remain; the energy shop until it is visited, and again from each
// Friday (UTC).
class ShopHelper {
public:
    static constexpr std::string_view SHOP_ACTION_MUSIC_PACK = "music_pack";
    static constexpr std::string_view SHOP_ACTION_MUSIC_BUNDLE = "music_bundle";
    static constexpr std::string_view SHOP_ACTION_MUSIC_SINGLE = "music_single";
    static constexpr std::string_view SHOP_ACTION_CURRENCY_FRAGMENT = "currency_fragment";
    static constexpr std::string_view SHOP_ACTION_CURRENCY_DARKMATTER = "currency_darkmatter";
    static constexpr std::string_view SHOP_ACTION_CURRENCY_ENERGY = "currency_energy";
    // The trade tabs' actions; no opener passes them.
    static constexpr std::string_view SHOP_ACTION_TRADE_CHARACTER_SKIIN = "trade_character_skin";
    static constexpr std::string_view SHOP_ACTION_TRADE_CHARACTER = "trade_character";
    static constexpr std::string_view SHOP_ACTION_TRADE_STARDUT_ETC = "trade_startdust_etc";
    static constexpr std::string_view SHOP_ACTION_TRADE_PLAY_NOTE = "trade_play_note";
    static constexpr std::string_view SHOP_ACTION_TRADE_PLAY_HITEFFECT = "trade_play_hiteffect";
    static constexpr std::string_view SHOP_ACTION_TRADE_PLAY_BACKGROUND = "trade_play_background";
    static constexpr std::string_view SHOP_ACTION_TRADE_PLAY_PULSEEFFECT = "trade_play_pulseeffect";
    static constexpr std::string_view SHOP_ACTION_TRADE_PLAY_SCOUTER = "trade_play_scouter";
    static constexpr std::string_view SHOP_ACTION_TRADE_PLAY_COMBOJUDGE = "trade_play_combojudge";
    static constexpr std::string_view SHOP_ACTION_TRADE_PLAY_SE = "trade_play_se";
    static constexpr std::string_view SHOP_ACTION_TRADE_STICKER = "trade_sticker";
    static constexpr std::string_view SHOP_ACTION_TRADE_BORDER = "trade_border";
    static constexpr std::string_view SHOP_ACTION_TRADE_BACKGROUND = "trade_background";
    static constexpr std::string_view SHOP_ACTION_TRADE_ETC = "trade_etc";

    static constexpr std::string_view PRODUCT_BUNDLE_BEGINNER_1 = "productbundle.beginner1";
    static constexpr std::string_view PRODUCT_BUNDLE_BEGINNER_2 = "productbundle.beginner2";

    // The home scene's shop button: the music, currency, energy or gacha badge, never for a guest.
    static bool IsNeedShowLobbyShopAlarm();
    static bool IsNeedShowMusicShopAlarm();
    static bool IsNeedShowCurrencyShopAlarm();
    static bool IsNeedShowEnergyShopAlarm();
    static bool IsNeedShowMusicBundleAlarm();
    static bool IsNeedShowMusicPackAlarm();
    static bool IsNeedShowMusicSingleAlarm();
    static bool IsNeedShowCurrencyShopFragmentTabAlarm();
    static bool IsNeedShowCurrencyShopDarkmatterTabAlarm();
    // An unbought bundle the player has not looked at.
    static bool IsNeedShowPorductBundleAlarm(const Models::ProductBundle& productBundle);
    // An unbought music product the player has not looked at.
    static bool IsNeedShowMusicProductAlarm(const Models::Product& product);
    // Purchases of it remain in its period.
    static bool IsNeedShowCurrencyShopProductAlarm(const Models::Product& product);
    // Adds the key to the player's looked-at list, once.
    static void SaveMusicProductShown(const Models::Product& product);
    static void SaveProductBundleShown(const Models::ProductBundle& productBundle);
    // The day number (whole days from 0001-01-01) of the first Friday after today (UTC).
    static int32_t GetNextFridayDays();
    // The energy shop was visited: its badge stays off until the next Friday.
    static void SaveEnergyShopTime();
    // No released bundle is left unbought.
    static bool IsProductBundleAllPurchased();
    // A member's beginner bundle 1, or once that is bought bundle 2, is still to buy.
    static bool IsShowBundlePopup();

    // The keys the signed-in player has looked at; empty for none or a damaged setting.
    static std::vector<std::string> ShownKeys();

private:
    static void SaveShown(const std::string& key);
};

}  // namespace Tonvale::Helper
