// The unlock announcement, the album character's dialogue with its typed line and voice, and the frame
// animation of a reveal; and a look at the announcement over the dialogue.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/album/AlbumTemplates.h"
#include "features/album/list/ControlSpriteSwapAction.h"
#include "features/album/scene/ControlAutoScrollReziAlbum.h"
#include "features/album/scene/ControlReziAlbumCharacterDialogue.h"
#include "features/album/scene/ControlUnlockAlbumItem.h"
#include "features/album/scene/PopupUnlockAlbum.h"
#include "features/story/characters/ControlCharacterImage.h"
#include "frame/AsyncTestKit.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/album/Album.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/interactive/ControlBackgroundBase.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {
namespace {

namespace nodes = tests::nodes;

// Joins the rows into a small CSV table and hands its bytes to L::Add. Each row is a key, a comma
// and the English text, so a text that holds a comma itself must stand in quotes, as in the last
// test here.
void AddDialogueRows(const std::vector<std::string>& rows) {
    std::string table = "key,en\n";
    for (const std::string& row : rows) table += row + "\n";
    L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
}

// A character template: the view and its picture.
void RegisterCharacter(const std::string& key, const std::string& picture) {
    // The registry calls this function later, when a view is built, so the lambda keeps its own
    // copy of picture. The prefix is part of the registered name: tests pass "rezi" to
    // SetCharacter and read "character.rezi" back from the view.
    engine::TemplateRegistry::Main().Register("character." + key, [picture](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({420, 540});
        auto& view = root.AddComponent<ControlCharacterImage>();
        engine::GameObject& body = uikit::MakeRect(root, "Picture", {0, 0}, {420, 540});
        auto& image = body.AddComponent<engine::Image>();
        image.SetSprite(Theme::Picture(picture));
        image.preserveAspect = true;
        view.ImageMain = &image;
        view.SpriteCharacters = {image.GetSprite()};
    });
}

// Fixture whose tests start on SceneAlpha as user 77, with three permanent albums, their English
// titles and two character templates. The album keys tie records to titles: id 6 has the key
// "tide", which leads to "Tide of Stars".
class AlbumDialogue : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = std::make_shared<User>();
        user->ID = 77;
        user->Albums = nodes::Records<Models::Album>(R"([
            {"pk": 5, "albumKey": "moon", "isTemporary": false}, {"pk": 6, "albumKey": "tide", "isTemporary": false},
            {"pk": 7, "albumKey": "ember", "isTemporary": false}
        ])", nodes::Album);
        Global::SetUser(user);
        AddDialogueRows({"rezi_album.title.moon,Moonlit Overture", "rezi_album.title.tide,Tide of Stars", "rezi_album.title.ember,Ember Waltz"});
        RegisterCharacter("rezi", "sprite/character/zuzu");
        RegisterCharacter("vizi", "sprite/character/vizi");
        UserConfigs::Language.SetValue("en");
    }
    void TearDown() override {
        // One test installs a sink that writes into a vector on its own stack. That vector is gone
        // by now, so the sink has to go before the base class shuts down. This also covers a test
        // that left early through an ASSERT.
        engine::Logger::SetSink(nullptr);
        FrameTest::TearDown();
    }

    // The dialogue on the current scene, under its popups.
    ControlReziAlbumCharacterDialogue& MakeDialogue() {
        engine::GameObject& scene = Current<frametest::SceneAlpha>()->GetGameObject();
        auto built = engine::Build("ControlReziAlbumCharacterDialogue", Album::BuildReziAlbumCharacterDialogue, &scene);
        auto* dialogue = built->GetComponent<ControlReziAlbumCharacterDialogue>();
        // 4800 mono samples at 48000 a second last 0.1 s, so a voice that still plays seconds
        // later can only be looping.
        dialogue->ControlAutoScrollDialogue->AudioSourceDialogue->SetClip(
            engine::AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1, 48000, "voice"));
        return *dialogue;
    }

    // Steps frames until Flagging has set done, up to the given count. A result of false means
    // that the task did not finish in time, so callers assert on it before they look at what the
    // task changed.
    bool Run(engine::Task<void> task, int frames = 300) {
        bool done = false;
        VodiVoza::LoomTask::RunTask(frametest::Flagging(std::move(task), &done), VodiVoza::LoomTaskLevel::LEVEL_0);
        for (int i = 0; i < frames && !done; ++i) host.Step();
        return done;
    }

    // Returns at the first frame that finds the popup open, so a caller still sees the unfolding
    // near its start. The result is null if it has not opened within 60 frames, which callers must
    // check.
    PopupUnlockAlbum* OpenUnlock(std::vector<int32_t> ids) {
        PopupManager::ShowPopup<PopupUnlockAlbum>(PopupUnlockAlbumArgs(std::move(ids)), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        host.StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupUnlockAlbum>() != nullptr; }, 60);
        return PopupManager::GetPopupFromOpenPopup<PopupUnlockAlbum>();
    }

    std::shared_ptr<User> user;
};

