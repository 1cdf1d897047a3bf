/*
 * Turns character keys into what screens show: a localised name, an element sprite, a colour, and
 * offsets for portrait and face pictures. Name lookups first cut the key down to its second
 * dot-separated part and rebuild it as "character.<word>", while the colour, offset and
 * representative lookups use the key exactly as given. Offsets come from two fixed tables searched
 * by one shared function. The representative check reads the current user's profile and items.
 * Nothing here changes state beyond building the two tables on first use.
 */
#include "features/characters/CharacterHelper.h"

#include <memory>

#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

// Gives the last part of the sprite path. Values without a case of their own become "none", so the
// caller still gets a well-formed path. The views point at string literals and stay valid for the
// whole run.
std::string_view ElementName(Models::Element element) {
    switch (element) {
        case Models::Element::DARKNESS: return "darkness";
        case Models::Element::LIGHT: return "light";
        case Models::Element::FIRE: return "fire";
        case Models::Element::WATER: return "water";
        case Models::Element::EARTH: return "earth";
        case Models::Element::AIR: return "air";
        default: return "none";
    }
}

// Linear search by exact, case-sensitive key; the first matching row wins, so a later duplicate
// would have no effect. A longer key such as "character.oruna.x" does not match the
// "character.oruna" row.
engine::Vector2 OffsetOf(const std::vector<CharacterPortraitVecter>& list, std::string_view characterKey) {
    for (const CharacterPortraitVecter& row : list)
        if (row.CharacterKey == characterKey) return row.VectorPosition;
    // A missing key gives zero rather than an error. No row in either table holds (0, 0), so zero
    // here means the key was not found.
    return {0.0f, 0.0f};
}

}  // namespace

// Returns the text between the first and second dots: "character.oruna.x" gives "oruna", and
// "character.oruna" gives the same. The result is a view into the argument, so it must not outlive
// the string behind it.
std::string_view CharacterHelper::CharacterWord(std::string_view key) {
    const auto dot = key.find('.');
    // Without a dot there is no second part, so the result is empty.
    if (dot == std::string_view::npos) return {};
    const std::string_view rest = key.substr(dot + 1);
    // With no second dot, find returns npos and substr takes the whole remainder.
    return rest.substr(0, rest.find('.'));
}

// The first part of the input is dropped and replaced by "character", so a key already in that
// form comes back unchanged. Input without a dot gives just "character.".
std::string CharacterHelper::GetCharacterKeyFromRootCharacterKey(std::string_view rootCharacterKey) {
    return "character." + std::string(CharacterWord(rootCharacterKey));
}

// Either form of key works, because the conversion leaves a two-part "character.<word>" key as it
// is.
std::string CharacterHelper::GetCharacterNameFromCharacterKey(std::string_view rootCharacterKey) {
    return L::Get(GetCharacterKeyFromRootCharacterKey(rootCharacterKey));
}

// Colour markup is removed after the lookup, from the localised text and not from the key.
std::string CharacterHelper::GetCharacterNameRemoveColor(std::string_view rootCharacterKey) {
    return Util::RemoveColorFromText(GetCharacterNameFromCharacterKey(rootCharacterKey));
}

// For example, FIRE loads "sprite/element/fire".
std::shared_ptr<engine::Sprite> CharacterHelper::GetCharacterElementSprite(Models::Element element) {
    return engine::Content::LoadResource<engine::Sprite>(engine::Format("sprite/element/{0}", ElementName(element)));
}

// The colour is kept as hex text in the localisation data. The full key goes into the lookup, so
// "character.oruna" reads "character_unique_color.character.oruna"; shortening it first would look
// up a different entry.
engine::Color CharacterHelper::GetCharacterUniqueColorFromRootCharacterKey(std::string_view rootCharacterKey) {
    return Util::ColorFromHex(L::Get(engine::Format("character_unique_color.{0}", rootCharacterKey)));
}

