#include <gtest/gtest.h>

#include "features/shop/ProductHelper.h"

using Tonvale::Helper::ProductHelper;

TEST(ProductHelper, TheUndiscountedPriceOfADiscountedOne) {
    struct Case {
        float finalPrice;
        int ratio;
        float before;
    };
    const Case cases[] = {{80.0f, 20, 100.0f}, {9.99f, 0, 9.99f}, {4.5f, 50, 9.0f}, {0.0f, 30, 0.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ProductHelper::GetBeforeDiscountPrice(c.finalPrice, c.ratio), c.before) << c.ratio;
}
