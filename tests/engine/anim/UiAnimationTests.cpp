/*
 * Steps a test host frame by frame and checks what an animation clip and the UI tweens write into
 * real widgets. The clip test reads the values halfway along its curves and again after their end;
 * the tween test does much the same for position and fade, then destroys a widget under a running
 * tween. Time moves by 0.1 s a step, so the expected values follow from the step counts.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/UiTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The cast is unchecked, so pass only objects made with CreateUI, as both tests do.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.GetTransform()); }

// Clips animate the widgets' own properties: anchored position, size, colours, group alpha.
TEST(UiAnimation, ClipsDriveWidgetProperties) {
    TestHost host(0.1);
    auto panel = GameObject::CreateUI("Panel");
    auto& image = panel->AddComponent<Image>();
    auto& group = panel->AddComponent<CanvasGroup>();
    auto clip = AnimationClip::FromJson(R"({"name": "CTR_FADE", "curves": [
        {"type": "RectTransform", "property": "anchoredPosition.x", "keys": [[0, 0], [1, 200]]},
        {"type": "RectTransform", "property": "sizeDelta.y", "keys": [[0, 10], [1, 30]]},
        {"type": "Image", "property": "color.a", "keys": [[0, 0], [1, 1]]},
        {"type": "CanvasGroup", "property": "alpha", "keys": [[0, 1], [1, 0]]}]})");
    ASSERT_TRUE(clip);
    auto& animation = panel->AddComponent<Animation>();
    animation.AddClip(clip);
    animation.Play("CTR_FADE");
    host.Step(5);
    EXPECT_NEAR(RectOf(*panel).AnchoredPosition().x, 100.0f, 1e-3);
    EXPECT_NEAR(RectOf(*panel).SizeDelta().y, 20.0f, 1e-3);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-5);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5);
    // Eleven steps make 1.1 s, past the last key at 1 s: the values must be held at exactly that
    // key's and not run on.
    host.Step(6);
    EXPECT_EQ(RectOf(*panel).AnchoredPosition().x, 200.0f);
    EXPECT_EQ(group.alpha, 0.0f);
}

TEST(UiAnimation, WidgetTweensLandExactlyAndStopWithTheirWidget) {
    TestHost host(0.1);
    auto panel = GameObject::CreateUI("Panel");
    auto& image = panel->AddComponent<Image>();
    auto label = GameObject::CreateUI("Label", panel);
    auto& text = label->AddComponent<Text>();

    tweens::AnchorPos(RectOf(*panel), {30, -40}, 0.5f).SetEase(Ease::Linear);
    tweens::Fade(image, 0.0f, 0.5f).SetEase(Ease::Linear);
    tweens::TypeText(text, "<b>Hi</b> there", 1.0f);
    host.Step(3);
    // 0.3 s of 0.5 s is 0.6 of the way, and 0.6 × 30 = 18.
    EXPECT_NEAR(RectOf(*panel).AnchoredPosition().x, 18.0f, 1e-3);
    // Typing may still show nothing, but once there is text the opening tag must be whole.
    EXPECT_EQ(text.GetText().find("<b>") == 0 || text.GetText().empty(), true);
    host.Step(3);
    EXPECT_EQ(RectOf(*panel).AnchoredPosition(), (Vector2{30, -40}));
    EXPECT_EQ(image.color.a, 0.0f);

    auto fading = tweens::Fade(image, 1.0f, 1.0f);
    DestroyImmediate(panel);
    host.Step(12);  // would write into the destroyed image
    EXPECT_FALSE(fading.IsActive());
}

}  // namespace
