/*
 * Checks that Zip writes a gzip header and that Unzip restores the exact text, Korean letters
 * included, but gives no value for plain bytes.
 */
#include "frame/data/StringCompressionHelper.h"

#include <gtest/gtest.h>

namespace Tonvale {
namespace {

TEST(StringCompressionHelper, ZipsUtf8TextAndRefusesWhatIsNotGzip) {
    const std::string text = R"({"data":"데이터 data"})";
    const platform::Bytes zipped = StringCompressionHelper::Zip(text);
    ASSERT_GE(zipped.size(), 2u);
    EXPECT_EQ(zipped[0], 0x1f);  // the gzip magic
    EXPECT_EQ(zipped[1], 0x8b);
    EXPECT_EQ(StringCompressionHelper::Unzip(zipped).Value(), text);
    EXPECT_FALSE(StringCompressionHelper::Unzip(platform::AsBytes(text)));
}

}  // namespace
}  // namespace Tonvale
