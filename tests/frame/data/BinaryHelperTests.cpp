/*
 * Checks how BinaryHelper turns lists and dictionaries into text and back, and how it fails.
 * Writing goes from the collection to bytes through ObjectToByte and from there to Base64; reading
 * goes the other way. The text calls report their outcome through the `ok` argument, while
 * ObjectToByte throws. The fixture gathers error lines, so a test can tell quiet success from a
 * reported failure.
 */
#include "frame/data/BinaryHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Logger.h"
#include "platform/Base64.h"
#include "platform/BinaryCollection.h"

namespace Tonvale::Helper {
namespace {

class BinaryHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The sink holds a pointer to this fixture; left in place, a later error line would write into
    // a destroyed vector.
    void TearDown() override { engine::Logger::SetSink(nullptr); }
    std::vector<std::string> errors;
};

// Lists and dictionaries come back as they went, in order, and their text is Base64 of the platform's form.
TEST_F(BinaryHelperTest, CollectionsRoundTripThroughTheirText) {
    // The empty text, the non-Latin text and the repeated "s1" must all survive: a list drops and
    // merges nothing.
    const platform::StringList list = {"s1", "", "한국어", "s1"};
    // Key "7" stands before "3" so that sorting the keys on the way would show.
    const platform::StringPairs dictionary = {{"7", "[1,2]"}, {"3", "{}"}};
    bool ok = false;
    const auto listText = BinaryHelper::CollectionToBinary(list, ok);
    ASSERT_TRUE(ok && listText);
    EXPECT_EQ(platform::Base64::Decode(*listText).Value(), BinaryHelper::ObjectToByte(list));
    EXPECT_EQ(BinaryHelper::ObjectToByte(list), platform::BinaryCollection::SerializeList(list).Value());
    EXPECT_EQ(BinaryHelper::BinaryToCollection<platform::StringList>(*listText, ok), list);
    EXPECT_TRUE(ok);

    const auto dictionaryText = BinaryHelper::CollectionToBinary(dictionary, ok);
    ASSERT_TRUE(ok && dictionaryText);
    EXPECT_EQ(BinaryHelper::ObjectToByte(dictionary), platform::BinaryCollection::SerializeDictionary(dictionary).Value());
    EXPECT_EQ(BinaryHelper::BinaryToCollection<platform::StringPairs>(*dictionaryText, ok), dictionary);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(errors.empty());
}

// Text that is not a collection of the type asked for reads as a new, empty one and never raises.
TEST_F(BinaryHelperTest, BadTextReadsAsAnEmptyCollection) {
    bool ok = true;
    const std::string list = *BinaryHelper::CollectionToBinary(platform::StringList{"a"}, ok);
    const std::string dictionary = *BinaryHelper::CollectionToBinary(platform::StringPairs{{"k", "v"}}, ok);
    // Five ways to be wrong: nothing at all, not Base64, Base64 of something else, a list cut
    // short, and a sound collection of the other type. Cutting four characters keeps the Base64
    // well formed, so the failure comes from the bytes.
    const std::string cases[] = {"", "not base64!", "AAAA", list.substr(0, list.size() - 4), dictionary};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // Set back for each case; otherwise the false left by the case before would satisfy the
        // check.
        ok = true;
        EXPECT_TRUE(BinaryHelper::BinaryToCollection<platform::StringList>(text, ok).empty());
        EXPECT_FALSE(ok);
    }
    ok = true;
    EXPECT_TRUE(BinaryHelper::BinaryToCollection<platform::StringPairs>(list, ok).empty());  // a list is no dictionary
    EXPECT_FALSE(ok);
}

// A collection that cannot be written gives no text and an error line; its bytes raise the failure.
TEST_F(BinaryHelperTest, WhatCannotBeWrittenFailsWithItsReason) {
    // The byte 0xFF never occurs in UTF-8, so this item is not text.
    const platform::StringList notText = {std::string("\xff", 1)};
    const platform::StringPairs repeated = {{"k", "1"}, {"k", "2"}};
    bool ok = true;
    EXPECT_EQ(BinaryHelper::CollectionToBinary(notText, ok), std::nullopt);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(BinaryHelper::CollectionToBinary(repeated, ok), std::nullopt);
    EXPECT_FALSE(ok);
    // One line for each of the two calls above. It is checked before ObjectToByte is called, so
    // the count speaks of CollectionToBinary alone.
    EXPECT_EQ(errors.size(), 2u);
    const std::string reason = platform::BinaryCollection::SerializeList(notText).ErrorMessage();
    ASSERT_FALSE(reason.empty());
    try {
        (void)BinaryHelper::ObjectToByte(notText);
        ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), reason);
    }
    EXPECT_THROW((void)BinaryHelper::ObjectToByte(repeated), std::runtime_error);
}

}  // namespace
}  // namespace Tonvale::Helper
