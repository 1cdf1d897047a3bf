/*
 * Makes a synthetic initial-info reply of about a wanted size. A generator fills every table from
 * row numbers and a fixed-seed random source, then puts the members and the top-level keys into
 * the order a reply has. The text is generated twice: once to measure it, once at the corrected
 * scale. A second function compresses the text, encodes it and wraps it in the reply's envelope.
 * The tables written, the record shapes and the key list have to agree: a member or key found in
 * only one of them can end the process.
 */
#include "InitialInfoDocument.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // Rounds down but never below one row: 15 rows at scale 2.5 give 37, and 4 rows at scale 0.01
    // give 1. The floor matters because the track, pack, item and gacha counts are used as
    // divisors in remainders, where 0 would be undefined.
    int operator()(int rows) const { return rows * scale < 1 ? 1 : static_cast<int>(rows * scale); }
    double scale;
};

// The members of one kind of record, in the order the reply sends them: the stand-in server's order for
// the kinds it sends, the order the records read them for the rest. A generated record is written in
// this order; a member it lacks is left out, a member it has beyond these is a mistake of the generator.
struct RecordShape {
    // The table's key in the data. It finds the list to reshape and names the table in the error
    // message.
    const char* list;
    // The tests' complete record node, which adds the members the generator leaves to it; none for the
    // kinds the generator writes whole, as the stand-in server does.
    nlohmann::json (*complete)(const nlohmann::json&);
    // Serves as both the output order and the list of allowed names. The views point at string
    // literals, so they stay valid for the whole run.
    std::vector<std::string_view> members;
};

// The stand-in server sends the best records in the order they are read.
std::vector<std::string_view> BestRecordMembers() {
    // Shared by the normal and the lunatic list, whose rows come from the same Record function and
    // so need the same order.
    return {"pk", "TrackPk", "PackPk", "MapPk", "mode", "endState", "lampState", "lunaticLampState", "category", "rate",
            "rank", "score", "perfect", "great", "good", "miss", "maxCombo"};
}

