/*
 * Reads the account's purchases and memberships from one reply and hands both lists to the current
 * User.
 */
#include "net/profile/ApiRefreshUserData.h"

#include <vector>

#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiRefreshUserData::ApiRefreshUserData(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiRefreshUserData::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data(Response->Data());
    std::vector<Models::UserProduct> products = data.OptionalRecords<Models::UserProduct>("userProducts");
    // Both lists are read before the User is touched, so memberships that do not read leave the
    // products unreplaced too.
    std::vector<Models::UserMembershipRecord> records = data.PresentRecords<Models::UserMembershipRecord>("userMemberships");
    const auto user = Global::User();
    // With no current User there is nothing to update, and the reply is dropped.
    if (!user) co_return;
    user->UpdateUserProducts(std::move(products));
    user->UpdateUserMembershipRecords(std::move(records));
}

}  // namespace Tonvale::Api