TEST_F(AlbumDialogue, TheAnnouncementUnfoldsOverHalfASecondBeforeItCanBeClosed) {
    PopupUnlockAlbum* popup = OpenUnlock({6, 5, 6});
    ASSERT_NE(popup, nullptr);
    // The height grows from 200 to 400. The tolerance leaves room for the little that has unfolded
    // by the frame in which the popup is found.
    EXPECT_NEAR(popup->RectBG->SizeDelta().y, 200.0f, 12.0f);
    EXPECT_FALSE(popup->ButtonClose->GetGameObject().ActiveSelf());
    host.StepSeconds(0.25);
    EXPECT_GT(popup->RectBG->SizeDelta().y, 200.0f);
    EXPECT_LT(popup->RectBG->SizeDelta().y, 400.0f);
    EXPECT_FALSE(popup->ButtonClose->GetGameObject().ActiveSelf()) << "no closing before the list has unfolded";
    // 0.25 s and 0.3 s make 0.55 s, just past the half second, so the height must have reached its
    // end value.
    host.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(popup->RectBG->SizeDelta().y, 400.0f);
    EXPECT_TRUE(popup->ButtonClose->GetGameObject().ActiveSelf());

    std::vector<std::string> titles;
    const engine::GameObject& grid = popup->RectGrid->GetGameObject();
    // Children are read in sibling order. Id 6 was passed twice, around 5, so this also shows that
    // the grid keeps the given order and its repeats.
    for (int32_t i = 0; i < grid.ChildCount(); ++i)
        titles.push_back(grid.GetChild(i)->GetComponent<ControlUnlockAlbumItem>()->TextTitle->GetText());
    EXPECT_EQ(titles, (std::vector<std::string>{"Tide of Stars", "Moonlit Overture", "Tide of Stars"}));

    popup->ButtonClose->onClick.Invoke();
    host.Step();
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupUnlockAlbum>(), nullptr);
}

TEST_F(AlbumDialogue, ALineTypesAtTheLanguagesSpeedWithItsVoiceLoopingUntilItEnds) {
    struct SpeedCase { const char* language; double seconds; };
    // The 150 characters below take 2.0 s in English and 3.0 s in Korean, that is 75 and 50
    // characters a second. Each case looks about 0.1 s before the expected end and again about
    // 0.05 s after it.
    for (const SpeedCase c : {SpeedCase{"en", 2.0}, SpeedCase{"ko", 3.0}}) {
        SCOPED_TRACE(c.language);
        UserConfigs::Language.SetValue(c.language);
        ControlReziAlbumCharacterDialogue& dialogue = MakeDialogue();
        ControlAutoScrollReziAlbum& line = *dialogue.ControlAutoScrollDialogue;
        const std::string text(150, 'a');
        line.ShowAutoScrollDialogue(text);
        host.Step();
        EXPECT_TRUE(line.AudioSourceDialogue->IsPlaying());
        EXPECT_TRUE(line.AudioSourceDialogue->Loop());
        EXPECT_FLOAT_EQ(line.AudioSourceDialogue->Volume(), UserConfigs::Sfx.Value());
        // The touch image takes no raycasts while the line types and takes them again once the
        // text is complete.
        EXPECT_FALSE(line.ImageTouch->raycastTarget);
        host.StepSeconds(c.seconds - 0.1);
        EXPECT_TRUE(line.IsTyping());
        EXPECT_LT(line.TextDialogue->GetText().size(), text.size());
        EXPECT_TRUE(line.AudioSourceDialogue->IsPlaying());
        host.StepSeconds(0.15);
        EXPECT_FALSE(line.IsTyping());
        EXPECT_EQ(line.TextDialogue->GetText(), text);
        EXPECT_FALSE(line.AudioSourceDialogue->IsPlaying()) << "the voice stops with the last character";
        EXPECT_TRUE(line.ImageTouch->raycastTarget);
        engine::Destroy(&dialogue.GetGameObject());
        host.Step();
    }
}

