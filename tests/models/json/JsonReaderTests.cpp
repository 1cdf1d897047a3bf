/*
 * Checks how JsonReader turns JSON members into C++ values. Forgiving reads such as LongOr give a
 * fall-back for what they cannot use, while strict reads such as Long throw RecordReadError with a
 * path and a reason. A test parses its JSON into a tests::ParsedJson and reads through the
 * JsonReader that it yields. Most strict reads go through tables: Member wraps a JSON text as
 * {"k": value}, ReadCase pairs that text with a result or a failure, and CheckReads runs one read
 * over the cases. Lookups depend on the member found last, so the tests of key order take a fresh
 * reader for each order.
 */
#include "models/json/JsonReader.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/StateType.h"
#include "models/items/ItemState.h"
#include "models/items/RewardItem.h"
#include "models/json/JsonDocument.h"
#include "models/json/ValueBounds.h"
#include "platform/Utf8.h"
#include "support/ParsedJson.h"

namespace Tonvale::Models {
namespace {

TEST(JsonReaderForgiving, ReadsValuesOfTheirKind) {
    // The numbers sit at the edges of the integer types: 9000000000 needs more than 32 bits,
    // 4294967297 is 2^32 + 1, and min and max are the two ends of int64_t.
    const auto json = nlohmann::json::parse(R"({"pk": 9000000000, "PackPk": 7, "rate": 0.5, "on": true,
        "name": "x", "when": "2024-03-01T12:30:00Z", "mode": 2, "cut": 7.9, "big": 4294967297,
        "min": -9223372036854775808, "max": 9223372036854775807, "ids": [1, "a", 2.0, null, 3], "keys": ["a", 1, "b"]})");
    // The ParsedJson is a named local because node is used until the test ends; one-line reads
    // further down use a temporary that lives just for their own expression.
    const tests::ParsedJson parsed(json);
    const JsonReader& node = parsed;
    EXPECT_EQ(node.LongOr("pk"), 9000000000);
    EXPECT_EQ(node.LongOr("PackPk"), 7);
    EXPECT_TRUE(node.BoolOr("on"));
    EXPECT_EQ(node.TextOr("name"), "x");
    EXPECT_EQ(node.DateOr("when"), engine::DateTime::ParseIso8601("2024-03-01T12:30:00Z").value());
    EXPECT_EQ(node.IntOr("cut"), 7);  // cut toward zero
    EXPECT_EQ(node.IntOr("big"), 1);  // low 32 bits
    EXPECT_EQ(node.LongOr("min"), INT64_MIN);
    EXPECT_EQ(node.LongOr("max"), INT64_MAX);
    // Elements of another kind are dropped, not replaced, so five elements give three numbers. 2.0
    // counts as a number; the text and the null do not.
    EXPECT_EQ(node.LongListOr("ids"), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(node.TextListOr("keys"), (std::vector<std::string>{"a", "b"}));
}

// Absent, null and wrong-kind members all give the fall-back of a forgiving read.
TEST(JsonReaderForgiving, BadMembersGiveTheFallBack) {
    // aboveLong is 2^63, one past the largest int64_t. nlohmann parses belowLong, -2^63 - 1, as a
    // double, and the nearest double is exactly -2^63. That value must still give the fall-back,
    // although the integer -9223372036854775808 is a good one.
    const auto json = nlohmann::json::parse(R"({"nullValue": null, "text": "5", "number": 5, "object": {},
        "badDate": "yesterday", "huge": 1e300, "list": true, "aboveLong": 9223372036854775808,
        "belowLong": -9223372036854775809})");
    const tests::ParsedJson parsed(json);
    const JsonReader& node = parsed;
    const char* keys[] = {"absent", "nullValue", "text",      "number",   "object",
                          "badDate", "huge",     "aboveLong", "belowLong", "list"};
    const engine::DateTime fallbackDate(1234);
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        // The number 5 is the one good integer here. "text" stays in the check although it holds
        // "5": a forgiving integer read does not parse texts, whereas the strict Long does.
        if (std::string(key) != "number") {
            EXPECT_EQ(node.LongOr(key, -1), -1);
            EXPECT_EQ(node.IntOr(key, -2), -2);
        }
        // Both of these are texts, so TextOr returns them as they are. The number is not turned
        // into "5" here, as the strict Text would do.
        if (std::string(key) != "text" && std::string(key) != "badDate") {
            EXPECT_EQ(node.TextOr(key, "fb"), "fb");
        }
        EXPECT_TRUE(node.BoolOr(key, true));
        // A text that is no date ends like a missing one: "yesterday" gives the fall-back and
        // nothing is thrown.
        EXPECT_EQ(node.DateOr(key, fallbackDate), fallbackDate);
        EXPECT_TRUE(node.LongListOr(key).empty());
        EXPECT_TRUE(node.Elements(key).empty());
    }
    // Has takes a null member for absent, unlike Contains and Keys, which go by the key. HasObject
    // accepts an object without members, and HasArray looks at the kind of the value, so true is
    // no list.
    EXPECT_FALSE(node.Has("nullValue"));
    EXPECT_TRUE(node.HasObject("object"));
    EXPECT_FALSE(node.HasArray("list"));
}

