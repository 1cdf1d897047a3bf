#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "features/characters/SceneZuzuLabSkillHelper.h"
#include "features/lab/SceneZuzuLab.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "support/WornSkill.h"

namespace {

using Tonvale::SceneZuzuLabSkillHelper;
using Tonvale::UI::SceneZuzuLab;

nlohmann::json Discount(int percent) {
    return {{"all_cost_discount_except_vizi_help", {{"valueType", "percent"}, {"value", percent}}}};
}

class LabPrice : public ::testing::Test {
protected:
    void TearDown() override {
        SceneZuzuLabSkillHelper::Reset();
        Tonvale::Global::SetUser(nullptr);
    }
};

// The ratio is 1 - percent / 100 in single precision; the price is its product with the ratio, rounded up.
TEST_F(LabPrice, TheDiscountSkillMultipliesInSinglePrecisionAndRoundsUp) {
    struct Case {
        int percent;
        int64_t price;
        int64_t shown;
    };
    const Case cases[] = {
        {20, 150, 120},
        // 0.7f is a little above 0.7: 70.0000002 rounds up.
        {30, 100, 71},
        {30, 150, 106},
        {25, 200, 150},
        {50, 99, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        SCOPED_TRACE(c.price);
        Tonvale::Global::SetUser(nullptr);
        tests::WearSkill(SceneZuzuLab::DiscountSkillKey, Discount(c.percent));
        SceneZuzuLabSkillHelper::Setup();
        EXPECT_EQ(SceneZuzuLab::LabPrice(c.price), c.shown);
    }
}

TEST_F(LabPrice, WithoutTheSkillThePriceIsUnchanged) {
    tests::WearSkill(SceneZuzuLab::DiscountSkillKey, Discount(20));
    SceneZuzuLabSkillHelper::Setup();
    ASSERT_EQ(SceneZuzuLab::LabPrice(150), 120);
    // The skill taken off: the ratio kept from before no longer applies.
    Tonvale::Global::User()->Skills = nullptr;
    EXPECT_EQ(SceneZuzuLab::LabPrice(150), 150);
    Tonvale::Global::SetUser(nullptr);
    SceneZuzuLabSkillHelper::Reset();
    EXPECT_EQ(SceneZuzuLab::LabPrice(99), 99);
}

}  // namespace
