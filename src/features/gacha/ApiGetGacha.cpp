/*
 * Fetches the lottery data with one GET request and, once the reply has arrived, splits it into
 * eight collections, one for each named list in the reply. The constructor only sets up the
 * address, token and timeout; the records appear when Finished runs, so the collections are worth
 * reading only after the request has completed.
 */
#include "features/gacha/ApiGetGacha.h"

#include "models/gacha/Gacha.h"
#include "models/gacha/GachaAccumulativeItem.h"
#include "models/gacha/GachaBonusItem.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/GachaStepUp.h"
#include "models/gacha/UserGacha.h"
#include "models/gacha/UserGachaAccumulativeItem.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetGacha::ApiGetGacha(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetGacha::Finished() {
    // A failed reply ends here and leaves every collection as it was, which is empty on a newly
    // built request.
    if (!Response->IsSucceed) co_return;
    Gachas = ReplyRecords<Models::Gacha>(*Response, "gachas");
    GachaGradePercentages = ReplyRecords<Models::GachaGradePercentage>(*Response, "gachaGradePercentages");
    GachaItems = ReplyRecords<Models::GachaItem>(*Response, "gachaItems");
    GachaBonusItems = ReplyRecords<Models::GachaBonusItem>(*Response, "gachaBonusItems");
    GachaAccumulativeItems = ReplyRecords<Models::GachaAccumulativeItem>(*Response, "gachaAccumulativeItems");
    GachaStepUps = ReplyRecords<Models::GachaStepUp>(*Response, "gachaStepUps");
    UserGachas = ReplyRecords<Models::UserGacha>(*Response, "userGachas");
    UserGachaAccumulativeItems = ReplyRecords<Models::UserGachaAccumulativeItem>(*Response, "userGachaAccumulativeItems");
}

}  // namespace Tonvale::Api