TEST(JsonReaderForgiving, ReaderOfNothingAndNonObjects) {
    // A default-made reader stands for no value. Child on it gives another such reader, so a chain
    // of Child calls needs no test between its steps.
    const JsonReader nothing;
    EXPECT_EQ(nothing.LongOr("pk", 4), 4);
    EXPECT_FALSE(nothing.Child("a").Child("b").IsObject());
    const auto array = nlohmann::json::parse("[1, 2]");
    // An array has no keys, so a read by key gives the fall-back, while the same reader still
    // hands out its two elements.
    EXPECT_EQ(tests::ParsedJson(array).Reader().LongOr("pk", 5), 5);
    EXPECT_EQ(tests::ParsedJson(array).Reader().Elements().size(), 2u);
}

// A lookup starts after the member found last; whatever the order of the reads, each finds its key.
TEST(JsonReader, KeysReadInAnyOrderAndAgain) {
    const tests::ParsedJson parsed(R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6})");
    // The rows are the text's order, its reverse, a shuffle, repeated keys, and absent keys (x, y,
    // z) between present ones. A failed search must not spoil the search that follows it.
    const std::vector<std::vector<std::string>> orders = {
        {"a", "b", "c", "d", "e", "f"}, {"f", "e", "d", "c", "b", "a"}, {"c", "a", "f", "b", "e", "d"},
        {"a", "a", "b", "b", "f", "f", "a"}, {"b", "x", "c", "y", "a", "z", "f"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        const JsonReader node = parsed.Reader();  // a fresh reader: no member found yet
        for (const std::string& key : order) {
            // Works the value out from the key's letter: 'a' gives 1 and 'f' gives 6, as in the
            // JSON above. Letters past 'f' are absent and give the fall-back -1.
            const int64_t expected = key[0] <= 'f' ? key[0] - 'a' + 1 : -1;
            EXPECT_EQ(node.LongOr(key, -1), expected) << key;
            // Asks for the key that was just looked up, so the search starts right behind the
            // member it has to find and must come round to it again.
            EXPECT_EQ(node.Contains(key), expected != -1) << key;
        }
    }
}

// Keys are told apart by every byte whatever their length, also where they differ only in the last byte
// or only past the eighth; values of every kind between them are stepped over.
TEST(JsonReader, KeysOfEveryLengthAreMatchedWhole) {
    // ordered_json keeps the order of insertion. Plain nlohmann::json sorts its keys, which would
    // lose the order that the loops below rely on.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    std::vector<std::string> keys;
    // Each length gives a key of k's and a twin ending in z, for example "kkk" and "kkz". Length 0
    // gives just the empty key, which has no last byte to change, so there are 41 keys.
    for (std::size_t length = 0; length <= 20; ++length) {
        std::string key(length, 'k');
        keys.push_back(key);
        if (length > 0) {
            key.back() = 'z';
            keys.push_back(key);
        }
    }
    // Between the members: a nested object, an array, a double, an unsigned number, a null, a text.
    const nlohmann::ordered_json fillers[] = {nlohmann::ordered_json{{"kk", 99}, {"k", nlohmann::ordered_json::array({1, 2})}},
                                              nlohmann::ordered_json::array({"kkk", 3}), 2.5, 18446744073709551615ull,
                                              nullptr, "kkkk"};
    // The fillers hold keys and texts that spell real keys. "kk" is the key with index 3, and the
    // nested object has a "kk" of 99: a lookup that strayed into a filler would return 99 instead
    // of 3.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The value is the key's index, so reading it back shows which key was really matched.
        object[keys[i]] = static_cast<int64_t>(i);
        object["filler" + std::to_string(i)] = fillers[i % std::size(fillers)];
    }
    const tests::ParsedJson parsed(object);
    // In the text's order, then backwards, each from a fresh reader.
    for (const bool backwards : {false, true}) {
        const JsonReader node = parsed.Reader();
        for (std::size_t n = 0; n < keys.size(); ++n) {
            // Backwards, n = 0 gives i = 40, the last key, and each later key lies before the one
            // found last, so the search has to wrap round the end of the object.
            const std::size_t i = backwards ? keys.size() - 1 - n : n;
            SCOPED_TRACE(keys[i]);
            EXPECT_EQ(node.Long(keys[i]), static_cast<int64_t>(i));
        }
    }
    // A key one byte off in length or content is absent.
    const JsonReader node = parsed.Reader();
    // The first of these is longer than the longest stored key. The others put an unlike byte at
    // the front or the end, so comparing just a part of the key would find a member that is not
    // there.
    for (const std::string absent : {"kkkkkkkkkkkkkkkkkkkkk", "kkkkkkkkx", "zkkkkkkkkkkkkkkkk", "kkkkkkkkkkkkkkkkx", "x", "kkkkkkkkkkkkkkkkkkkzz"}) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(node.Contains(absent));
        // With a fall-back the strict Long does not throw for an absent key.
        EXPECT_EQ(node.Long(absent, -1), -1);
    }
}

