#include "models/json/JsonDocument.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Bytes.h"

namespace Tonvale::Models {
namespace {

std::string NestedText(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// What a text is refused for: the reader never sees a half-parsed document.
TEST(JsonDocument, RefusesTextsThatAreNotJsonOrBeyondItsBounds) {
    const struct {
        const char* name;
        std::string text;
    } refused[] = {
        {"empty", ""},
        {"cut short", R"({"pk": 1)"},
        {"trailing text", R"({"pk": 1} x)"},
        {"not UTF-8", "{\"name\": \"\xC3\x28\"}"},
        {"an integer past 64 bits", R"({"pk": 18446744073709551616})"},
        {"a negative integer past 64 bits", R"({"pk": -9223372036854775809})"},
        {"a number past the double range", R"({"rate": 1e400})"},
        {"nested one level deeper than allowed", NestedText(JsonDocument::MaxDepth + 1)},
        {"nested 60,000 levels", NestedText(60000)},
        {"longer than allowed", std::string(JsonDocument::MaxBytes + 1, ' ')},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(JsonDocument::Parse(c.text).has_value());
    }
}

TEST(JsonDocument, TakesEveryKindOfValueUpToItsBounds) {
    const auto deepest = JsonDocument::Parse(NestedText(JsonDocument::MaxDepth));
    ASSERT_TRUE(deepest.has_value());
    EXPECT_TRUE(deepest->Root().IsArray());
    // Integers up to the unsigned 64-bit maximum, and a fraction of any size, are numbers.
    const auto numbers = JsonDocument::Parse(R"({"max": 18446744073709551615, "min": -9223372036854775808, "big": 1e300})");
    ASSERT_TRUE(numbers.has_value());
    EXPECT_EQ(numbers->Root().LongOr("min"), INT64_MIN);
    EXPECT_EQ(numbers->Root().Double("big"), 1e300);
    EXPECT_TRUE(numbers->Root().Raw("max").IsInteger());
    // A document may be a lone value.
    const auto text = JsonDocument::Parse(R"("x")");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->Root().TextView(), "x");
}

// A buffer with room after its text is read where it lies; one without is copied first. Both read alike.
TEST(JsonDocument, ParsesABufferInPlaceOrCopied) {
    const std::string text = R"({"key": "sfx.a", "list": [1, 2, 3]})";
    platform::Bytes tight(text.begin(), text.end());
    tight.shrink_to_fit();
    platform::Bytes roomy = tight;
    roomy.reserve(text.size() + JsonDocument::ParsePadding);
    for (const platform::Bytes* buffer : {&tight, &roomy}) {
        SCOPED_TRACE(buffer == &tight ? "copied" : "in place");
        const auto document = JsonDocument::Parse(*buffer);
        ASSERT_TRUE(document.has_value());
        EXPECT_EQ(document->Root().Text("key"), "sfx.a");
        EXPECT_EQ(document->Root().LongList("list"), (std::vector<int64_t>{1, 2, 3}));
    }
    // An empty buffer that never held anything is no JSON.
    EXPECT_FALSE(JsonDocument::Parse(platform::Bytes()).has_value());
}

// Documents whose last copy is gone give their memory to the next parses; a document still held, or a
// copy of one, keeps its own nodes.
TEST(JsonDocument, HeldDocumentsKeepTheirNodesWhileOthersComeAndGo) {
    std::optional<JsonDocument> first = JsonDocument::Parse(R"({"name": "first", "pk": 1})");
    ASSERT_TRUE(first.has_value());
    const JsonDocument copy = *first;
    const JsonReader held = copy.Root();
    first.reset();
    std::vector<JsonDocument> others;
    for (int i = 0; i < 5; ++i) {
        auto other = JsonDocument::Parse(R"({"name": "other", "pk": )" + std::to_string(100 + i) + "}");
        ASSERT_TRUE(other.has_value());
        if (i % 2 == 0) others.push_back(*std::move(other));
    }
    others.clear();
    auto last = JsonDocument::Parse(R"({"name": "last", "pk": 9, "more": [1, 2, 3, 4, 5, 6, 7, 8]})");
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(held.Text("name"), "first");
    EXPECT_EQ(held.Long("pk"), 1);
    EXPECT_EQ(last->Root().Text("name"), "last");
}

}  // namespace
}  // namespace Tonvale::Models
