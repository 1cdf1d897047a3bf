#include "InitialInfoDocument.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "platform/Base64.h"
#include "platform/Gzip.h"
#include "support/RecordNodes.h"

namespace bench {

namespace {

using Json = nlohmann::ordered_json;

// The table sizes of a live catalogue at `scale` 1 (about 1 MB of text); every table grows with it.
struct TableSizes {
    explicit TableSizes(double scale) : scale(scale) {}
    int operator()(int rows) const { return rows * scale < 1 ? 1 : static_cast<int>(rows * scale); }
    double scale;
};

class Generator {
public:
    explicit Generator(double scale) : rows(scale) {}

    Json Data() {
        Json data = Json::object();
        const int tracks = rows(400);
        const int packs = rows(40);
        const int items = rows(900);
        data["items"] = List(items, [&](int i) { return Item(i); });
        data["useritems"] = List(rows(700), [&](int i) { return UserItem(i, items); });
        data["bestRecords"] = List(rows(900), [&](int i) { return Record(i, tracks, packs); });
        data["lunaticBestRecords"] = List(rows(120), [&](int i) { return Record(i, tracks, packs); });
        data["maps"] = List(tracks * 4, [&](int i) { return Map(i); });
        data["tracks"] = List(tracks, [&](int i) { return Track(i, packs); });
        data["packs"] = List(packs, [&](int i) { return Pack(i); });
        data["products"] = List(rows(150), [&](int i) { return Product(i); });
        data["userproducts"] = List(rows(60), [&](int i) {
            return Json{{"ProductPk", i + 1}, {"buyCount", i % 3}, {"periodicBuyCount", i % 2}};
        });
        data["userProfile"] = Profile();
        data["userPlaySkins"] = List(4, [&](int i) { return PlaySkin(i); });
        data["userPlayDecos"] = List(rows(30), [&](int i) {
            return Json{{"pk", i + 1}, {"StickerPk", i + 1}, {"position", i % 8}};
        });
        data["achievements"] = List(rows(200), [&](int i) { return Achievement(i); });
        data["missions"] = List(rows(120), [&](int i) { return Mission(i, tracks); });
        data["labProducts"] = List(rows(40), [&](int i) {
            return Json{{"pk", i + 1}, {"key", Key("lab.product", i)},       {"PackPk", i % packs + 1},
                        {"order", i},  {"researchTime", 3600 * (i % 5 + 1)}, {"price", 100 * (i % 5 + 1)}};
        });
        data["userLabProducts"] = List(rows(20), [&](int i) {
            return Json{{"pk", i + 1}, {"LabProductPk", i + 1}, {"state", i % 3}, {"startDate", Date(i)}};
        });
        data["labMissions"] = List(rows(60), [&](int i) {
            return Json{{"pk", i + 1}, {"PackPk", i % packs + 1}, {"order", i}, {"storyCategory", "main"},
                        {"goal", 3},   {"rewards", Rewards(2)}};
        });
        data["userLabMissions"] = List(rows(30), [&](int i) {
            return Json{{"pk", i + 1}, {"LabMissionPk", i + 1}, {"current", i % 3}, {"state", i % 2}};
        });
        data["darkAreaBestRecord"] = Json{{"pk", 1}, {"score", 2841000}, {"stage", 12}, {"createdAt", Date(3)}};
        for (const char* table : {"zoveChapters", "zoveParts", "zoveStages"}) {
            data[table] = List(rows(60), [&](int i) {
                return Json{{"pk", i + 1},
                            {"key", Key(table, i)},
                            {"order", i},
                            {"MapPk", i % (tracks * 4) + 1},
                            {"rewards", Rewards(1)}};
            });
        }
        for (const char* table : {"userZoveChapters", "userZoveParts", "userZoveStages"}) {
            data[table] = List(rows(30), [&](int i) { return Json{{"pk", i + 1}, {"state", i % 3}, {"clearedAt", Date(i)}}; });
        }
        data["userfavorites"] = List(rows(50), [&](int i) { return Json{{"pk", i + 1}, {"TrackPk", i * 7 % tracks + 1}}; });
        data["constellCharacters"] = List(rows(40), [&](int i) { return Character(i); });
        data["skills"] = List(rows(80), [&](int i) {
            return Json{{"pk", i + 1},
                        {"skillItemKey", Key("skill", i)},
                        {"isPassive", i % 2},
                        {"sourceItemKey", Key("character", i % 40)},
                        {"conditionKey", Key("condition", i % 6)},
                        {"value", 0.05 * (i % 9)},
                        {"level", i % 5 + 1}};
        });
        data["gachas"] = List(rows(20), [&](int i) {
            return Json{{"pk", i + 1},          {"key", Key("gacha", i)},
                        {"startDate", Date(i)}, {"endDate", Date(i + 30)},
                        {"price", Rewards(1)},  {"order", i}};
        });
        data["gachaItems"] = List(rows(600), [&](int i) {
            return Json{{"pk", i + 1},    {"GachaPk", i % 20 + 1},         {"ItemPk", i % items + 1},
                        {"grade", i % 4}, {"percentage", 0.125 * (i % 7)}, {"amount", 1}};
        });
        data["stickers"] = List(rows(120), [&](int i) {
            return Json{{"pk", i + 1}, {"key", Key("sticker", i)}, {"ItemPk", i % items + 1}};
        });
        data["albums"] = List(rows(30), [&](int i) {
            return Json{
                {"pk", i + 1}, {"key", Key("album", i)}, {"order", i}, {"trackPks", Ids(6, i, tracks)}, {"rewards", Rewards(3)}};
        });
        data["userAlbums"] = List(rows(15), [&](int i) {
            return Json{{"AlbumPk", i + 1}, {"lampState", i % 4}, {"score", 900000 + i}};
        });
        data["battlePassMissions"] = List(rows(80), [&](int i) {
            return Json{{"pk", i + 1},        {"BattlePassPk", 1}, {"category", i % 7}, {"goal", 10 * (i % 5 + 1)},
                        {"targetPk", i % 50}, {"rewardEXP", 100}};
        });
        data["localizationEntries"] = List(rows(40), [&](int i) {
            return Json{{"pk", i + 1},
                        {"version", i + 1},
                        {"fileName", "texts_" + std::to_string(i) + ".csv"},
                        {"localizationEntryType", i % 2}};
        });
        data["productBundles"] = List(rows(30), [&](int i) { return Bundle(i); });
        data["performerLevels"] = List(rows(100), [&](int i) {
            return Json{{"pk", i + 1}, {"level", i + 1}, {"requiredEXP", 1000 * (i + 1)}, {"rewards", Rewards(1)}};
        });
        data["packIconAtlasFilename"] = "packicons_20240301.png";
        data["localizationEntryFilename"] = "texts_20240301.csv";
        data["adSawCount"] = 2;
        data["attendanceReceived"] = false;
        data["metadata"] = MetaData();
        CompleteRecords(data);
        return data;
    }

private:
    using Complete = nlohmann::json (*)(const nlohmann::json&);

