/*
 * Fills a chart's best-play record from its JSON record. The result and both lamps share one
 * end-state enumeration, and the four grade counts and the combo go through a helper that reads
 * them at 16-bit width.
 */
#include "models/catalogue/ChallengeRecord.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

// A grade count travels as a 16-bit integer; the reader's width check applies through an enumeration
// of that width.
int16_t ChallengeRecordCount(const JsonReader& node, std::string_view key) {
    // It needs no enumerators: with a fixed underlying type it can hold each int16_t value, so the
    // cast back loses nothing.
    enum class Count16 : int16_t {};
    return static_cast<int16_t>(node.Enum<Count16>(key));
}

}  // namespace

ChallengeRecord::ChallengeRecord(const JsonReader& node) {
    ID = node.Long("pk");
    TrackID = node.Long("TrackPk");
    PackID = node.Long("PackPk");
    MapID = node.Long("MapPk");
    Mode = node.Byte("mode");
    Result = node.Enum<IngameEndState>("endState");
    Lamp = node.Enum<IngameEndState>("lampState");
    LunaticLamp = node.Enum<IngameEndState>("lunaticLampState");
    Category = static_cast<RecordCategory>(node.Byte("category"));
    Rate = node.Long("rate");
    Rank = node.Long("rank");
    // The only key read with a fallback value here.
    Score = node.Long("score", 0);
    GradePerfect = ChallengeRecordCount(node, "perfect");
    GradeGreat = ChallengeRecordCount(node, "great");
    GradeGood = ChallengeRecordCount(node, "good");
    GradeMiss = ChallengeRecordCount(node, "miss");
    MaxCombo = ChallengeRecordCount(node, "maxCombo");
}

}  // namespace Tonvale::Models
