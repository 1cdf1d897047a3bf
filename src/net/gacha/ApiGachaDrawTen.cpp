/*
 * Asks for ten draws; the base reads the prizes as an array.
 */
#include "net/gacha/ApiGachaDrawTen.h"

namespace Tonvale::Api {

ApiGachaDrawTen::ApiGachaDrawTen(int32_t gachaID, bool isTicket, const std::string& token)
    : GachaDrawRequest(URL, gachaID, token, false) {
    AddField("isTicket", isTicket);
}

}  // namespace Tonvale::Api
