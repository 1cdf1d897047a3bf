/*
 * Requests another player's profile by user id and unpacks the reply in two stages. Finished first
 * reads each section into a local, then moves the locals into the members together, so a section
 * that fails to read cannot leave a mix of old and new values.
 */
#include "net/social/ApiPublicGetUserProfile.h"

#include <algorithm>
#include <utility>

#include "engine/base/Format.h"
#include "models/account/UserProfileBase.h"
#include "models/account/UserPublicProfile.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiPublicGetUserProfile::ApiPublicGetUserProfile(int64_t userID, const std::string& token)
    : WebRequestGet(ApiUrl(engine::Format(URL, userID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiPublicGetUserProfile::Finished() {
    // After a failed request the optional lists stay unset; a successful one sets them even when
    // they are empty.
    if (!Response->IsSucceed) co_return;
    using Models::JsonReader;
    const JsonReader data = Response->Data();
    if (!data.HasObject("userProfile")) JsonReader::Fail("userProfile", "is not an object");
    auto profile = std::make_shared<Models::UserProfileBase>(data.Record<Models::UserProfileBase>("userProfile"));
    const auto friendState = data.Enum<Models::FriendState>("friendState", Models::FriendState::NONE);
    // An empty object is a player who shows nothing.
    std::shared_ptr<Models::UserPublicProfile> statistics;
    // The size test makes {} end like a missing node: statistics stays null.
    if (const JsonReader node = data.Child("userPublicProfile"); node.IsObject() && node.Size() > 0)
        statistics = std::make_shared<Models::UserPublicProfile>(JsonReader::Scoped("userPublicProfile", [&] {
            return Models::UserPublicProfile(node);
        }));
    std::vector<Models::UserItem> rootCharacters = data.OptionalRecords<Models::UserItem>("userRootCharacterItems");
    // Filtering the local list keeps the order of the rest: of three items with the second
    // DELETED, the first and third are published.
    std::erase_if(rootCharacters, [](const Models::UserItem& item) { return item.State == Models::UserItemState::DELETED; });
    std::vector<Models::UserConstellationCharacter> characters =
        data.OptionalRecords<Models::UserConstellationCharacter>("userConstellCharacters");
    // None (or a null): every score 0.
    Models::DarkAreaBestScores bestScores;
    if (const JsonReader node = data.Child("darkAreaBestScores"); node.HasNode())
        bestScores = JsonReader::Scoped("darkAreaBestScores", [&] { return Models::DarkAreaBestScores(node); });

    // Nothing from here on reads the reply; new parsing belongs above.
    UserProfile = std::move(profile);
    FriendState = friendState;
    UserPublicProfile = std::move(statistics);
    UserRootCharacterItems = std::move(rootCharacters);
    UserConstellCharacters = std::move(characters);
    DarkAreaBestScores = bestScores;
}

}  // namespace Tonvale::Api
