/*
 * Catches what Log writes through a logger sink and compares level and text as whole lists, so
 * that count and order are checked too. Plain texts must arrive unchanged, while calls with
 * arguments fill a format first.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/Logger.h"
#include "frame/util/Log.h"

namespace {

using Tonvale::Log;

class LogLines : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view text) {
            // The view need not outlive the call, so the text is copied.
            lines.emplace_back(level, std::string(text));
        });
    }
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

TEST_F(LogLines, EachLevelPassesTheTextUnchanged) {
    Log::Trace("loaded {0}");  // a plain text is not a format: braces stay
    Log::Warning("slow reply");
    Log::Error("");
    const decltype(lines) expected = {
        {engine::LogLevel::Trace, "loaded {0}"},
        {engine::LogLevel::Warning, "slow reply"},
        {engine::LogLevel::Error, ""},
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(LogLines, FormatFormsFillTheCompositeFormatFirst) {
    Log::Trace("{0} of {1}", 3, 10);
    Log::Warning("popup not found: {0}", std::string_view("PopupAlert"));
    // N0 groups the thousands without decimals, and a bool is written as "True".
    Log::Error("{0:N0} pt, {1}", 12345, true);
    const decltype(lines) expected = {
        {engine::LogLevel::Trace, "3 of 10"},
        {engine::LogLevel::Warning, "popup not found: PopupAlert"},
        {engine::LogLevel::Error, "12,345 pt, True"},
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(LogLines, ABadFormatIsAnErrorAndWritesNothing) {
    // {1} asks for a second argument where one is given, and "{0" is never closed. Formatting
    // comes before writing, so the sink hears nothing.
    EXPECT_THROW(Log::Error("{1}", 1), engine::FormatError);
    EXPECT_THROW(Log::Trace("{0", 1), engine::FormatError);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
