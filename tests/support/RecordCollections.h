#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/json/JsonReader.h"
#include "net/User.h"
#include "support/ParsedJson.h"

namespace tests::nodes {

inline nlohmann::json AsItIs(const nlohmann::json& node) { return node; }

// The records of a JSON array whose elements give only the members a test cares about; the rest
// come from the complete node of that record (see RecordNodes.h).
template <class T>
Tonvale::Collection<T> Records(const char* array, nlohmann::json (*complete)(const nlohmann::json&) = AsItIs) {
    std::vector<T> records;
    for (const auto& element : nlohmann::json::parse(array)) records.emplace_back(tests::ParsedJson(complete(element)));
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// A JSON array whose elements give only the members a test cares about, each completed to the record's
// node; for the appliers that read a reply's array themselves.
inline nlohmann::json Completed(const char* array, nlohmann::json (*complete)(const nlohmann::json&)) {
    nlohmann::json completed = nlohmann::json::array();
    for (const auto& element : nlohmann::json::parse(array)) completed.push_back(complete(element));
    return completed;
}

}  // namespace tests::nodes
