#include "models/play/Exp.h"

#include <limits>
#include <memory>
#include <optional>

#include "engine/core/Logger.h"
#include "models/account/RecordQueries.h"
#include "models/account/UserProfile.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/json/JsonReader.h"
#include "net/User.h"

namespace Tonvale::Models {

namespace {

// The experience that the equipped character had in its current reverse step, from the user's records
// before they change; none when a record of the chain is missing or the step lies outside the stage.
std::optional<int64_t> EquippedCharacterExp(const User& user) {
    if (!user.Profile()) return std::nullopt;
    const std::string& skinKey = user.Profile()->CharacterSkinKey;
    const Item* skin = FirstOf(user.Items, [&](const Item& item) { return item.Key == skinKey; });
    if (skin == nullptr) return std::nullopt;
    const ConstellationCharacter* character = FirstOf(user.ConstellationCharacters, [&](const ConstellationCharacter& c) {
        return c.RootCharacterKey == skin->RootCharacterKey;
    });
    const CharacterAwaken* awaken = FirstOf(user.CharacterAwakens, [&](const CharacterAwaken& a) {
        return a.RootCharacterKey == skin->RootCharacterKey;
    });
    if (character == nullptr || awaken == nullptr) return std::nullopt;
    const UserConstellationCharacter* owned = FirstOf(user.UserConstellationCharacters, [&](const UserConstellationCharacter& c) {
        return c.ConstellationCharacterID == character->ID;
    });
    const Models::UserCharacterAwaken* reached = FirstOf(user.UserCharacterAwakens, [&](const Models::UserCharacterAwaken& a) {
        return a.CharacterAwakenID == awaken->ID;
    });
    if (owned == nullptr || reached == nullptr) return std::nullopt;
    if (owned->CurrentReverse < 0 || static_cast<size_t>(owned->CurrentReverse) >= reached->CurrentExps.size()) return std::nullopt;
    return reached->CurrentExps[static_cast<size_t>(owned->CurrentReverse)];
}

}  // namespace

Exp::Exp(const JsonReader& node) : UserCharacterAwaken(node.Record<Models::UserCharacterAwaken>("userCharacterAwaken")) {
    DefaultValue = node.Long("default");
    RankBonus = node.Long("rankBonus");
    SkillBonus = node.Long("skillBonus");
    FavoriteBonus = node.Long("favoriteBonus");
    ServerEventBonus = node.Long("serverEventBonus");
    SystemBonus = node.Long("systemBonus");
    AstralBoostBonus = node.Long("astralBoostBonus", 0);
    // Summed wide: parts near the 64-bit ends would wrap past them.
    const __int128 total = static_cast<__int128>(DefaultValue) + RankBonus + SkillBonus + FavoriteBonus + ServerEventBonus +
                           SystemBonus + AstralBoostBonus;
    if (total < std::numeric_limits<int64_t>::min() || total > std::numeric_limits<int64_t>::max())
        JsonReader::Fail("exp", "parts add up past 64 bits");
    TotalValue = static_cast<int64_t>(total);
    // Only once every key has read, so a record that fails leaves the user's records as they were.
    if (const std::shared_ptr<User> user = RecordQueries::CurrentUser()) {
        const std::optional<int64_t> before = EquippedCharacterExp(*user);
        if (!before) engine::Logger::Warning("play experience: the equipped character's records are not all there; its previous experience counts as 0");
        BeforeExp = before.value_or(0);
        // The new record is kept whatever the look-up found: it is the server's latest state.
        user->UpdateUserCharaccterAwaken(UserCharacterAwaken);
    }
}

}  // namespace Tonvale::Models
