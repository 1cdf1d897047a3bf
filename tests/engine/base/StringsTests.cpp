#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"

namespace strings = engine::strings;
using engine::TitleCollator;

namespace {

struct LengthCase {
    const char* text;
    int32_t units;
};

TEST(Strings, Utf16LengthCountsCodeUnits) {
    const LengthCase cases[] = {
        {"", 0},
        {"abc", 3},
        {"caf\xC3\xA9", 4},                     // é: two bytes, one unit
        {"한국어", 3},                           // CJK: three bytes each, one unit each
        {"日本語です", 5},
        {"😀", 2},                               // outside the BMP: a surrogate pair
        {"a😀b👍🏽", 8},                          // emoji with a skin-tone modifier is two pairs
        {"\xFF", 1},                             // stray byte
        {"\xE2\x82", 2},                         // truncated sequence: one unit a byte
        {"\xED\xA0\x80", 3},                     // an encoded surrogate is not UTF-8
        {"\xC0\xAF", 2},                         // overlong form
        {"\xF4\x90\x80\x80", 4},                 // past U+10FFFF
        {"a\xF0\x9F\x98", 4},                    // emoji cut short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(strings::Utf16Length(c.text), c.units);
    }
}

struct SubstringCase {
    const char* text;
    int32_t start, length;
    const char* expected;
};

TEST(Strings, Utf16SubstringClampsAndSplitsPairsAsTheRuntime) {
    const SubstringCase cases[] = {
        {"hello", 1, 3, "ell"},
        {"hello", 3, 100, "lo"},
        {"hello", -2, 4, "he"},
        {"hello", 9, 2, ""},
        {"hello", 2, 0, ""},
        {"hello", 2, -1, ""},
        {"한국어", 1, 1, "국"},
        {"a😀b", 1, 2, "😀"},
        {"a😀b", 0, 2, "a\xEF\xBF\xBD"},  // the high half alone
        {"a😀b", 2, 2, "\xEF\xBF\xBD" "b"},  // the low half alone
        {"😀", 1, 0, ""},
        {"x\xFFy", 1, 1, "\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.start) + "," + std::to_string(c.length));
        EXPECT_EQ(strings::Utf16Substring(c.text, c.start, c.length), c.expected);
    }
    EXPECT_EQ(strings::Utf16Substring("한국어", 1), "국어");
}

struct CaseCase {
    const char* text;
    const char* lower;
    const char* upper;
};

TEST(Strings, InvariantCaseMapsOneCodePointToOne) {
    const CaseCase cases[] = {
        {"Hello, World", "hello, world", "HELLO, WORLD"},
        {"ÀÉÎõü", "àéîõü", "ÀÉÎÕÜ"},
        {"straße", "straße", "STRAßE"},    // no expansion to SS
        {"ΣΑΣ σας", "σασ σας", "ΣΑΣ ΣΑΣ"},  // no final-sigma rule
        {"ıi", "ıi", "ıI"},                // dotless i keeps its case when upper-cased
        {"İI", "İi", "İI"},                // dotted capital I keeps its case when lower-cased
        {"Ǆ", "ǆ", "Ǆ"},
        {"𐐀𐐨", "𐐨𐐨", "𐐀𐐀"},              // outside the BMP too
        {"한국어 カタカナ", "한국어 カタカナ", "한국어 カタカナ"},
        {"a\xFF" "b", "a\xFF" "b", "A\xFF" "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(strings::ToLowerInvariant(c.text), c.lower);
        EXPECT_EQ(strings::ToUpperInvariant(c.text), c.upper);
    }
}

TEST(Strings, FirstCharacterCaseChangesOnlyTheFirst) {
    EXPECT_EQ(strings::ToLowerFirstInvariant("HelloWorld"), "helloWorld");
    EXPECT_EQ(strings::ToUpperFirstInvariant("helloWorld"), "HelloWorld");
    EXPECT_EQ(strings::ToUpperFirstInvariant("élan"), "Élan");
    EXPECT_EQ(strings::ToLowerFirstInvariant("ÉLAN"), "éLAN");
    EXPECT_EQ(strings::ToUpperFirstInvariant("ıx"), "ıx");
    EXPECT_EQ(strings::ToUpperFirstInvariant("𐐨x"), "𐐨x");  // one half of a pair has no case
    EXPECT_EQ(strings::ToUpperFirstInvariant("1abc"), "1abc");
    EXPECT_EQ(strings::ToUpperFirstInvariant(""), "");
    EXPECT_EQ(strings::ToUpperFirstInvariant("\xFF" "a"), "\xFF" "a");
}

TEST(Strings, TrimRemovesUnicodeWhiteSpace) {
    EXPECT_EQ(strings::Trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(strings::Trim("\u3000x\u00A0\u2003"), "x");
    EXPECT_EQ(strings::Trim("\u200Bx\uFEFF"), "\u200Bx\uFEFF");  // zero-width characters are not white space
    EXPECT_EQ(strings::TrimStart("  a  "), "a  ");
    EXPECT_EQ(strings::TrimEnd("  a  "), "  a");
    EXPECT_EQ(strings::Trim("   "), "");
    EXPECT_EQ(strings::TrimEnd(" \u3000"), "");
    EXPECT_EQ(strings::Trim(""), "");
    // White space of both kinds mixed at the end, and stray bytes, which are text.
    EXPECT_EQ(strings::Trim("x\u3000 \u2003\t"), "x");
    EXPECT_EQ(strings::Trim(" é\u00A0 "), "é");
    EXPECT_EQ(strings::Trim("a\xE3\x80 "), "a\xE3\x80");
    EXPECT_EQ(strings::Trim("\xC2 \xA0"), "\xC2 \xA0");
    EXPECT_EQ(strings::TrimEnd("\u3000 a\u3000"), "\u3000 a");
    EXPECT_TRUE(strings::IsNullOrWhiteSpace(""));
    EXPECT_TRUE(strings::IsNullOrWhiteSpace(" \t\n\u2028"));
    EXPECT_FALSE(strings::IsNullOrWhiteSpace(" a "));
    EXPECT_FALSE(strings::IsNullOrWhiteSpace("\xFF"));
}

TEST(Strings, OrdinalSearchSplitReplaceJoin) {
    EXPECT_TRUE(strings::StartsWith("Apple pie", "Apple"));
    EXPECT_FALSE(strings::StartsWith("Apple pie", "apple"));
    EXPECT_TRUE(strings::EndsWith("title.png", ".png"));
    EXPECT_FALSE(strings::EndsWith("png", "title.png"));
    EXPECT_TRUE(strings::Contains("héllo", "é"));
    EXPECT_FALSE(strings::Contains("hello", "é"));
    EXPECT_TRUE(strings::Contains("a,b", ','));

    EXPECT_EQ(strings::Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(strings::Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(strings::Split(",", ','), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(strings::Split("한,국", ','), (std::vector<std::string>{"한", "국"}));

    EXPECT_EQ(strings::Replace("aaa", "a", "bb"), "bbbbbb");
    EXPECT_EQ(strings::Replace("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(strings::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(strings::Replace("{0} of {0}", "{0}", "한"), "한 of 한");

    const std::vector<std::string> parts{"a", "b", "c"};
    EXPECT_EQ(strings::Join(", ", parts), "a, b, c");
    EXPECT_EQ(strings::Join(", ", std::vector<std::string>{}), "");
    const std::vector<std::string_view> views{"x"};
    EXPECT_EQ(strings::Join("-", views), "x");
}

// Titles mixing case, accents, digits, Korean and Japanese, in the invariant (root) order:
// digits before letters, letters before accents before case, Latin before Hangul before kana before Han.
const std::vector<std::string> RootOrder = {
    "10 Songs", "Äpfel", "apple", "Apple", "Eclair", "éclair", "Zebra", "한국어", "ひらがな", "ヒラガナ", "日本語",
};

TEST(Strings, CompareCultureFollowsRootCollation) {
    for (size_t i = 0; i + 1 < RootOrder.size(); ++i) {
        SCOPED_TRACE(RootOrder[i] + " < " + RootOrder[i + 1]);
        EXPECT_EQ(strings::CompareCulture(RootOrder[i], RootOrder[i + 1]), -1);
        EXPECT_EQ(strings::CompareCulture(RootOrder[i + 1], RootOrder[i]), 1);
    }
    EXPECT_EQ(strings::CompareCulture("Äpfel", "Apfel"), 1);  // same letters: the accent decides
    EXPECT_EQ(strings::CompareCulture("Äpfel", "Äpfel"), 0);
    EXPECT_EQ(strings::CompareCulture("A\xCC\x88pfel", "Äpfel"), 0);  // decomposed and precomposed
}

TEST(Strings, CompareCultureUsesTheLocalesRules) {
    // Swedish sorts å, ä and ö after z; the root order puts them with a and o.
    EXPECT_EQ(strings::CompareCulture("ångström", "zebra", "sv-SE"), 1);
    EXPECT_EQ(strings::CompareCulture("ångström", "zebra", "sv_SE"), 1);
    EXPECT_EQ(strings::CompareCulture("ångström", "zebra"), -1);
    // Japanese puts kana before Han as the root does, and Latin first.
    EXPECT_EQ(strings::CompareCulture("カタカナ", "日本語", "ja-JP"), -1);
    EXPECT_EQ(strings::CompareCulture("Zebra", "カタカナ", "ja-JP"), -1);
}

TEST(Strings, TitleCollatorSortsLikeCompareCulture) {
    std::vector<std::string> titles(RootOrder.rbegin(), RootOrder.rend());
    std::rotate(titles.begin(), titles.begin() + 4, titles.end());

    TitleCollator collator;
    std::vector<std::string> sorted = titles;
    std::sort(sorted.begin(), sorted.end(), collator);
    EXPECT_EQ(sorted, RootOrder);

    std::vector<std::pair<std::string, std::string>> keyed;
    for (const auto& title : titles) keyed.emplace_back(collator.SortKey(title), title);
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> byKey;
    for (const auto& entry : keyed) byKey.push_back(entry.second);
    EXPECT_EQ(byKey, RootOrder);

    TitleCollator moved = std::move(collator);
    EXPECT_EQ(moved.Compare("b", "a"), 1);
    EXPECT_EQ(TitleCollator("sv").Compare("ö", "z"), 1);
}

}  // namespace