// Lists the tables that hold arrays of records. The profile and the metadata have no entry, so
// they are written in the order their own functions give them. A new table needs an entry here as
// well as a place in ReplyKeys and in Generator::Data.
const std::vector<RecordShape>& RecordShapes() {
    namespace nodes = tests::nodes;
    // Built on the first call and shared afterwards, so both generator runs use the same shapes.
    static const std::vector<RecordShape> shapes = {
        {"items", nullptr, {"pk", "key", "category", "isHidden", "order", "state", "rootCharacterKey", "provideType", "isNameHiddenInTitle"}},
        {"useritems", nullptr, {"pk", "amount", "ItemPk", "renewedDate", "state", "startDate", "endDate"}},
        {"bestRecords", nullptr, BestRecordMembers()},
        {"lunaticBestRecords", nullptr, BestRecordMembers()},
        {"maps", nullptr, {"pk", "TrackPk", "mapFileName", "mode", "difficulty", "mapItemKey", "isSpeedChange", "isDarkmoonChart", "state"}},
        {"tracks", nullptr, {"pk", "title", "Artist", "trackItemKey", "PackPk", "state", "stageNum", "coverFileName",
                             "thumbnailFileName", "audioFileName", "audioPreviewFileName", "midiFileName", "duration", "new",
                             "hot", "beginners", "aggressive", "energetic", "acoustic", "pop", "majestic", "dreamy", "comics",
                             "bms", "classics", "original", "collaboration"}},
        {"packs", nullptr, {"pk", "title", "packItemKey", "state", "category", "order", "packLabelColor", "packCategory",
                            "releaseDate", "iconAtlasPositionID"}},
        {"products", nullptr, {"pk", "key", "price", "discountedPrice", "category", "state", "moneyType", "ProductGroupPk",
                               "requiredItems", "refreshPeriod", "limitCount", "order", "EventBannerPkOrZero", "items", "bonus"}},
        {"userproducts", nullptr, {"ProductPk", "buyCount", "periodicBuyCount"}},
        {"userPlaySkins", nullptr, {"presetNumber", "noteItemKey", "backgroundItemKey", "scouterItemKey", "comboJudgeItemKey",
                                    "gearItemKey", "pulseEffectItemKey", "offsetSignItemKey", "speedChangeMarkerItemKey",
                                    "hitEffectItemKey"}},
        {"userPlayDecos", nodes::UserPlayDeco, {"presetNumber", "playDecoPlaceData"}},
        {"achievements", nodes::Achievement, {"pk", "key", "category", "goal", "current", "order", "isHidden", "packKey",
                                              "achievementState", "state", "itemRewards"}},
        {"missions", nodes::Mission, {"pk", "state", "periodType", "category", "goal", "TrackPk", "itemRewards"}},
        {"labProducts", nodes::LabProduct, {"pk", "key", "order", "moneyType", "price", "buyMoneyType", "buyPrice", "PackPk",
                                            "state", "openDate", "closeDate", "requiredPackPk", "items", "hasLinkedMelody",
                                            "linkedMelodyList"}},
        {"userLabProducts", nodes::UserLabProduct, {"pk", "UserPk", "LabProductPk"}},
        {"labMissions", nodes::LabMission, {"pk", "PackPk", "order", "moneyType", "price", "category0", "goal0", "category1",
                                            "goal1", "storyCategory", "hasCuration", "curationList"}},
        {"userLabMissions", nodes::UserLabMission, {"pk", "state", "current0", "current1", "LabMissionPk"}},
        {"zoveChapters", nodes::ZoveChapter, {"pk", "key", "order", "unlockMoneyType", "unlockPrice", "PackPk", "goals", "items", "state"}},
        {"userZoveChapters", nodes::UserZoveChapter, {"pk", "state", "currents", "UserPk", "ZoveChapterPk"}},
        {"zoveParts", nodes::ZovePart, {"pk", "order", "startStoryCategory", "endStoryCategory", "blockedTitle", "blockedArtist",
                                        "blockedComment", "title", "artist", "comment", "moneyType", "price", "TrackPk", "PackPk"}},
        {"userZoveParts", nodes::UserZovePart, {"pk", "state", "UserPk", "ZovePartPk"}},
        {"zoveStages", nodes::ZoveStage, {"pk", "order", "goal", "missionCategory", "storyCategory", "veziraDovova", "moneyType",
                                          "price", "TrackPk", "PackPk", "hasCuration", "curationList"}},
        {"userZoveStages", nodes::UserZoveStage, {"pk", "state", "current", "UserPk", "ZoveStagePk", "PickedTrackPk"}},
        {"userfavorites", nullptr, {"TrackPk"}},
        {"constellCharacters", nodes::ConstellationCharacter, {"pk", "rootCharacterKey", "defaultCharacterKey", "state", "order",
                                                              "belong", "releasedAwaken", "unlockRewardsForShow", "unlockRewards",
                                                              "element"}},
        {"skills", nullptr, {"pk", "skillItemKey", "isPassive", "sourceItemKey", "conditionKey", "conditionObj"}},
        {"gachas", nullptr, {"pk", "key", "order", "state", "gachaType", "drawTicketKey", "drawMoneyKey", "drawOncePrice",
                             "drawTenInOncePrice", "starBitItemKey", "isTemporary", "defaultStarbitAmount", "stardustItemKey",
                             "defaultStardustAmount"}},
        {"gachaGradePercentages", nullptr, {"pk", "grade", "percentage", "GachaPk"}},
        {"gachaItems", nullptr, {"pk", "key", "grade", "itemKey", "itemAmount", "itemAmountOffset", "starBitItemAmount",
                                 "appearProportion", "GachaPk", "order"}},
        {"gachaBonusItems", nullptr, {"pk", "itemKey", "itemAmount", "GachaItemPk"}},
        {"gachaStepUps", nullptr, {"pk", "order", "key", "stepUpType", "gradePercentageCase", "discountPercentage", "GachaPk"}},
        {"battlePasses", nullptr, {"pk", "key", "state", "royalPassItemKey", "expItemKey", "requiredExpList",
                                   "topRewardItemIndexList", "openDate", "closeDate", "royalBonusEXP"}},
        {"battlePassRewardItems", nullptr, {"pk", "key", "passLevel", "BattlePassPk", "isFree", "isRoyal", "isRoyal2", "freeItem",
                                            "royalItem", "royalItem2", "royalItemOrder"}},
        {"battlePassMissions", nodes::BattlePassMission, {"pk", "state", "category", "goal", "targetPk", "rewardEXP", "order", "BattlePassPk"}},
        {"taskEvents", nullptr, {"pk", "key", "state", "gaugeItemKey", "startDate", "endDate"}},
        {"stickers", nodes::Sticker, {"stickerItemKey", "belongs"}},
        {"albums", nodes::Album, {"pk", "albumKey", "state", "type", "finger", "difficulty", "mapCount", "mapPk1", "mapPk2",
                                  "mapPk3", "mapPk4", "mapPk5", "mapPk6", "hiddenCoverMapPks", "hiddenDifficultyMapPks",
                                  "hiddenModeMapPks", "lampReward1", "lampReward2", "lampReward3", "playMoneyKey", "minPrice",
                                  "maxPrice", "isHidden", "isTemporary", "startDate", "endDate"}},
        {"userAlbums", nodes::UserAlbum, {"AlbumPk", "UserPk", "avgRate", "totalScore", "progress", "lamp1Status", "lamp2Status", "lamp3Status"}},
        {"localizationEntries", nullptr, {"pk", "version", "fileName", "localizationEntryType"}},
        {"productBundles", nullptr, {"pk", "key", "order", "productKeys", "moneyType", "discountPercentage", "state", "cashBundleStoreKeys"}},
        {"performerLevels", nodes::PerformerLevel, {"pk", "state", "level", "requiredPerformerEXP", "rewardItem",
                                                    "performerHurdleMissionPkOrZero"}},
    };
    return shapes;
}

// The reply's keys in its order: the stand-in server's, with the keys it does not send where the
// initial-info request reads them.
constexpr const char* ReplyKeys[] = {
    "items", "useritems", "bestRecords", "lunaticBestRecords", "maps", "tracks", "packs", "products", "userproducts",
    "userProfile", "userPlaySkins", "userPlayDecos", "achievements", "missions", "labProducts", "userLabProducts",
    "labMissions", "userLabMissions", "darkAreaBestRecord", "zoveChapters", "userZoveChapters", "zoveParts",
    "userZoveParts", "zoveStages", "userZoveStages", "userfavorites", "constellCharacters", "skills", "gachas",
    "gachaGradePercentages", "gachaItems", "gachaBonusItems", "gachaStepUps", "battlePasses", "battlePassRewardItems",
    "battlePassMissions", "taskEvents", "stickers", "albums", "userAlbums", "adSawCount", "localizationEntries",
    "performerLevels", "productBundles", "packIconAtlasFilename", "localizationEntryFilename", "attendanceReceived",
    "metadata"};

