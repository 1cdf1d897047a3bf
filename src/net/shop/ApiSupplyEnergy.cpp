/*
 * Posts an energy supply for one pack and exposes the outcome as a state, an energy amount and,
 * for state 1, a ticket key.
 */
#include "net/shop/ApiSupplyEnergy.h"

#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiSupplyEnergy::ApiSupplyEnergy(int64_t packID, const std::string& itemKey, int64_t amount, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddField("packID", packID);
    AddField("energyType", itemKey);
    AddField("amount", amount);
}

engine::Task<void> ApiSupplyEnergy::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    const int32_t state = Response->State;
    const int64_t energy = data.Long("energy");
    // The key is looked up for state 1 alone; with state 0, for example, the ticket becomes an
    // empty string.
    std::string ticket = state == 1 ? data.Text("ticketKey") : std::string();
    // Stored after the last read, so a malformed reply changes none of the three fields.
    State = state;
    Energy = energy;
    TicketKey = std::move(ticket);
}

}  // namespace Tonvale::Api
