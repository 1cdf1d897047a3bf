#include "frame/data/BinaryHelper.h"

#include <stdexcept>
#include <utility>

#include "frame/util/Log.h"

namespace Tonvale::Helper {

namespace {

platform::Result<platform::Bytes> Serialize(const platform::StringList& list) { return platform::BinaryCollection::SerializeList(list); }
platform::Result<platform::Bytes> Serialize(const platform::StringPairs& pairs) {
    return platform::BinaryCollection::SerializeDictionary(pairs);
}
platform::Result<std::string> ToText(const platform::StringList& list) { return platform::BinaryCollection::ListToText(list); }
platform::Result<std::string> ToText(const platform::StringPairs& pairs) { return platform::BinaryCollection::DictionaryToText(pairs); }

template <class T>
platform::Result<T> FromText(std::string_view text);
template <>
platform::Result<platform::StringList> FromText(std::string_view text) { return platform::BinaryCollection::TextToList(text); }
template <>
platform::Result<platform::StringPairs> FromText(std::string_view text) { return platform::BinaryCollection::TextToDictionary(text); }

}  // namespace

template <class T>
std::optional<std::string> BinaryHelper::CollectionToBinary(const T& obj, bool& isSuccess) {
    auto text = ToText(obj);
    isSuccess = text.IsOk();
    if (!isSuccess) {
        Log::Error("collection not written: {0}", text.ErrorMessage());
        return std::nullopt;
    }
    return std::move(text).Value();
}

template <class T>
T BinaryHelper::BinaryToCollection(std::string_view obj, bool& isSuccess) {
    auto collection = FromText<T>(obj);
    isSuccess = collection.IsOk();
    return isSuccess ? std::move(collection).Value() : T();
}

template <class T>
platform::Bytes BinaryHelper::ObjectToByte(const T& obj) {
    auto bytes = Serialize(obj);
    if (!bytes) throw std::runtime_error(bytes.ErrorMessage());
    return std::move(bytes).Value();
}

template std::optional<std::string> BinaryHelper::CollectionToBinary(const platform::StringList&, bool&);
template std::optional<std::string> BinaryHelper::CollectionToBinary(const platform::StringPairs&, bool&);
template platform::StringList BinaryHelper::BinaryToCollection(std::string_view, bool&);
template platform::StringPairs BinaryHelper::BinaryToCollection(std::string_view, bool&);
template platform::Bytes BinaryHelper::ObjectToByte(const platform::StringList&);
template platform::Bytes BinaryHelper::ObjectToByte(const platform::StringPairs&);

}  // namespace Tonvale::Helper
