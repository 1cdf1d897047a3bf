// The switch unit as the game compiles it: built once as the store build and once with every option on.
#include <gtest/gtest.h>

#include "app/BuildSwitches.h"
#include "engine/core/Templates.h"
#include "frame/routes/GameTemplates.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/FrameStaticState.h"
#include "frame/util/Util.h"

namespace {

// The macro has to come from the build settings, and its value decides which results the first
// test expects.
constexpr bool kOptionsOn = TONVALE_EXPECT_SWITCHES_ON != 0;

TEST(BuildSwitches, TheOptionsSetTheSwitchesAndRegisterTheirToolsTemplates) {
    engine::TemplateRegistry registry;
    Tonvale::ApplyBuildSwitches(registry);
    EXPECT_EQ(Tonvale::Util::IsTestServer(), kOptionsOn);
    EXPECT_EQ(Tonvale::Util::IsFestival(), kOptionsOn);
    EXPECT_EQ(Tonvale::Util::IsStagingOrQA(), kOptionsOn);
    // The key is worked out by the scene manager rather than typed in, so the test follows its
    // naming.
    const std::string festivalScene = VodiVoza::UI::SceneManager::GetTemplateKey("festival", true);
    EXPECT_EQ(registry.Contains(festivalScene), kOptionsOn);
    EXPECT_EQ(registry.Contains(Tonvale::kCheatManagerTemplate), kOptionsOn);
    // The checks above cover two known templates; this one also catches any other that a build
    // without the options registers.
    if (!kOptionsOn) {
        EXPECT_TRUE(registry.Keys().empty());
    }
}

TEST(BuildSwitches, TheTestResetTurnsTheSwitchesOffSoEachTestSetsItsOwn) {
    engine::TemplateRegistry registry;
    // Applied first so that, in the build with the options on, the reset has switches to turn off.
    Tonvale::ApplyBuildSwitches(registry);
    Tonvale::ResetFrameStaticState();
    EXPECT_FALSE(Tonvale::Util::IsFestival());
    EXPECT_FALSE(Tonvale::Util::IsTestServer());
    EXPECT_FALSE(Tonvale::Util::IsStagingOrQA());
}

}  // namespace
