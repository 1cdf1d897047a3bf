#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "models/json/JsonReader.h"
#include "net/User.h"

// How the initial-information request reads the lists and objects of its reply; shared by the units
// that read its keys (ApiGetInitialInfo*.cpp).
namespace Tonvale::Api::detail {

using Models::JsonReader;

template <class T>
Collection<T> InitialInfoShared(std::vector<T> records) {
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// A required key: present, an array, and every element a record.
template <class T>
Collection<T> InitialInfoList(const JsonReader& data, std::string_view key) {
    return InitialInfoShared(data.Records<T>(key));
}

// An optional key: anything but an array gives an empty list.
template <class T>
Collection<T> InitialInfoOptionalList(const JsonReader& data, std::string_view key) {
    return InitialInfoShared(data.OptionalRecords<T>(key));
}

// An optional object: none when absent; present, it must be an object that reads.
template <class T>
std::shared_ptr<T> InitialInfoOptionalObject(const JsonReader& data, std::string_view key) {
    if (!data.Contains(key)) return nullptr;
    if (!data.HasObject(key)) JsonReader::Fail(key, "is not an object");
    return std::make_shared<T>(data.Record<T>(key));
}

}  // namespace Tonvale::Api::detail