TEST_F(AlbumDialogue, ANewLineStopsTheOneBeforeAndTheDialogueEndsOnItsLastLine) {
    // Each key carries the album and place, then the row's number, and a dialogue key ends with
    // its speaker. The fourth row is a trap: "amoon_ready" contains "moon_ready", so a plain
    // substring search would find four rows.
    AddDialogueRows({"lanaalbum.album.moon_ready.0.go.parallel.dialogue.none.rezi,First line that is long enough to still be typing",
                     "lanaalbum.album.moon_ready.1.go.parallel.sfx.sfx_next,-",
                     "lanaalbum.album.moon_ready.2.go.parallel.dialogue.none.rezi,Second",
                     "lanaalbum.album.amoon_ready.0.go.parallel.dialogue.none.vizi,Not mine"});
    ControlReziAlbumCharacterDialogue& dialogue = MakeDialogue();
    dialogue.SetReziAlbumScriptItem("moon", "ready");
    ASSERT_EQ(dialogue.ControlScriptItem2List.size(), 3u) << "album \"amoon\" is another album";
    EXPECT_EQ(dialogue.CharacterKey(), "rezi");
    dialogue.ShowAutoScrollDialogue();
    // At 75 characters a second the first line's 49 characters need about 0.65 s, so on its own it
    // would still be typing here. "Second" needs less than 0.1 s, so the text is whole and the
    // voice silent.
    host.StepSeconds(0.5);
    EXPECT_EQ(dialogue.ControlAutoScrollDialogue->TextDialogue->GetText(), "Second");
    EXPECT_FALSE(dialogue.ControlAutoScrollDialogue->AudioSourceDialogue->IsPlaying());
}

TEST_F(AlbumDialogue, WithoutItsOwnLinesAnAlbumTakesARandomGroupAndWithoutAnyKeepsItsCharacter) {
    // The album "tide" has no rows for the place "probe", so the random rows of that place are
    // used. With the single group probe_0 the random pick is predictable.
    AddDialogueRows({"lanaalbum.random.probe_0.0.go.parallel.dialogue.none.vizi,A random line"});
    ControlReziAlbumCharacterDialogue& dialogue = MakeDialogue();
    dialogue.SetReziAlbumScriptItem("tide", "probe");
    ASSERT_EQ(dialogue.ControlScriptItem2List.size(), 1u);
    EXPECT_EQ(dialogue.CharacterKey(), "vizi");

    std::vector<std::string> errors;
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    // This place has neither album rows nor random ones. The script of the call before must not
    // linger, while its speaker stays.
    dialogue.SetReziAlbumScriptItem("tide", "nowhere");
    EXPECT_TRUE(dialogue.ControlScriptItem2List.empty());
    EXPECT_EQ(dialogue.CharacterKey(), "vizi");
    EXPECT_EQ(errors, std::vector<std::string>{"스크립트가 없습니다"});
}

