#include "models/json/JsonDocument.h"

#include <algorithm>
#include <vector>

#include "models/json/JsonNode.h"

namespace Tonvale::Models {

namespace {

static_assert(JsonDocument::ParsePadding == simdjson::SIMDJSON_PADDING);

// One parser a thread, kept: its buffers grow to the longest text and are reused by the next parse.
simdjson::dom::parser& ThreadParser() {
    thread_local simdjson::dom::parser parser(JsonDocument::MaxBytes);
    return parser;
}

// Documents whose nodes are no longer read, kept with their buffers for the next parses: a large
// document's buffers are fresh memory that the system hands out page by page, which costs as much as the
// parse itself. A reply holds two documents (its envelope and its unzipped data), so two are kept, and
// only up to a size, so one huge reply does not stay in memory. A parse takes the smallest spare that
// holds its text and a full store lets go of its smallest, so the small documents parsed while a reply
// is read do not take the place of the reply's large ones.
class SpareDocuments {
public:
    static constexpr std::size_t Kept = 2;
    static constexpr std::size_t LargestKeptBytes = 8 * 1024 * 1024;

    SpareDocuments() { alive = true; }
    ~SpareDocuments() { alive = false; }

    // A spare whose buffers hold `bytes` when there is one, else the largest, else a new document.
    std::unique_ptr<simdjson::dom::document> Take(std::size_t bytes) {
        if (spares.empty()) return std::make_unique<simdjson::dom::document>();
        auto chosen = spares.begin();
        for (auto it = spares.begin(); it != spares.end(); ++it) {
            const std::size_t capacity = (*it)->capacity();
            const std::size_t best = (*chosen)->capacity();
            const bool fits = capacity >= bytes;
            if (best >= bytes ? fits && capacity < best : capacity > best) chosen = it;
        }
        auto document = std::move(*chosen);
        spares.erase(chosen);
        return document;
    }

    void Give(simdjson::dom::document* document) {
        std::unique_ptr<simdjson::dom::document> given(document);
        if (given->capacity() > LargestKeptBytes) return;
        if (spares.size() < Kept) {
            spares.push_back(std::move(given));
            return;
        }
        const auto smallest = std::min_element(spares.begin(), spares.end(), [](const auto& a, const auto& b) {
            return a->capacity() < b->capacity();
        });
        if ((*smallest)->capacity() < given->capacity()) *smallest = std::move(given);
    }

    // False once this thread's spares are gone: a document that outlives them is simply freed.
    static thread_local bool alive;

private:
    std::vector<std::unique_ptr<simdjson::dom::document>> spares;
};

thread_local bool SpareDocuments::alive = false;

SpareDocuments& ThreadSpares() {
    thread_local SpareDocuments spares;
    return spares;
}

// A document shared by JsonDocument copies; the last one hands it back to the spares of its thread.
std::shared_ptr<simdjson::dom::document> SharedDocument(std::size_t bytes) {
    return std::shared_ptr<simdjson::dom::document>(ThreadSpares().Take(bytes).release(), [](simdjson::dom::document* document) {
        if (SpareDocuments::alive) {
            ThreadSpares().Give(document);
        } else {
            delete document;
        }
    });
}

}  // namespace

std::optional<JsonDocument> JsonDocument::ParseText(std::string_view text, bool inPlace) {
    if (text.size() > MaxBytes) return std::nullopt;
    simdjson::dom::parser& parser = ThreadParser();
    if (parser.max_depth() != MaxDepth && parser.allocate(parser.capacity(), MaxDepth) != simdjson::SUCCESS)
        return std::nullopt;
    std::shared_ptr<simdjson::dom::document> document = SharedDocument(text.size());
    JsonNode::Element root;
    if (parser.parse_into_document(*document, text.data(), text.size(), !inPlace).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    return JsonDocument(std::move(document), JsonNode::ToWords(root));
}

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text) { return ParseText(text, false); }

std::optional<JsonDocument> JsonDocument::Parse(const platform::Bytes& text) {
    // A buffer that never held anything has no address for the parser to copy from.
    if (text.empty()) return ParseText("", false);
    const bool padded = text.capacity() - text.size() >= ParsePadding;
    return ParseText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), padded);
}

}  // namespace Tonvale::Models