// Holds the scaled row counts and one random source that all tables draw from in turn. A draw
// added or removed in one table therefore changes the random values of the tables built after it.
// A second Data() call on the same object would carry on the sequence instead of repeating it.
class Generator {
public:
    explicit Generator(double scale) : rows(scale) {}

    // The order of the statements fixes which random values a table gets, not where it stands in
    // the text, as Shaped puts the keys in order at the end.
    Json Data() {
        Json data = Json::object();
        // These four counts are taken first because other tables point into them. Primary keys run
        // from 1 to the count, so a reference written as a remainder of the count plus 1 names a
        // row that exists.
        const int tracks = rows(400);
        const int packs = rows(40);
        const int items = rows(900);
        const int gachas = rows(20);
        data["items"] = List(items, [&](int i) { return Item(i); });
        data["useritems"] = List(rows(700), [&](int i) { return UserItem(i, items); });
        data["bestRecords"] = List(rows(900), [&](int i) { return Record(i, tracks, packs); });
        data["lunaticBestRecords"] = List(rows(120), [&](int i) { return Record(i, tracks, packs); });
        // Four maps per track, taken from the rounded track count and not scaled on their own. At
        // scale 1.234 there are 493 tracks and 1972 maps; scaling 1600 directly would give 1974,
        // and the last two would point to a track 494 that does not exist.
        data["maps"] = List(tracks * 4, [&](int i) { return Map(i); });
        data["tracks"] = List(tracks, [&](int i) { return Track(i, packs); });
        data["packs"] = List(packs, [&](int i) { return Pack(i); });
        data["products"] = List(rows(150), [&](int i) { return Product(i); });
        // Row i refers to product i + 1. This stays in range because the base count, 60, is below
        // the 150 of the products, and both are scaled and rounded alike. The lab and album
        // holdings rest on the same relation.
        data["userproducts"] = List(rows(60), [&](int i) {
            return Json{{"ProductPk", i + 1}, {"buyCount", i % 3}, {"periodicBuyCount", i % 2}};
        });
        data["userProfile"] = Profile();
        data["userPlaySkins"] = List(PlaySkinPresets, [&](int i) { return PlaySkin(i); });
        // Only the preset number is written here. Whatever else the record gets comes from its
        // completing node in ShapedRecord.
        data["userPlayDecos"] = List(PlaySkinPresets, [&](int i) { return Json{{"presetNumber", i}}; });
        data["achievements"] = List(rows(200), [&](int i) {
            return Json{{"pk", i + 1}, {"key", Key("achievement", i)}, {"goal", 100}, {"current", random.Range(0, 100)},
                        {"order", i}, {"itemRewards", Rewards(1)}};
        });
        // The goals cycle through 5, 10, 15 and 20, and the track references wrap round at the
        // track count.
        data["missions"] = List(rows(120), [&](int i) {
            return Json{{"pk", i + 1}, {"category", i % 12}, {"goal", 5 * (i % 4 + 1)}, {"TrackPk", i % tracks + 1},
                        {"itemRewards", Rewards(1)}};
        });
        data["labProducts"] = List(rows(40), [&](int i) {
            return Json{{"pk", i + 1}, {"key", Key("lab.product", i)}, {"order", i}, {"price", 100 * (i % 5 + 1)},
                        {"PackPk", i % packs + 1}, {"items", Rewards(2)}};
        });
        // Names only the product. UserPk is a member of this shape too, but it is left to the
        // completing node.
        data["userLabProducts"] = List(rows(20), [&](int i) { return Json{{"pk", i + 1}, {"LabProductPk", i + 1}}; });
        data["labMissions"] = List(rows(60), [&](int i) {
            return Json{{"pk", i + 1}, {"PackPk", i % packs + 1}, {"order", i}, {"goal0", 3}, {"goal1", 5}};
        });
        // The remainders stay below the goals of 3 and 5 that the lab missions are given, so no
        // row written here has reached its goal: row 14 has 2 of 3 and 4 of 5.
        data["userLabMissions"] = List(rows(30), [&](int i) {
            return Json{{"pk", i + 1}, {"current0", i % 3}, {"current1", i % 5}, {"LabMissionPk", i + 1}};
        });
        // A single object and not a list, which is why Shaped treats it apart from the tables.
        data["darkAreaBestRecord"] = Json{{"pk", 1}, {"totalScore", 2841000}};
        data["zoveChapters"] = List(rows(60), [&](int i) {
            return Json{{"pk", i + 1}, {"key", Key("zoveChapters", i)}, {"order", i}, {"PackPk", i % packs + 1}, {"items", Rewards(1)}};
        });
        data["zoveParts"] = List(rows(60), [&](int i) {
            return Json{{"pk", i + 1}, {"order", i}, {"TrackPk", i % tracks + 1}, {"PackPk", i % packs + 1}};
        });
        data["zoveStages"] = List(rows(60), [&](int i) {
            return Json{{"pk", i + 1}, {"order", i}, {"goal", 3}, {"TrackPk", i % tracks + 1}, {"PackPk", i % packs + 1}};
        });
        // The three tables are alike as far as the generator goes: a key and a state that cycles
        // through 0, 1 and 2. Their references to users, chapters, parts and stages are left to
        // the completing nodes.
        for (const char* table : {"userZoveChapters", "userZoveParts", "userZoveStages"})
            data[table] = List(rows(30), [&](int i) { return Json{{"pk", i + 1}, {"state", i % 3}}; });
        // Steps of 7 spread the favourites without naming a track twice. At scale 1 the last row,
        // 49, gives 343 + 1 = 344, still below the 400 tracks, so the remainder does not wrap.
        data["userfavorites"] = List(rows(50), [&](int i) { return Json{{"TrackPk", i * 7 % tracks + 1}}; });
        data["constellCharacters"] = List(rows(40), [&](int i) {
            return Json{{"pk", i + 1}, {"rootCharacterKey", Key("rootcharacter", i)}, {"order", i}};
        });
        // The source keys repeat after 40 skills and the condition keys after 6, at any scale, so
        // several skills share one source.
        data["skills"] = List(rows(80), [&](int i) {
            return Json{{"pk", i + 1},
                        {"skillItemKey", Key("skill", i)},
                        {"isPassive", i % 2},
                        {"sourceItemKey", Key("character", i % 40)},
                        {"conditionKey", Key("condition", i % 6)}};
        });
        data["gachas"] = List(gachas, [&](int i) { return Gacha(i); });
        // Four rows in a run belong to one gacha, one for each grade. Row 6 is grade 3 of gacha 2,
        // with a share of 0.12.
        data["gachaGradePercentages"] = List(gachas * 4, [&](int i) {
            return Json{{"pk", i + 1}, {"grade", i % 4 + 1}, {"percentage", GradeShares[i % 4]}, {"GachaPk", i / 4 + 1}};
        });
        // The prizes are dealt out to the gachas in turn: at scale 1, 600 prizes over 20 gachas
        // give 30 each. The proportions are multiples of an eighth, from 0 to 0.75.
        data["gachaItems"] = List(rows(600), [&](int i) {
            return Json{{"pk", i + 1},
                        {"key", Key("gacha.prize", i)},
                        {"grade", i % 4 + 1},
                        {"itemKey", Key("item.money", i % 50)},
                        {"itemAmount", i % 5 + 1},
                        {"itemAmountOffset", 0},
                        {"starBitItemAmount", i % 3},
                        {"appearProportion", 0.125 * (i % 7)},
                        {"GachaPk", i % gachas + 1},
                        {"order", i}};
        });
        // Every seventh prize gets a bonus until the rows run out. At scale 1 the last row points
        // to prize 134 of 600, so the references stay in range.
        data["gachaBonusItems"] = List(rows(20), [&](int i) {
            return Json{{"pk", i + 1}, {"itemKey", Key("item.money", i)}, {"itemAmount", 100}, {"GachaItemPk", i * 7 + 1}};
        });
        // Five steps in a run belong to one gacha, with discounts from 0 to 40. Row 7 is step 3 of
        // gacha 2, at a discount of 20.
        data["gachaStepUps"] = List(rows(15), [&](int i) {
            return Json{{"pk", i + 1},        {"order", i % 5 + 1}, {"key", Key("gacha.step", i)},   {"stepUpType", 1},
                        {"gradePercentageCase", nullptr}, {"discountPercentage", 10 * (i % 5)}, {"GachaPk", i / 5 + 1}};
        });
        // Two passes at every scale, because BattlePassRewardItem shares its rows between pass 1
        // and pass 2 only.
        data["battlePasses"] = List(2, [&](int i) { return BattlePass(i); });
        data["battlePassRewardItems"] = List(rows(60), [&](int i) { return BattlePassRewardItem(i); });
        // All of these point to pass 1, which exists at every scale.
        data["battlePassMissions"] = List(rows(80), [&](int i) {
            return Json{{"pk", i + 1},        {"BattlePassPk", 1}, {"category", i % 7}, {"goal", 10 * (i % 5 + 1)},
                        {"targetPk", i % 50}, {"rewardEXP", 100},  {"order", i}};
        });
        data["taskEvents"] = List(rows(4), [&](int i) {
            return Json{{"pk", i + 1}, {"key", Key("taskevent", i)}, {"state", 1}, {"gaugeItemKey", Key("taskeventgauge", i)},
                        {"startDate", Date(i)}, {"endDate", Date(i + 30)}};
        });
        data["stickers"] = List(rows(120), [&](int i) { return Json{{"stickerItemKey", Key("playdeco", i)}}; });
        data["albums"] = List(rows(30), [&](int i) { return Json{{"pk", i + 1}, {"albumKey", Key("album", i)}}; });
        data["userAlbums"] = List(rows(15), [&](int i) {
            return Json{{"AlbumPk", i + 1}, {"totalScore", 900000 + i}};
        });
        data["adSawCount"] = 2;
        data["localizationEntries"] = List(rows(40), [&](int i) {
            return Json{{"pk", i + 1},
                        {"version", i + 1},
                        {"fileName", "texts_" + std::to_string(i) + ".csv"},
                        {"localizationEntryType", i % 2}};
        });
        // The requirement grows with the level by 1000 a step: level 1 asks for 1000 and level 100
        // for 100,000.
        data["performerLevels"] = List(rows(100), [&](int i) {
            return Json{{"pk", i + 1}, {"level", i + 1}, {"requiredPerformerEXP", 1000 * (i + 1)}};
        });
        data["productBundles"] = List(rows(30), [&](int i) { return Bundle(i); });
        data["packIconAtlasFilename"] = "packicons_20240301.png";
        data["localizationEntryFilename"] = "texts_20240301.csv";
        data["attendanceReceived"] = true;
        data["metadata"] = MetaData();
        // The tables are handed over by move, as copying them here would duplicate the whole
        // document.
        return Shaped(std::move(data));
    }

private:
    // Does not grow with the scale. The skins and the decos both use it, so they cover the same
    // preset numbers, 0 to 2.
    static constexpr int PlaySkinPresets = 3;
    // The four shares add up to 1, one for each grade, and are picked by the row number's
    // remainder by 4.
    static constexpr double GradeShares[4] = {0.55, 0.3, 0.12, 0.03};

