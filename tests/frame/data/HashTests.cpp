/*
 * Checks GetHash against known MD5 digests of empty, short, URL and non-ASCII text; the general
 * cache names its files by this hash, so a changed result would lose saved copies.
 */
#include <gtest/gtest.h>

#include "frame/data/Hash.h"

namespace {

TEST(Hash, IsTheUpperCaseMd5OfTheUtf8Bytes) {
    struct Case { const char* text; const char* digest; };
    const Case cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"https://cdn.example.com/iconfiles/pack_7.png", "B60AABFF53B2927EEB17D1052AE98F66"},
        {"\xED\x95\x9C\xEA\xB8\x80", "52B8C54AB4EA672EE6CDFDFEF0A31DB4"},  // two Hangul syllables
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tonvale::Hash::GetHash(c.text), c.digest);
    }
}

}  // namespace
