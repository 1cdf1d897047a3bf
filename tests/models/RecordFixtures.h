#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

#include "engine/base/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Clock.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "support/ParsedJson.h"

namespace Tonvale::Models::Testing {

// A parsed JSON text that outlives the reader of it.
class Document {
public:
    explicit Document(std::string_view text) : parsed(text) {}
    JsonReader Reader() const { return parsed.Reader(); }

private:
    tests::ParsedJson parsed;
};

// A record built from JSON text.
template <class T>
T Build(std::string_view json) {
    const Document document(json);
    return T(document.Reader());
}
template <class T>
T Build(const char* json) {
    return Build<T>(std::string_view(json));
}
template <class T>
T Build(const std::string& json) {
    return Build<T>(std::string_view(json));
}

// A record built from a JSON value.
template <class T>
T Build(const nlohmann::json& node) {
    return T(tests::ParsedJson(node));
}

// Where the record's read failed, or "built" when it did not fail.
template <class T>
std::string FailedPath(const nlohmann::json& node) {
    try {
        (void)Build<T>(node);
        return "built";
    } catch (const RecordReadError& error) {
        return error.Path();
    }
}

template <class T>
Collection<T> CollectionOf(std::vector<T> records) {
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// Localised texts for the records' lookups while it lives: `rows` are CSV lines "key,English text".
class LocalisedTexts {
public:
    explicit LocalisedTexts(std::string_view rows);

private:
    engine::Ref<engine::GameObject> holder;
};

// A signed-in user published as the current user.
std::shared_ptr<User> SignIn();

// A catalogue item with only its required keys, and a holding of one of it.
nlohmann::json ItemNode(int64_t pk, const std::string& key);
nlohmann::json HoldingNode(int64_t pk, int64_t itemPk);

// The record is released from `open` to `close`, both included, and not a second outside them.
template <class Record>
void ExpectReleasedFromTo(const Record& record, engine::DateTime open, engine::DateTime close) {
    const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
    const std::pair<engine::DateTime, bool> times[] = {{open - second, false}, {open, true}, {close, true}, {close + second, false}};
    for (const auto& [now, released] : times) {
        SCOPED_TRACE(now.ToString("o"));
        engine::Clock::SetFixed(now);
        EXPECT_EQ(record.IsReleased(), released);
    }
}

}  // namespace Tonvale::Models::Testing