    // A generated record in its kind's order, completed first where the kind has a complete node.
    static Json ShapedRecord(const Json& record, const RecordShape& shape) {
        // A copy, because the untouched record is still needed below to check the names the
        // generator itself wrote.
        Json whole = record;
        if (shape.complete != nullptr) {
            // The completing function works on nlohmann::json, which sorts its keys, while Json
            // keeps them as inserted. The record crosses between the two types as text. The sorted
            // order does no harm, since the final loop sets the order anew.
            const nlohmann::json completed = shape.complete(nlohmann::json::parse(record.dump()));
            // Only absent members are taken over, so a value the generator wrote wins over the
            // completing node's.
            for (const auto& [key, value] : completed.items())
                if (!whole.contains(key)) whole[key] = Json::parse(value.dump());
        }
        // Looks at the generator's own members alone. A wrong name here stops the run, whereas an
        // extra member from the completing node is just not copied below.
        for (const auto& [key, value] : record.items()) {
            if (std::find(shape.members.begin(), shape.members.end(), key) == shape.members.end()) {
                std::fprintf(stderr, "the generator writes \"%s\" into %s, which no reply of it has\n", key.c_str(), shape.list);
                std::abort();
            }
        }
        // Filled by walking the shape and not the record, which is what gives the order. A member
        // absent from the completed record is skipped, not written as null.
        Json shaped = Json::object();
        for (const std::string_view member : shape.members) {
            const std::string key(member);
            if (whole.contains(key)) shaped[key] = std::move(whole[key]);
        }
        return shaped;
    }