// The key must already be in table form, since it is not shortened here. "character.ggonsae" gives
// (43, -190), where most rows give (0, -220).
engine::Vector2 CharacterHelper::GetCollectionCharacterPortraitVector(std::string_view characterKey) {
    return OffsetOf(CollectionPortraitVectorList(), characterKey);
}

engine::Vector2 CharacterHelper::GetCharacterFaceVector(std::string_view characterKey) {
    return OffsetOf(CharacterFaceVectorList(), characterKey);
}

// True when the item for the skin set in the user's profile belongs to this root character. With
// no user or no profile the answer is false.
bool CharacterHelper::IsCharacterRepresentative(std::string_view rootCharacterKey) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Profile()) return false;
    const std::string& skinKey = user->Profile()->CharacterSkinKey;
    // The profile holds only the skin's key, so the user's own items are searched for the entry
    // that carries its root character.
    const Models::Item* skin = FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == skinKey; });
    // The null test covers a skin key that matches none of the items. The root keys are compared
    // whole, so a shortened key matches only if the item stores that same form.
    return skin && skin->RootCharacterKey == rootCharacterKey;
}

// Built on first use and never changed. Variant looks share their offsets.
const std::vector<CharacterPortraitVecter>& CharacterHelper::CollectionPortraitVectorList() {
    // A character that uses the common (0, -220) still needs its own row, because a missing key
    // yields (0, 0) and not the common value.
    static const std::vector<CharacterPortraitVecter> rows = {
        {"character.oruna", {2.0f, -222.0f}},
        {"character.zove", {0.0f, -220.0f}},
        {"character.vizi", {0.0f, -220.0f}},
        {"character.zuzu", {0.0f, -220.0f}},
        {"character.zezo", {0.0f, -220.0f}},
        {"character.arcyone", {0.0f, -220.0f}},
        {"character.miell", {0.0f, -220.0f}},
        {"character.zerr", {0.0f, -220.0f}},
        {"character.code_i", {0.0f, -220.0f}},
        {"character.ares", {0.0f, -220.0f}},
        {"character.iris", {0.0f, -220.0f}},
        {"character.libera", {0.0f, -220.0f}},
        {"character.duveda", {0.0f, -220.0f}},
        {"character.elaine", {0.0f, -220.0f}},
        {"character.lynn", {0.0f, -220.0f}},
        {"character.rezi", {0.0f, -220.0f}},
        {"character.duzu", {0.0f, -220.0f}},
        {"character.ggonsae", {43.0f, -190.0f}},
        {"character.zavudovizi", {0.0f, -220.0f}},
        {"character.earlybird", {0.0f, -220.0f}},
        {"character.wrenmoss", {0.0f, -220.0f}},
        {"character.viruruvir", {0.0f, -220.0f}},
        {"character.zazida", {0.0f, -220.0f}},
        {"character.salvemo", {0.0f, -220.0f}},
        {"character.arnoth", {0.0f, -220.0f}},
        {"character.zoth", {0.0f, -220.0f}},
        {"character.taygete", {0.0f, -220.0f}},
        {"character.dedo", {0.0f, -220.0f}},
        {"character.partyoruna", {0.0f, -220.0f}},
        {"character.partynoah", {0.0f, -220.0f}},
        {"character.vizi&zuzu", {0.0f, -220.0f}},
        {"character.idol_libera", {0.0f, -220.0f}},
        {"character.twilight_libera", {0.0f, -220.0f}},
        {"character.idol_iris", {0.0f, -220.0f}},
        {"character.twilight_iris", {0.0f, -220.0f}},
        {"character.idol_rezi", {10.0f, -250.0f}},
        {"character.twilight_rezi", {10.0f, -250.0f}},
        {"character.idol_zove", {0.0f, -220.0f}},
        {"character.twilight_zove", {0.0f, -220.0f}},
    };
    return rows;
}

