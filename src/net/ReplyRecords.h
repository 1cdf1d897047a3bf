#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"

namespace Tonvale::Api {

// The records of the array under `key` in the reply's data. The key must hold an array and every
// element must read; otherwise the read fails, and with it the reply (WebRequest::Send).
template <class T>
Collection<T> ReplyRecords(const VodiVoza::WebResponse& response, std::string_view key) {
    return std::make_shared<const std::vector<T>>(response.Data().Records<T>(key));
}

// The record under `key` in the reply's data, which must hold an object that reads.
template <class T>
std::shared_ptr<T> ReplyRecord(const VodiVoza::WebResponse& response, std::string_view key) {
    const Models::JsonReader data = response.Data();
    if (!data.HasObject(key)) Models::JsonReader::Fail(key, "is not an object");
    return std::make_shared<T>(data.Record<T>(key));
}

// The record under `key` in the reply's data; none when the key is absent or null.
template <class T>
std::shared_ptr<T> ReplyOptionalRecord(const VodiVoza::WebResponse& response, std::string_view key) {
    const Models::JsonReader data = response.Data();
    if (!data.Has(key)) return nullptr;
    return std::make_shared<T>(data.Record<T>(key));
}

}  // namespace Tonvale::Api
