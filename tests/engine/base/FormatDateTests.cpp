/*
 * Checks that a date and a time span in a composite item are formatted by their own patterns, and
 * that an item with no argument makes TryFormat give an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"

using namespace engine;

// Dates and spans take part in composite formatting like numbers do.
TEST(FormatDates, CompositeItemsUseTheValueFormats) {
    DateTime date(2024, 3, 1, 9, 5, 7, DateTimeKind::Utc);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    TimeSpan left = TimeSpan::FromSeconds(3725);
    EXPECT_EQ(Format("{0:yyyy.MM.dd}", date), "2024.03.01");
    EXPECT_EQ(Format("{0:HH:mm} ({1:hh\\:mm\\:ss})", date, left), "09:05 (01:02:05)");
    EXPECT_EQ(Format("{0,12:mm\\:ss}|", left), "       02:05|");
    EXPECT_FALSE(TryFormat("{0:yyyy}{1}", date).has_value());
}
