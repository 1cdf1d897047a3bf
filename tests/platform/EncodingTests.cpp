#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Base64.h"
#include "platform/BinaryCollection.h"
#include "platform/Gzip.h"
#include "platform/MailAddress.h"
#include "platform/Regex.h"
#include "platform/Utf8.h"
#include "platform/crypto/SecureRandom.h"

namespace {

using platform::Bytes;

// ---- Base64 -------------------------------------------------------------------------------------

TEST(Base64, StandardVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(platform::Base64::Encode(plain), encoded);
        auto decoded = platform::Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << decoded.ErrorMessage();
        EXPECT_EQ(platform::ToString(decoded.Value()), plain);
    }
}

TEST(Base64, UrlSafeAlphabetWithoutPadding) {
    Bytes bytes{0xFB, 0xFF, 0xBF};
    EXPECT_EQ(platform::Base64::Encode(bytes), "+/+/");
    EXPECT_EQ(platform::Base64::EncodeUrl(bytes), "-_-_");
    EXPECT_EQ(platform::Base64::EncodeUrl(Bytes{0xFB, 0xFF}), "-_8");
    EXPECT_EQ(platform::Base64::DecodeUrl("-_8").Value(), (Bytes{0xFB, 0xFF}));
    EXPECT_EQ(platform::Base64::DecodeUrl("-_8=").Value(), (Bytes{0xFB, 0xFF}));
    EXPECT_FALSE(platform::Base64::DecodeUrl("-_8=="));
    EXPECT_FALSE(platform::Base64::DecodeUrl("+/8"));
    EXPECT_FALSE(platform::Base64::DecodeUrl("-"));
}

TEST(Base64, RejectsAnythingButCanonicalText) {
    for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zm9v\n", "Zm 9v", "Zh==", "Zm9=", "Zg==Zg==", "=Zg=", "Zm9-", "Zm9_", "Zm\09v"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(platform::Base64::Decode(bad));
    }
    std::string withNul("Zm\0v", 4);
    EXPECT_FALSE(platform::Base64::Decode(withNul));
}

// Long texts go through the vector decoder block by block and the rest one group at a time.
TEST(Base64, LongTextsDecodeAsTheirBytesAndRejectEveryForeignCharacter) {
    for (std::size_t length = 0; length < 420; ++length) {
        const Bytes bytes = platform::RandomBytes(length);
        ASSERT_EQ(platform::Base64::Decode(platform::Base64::Encode(bytes)).Value(), bytes) << length;
    }
    // Every value 0..63 in every place of a block.
    Bytes all;
    for (int i = 0; i < 4 * 48; ++i) all.push_back(static_cast<std::uint8_t>(i * 37 + i / 64));
    EXPECT_EQ(platform::Base64::Decode(platform::Base64::Encode(all)).Value(), all);

    const std::string text = platform::Base64::Encode(platform::RandomBytes(300));
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int value = 0; value < 256; ++value) {
        const char c = static_cast<char>(value);
        // Padding at the end may make a valid shorter text.
        if (alphabet.find(c) != std::string_view::npos || c == '=') continue;
        for (std::size_t at = 0; at < text.size(); at += value % 7 + 1) {
            std::string bad = text;
            bad[at] = c;
            ASSERT_FALSE(platform::Base64::Decode(bad)) << "byte " << value << " at " << at;
        }
    }
}

TEST(Base64, RoundTripsRandomBytes) {
    for (std::size_t length = 0; length < 70; ++length) {
        Bytes bytes = platform::RandomBytes(length);
        EXPECT_EQ(platform::Base64::Decode(platform::Base64::Encode(bytes)).Value(), bytes);
        EXPECT_EQ(platform::Base64::DecodeUrl(platform::Base64::EncodeUrl(bytes)).Value(), bytes);
    }
}

// ---- UTF-8 -------------------------------------------------------------------------------------

TEST(Utf8, AcceptsOnlyWellFormedText) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true}, {"plain", true}, {"\xC2\xA9", true}, {"한국어", true}, {"\xEF\xBF\xBF", true}, {"🎵", true},
        {"\xF4\x8F\xBF\xBF", true}, {std::string("nul\0inside", 10), true},
        {"\x80", false},             // stray continuation byte
        {"\xC0\xAF", false},         // overlong "/"
        {"\xE0\x80\xAF", false},     // overlong, three bytes
        {"\xED\xA0\x80", false},     // surrogate half
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"\xE2\x82", false},         // cut short
        {"\xF8\x88\x80\x80\x80", false},
        {"ok\xFF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::IsValidUtf8(c.text), c.valid);
    }
    EXPECT_EQ(platform::WithoutUtf8Bom("\xEF\xBB\xBFkey"), "key");
    EXPECT_EQ(platform::WithoutUtf8Bom("\xEF\xBBkey"), "\xEF\xBBkey");
}