    // A generated record keeps its members in their order; the members every record of its kind must
    // have and the generator does not write come after them.
    static void CompleteRecord(Json& record, Complete complete) {
        const nlohmann::json whole = complete(nlohmann::json::parse(record.dump()));
        for (const auto& [key, value] : whole.items())
            if (!record.contains(key)) record[key] = Json::parse(value.dump());
    }

    static void CompleteRecords(Json& data) {
        const std::pair<const char*, Complete> lists[] = {
            {"userPlayDecos", tests::nodes::UserPlayDeco},
            {"achievements", tests::nodes::Achievement},
            {"missions", tests::nodes::Mission},
            {"labProducts", tests::nodes::LabProduct},
            {"userLabProducts", tests::nodes::UserLabProduct},
            {"labMissions", tests::nodes::LabMission},
            {"userLabMissions", tests::nodes::UserLabMission},
            {"zoveChapters", tests::nodes::ZoveChapter},
            {"userZoveChapters", tests::nodes::UserZoveChapter},
            {"zoveParts", tests::nodes::ZovePart},
            {"userZoveParts", tests::nodes::UserZovePart},
            {"zoveStages", tests::nodes::ZoveStage},
            {"userZoveStages", tests::nodes::UserZoveStage},
            {"constellCharacters", tests::nodes::ConstellationCharacter},
            {"gachas", tests::nodes::Gacha},
            {"gachaItems", tests::nodes::GachaItem},
            {"stickers", tests::nodes::Sticker},
            {"albums", tests::nodes::Album},
            {"userAlbums", tests::nodes::UserAlbum},
            {"battlePassMissions", tests::nodes::BattlePassMission},
            {"performerLevels", tests::nodes::PerformerLevel},
        };
        for (const auto& [key, complete] : lists)
            for (Json& record : data[key]) CompleteRecord(record, complete);
        CompleteRecord(data["darkAreaBestRecord"], tests::nodes::DarkAreaRecord);
    }

