/*
 * Checks song select's widgets without loading the real scene: the switch into lunatic mode, the
 * strip of characters who love a track, the mode toggle and the course panel's finger buttons. The
 * tests build the objects in code, give them generated clips or records from a small song world,
 * call the widget and then step the host to let time pass. Results are read back from the objects
 * themselves, as positions, active flags, colours and texts. The host exists before the first
 * object is built, and the song world is published before a widget is set up with one of its
 * tracks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/ScenePlayListTemplate.h"
#include "features/songs/SongWorld.h"
#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ControlMaskCharacterIcon.h"
#include "features/songs/widgets/ControlModeToggle.h"
#include "features/songs/widgets/ControlModeUI.h"
#include "features/songs/widgets/ModeUITestKit.h"
#include "features/songs/widgets/ControlPlayListBG.h"
#include "features/songs/widgets/ControlPlayListFavoriteCharacters.h"
#include "features/songs/widgets/ControlScenePlayListUI.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "ui/kit/widgets/AnimationController.h"

namespace {

using Tonvale::UI::ControlLunaticIcon;
using Tonvale::UI::ControlPlayListBG;
using Tonvale::UI::ControlScenePlayListUI;

// A clip of `length` seconds that moves its object from x = 0 to x = 100.
std::string MovingClip(const std::string& name, float length) {
    // The length goes in twice, as the clip's length and as the time of its last key, so x reaches
    // 100 exactly at the clip's end: 0.6 gives the keys [0, 0] and [0.600000, 100]. The name is
    // pasted in unescaped and must hold no quote or backslash.
    return R"({"name": ")" + name + R"(", "length": )" + std::to_string(length) +
           R"(, "curves": [{"path": "", "type": "Transform", "property": "localPosition.x", "keys": [[0, 0], [)" +
           std::to_string(length) + R"(, 100]]}]})";
}

::AnimationController& AnimatedObject(engine::GameObject& parent, const std::string& name, const std::vector<std::pair<std::string, float>>& clips) {
    // The clips run on a child object of their own, so its x shows how far a clip has come while
    // the widget's own position stays out of it.
    auto& object = uikit::MakeRect(parent, name, {}, {1, 1});
    auto& animation = object.AddComponent<engine::Animation>();
    for (const auto& [clip, length] : clips) animation.AddClip(engine::AnimationClip::FromJson(MovingClip(clip, length)));
    return object.AddComponent<::AnimationController>();
}

// Puts a backdrop and an icon under one root whose ControlScenePlayListUI drives both, each with
// clips whose progress can be read as a position.
class LunaticSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        auto& root = uikit::MakeRect(*canvas, "UI", {}, {1, 1});
        ui = &root.AddComponent<ControlScenePlayListUI>();
        auto& bgObject = uikit::MakeRect(root, "BG", {}, {1, 1});
        bg = &bgObject.AddComponent<ControlPlayListBG>();
        // The lengths carry the test: the lunatic clip's 1.0 s against 0.5 s for the icon's shows
        // which of the two the switch waits for.
        bg->AnimationController = &AnimatedObject(bgObject, "BGClips",
                                                  {{"CTR_PLAYLISTBG_DEFALUT", 0.6f}, {"CTR_PLAYLISTBG_LUNATIC", 1.0f},
                                                   {"CTR_PLAYLISTBG_LUNATIC_OPEN", 0.4f}});
        bg->ParticleDefault = &uikit::MakeRect(bgObject, "Default", {}, {1, 1}).AddComponent<engine::ParticleSystem>();
        bg->ParticleLunatic = &uikit::MakeRect(bgObject, "Lunatic", {}, {1, 1}).AddComponent<engine::ParticleSystem>();
        auto& iconObject = uikit::MakeRect(root, "Icon", {}, {1, 1});
        icon = &iconObject.AddComponent<ControlLunaticIcon>();
        icon->AnimationController = &AnimatedObject(iconObject, "IconClips",
                                                    {{"SCENE_LANAALBUM_LUNATIC_ICON_ON", 0.5f}, {"SCENE_LANAALBUM_LUNATIC_ICON_OFF", 0.5f}});
        // The root reaches the two widgets through these pointers, so they are set before a test
        // starts the switch.
        ui->ControlPlayListBG = bg;
        ui->ControlLunaticIcon = icon;
    }
    // 0 is the start of a clip made by MovingClip and 100 its end.
    float X(::AnimationController& controller) const { return controller.GetGameObject().GetTransform().LocalPosition().x; }

    // Steps of 0.05 s make 0.7 s 14 frames. As a member the host is ready before SetUp builds the
    // objects.
    engine::TestHost host{0.05};
    // These point into the object tree built in SetUp; the fixture does not own what they point
    // to.
    engine::GameObject* canvas = nullptr;
    ControlScenePlayListUI* ui = nullptr;
    ControlPlayListBG* bg = nullptr;
    ControlLunaticIcon* icon = nullptr;
};

TEST_F(LunaticSwitch, BothAnimationsRunTogetherAndTheSwitchEndsWithTheLongerOne) {
    bg->InitBG(false);
    icon->InitLunaticIcon(false);
    host.Step();
    // One step covers 0.05 s of a 0.6 s clip, so a clip played from its start would still be far
    // from 100.
    EXPECT_FLOAT_EQ(X(*bg->AnimationController), 100.0f);  // at the end of the default clip, not played through
    EXPECT_TRUE(bg->ParticleDefault->IsPlaying());
    EXPECT_FALSE(bg->ParticleLunatic->IsEmitting());

    // No step lies between this call and the checks on the particles, so the switch has to set
    // loops and speeds before its first wait.
    engine::TaskHandle switching = engine::Run(ui->AnimationLunaticOn());
    EXPECT_TRUE(bg->ParticleLunatic->loop);
    EXPECT_FLOAT_EQ(bg->ParticleLunatic->simulationSpeed, ControlPlayListBG::FastSimulationSpeed);
    // The default particles stop looping and run fast, so those still alive die out quickly while
    // the lunatic ones take over.
    EXPECT_FALSE(bg->ParticleDefault->loop);
    EXPECT_FLOAT_EQ(bg->ParticleDefault->simulationSpeed, ControlPlayListBG::FastSimulationSpeed);
    // 0.7 s lies between the ends of the two clips, at 0.5 s and 1.0 s.
    host.StepSeconds(0.7);
    EXPECT_FALSE(switching.IsDone());  // the icon's half second is over, the backdrop's second is not
    EXPECT_FLOAT_EQ(X(*icon->AnimationController), 100.0f);
    // About 0.3 s is left, or 6 frames; the limit of 20 bounds the wait if the switch hangs.
    ASSERT_TRUE(host.StepUntil([&] { return switching.IsDone(); }, 20));
    // When the switch ends, the lunatic particles go back to normal speed, while the default ones
    // keep the fast speed.
    EXPECT_FLOAT_EQ(bg->ParticleLunatic->simulationSpeed, 1.0f);
    EXPECT_FLOAT_EQ(bg->ParticleDefault->simulationSpeed, ControlPlayListBG::FastSimulationSpeed);

    // The opening starts from its beginning without waiting.
    bg->InitOpenBG(true);
    host.Step();
    // One step is an eighth of the 0.4 s opening, so x is still low; a clip put at its end, as
    // InitBG does, would give 100.
    EXPECT_LT(X(*bg->AnimationController), 50.0f);
    EXPECT_TRUE(bg->AnimationController->IsPlaying());
}

// A signed-in player whose track 5 is the favourite of mira, lana and tiko; zove's favourite is another
// track, and a key without a second part names no one.
std::shared_ptr<Tonvale::User> FavouritesWorld(songworld::World& world) {
    // The pack is added before the track that refers to it, and Publish turns both into the user
    // whose favourites are filled in below.
    world.AddPack(1, "pack.oruna");
    world.AddTrack(5, 1, "loved");
    auto user = world.Publish();
    std::vector<Tonvale::Models::CharacterFavoriteSong> songs;
    // Mira's list holds track 6 as well, so a match means that the track is in the list, not that
    // it is the whole list. "nokey" has track 5 and can be left out for its key alone.
    for (const auto& [key, tracks] : std::vector<std::pair<std::string, std::vector<int64_t>>>{
             {"character.mira", {5, 6}}, {"character.zove", {7}}, {"nokey", {5}}, {"character.lana", {5}}, {"character.tiko", {5}}}) {
        // The five records share pk 1, so here the character key is what tells them apart.
        songs.emplace_back(tests::ParsedJson(nlohmann::json{{"pk", 1}, {"rootCharacterKey", key}, {"TrackPks", tracks}}));
    }
    // The list is shared and constant, so it is finished first and then put in as a whole.
    user->CharacterFavoriteSongs = std::make_shared<const std::vector<Tonvale::Models::CharacterFavoriteSong>>(std::move(songs));
    return user;
}

TEST(FavoriteCharacters, TheStripShowsEachCharacterWhoseFavouriteTheTrackIsInListOrder) {
    engine::TestHost host;
    songworld::World world;
    auto user = FavouritesWorld(world);

    auto& canvas = uikit::MakeCanvas();
    Tonvale::UI::ControlPlayListFavoriteCharacters* strip = nullptr;
    engine::Build("FavoriteCharacters", [&strip](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        strip = &root.AddComponent<Tonvale::UI::ControlPlayListFavoriteCharacters>();
        // The strip object is the component's own object, so hiding the strip hides the whole
        // widget, as the guest case below reads.
        strip->ObjectStrip = &root;
    }, &canvas);
    // The icon is a template of its own, so that its copies are built like it.
    auto first = engine::Build("ControlMaskCharacterIcon", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({10, 10});
        root.AddComponent<Tonvale::UI::ControlMaskCharacterIcon>().ImageIcon = &root.AddComponent<engine::Image>();
    }, &strip->GetGameObject());
    strip->IconTemplate = first->GetComponent<Tonvale::UI::ControlMaskCharacterIcon>();
    // The template is also the first icon in the list, so three characters need two copies: 1 + 2
    // = 3.
    strip->Icons.emplace_back(strip->IconTemplate);

    strip->Setup((*user->Tracks)[0]);
    host.Step(3);
    ASSERT_EQ(strip->Icons.size(), 3u);  // mira, lana, tiko; a key without a second part is left out
    for (const auto& icon : strip->Icons) {
        EXPECT_TRUE(icon->GetGameObject().ActiveSelf());
        EXPECT_EQ(icon->GetGameObject().GetTransform().Parent(), &strip->GetGameObject().GetTransform());
        EXPECT_NE(icon->ImageIcon->GetSprite(), nullptr);
    }
    strip->HideAllItems();
    // Hiding leaves the icon in the list and switches its object off.
    EXPECT_FALSE(strip->Icons[2]->GetGameObject().ActiveSelf());

    // For a guest the strip hides itself although the favourites still match, and the three icons
    // stay in the list.
    user->IsGuest = true;
    strip->Setup((*user->Tracks)[0]);
    EXPECT_FALSE(strip->GetGameObject().ActiveSelf());
    EXPECT_EQ(strip->Icons.size(), 3u);
}

TEST(FavoriteCharacters, TheBuiltStripLinesItsIconsUpSideBySideInsideItself) {
    engine::TestHost host;
    songworld::World world;
    auto user = FavouritesWorld(world);
    auto& canvas = uikit::MakeCanvas();
    auto& right = uikit::MakeRect(canvas, "RightPanel", {}, {560, 640});
    // This strip comes from the builder with its place constant, so the test covers the layout
    // itself and not a hand-made copy of it.
    Tonvale::UI::ControlPlayListFavoriteCharacters& strip =
        Tonvale::UI::BuildPlayListFavoriteCharacters(right, Tonvale::UI::kFavoriteCharactersPlace);
    strip.Setup((*user->Tracks)[0]);
    host.Step(3);

    ASSERT_EQ(strip.Icons.size(), 3u);
    // World corners put the strip and its icons into one space, so they can be compared without
    // regard to their parents or pivots.
    const auto box = [](const engine::Component& part) {
        engine::Vector3 corners[4];
        engine::RectTransformOf(part.GetGameObject())->GetWorldCorners(corners);
        return std::pair{corners[0], corners[2]};  // bottom left, top right
    };
    const auto [stripLow, stripHigh] = box(strip);
    // Far left of anything on the canvas, so the first icon passes the overlap check.
    float lastRight = -1e9f;
    for (const auto& icon : strip.Icons) {
        const auto [low, high] = box(*icon);
        EXPECT_GE(low.x, stripLow.x - 0.5f);
        EXPECT_LE(high.x, stripHigh.x + 0.5f);
        EXPECT_GE(low.y, stripLow.y - 0.5f);
        EXPECT_LE(high.y, stripHigh.y + 0.5f);
        // Comparing each icon with the one before also demands that the list runs from left to
        // right. The half unit allows for rounding.
        EXPECT_GE(low.x, lastRight - 0.5f) << "an icon lies over the one before it";
        lastRight = high.x;
    }
}

TEST(ModeWidgets, AModeToggleWithoutAChartIsDisabledAndTheCourseFingerButtonsSwapSets) {
    engine::TestHost host;
    songworld::World world;
    world.AddPack(1, "pack.oruna");
    world.AddTrack(5, 1, "modes");
    // Track 5 gets a single chart, found under mode 1 with level 9; mode 2 has none.
    world.AddMap(51, 5, 1, 9);
    auto user = world.Publish();
    auto& canvas = uikit::MakeCanvas();
    Tonvale::UI::ControlModeToggle* toggle = nullptr;
    engine::Build("ModeToggle", [&toggle](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        toggle = &root.AddComponent<Tonvale::UI::ControlModeToggle>();
        toggle->Toggle = &root.AddComponent<engine::Toggle>();
        toggle->TextName = &uikit::MakeRect(root, "Name", {}, {10, 10}).AddComponent<engine::Text>();
        toggle->TextLevel = &uikit::MakeRect(root, "Level", {}, {10, 10}).AddComponent<engine::Text>();
        toggle->Graphics.emplace_back(&uikit::MakeImage(root, "Frame", {}, {10, 10}));
    }, &canvas);
    // A mode without a chart empties the level and blocks the toggle. The second Setup on the same
    // widget then has to undo that.
    toggle->Setup((*user->Tracks)[0], 2);
    EXPECT_EQ(toggle->TextLevel->GetText(), "");
    EXPECT_EQ(toggle->Graphics[0]->color, Tonvale::UI::ControlModeToggle::COLOR_DISABLE);
    EXPECT_FALSE(toggle->Toggle->Interactable());
    toggle->Setup((*user->Tracks)[0], 1);
    EXPECT_EQ(toggle->TextLevel->GetText(), "9");
    EXPECT_TRUE(toggle->Toggle->Interactable());
    std::vector<bool> changes;
    // The listener is added after both Setups, so the one change counted comes from the flip
    // below.
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // The flip goes from whatever state Setup left, which is why the expected colour below depends
    // on the value reported.
    toggle->Toggle->SetIsOn(!toggle->Toggle->IsOn());
    host.StepSeconds(0.2);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(toggle->TextName->color, changes[0] ? engine::Color::White() : toggle->MainColor());

    Tonvale::UI::ControlModeUI* modeUI = &songtest::BuildModeUI(&canvas);
    EXPECT_FALSE(modeUI->ObjectFestivalDescriptionThumb->ActiveSelf());
    std::vector<bool> sets;
    modeUI->SetActionChangeFingerMode([&](bool thumb) { sets.push_back(thumb); });
    // Setting the mode from code does not call the action: the list at the end holds the two
    // clicks alone, false for the thumb button and true for the multi button.
    modeUI->SetFingerMode(true);
    modeUI->ButtonThumb->onClick.Invoke();
    EXPECT_FALSE(modeUI->IsThumb());
    // The button shown is the one for the current mode, so after the switch to multi-finger play
    // ButtonMulti takes ButtonThumb's place.
    EXPECT_TRUE(modeUI->ButtonMulti->GetGameObject().ActiveSelf());
    EXPECT_FALSE(modeUI->ButtonThumb->GetGameObject().ActiveSelf());
    modeUI->ButtonMulti->onClick.Invoke();
    EXPECT_EQ(sets, (std::vector<bool>{false, true}));
}

}  // namespace
