/*
 * Takes one header list through adding, replacing and removing, so later checks depend on the
 * fields the earlier steps left.
 */
#include <gtest/gtest.h>

#include "platform/net/HttpHeaders.h"

using platform::HttpHeaders;

namespace {

TEST(HttpHeaders, KeepsOrderAndFindsNamesInAnyCase) {
    HttpHeaders headers;
    headers.Add("Set-Cookie", "a=1");
    headers.Add("Content-Type", "text/plain");
    headers.Add("set-cookie", "b=2");
    EXPECT_EQ(headers.Get("SET-COOKIE"), "a=1");   // the first of several
    EXPECT_EQ(headers.Get("content-type"), "text/plain");
    EXPECT_FALSE(headers.Find("Content-Length").has_value());
    // An absent name reads as an empty string, so Find or Has is needed to tell it from an empty
    // value.
    EXPECT_EQ(headers.Get("Content-Length"), "");

    headers.Set("CONTENT-TYPE", "application/json");   // replaced where it stood
    headers.Set("Accept", "*/*");                      // added at the end
    const std::vector<HttpHeaders::Field> expected = {
        {"Set-Cookie", "a=1"}, {"Content-Type", "application/json"}, {"set-cookie", "b=2"}, {"Accept", "*/*"}};
    EXPECT_EQ(headers.Fields(), expected);

    headers.Remove("SET-cookie");   // every field of that name
    // Of four fields the two cookie spellings go, leaving Content-Type and Accept.
    EXPECT_EQ(headers.Size(), 2u);
    EXPECT_FALSE(headers.Has("Set-Cookie"));
    EXPECT_FALSE(HttpHeaders::NamesEqual("Accept", "Accept-Language"));
}

}  // namespace