TEST_F(AlbumDialogue, CharacterViewsAreMadeOnceAndTheFinishActionRunsOnEveryPath) {
    ControlReziAlbumCharacterDialogue& dialogue = MakeDialogue();
    int finished = 0;
    // Counts the finish actions of six calls: rezi, rezi again, vizi, back to rezi, an unknown
    // character, and a backdrop without a generator. The total of 6 shows that neither an early
    // return nor a failed load skips the action.
    const auto count = [&finished] { ++finished; };
    ASSERT_TRUE(Run(dialogue.SetCharacter("rezi", true, count)));
    ASSERT_TRUE(dialogue.ControlCharacter());
    ControlCharacterBase* rezi = dialogue.ControlCharacter().Get();
    EXPECT_EQ(rezi->CharacterKey, "character.rezi");
    EXPECT_EQ(rezi->GetGameObject().Parent(), &dialogue.RectCharacterPivot->GetGameObject());
    // The second argument of SetCharacter chooses the place: true gives the close-up at -630,
    // false the pivot at 0.
    EXPECT_EQ(rezi->GetTransform().LocalPosition().y, -630.0f) << "placed at its face close-up";
    ASSERT_TRUE(Run(dialogue.SetCharacter("rezi", true, count)));
    EXPECT_EQ(dialogue.ControlCharacterList.size(), 1u) << "the same character again changes nothing";
    ASSERT_TRUE(Run(dialogue.SetCharacter("vizi", false, count)));
    EXPECT_FALSE(rezi->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialogue.ControlCharacter()->GetTransform().LocalPosition().y, 0.0f) << "placed at the pivot";
    ASSERT_TRUE(Run(dialogue.SetCharacter("rezi", false, count)));
    EXPECT_EQ(dialogue.ControlCharacter().Get(), rezi) << "switching back reuses the view";
    EXPECT_EQ(dialogue.ControlCharacterList.size(), 2u);
    ASSERT_TRUE(Run(dialogue.SetCharacter("nobody", false, count)));
    EXPECT_EQ(dialogue.ControlCharacter().Get(), rezi) << "a character that does not load leaves the current one";
    ASSERT_TRUE(Run(dialogue.SetBackground("rezi", count))) << "without a backdrop generator";
    EXPECT_EQ(finished, 6);

    // The view starts transparent, since one that was opaque already would pass the fade-in check
    // without any fade.
    rezi->SetCharacterAndDecorationColor(Util::ColorTransparentWhite);
    ASSERT_TRUE(Run(dialogue.ShowCharacterFadeIn()));
    EXPECT_FLOAT_EQ(rezi->GetCharacterColor().a, 1.0f);
    ASSERT_TRUE(Run(dialogue.HideCharacterFadeOut()));
    EXPECT_FLOAT_EQ(rezi->GetCharacterColor().a, 0.0f);
}

TEST_F(AlbumDialogue, TheBackdropIsTheCharactersFromTheCatalogueElseTheDefault) {
    // All three backdrops have a template, yet the user's items hold only background.vizi. When
    // rezi ends on the default, the cause is thus the catalogue and not a missing template.
    for (const char* key : {"background.default", "background.vizi", "background.rezi"})
        engine::TemplateRegistry::Main().Register(key, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<ControlBackgroundDefault>();
        });
    user->Items = nodes::Records<Models::Item>(R"([{"pk": 1, "key": "background.vizi"}])", nodes::Item);
    ControlReziAlbumCharacterDialogue& dialogue = MakeDialogue();
    engine::GameObject& generator = uikit::MakeRect(dialogue.GetGameObject(), "ControlBackground", {0, 0}, {100, 100});
    // MakeDialogue leaves the dialogue without a generator, so one is hooked up before the first
    // SetBackground.
    dialogue.ControlBackground = &generator.AddComponent<ControlBackgroundGenerator>();
    int finished = 0;
    ASSERT_TRUE(Run(dialogue.SetBackground("vizi", [&finished] { ++finished; })));
    ASSERT_TRUE(dialogue.ControlBackground->ControlBackgroundBase);
    EXPECT_EQ(dialogue.ControlBackground->ControlBackgroundBase->BackgroundKey(), "background.vizi");
    ASSERT_TRUE(Run(dialogue.SetBackground("vizi", [&finished] { ++finished; }))) << "already shown";
    ASSERT_TRUE(Run(dialogue.SetBackground("rezi", [&finished] { ++finished; })));
    ASSERT_TRUE(dialogue.ControlBackground->ControlBackgroundBase);
    EXPECT_EQ(dialogue.ControlBackground->ControlBackgroundBase->BackgroundKey(), "background.default") << "not in the catalogue";
    EXPECT_EQ(finished, 3);
}

