#pragma once

// The parser's side of JsonReader: its nodes as the parser's DOM elements. Only the reader and the
// document include this; everything else sees JsonReader alone.

#include <cstring>
#include <type_traits>

#include <simdjson.h>

#include "models/json/JsonReader.h"

namespace Tonvale::Models::JsonNode {

using Element = simdjson::dom::element;
using Array = simdjson::dom::array;
using Object = simdjson::dom::object;
using Type = simdjson::dom::element_type;

// A reader keeps an element, or a position in an array or object, as its two words. They are copied word
// by word, as the parser writes and reads them: one wide copy of two narrow stores stalls the processor.
template <class T>
JsonReader::NodeWords ToWords(const T& value) {
    static_assert(sizeof(T) == sizeof(JsonReader::NodeWords) && std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    JsonReader::NodeWords words;
    std::memcpy(&words.first, bytes, sizeof words.first);
    std::memcpy(&words.second, bytes + sizeof words.first, sizeof words.second);
    return words;
}

template <class T>
T FromWords(const JsonReader::NodeWords& words) {
    static_assert(sizeof(T) == sizeof(JsonReader::NodeWords) && std::is_trivially_copyable_v<T>);
    T value;
    auto* bytes = reinterpret_cast<unsigned char*>(&value);
    std::memcpy(bytes, &words.first, sizeof words.first);
    std::memcpy(bytes + sizeof words.first, &words.second, sizeof words.second);
    return value;
}

inline JsonReader Reader(const Element& element) { return JsonReader(ToWords(element)); }

// The element of a reader that has a node.
inline Element ElementOf(const JsonReader& reader) { return FromWords<Element>(reader.Words()); }

}  // namespace Tonvale::Models::JsonNode
