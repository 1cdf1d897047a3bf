/*
 * Plays toast tutorials and moves a guide marker on a test scene, checking what a player sees
 * after a press. The fixture builds a tutorial in code and leaves it inactive; a test then starts
 * its ShowTutorial routine, steps the host and presses ButtonNext. The routine's end shows in the
 * flag handed to Start, while currentStep and the active content boxes tell which message is up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "features/lobby/tutorials/ControlAdPlayListTutorial.h"
#include "features/lobby/tutorials/ControlToastMessageTutorial.h"
#include "features/lobby/tutorials/ControlViziGuideIndicatorItem.h"
#include "features/lobby/TutorialTestKit.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/catalogue/AdPlayRotationSong.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace {

using namespace Tonvale::UI;

class ToastTutorial : public tutorialtest::TutorialTest {
protected:
    // The made pointer carries the component out of the build callback; the object itself lives in
    // the scene. ControlAdPlayListTutorial needs a count of at least 2, since its text goes on the
    // message at index 1.
    template <class T>
    T& MakeMessages(int count) {
        T* made = nullptr;
        engine::Build("ToastTutorial", [&made, count](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto& tutorial = root.AddComponent<T>();
            tutorial.RectToastMessage = &Box(root, "RectToastMessage", {0, 0}, {500, 120});
            for (int i = 0; i < count; ++i)
                tutorial.RectContentList.emplace_back(&Box(*tutorial.RectToastMessage, "Content" + std::to_string(i), {0, 0}));
            tutorial.ButtonNext = &ButtonBox(root, "ButtonNext", {0, -120});
            // Decided at compile time, so a T without TextSecondMessage still compiles.
            if constexpr (std::is_same_v<T, ControlAdPlayListTutorial>)
                tutorial.TextSecondMessage = &tutorial.RectContentList[1]->template AddComponent<CRichText>();
            made = &tutorial;
        }, scene);
        // Starts hidden, so finding the object active after Start proves that ShowTutorial
        // switched it on.
        made->GetGameObject().SetActive(false);
        return *made;
    }
    static bool Shown(const ControlToastMessageTutorial& tutorial, int index) { return tutorial.RectContentList[index]->ActiveSelf(); }
};

TEST_F(ToastTutorial, ThreeMessagesNeedThreePressesAndAPressDuringASlideCountsForTheNextMessage) {
    auto& tutorial = MakeMessages<ControlToastMessageTutorial>(3);
    bool ended = false;
    Start(tutorial.ShowTutorial(), ended);
    EXPECT_TRUE(tutorial.GetGameObject().ActiveSelf());
    EXPECT_FALSE(tutorial.ButtonNext->Interactable()) << "not before the first message is in";
    // The toast begins 100 above its resting height of 0 and must arrive before the button becomes
    // usable.
    EXPECT_NEAR(tutorial.RectToastMessage->GetTransform().LocalPosition().y, 100.0f, 1e-3);
    ASSERT_TRUE(host.StepUntil([&] { return tutorial.ButtonNext->Interactable(); }, 20));
    EXPECT_NEAR(tutorial.RectToastMessage->GetTransform().LocalPosition().y, 0.0f, 1e-3);
    EXPECT_TRUE(Shown(tutorial, 0));
    host.Step(30);
    EXPECT_EQ(tutorial.currentStep, 0) << "a message waits for its press";

    Click(*tutorial.ButtonNext);
    host.Step(2);
    EXPECT_EQ(tutorial.currentStep, 1);
    EXPECT_FALSE(Shown(tutorial, 0));
    EXPECT_TRUE(Shown(tutorial, 1));
    EXPECT_TRUE(tutorial.ButtonNext->Interactable()) << "next stays usable while message 2 slides in";
    Click(*tutorial.ButtonNext);  // during the slide-in of message 2
    // No further click is made here: the one given mid-slide must be kept and carry the play from
    // step 1 to 2.
    ASSERT_TRUE(host.StepUntil([&] { return tutorial.currentStep == 2; }, 20));
    EXPECT_TRUE(Shown(tutorial, 2));
    EXPECT_FALSE(ended);
    host.Step(10);
    Click(*tutorial.ButtonNext);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 5));
    EXPECT_FALSE(tutorial.GetGameObject().ActiveSelf());
}

// The play has to finish inside Start, as no host step runs before the checks. With
// RectContentList empty, the routine must neither read message 0 nor wait for a press.
TEST_F(ToastTutorial, WithoutMessagesItOpensAndClosesAtOnce) {
    auto& tutorial = MakeMessages<ControlToastMessageTutorial>(0);
    bool ended = false;
    Start(tutorial.ShowTutorial(), ended);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(tutorial.GetGameObject().ActiveSelf());
}

// The text row and the user must be in place before Start, because the message is checked without
// stepping the host.
TEST_F(ToastTutorial, TheAdPlayListsSecondMessageCountsTheRotationsTracks) {
    const std::string table = "key,en\nscene.adplaylist.toturial_step_2,\"{0} songs rotate\"\n";
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    auto user = std::make_shared<Tonvale::User>();
    user->AdPlayRotationSong = std::make_shared<Tonvale::Models::AdPlayRotationSong>();
    // The lists total 10 + 5 + 3 + 2 = 20. Each repeats a single id, so the expected text counts
    // entries; distinct ids would give 4.
    user->AdPlayRotationSong->DefaultTrackIds = std::vector<int64_t>(10, 1);
    user->AdPlayRotationSong->NewTrackIds = std::vector<int64_t>(5, 2);
    user->AdPlayRotationSong->MiddleTrackIds = std::vector<int64_t>(3, 3);
    user->AdPlayRotationSong->FinalTrackIds = std::vector<int64_t>(2, 4);
    Tonvale::Global::SetUser(user);
    auto& tutorial = MakeMessages<ControlAdPlayListTutorial>(3);
    bool ended = false;
    Start(tutorial.ShowTutorial(), ended);
    EXPECT_EQ(tutorial.TextSecondMessage->GetText(), "20 songs rotate");
    EXPECT_TRUE(tutorial.GetGameObject().ActiveSelf());
}

TEST_F(ToastTutorial, TheGuideMarkerTakesItsNewParentsOriginWithUnitScaleAndNoRotation) {
    engine::GameObject& marker = Box(*scene, "Marker", {120, 40});
    // Scale 2 and a 30 degree turn differ from the expected values, so a call that left them alone
    // would fail.
    marker.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    marker.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    auto& item = marker.AddComponent<ControlViziGuideIndicatorItem>();
    engine::GameObject& parent = Box(*scene, "NewParent", {-200, -100});
    // Keeping the marker's world place would give local (120 + 200, 40 + 100) = (320, 140) instead
    // of the origin.
    item.SetParentWithDefaultPosition(&parent);
    EXPECT_EQ(marker.Parent(), &parent);
    const engine::Vector3 local = marker.GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, 0.0f, 1e-4);
    EXPECT_NEAR(local.y, 0.0f, 1e-4);
    EXPECT_NEAR(marker.GetTransform().LocalScale().x, 1.0f, 1e-4);
    EXPECT_NEAR(marker.GetTransform().LocalEulerAngles().z, 0.0f, 1e-3);
    // A position passed in replaces the default origin and is local to the new parent.
    item.SetParentWithDefaultPosition(scene, engine::Vector3{5.0f, 6.0f, 0.0f});
    EXPECT_NEAR(marker.GetTransform().LocalPosition().x, 5.0f, 1e-4);
    EXPECT_NEAR(marker.GetTransform().LocalPosition().y, 6.0f, 1e-4);
}

}  // namespace
