/*
 * Runs the tutorial spotlight overlay against a panel of four boxes and checks how widgets are
 * lifted out of their parent and put back. InitEventPopup opens the overlay; MoveObjectFromRoot
 * and MoveObjectFromTouchRoot then reparent a widget into one of its two roots and note it in
 * MoveObjectList, and ReturnObject, ReturnAllObject or CloseEventPopup bring it home. The plain
 * root lies above the dim layer, while a widget in the touch root also takes taps over the
 * blocker. SetUp opens the overlay before each test, so a test can lift at once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "features/lobby/TutorialTestKit.h"

namespace {

using Tonvale::UI::ControlEventPopup;

class SpotlightOverlay : public tutorialtest::TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        panel = &Box(*scene, "Panel", {0, 0}, {800, 500}, engine::Color::FromBytes(40, 40, 60));
        // ChildCount is read before the new box is added, so X, A, B and C stand at x = -300,
        // -150, 0 and 150 with sibling indices 0 to 3. The tests count on these indices.
        for (const char* name : {"X", "A", "B", "C"}) Box(*panel, name, {-300.0f + 150.0f * static_cast<float>(panel->ChildCount()), 100});
        Spotlight().InitEventPopup(true, true);
        host.Step();
    }
    std::vector<std::string> PanelOrder() const {
        std::vector<std::string> names;
        for (int32_t i = 0; i < panel->ChildCount(); ++i) names.push_back(panel->GetChild(i)->name);
        return names;
    }
    // Looks under the panel, which a lifted widget has left, so a test takes its reference before
    // lifting.
    engine::GameObject& Named(const char* name) const { return *panel->Find(name); }

    engine::GameObject* panel = nullptr;
};

TEST_F(SpotlightOverlay, ALiftedWidgetKeepsItsScreenPlaceAndComesBackToItsSlot) {
    engine::GameObject& a = Named("A");
    const engine::Vector3 before = a.GetTransform().Position();
    Spotlight().MoveObjectFromRoot(&a);
    EXPECT_EQ(a.Parent(), Spotlight().RectRoot.Get());
    const engine::Vector3 lifted = a.GetTransform().Position();
    EXPECT_NEAR(lifted.x, before.x, 1e-3);
    EXPECT_NEAR(lifted.y, before.y, 1e-3);
    // Drawn above the dim layer: the plain root comes after the background among the overlay's children.
    EXPECT_GT(Spotlight().RectRoot->SiblingIndex(), Spotlight().ImageBG->GetGameObject().SiblingIndex());
    Spotlight().CloseEventPopup();
    EXPECT_EQ(a.Parent(), panel);
    EXPECT_EQ(a.SiblingIndex(), 1);
    EXPECT_FALSE(Spotlight().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Spotlight().MoveObjectList.empty());
}

TEST_F(SpotlightOverlay, TwoWidgetsOfOneParentReturnInLiftOrderToTheirRecordedIndices) {
    engine::GameObject& a = Named("A");
    engine::GameObject& b = Named("B");
    Spotlight().MoveObjectFromRoot(&a);
    Spotlight().MoveObjectFromRoot(&b);  // recorded at 1: A had left already
    EXPECT_EQ(PanelOrder(), (std::vector<std::string>{"X", "C"}));
    Spotlight().ReturnAllObject();
    // Both were recorded at index 1. Starting from X, C, A goes back to 1 and gives X, A, C; then
    // B goes to 1 and pushes A along. The starting order is therefore not restored.
    EXPECT_EQ(PanelOrder(), (std::vector<std::string>{"X", "B", "A", "C"}));
}

TEST_F(SpotlightOverlay, TheTouchRootTakesTheLastLiftOnTopAndASecondLiftIsIgnored) {
    engine::GameObject& a = Named("A");
    engine::GameObject& b = Named("B");
    Spotlight().MoveObjectFromTouchRoot(&a, -1);
    Spotlight().MoveObjectFromTouchRoot(&b, -1);
    engine::GameObject& touchRoot = *Spotlight().RectTouchRoot;
    EXPECT_EQ(touchRoot.LastChild(), &b);

    // C goes to the plain root first; a later lift into the touch root leaves it there.
    engine::GameObject& c = *panel->Find("C");
    Spotlight().MoveObjectFromRoot(&c);
    Spotlight().MoveObjectFromTouchRoot(&c, -1);
    EXPECT_EQ(c.Parent(), Spotlight().RectRoot.Get());
    EXPECT_EQ(Spotlight().MoveObjectList.size(), 3u);
    Spotlight().ReturnObject(&c);
    EXPECT_EQ(c.Parent(), panel);
    Spotlight().ReturnObject(&c);  // no longer lifted: nothing
    EXPECT_EQ(Spotlight().MoveObjectList.size(), 2u);
}

TEST_F(SpotlightOverlay, ADestroyedLiftedPopupIsSkippedOnReturn) {
    auto question = Tonvale::UI::PopupManager::ShowPopupAsync<Tonvale::UI::PopupYesNo>(Tonvale::UI::PopupYesNoArgs("q"), true,
                                                                                     VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(host.StepUntil([&] { return question.Popup() != nullptr; }, 10));
    engine::GameObject& a = Named("A");
    Spotlight().MoveObjectFromRoot(&a);
    Spotlight().MoveObjectFromTouchRoot(&question.Popup()->GetGameObject(), -1);
    // No closes the popup while the overlay still lists it; closing the overlay must pass over
    // that entry and still bring A home.
    Click(*question.Popup()->ButtonNo);
    host.Step(2);
    ASSERT_TRUE(question.IsFinished());
    Spotlight().CloseEventPopup();
    EXPECT_EQ(a.Parent(), panel);
    EXPECT_TRUE(Spotlight().MoveObjectList.empty());
}

TEST_F(SpotlightOverlay, TheBlockerDecidesWhetherTouchesReachTheScreen) {
    int clicks = 0;
    auto& button = ButtonBox(*scene, "Under", {0, -200});
    button.onClick.AddListener([&] { ++clicks; });
    struct Case {
        bool preventTouch;
        int clicks;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.preventTouch);
        clicks = 0;
        Spotlight().InitEventPopup(true, c.preventTouch);
        EXPECT_TRUE(Spotlight().ImageBG->GetGameObject().ActiveSelf());
        host.Step();
        host.Tap(engine::TestHost::ScreenCentre(button.GetGameObject()));
        host.Step(2);
        EXPECT_EQ(clicks, c.clicks);
    }
    // A widget lifted into the touch root takes touches over the blocker.
    Spotlight().MoveObjectFromTouchRoot(&button.GetGameObject(), -1);
    // The last case left the blocker on, so this tap can count only because the button now sits in
    // the touch root.
    clicks = 0;
    host.Tap(engine::TestHost::ScreenCentre(button.GetGameObject()));
    host.Step(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