// ---- gzip ---------------------------------------------------------------------------------------

TEST(Gzip, ReadsAStreamWrittenElsewhere) {
    const Bytes stream{0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xff, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0xd7, 0x51,
                       0x28, 0xcf, 0x2f, 0xca, 0x49, 0xe1, 0x02, 0x00, 0x53, 0x74, 0x24, 0xf4, 0x0d, 0x00, 0x00, 0x00};
    auto text = platform::Gzip::Decompress(stream);
    ASSERT_TRUE(text) << text.ErrorMessage();
    EXPECT_EQ(platform::ToString(text.Value()), "hello, world\n");
}

TEST(Gzip, RoundTrips) {
    std::string repetitive;
    for (int i = 0; i < 20000; ++i) repetitive += "{\"trackID\":" + std::to_string(i) + "},";
    const Bytes inputs[] = {Bytes{}, Bytes{'x'}, Bytes(repetitive.begin(), repetitive.end()), platform::RandomBytes(300000)};
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.size());
        Bytes compressed = platform::Gzip::Compress(input);
        ASSERT_GE(compressed.size(), 18u);
        EXPECT_EQ(compressed[0], 0x1f);
        EXPECT_EQ(compressed[1], 0x8b);
        auto back = platform::Gzip::Decompress(compressed);
        ASSERT_TRUE(back) << back.ErrorMessage();
        EXPECT_EQ(back.Value(), input);
    }
}

TEST(Gzip, JoinsConcatenatedMembers) {
    Bytes stream = platform::Gzip::Compress(std::string_view("first,"));
    Bytes second = platform::Gzip::Compress(std::string_view("second"));
    stream.insert(stream.end(), second.begin(), second.end());
    EXPECT_EQ(platform::ToString(platform::Gzip::Decompress(stream).Value()), "first,second");
}

// The output is sized from the size the last member states; members that unpack to more grow it.
TEST(Gzip, JoinsMembersLargerThanTheLastOneStates) {
    const Bytes large = platform::RandomBytes(300000);
    Bytes stream = platform::Gzip::Compress(large);
    const Bytes small = platform::Gzip::Compress(std::string_view("tail"));
    stream.insert(stream.end(), small.begin(), small.end());
    stream.insert(stream.end(), small.begin(), small.end());
    auto joined = platform::Gzip::Decompress(stream);
    ASSERT_TRUE(joined) << joined.ErrorMessage();
    Bytes expected = large;
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), {'t', 'a', 'i', 'l'});
    EXPECT_EQ(joined.Value(), expected);
    // Room after the bytes lets a parser read past their end.
    EXPECT_GE(joined.Value().capacity() - joined.Value().size(), platform::Gzip::SpareCapacity);
    EXPECT_FALSE(platform::Gzip::Decompress(stream, expected.size() - 1));
    EXPECT_TRUE(platform::Gzip::Decompress(stream, expected.size()));
}

// One buffer for stream after stream: each stream's bytes are its first ones, with room after them, and
// a shorter stream neither shrinks it nor keeps the longer one's bytes in its view.
TEST(Gzip, UnpacksIntoAKeptBuffer) {
    const Bytes large = platform::RandomBytes(200000);
    Bytes buffer;
    auto first = platform::Gzip::DecompressInto(platform::Gzip::Compress(large), buffer);
    ASSERT_TRUE(first) << first.ErrorMessage();
    EXPECT_EQ(Bytes(first.Value().begin(), first.Value().end()), large);
    EXPECT_EQ(first.Value().data(), buffer.data());
    EXPECT_GE(buffer.size() - first.Value().size(), platform::Gzip::SpareCapacity);
    const std::size_t kept = buffer.size();
    auto second = platform::Gzip::DecompressInto(platform::Gzip::Compress(std::string_view("short")), buffer);
    ASSERT_TRUE(second) << second.ErrorMessage();
    EXPECT_EQ(platform::ToString(second.Value()), "short");
    EXPECT_EQ(buffer.size(), kept);
    EXPECT_FALSE(platform::Gzip::DecompressInto(Bytes(40, 'a'), buffer));
    EXPECT_FALSE(platform::Gzip::DecompressInto(platform::Gzip::Compress(large), buffer, large.size() - 1));
}