    // Every list's records in their kind's order, the darkness record too, and the keys in the reply's order.
    static Json Shaped(Json data) {
        // Replaces each record in place, so the rows keep their order within the list and only
        // their members move.
        for (const RecordShape& shape : RecordShapes())
            for (Json& record : data[shape.list]) record = ShapedRecord(record, shape);
        data["darkAreaBestRecord"] = ShapedRecord(data["darkAreaBestRecord"], DarkAreaShape());
        // An ordered object keeps its keys as inserted, so walking ReplyKeys decides their order
        // in the text.
        Json ordered = Json::object();
        for (const char* key : ReplyKeys) {
            // Indexing an absent key would add a null member, so the check has to come first.
            if (!data.contains(key)) std::abort();
            ordered[key] = std::move(data[key]);
        }
        // Catches the opposite case: a table that Data() filled but ReplyKeys does not name would
        // make the ordered object the smaller one.
        if (ordered.size() != data.size()) std::abort();
        return ordered;
    }

    // Kept out of RecordShapes because the loop over those treats the value under each key as a
    // list of records, and this one is a record itself.
    static const RecordShape& DarkAreaShape() {
        static const RecordShape shape{"darkAreaBestRecord", tests::nodes::DarkAreaRecord,
                                       {"pk", "packKeys", "mode", "endState", "endAt", "skin", "totalMaxCombo", "avgRank",
                                        "avgRate", "totalScore", "UserRecordPk1", "UserRecordPk2", "UserRecordPk3",
                                        "UserRecordPk4", "UserRecordPk5"}};
        return shape;
    }

