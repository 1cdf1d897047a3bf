#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "frame/util/Global.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/SubscriptionRotateSong.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkMoon.h"
#include "models/items/Item.h"
#include "models/items/ItemObtainCondition.h"
#include "models/items/UserItem.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

// A catalogue and an account for the song-list tests: packs, tracks and charts with their items, the
// holdings that unlock them, memberships, rotations and records, published as the current User.
namespace songworld {

inline const engine::DateTime WorldNow(2025, 4, 15, 8, 0, 0, engine::DateTimeKind::Utc);

enum class Tier { NONE, BASIC, VOVIRE };

// Pack categories as the server numbers them.
constexpr int NormalPack = 0;
constexpr int ZovePack = 2;
constexpr int SubscriptionPack = 4;
constexpr int MembershipPack = 5;
constexpr int SinglePack = 6;

class World {
public:
    World() {
        engine::Clock::SetFixed(WorldNow);
        user = std::make_shared<Tonvale::User>();
    }

    void AddPack(int64_t id, const std::string& key, int category = NormalPack, bool owned = true,
                 const std::string& filter = "ORIGINAL_CHARACTER", int state = 1, bool hiddenItem = false,
                 const std::string& releaseDate = "2024-01-01T00:00:00Z", int order = 0) {
        packs.push_back(tests::nodes::Pack({{"pk", id}, {"title", "pack " + key}, {"packItemKey", key}, {"state", state},
                                            {"category", category}, {"packCategory", filter}, {"releaseDate", releaseDate},
                                            {"order", order}}));
        AddItem(key, owned, hiddenItem);
    }
    void AddTrack(int64_t id, int64_t packID, const std::string& title, bool owned = true, int state = 1) {
        tracks.push_back(tests::nodes::Track(
            {{"pk", id}, {"PackPk", packID}, {"title", title}, {"state", state}, {"trackItemKey", TrackKey(id)}}));
        AddItem(TrackKey(id), owned, false);
    }
    void AddMap(int64_t id, int64_t trackID, int mode, int difficulty, bool owned = true, bool darkMoon = false, int state = 1) {
        maps.push_back(tests::nodes::Map({{"pk", id}, {"TrackPk", trackID}, {"mode", mode}, {"difficulty", difficulty},
                                          {"state", state}, {"mapItemKey", MapKey(id)}, {"isDarkmoonChart", darkMoon}}));
        AddItem(MapKey(id), owned, false);
    }
    // A track with one owned chart in each of `modes`, chart ids trackID * 10 + mode.
    void AddTrackWithModes(int64_t id, int64_t packID, const std::string& title, const std::vector<int>& modes,
                           int difficulty = 5, bool owned = true) {
        AddTrack(id, packID, title, owned);
        for (int mode : modes) AddMap(id * 10 + mode, id, mode, difficulty, owned);
    }
    void AddRecord(int64_t trackID, int mode, int64_t rate, int64_t score, int lamp, bool lunatic = false) {
        (lunatic ? lunaticRecords : records)
            .push_back(tests::nodes::ChallengeRecord({{"TrackPk", trackID}, {"mode", mode}, {"rate", rate}, {"score", score},
                                                      {"lampState", lamp}, {"MapPk", trackID * 10 + mode}}));
    }
    void AddObtainCondition(const std::string& itemKey, const std::string& place, bool released) {
        conditions.push_back({{"pk", static_cast<int>(conditions.size()) + 1}, {"itemKey", itemKey}, {"place", place},
                              {"targetPk", 0}, {"state", released ? 1 : 0}});
    }
    void SetMembership(Tier tier) { membership = tier; }
    void SetRotation(std::vector<int64_t> basic, std::vector<int64_t> vovire) {
        rotation = tests::nodes::SubscriptionRotateSong({{"basicTrackPks", basic}, {"vovireTrackPks", vovire}});
    }
    void SetSpecialDarkMoonChart(int64_t mapID) { darkMoonSpecial = mapID; }
    void SetCaps(int thumb, int multi) { caps = nlohmann::json{{"thumb", thumb}, {"multi", multi}}; }

    static std::string TrackKey(int64_t id) { return "track." + std::to_string(id); }
    static std::string MapKey(int64_t id) { return "map." + std::to_string(id); }

    // Makes the records and publishes the account as the current User.
    std::shared_ptr<Tonvale::User> Publish() {
        user->Items = Records<Tonvale::Models::Item>(items);
        user->UserItems = Records<Tonvale::Models::UserItem>(holdings);
        user->Packs = Records<Tonvale::Models::Pack>(packs);
        user->Tracks = Records<Tonvale::Models::Track>(tracks);
        user->Maps = Records<Tonvale::Models::Map>(maps);
        user->BestMapRecords = Records<Tonvale::Models::ChallengeRecord>(records);
        user->BestLunaticMapRecords = Records<Tonvale::Models::ChallengeRecord>(lunaticRecords);
        user->ItemObtainConditions = Records<Tonvale::Models::ItemObtainCondition>(conditions);
        std::vector<nlohmann::json> memberships;
        if (membership != Tier::NONE)
            memberships.push_back(tests::nodes::UserMembership({{"membershipType", membership == Tier::VOVIRE ? 1 : 0},
                                                                {"startDate", "2025-01-01T00:00:00Z"},
                                                                {"expireDate", "2025-12-31T00:00:00Z"}}));
        user->UserMembershipRecords = Records<Tonvale::Models::UserMembershipRecord>(memberships);
        if (!rotation.is_null())
            user->SubscriptionRotateSong = std::make_shared<Tonvale::Models::SubscriptionRotateSong>(tests::ParsedJson(rotation));
        if (darkMoonSpecial != 0)
            user->DarkMoonMulti = std::make_shared<Tonvale::Models::DarkMoon>(
                tests::ParsedJson(tests::nodes::DarkMoon({{"specialMapPk", darkMoonSpecial}})).Reader(), false);
        Tonvale::Global::SetUser(user);
        if (!caps.is_null()) {
            auto metaData = std::make_shared<Tonvale::MetaData>();
            metaData->TrackMaxLevel.emplace(tests::ParsedJson(caps));
            Tonvale::Global::SetMetaData(metaData);
        }
        return user;
    }

    std::shared_ptr<Tonvale::User> user;

private:
    template <class T>
    static Tonvale::Collection<T> Records(const std::vector<nlohmann::json>& nodes) {
        std::vector<T> list;
        for (const auto& node : nodes) list.emplace_back(tests::ParsedJson(node));
        return std::make_shared<const std::vector<T>>(std::move(list));
    }
    void AddItem(const std::string& key, bool owned, bool hidden) {
        const int64_t id = static_cast<int64_t>(items.size()) + 1;
        items.push_back(tests::nodes::Item({{"pk", id}, {"key", key}, {"isHidden", hidden}}));
        if (owned) holdings.push_back(tests::nodes::Holding({{"pk", id}, {"ItemPk", id}}));
    }

    std::vector<nlohmann::json> items, holdings, packs, tracks, maps, records, lunaticRecords, conditions;
    nlohmann::json rotation;
    nlohmann::json caps;
    Tier membership = Tier::NONE;
    int64_t darkMoonSpecial = 0;
};

}  // namespace songworld