TEST_F(AlbumDialogue, AFrameAnimationShowsEachFrameForItsDurationAndEndsOnTheLast) {
    engine::GameObject& canvas = uikit::MakeCanvas("Reveal", 1);
    engine::GameObject& object = uikit::MakeRect(canvas, "Reveal", {0, 0}, {64, 64});
    auto& swap = object.AddComponent<ControlSpriteSwapAction>();
    swap.ImageSelf = &object.AddComponent<engine::Image>();
    for (const char* key : {"sprite/icon/lock", "sprite/icon/new", "sprite/icon/home_albums", "sprite/icon/eye", "sprite/icon/clock", "sprite/icon/help"})
        swap.SpriteList.push_back(Theme::Picture(key));
    swap.Duration = 0.1f;
    bool finished = false;
    swap.SetAction([&finished] { finished = true; });
    swap.InitSprite();
    EXPECT_EQ(swap.ImageSelf->GetSprite(), swap.SpriteList[0]);
    bool done = false;
    // Plain Run would find the fixture's method, which steps the frames itself; here the test has
    // to move time in measured parts.
    engine::Run(frametest::Flagging(swap.SpriteSwapActionAsync(), &done));
    // Six frames of 0.1 s end at 0.6 s. At 0.55 s the last one is on show but has not had its full
    // time, so the action must still wait; at 0.65 s it has run.
    host.StepSeconds(0.55);
    EXPECT_EQ(swap.ImageSelf->GetSprite(), swap.SpriteList[5]);
    EXPECT_FALSE(finished);
    host.StepSeconds(0.1);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(done);
    EXPECT_EQ(swap.ImageSelf->GetSprite(), swap.SpriteList[5]);
}

TEST_F(AlbumDialogue, TheAnnouncementOverTheCharactersDialogue) {
    AddDialogueRows({"lanaalbum.album.moon_albumlist.0.go.parallel.dialogue.none.rezi,"
                     "\"Three new albums have opened for you. Shall we listen to the first one together, or would you rather pick your own?\""});
    ControlReziAlbumCharacterDialogue& dialogue = MakeDialogue();
    ASSERT_TRUE(Run(dialogue.SetCharacter("rezi", true, nullptr)));
    dialogue.SetReziAlbumScriptItem("moon", "albumlist");
    dialogue.ShowAutoScrollDialogue();
    // The line's 115 characters need about 1.5 s at the English speed, so it stands complete
    // before the popup covers it.
    host.StepSeconds(2.5);
    PopupUnlockAlbum* popup = OpenUnlock({5, 6, 7});
    ASSERT_NE(popup, nullptr);
    host.StepSeconds(0.6);
    ASSERT_TRUE(popup->ButtonClose->GetGameObject().ActiveSelf());
    const std::string path = tests::TestFolders::Root() + "/album-unlock-over-dialogue.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // The test reads the copy in its own folder. A second one is kept only when the variable is
    // set, and its result is not checked.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/album-unlock-over-dialogue.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The close button is the theme's main action, blue at its middle.
    const engine::Rect close = engine::TestHost::ScreenRect(popup->ButtonClose->GetGameObject());
    const engine::Color middle = shot->GetPixel(static_cast<int32_t>(close.x + close.width / 2), static_cast<int32_t>(close.y + 6));
    EXPECT_GT(middle.b, middle.r);
}

}  // namespace
}  // namespace Tonvale::UI
