#pragma once

// The parser's side of JsonReader: its nodes as the parser's DOM elements. Only the reader and the
// document include this; everything else sees JsonReader alone.

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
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

// The parser's tape under a node, read directly where the element interface would look the document up
// at every step: one word a value with its kind in the top byte; a number's value in the word after it;
// an array's or object's word holds the place after its closing bracket; a text's word holds its place
// in the string buffer, where its 32-bit length precedes its bytes. An object's members are each a key
// text followed by its value.
class Tape {
public:
    explicit Tape(const JsonReader::NodeWords& node) {
        const auto* document = reinterpret_cast<const simdjson::dom::document*>(node.first);
        words = document->tape.get();
        strings = document->string_buf.get();
    }

    // The kind of the value at `at`, as the tape writes it ('{', '[', '"', 'l', 'u', 'd', 't', 'f', 'n').
    char TypeAt(std::size_t at) const { return static_cast<char>(words[at] >> 56); }
    // The place after the value at `at`.
    std::size_t After(std::size_t at) const {
        const std::uint64_t word = words[at];
        const std::uint8_t step = StepOver[word >> 56];
        return step != 0 ? at + step : static_cast<std::uint32_t>(word);
    }
    // The length of the text at `at`, which must be one, and where its bytes lie. They are followed by a
    // zero and at least 7 more readable bytes.
    std::uint32_t TextLengthAt(std::size_t at, const char*& bytes) const {
        const std::uint8_t* text = strings + (words[at] & simdjson::internal::JSON_VALUE_MASK);
        std::uint32_t length = 0;
        std::memcpy(&length, text, sizeof length);
        bytes = reinterpret_cast<const char*>(text + sizeof length);
        return length;
    }
    std::string_view TextAt(std::size_t at) const {
        const char* bytes = nullptr;
        const std::uint32_t length = TextLengthAt(at, bytes);
        return {bytes, length};
    }
    // The number stored after the word at `at`, as the type its kind names.
    template <class T>
    T NumberAt(std::size_t at) const {
        T value;
        std::memcpy(&value, &words[at + 1], sizeof value);
        return value;
    }

private:
    // The words a value of each kind takes: a number two, any other scalar one; 0 for an array or object,
    // whose word holds the place after it.
    static constexpr std::array<std::uint8_t, 256> StepOver = [] {
        std::array<std::uint8_t, 256> steps{};
        steps.fill(1);
        steps['{'] = steps['['] = 0;
        steps['l'] = steps['u'] = steps['d'] = 2;
        return steps;
    }();

    const std::uint64_t* words = nullptr;
    const std::uint8_t* strings = nullptr;
};

}  // namespace Tonvale::Models::JsonNode
