/*
 * Drives the panels around a play (pause menu, game-over panel, end banner, result panel) and the
 * audio reload check of the play UI, all assembled in code instead of loaded. A test fills a
 * panel's public fields, calls Show or Play, presses buttons by invoking onClick, and then reads
 * widget state, recorded messages and played sounds. The pause and game-over panels report through
 * observables whose handlers append to vectors in the fixture, so tests can compare the order of
 * presses. Reading the played sounds also empties that list, so each read covers what played since
 * the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/UiEffects.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "frame/FrameTestKit.h"
#include "play/field/PlaySoundKit.h"
#include "frame/scenes/SceneManager.h"
#include "play/field/actions/ClearState.h"
#include "play/field/screen/ControlGameOver.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlIngamePause.h"
#include "play/field/screen/ControlIngameResult.h"
#include "play/field/screen/ControlSuperAnim.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::Models::PlayType;
using Tonvale::UI::CButton;
using Tonvale::UI::ControlGameOver;
using Tonvale::UI::ControlIngamePause;
using VodiVoza::UI::SceneManager;

// The game's frame with a short clip under every sound the panels play, so that what plays can be read
// off the effect sources; the panels are built as their templates would be, fields before creation hooks.
class PlayPanels : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        playsound::CacheSfx(
            {"sfx/sfx_playretry", "sfx/sfx_gameover", "sfx/sfx_allperfect", "sfx/sfx_allcombo", "sfx/sfx_clear"});
    }
    // The returned pointer does not own the button. The component belongs to the new child object,
    // so it is valid only as long as the panel above it lives.
    CButton* Button(engine::GameObject& panel, const char* name) {
        auto object = engine::GameObject::Create(name, &panel);
        object->AddComponent<engine::Image>();
        return &object->AddComponent<CButton>();
    }
    ControlIngamePause& MakePause() {
        auto object = engine::GameObject::Create("Pause");
        // The object is inactive while its fields are filled. On an active object the creation
        // hook would run as soon as the component is added, with the button pointers still unset.
        object->SetActive(false);
        auto& pause = object->AddComponent<ControlIngamePause>();
        pause.ButtonRetry = Button(*object, "Retry");
        pause.ButtonResume = Button(*object, "Resume");
        pause.ButtonAbandon = Button(*object, "Abandon");
        // Activation runs the hook and Init follows it. By the time the panel is returned it is
        // hidden again, so a test has to call Show to see it.
        object->SetActive(true);
        pause.Init();
        subscriptions.push_back(pause.OnRequestAsObservable().Subscribe([this](ControlIngamePause::Message m) { pauseMessages.push_back(m); }));
        return pause;
    }
    ControlGameOver& MakeGameOver() {
        auto object = engine::GameObject::Create("GameOver");
        object->SetActive(false);
        auto& over = object->AddComponent<ControlGameOver>();
        over.ButtonRetry = Button(*object, "Retry");
        over.ButtonAbandon = Button(*object, "Abandon");
        auto text = engine::GameObject::Create("Score", object.Get());
        over.TextScore = &text->AddComponent<Tonvale::UI::CRichText>();
        over.EffectSelf = &object->AddComponent<engine::UiTransitionEffect>();
        // Switching on runs the creation hook with the fields in place. Switching off again means
        // that a later ActiveSelf check proves Show opened the panel.
        object->SetActive(true);
        object->SetActive(false);
        subscriptions.push_back(over.OnRequestAsObservable().Subscribe([this](ControlGameOver::Message m) { overMessages.push_back(m); }));
        return over;
    }

    std::vector<ControlIngamePause::Message> pauseMessages;
    std::vector<ControlGameOver::Message> overMessages;
    // Declared after the two message vectors, so these handles are destroyed first and the vectors
    // their handlers write to are still there.
    std::vector<engine::Subscription> subscriptions;
};

// One row of a retry table. The retry flag goes in as the last argument of Show, while visible and
// usable are the expected state of the retry button: present at all, and accepting a press.
struct PauseCase {
    PlayType type;
    bool retry;
    bool visible;
    bool usable;
};

TEST_F(PlayPanels, ThePauseMenuOffersRetryOnlyInFreeAndAdminPlays) {
    // Type and flag both count. DARK_AREA with retry allowed and FREE_PLAY with retry refused both
    // give a button that is seen but cannot be pressed, while REZI_ALBUM and TRIALTICKET hide it
    // altogether.
    const PauseCase cases[] = {
        {PlayType::REZI_ALBUM, true, false, false}, {PlayType::TRIALTICKET, true, false, false},
        {PlayType::DARK_AREA, true, true, false},   {PlayType::FREE_PLAY, false, true, false},
        {PlayType::FREE_PLAY, true, true, true},    {PlayType::ADMIN, true, true, true},
    };
    // One panel serves all rows, so Show has to set both button states afresh. The step from
    // TRIALTICKET to DARK_AREA, for example, must bring a hidden button back.
    auto& pause = MakePause();
    EXPECT_FALSE(pause.GetGameObject().ActiveSelf());
    for (const auto& c : cases) {
        // A failure message carries the play type as a number. The two FREE_PLAY rows share that
        // number and differ only in the retry flag.
        SCOPED_TRACE(static_cast<int>(c.type));
        pause.Show(c.type, 7, c.retry);
        EXPECT_TRUE(pause.GetGameObject().ActiveSelf());
        EXPECT_EQ(pause.ButtonRetry->GetGameObject().ActiveSelf(), c.visible);
        EXPECT_EQ(pause.ButtonRetry->Interactable(), c.usable);
    }
}

TEST_F(PlayPanels, ThePauseButtonsReportAndOnlyResumeClosesTheMenu) {
    auto& pause = MakePause();
    pause.Show(PlayType::FREE_PLAY, 7, true);
    // Neither abandon nor retry closes the menu, so the same open panel can take all the presses.
    // The sound list below holds one entry because abandon adds none.
    pause.ButtonAbandon->onClick.Invoke();
    pause.ButtonRetry->onClick.Invoke();
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_playretry"});
    EXPECT_TRUE(pause.GetGameObject().ActiveSelf());
    // A resume press while the audio clock is checked is dropped; the player presses again.
    SceneManager::IsCheckDspTime = true;
    pause.ButtonResume->onClick.Invoke();
    EXPECT_TRUE(pause.GetGameObject().ActiveSelf());
    // The flag is static and would carry over into later tests, so it is cleared here as well as
    // for the second press.
    SceneManager::IsCheckDspTime = false;
    pause.ButtonResume->onClick.Invoke();
    EXPECT_FALSE(pause.GetGameObject().ActiveSelf());
    // Comparing the whole vector checks the order and also shows that the dropped press sent
    // nothing, since RESUME appears once for two presses.
    EXPECT_EQ(pauseMessages, (std::vector{ControlIngamePause::Message::ABANDON, ControlIngamePause::Message::RETRY,
                                          ControlIngamePause::Message::RESUME}));
}

TEST_F(PlayPanels, GameOverBlocksRetryOnlyForLabStoryAndCoursePlays) {
    // The rule differs from the pause menu: TRIALTICKET and REZI_ALBUM may retry here although the
    // menu hides the button for them. A refused retry flag still blocks FREE_PLAY.
    const PauseCase cases[] = {
        {PlayType::TRIALTICKET, true, true, true}, {PlayType::FREE_PLAY, true, true, true},
        {PlayType::REZI_ALBUM, true, true, true},  {PlayType::DARK_AREA, true, true, false},
        {PlayType::ROZEZUZ_FREE_PLAY, true, true, false}, {PlayType::FREE_PLAY, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each row gets a new panel, destroyed at the end of the pass, so no button state carries
        // over from the row before.
        auto& over = MakeGameOver();
        over.Show(c.type, Tonvale::Models::Track{}, 500000, c.retry);
        EXPECT_TRUE(over.GetGameObject().ActiveSelf());
        EXPECT_EQ(over.ButtonRetry->Interactable(), c.usable);
        EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_gameover"});
        engine::Destroy(&over.GetGameObject());
    }
}

TEST_F(PlayPanels, GameOverShowsTheScoreCutToHundredthsOfAPercent) {
    // A full score is 1000000, so the percentage is score / 10000 with the digits after the second
    // decimal dropped. 999999 is 99.9999 and shows as 99.99%, where rounding would claim 100.00%.
    // In the same way 99 is 0.0099 and shows as 0.00%.
    const std::pair<double, const char*> cases[] = {
        {987654, "98.76%"}, {0, "0.00%"}, {1000000, "100.00%"}, {999999, "99.99%"}, {100, "0.01%"}, {99, "0.00%"}};
    auto& over = MakeGameOver();
    for (const auto& [score, text] : cases) {
        SCOPED_TRACE(score);
        over.Show(PlayType::FREE_PLAY, Tonvale::Models::Track{}, score, true);
        EXPECT_EQ(over.TextScore->GetText(), text);
    }
}

TEST_F(PlayPanels, GameOverButtonsAbandonAndRetryWithItsSound) {
    auto& over = MakeGameOver();
    over.Show(PlayType::FREE_PLAY, Tonvale::Models::Track{}, 0, true);
    // Read only to empty the list. Otherwise the game-over sound from Show would stand before the
    // retry sound in the next comparison.
    playsound::PlayedSfx();
    over.ButtonRetry->onClick.Invoke();
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_playretry"});
    over.ButtonAbandon->onClick.Invoke();
    EXPECT_EQ(overMessages, (std::vector{ControlGameOver::Message::RETRY, ControlGameOver::Message::ABANDON}));
    EXPECT_TRUE(over.EffectSelf->IsPlaying());
}

TEST_F(PlayPanels, TheEndBannerShowsTheStateAndTheRectsItEarns) {
    struct BannerCase {
        Tonvale::UI::ClearState state;
        size_t shown;
        const char* sound;
    };
    // The rows go from most rects to fewest, so each later pass has to switch rects off: from 7 to
    // 5 turns off indices 5 and 6, and from 5 to 1 leaves only index 0.
    const BannerCase cases[] = {{Tonvale::UI::ClearState::ALL_PERFECT, 7, "sfx/sfx_allperfect"},
                                {Tonvale::UI::ClearState::ALL_COMBO, 5, "sfx/sfx_allcombo"},
                                {Tonvale::UI::ClearState::CLEAR, 1, "sfx/sfx_clear"}};
    auto object = engine::GameObject::Create("SuperAnim");
    auto& banner = object->AddComponent<Tonvale::UI::ControlSuperAnim>();
    auto image = engine::GameObject::Create("Banner", object.Get());
    banner.ImageAllPerfect = &image->AddComponent<engine::Image>();
    // The sprites look alike but are separate objects, so comparing pointers tells which one the
    // banner chose. The state's value is the index, so the three states must lie in 0 to 2.
    for (int i = 0; i < 3; ++i)
        banner.SpriteClears.push_back(
            engine::Sprite::Create(engine::Texture::FromPixels(1, 1, std::vector<uint8_t>(4, 255))));
    for (int i = 0; i < 7; ++i) {
        auto rect = engine::GameObject::Create("Deco" + std::to_string(i), object.Get());
        banner.ClearRectList.push_back(&rect->AddComponent<engine::RectTransform>());
    }
    object->SetActive(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        banner.Play(static_cast<int32_t>(c.state));
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_EQ(banner.ImageAllPerfect->GetSprite(), banner.SpriteClears[static_cast<size_t>(c.state)]);
        size_t shown = 0;
        for (size_t i = 0; i < banner.ClearRectList.size(); ++i) {
            const bool active = banner.ClearRectList[i]->GetGameObject().ActiveSelf();
            // Checks the position as well as the number: the active rects must be the first ones
            // in the list, without gaps.
            EXPECT_EQ(active, i < c.shown) << i;
            shown += active ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{c.sound});
    }
}

TEST_F(PlayPanels, AClipOfOneHundredthOfASecondOrLessCountsAsLostAudio) {
    auto object = engine::GameObject::Create("PlayUI");
    auto& ui = object->AddComponent<Tonvale::UI::ControlGamePlayUI>();
    EXPECT_TRUE(ui.IsNeedReloadAudio());  // no source
    ui.AudioPlayer = &object->AddComponent<engine::AudioSource>();
    EXPECT_TRUE(ui.IsNeedReloadAudio());  // no clip
    // The first clip is made only to read back the frequency the engine reports. Adding 0.5 rounds
    // to the nearest frame, so a float product just under a whole number does not lose one: at
    // 48000 Hz, 0.01 s gives 480 frames and 0.02 s gives 960.
    auto clipOf = [](float seconds) {
        auto clip = engine::AudioClip::FromSamples(std::vector<float>(4800, 0.0f), 1, 48000, "song");
        const auto frames = static_cast<size_t>(seconds * static_cast<float>(clip->Frequency()) + 0.5f);
        return engine::AudioClip::FromSamples(std::vector<float>(frames, 0.0f), 1, clip->Frequency(), "song");
    };
    ui.AudioPlayer->SetClip(clipOf(0.01f));
    // Confirms that the clip sits exactly on the limit, so the next check covers the "or equal"
    // side of the comparison.
    EXPECT_FLOAT_EQ(ui.AudioPlayer->Clip()->Length(), 0.01f);
    EXPECT_TRUE(ui.IsNeedReloadAudio());
    ui.AudioPlayer->SetClip(clipOf(0.02f));
    EXPECT_FALSE(ui.IsNeedReloadAudio());
    // The debug text is optional.
    ui.SetTextTest("frame 1");
    // With no label assigned the text is dropped and reads back as empty.
    EXPECT_EQ(ui.TextTest(), "");
    auto label = engine::GameObject::Create("Debug", object.Get());
    ui.TextTestLabel = &label->AddComponent<engine::Text>();
    ui.SetTextTest("frame 2");
    EXPECT_EQ(ui.TextTest(), "frame 2");
}

TEST_F(PlayPanels, TheOlderResultPanelStartsHiddenAndLeavesOnce) {
    auto object = engine::GameObject::Create("Result");
    object->SetActive(false);
    auto& result = object->AddComponent<Tonvale::UI::ControlIngameResult>();
    result.ButtonOK = Button(*object, "OK");
    // This activation runs the creation hook, in which the panel hides itself, so it is inactive
    // right after being switched on.
    object->SetActive(true);
    EXPECT_FALSE(object->ActiveSelf());
    int exits = 0;
    auto exit = result.OnExitRequest().Subscribe([&exits](const engine::Unit&) { ++exits; });
    // The click is invoked directly, so it reaches the panel even while that is hidden. Afterwards
    // the button no longer accepts presses.
    result.ButtonOK->onClick.Invoke();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(result.ButtonOK->Interactable());
}

}  // namespace