TEST(Gzip, StopsAtTheSizeLimit) {
    Bytes zeros(4 * 1024 * 1024, 0);
    Bytes bomb = platform::Gzip::Compress(zeros);
    ASSERT_LT(bomb.size(), 20000u);
    EXPECT_FALSE(platform::Gzip::Decompress(bomb, zeros.size() - 1));
    EXPECT_TRUE(platform::Gzip::Decompress(bomb, zeros.size()));
}

TEST(Gzip, DamagedStreamsAreErrors) {
    Bytes good = platform::Gzip::Compress(std::string_view("some text that is long enough to matter"));
    Bytes badCrc = good;
    badCrc[badCrc.size() - 6] ^= 0xFF;
    Bytes badLength = good;
    badLength[badLength.size() - 1] ^= 0x01;
    Bytes trailing = good;
    trailing.push_back('x');
    Bytes plainText(40, 'a');
    EXPECT_FALSE(platform::Gzip::Decompress(Bytes{}));
    EXPECT_FALSE(platform::Gzip::Decompress(plainText));
    EXPECT_FALSE(platform::Gzip::Decompress(badCrc));
    EXPECT_FALSE(platform::Gzip::Decompress(badLength));
    EXPECT_FALSE(platform::Gzip::Decompress(trailing));
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(platform::Gzip::Decompress(platform::ByteView(good).first(cut)));
    }
}

// ---- Binary collections -------------------------------------------------------------------------

namespace bc = platform::BinaryCollection;

TEST(BinaryCollection, ListBytesAreTheDocumentedLayout) {
    auto bytes = bc::SerializeList({"ab", ""});
    ASSERT_TRUE(bytes);
    const Bytes expected{'T', 'V', 'S', 'C', 1, 1, 2, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 0, 0, 0, 0};
    EXPECT_EQ(bytes.Value(), expected);
    auto dictionary = bc::SerializeDictionary({{"k", "v"}});
    const Bytes expectedDictionary{'T', 'V', 'S', 'C', 1, 2, 1, 0, 0, 0, 1, 0, 0, 0, 'k', 1, 0, 0, 0, 'v'};
    EXPECT_EQ(dictionary.Value(), expectedDictionary);
}

TEST(BinaryCollection, ListsRoundTripThroughText) {
    std::vector<platform::StringList> lists = {{}, {""}, {"stage.1", "stage.2", "stage.1"}, {"한국어", "日本語", "emoji 🎵"}};
    platform::StringList large;
    for (int i = 0; i < 5000; ++i) large.push_back("zove." + std::to_string(i));
    lists.push_back(large);
    for (const auto& list : lists) {
        SCOPED_TRACE(list.size());
        auto text = bc::ListToText(list);
        ASSERT_TRUE(text) << text.ErrorMessage();
        auto back = bc::TextToList(text.Value());
        ASSERT_TRUE(back) << back.ErrorMessage();
        EXPECT_EQ(back.Value(), list);
    }
}

TEST(BinaryCollection, DictionariesKeepTheirOrder) {
    const platform::StringPairs dictionary = {{"17", "[\"a\",\"b\"]"}, {"3", "{}"}, {"none", ""}, {"", "empty key"}};
    auto text = bc::DictionaryToText(dictionary);
    ASSERT_TRUE(text);
    auto back = bc::TextToDictionary(text.Value());
    ASSERT_TRUE(back) << back.ErrorMessage();
    EXPECT_EQ(back.Value(), dictionary);
}

TEST(BinaryCollection, WriterRefusesWhatCouldNotReadBack) {
    EXPECT_FALSE(bc::ListToText({"ok", "\xC3"}));
    EXPECT_FALSE(bc::DictionaryToText({{"a", "1"}, {"a", "2"}}));
    EXPECT_FALSE(bc::DictionaryToText({{"a", "\xFF"}}));
}