    template <class Make>
    static Json List(int count, Make make) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i) list.push_back(make(i));
        return list;
    }

    static std::string Key(std::string_view category, int i) {
        return std::string(category) + "." + Names[i % 16] + std::to_string(i);
    }

    // Server dates: UTC with milliseconds, spread over the year.
    std::string Date(int day) {
        char text[32];
        std::snprintf(text, sizeof text, "2024-%02d-%02dT%02d:%02d:%02d.%03dZ", day % 12 + 1, day % 28 + 1, random.Range(0, 24),
                      random.Range(0, 60), random.Range(0, 60), random.Range(0, 1000));
        return text;
    }

    Json Ids(int count, int first, int modulo) {
        Json ids = Json::array();
        for (int i = 0; i < count; ++i) ids.push_back((first * 13 + i * 7) % modulo + 1);
        return ids;
    }

    Json Rewards(int count) {
        Json rewards = Json::array();
        for (int i = 0; i < count; ++i)
            rewards.push_back(Json{{"key", Key("item.money", random.Range(0, 50))}, {"value", random.Range(1, 500)}});
        return rewards;
    }

    Json Item(int i) {
        return Json{{"pk", i + 1},
                    {"key", Key(i % 5 == 0 ? "map" : "note", i)},
                    {"category", i % 5 == 0 ? 52 : i % 40},
                    {"isHidden", i % 17 == 0},
                    {"order", i},
                    {"state", i % 9 == 0 ? 0 : 1},
                    {"rootCharacterKey", i % 11 == 0 ? Key("character", i) : ""},
                    {"provideType", i % 3},
                    {"isNameHiddenInTitle", false},
                    {"createdAt", Date(i)},
                    {"updatedAt", Date(i + 3)}};
    }

    Json UserItem(int i, int items) {
        Json node{{"pk", 100000 + i},
                  {"amount", random.Range(1, 5000)},
                  {"ItemPk", i * 3 % items + 1},
                  {"renewedDate", 1709251200 + i * 60},
                  {"state", i % 23 == 0   ? 4
                            : i % 10 == 0 ? 1
                                          : 0}};
        if (i % 10 == 0 && i % 23 != 0) {
            node["startDate"] = Date(i);
            node["endDate"] = Date(i + 30);
        } else {
            node["endDate"] = nullptr;
        }
        return node;
    }

    Json Record(int i, int tracks, int packs) {
        const int track = i * 5 % tracks;
        return Json{{"pk", 500000 + i},
                    {"TrackPk", track + 1},
                    {"PackPk", track % packs + 1},
                    {"MapPk", track * 4 + i % 4 + 1},
                    {"mode", i % 7 + 1},
                    {"endState", i % 3},
                    {"lampState", i % 5},
                    {"lunaticLampState", i % 2},
                    {"category", i % 2},
                    {"rate", random.Range(700000, 1000001)},
                    {"rank", i % 8},
                    {"score", random.Range(500000, 1000001)},
                    {"perfect", random.Range(200, 1500)},
                    {"great", random.Range(0, 80)},
                    {"good", random.Range(0, 20)},
                    {"miss", random.Range(0, 10)},
                    {"maxCombo", random.Range(200, 1600)}};
    }

    Json Map(int i) {
        return Json{{"pk", i + 1},
                    {"TrackPk", i / 4 + 1},
                    {"mapFileName", "map_" + std::to_string(i / 4) + "_" + std::to_string(i % 4) + ".bytes"},
                    {"mode", i % 4 + 1},
                    {"difficulty", random.Range(1, 16)},
                    {"mapItemKey", i % 6 == 0 ? nlohmann::ordered_json(Key("map", i)) : nullptr},
                    {"isSpeedChange", i % 9 == 0},
                    {"isDarkmoonChart", i % 31 == 0},
                    {"state", 1},
                    {"noteCount", random.Range(300, 2000)},
                    {"createdAt", Date(i)}};
    }