    // Calls the maker with 0, 1, 2 and so on, strictly in that order, so the random draws of a
    // table follow its rows. A count of 0 gives an empty array, not null.
    template <class Make>
    static Json List(int count, Make make) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i) list.push_back(make(i));
        return list;
    }

    // The word repeats after 16 but the number keeps the key unique within its category:
    // ("item.money", 17) gives "item.money.bravo17". The same category and number give the same
    // key, so one table can name another's row without looking it up.
    static std::string Key(std::string_view category, int i) {
        return std::string(category) + "." + Names[i % 16] + std::to_string(i);
    }

    // Server dates: UTC with milliseconds, spread over the year.
    std::string Date(int day) {
        // The text takes 24 characters and its terminator, which fits with room to spare.
        char text[32];
        // Month and day advance together: 0 gives January 1 and 30 gives July 3. The day stops at
        // 28, so it exists in any month. The bounds 24, 60 and 1000 are one past the largest hour,
        // minute or second, and millisecond.
        std::snprintf(text, sizeof text, "2024-%02d-%02dT%02d:%02d:%02d.%03dZ", day % 12 + 1, day % 28 + 1, random.Range(0, 24),
                      random.Range(0, 60), random.Range(0, 60), random.Range(0, 1000));
        return text;
    }

    // A count of 0 gives an empty array. Product relies on this for rows without required items or
    // a bonus.
    Json Rewards(int count) {
        Json rewards = Json::array();
        for (int i = 0; i < count; ++i) rewards.push_back(Reward());
        return rewards;
    }

    // Draws from the same money keys, numbered below 50, that the gacha prizes use.
    Json Reward() { return Json{{"key", Key("item.money", random.Range(0, 50))}, {"value", random.Range(1, 500)}}; }

    // Every fifth item has a map key and category 52. The others get a note key and a category
    // from 0 to 39, so 52 is found on the map items alone.
    Json Item(int i) {
        Json item{{"pk", i + 1},
                  {"key", Key(i % 5 == 0 ? "map" : "note", i)},
                  {"category", i % 5 == 0 ? 52 : i % 40},
                  {"isHidden", i % 17 == 0},
                  {"order", i},
                  {"state", i % 9 == 0 ? 0 : 1},
                  {"provideType", i % 3}};
        // The member is absent from the other items. It is added last here, and ShapedRecord moves
        // it to its place before provideType.
        if (i % 11 == 0) item["rootCharacterKey"] = Key("character", i);
        return item;
    }

    // The stand-in server's holdings; a tenth held for a period, with its dates.
    Json UserItem(int i, int items) {
        // Multiples of 23 are taken out because their state is 4, which is tested first. Row 20 is
        // periodic with state 1; row 230 is a multiple of both, so it gets state 4 and no dates.
        const bool periodic = i % 10 == 0 && i % 23 != 0;
        // The item reference moves in steps of 3 and wraps at the item count. With 900 items, rows
        // 0 and 300 both hold item 1, so the list has several holdings of one item.
        Json node{{"pk", 100000 + i},
                  {"ItemPk", i * 3 % items + 1},
                  {"amount", random.Range(1, 5000)},
                  {"renewedDate", 1709251200 + i * 60},
                  {"state", i % 23 == 0 ? 4
                            : periodic  ? 1
                                        : 0}};
        // Dates go with state 1 only. The other rows lack both members instead of carrying nulls.
        if (periodic) {
            node["startDate"] = Date(i);
            node["endDate"] = Date(i + 30);
        }
        return node;
    }

    Json Record(int i, int tracks, int packs) {
        // Kept zero-based because the map reference is worked out from it. Row 7 with 400 tracks
        // gives track 35, so TrackPk is 36 and MapPk is 35 * 4 + 3 + 1 = 144, which Map() also
        // assigns to track 36.
        const int track = i * 5 % tracks;
        return Json{{"pk", 500000 + i},
                    {"TrackPk", track + 1},
                    {"PackPk", track % packs + 1},
                    {"MapPk", track * 4 + i % 4 + 1},
                    {"mode", i % 7 + 1},
                    {"rate", random.Range(700000, 1000001)},
                    {"score", random.Range(500000, 1000001)},
                    {"endState", i % 3},
                    {"lampState", i % 5},
                    {"lunaticLampState", i % 2},
                    {"category", i % 2},
                    {"rank", i % 8},
                    {"perfect", random.Range(200, 1500)},
                    {"great", random.Range(0, 80)},
                    {"good", random.Range(0, 20)},
                    {"miss", random.Range(0, 10)},
                    {"maxCombo", random.Range(200, 1600)}};
    }

    // The inverse of the reference in Record: i / 4 is the track and i % 4 the chart within it.
    // Row 143 has pk 144, belongs to track 36 and names the file "map_35_3.bytes". A change to the
    // four maps per track has to be made here, in Record and in Data().
    Json Map(int i) {
        return Json{{"pk", i + 1},
                    {"TrackPk", i / 4 + 1},
                    {"mapFileName", "map_" + std::to_string(i / 4) + "_" + std::to_string(i % 4) + ".bytes"},
                    {"mode", i % 4 + 1},
                    {"difficulty", random.Range(1, 16)},
                    {"mapItemKey", "map." + std::to_string(i + 1)},
                    {"isSpeedChange", i % 9 == 0},
                    {"isDarkmoonChart", i % 31 == 0},
                    {"state", 1}};
    }

    Json Track(int i, int packs) {
        // One stem ties a track's files together. The midi name is the bare stem, without an
        // extension.
        const std::string stem = "track_" + std::to_string(i);
        // Artists repeat after 150 tracks. Every tenth track has a null pack; both branches are
        // wrapped as JSON values because the conditional operator needs one common type.
        Json track{{"pk", i + 1},
                   {"title", "Song title number " + std::to_string(i) + " (extended mix)"},
                   {"Artist", Json{{"pk", i % 150 + 1}, {"name", "Artist " + std::to_string(i % 150)}}},
                   {"trackItemKey", Key("track", i)},
                   {"PackPk", i % 10 == 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(i % packs + 1)},
                   {"state", i % 13 == 0 ? 0 : 1},
                   {"stageNum", i % 30},
                   {"coverFileName", stem + "_cover.png"},
                   {"thumbnailFileName", stem + "_thumb.png"},
                   {"audioFileName", stem + ".ogg"},
                   {"audioPreviewFileName", stem + "_preview.ogg"},
                   {"midiFileName", stem},
                   {"duration", "2:" + std::to_string(10 + i % 50)}};
        // The column tags, each 0 or 1.
        for (int tag = 0; tag < 14; ++tag) track[ColumnTags[tag]] = (i + tag) % 5 == 0 ? 1 : 0;
        return track;
    }

    // Label colour and state are the same for all packs. The category cycles through four values
    // and the pack category alternates between two.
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

    // The discounted price is 80 percent of the price: row 3 costs 400, or 320 with the discount.
    // Odd rows require one item and even rows none, and the bonus has 0, 1 or 2 rewards, so empty
    // lists occur too.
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
                    {"bonus", Rewards(i % 3)}};
    }

    // Takes four consecutive products, so no product is in two bundles. At scale 1 the last
    // bundle, 29, names products 116 to 119 of 150. The keys match because Product builds them
    // from the same category and number.
    Json Bundle(int i) {
        Json products = Json::array();
        for (int p = 0; p < 4; ++p) products.push_back(Key("product", i * 4 + p));
        return Json{{"pk", i + 1},
                    {"key", Key("bundle", i)},
                    {"order", i},
                    {"productKeys", products},
                    {"moneyType", "gem"},
                    {"discountPercentage", 20},
                    {"state", 1},
                    {"cashBundleStoreKeys", Json{Key("store.bundle", i)}}};
    }

    // Every fourth gacha is of type 1, and the odd rows have a null ticket key, wrapped as a JSON
    // value like the track's pack. Ten draws at once cost 900 against 1000 for ten single ones.
    Json Gacha(int i) {
        return Json{{"pk", i + 1},
                    {"key", Key("gacha", i)},
                    {"order", i},
                    {"state", 1},
                    {"gachaType", i % 4 == 3 ? 1 : 0},
                    {"drawTicketKey", i % 2 == 0 ? nlohmann::ordered_json(Key("gachaticket", i)) : nlohmann::ordered_json(nullptr)},
                    {"drawMoneyKey", "fragment"},
                    {"drawOncePrice", 100},
                    {"drawTenInOncePrice", 900},
                    {"starBitItemKey", "starbit.default"},
                    {"isTemporary", false},
                    {"defaultStarbitAmount", 5},
                    {"stardustItemKey", "stardust.default"},
                    {"defaultStardustAmount", 1}};
    }

    Json BattlePass(int i) {
        Json levels = Json::array();
        // Thirty steps from 100 to 3000, as many as the pass levels BattlePassRewardItem cycles
        // through.
        for (int level = 0; level < 30; ++level) levels.push_back(100 * (level + 1));
        // Json{29} is a list with one index, the last of the thirty levels, and not a plain
        // number. By the date formula pass 0 opens on January 1 and closes on December 4, and pass
        // 1 runs from January 5 to December 8.
        return Json{{"pk", i + 1},
                    {"key", Key("battlepass", i)},
                    {"state", 1},
                    {"royalPassItemKey", Key("battlepassroyalticket", i)},
                    {"expItemKey", Key("battlepassexp", i)},
                    {"requiredExpList", levels},
                    {"topRewardItemIndexList", Json{29}},
                    {"openDate", Date(i * 60)},
                    {"closeDate", Date(i * 60 + 59)},
                    {"royalBonusEXP", 0}};
    }

    // Thirty rows fill the levels of one pass before the next begins: row 45 is level 16 of pass
    // 2. From row 60 on it returns to pass 1, so larger scales hold several rows for the same
    // level.
    Json BattlePassRewardItem(int i) {
        // Decides both the flag and whether the second royal item is written, so that the two
        // agree.
        const bool royal2 = i % 3 == 0;
        Json item{{"pk", i + 1},
                  {"key", Key("battlepass.level", i)},
                  {"passLevel", i % 30 + 1},
                  {"BattlePassPk", i / 30 % 2 + 1},
                  {"isFree", true},
                  {"isRoyal", true},
                  {"isRoyal2", royal2},
                  {"freeItem", Reward()},
                  {"royalItem", Reward()}};
        if (royal2) item["royalItem2"] = Reward();
        item["royalItemOrder"] = 0;
        return item;
    }

    // The stand-in server's profile.
    Json Profile() {
        // Constant values with no random draws, so changing them leaves the other tables as they
        // are. No shape covers this object, so the order here is the order in the text.
        return Json{{"UserPk", 42},
                    {"uid", 12345678},
                    {"nickname", "player"},
                    {"iconKey", "icon.a1"},
                    {"titleKey", "title.a1"},
                    {"iconBorderKey", "iconborder.a1"},
                    {"backgroundKey", "background.a1"},
                    {"characterKey", "character.a1"},
                    {"thumbAstralRating", 12.75},
                    {"multiAstralRating", 13.5},
                    {"denyThumbRating", 0},
                    {"denyMultiRating", 0},
                    {"showThumbRating", 1},
                    {"showMultiRating", 1},
                    {"thumbAquaLevel", 7},
                    {"multiAquaLevel", 6},
                    {"performerEXP", 123456},
                    {"unreceivedAchievementRewardCount", 3},
                    {"onResearchLabProductPkOrZero", 0},
                    {"onResearchLabMissionPkOrZero", 0},
                    {"onProgressZoveStagePkOrZero", 0},
                    {"veziraDovovaBuyCount", 0},
                    {"dayDarkAreaPlayCount", 1},
                    {"dayDarkAreaPlayDate", 1709251200},
                    {"point", 120}};
    }

    // The stand-in server's play skin: each preset names one item of every part.
    Json PlaySkin(int i) {
        // Each member name is the part with "ItemKey" added: preset 1 gets "noteItemKey" with the
        // value "note.bravo1". The joined names have to match the userPlaySkins shape, or
        // ShapedRecord stops the run.
        Json skin{{"presetNumber", i}};
        for (const char* part : {"note", "background", "scouter", "comboJudge", "gear", "pulseEffect", "offsetSign",
                                 "speedChangeMarker", "hitEffect"})
            skin[std::string(part) + "ItemKey"] = Key(part, i);
        return skin;
    }

    // Written without a shape, so its members appear in the text in the order given here.
    Json MetaData() {
        Json prices = Json::array();
        for (int i = 0; i < 10; ++i) prices.push_back(100 * (i + 1));
        Json levels = Json::array();
        // The same levels, 1 to 16, serve thumb and multi. The boss difficulties below, 15 and 16,
        // lie within them.
        for (int i = 1; i <= 16; ++i) levels.push_back(i);
        // In these braces a list made only of pairs that start with a string becomes an object,
        // and any other list an array. Naming Json at the inner levels settles for each of them
        // which values belong together.
        return Json{{"darkArea", Json{{"drawMoneyType", "gem"},
                                      {"redrawMoneyType", "gold"},
                                      {"redrawPrice", 50},
                                      {"drawPriceByPlayCount", prices},
                                      {"drawPriceAfterOver", 1200},
                                      {"astralThreshold", 13},
                                      {"cumulativeScorePercentageByPlayCount", Json{100, 90, 80, 70}},
                                      {"cumulativeScorePercentageAfterOver", 60},
                                      {"cumulativeScorePercentageThreshold", 950000}}},
                    {"nicknameChangeFragmentCost", 100},
                    {"linkedMelodyPrice", 300},
                    {"musicListCategories",
                     Json{{"difficulties", Json{{"values", Json{{"thumb", levels}, {"multi", levels}}}}},
                          {"recommends", Json{{"values", Json{"new", "hot", "beginners"}}}},
                          {"styles", Json{{"values", Json{"aggressive", "energetic", "acoustic", "pop"}}}},
                          {"brands", Json{{"values", Json{"comics", "original", "collaboration"}}}}}},
                    {"heart", Json{{"veziradovova", Json{{"max", 30}, {"regenTime", 600}}}}},
                    {"bossDifficulties", Json{{"thumb", 15}, {"multi", 16}}},
                    {"darkAreaSeasons",
                     List(12,
                          [&](int i) {
                              // Steps of 30 make the seasons start in January and July by turns,
                              // and the end, 29 further on, falls in June or December. Season 2
                              // starts on July 3 and ends on December 4.
                              return Json{{"value", i + 1}, {"startDate", Date(i * 30)}, {"endDate", Date(i * 30 + 29)}};
                          })},
                    {"maxFriends", 50},
                    {"friendPlayCostKey", "veziradovova"},
                    {"friendPlayCostValue", 5},
                    {"isFriendPlayCheck", true},
                    {"adMaxCount", 10}};
    }

    // The length has to match the remainder by 16 in Key.
    static constexpr const char* Names[16] = {"alpha", "bravo", "carbon", "delta", "ember", "frost", "glow", "halo",
                                              "iris",  "jade",  "kite",   "lumen", "mist",  "nova",  "onyx", "pulse"};

    // The length is repeated in Track's loop. A tag is set when the track and tag numbers add up
    // to a multiple of 5, so a track has two or three: track 3 gets tags 2, 7 and 12, which are
    // beginners, majestic and original.
    static constexpr const char* ColumnTags[14] = {"new",      "hot",      "beginners", "aggressive",   "energetic",
                                                   "acoustic", "pop",      "majestic",  "dreamy",       "comics",
                                                   "bms",      "classics", "original",  "collaboration"};

    TableSizes rows;
    // The fixed seed makes two generators of the same scale write the same text within one build,
    // so benchmark runs can be compared.
    engine::RandomGenerator random{20240301};
};

}  // namespace

