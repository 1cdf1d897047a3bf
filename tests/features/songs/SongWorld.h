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
    World();

    void AddPack(int64_t id, const std::string& key, int category = NormalPack, bool owned = true,
                 const std::string& filter = "ORIGINAL_CHARACTER", int state = 1, bool hiddenItem = false,
                 const std::string& releaseDate = "2024-01-01T00:00:00Z", int order = 0);
    void AddTrack(int64_t id, int64_t packID, const std::string& title, bool owned = true, int state = 1);
    void AddMap(int64_t id, int64_t trackID, int mode, int difficulty, bool owned = true, bool darkMoon = false, int state = 1);
    // A track with one owned chart in each of `modes`, chart ids trackID * 10 + mode.
    void AddTrackWithModes(int64_t id, int64_t packID, const std::string& title, const std::vector<int>& modes,
                           int difficulty = 5, bool owned = true);
    void AddRecord(int64_t trackID, int mode, int64_t rate, int64_t score, int lamp, bool lunatic = false);
    void AddObtainCondition(const std::string& itemKey, const std::string& place, bool released);
    void SetMembership(Tier tier) { membership = tier; }
    void SetRotation(std::vector<int64_t> basic, std::vector<int64_t> vovire);
    void SetSpecialDarkMoonChart(int64_t mapID) { darkMoonSpecial = mapID; }
    void SetCaps(int thumb, int multi);

    static std::string TrackKey(int64_t id) { return "track." + std::to_string(id); }
    static std::string MapKey(int64_t id) { return "map." + std::to_string(id); }

    // Makes the records and publishes the account as the current User.
    std::shared_ptr<Tonvale::User> Publish();

    std::shared_ptr<Tonvale::User> user;

private:
    template <class T>
    static Tonvale::Collection<T> Records(const std::vector<nlohmann::json>& nodes);
    void AddItem(const std::string& key, bool owned, bool hidden);

    std::vector<nlohmann::json> items, holdings, packs, tracks, maps, records, lunaticRecords, conditions;
    nlohmann::json rotation;
    nlohmann::json caps;
    Tier membership = Tier::NONE;
    int64_t darkMoonSpecial = 0;
};

}  // namespace songworld