// A record reads its keys in the server's order through reads of every kind, each finding its key where
// the read before left off; a value of another kind than the read expects, a failed read and a read of
// the same key again leave the next reads right.
TEST(JsonReader, ReadsInTheTextsOrderOverValuesOfEveryKind) {
    const tests::ParsedJson parsed(R"({"id": 7, "name": "seven", "on": true, "nested": {"pk": 1, "x": [1, 2]},
        "count": "12", "list": [1, 2, 3], "off": false, "big": 9223372036854775807, "small": 300,
        "when": "2024-03-01T10:00:00Z", "ratio": 2.5, "ref": null, "flags": {}, "tail": "end"})");
    // Both passes read the same parsed document through a new reader, so the second also shows
    // that the first left nothing behind in the document.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const JsonReader node = parsed.Reader();
        EXPECT_EQ(node.Long("id"), 7);
        EXPECT_EQ(node.Text("name"), "seven");
        EXPECT_TRUE(node.Bool("on"));
        // The nested object is read through its own reader, and the outer search goes on behind
        // the whole of it. Its "pk" is no member of the outer object.
        EXPECT_EQ(node.Child("nested").Long("pk"), 1);
        // A text that spells a whole number reads as that number: "12" gives 12.
        EXPECT_EQ(node.Int("count"), 12);
        EXPECT_EQ(node.LongList("list"), (std::vector<int64_t>{1, 2, 3}));
        EXPECT_FALSE(node.Bool("off"));
        EXPECT_EQ(node.Long("big"), std::numeric_limits<int64_t>::max());
        // 300 does not fit in 8 bits, so this read throws after its key was found. Int then asks
        // for the same key, which must be found again.
        EXPECT_THROW(node.Byte("small"), RecordReadError);
        EXPECT_EQ(node.Int("small"), 300);
        EXPECT_EQ(node.Date("when").Hour(), 10);
        EXPECT_EQ(node.Double("ratio"), 2.5);
        // A null reference reads as 0, meaning that no record is referenced.
        EXPECT_EQ(node.ForeignKey("ref"), 0);
        EXPECT_TRUE(node.HasObject("flags"));
        EXPECT_EQ(node.Text("tail"), "end");
        // Past the end and back.
        EXPECT_FALSE(node.Contains("absent"));
        EXPECT_EQ(node.Text("name"), "seven");
        EXPECT_EQ(node.Long("id"), 7);
        EXPECT_EQ(node.Text("tail"), "end");
        EXPECT_EQ(node.Long("absent", -1), -1);
        // The key is there but "end" is no number, so the read throws. It is the last read of the
        // pass; the next pass begins with a new reader.
        EXPECT_THROW(node.Long("tail"), RecordReadError);
    }
}

// A text value that spells the next key is never taken for that key.
TEST(JsonReader, ValuesThatSpellTheNextKeyAreNotKeys) {
    // After "a" is read, the search goes on at key "b", right behind the value "b". Starting one
    // value too early would take that text for the key and return the wrong member.
    const tests::ParsedJson parsed(R"({"a": "b", "b": "c", "c": true, "t": 1, "u": "t", "v": 2})");
    const JsonReader node = parsed.Reader();
    EXPECT_EQ(node.Text("a"), "b");
    EXPECT_EQ(node.Text("b"), "c");
    EXPECT_TRUE(node.Bool("c"));
    EXPECT_EQ(node.Long("t"), 1);
    // This value spells "t", a key that lies before it and was already read.
    EXPECT_EQ(node.OptionalText("u"), "t");
    EXPECT_EQ(node.Long("v"), 2);
}

// Each element of a list of records starts its lookups at its own first key, an empty object and an
// element that is no object included.
TEST(JsonReader, ElementsOfAListEachStartAtTheirFirstKey) {
    const tests::ParsedJson parsed(R"([{"a": 1, "b": "x"}, {}, {"b": "y", "a": 2}, 5, {"a": 3}, [{"a": 9}], {"b": "z"}])");
    std::vector<std::pair<int64_t, std::string>> read;
    // Elements are visited in the order of the list. The fall-back covers elements that are no
    // objects as well: 5 gives -1 and "" where a read without a fall-back would throw. The list
    // inside the list is not entered, so its 9 does not turn up.
    for (const JsonReader& element : parsed.Reader().Each()) read.emplace_back(element.Long("a", -1), element.TextOrEmpty("b"));
    // The third element holds "b" before "a", so reading "a" first makes the read of "b" go back
    // to the start of that object.
    EXPECT_EQ(read, (std::vector<std::pair<int64_t, std::string>>{{1, "x"}, {-1, ""}, {2, "y"}, {-1, ""}, {3, ""}, {-1, ""}, {-1, "z"}}));
}

// Keys come in the text's order, a null member's too; anything but an object has none.
TEST(JsonReader, KeysOfAnObjectInTheTextsOrder) {
    // "Rate" and "rate" differ only in case and are two keys. Child("rate") below must reach the
    // object and not the number 1.
    const tests::ParsedJson parsed(R"({"Rate": 1, "score": null, "rate": {"x": 1}})");
    EXPECT_EQ(parsed.Reader().Keys(), (std::vector<std::string_view>{"Rate", "score", "rate"}));
    EXPECT_EQ(parsed.Reader().Child("rate").Keys(), (std::vector<std::string_view>{"x"}));
    EXPECT_TRUE(tests::ParsedJson("[1, 2]").Reader().Keys().empty());
    EXPECT_TRUE(tests::ParsedJson("{}").Reader().Keys().empty());
    EXPECT_TRUE(JsonReader().Keys().empty());
}

