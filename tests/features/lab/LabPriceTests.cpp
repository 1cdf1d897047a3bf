/*
 * Checks the lab's price with a discount skill worn and without one. A test wears the skill, runs
 * the skill helper's Setup and only then asks for a price. The signed-in user and the helper's
 * state are both global, so the fixture clears them after each test.
 */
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

// The price less the discount, rounded up to a whole unit, exactly: no floating-point ratio shows a unit more.
TEST_F(LabPrice, TheDiscountSkillTakesItsWholePercentOffAndRoundsUp) {
    struct Case {
        int percent;
        int64_t price;
        int64_t shown;
    };
    // 155 less 30 percent is 108.5, shown as 109; 99 less half is 49.5, shown as 50. A full
    // discount gives 0, and a price of 0 stays 0.
    const Case cases[] = {
        {20, 150, 120},
        {30, 100, 70},
        {30, 10, 7},
        {30, 150, 105},
        {30, 155, 109},
        {10, 155, 140},
        {25, 200, 150},
        {50, 99, 50},
        {100, 80, 0},
        {30, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        SCOPED_TRACE(c.price);
        // Drops the user of the case before, so its worn skill can't carry over into this one.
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
    // With no user and the helper reset, the price passes through as it is.
    Tonvale::Global::SetUser(nullptr);
    SceneZuzuLabSkillHelper::Reset();
    EXPECT_EQ(SceneZuzuLab::LabPrice(99), 99);
}

}  // namespace
