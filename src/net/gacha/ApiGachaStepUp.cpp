/*
 * Adds no form field; the base reads the prizes as an array.
 */
#include "net/gacha/ApiGachaStepUp.h"

namespace Tonvale::Api {

ApiGachaStepUp::ApiGachaStepUp(int32_t gachaID, const std::string& token) : GachaDrawRequest(URL, gachaID, token, false) {}

}  // namespace Tonvale::Api
