/*
 * Collects catalogue and account rows as JSON and turns them into model records only in Publish,
 * which fills one User and makes it the current one. Adding a pack, track or chart also adds an
 * item under the same key, plus a holding when it is owned, so ownership is expressed through
 * items and not on the row itself. Rows added after Publish stay unseen until it is called again,
 * and that call rebuilds the collections on the same User.
 */
#include "features/songs/SongWorld.h"

namespace songworld {

// Builds a fresh read-only list on each call, so later additions cannot alter a collection already
// published. No nodes give an empty list, not a null one.
template <class T>
Tonvale::Collection<T> World::Records(const std::vector<nlohmann::json>& nodes) {
    std::vector<T> list;
    for (const auto& node : nodes) list.emplace_back(tests::ParsedJson(node));
    return std::make_shared<const std::vector<T>>(std::move(list));
}
void World::AddItem(const std::string& key, bool owned, bool hidden) {
    // Ids follow the item count, so the first item is 1; a holding reuses its item's id. Keys are
    // not checked, so adding a key twice makes two items.
    const int64_t id = static_cast<int64_t>(items.size()) + 1;
    items.push_back(tests::nodes::Item({{"pk", id}, {"key", key}, {"isHidden", hidden}}));
    if (owned) holdings.push_back(tests::nodes::Holding({{"pk", id}, {"ItemPk", id}}));
}

World::World() {
    // Creating a World moves the shared clock to WorldNow, the moment that dates in the tests are
    // chosen around.
    engine::Clock::SetFixed(WorldNow);
    user = std::make_shared<Tonvale::User>();
}

void World::AddPack(int64_t id, const std::string& key, int category, bool owned, const std::string& filter, int state,
                    bool hiddenItem, const std::string& releaseDate, int order) {
    packs.push_back(tests::nodes::Pack({{"pk", id}, {"title", "pack " + key}, {"packItemKey", key}, {"state", state},
                                        {"category", category}, {"packCategory", filter}, {"releaseDate", releaseDate},
                                        {"order", order}}));
    AddItem(key, owned, hiddenItem);
}

void World::AddTrack(int64_t id, int64_t packID, const std::string& title, bool owned, int state) {
    tracks.push_back(tests::nodes::Track(
        {{"pk", id}, {"PackPk", packID}, {"title", title}, {"state", state}, {"trackItemKey", TrackKey(id)}}));
    AddItem(TrackKey(id), owned, false);
}

void World::AddMap(int64_t id, int64_t trackID, int mode, int difficulty, bool owned, bool darkMoon, int state) {
    maps.push_back(tests::nodes::Map({{"pk", id}, {"TrackPk", trackID}, {"mode", mode}, {"difficulty", difficulty},
                                      {"state", state}, {"mapItemKey", MapKey(id)}, {"isDarkmoonChart", darkMoon}}));
    AddItem(MapKey(id), owned, false);
}

void World::AddTrackWithModes(int64_t id, int64_t packID, const std::string& title, const std::vector<int>& modes,
                              int difficulty, bool owned) {
    AddTrack(id, packID, title, owned);
    // Track 5 at mode 1 gives chart 51. Modes must stay within 0 to 9: mode 10 of track 5 would
    // give 60, the id of track 6 at mode 0.
    for (int mode : modes) AddMap(id * 10 + mode, id, mode, difficulty, owned);
}

// The chart id is computed, not looked up, so a record fits its chart only if that chart was added
// as trackID * 10 + mode.
void World::AddRecord(int64_t trackID, int mode, int64_t rate, int64_t score, int lamp, bool lunatic) {
    (lunatic ? lunaticRecords : records)
        .push_back(tests::nodes::ChallengeRecord({{"TrackPk", trackID}, {"mode", mode}, {"rate", rate}, {"score", score},
                                                  {"lampState", lamp}, {"MapPk", trackID * 10 + mode}}));
}

void World::AddObtainCondition(const std::string& itemKey, const std::string& place, bool released) {
    conditions.push_back({{"pk", static_cast<int>(conditions.size()) + 1}, {"itemKey", itemKey}, {"place", place},
                          {"targetPk", 0}, {"state", released ? 1 : 0}});
}

void World::SetRotation(std::vector<int64_t> basic, std::vector<int64_t> vovire) {
    rotation = tests::nodes::SubscriptionRotateSong({{"basicTrackPks", basic}, {"vovireTrackPks", vovire}});
}

void World::SetCaps(int thumb, int multi) { caps = nlohmann::json{{"thumb", thumb}, {"multi", multi}}; }

std::shared_ptr<Tonvale::User> World::Publish() {
    user->Items = Records<Tonvale::Models::Item>(items);
    user->UserItems = Records<Tonvale::Models::UserItem>(holdings);
    user->Packs = Records<Tonvale::Models::Pack>(packs);
    user->Tracks = Records<Tonvale::Models::Track>(tracks);
    user->Maps = Records<Tonvale::Models::Map>(maps);
    user->BestMapRecords = Records<Tonvale::Models::ChallengeRecord>(records);
    user->BestLunaticMapRecords = Records<Tonvale::Models::ChallengeRecord>(lunaticRecords);
    user->ItemObtainConditions = Records<Tonvale::Models::ItemObtainCondition>(conditions);
    std::vector<nlohmann::json> memberships;
    // The term spans all of 2025, so it covers WorldNow. Tier::NONE publishes an empty collection.
    if (membership != Tier::NONE)
        memberships.push_back(tests::nodes::UserMembership({{"membershipType", membership == Tier::VOVIRE ? 1 : 0},
                                                            {"startDate", "2025-01-01T00:00:00Z"},
                                                            {"expireDate", "2025-12-31T00:00:00Z"}}));
    user->UserMembershipRecords = Records<Tonvale::Models::UserMembershipRecord>(memberships);
    // Without SetRotation the value stays null and the User's member is left as it was.
    if (!rotation.is_null())
        user->SubscriptionRotateSong = std::make_shared<Tonvale::Models::SubscriptionRotateSong>(tests::ParsedJson(rotation));
    if (darkMoonSpecial != 0)
        user->DarkMoonMulti = std::make_shared<Tonvale::Models::DarkMoon>(
            tests::ParsedJson(tests::nodes::DarkMoon({{"specialMapPk", darkMoonSpecial}})).Reader(), false);
    Tonvale::Global::SetUser(user);
    // Global metadata is replaced only when caps were set.
    if (!caps.is_null()) {
        auto metaData = std::make_shared<Tonvale::MetaData>();
        metaData->TrackMaxLevel.emplace(tests::ParsedJson(caps));
        Tonvale::Global::SetMetaData(metaData);
    }
    return user;
}

}  // namespace songworld