    Json Track(int i, int packs) {
        const std::string stem = "track_" + std::to_string(i);
        Json track{{"pk", i + 1},
                   {"title", "Song title number " + std::to_string(i) + " (extended mix)"},
                   {"Artist", Json{{"pk", i % 150 + 1}, {"name", "Artist " + std::to_string(i % 150)}}},
                   {"trackItemKey", i % 4 == 0 ? Key("track", i) : ""},
                   {"PackPk", i % 10 == 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(i % packs + 1)},
                   {"state", i % 13 == 0 ? 0 : 1},
                   {"stageNum", i % 30},
                   {"coverFileName", stem + "_cover.png"},
                   {"thumbnailFileName", stem + "_thumb.png"},
                   {"audioFileName", stem + ".ogg"},
                   {"audioPreviewFileName", stem + "_preview.ogg"},
                   {"midiFileName", stem + ".mid"},
                   {"duration", "2:" + std::to_string(10 + i % 50)},
                   {"bpm", "180"},
                   {"releaseDate", Date(i)}};
        // The column tags, each 0 or 1.
        for (int tag = 0; tag < 14; ++tag) track[ColumnTags[tag]] = (i + tag) % 5 == 0 ? 1 : 0;
        return track;
    }

    Json Pack(int i) {
        return Json{{"pk", i + 1},
                    {"title", "Pack " + std::to_string(i)},
                    {"packItemKey", Key("pack", i)},
                    {"state", 1},
                    {"category", i % 4},
                    {"order", i},
                    {"packLabelColor", "#3A7BD5"},
                    {"packCategory", i % 2 == 0 ? "original" : "collaboration"},
                    {"releaseDate", Date(i)},
                    {"iconAtlasPositionID", i + 1}};
    }

    Json Product(int i) {
        return Json{{"pk", i + 1},
                    {"key", Key("product", i)},
                    {"price", 100 * (i % 20 + 1)},
                    {"discountedPrice", 80 * (i % 20 + 1)},
                    {"category", i % 6},
                    {"state", 1},
                    {"moneyType", i % 2 == 0 ? "gem" : "gold"},
                    {"ProductGroupPk", i % 12 + 1},
                    {"requiredItems", Rewards(i % 2)},
                    {"refreshPeriod", i % 3 == 0 ? "daily" : ""},
                    {"limitCount", i % 5},
                    {"order", i},
                    {"EventBannerPkOrZero", 0},
                    {"items", Rewards(2)},
                    {"bonus", Rewards(i % 3)},
                    {"startDate", Date(i)},
                    {"endDate", Date(i + 60)}};
    }

    Json Bundle(int i) {
        Json products = Json::array();
        for (int p = 0; p < 4; ++p) products.push_back(Key("product", i * 4 + p));
        return Json{{"pk", i + 1},          {"key", Key("bundle", i)},
                    {"order", i},           {"productKeys", products},
                    {"moneyType", "gem"},   {"discountPercentage", 20},
                    {"state", 1},           {"cashBundleStoreKeys", Json{Key("store.bundle", i)}},
                    {"startDate", Date(i)}, {"endDate", Date(i + 14)}};
    }

    Json Profile() {
        return Json{{"UserPk", 42},
                    {"uid", 12345678},
                    {"nickname", "player"},
                    {"iconKey", "icon.a1"},
                    {"titleKey", "title.a1"},
                    {"iconBorderKey", "border.a1"},
                    {"backgroundKey", "background.a1"},
                    {"characterKey", "character.a1"},
                    {"thumbAstralRating", 12.75},
                    {"multiAstralRating", 13.5},
                    {"denyThumbRating", false},
                    {"denyMultiRating", false},
                    {"showThumbRating", true},
                    {"showMultiRating", true},
                    {"thumbAquaLevel", 7},
                    {"multiAquaLevel", 6},
                    {"performerEXP", 123456},
                    {"unreceivedAchievementRewardCount", 3},
                    {"point", 120}};
    }

    Json PlaySkin(int i) {
        Json skin{{"presetNumber", i}};
        for (const char* part : {"scouter", "comboJudge", "gear", "note", "background", "pulseEffect", "offsetSign",
                                 "speedChangeMarker", "hitEffect"})
            skin[std::string(part) + "ItemKey"] = Key(part, i);
        return skin;
    }

    Json Achievement(int i) {
        return Json{{"pk", i + 1},
                    {"key", Key("achievement", i)},
                    {"achievementName", "Achievement " + std::to_string(i)},
                    {"current", random.Range(0, 100)},
                    {"goal", 100},
                    {"itemRewards", Rewards(1)}};
    }

