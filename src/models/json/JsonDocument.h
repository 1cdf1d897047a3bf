#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "models/json/JsonReader.h"
#include "platform/Bytes.h"

namespace simdjson::dom {
class document;
}

namespace Tonvale::Models {

// A parsed JSON text that owns its nodes: the replies, and the records stored as text. The parser is
// built here once, so a record file needs only the reader. Copies share the nodes.
class JsonDocument {
public:
    // The deepest nesting of arrays and objects a text may have.
    static constexpr std::size_t MaxDepth = 1024;
    // The longest text taken, as long as the longest unzipped reply.
    static constexpr std::size_t MaxBytes = 64 * 1024 * 1024;

    // Empty when the text is not JSON: also when it is not UTF-8, nests deeper than MaxDepth, is longer
    // than MaxBytes or holds an integer beyond 64 bits (a number with a fraction or exponent may be any size).
    static std::optional<JsonDocument> Parse(std::string_view text);
    // The same for a text in a buffer; read where it lies, without a copy, when the buffer's spare
    // capacity holds ParsePadding bytes (the parser reads that far past the end).
    static std::optional<JsonDocument> Parse(const platform::Bytes& text);
    static constexpr std::size_t ParsePadding = 64;
    // The same for a text followed by ParsePadding readable bytes, read where it lies.
    static std::optional<JsonDocument> ParsePadded(std::string_view text) { return ParseText(text, true); }

    // A reader of the root node; valid while this document or a copy of it lives.
    JsonReader Root() const { return JsonReader(root); }

private:
    // `inPlace`: the text is followed by ParsePadding readable bytes, so the parser need not copy it.
    static std::optional<JsonDocument> ParseText(std::string_view text, bool inPlace);

    JsonDocument(std::shared_ptr<const simdjson::dom::document> document, const JsonReader::NodeWords& root)
        : document(std::move(document)), root(root) {}

    std::shared_ptr<const simdjson::dom::document> document;
    JsonReader::NodeWords root;
};

}  // namespace Tonvale::Models
