#include "support/RecordNodes.h"

#include <nlohmann/json.hpp>

namespace tests::nodes {

namespace {

nlohmann::json With(nlohmann::json node, const nlohmann::json& fields) {
    if (fields.is_object()) node.update(fields);
    return node;
}

}  // namespace

nlohmann::json Item(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"key", "item.key"}, {"category", 0}}, fields);
}

nlohmann::json Holding(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"ItemPk", 1}, {"amount", 1}}, fields);
}

nlohmann::json Pack(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"title", "pack"}, {"packItemKey", "pack.key"}, {"state", 1}, {"order", 0},
                 {"packCategory", "normal"}, {"releaseDate", "2024-01-01T00:00:00Z"}},
                fields);
}

nlohmann::json Track(const nlohmann::json& fields) {
    nlohmann::json node = {{"pk", 1}, {"title", "track"}, {"Artist", {{"pk", 1}, {"name", "artist"}}},
                           {"PackPk", 1}, {"state", 1}, {"stageNum", 1}, {"coverFileName", "cover.png"},
                           {"thumbnailFileName", "thumb.png"}, {"audioFileName", "audio.ogg"},
                           {"audioPreviewFileName", "preview.ogg"}, {"midiFileName", "chart.bytes"}};
    for (const char* column : {"new", "hot", "beginners", "aggressive", "energetic", "acoustic", "pop", "majestic",
                               "dreamy", "comics", "bms", "classics", "original", "collaboration"})
        node[column] = 0;
    return With(std::move(node), fields);
}

nlohmann::json Map(const nlohmann::json& fields) {
    return With({{"pk", 1}, {"TrackPk", 1}, {"mapFileName", "chart.bytes"}, {"mode", 1}, {"difficulty", 1},
                 {"isSpeedChange", false}},
                fields);
}

nlohmann::json UserProduct(const nlohmann::json& fields) {
    return With({{"ProductPk", 1}, {"buyCount", 0}, {"periodicBuyCount", 0}}, fields);
}

nlohmann::json UpdatedUserItem(const nlohmann::json& holding, const nlohmann::json& fields) {
    return With({{"userItem", Holding(holding)}, {"defaultGainedAmount", 0}, {"systemGainedAmount", 0},
                 {"skillBonusGainedAmount", 0}, {"eventGainedAmount", 0}, {"totalGainedAmount", 0}},
                fields);
}

}  // namespace tests::nodes