TEST(BinaryCollection, ReaderRejectsEverythingElse) {
    auto header = [](std::uint8_t version, std::uint8_t kind, std::uint32_t count) {
        return Bytes{'T', 'V', 'S', 'C', version, kind, static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8),
                     static_cast<std::uint8_t>(count >> 16), static_cast<std::uint8_t>(count >> 24)};
    };
    auto with = [](Bytes bytes, std::initializer_list<std::uint8_t> more) {
        bytes.insert(bytes.end(), more);
        return bytes;
    };
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case lists[] = {
        {"empty", {}},
        {"short header", {'T', 'V', 'S', 'C', 1, 1}},
        {"other magic", with({'T', 'V', 'S', 'D', 1, 1, 0, 0, 0, 0}, {})},
        {"other version", header(2, 1, 0)},
        {"dictionary read as list", header(1, 2, 0)},
        {"unknown kind", header(1, 3, 0)},
        {"count past the end", header(1, 1, 1)},
        {"huge count", header(1, 1, 0xFFFFFFFF)},
        {"length past the end", with(header(1, 1, 1), {5, 0, 0, 0, 'a'})},
        {"bytes left over", with(header(1, 1, 1), {1, 0, 0, 0, 'a', 0})},
        {"not UTF-8", with(header(1, 1, 1), {1, 0, 0, 0, 0xC0})},
        {"surrogate", with(header(1, 1, 1), {3, 0, 0, 0, 0xED, 0xA0, 0x80})},
    };
    for (const auto& c : lists) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(bc::ParseList(c.bytes));
    }
    const Case dictionaries[] = {
        {"list read as dictionary", header(1, 1, 0)},
        {"key without value", with(header(1, 2, 1), {1, 0, 0, 0, 'k'})},
        {"repeated key", with(header(1, 2, 2), {1, 0, 0, 0, 'k', 0, 0, 0, 0, 1, 0, 0, 0, 'k', 0, 0, 0, 0})},
    };
    for (const auto& c : dictionaries) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(bc::ParseDictionary(c.bytes));
    }
    EXPECT_FALSE(bc::TextToList(""));
    EXPECT_FALSE(bc::TextToList("not base64!"));
    EXPECT_FALSE(bc::TextToDictionary(platform::Base64::Encode(std::string_view("{\"a\":\"b\"}"))));
}

TEST(BinaryCollection, EveryCutOfAValidEncodingIsRejected) {
    Bytes bytes = bc::SerializeDictionary({{"12", "[1,2]"}, {"7", "x"}}).Value();
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(bc::ParseDictionary(platform::ByteView(bytes).first(cut)));
    }
}

TEST(BinaryCollection, RandomBytesNeverPass) {
    for (int i = 0; i < 2000; ++i) {
        Bytes noise = platform::RandomBytes(static_cast<std::size_t>(i % 64));
        EXPECT_FALSE(bc::ParseList(noise));
        // A valid header with random content must be rejected or read, never misread past the end.
        Bytes framed{'T', 'V', 'S', 'C', 1, 1};
        framed.insert(framed.end(), noise.begin(), noise.end());
        (void)bc::ParseList(framed);
    }
}

// ---- Regular expressions ------------------------------------------------------------------------

TEST(Regex, CommaOutsideQuotesWithLookAhead) {
    auto split = platform::Regex::Create(R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))");
    ASSERT_TRUE(split) << split.ErrorMessage();
    EXPECT_EQ(split.Value().Split(R"(key,"a, b",c)"), (std::vector<std::string>{"key", R"("a, b")", "c"}));
}

TEST(Regex, MatchesGroupsAndReplaces) {
    auto color = platform::Regex::Create("<color=#\\w+>");
    ASSERT_TRUE(color);
    EXPECT_EQ(color.Value().Replace("<color=#ff0000>red</color> and <color=#0f0>green", ""), "red</color> and green");

    auto translate = platform::Regex::Create("<translate>(.*?)</translate>");
    auto matches = translate.Value().Matches("a <translate>x.y</translate> b <translate>z</translate>");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].Index, 2u);
    EXPECT_EQ(matches[0].Groups[0], "x.y");
    EXPECT_EQ(matches[1].Groups[0], "z");
    EXPECT_EQ(translate.Value().Replace("<translate>k</translate>!", "[$1]"), "[k]!");

    auto optional = platform::Regex::Create("(a)|(b)");
    auto match = optional.Value().Match("b");
    ASSERT_TRUE(match);
    EXPECT_FALSE(match->Groups[0].has_value());
    EXPECT_EQ(match->Groups[1], "b");
}

TEST(Regex, OptionsChangeTheMatch) {
    EXPECT_TRUE(platform::Regex::Create("abc", platform::RegexOptions::IgnoreCase).Value().IsMatch("xABCx"));
    EXPECT_FALSE(platform::Regex::Create("abc").Value().IsMatch("xABCx"));
    EXPECT_TRUE(platform::Regex::Create("^two$", platform::RegexOptions::Multiline).Value().IsMatch("one\ntwo\nthree"));
    EXPECT_FALSE(platform::Regex::Create("^two$").Value().IsMatch("one\ntwo\nthree"));
}

