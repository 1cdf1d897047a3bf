/*
 * Posts the new settings of one stage action: its id goes into the path, everything else into form
 * fields, with both enums sent as their numbers.
 */
#include "net/developer/ApiUpdateIngameAction.h"

#include "engine/base/Format.h"
#include "net/account/AccountReplies.h"
#include "net/developer/ApiCreatIngameAction.h"

namespace Tonvale::Api {

ApiUpdateIngameAction::ApiUpdateIngameAction(int32_t ingameActionID, Models::IngameActionDecorationState state,
                                             const std::string& ingameActionKey, Models::PlayType playType, bool isTargetExist,
                                             const std::vector<int64_t>& targetList, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, ingameActionID)), token, TimeoutSeconds, false) {
    AddField("state", static_cast<int32_t>(state));
    AddFieldText("ingameActionKey", ingameActionKey);
    AddField("playType", static_cast<int32_t>(playType));
    // Sent as passed and not worked out from targetList, so the caller keeps the two in step.
    AddField("isTargetExist", isTargetExist ? 1 : 0);
    // All targets travel in one text field as a JSON array.
    AddFieldText("targetPks", JsonNumberArray(targetList));
}

}  // namespace Tonvale::Api