TEST(JsonReader, ElementsReadInPlaceAndOwnValues) {
    const tests::ParsedJson parsed(R"({"list": [7, "t", null, 2.5, 9223372036854775808, {"k": 1}], "none": null, "one": {}})");
    const JsonReader& node = parsed;
    const JsonReader list = node.Child("list");
    // Size counts elements for an array and members for an object. The null element and the null
    // member "none" are counted too.
    EXPECT_EQ(list.Size(), 6u);
    EXPECT_EQ(node.Size(), 3u);
    std::vector<std::string> kinds;
    for (const JsonReader& element : list.Each()) {
        // AsInteger writes its result here and tells by its return value whether the element was
        // an integer that fits. The text is built only after it returned true.
        int64_t integer = 0;
        // The order of the tests matters: 7 is an integer for IsInteger as well, so AsInteger has
        // to come first. That leaves IsInteger to catch 9223372036854775808, which is whole but
        // too big for int64_t. 2.5 matches none of the tests and ends as "other".
        kinds.push_back(element.AsInteger(integer) ? "integer " + std::to_string(integer)
                        : element.IsInteger()      ? "integer beyond 64 bits"
                        : element.TextView()        ? "text " + std::string(*element.TextView())
                        : element.IsNull()          ? "null"
                        : element.IsObject()        ? "object"
                                                    : "other");
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"integer 7", "text t", "null", "other", "integer beyond 64 bits", "object"}));
    EXPECT_EQ(list.Elements().size(), 6u);
    // Anything but an array has no elements, and a reader of nothing has no node.
    EXPECT_TRUE(node.Child("one").Each().begin() == node.Child("one").Each().end());
    // Child of an absent key gives a reader of nothing, and its list of elements is empty, not an
    // error.
    EXPECT_TRUE(node.Child("absent").Elements().empty());
    EXPECT_FALSE(node.Child("absent").HasNode());
    // A null member is there as a null; Child gives nothing for it.
    EXPECT_TRUE(node.Raw("none").IsNull());
    EXPECT_FALSE(node.Child("none").HasNode());
    EXPECT_FALSE(node.Raw("absent").HasNode());
}

// Ids come from "pk", references from members named after the referenced type.
TEST(JsonReader, RecordIdsAndForeignKeys) {
    const auto json = nlohmann::json::parse(R"({"pk": 1, "TrackPk": 2, "PackPk": 3, "MapPk": 4, "rate": 985000,
        "score": 1000000, "mode": 2, "endState": 3, "lampState": 3, "lunaticLampState": 0, "category": 0, "rank": 8,
        "perfect": 9, "great": 0, "good": 0, "miss": 0, "maxCombo": 9})");
    // The braces are needed: with round brackets C++ would take this line for the declaration of a
    // function with a parameter named json.
    const ChallengeRecord record{tests::ParsedJson(json)};
    EXPECT_EQ(record.ID, 1);
    EXPECT_EQ(record.TrackID, 2);
    EXPECT_EQ(record.PackID, 3);
    EXPECT_EQ(record.MapID, 4);
    EXPECT_EQ(record.Rate, 985000);
    EXPECT_EQ(record.Score, 1000000);
    // A record made without JSON holds 0 as its map id, the same number that ForeignKey gives for
    // a null reference.
    const ChallengeRecord empty;
    EXPECT_EQ(empty.MapID, 0);
}

}  // namespace
}  // namespace Tonvale::Models