TEST(Regex, BadPatternIsAnErrorValue) {
    for (const char* bad : {"(", "[a-", "a{2,1}", "*a", "(?<=a+)b", "\\", "\xFF\xFE"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(platform::Regex::Create(bad));
    }
    EXPECT_FALSE(platform::Regex::Create("ok\xFF"));
}

TEST(Regex, LookBehindAndNamedGroups) {
    auto price = platform::Regex::Create("(?<=\\$)(?<amount>\\d+)");
    ASSERT_TRUE(price) << price.ErrorMessage();
    EXPECT_EQ(price.Value().Replace("cost $15 or 20", "[${amount}]"), "cost $[15] or 20");
    EXPECT_EQ(price.Value().Replace("$15", "$$$1$9$x"), "$$15$9$x");
}

TEST(Regex, MatchesByCharacterNotByte) {
    auto one = platform::Regex::Create("^.$");
    EXPECT_TRUE(one.Value().IsMatch("한"));
    auto word = platform::Regex::Create("^\\w+$");
    EXPECT_TRUE(word.Value().IsMatch("こんにちは"));
    auto empty = platform::Regex::Create("x*");
    EXPECT_EQ(empty.Value().Replace("한글", "-"), "-한-글-");
    EXPECT_EQ(empty.Value().Split("a한"), (std::vector<std::string>{"", "a", "한", ""}));
    // Text that is not UTF-8 is searched where it is valid, never misread.
    EXPECT_TRUE(platform::Regex::Create("abc").Value().IsMatch("\xFF\xFE" "abc"));
}

TEST(Regex, LongAndHostileTextsEndSafely) {
    std::string longText(200000, 'a');
    EXPECT_TRUE(platform::Regex::Create("(a|b)*c?").Value().IsMatch(longText));
    auto split = platform::Regex::Create(R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))").Value();
    std::string line;
    for (int i = 0; i < 2000; ++i) line += "abc,\"d,e\",";
    EXPECT_EQ(split.Split(line).size(), 4001u);
    // Catastrophic backtracking hits the work limit: no match, no hang.
    EXPECT_FALSE(platform::Regex::Create("^(a+)+$").Value().IsMatch(std::string(40, 'a') + "!"));
}

// ---- Mail addresses -----------------------------------------------------------------------------

TEST(MailAddress, ParsesTheCommonForms) {
    struct Case {
        const char* text;
        const char* displayName;
        const char* address;
    };
    const Case cases[] = {
        {"a@b.c", "", "a@b.c"},
        {"  player@example.com  ", "", "player@example.com"},
        {"Name <a@b.c>", "Name", "a@b.c"},
        {"\"Doe, Jane\" <jane@x.org>", "Doe, Jane", "jane@x.org"},
        {"\"Quoted \\\"Jr\\\"\" <q@x.org>", "Quoted \"Jr\"", "q@x.org"},
        {"<a@b.c>", "", "a@b.c"},
        {"Display Name a@b.c", "Display Name", "a@b.c"},
        {"\"Display\" a@b.c", "Display", "a@b.c"},
        {"\"user name\"@host", "", "\"user name\"@host"},
        {"user...name..@host", "", "user...name..@host"},
        {"a@b.c.", "", "a@b.c."},
        {"u@[10.0.0.1]", "", "u@[10.0.0.1]"},
        {"한글@예시.한국", "", "한글@예시.한국"},
        {"first.last+tag@sub.example.co.kr", "", "first.last+tag@sub.example.co.kr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = platform::MailAddress::Parse(c.text);
        ASSERT_TRUE(parsed) << parsed.ErrorMessage();
        EXPECT_EQ(parsed.Value().DisplayName, c.displayName);
        EXPECT_EQ(parsed.Value().Address(), c.address);
    }
}

TEST(MailAddress, RejectsWhatIsNoAddress) {
    for (const char* bad : {"", "   ", "plain", "@b.c", "a@", ".a@b.c", "a@b c", "a@@b", "Name <a@b.c", "Name a@b.c>",
                            "\"unclosed <a@b.c>", "a@b.c, d@e.f", "a@[b", "<>", "Na\"me <a@b.c>", "\xFF@b.c"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(platform::MailAddress::Parse(bad));
    }
}

}  // namespace