// Separate from the portrait table and holding more keys: "character.miho" gives (0, -630) here
// but (0, 0) from the portrait lookup. Underscores are part of the key, so
// "character.zezo_sd_christmas" has its own offset, apart from "character.zezo".
const std::vector<CharacterPortraitVecter>& CharacterHelper::CharacterFaceVectorList() {
    static const std::vector<CharacterPortraitVecter> rows = {
        {"character.oruna", {5.0f, -660.0f}},
        {"character.zove", {0.0f, -630.0f}},
        {"character.vizi", {0.0f, -630.0f}},
        {"character.zuzu", {0.0f, -630.0f}},
        {"character.zezo", {0.0f, -630.0f}},
        {"character.arcyone", {0.0f, -630.0f}},
        {"character.miell", {0.0f, -630.0f}},
        {"character.zerr", {0.0f, -630.0f}},
        {"character.code_i", {0.0f, -630.0f}},
        {"character.ares", {-30.0f, -735.0f}},
        {"character.iris", {0.0f, -630.0f}},
        {"character.libera", {0.0f, -630.0f}},
        {"character.duveda", {0.0f, -630.0f}},
        {"character.elaine", {0.0f, -630.0f}},
        {"character.lynn", {0.0f, -630.0f}},
        {"character.rezi", {0.0f, -630.0f}},
        {"character.duzu", {0.0f, -630.0f}},
        {"character.ggonsae", {145.0f, -570.0f}},
        {"character.zavudovizi", {0.0f, -630.0f}},
        {"character.earlybird", {0.0f, -630.0f}},
        {"character.wrenmoss", {0.0f, -630.0f}},
        {"character.viruruvir", {0.0f, -630.0f}},
        {"character.zazida", {0.0f, -630.0f}},
        {"character.salvemo", {0.0f, -630.0f}},
        {"character.arnoth", {0.0f, -630.0f}},
        {"character.zoth", {0.0f, -630.0f}},
        {"character.taygete", {0.0f, -630.0f}},
        {"character.vizi&zuzu", {0.0f, -630.0f}},
        {"character.brambul", {0.0f, -630.0f}},
        {"character.brambulette", {0.0f, -630.0f}},
        {"character.doctormero", {0.0f, -630.0f}},
        {"character.halloween_vizi&zuzu", {0.0f, -630.0f}},
        {"character.hoppe", {0.0f, -630.0f}},
        {"character.ilot", {0.0f, -630.0f}},
        {"character.oruna_vendell", {0.0f, -630.0f}},
        {"character.oruna_sd_funding2nd_afternoonteaoruna", {0.0f, -630.0f}},
        {"character.oruna_special", {0.0f, -630.0f}},
        {"character.oruna_violine", {0.0f, -630.0f}},
        {"character.zezo_sd_christmas", {145.0f, -285.0f}},
        {"character.miho", {0.0f, -630.0f}},
        {"character.duzu_sd_christmas", {0.0f, -630.0f}},
        {"character.partyoruna", {0.0f, -630.0f}},
        {"character.partynoah", {0.0f, -630.0f}},
        {"character.duveda_sd_christmas", {0.0f, -630.0f}},
        {"character.witchaste", {0.0f, -630.0f}},
        {"character.witchoruna", {0.0f, -630.0f}},
        {"character.dedo", {0.0f, -630.0f}},
        {"character.idol_libera", {0.0f, -630.0f}},
        {"character.twilight_libera", {0.0f, -630.0f}},
        {"character.idol_iris", {0.0f, -630.0f}},
        {"character.twilight_iris", {0.0f, -630.0f}},
        {"character.idol_rezi", {0.0f, -630.0f}},
        {"character.twilight_rezi", {0.0f, -630.0f}},
        {"character.idol_zove", {0.0f, -630.0f}},
        {"character.twilight_zove", {0.0f, -630.0f}},
    };
    // The reference stays valid after the call because the table is a function-local static, built
    // once even if several threads make the first call together.
    return rows;
}

}  // namespace Tonvale::Helper