namespace Tonvale::Models {
namespace {

// A node {"k": value}, or {} when the value text is empty (the key absent).
nlohmann::json Member(const char* value) {
    nlohmann::json node = nlohmann::json::object();
    // The value is parsed as JSON, so a text needs its own quotes: "12" makes a number and
    // "\"12\"" makes a text.
    if (*value != '\0') node["k"] = nlohmann::json::parse(value);
    return node;
}

// Pairs one member value with what its read must give. T may itself be optional, as for
// NullableText: Text() is then an expected result that holds no text, whereas an empty expected
// still means that the read throws.
template <class T>
struct ReadCase {
    const char* value;          // JSON text of the member; "" leaves the key out
    std::optional<T> expected;  // none: the read fails
};

// Runs one read over a table of cases. T is named by the caller, because a braced list gives the
// compiler nothing to deduce it from; Read is the type of the lambda.
template <class T, class Read>
void CheckReads(const char* kind, std::initializer_list<ReadCase<T>> cases, Read read) {
    for (const ReadCase<T>& c : cases) {
        // The trace names the read and the JSON text, as in "Long of 2.5". The checks do not stop
        // the loop, so one run can report several bad cases.
        SCOPED_TRACE(std::string(kind) + " of " + (*c.value ? c.value : "an absent key"));
        const tests::ParsedJson reader(Member(c.value));
        if (c.expected) {
            EXPECT_EQ(read(reader), *c.expected);
        } else {
            // Just a RecordReadError counts as the expected failure; an exception of another type
            // fails the test.
            EXPECT_THROW(read(reader), RecordReadError);
        }
    }
}

// Gives the tables a readable word for a read that must throw.
const std::nullopt_t fails = std::nullopt;

TEST(JsonReader, IntegerReads) {
    // Strict reads round to the nearest whole number and ties go to the even one, so 2.5 gives 2
    // and 3.5 gives 4, where IntOr cuts. A text must be a whole number, with spaces around it and
    // a sign allowed. -9223372036854775808.4 becomes the double -2^63 and fails, although the
    // integer -2^63 reads.
    CheckReads<int64_t>("Long", {{"12", 12}, {"\"12\"", 12}, {"\" -7 \"", -7}, {"\"+3\"", 3}, {"2.5", 2}, {"3.5", 4},
                                 {"-2.5", -2}, {"0.49", 0}, {"true", 1}, {"false", 0}, {"9000000000", 9000000000},
                                 {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN},
                                 {"9223372036854775808", fails}, {"-9223372036854775809", fails},
                                 {"-9223372036854775808.4", fails}, {"18446744073709551615", fails}, {"1e19", fails},
                                 {"\"1.5\"", fails}, {"\"x\"", fails}, {"\"\"", fails}, {"null", fails}, {"", fails},
                                 {"{}", fails}, {"[1]", fails}},
                        [](const JsonReader& r) { return r.Long("k"); });
    // Rounding comes before the range check: 2147483647.4 rounds down to INT32_MAX and reads,
    // while 2147483647.5 rounds up to 2147483648 and fails. 4294967297 fails too, where the
    // forgiving IntOr keeps its low bits and gives 1.
    CheckReads<int32_t>("Int", {{"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}, {"2147483648", fails},
                                {"-2147483649", fails}, {"4294967297", fails}, {"2147483647.4", INT32_MAX},
                                {"2147483647.5", fails}, {"\"2147483648\"", fails}},
                        [](const JsonReader& r) { return r.Int("k"); });
    CheckReads<uint8_t>("Byte", {{"255", 255}, {"256", fails}, {"-1", fails}, {"\"7\"", 7}},
                        [](const JsonReader& r) { return r.Byte("k"); });
    // The second argument stands in for an absent key alone. A null or an unreadable value still
    // fails, so bad data is not hidden by the fall-back.
    CheckReads<int64_t>("optional Long", {{"", 7}, {"5", 5}, {"null", fails}, {"\"x\"", fails}},
                        [](const JsonReader& r) { return r.Long("k", 7); });
    // Null is a valid answer here and gives 0, but the key itself has to be present.
    CheckReads<int64_t>("ForeignKey", {{"null", 0}, {"9", 9}, {"\"9\"", 9}, {"", fails}, {"\"x\"", fails}},
                        [](const JsonReader& r) { return r.ForeignKey("k"); });
    // A flag is true for 1 alone, and a JSON true counts as 1. 2 gives false here, while Bool
    // reads 2 as true.
    CheckReads<bool>("Flag", {{"1", true}, {"2", false}, {"0", false}, {"true", true}, {"null", fails}},
                     [](const JsonReader& r) { return r.Flag("k"); });
}

TEST(JsonReader, NumberAndFlagReads) {
    // A number too large for a float becomes infinity instead of failing. A JSON true is refused,
    // although Long reads it as 1.
    CheckReads<float>("Float", {{"0.1", 0.1f}, {"1", 1.0f}, {"\"2.5\"", 2.5f}, {"-3", -3.0f},
                                {"1e300", std::numeric_limits<float>::infinity()}, {"true", fails}, {"\"x\"", fails},
                                {"null", fails}, {"", fails}},
                      [](const JsonReader& r) { return r.Float("k"); });
    CheckReads<float>("optional Float", {{"", 1.5f}, {"0.25", 0.25f}, {"null", fails}},
                      [](const JsonReader& r) { return r.Float("k", 1.5f); });
    CheckReads<double>("Double", {{"0.1", 0.1}, {"\"1e3\"", 1000.0}, {"[]", fails}},
                       [](const JsonReader& r) { return r.Double("k"); });
    // A number other than zero is true. 0.5 shows that it is not cut to a whole number first,
    // which would make it 0 and false. Texts read as true or false in upper or lower case, but "1"
    // as a text fails.
    CheckReads<bool>("Bool", {{"true", true}, {"false", false}, {"0", false}, {"2", true}, {"0.5", true},
                              {"\"TRUE\"", true}, {"\"False\"", false}, {"\"yes\"", fails}, {"\"1\"", fails},
                              {"null", fails}, {"", fails}, {"{}", fails}},
                     [](const JsonReader& r) { return r.Bool("k"); });
    CheckReads<bool>("optional Bool", {{"", true}, {"false", false}, {"null", fails}},
                     [](const JsonReader& r) { return r.Bool("k", true); });
}

TEST(JsonReader, TextReads) {
    using Text = std::optional<std::string>;
    // Numbers are turned into their text and null into the empty text, but a true or an object has
    // no text form and fails.
    CheckReads<std::string>("Text", {{"\"a\"", "a"}, {"\"\"", ""}, {"12", "12"}, {"-3", "-3"}, {"1.5", "1.5"},
                                     {"null", ""}, {"true", fails}, {"{}", fails}, {"", fails}},
                            [](const JsonReader& r) { return r.Text("k"); });
    // A null text is no text, distinct from the empty text.
    CheckReads<Text>("NullableText", {{"null", Text()}, {"\"\"", Text("")}, {"", fails}},
                     [](const JsonReader& r) { return r.NullableText("k"); });
    // An absent key and a null both give no text. A value of the wrong kind still fails, so being
    // optional excuses a missing value and not a bad one.
    CheckReads<Text>("OptionalText", {{"", Text()}, {"null", Text()}, {"\"b\"", Text("b")}, {"[]", fails}},
                     [](const JsonReader& r) { return r.OptionalText("k"); });
    CheckReads<std::string>("TextOrEmpty", {{"", ""}, {"null", ""}, {"7", "7"}, {"{}", fails}},
                            [](const JsonReader& r) { return r.TextOrEmpty("k"); });
}

TEST(JsonReader, DateReadsKeepUtc) {
    const engine::DateTime noon(2024, 3, 1, 12, 30, 0, engine::DateTimeKind::Utc);
    const engine::DateTime fallback(2000, 1, 1, engine::DateTimeKind::Utc);
    // The texts name the same moment: 21:30 at +09:00 is 12:30 UTC, and a time without a zone is
    // taken as UTC. The form with slashes puts the month first, so 03/01 is the first of March. A
    // bare number is no date.
    CheckReads<engine::DateTime>("Date", {{"\"2024-03-01T12:30:00Z\"", noon}, {"\"2024-03-01T21:30:00+09:00\"", noon},
                                          {"\"2024-03-01T12:30:00\"", noon}, {"\"03/01/2024 12:30:00\"", noon},
                                          {"\"03/01/2024 12:30:00 PM\"", noon}, {"\"yesterday\"", fails}, {"5", fails},
                                          {"null", fails}, {"", fails}},
                                 [](const JsonReader& r) { return r.Date("k"); });
    CheckReads<engine::DateTime>("optional Date", {{"", fallback}, {"null", fails}},
                                 [&](const JsonReader& r) { return r.Date("k", fallback); });
    const nlohmann::json node = Member("\"2024-03-01T21:30:00+09:00\"");
    // The kind is checked by itself: a text with an offset must come back marked as UTC and not
    // just with its hour shifted.
    EXPECT_EQ(tests::ParsedJson(node).Reader().Date("k").Kind(), engine::DateTimeKind::Utc);
}

TEST(JsonReader, EnumerationsKeepNumbersThatNameNoMember) {
    // 57 names no member of ItemState, yet it is kept as a number inside the enumeration. Code
    // that switches over such a value has to expect numbers without a name.
    CheckReads<ItemState>("Enum", {{"1", ItemState::RELEASED}, {"57", static_cast<ItemState>(57)}, {"\"2\"", ItemState::RELEASED_ADDITIONAL_BUY},
                                   {"null", fails}, {"", fails}},
                          [](const JsonReader& r) { return r.Enum<ItemState>("k"); });
    // The enumeration type comes from the fall-back argument. A present 0 wins over the fall-back,
    // so zero is not taken for absent.
    CheckReads<ItemState>("optional Enum", {{"", ItemState::RELEASED}, {"0", ItemState::UNRELEASED}},
                          [](const JsonReader& r) { return r.Enum("k", ItemState::RELEASED); });
    // An 8-bit enumeration is read with its width, unless it keeps the low bits.
    CheckReads<Pack::StateType>("8-bit Enum", {{"3", Pack::StateType::ONLY_PLAYLIST}, {"259", fails}},
                                [](const JsonReader& r) { return r.Enum<Pack::StateType>("k"); });
    // 257 is 256 + 1, so its low 8 bits are 1 and give RELEASED, where the plain Enum read above
    // refuses 259. Null has no bits to keep and fails.
    CheckReads<StateType>("low-bits Enum", {{"257", StateType::RELEASED}, {"4", StateType::DELETED_SERVER}, {"null", fails}},
                          [](const JsonReader& r) { return r.EnumLowBits<StateType>("k"); });
}

TEST(JsonReader, ValueLists) {
    using Longs = std::vector<int64_t>;
    using Texts = std::vector<std::string>;
    // Elements follow the rules of Long: "2" gives 2, 2.5 rounds to 2 and true gives 1. One bad
    // element fails the whole list, where LongListOr would leave it out.
    CheckReads<Longs>("LongList", {{"[1, \"2\", 2.5, true]", Longs{1, 2, 2, 1}}, {"[]", Longs{}}, {"[1, \"a\"]", fails},
                                   {"[null]", fails}, {"{}", fails}, {"null", fails}, {"", fails}},
                      [](const JsonReader& r) { return r.LongList("k"); });
    // 4294967296 is 2^32 and its low 32 bits are 0. It must fail and not turn into 0.
    CheckReads<std::vector<int32_t>>("IntList", {{"[1, -2]", std::vector<int32_t>{1, -2}}, {"[4294967296]", fails}},
                                     [](const JsonReader& r) { return r.IntList("k"); });
    CheckReads<Texts>("TextList", {{"[\"a\", 1, null]", Texts{"a", "1", ""}}, {"[{}]", fails}, {"\"a\"", fails}},
                      [](const JsonReader& r) { return r.TextList("k"); });
    // What is excused is a list that is absent, null or of another kind. Once there is an array, a
    // bad element in it still fails the read.
    CheckReads<Longs>("OptionalLongList", {{"", Longs{}}, {"null", Longs{}}, {"{}", Longs{}}, {"[3]", Longs{3}}, {"[\"x\"]", fails}},
                      [](const JsonReader& r) { return r.OptionalLongList("k"); });
}

// A small record to see the kinds of record read: a required "key" and "value".
struct Line {
    // Records are built by a constructor that takes a reader, and a strict read that throws in it
    // fails the record. Members are initialised in the order of their declaration, so a node
    // without both keys fails at "key".
    explicit Line(const JsonReader& node) : Key(node.Text("key")), Value(node.Long("value")) {}
    std::string Key;
    int64_t Value;
};

TEST(JsonReader, RecordListsAndNestedRecords) {
    // Line has no operator==, so the lists are compared by their size.
    const auto count = [](const std::vector<Line>& lines) { return lines.size(); };
    // The two entries are alike on purpose: both must be counted, since a list of records keeps
    // its duplicates.
    const char* two = R"([{"key": "a", "value": 1}, {"key": "a", "value": 1}])";
    // The three list reads differ in what they excuse. Records needs an array. OptionalRecords
    // gives an empty list for an absent key, a null or another kind. PresentRecords excuses the
    // null and the object but needs the key.
    CheckReads<size_t>("Records", {{two, 2}, {"[]", 0}, {"{}", fails}, {"null", fails}, {"", fails}},
                       [&](const JsonReader& r) { return count(r.Records<Line>("k")); });
    CheckReads<size_t>("OptionalRecords", {{two, 2}, {"{}", 0}, {"null", 0}, {"", 0}, {"3", 0}},
                       [&](const JsonReader& r) { return count(r.OptionalRecords<Line>("k")); });
    CheckReads<size_t>("PresentRecords", {{two, 2}, {"{}", 0}, {"null", 0}, {"", fails}},
                       [&](const JsonReader& r) { return count(r.PresentRecords<Line>("k")); });
    CheckReads<int64_t>("Record", {{R"({"key": "a", "value": 4})", 4}, {"null", fails}, {"", fails}, {"[]", fails}},
                        [](const JsonReader& r) { return r.Record<Line>("k").Value; });
    // An absent key gives no record, but a null fails: optional concerns the key here and not its
    // value.
    CheckReads<bool>("OptionalRecord", {{"", false}, {R"({"key": "a", "value": 4})", true}, {"null", fails}},
                     [](const JsonReader& r) { return r.OptionalRecord<Line>("k").has_value(); });
}

// A value outside what its field can mean fails the record, at both ends of each range.
TEST(JsonReader, BoundedReadsHoldValuesToWhatTheirFieldCanMean) {
    // The largest amount is 10^14. The cases sit on the bound and one past it at both ends, and a
    // text is held to the same range once it is read as a number.
    CheckReads<int64_t>("Amount", {{"0", 0}, {"100000000000000", LargestShownAmount}, {"\"7\"", 7}, {"100000000000001", fails},
                                   {"-1", fails}, {"-9223372036854775808", fails}, {"9223372036854775807", fails},
                                   {"\"-1\"", fails}, {"null", fails}, {"", fails}},
                        [](const JsonReader& r) { return r.Amount("k"); });
    CheckReads<int64_t>("optional Amount", {{"", 5}, {"6", 6}, {"-1", fails}},
                        [](const JsonReader& r) { return r.Amount("k", 5); });
    // The type narrows the range further: 2147483648 is far below 10^14 but does not fit in
    // int32_t, so it fails.
    CheckReads<int32_t>("32-bit Amount", {{"2147483647", INT32_MAX}, {"2147483648", fails}, {"-1", fails}},
                        [](const JsonReader& r) { return r.Amount<int32_t>("k"); });
    // A change may be negative, with the same bound on both sides. -2^63 is a case of its own
    // because it has no positive counterpart in 64 bits: a check that negated the value first
    // would overflow.
    CheckReads<int64_t>("AmountChange", {{"-100000000000000", -LargestShownAmount}, {"100000000000000", LargestShownAmount},
                                         {"-5", -5}, {"-100000000000001", fails}, {"100000000000001", fails},
                                         {"-9223372036854775808", fails}},
                        [](const JsonReader& r) { return r.AmountChange("k"); });
    // A price has a lower bound of 0 but no upper bound short of INT64_MAX.
    CheckReads<int64_t>("Price", {{"0", 0}, {"9223372036854775807", INT64_MAX}, {"-1", fails}},
                        [](const JsonReader& r) { return r.Price("k"); });
    CheckReads<int64_t>("Count", {{"3", 3}, {"-1", fails}}, [](const JsonReader& r) { return r.Count("k"); });
    CheckReads<int32_t>("optional 32-bit Count", {{"", 0}, {"-2147483648", fails}},
                        [](const JsonReader& r) { return r.Count<int32_t>("k", 0); });
    // 0 is accepted as an id, since it is also what stands for no record; negative numbers are
    // refused.
    CheckReads<int64_t>("Id", {{"0", 0}, {"9", 9}, {"-1", fails}, {"-9223372036854775808", fails}},
                        [](const JsonReader& r) { return r.Id("k"); });
    CheckReads<int64_t>("optional Id", {{"", 0}, {"-1", fails}}, [](const JsonReader& r) { return r.Id("k", 0); });

    const tests::ParsedJson negative(nlohmann::json{{"amount", INT64_MIN}});
    // Caught by hand because EXPECT_THROW does not hand over the exception, and both its path and
    // its reason are checked here.
    try {
        (void)negative.Reader().Amount("amount");
        FAIL() << "an amount of -2^63 must fail";
    } catch (const RecordReadError& error) {
        EXPECT_EQ(error.Path(), "amount");
        EXPECT_EQ(error.Reason(), "is -9223372036854775808, not an amount (0 to 100000000000000)");
    }
}

// A text past its length and a list past its size fail the record; at the bound they read.
TEST(JsonReader, BoundedTextsAndLists) {
    // The read is held as a pointer to a member function, so one table can name the read to call
    // in each case.
    struct TextCase {
        const char* kind;
        std::size_t bytes;
        bool reads;
        std::string (JsonReader::*read)(std::string_view) const;
    };
    const TextCase texts[] = {
        {"message", LongestMessageBytes, true, &JsonReader::MessageText},
        {"message", LongestMessageBytes + 1, false, &JsonReader::MessageText},
        {"description", LongestDescriptionBytes, true, &JsonReader::DescriptionText},
        {"description", LongestDescriptionBytes + 1, false, &JsonReader::DescriptionText},
        {"description or empty", LongestDescriptionBytes + 1, false, &JsonReader::DescriptionTextOrEmpty},
    };
    for (const TextCase& c : texts) {
        SCOPED_TRACE(std::string(c.kind) + " of " + std::to_string(c.bytes) + " bytes");
        // An 'a' takes one byte in UTF-8, so the text is exactly as many bytes long as the case
        // says.
        const tests::ParsedJson node(nlohmann::json{{"k", std::string(c.bytes, 'a')}});
        if (c.reads) {
            // The brackets around the member pointer are needed, since a call binds more tightly
            // than the .* operator.
            EXPECT_EQ((node.Reader().*c.read)("k").size(), c.bytes);
        } else {
            EXPECT_THROW((void)(node.Reader().*c.read)("k"), RecordReadError);
        }
    }
    EXPECT_EQ(tests::ParsedJson(nlohmann::json::object()).Reader().DescriptionTextOrEmpty("k"), "");

    const auto count = [](const std::vector<Line>& lines) { return lines.size(); };
    const char* two = R"([{"key": "a", "value": 1}, {"key": "b", "value": 2}])";
    const char* three = R"([{"key": "a", "value": 1}, {"key": "b", "value": 2}, {"key": "c", "value": 3}])";
    // The bound is 2: two records read, and a third fails the whole list instead of being cut off.
    CheckReads<size_t>("RecordsUpTo", {{two, 2}, {"[]", 0}, {three, fails}, {"{}", fails}, {"", fails}},
                       [&](const JsonReader& r) { return count(r.RecordsUpTo<Line>("k", 2)); });
}

// Why reading {"pk": value} as a 64-bit integer fails; empty when it reads.
std::string LongFailure(nlohmann::json value) {
    nlohmann::json node = nlohmann::json::object();
    node["pk"] = std::move(value);
    try {
        (void)tests::ParsedJson(node).Reader().Long("pk");
    } catch (const RecordReadError& error) {
        // Returns the reason alone, without the path, so the tests can compare it from its first
        // character.
        return error.Reason();
    }
    return {};
}

// A reply may put anything where a number belongs: the failure shows the start of it, however big or deep.
TEST(JsonReader, FailureShowsOnlyTheStartOfTheValue) {
    std::string wide = "[0";
    for (int i = 1; i < 20000; ++i) wide += "," + std::to_string(i);
    wide += "]";
    std::string hangul = "\"";
    // The three bytes are one character in UTF-8. A cut at a fixed number of bytes can fall inside
    // it, which the check for valid UTF-8 below would notice.
    for (int i = 0; i < 1000; ++i) hangul += "\xED\x95\x9C";
    hangul += "\"";
    // The nested arrays stop one short of MaxDepth because LongFailure wraps the value in {"pk":
    // ...}, which adds the last level.
    const struct {
        const char* name;
        std::string value;
    } cases[] = {
        {"arrays nested as deep as a document may go",
         std::string(JsonDocument::MaxDepth - 1, '[') + std::string(JsonDocument::MaxDepth - 1, ']')},
        {"a text of a megabyte", "\"" + std::string(1 << 20, 'x') + "\""},
        {"an array of 20,000 numbers", wide},
        {"a text of three-byte characters", hangul},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reason = LongFailure(nlohmann::json::parse(c.value));
        EXPECT_LE(reason.size(), 120u);
        // 26 is the 6 bytes of "holds " plus the first 20 bytes of the value. The inputs have no
        // spaces between their parts, so they can be compared byte for byte with the value as the
        // reason prints it.
        EXPECT_EQ(reason.substr(0, 26), "holds " + c.value.substr(0, 20));
        EXPECT_TRUE(reason.ends_with("..., not a 64-bit integer")) << reason;
        EXPECT_TRUE(platform::IsValidUtf8(reason)) << reason;
    }
    // A short value is shown whole, without the dots. It is printed in compact form, so the spaces
    // of the input are gone.
    EXPECT_EQ(LongFailure(nlohmann::json::parse(R"([1, {"a": "b"}])")), R"(holds [1,{"a":"b"}], not a 64-bit integer)");
}

// Reading stops at the first bad element, and the failure names where it sits.
TEST(JsonReader, FailureNamesTheKeyAndWhereItSits) {
    const auto json = nlohmann::json::parse(R"({"lines": [{"key": "a", "value": 1}, {"key": "b", "value": "x"},
        {"key": "c"}], "outer": {"inner": {"key": "a"}}})");
    const tests::ParsedJson parsed(json);
    const JsonReader& node = parsed;
    try {
        (void)node.Records<Line>("lines");
        FAIL() << "a bad element must fail the list";
    } catch (const RecordReadError& error) {
        // The second element is the first bad one. The third lacks its "value", but that is not
        // reported because reading stopped before it.
        EXPECT_EQ(error.Path(), "lines[1].value");
        EXPECT_NE(std::string(error.what()).find("\"x\""), std::string::npos) << error.what();
    }
    // A record within a record, to see that the path joins the keys of both levels.
    struct Outer {
        explicit Outer(const JsonReader& node) : Inner(node.Record<Line>("inner")) {}
        Line Inner;
    };
    try {
        (void)node.Record<Outer>("outer");
        FAIL() << "a nested record without its key must fail";
    } catch (const RecordReadError& error) {
        EXPECT_EQ(error.Path(), "outer.inner.value");
        EXPECT_EQ(error.Reason(), "is missing");
    }
    std::string message;
    // TryRead turns the failure into an empty result and writes its text to message. The inner
    // object is parsed as a document of its own here.
    EXPECT_FALSE(TryRead<Line>(tests::ParsedJson(json["outer"]["inner"]), &message).has_value());
    EXPECT_NE(message.find("value"), std::string::npos);
    // The message pointer may be left out.
    EXPECT_EQ(TryRead<Line>(tests::ParsedJson(json["lines"][0]))->Key, "a");
    // A reader of nothing or of a non-object fails every required read.
    EXPECT_THROW((void)JsonReader().Long("pk"), RecordReadError);
    EXPECT_THROW((void)tests::ParsedJson(json["lines"]).Reader().Text("key"), RecordReadError);
}

}  // namespace
}  // namespace Tonvale::Models
