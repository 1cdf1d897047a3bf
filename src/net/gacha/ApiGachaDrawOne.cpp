/*
 * Asks for a single draw; the base reads one prize record from the reply.
 */
#include "net/gacha/ApiGachaDrawOne.h"

namespace Tonvale::Api {

ApiGachaDrawOne::ApiGachaDrawOne(int32_t gachaID, bool isTicket, const std::string& token)
    : GachaDrawRequest(URL, gachaID, token, true) {
    AddField("isTicket", isTicket);
}

}  // namespace Tonvale::Api
