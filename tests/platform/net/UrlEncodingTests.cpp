/*
 * Encodes sample texts for a query, a path segment and a form, decodes them back, and checks how
 * pairs are joined into queries and forms and how broken escapes are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/UrlEncoding.h"

using namespace platform;

namespace {

struct EncodeCase {
    std::string text;
    std::string query;
    std::string path;
    std::string form;
};

TEST(UrlEncoding, EncodesEachPartWithItsOwnKeptSet) {
    // The query keeps letters, digits and -._~ as they are. The path also keeps signs such as + =
    // & : @, but not a slash. The form keeps * yet escapes ~, and writes a space as +. The last
    // row passes a length, as the string would otherwise end at its zero byte.
    const EncodeCase cases[] = {
        {"", "", "", ""},
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~", "AZaz09-._%7E"},
        {"a b", "a%20b", "a%20b", "a+b"},
        {"a+b", "a%2Bb", "a+b", "a%2Bb"},
        {"k=v&x", "k%3Dv%26x", "k=v&x", "k%3Dv%26x"},
        {"dir/file?q#f", "dir%2Ffile%3Fq%23f", "dir%2Ffile%3Fq%23f", "dir%2Ffile%3Fq%23f"},
        {"user@host:1", "user%40host%3A1", "user@host:1", "user%40host%3A1"},
        {"!$'()*,;", "%21%24%27%28%29%2A%2C%3B", "!$'()*,;", "%21%24%27%28%29*%2C%3B"},
        {"100%", "100%25", "100%25", "100%25"},
        {"\xED\x95\x9C", "%ED%95%9C", "%ED%95%9C", "%ED%95%9C"},   // UTF-8, byte by byte
        {std::string("\0\n", 2), "%00%0A", "%00%0A", "%00%0A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EncodeQueryComponent(c.text), c.query);
        EXPECT_EQ(EncodePathSegment(c.text), c.path);
        EXPECT_EQ(EncodeFormComponent(c.text), c.form);
        EXPECT_EQ(PercentDecode(c.query), c.text);
        EXPECT_EQ(PercentDecode(c.path), c.text);
        // With true, + reads as a space; a real plus was written as %2B, so the two can't be
        // confused.
        EXPECT_EQ(PercentDecode(c.form, true), c.text);
    }
}

TEST(UrlEncoding, JoinsPairsInOrderAndAppendsQueries) {
    EXPECT_EQ(BuildQuery({{"b", "2"}, {"a", "x y"}, {"b", ""}}), "b=2&a=x%20y&b=");
    EXPECT_EQ(EncodeForm({{"name", "Ann & Bob"}, {"n", "1+1"}}), "name=Ann+%26+Bob&n=1%2B1");
    EXPECT_EQ(EncodeForm({}), "");

    std::string url = "https://host/api/list";
    // The first pair is joined with ?, the next with &.
    AppendQuery(url, "page", "1");
    AppendQuery(url, "sort key", "a&b");
    EXPECT_EQ(url, "https://host/api/list?page=1&sort%20key=a%26b");
}

TEST(UrlEncoding, DecodingRejectsBrokenSequences) {
    // Too few digits, or digits that are not hexadecimal, give no value.
    for (const char* broken : {"%", "%4", "a%zz", "%G0", "end%2"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(PercentDecode(broken).has_value());
    }
    EXPECT_EQ(PercentDecode("a+b"), "a+b");          // "+" is a space only in forms
    EXPECT_EQ(PercentDecode("%e2%82%ac"), "\xE2\x82\xAC");  // lower-case hex is read too
}

}  // namespace
