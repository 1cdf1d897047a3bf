/*
 * Runs the shared part of a lottery draw, from the path to the parsed reply. On success the
 * counters go to the current User, the prizes stay in this object and the bonus lines go to the
 * subclass through KeepBonusRewardItems. Subclasses add their own form fields after this
 * constructor has run.
 */
#include "net/gacha/GachaDrawRequest.h"

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "models/gacha/UserGacha.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

// With gachaID 7, "/api/gacha/{0}/drawOne" becomes "/api/gacha/7/drawOne".
GachaDrawRequest::GachaDrawRequest(std::string_view url, int32_t gachaID, const std::string& token, bool isDrawOne)
    : WebRequestPost(ApiUrl(engine::Format(url, gachaID)), token, TimeoutSeconds, false), isDrawOne(isDrawOne) {}

engine::Task<void> GachaDrawRequest::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data(Response->Data());
    // Everything is read before anything is kept, so a reply that does not read changes nothing.
    Models::UserGacha userGacha = data.Record<Models::UserGacha>("userGacha");
    std::vector<Models::SelectedGachaItemInfo> infos;
    // A single prize becomes a list of one, so callers read both reply shapes the same way.
    if (isDrawOne) {
        infos.push_back(data.Record<Models::SelectedGachaItemInfo>("selectedGachaItemInfo"));
    } else {
        infos = data.RecordsUpTo<Models::SelectedGachaItemInfo>("selectedGachaItemInfos", MostPrizes);
    }
    std::vector<Models::RewardItem> bonuses = data.OptionalRecords<Models::RewardItem>("bonusSimpleItems");
    // Without a current User the counters are dropped, but the prizes and bonus lines are still
    // kept.
    if (const auto user = Global::User()) user->UpdateUserGacha(std::move(userGacha));
    SelectedGachaItemInfos = std::move(infos);
    KeepBonusRewardItems(std::move(bonuses));
}

}  // namespace Tonvale::Api
