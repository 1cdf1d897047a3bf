/*
 * Checks the timing and the end states of the story characters' movements. MakeView builds a view
 * from bare rectangles, effects and one-pixel pictures; a test then sets it up, starts script rows
 * or direct calls as tasks and steps the host to moments just before and just after a movement
 * should end. Sizes, scales, sprites and active flags tell what the view did, and a flag set by
 * Start tells whether the row has finished. A view's extra parts are mostly attached before its
 * Setup, which puts them into their first state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/UiTestKit.h"
#include "features/story/characters/CharacterBrambul.h"
#include "features/story/characters/CharacterCodeI.h"
#include "features/story/characters/CharacterDedo.h"
#include "features/story/characters/CharacterSealOruna.h"
#include "features/story/characters/CharacterTaygete.h"
#include "features/story/characters/CharacterWitchVizi.h"
#include "features/story/characters/CharacterWrenmoss.h"
#include "features/story/characters/ControlCharacterParts.h"
#include "features/story/player/ControlScriptItem2.h"
#include "frame/FrameTestKit.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "ui/kit/deco/ControlSkeletonGraphic.h"
#include "ui/kit/effects/ControlCharacterEffectBase.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::UI::CharacterBrambul;
using Tonvale::UI::CharacterDedo;
using Tonvale::UI::CharacterSealOruna;
using Tonvale::UI::CharacterTaygete;
using Tonvale::UI::CharacterCodeI;
using Tonvale::UI::CharacterWitchVizi;
using Tonvale::UI::CharacterWrenmoss;
using Tonvale::UI::ControlCharacterBase;
using Tonvale::UI::ControlCharacterEffectBase;
using Tonvale::UI::ControlCharacterImage;
using Tonvale::UI::ControlScriptItem2;
using Tonvale::UI::ControlSkeletonGraphic;

// Shared ground for the views: a canvas, numbered pictures and helpers to build a view, run its
// tasks and write script rows.
class CharacterMotions : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        canvas = &uikit::MakeCanvas("Motions");
        // The pictures look alike but are separate objects, so comparing pointers tells which
        // index a view chose.
        for (int i = 0; i < 16; ++i) pictures.push_back(engine::Sprite::Create(engine::Texture::FromPixels(1, 1, {255, 255, 255, 255})));
    }

    // The parts every view has: main, back, figure and front rectangles, and `effects` plain effects.
    template <class View>
    View& MakeView(const char* name, int effects = 3) {
        // The build callback hands the new view out through this pointer; the object itself
        // belongs to the tree under the canvas, so the returned reference holds as long as that
        // tree does.
        View* made = nullptr;
        engine::Build(name, [&](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({300, 520});
            auto& parts = root.AddComponent<Tonvale::UI::ControlCharacterUI>();
            engine::GameObject& main = uikit::MakeRect(root, "RectMain", {}, {300, 520});
            parts.RectMain = engine::RectTransformOf(main);
            parts.RectCharacter = engine::RectTransformOf(uikit::MakeRect(main, "RectCharacter", {}, {300, 520}));
            parts.RectBack = engine::RectTransformOf(uikit::MakeRect(main, "RectBack", {}, {300, 520}));
            parts.RectFront = engine::RectTransformOf(uikit::MakeRect(main, "RectFront", {}, {300, 520}));
            made = &root.AddComponent<View>();
            made->UI = &parts;
            for (int i = 0; i < effects; ++i) {
                engine::GameObject& effect = uikit::MakeRect(parts.RectFront->GetGameObject(), "Effect", {}, {10, 10});
                made->ControlCharacterEffectList.push_back(&effect.AddComponent<ControlCharacterEffectBase>());
                // Effects start hidden, so Shown gives true for one that the view has switched on.
                effect.SetActive(false);
            }
            // Views that are not drawn from an image lack these members, and a plain `if` would
            // not compile for them.
            if constexpr (std::is_base_of_v<ControlCharacterImage, View>) {
                made->SpriteCharacters = pictures;
                made->ImageMain = &parts.RectCharacter->GetGameObject().AddComponent<engine::Image>();
            }
        }, canvas);
        return *made;
    }

    // Runs a task and raises `ended` after it has completed. The flag is held by reference and
    // must outlive the task. A task that needs no wait finishes inside this call, which is why
    // some tests check `ended` without a step.
    void Start(engine::Task<void> task, bool& ended) {
        ended = false;
        // The task and the flag are passed as parameters, not captured: a coroutine keeps its
        // parameters in its own frame, while the captures would go with the temporary lambda.
        VodiVoza::LoomTaskExtension::Run([](engine::Task<void> inner, bool& flag) -> engine::Task<void> {
            co_await inner;
            flag = true;
        }(std::move(task), ended));
    }

    // Row("changeemotion", "1") gives "t.0.0.1.go.await.character.changeemotion.who.center.1".
    static ControlScriptItem2 Row(const std::string& status, const std::string& action1 = "x") {
        return ControlScriptItem2("t.0.0.1.go.await.character." + status + ".who.center." + action1);
    }
    // The index must be below the number of effects given to MakeView, 3 by default.
    static bool Shown(const ControlCharacterBase& view, int effect) {
        return view.ControlCharacterEffectList[effect]->GetGameObject().ActiveSelf();
    }

    engine::GameObject* canvas = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
};

// Emotion 2 lays the long picture out from its left edge at half scale; any other the centred full size.
TEST_F(CharacterMotions, BrambulLaysOutHerLongEmotion) {
    struct Case {
        int32_t emotion;
        engine::Vector2 pivot;
        float scale;
        float x;
        engine::Image::Type type;
    };
    CharacterBrambul& view = MakeView<CharacterBrambul>("Brambul");
    // Emotion 2 comes twice with 0 between and 3 after it, so on one and the same view each layout
    // has to undo the other completely.
    for (const Case& c : {Case{2, {0.0f, 0.5f}, 0.5f, -512.0f, engine::Image::Type::Sliced},
                          Case{0, {0.5f, 0.5f}, 1.0f, 0.0f, engine::Image::Type::Simple},
                          Case{2, {0.0f, 0.5f}, 0.5f, -512.0f, engine::Image::Type::Sliced},
                          Case{3, {0.5f, 0.5f}, 1.0f, 0.0f, engine::Image::Type::Simple}}) {
        view.Setup("character.brambul", c.emotion, false);
        const engine::RectTransform& rect = *engine::RectTransformOf(view.ImageMain->GetGameObject());
        EXPECT_EQ(rect.Pivot().x, c.pivot.x) << c.emotion;
        EXPECT_EQ(rect.Pivot().y, c.pivot.y) << c.emotion;
        EXPECT_EQ(rect.SizeDelta().x, 2048.0f);
        EXPECT_EQ(rect.SizeDelta().y, 2048.0f);
        EXPECT_EQ(rect.LocalScale().x, c.scale) << c.emotion;
        // At half scale the 2048 wide picture covers 1024. With its pivot on the left edge at -512
        // it reaches from -512 to 512, so it is still centred.
        EXPECT_EQ(rect.LocalPosition().x, c.x) << c.emotion;
        EXPECT_EQ(rect.LocalPosition().y, 0.0f);
        EXPECT_EQ(view.ImageMain->type, c.type) << c.emotion;
    }

    // Her decoration unrolls to 8800 wide in 0.4 s for emotion 2 only.
    engine::GameObject& deco = uikit::MakeRect(view.UI->RectCharacter->GetGameObject(), "Deco", {}, {0, 2048});
    // The decoration is attached after the four layouts above, so those ran without this one.
    view.ImageBrambulDeco = &deco.AddComponent<engine::Image>();
    deco.SetActive(false);
    view.ActionEmotion(1);
    EXPECT_FALSE(deco.ActiveSelf());
    view.ActionEmotion(2);
    EXPECT_TRUE(deco.ActiveSelf());
    // 0.05 s more than the unrolling takes, so the width can be compared with its final value.
    host.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(engine::RectTransformOf(deco)->SizeDelta().x, 8800.0f);
}

// The shake squeezes the heart for 2.05 s with effects 0 and 1 and sprite 4, then the idle beat returns;
// an emotion change during the angry heart ends it and hides effect 2.
TEST_F(CharacterMotions, DedosHeartShakesThenBeatsAgain) {
    CharacterDedo& view = MakeView<CharacterDedo>("Dedo");
    // The heart is attached before Setup, so it is there when the view begins to move.
    view.RectHeart = engine::RectTransformOf(uikit::MakeRect(view.UI->RectFront->GetGameObject(), "Heart", {}, {80, 80}));
    view.Setup("character.dedo", 0, false);
    bool ended = false;
    Start(view.DoScript(Row("animation", "heart_shake"), nullptr), ended);
    host.Step();
    EXPECT_EQ(view.dedoAnimationState, Tonvale::UI::DedoAnimationState::HEART_SHAKE);
    EXPECT_TRUE(Shown(view, 0));
    EXPECT_TRUE(Shown(view, 1));
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[4]);
    host.StepSeconds(1.0);
    EXPECT_LT(view.RectHeart->LocalScale().x, 0.65f) << "squeezed to 0.6 over the first second";
    // Now 1.95 s and one frame into the shake, just short of 2.05 s; the next 0.15 s carry it past
    // the end.
    host.StepSeconds(0.95);
    EXPECT_FALSE(ended);
    host.StepSeconds(0.15);
    EXPECT_TRUE(ended);
    EXPECT_EQ(view.dedoAnimationState, Tonvale::UI::DedoAnimationState::IDLE);
    // The shake has to leave scale and rotation where the idle beat starts, or the heart would
    // jump.
    EXPECT_NEAR(view.RectHeart->LocalScale().x, 1.0f, 0.02f);
    EXPECT_NEAR(view.RectHeart->LocalEulerAngles().z, 0.0f, 0.5f);
    // The idle beat: down to 0.9 between 0.8 and 0.95 s of every 1.1 s.
    host.StepSeconds(0.9);
    // The shake ended about 0.05 s before the last 0.9 s began, so the beat is near 0.95 s, its
    // lowest point of 0.9.
    EXPECT_LT(view.RectHeart->LocalScale().x, 0.97f) << "the heart beats again";

    // Start puts `ended` back to false, so true on the next line comes from this row. The angry
    // state itself goes on after the row has ended.
    Start(view.DoScript(Row("animation", "heart_angry"), nullptr), ended);
    EXPECT_TRUE(ended) << "the angry heart's row ends at once";
    host.Step();
    EXPECT_TRUE(Shown(view, 2));
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[6]);
    // Leaving the angry heart does three things at once: the state goes back to idle, effect 2
    // goes off and picture 1 replaces picture 6.
    Start(view.DoScript(Row("changeemotion", "1"), nullptr), ended);
    host.Step();
    EXPECT_EQ(view.dedoAnimationState, Tonvale::UI::DedoAnimationState::IDLE);
    EXPECT_FALSE(Shown(view, 2));
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[1]);

    // A stop leaves the heart standing still.
    view.CharacterStopMotion();
    host.StepSeconds(1.2);
    EXPECT_EQ(view.RectHeart->LocalScale().x, 1.0f);
}

// "spread_wing" twice spreads once; "fold_wing" folds once and then does nothing; an emotion change
// folds spread wings.
TEST_F(CharacterMotions, TaygeteSpreadsAndFoldsHerWingsOnce) {
    // The figure consists of the main picture, a front picture and two wings, and the test follows
    // which of them are on at each stage.
    CharacterTaygete& view = MakeView<CharacterTaygete>("Taygete");
    engine::GameObject& figure = view.UI->RectCharacter->GetGameObject();
    view.ImageCharacterFront = &uikit::MakeRect(figure, "Front", {}, {300, 520}).AddComponent<Tonvale::UI::CImage>();
    view.RectLeftWing = engine::RectTransformOf(uikit::MakeRect(figure, "LeftWing", {-100, 0}, {200, 300}));
    view.ImageLeftWing = &view.RectLeftWing->GetGameObject().AddComponent<Tonvale::UI::CImage>();
    view.RectRightWing = engine::RectTransformOf(uikit::MakeRect(figure, "RightWing", {100, 0}, {200, 300}));
    view.ImageRightWing = &view.RectRightWing->GetGameObject().AddComponent<Tonvale::UI::CImage>();
    // The wingless picture is the same object as entry 9 of the view's list, so the checks for
    // pictures[9] below hold whichever of the two the view uses.
    view.SpriteCharacterEmotion9_NoWing = pictures[9];
    view.SpriteCharacterEmotion15_Dark = pictures[14];
    view.Setup("character.taygete", 0, false);
    // Setup has to hide the wings and the front picture, which were built active.
    EXPECT_FALSE(view.RectLeftWing->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.ImageCharacterFront->GetGameObject().ActiveSelf());

    bool ended = false;
    Start(view.DoScript(Row("animation", "spread_wing"), nullptr), ended);
    // Picture 15 and the front picture appear at once, before any step.
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[15]);
    EXPECT_TRUE(view.ImageCharacterFront->GetGameObject().ActiveSelf());
    host.StepSeconds(1.2);
    EXPECT_FALSE(view.RectLeftWing->GetGameObject().ActiveSelf()) << "the wings come out at 1.25 s";
    // 1.2 s and 0.1 s lie on either side of 1.25 s. At that moment the wings come on, the front
    // picture goes off and the main picture changes to 9.
    host.StepSeconds(0.1);
    EXPECT_TRUE(view.RectLeftWing->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.ImageCharacterFront->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[9]);
    host.StepSeconds(0.8);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(view.RectLeftWing->LocalScale().x, 1.0f);
    EXPECT_NEAR(view.RectLeftWing->LocalEulerAngles().z, 0.0f, 0.01f);
    // After 2.1 s the movement is over, and the picture has its full brightness again.
    EXPECT_FLOAT_EQ(view.ImageMain->color.r, 1.0f);

    // The second row ends without a wait and leaves the picture alone, so a script may repeat it.
    Start(view.DoScript(Row("animation", "spread_wing"), nullptr), ended);
    EXPECT_TRUE(ended) << "spread wings spread no further";
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[9]);

    // An emotion change folds them over 1.5 s.
    Start(view.DoScript(Row("changeemotion", "2"), nullptr), ended);
    EXPECT_EQ(view.currentTaygeteAnimationState, Tonvale::UI::TaygeteAnimationState::FOLD_WING);
    host.StepSeconds(1.4);
    // The row for the emotion lasts as long as the folding: still running at 1.4 s, done at 1.55
    // s, and then the wings are off and picture 2 shows.
    EXPECT_FALSE(ended);
    EXPECT_TRUE(view.RectLeftWing->GetGameObject().ActiveSelf());
    host.StepSeconds(0.15);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(view.RectLeftWing->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.ImageCharacterFront->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[2]);

    Start(view.DoScript(Row("animation", "fold_wing"), nullptr), ended);
    EXPECT_TRUE(ended) << "folded wings fold no further";
    EXPECT_FALSE(view.RectLeftWing->GetGameObject().ActiveSelf());
}

// Set up while 30 high, she lands in 2 s while her shadow is whole again after 1 s, then hovers 60 up.
TEST_F(CharacterMotions, WitchViziLandsThenHovers) {
    CharacterWitchVizi& view = MakeView<CharacterWitchVizi>("WitchVizi");
    view.RectShadow = engine::RectTransformOf(uikit::MakeRect(view.UI->RectMain->GetGameObject(), "Shadow", {0, -250}, {200, 40}));
    // The shadow's 0.9 and the figure's height of 30 are set before Setup, since the landing
    // starts from what Setup finds.
    view.RectShadow->SetLocalScale({0.9f, 0.9f, 0.9f});
    engine::RectTransform& figure = *view.UI->RectCharacter;
    figure.SetLocalPosition({0.0f, 30.0f, 0.0f});
    view.Setup("character.witchvizi", 0, false);
    // Just past the shadow's 1 s and half way through the landing, so the shadow is whole while
    // the figure is still in the air.
    host.StepSeconds(1.02);
    EXPECT_NEAR(view.RectShadow->LocalScale().x, 1.0f, 0.01f);
    EXPECT_GT(figure.LocalPosition().y, 1.0f);
    host.StepSeconds(1.0);
    EXPECT_NEAR(figure.LocalPosition().y, 0.0f, 1.0f);
    // The landing ends at 2 s and the hover rises for 2 s more, so 4.02 s is its top. The shadow
    // shrinks to 0.8 as she rises and the next 2 s bring her down again.
    host.StepSeconds(2.0);
    EXPECT_NEAR(figure.LocalPosition().y, 60.0f, 1.5f) << "the top of the hover";
    EXPECT_NEAR(view.RectShadow->LocalScale().x, 0.8f, 0.01f);
    host.StepSeconds(2.0);
    EXPECT_NEAR(figure.LocalPosition().y, 0.0f, 1.5f);
}

// A "changeemotion" row of "qq" changes only the companion: emotion 2 stops the blinking, 0 restarts it.
TEST_F(CharacterMotions, CodeIsCompanionHasItsOwnEmotions) {
    // The companion has a picture list of its own, taken from entries 10 to 13, so its sprites
    // cannot be confused with the main figure's.
    CharacterCodeI& view = MakeView<CharacterCodeI>("CodeI");
    engine::GameObject& figure = view.UI->RectCharacter->GetGameObject();
    view.RectSubCharacterLeft = engine::RectTransformOf(uikit::MakeRect(figure, "Left", {-80, 100}, {60, 60}));
    view.RectSubCharacterRight = engine::RectTransformOf(uikit::MakeRect(figure, "Right", {80, 100}, {60, 60}));
    view.ImageSubCharacter = &uikit::MakeRect(figure, "Companion", {0, 150}, {80, 80}).AddComponent<engine::Image>();
    view.SpriteSubCharacter = {pictures[10], pictures[11], pictures[12]};
    view.SpriteSubCharacterCloseEye = pictures[13];
    view.Setup("character.codei", 0, false);
    host.Step();
    const auto sprite = [&] { return view.ImageSubCharacter->GetSprite(); };
    bool ended = false;
    // Row has a fixed name in the ninth field, so these rows are written out in full to put "qq"
    // there.
    Start(view.DoScript(ControlScriptItem2("t.0.0.1.go.await.character.changeemotion.qq.center.2"), nullptr), ended);
    EXPECT_TRUE(ended);
    // Emotion 2 is the third entry of the companion's list, which is pictures[12].
    EXPECT_EQ(sprite(), pictures[12]);
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[0]) << "the figure keeps its emotion";
    host.StepSeconds(4.4);
    EXPECT_EQ(sprite(), pictures[12]) << "no blink away from emotion 0";

    Start(view.DoScript(ControlScriptItem2("t.0.0.1.go.await.character.changeemotion.qq.center.0"), nullptr), ended);
    bool blinked = false;
    // The closed eyes show briefly, so each frame is looked at until one has them; a single look
    // after a wait could miss the blink.
    for (int frame = 0; frame < 300 && !blinked; ++frame) {
        host.Step();
        blinked = sprite() == pictures[13];
    }
    EXPECT_TRUE(blinked);
    host.StepSeconds(0.25);
    EXPECT_EQ(sprite(), pictures[10]) << "the eyes open again";
    // The list has three entries, so index 7 is ignored, and the row still ends.
    Start(view.DoScript(ControlScriptItem2("t.0.0.1.go.await.character.changeemotion.qq.center.7"), nullptr), ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(sprite(), pictures[10]) << "an index past the list changes nothing";

    // The companion bobs up to 30 and back in 4.6 s.
    float highest = 0.0f;
    // The highest point is kept over many frames, because the bob can be anywhere in its course
    // when the loop starts. The companion was built at y 150 and yet peaks at 30, so the movement
    // sets the height itself and does not add to the old one.
    for (int frame = 0; frame < 280; ++frame) {
        host.Step();
        highest = std::max(highest, view.ImageSubCharacter->GetGameObject().GetTransform().LocalPosition().y);
    }
    EXPECT_NEAR(highest, 30.0f, 1.0f);
}

// A short neck stays in the main picture; a long one stretches it to 5000 and grows the decoration to
// 3600..4100; the next Setup shrinks the decoration first and then the neck to 2048.
TEST_F(CharacterMotions, WrenmossStretchesHerNeck) {
    CharacterWrenmoss& view = MakeView<CharacterWrenmoss>("Wrenmoss");
    // The decoration starts with no height, which is also what a short neck must leave it with.
    engine::GameObject& deco = uikit::MakeRect(view.UI->RectCharacter->GetGameObject(), "Deco", {}, {300, 0});
    view.ImageDecoMain = &deco.AddComponent<engine::Image>();
    engine::RectTransform& main = *engine::RectTransformOf(view.ImageMain->GetGameObject());
    main.SetSizeDelta({300, 2048});
    view.Setup("character.wrenmoss", 0, false);
    host.StepSeconds(0.35);
    bool sawShort = false;
    bool sawLong = false;
    // The view picks short or long itself, so the row is repeated until both have been seen and
    // the last one was long; the shrinking below needs a long neck to start from. After 60 rows
    // without that the assertions below fail.
    for (int i = 0; i < 60 && !(sawShort && sawLong && view.state == Tonvale::UI::BrambulBirdState::LONG); ++i) {
        bool ended = false;
        Start(view.DoScript(Row("animation"), nullptr), ended);
        // Each row gets 0.65 s, and it must have ended by then so that the next starts from a neck
        // at rest.
        host.StepSeconds(0.65);
        ASSERT_TRUE(ended);
        const float neck = main.SizeDelta().y;
        const float decoration = engine::RectTransformOf(deco)->SizeDelta().y;
        EXPECT_EQ(main.SizeDelta().x, 300.0f) << "widths never change";
        if (view.state == Tonvale::UI::BrambulBirdState::LONG) {
            sawLong = true;
            EXPECT_FLOAT_EQ(neck, 5000.0f);
            EXPECT_GE(decoration, 3600.0f);
            EXPECT_LE(decoration, 4100.0f);
        } else {
            // A short neck may grow a little, up to 2200, but the decoration must be gone even
            // when the neck before it was long.
            sawShort = true;
            EXPECT_GE(neck, 2048.0f);
            EXPECT_LT(neck, 2200.0f);
            EXPECT_FLOAT_EQ(decoration, 0.0f);
        }
    }
    ASSERT_TRUE(sawShort && sawLong);
    ASSERT_EQ(view.state, Tonvale::UI::BrambulBirdState::LONG);
    view.Setup("character.wrenmoss", 0, false);
    // The two movements follow each other, each within 0.31 s: first the decoration goes to 0
    // while the neck stays above 4000, then the neck returns to 2048.
    host.StepSeconds(0.31);
    EXPECT_NEAR(engine::RectTransformOf(deco)->SizeDelta().y, 0.0f, 1.0f);
    EXPECT_GT(main.SizeDelta().y, 4000.0f) << "the neck waits for the decoration";
    host.StepSeconds(0.31);
    EXPECT_FLOAT_EQ(main.SizeDelta().y, 2048.0f);
    EXPECT_EQ(view.state, Tonvale::UI::BrambulBirdState::BASIC);
}

// Adds a figure drawn from skeletons, with one chain behind it and one in front.
class SealedCharacter : public CharacterMotions {
protected:
    CharacterSealOruna& MakeSeal() {
        CharacterSealOruna& view = MakeView<CharacterSealOruna>("Seal");
        // The format is set, and the skeletons attached, before Setup is called.
        view.CharacterFormatType = Tonvale::CharacterFormatType::CHARACTER_SPINE;
        view.SkeletonAnimation = &Skeleton(view.UI->RectCharacter->GetGameObject(), "figures/oruna");
        // Both chains come from the same file but are separate objects, so each has its own colour
        // and active flag.
        view.ChainBack = &Skeleton(view.UI->RectBack->GetGameObject(), "figures/oruna_chain");
        view.ChainFront = &Skeleton(view.UI->RectFront->GetGameObject(), "figures/oruna_chain");
        view.Setup("character.oruna", 0, false);
        return view;
    }
    static ControlSkeletonGraphic& Skeleton(engine::GameObject& parent, const char* file) {
        engine::GameObject& object = uikit::MakeRect(parent, file, {}, {300, 520});
        auto& graphic = object.AddComponent<engine::SkeletonGraphic>();
        // The skeleton data is put in before ControlSkeletonGraphic is added on the same object.
        graphic.figure.SetData(engine::Content::LoadResource<engine::SkeletonData>(file));
        return object.AddComponent<ControlSkeletonGraphic>();
    }
    static float Alpha(ControlSkeletonGraphic& skeleton) { return skeleton.GetColor().a; }
};

// Shown and dimmed before "fadein1" she stays invisible; "fadein1" brings the chains in over 2 s and the
// dim figure over the next 2, after which dimming works.
TEST_F(SealedCharacter, StaysInvisibleUntilHerFirstFadeIn) {
    CharacterSealOruna& view = MakeSeal();
    bool ended = false;
    Start(view.DoScript(Row("show", "0"), nullptr), ended);
    // False asks for the dimmed look. It cannot be seen yet, but the view remembers it, and the
    // fade-in below ends at that brightness.
    Start(view.FadeCharacter(false, ""), ended);
    host.StepSeconds(0.6);
    EXPECT_EQ(Alpha(*view.SkeletonAnimation), 0.0f);
    EXPECT_FALSE(view.SealOrunaLoad);

    Start(view.DoScript(Row("fadein1", "x"), nullptr), ended);
    EXPECT_TRUE(view.ChainFront->GetGameObject().ActiveSelf());
    host.StepSeconds(2.05);
    EXPECT_NEAR(Alpha(*view.ChainFront), 1.0f, 0.01f);
    EXPECT_NEAR(Alpha(*view.ChainBack), 1.0f, 0.01f);
    // At 2.05 s the chains are whole, while the figure has had 0.05 s of its own 2 s.
    EXPECT_LT(Alpha(*view.SkeletonAnimation), 0.2f);
    EXPECT_TRUE(Shown(view, 0));
    host.StepSeconds(2.0);
    EXPECT_TRUE(ended);
    // 0.25 is the dimmed brightness from the earlier FadeCharacter call; the next call with true
    // takes it to 1.
    EXPECT_NEAR(view.GetCharacterColor().r, 0.25f, 0.01f);

    Start(view.FadeCharacter(true, ""), ended);
    host.StepSeconds(0.55);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(view.GetCharacterColor().r, 1.0f, 0.01f);
}

// "damage" ends after 0.2 s; "unlock1" after 2.55 s with both chains off and the release effects on.
TEST_F(SealedCharacter, DamageAndUnlockTakeTheirTime) {
    struct Case {
        const char* status;
        double seconds;
    };
    CharacterSealOruna& view = MakeSeal();
    bool ended = false;
    Start(view.DoScript(Row("fadein1", "x"), nullptr), ended);
    // The chains and the figure take 2 s each, so 4.1 s leaves her fully shown before the timed
    // rows begin.
    host.StepSeconds(4.1);
    ASSERT_TRUE(ended);
    // "damage" comes twice to show that it can be repeated; "unlock1" is last, since it takes the
    // chains away.
    for (const Case& c : {Case{"damage", 0.2}, Case{"damage", 0.2}, Case{"unlock1", 2.55}}) {
        Start(view.DoScript(Row(c.status, "x"), nullptr), ended);
        // Each row is looked at 0.05 s before and 0.05 s after its end: "unlock1" still runs at
        // 2.5 s, with its front chain on, and is done at 2.6 s.
        host.StepSeconds(c.seconds - 0.05);
        EXPECT_FALSE(ended) << c.status;
        EXPECT_TRUE(view.ChainFront->GetGameObject().ActiveSelf()) << c.status;
        host.StepSeconds(0.1);
        EXPECT_TRUE(ended) << c.status;
    }
    EXPECT_FALSE(view.ChainFront->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.ChainBack->GetGameObject().ActiveSelf());
    host.Step();
    EXPECT_TRUE(Shown(view, 1));
    EXPECT_TRUE(Shown(view, 2));

    // "unlock2" shows the freed figure, without chains, over 2 s.
    Start(view.DoScript(Row("unlock2", "x"), nullptr), ended);
    // The freed figure starts again from invisible as soon as the row begins, although she was
    // fully shown before.
    EXPECT_EQ(Alpha(*view.SkeletonAnimation), 0.0f);
    host.StepSeconds(2.05);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(Alpha(*view.SkeletonAnimation), 1.0f, 0.01f);
    EXPECT_FALSE(view.ChainFront->GetGameObject().ActiveSelf());
}

}  // namespace
