// The developer's small tools on a real scene tree: the frame counter's smoothing and text, and the
// object finder's marks and their reset.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "features/developer/ControlFindAllComponent.h"
#include "features/developer/FrameCounter.h"
#include "features/developer/TouchInputTest.h"
#include "frame/util/Util.h"

namespace {

// Skipped derives from Marked, so a search for Marked meets it through its base type unless it is
// ruled out by the second template argument. No test object carries Other, which makes it the
// search with no result.
struct Marked : engine::Component {};
struct Skipped : Marked {};
struct Other : engine::Component {};

class DeveloperUtility : public ::testing::Test {
protected:
    // The time scale is static and the frame counter test leaves it at 0, so it goes back to 1
    // after each test.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }
    // Frames of 0.02 s, a true rate of 50 fps.
    engine::TestHost host{0.02};
};

TEST_F(DeveloperUtility, TheFrameCounterClosesATenthOfTheGapEachFrameAndShowsCrimsonFigures) {
    auto object = engine::GameObject::CreateUI("FrameCounter");
    auto& counter = object->AddComponent<FrameCounter>();
    counter.TextFrame = &engine::GameObject::CreateUI("TextFrame", object.Get())->AddComponent<engine::Text>();
    host.Step();
    // The smoothed time starts at 0, so the first frame gives 0 + (0.02 - 0) × 0.1 = 0.002 s,
    // shown as 2.0 ms and 1 / 0.002 = 500 fps.
    EXPECT_NEAR(counter.deltaTime, 0.002f, 1e-6f);
    EXPECT_EQ(counter.TextFrame->GetText(), "2.0 ms (500 fps)") << "ten times the true rate at first";
    EXPECT_EQ(counter.TextFrame->color, Tonvale::Util::ColorFromHex("#DC143C"));
    // After n frames the gap left is 0.02 × 0.9^n. At 22 frames that is 0.00197 s, just inside the
    // tolerance; at 21 it would still be 0.00219 s.
    host.Step(21);
    EXPECT_NEAR(counter.deltaTime, 0.02f, 0.002f) << "within a tenth after 22 frames";
    // 52 frames in all leave a gap of about 0.00008 s, hence 19.9 ms and not yet 20.0.
    host.Step(30);
    EXPECT_EQ(counter.TextFrame->GetText(), "19.9 ms (50 fps)");
    // A stopped clock shrinks the smoothed time, so the rate grows.
    engine::Time::SetTimeScale(0.0f);
    const float before = counter.deltaTime;
    host.Step();
    EXPECT_NEAR(counter.deltaTime, before * 0.9f, 1e-6f);
}

TEST_F(DeveloperUtility, TheFinderMarksEachQualifyingComponentAndTheResetSkipsDestroyedObjects) {
    auto root = engine::GameObject::Create("Root");
    auto finder = engine::GameObject::Create("Finder", root.Get());
    auto& control = finder->AddComponent<ControlFindAllComponent>();
    auto twice = engine::GameObject::Create("Twice", root.Get());
    twice->AddComponent<Marked>();
    // Two components on one object make two list entries, and the second entry records the name
    // that the first mark gave.
    twice->AddComponent<Marked>();
    auto hidden = engine::GameObject::Create("Hidden", twice.Get());
    hidden->AddComponent<Marked>();
    // An inactive object is searched and marked like the others.
    hidden->SetActive(false);
    auto skipped = engine::GameObject::Create("Skipped", root.Get());
    skipped->AddComponent<Skipped>();
    // Created without a parent, so the search has to reach beyond the tree that holds the finder.
    auto second = engine::GameObject::Create("Second");
    second->AddComponent<Marked>();

    control.FindAllComponent<Other, Skipped>();
    EXPECT_TRUE(control.FindGameObjectList.empty()) << "nothing found changes nothing";

    control.FindAllComponent<Marked, Skipped>();
    ASSERT_EQ(control.FindGameObjectList.size(), 4u);
    EXPECT_EQ(twice->name, "FIND_OBJECT_2") << "renamed once for each component";
    EXPECT_EQ(hidden->name, "FIND_OBJECT_3");
    EXPECT_EQ(second->name, "FIND_OBJECT_4");
    EXPECT_EQ(skipped->name, "Skipped");
    EXPECT_EQ(control.FindGameObjectList[1].GameObjectName, "FIND_OBJECT_1");

    // A second search numbers on from the list's count.
    auto late = engine::GameObject::Create("Late");
    // The list already holds 4 entries, so the second search gives Twice 5 and 6, Hidden 7, Second
    // 8 and Late 9.
    late->AddComponent<Marked>();
    control.FindAllComponent<Marked, Skipped>();
    EXPECT_EQ(late->name, "FIND_OBJECT_9");

    // Both of this object's entries now refer to a destroyed object, which the reset has to pass
    // over while it still restores the rest.
    engine::DestroyImmediate(second.Get());
    control.ResetAllFindGameObjectName();
    EXPECT_TRUE(control.FindGameObjectList.empty());
    EXPECT_EQ(late->name, "Late");
    // Names come back in recorded order, so an object marked in both searches ends on the name it had
    // before its last mark.
    EXPECT_EQ(hidden->name, "FIND_OBJECT_3");
    EXPECT_EQ(twice->name, "FIND_OBJECT_5");
}

TEST_F(DeveloperUtility, HeldSlotsShowTheirPositionEveryFrameAndKeepTheirPressTime) {
    auto object = engine::GameObject::CreateUI("TouchInputTest");
    auto& test = object->AddComponent<TouchInputTest>();
    // The texts are matched to touch slots by index, so slot 0 writes to TextTest[0]. All ten are
    // in place before the first frame runs.
    for (int i = 0; i < 10; ++i)
        test.TextTest.emplace_back(&engine::GameObject::CreateUI("Text" + std::to_string(i), object.Get())->AddComponent<engine::Text>());
    host.Step(5);
    host.PressTouch({100, 200}, 0);
    host.Step();
    host.PressTouch({300, 40}, 1);
    host.Step();
    ASSERT_TRUE(test.TouchDownList[0] && test.TouchDownList[1]);
    const int32_t pressed0 = test.TouchDownTimeList[0];
    EXPECT_LT(pressed0, test.TouchDownTimeList[1]) << "the second finger came down a frame later";
    EXPECT_LE(pressed0, TouchInputTest::GetMilliSecondFromSecond(test.deltaTime));
    EXPECT_EQ(test.TextTest[0]->GetText(), "0 (100.00, 200.00)\n" + std::to_string(pressed0));
    // Moving the held finger changes the first line of the text only; the second line stays at the
    // time of the press.
    host.MoveTouch({120, 210}, 0);
    host.Step();
    EXPECT_EQ(test.TextTest[0]->GetText(), "0 (120.00, 210.00)\n" + std::to_string(pressed0));
    host.ReleaseTouch({120, 210}, 0);
    host.Step();
    EXPECT_FALSE(test.TouchDownList[0]);
    // One more frame after the release shows that later updates leave the slot's text alone too.
    host.Step();
    EXPECT_EQ(test.TextTest[0]->GetText(), "0 (120.00, 210.00)\n" + std::to_string(pressed0)) << "a released slot keeps its text";
    EXPECT_TRUE(test.TextTest[2]->GetText().empty());
    // 1.2345 s is 1234.5 ms, and the half is not rounded up.
    EXPECT_EQ(TouchInputTest::GetMilliSecondFromSecond(1.2345), 1234);
}

}  // namespace