std::string InitialInfoData(std::size_t targetBytes) {
    // One scale unit is about a megabyte of text; the first guess is corrected once.
    const double first = static_cast<double>(targetBytes) / 1.0e6;
    // A whole document is built just to measure its length. Even at scale 0 every table has a row,
    // so the length used as the divisor below is not zero.
    const std::string probe = Generator(first).Data().dump();
    // Assumes the length grows in proportion to the scale. For a target of 5,000,000 the first
    // guess is 5; if that gave 4,000,000 bytes, the scale would become 6.25. The fixed parts and
    // the rounding of row counts keep the result close to the target but not equal to it. A very
    // small target still gets one row or more in each table.
    const double scale = first * static_cast<double>(targetBytes) / static_cast<double>(probe.size());
    // A new generator starts again from the seed instead of carrying on where the probe's draws
    // ended.
    return Generator(scale).Data().dump();
}

// Compresses first and encodes second, because raw gzip bytes cannot stand in a JSON string. A
// reader has to undo the steps in reverse: parse the envelope, decode the Base64, unzip, then
// parse the data.
std::string InitialInfoReplyBody(const std::string& data) {
    Json body{{"state", 0},
              {"message", nullptr},
              {"data", platform::Base64::Encode(platform::Gzip::Compress(data))},
              {"unreadMailCount", 3},
              {"newFriendRequest", false}};
    return body.dump();
}

}  // namespace bench