    Json Mission(int i, int tracks) {
        return Json{{"pk", i + 1},
                    {"periodType", i % 3},
                    {"category", i % 12},
                    {"goal", 5 * (i % 4 + 1)},
                    {"TrackPk", i % tracks + 1},
                    {"rewards", Rewards(1)},
                    {"startDate", Date(i)},
                    {"endDate", Date(i + 7)}};
    }

    Json Character(int i) {
        return Json{{"pk", i + 1},
                    {"key", Key("character", i)},
                    {"constellation", i % 12},
                    {"order", i},
                    {"skillPks", Ids(3, i, 80)},
                    {"stories", List(3, [&](int s) {
                         return Json{{"pk", i * 3 + s + 1}, {"title", Key("story", s)}, {"requiredLevel", s * 5}};
                     })}};
    }

    Json MetaData() {
        Json prices = Json::array();
        for (int i = 0; i < 10; ++i) prices.push_back(100 * (i + 1));
        return Json{{"darkArea", Json{{"drawMoneyType", "gem"},
                                      {"redrawMoneyType", "gold"},
                                      {"redrawPrice", 50},
                                      {"drawPriceByPlayCount", prices},
                                      {"drawPriceAfterOver", 1200},
                                      {"astralThreshold", 13},
                                      {"cumulativeScorePercentageByPlayCount", Json{100, 90, 80, 70}},
                                      {"cumulativeScorePercentageAfterOver", 60},
                                      {"cumulativeScorePercentageThreshold", 950000}}},
                    {"darkAreaSeasons",
                     List(12,
                          [&](int i) {
                              return Json{{"value", i + 1}, {"startDate", Date(i * 30)}, {"endDate", Date(i * 30 + 29)}};
                          })},
                    {"nicknameChangeFragmentCost", 100},
                    {"linkedMelodyPrice", 300},
                    {"musicListCategories",
                     Json{{"difficulties", Json{{"values", Json{{"thumb", Json{1, 2, 3, 4}}, {"multi", Json{5, 6, 7}}}}}},
                          {"recommends", Json{{"values", Json{"new", "hot"}}}},
                          {"styles", Json{{"values", Json{"pop", "rock"}}}},
                          {"brands", Json{{"values", Json{"original"}}}}}},
                    {"heart", Json{{"veziradovova", Json{{"max", 30}, {"regenTime", 600}}}}},
                    {"bossDifficulties", Json{{"thumb", 15}, {"multi", 16}}},
                    {"maxFriends", 50},
                    {"friendPlayCostKey", "energy.green"},
                    {"friendPlayCostValue", 50},
                    {"isFriendPlayCheck", true},
                    {"uniqueRewards", Json{"item.unique.a", "item.unique.b"}},
                    {"adMaxCount", 10},
                    {"astralboostStepLimit", 5},
                    {"aprilFoolEventOpenTime", Date(90)},
                    {"aprilFoolEventCloseTime", Date(91)},
                    {"aprilFoolEventPercentage", 30},
                    {"darkmoonRequiredRate", 950000}};
    }

    static constexpr const char* Names[16] = {"alpha", "bravo", "carbon", "delta", "ember", "frost", "glow", "halo",
                                              "iris",  "jade",  "kite",   "lumen", "mist",  "nova",  "onyx", "pulse"};

    static constexpr const char* ColumnTags[14] = {"new",      "hot",      "beginners", "aggressive",   "energetic",
                                                   "acoustic", "pop",      "majestic",  "dreamy",       "comics",
                                                   "bms",      "classics", "original",  "collaboration"};

    TableSizes rows;
    engine::RandomGenerator random{20240301};
};

}  // namespace

std::string InitialInfoData(std::size_t targetBytes) {
    // One scale unit is about a megabyte of text; the first guess is corrected once.
    const double first = static_cast<double>(targetBytes) / 1.0e6;
    const std::string probe = Generator(first).Data().dump();
    const double scale = first * static_cast<double>(targetBytes) / static_cast<double>(probe.size());
    return Generator(scale).Data().dump();
}

std::string InitialInfoReplyBody(const std::string& data) {
    Json body{{"state", 0},
              {"message", nullptr},
              {"data", platform::Base64::Encode(platform::Gzip::Compress(data))},
              {"unreadMailCount", 3},
              {"newFriendRequest", false}};
    return body.dump();
}

}  // namespace bench
