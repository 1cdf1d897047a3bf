/*
 * Reads a lab change reply and applies it to the current User in two separate steps. Read fills
 * the members its flags ask for, and Apply writes only the filled ones, so a value not asked for
 * stays as it was.
 */
#include "net/lab/LabReplies.h"

#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/json/JsonReader.h"
#include "models/lab/UserLabProduct.h"
#include "net/ReplyRecords.h"
#include "net/User.h"
#include "net/WebResponse.h"

namespace Tonvale::Api {

LabReply LabReply::Read(const VodiVoza::WebResponse& response, bool productID, bool missionID, bool userLabProduct) {
    LabReply reply;
    const Models::JsonReader data = response.Data();
    if (productID) reply.OnResearchLabProductID = data.Id("onResearchLabProductPkOrZero");
    if (missionID) reply.OnResearchLabMissionID = data.Id("onResearchLabMissionPkOrZero");
    if (userLabProduct) reply.UserLabProduct = ReplyRecord<Models::UserLabProduct>(response, "userLabProduct");
    return reply;
}

void LabReply::Apply() const {
    const auto user = Global::User();
    if (!user) return;
    if (const auto& profile = user->Profile()) {
        // The test is on the optional, not on its value: an id of 0 that was read still overwrites
        // the held one.
        if (OnResearchLabProductID) profile->OnResearchLabProductPkOrZero = *OnResearchLabProductID;
        if (OnResearchLabMissionID) profile->OnResearchLabMissionPkOrZero = *OnResearchLabMissionID;
    }
    // This stands outside the profile check, so the product reaches the User even when no profile
    // is held.
    if (UserLabProduct) user->UpdateUserLabProduct(*UserLabProduct);
}

}  // namespace Tonvale::Api
