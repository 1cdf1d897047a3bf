#include "net/ApiGetInitialInfo.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/RunAtOnce.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/UserProfile.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/json/JsonReader.h"
#include "net/MetaData.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

namespace {

using Models::JsonReader;

// A piggy-backed array or object: applied only when present and of that kind; a record of it that does
// not read skips this key alone.
template <class Apply>
void InitialInfoApplyKey(const JsonReader& body, std::string_view key, bool isArray, Apply apply) {
    if (!(isArray ? body.HasArray(key) : body.HasObject(key))) return;
    try {
        apply(body.Child(key));
    } catch (const Models::RecordReadError& error) {
        Log::Error("initial information: \"" + std::string(key) + "\" not applied: " + error.what());
    }
}

// Every record of the array is built before the first is upserted.
template <class Record>
void InitialInfoUpsertEach(const JsonReader& body, std::string_view key, User& user, void (User::*upsert)(Record)) {
    InitialInfoApplyKey(body, key, true, [&](const JsonReader& array) {
        std::vector<Record> records = array.RecordsOf<Record>(key);
        for (Record& record : records) (user.*upsert)(std::move(record));
    });
}

// The rows of the catalogue's biggest lists, from their sizes alone.
std::size_t CatalogueRows(const JsonReader& data) {
    std::size_t rows = 0;
    for (const std::string_view key : {"items", "useritems", "bestRecords", "maps", "tracks"}) rows += data.Child(key).Size();
    return rows;
}

}  // namespace

ApiGetInitialInfo::ApiGetInitialInfo(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, true) {}

engine::Task<void> ApiGetInitialInfo::Finished() {
    if (!CheckSucceeded(*Response)) co_return;
    SetInitialinfo();
    SetMetadata();
}

void ApiGetInitialInfo::SetInitialinfo() {
    if (!Response) return;
    const JsonReader data(Response->Data());
    // Each group of keys is read in a unit of its own: all of them in one would be the slowest unit of the
    // build. A big catalogue's item and chart lists are read on threads of their own meanwhile, each from
    // its own copy of the reader (a reader keeps its place in the object); a failure still names the
    // first key that fails in reading order.
    const auto rest = [this, data] {
        ReadShopKeys(data);
        ReadProgressKeys(data);
        ReadCharacterKeys(data);
        ReadAlbumKeys(data);
        ReadEventKeys(data);
    };
    if (CatalogueRows(data) < RowsReadAtOnce) {
        ReadItemKeys(data);
        ReadChartKeys(data);
        rest();
        return;
    }
    const std::function<void()> groups[] = {[this, data] { ReadItemKeys(data); }, [this, data] { ReadChartKeys(data); }, rest};
    engine::RunAtOnce(groups);
}

void ApiGetInitialInfo::SetMetadata() {
    if (!Response) return;
    const JsonReader data(Response->Data());
    if (!data.HasObject("metadata")) JsonReader::Fail("metadata", "is not an object");
    std::string error;
    std::optional<Tonvale::MetaData> metaData = Tonvale::MetaData::FromJson(data.Child("metadata"), &error);
    if (!metaData) throw Models::RecordReadError("metadata", error);
    MetaData = std::make_shared<Tonvale::MetaData>(std::move(*metaData));
}

void ApiGetInitialInfo::InitDefaultResponse() const {
    const auto user = Global::User();
    if (!user || !Response || !Response->IsSucceed || !Response->BodyJson().HasNode()) return;
    const JsonReader body = Response->BodyJson();
    if (const auto& profile = user->Profile()) profile->UnreadMailCount = body.LongOr("unreadMailCount", 0);
    const auto apply = [&](std::string_view key, bool isArray, void (User::*applier)(const JsonReader&)) {
        InitialInfoApplyKey(body, key, isArray, [&](const JsonReader& node) { ((*user).*applier)(node); });
    };
    apply("usermissions", true, &User::UpdateUserMissions);
    apply("userBattlePassMissions", true, &User::UpdateUserBattlePassMissions);
    if (const JsonReader request = (*Response)["newFriendRequest"]; request.IsBool())
        user->isNewFriendRequest = body.BoolOr("newFriendRequest");
    InitialInfoUpsertEach(body, "newConstellCharacters", *user, &User::UpdateUserConstellationCharacter);
    InitialInfoUpsertEach(body, "newCharacterAwakens", *user, &User::UpdateUserCharaccterAwaken);
    apply("userTeamCompetitionEvent", false, &User::UpdateUserTeamCompetitionEvent);
    apply("userSuperBonusTracks", true, &User::UpdateUserSuperBonusTracks);
    apply("userTeamCompetitionEventMissions", true, &User::UpdateUserTeamCompetitionEventMissions);
    apply("userPerformerHurdleMissions", true, &User::UpdateUserPerformerHurdleMissions);
}

}  // namespace Tonvale::Api
