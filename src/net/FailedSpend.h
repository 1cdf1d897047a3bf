#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Task.h"

namespace VodiVoza {
class WebResponse;
}

namespace Tonvale {

// The text a player sees for a failed request: the server's message when it gave one, else the reply
// layer's network-error text (no reply, an error page, a body that does not read).
std::string FailureText(const VodiVoza::WebResponse* response);

// What the server may have changed by a purchase, draw or claim, read again after one failed.
enum class SpendHoldings : uint16_t {
    ITEMS = 1,     // the holdings: currencies, tickets, prizes
    GACHA = 2,     // the lotteries with their draw counts
    PRODUCTS = 4,  // the purchase counts
    LABS = 8,      // the lab's products and missions
    MISSIONS = 16, // the player's missions with their claims
    // The initial information: the whole account, with the claims only it carries (the battle pass's
    // levels and missions, the performer levels, the day's attendance, the achievements, the team
    // missions, the memberships and the profile's counts).
    ACCOUNT = 32,
    TEAM_COMPETITION = 64,  // the player's team, points and team claims
    DARK_MOON = 128,        // the dark moons with their step rewards
    CONSTELLATIONS = 256,   // the characters owned, their reverses and awakenings
    ZOVE = 512,             // the story's chapters, parts and stages opened
};
constexpr SpendHoldings operator|(SpendHoldings a, SpendHoldings b) {
    return static_cast<SpendHoldings>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}
constexpr bool Holds(SpendHoldings set, SpendHoldings one) { return (static_cast<uint16_t>(set) & static_cast<uint16_t>(one)) != 0; }

// After a failed purchase, draw or claim: the server may have acted all the same (a 5xx or a body that
// does not read after it charged), so the failure is told (the reply layer's own alert when it opened one,
// else an alert with FailureText) while the holdings are read again under the loading view. Ends once the
// alert has closed and the holdings are read, so the screen shows what the server holds before the player
// can tap again. `more`, when given, reads the screen's own records again too (an event's), in the same
// quiet.
engine::Task<void> ShowFailedSpend(const VodiVoza::WebResponse* response, SpendHoldings reread, engine::Task<void> more = {});

}  // namespace Tonvale
