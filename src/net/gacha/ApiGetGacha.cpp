/*
 * Fetches eight lottery tables with one GET and publishes each as a shared, read-only list.
 * Finished parses them into locals through GachaTable and then hands them to the members. A failed
 * reply returns before either step, so the members stay as they were.
 */
#include "net/gacha/ApiGetGacha.h"

#include <vector>

#include "models/gacha/Gacha.h"
#include "models/gacha/GachaAccumulativeItem.h"
#include "models/gacha/GachaBonusItem.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/GachaStepUp.h"
#include "models/gacha/UserGacha.h"
#include "models/gacha/UserGachaAccumulativeItem.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

namespace {

// Wraps the records under one key in a shared vector that is const from the start, so holders can
// share the list but not edit it. The pointer is set even when there are no records, which lets a
// caller tell an empty table from a reply that never succeeded.
template <class T>
Collection<T> GachaTable(const Models::JsonReader& data, std::string_view key) {
    return std::make_shared<const std::vector<T>>(data.OptionalRecords<T>(key));
}

}  // namespace

ApiGetGacha::ApiGetGacha(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiGetGacha::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data(Response->Data());
    // Every table is read before any is kept, so a reply that does not read leaves all eight unset.
    auto gachas = GachaTable<Models::Gacha>(data, "gachas");
    auto gradePercentages = GachaTable<Models::GachaGradePercentage>(data, "gachaGradePercentages");
    auto items = GachaTable<Models::GachaItem>(data, "gachaItems");
    auto bonusItems = GachaTable<Models::GachaBonusItem>(data, "gachaBonusItems");
    auto accumulativeItems = GachaTable<Models::GachaAccumulativeItem>(data, "gachaAccumulativeItems");
    auto stepUps = GachaTable<Models::GachaStepUp>(data, "gachaStepUps");
    auto userGachas = GachaTable<Models::UserGacha>(data, "userGachas");
    auto userAccumulativeItems = GachaTable<Models::UserGachaAccumulativeItem>(data, "userGachaAccumulativeItems");
    // Nothing is parsed or awaited from here on, so no other coroutine on this thread can see some
    // tables set and others not.
    Gachas = std::move(gachas);
    GachaGradePercentages = std::move(gradePercentages);
    GachaItems = std::move(items);
    GachaBonusItems = std::move(bonusItems);
    GachaAccumulativeItems = std::move(accumulativeItems);
    GachaStepUps = std::move(stepUps);
    UserGachas = std::move(userGachas);
    UserGachaAccumulativeItems = std::move(userAccumulativeItems);
}

}  // namespace Tonvale::Api
