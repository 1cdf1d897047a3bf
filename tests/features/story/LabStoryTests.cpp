#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/story/ControlLabText.h"
#include "features/story/PopupLabStory.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::L;
using Tonvale::UI::ControlLabText;
using Tonvale::UI::PopupLabStory;
using Tonvale::UI::PopupLabStoryArgs;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::SceneManager;

class LabStory : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        // Clicks of 0.3 s, each a new source of the pool.
        for (const std::string_view path : ControlLabText::KeyboardSounds)
            SceneManager::GetSfxsPool()[std::string(path)] =
                engine::AudioClip::FromSamples(std::vector<float>(14400, 0.0f), 1, 48000, std::string(path));
    }

    static void AddTexts(const std::string& rows) {
        const std::string table = "key,en\n" + rows;
        L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    }

    PopupLabStory* Open(const std::string& packKey, int32_t chapter) {
        auto operation = PopupManager::ShowPopupAsync<PopupLabStory>(PopupLabStoryArgs("labstory", packKey, chapter, false), true,
                                                                      VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        host.StepUntil([&] { return operation.Popup() != nullptr; }, 60);
        return operation.Popup();
    }

    static std::string Shown(const ControlLabText& entry) { return entry.TMPUISelf->GetText(); }
    static bool MarkerShown(const ControlLabText& entry) { return entry.IamgeMarker->GetGameObject().ActiveSelf(); }
};

// Entries are the keys under the story key and a dot, in table order: not chapter 10's under chapter 1,
// not a key that only contains the story key, not the title.
TEST_F(LabStory, TheEntriesAreTheKeysUnderTheStoryKey) {
    AddTexts("labstory.testpack.title.1,Log one\n"
             "labstory.testpack.1.general.2,second in the table\n"
             "labstory.testpack.10.general.1,chapter ten\n"
             "old.labstory.testpack.1.general.1,another story\n"
             "labstory.testpack.1.zuzu.1,first by number\n");
    const PopupLabStoryArgs args("labstory", "pack.TestPack", 1, false);
    EXPECT_EQ(args.PackKey, "TestPack");
    EXPECT_EQ(PopupLabStory::StoryKey(args), "labstory.testpack.1");
    EXPECT_EQ(PopupLabStory::TitleKey(args), "labstory.testpack.title.1");
    EXPECT_EQ(PopupLabStory::EntryKeys("labstory.testpack.1"),
              (std::vector<std::string>{"labstory.testpack.1.general.2", "labstory.testpack.1.zuzu.1"}));
}

// The narrator heads nothing; a character is headed by its name and " : "; the heading and the text
// are one entry with no-break spaces.
TEST_F(LabStory, TheSpeakerHeadsItsEntry) {
    AddTexts("character.zuzu,Zuzu\n"
             "labstory.testpack.2.general.1,The lab is quiet.\n"
             "labstory.testpack.2.zuzu.2,<b>Hi</b> there\n");
    EXPECT_EQ(PopupLabStory::Heading("labstory.testpack.2.general.1"), "");
    EXPECT_EQ(PopupLabStory::Heading("labstory.testpack.2.zuzu.2"), "Zuzu : ");

    PopupLabStory* popup = Open("pack.testpack", 2);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->CurrentItem);
    EXPECT_EQ(popup->CurrentItem->contentString, "The\u00A0lab\u00A0is\u00A0quiet.");
    // The first entry moves on by itself 3 s after its typing.
    ASSERT_TRUE(host.StepUntil([&] { return popup->CurrentItem && popup->CurrentItem->contentString.starts_with("Zuzu"); }, 600));
    EXPECT_EQ(popup->CurrentItem->contentString, "Zuzu\u00A0:\u00A0<b>Hi</b>\u00A0there");
    EXPECT_EQ(popup->CurrentItem->TMPUIHidden->GetText(), "Zuzu\u00A0:\u00A0Hi\u00A0there") << "the hidden copy drops the tags";
}

// 40 characters type in 2 s, or 0.4 s after a tap at the start; after the typing a tap moves on at once
// and no tap moves on after 3 s.
TEST_F(LabStory, EntriesTypeAndMoveOnInTime) {
    const std::string forty(40, 'x');
    AddTexts("labstory.timing.3.general.1," + forty + "\n"
             "labstory.timing.3.general.2," + forty + "\n"
             "labstory.timing.3.general.3," + forty + "\n");
    PopupLabStory* popup = Open("pack.timing", 3);
    ASSERT_TRUE(popup);
    engine::Ref<ControlLabText> first = popup->CurrentItem;
    ASSERT_TRUE(first);
    EXPECT_TRUE(popup->ButtonFast->GetGameObject().ActiveSelf());
    EXPECT_TRUE(first->play);
    host.StepSeconds(1.9);
    EXPECT_TRUE(first->play);
    EXPECT_FALSE(MarkerShown(*first));
    host.StepSeconds(0.15);
    EXPECT_FALSE(first->play);
    EXPECT_EQ(Shown(*first), forty);
    EXPECT_TRUE(MarkerShown(*first));

    // No tap: the next entry begins 3 s after the typing ended.
    host.StepSeconds(2.85);
    EXPECT_EQ(popup->CurrentItem.Get(), first.Get());
    host.StepSeconds(0.2);
    engine::Ref<ControlLabText> second = popup->CurrentItem;
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_FALSE(MarkerShown(*first));

    // A tap at the start types it five times as fast; a tap after the typing moves on at once.
    popup->ButtonFast->onClick.Invoke();
    EXPECT_TRUE(second->play) << "a tap while typing only speeds it up";
    host.StepSeconds(0.35);
    EXPECT_TRUE(second->play);
    host.StepSeconds(0.1);
    EXPECT_FALSE(second->play);
    EXPECT_EQ(Shown(*second), forty);
    popup->ButtonFast->onClick.Invoke();
    host.StepSeconds(0.15);
    ASSERT_TRUE(popup->CurrentItem);
    EXPECT_NE(popup->CurrentItem.Get(), second.Get());

    // After the last entry the fast button hides and the entries stay.
    popup->ButtonFast->onClick.Invoke();
    ASSERT_TRUE(host.StepUntil([&] { return !popup->isProgressing && !popup->CurrentItem; }, 600));
    EXPECT_FALSE(popup->ButtonFast->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->RectContent->GetGameObject().ChildCount(), 3);
}

// The clicks while an entry types never repeat a key back to back; closing mid-entry stops the typing
// and the clicks at once.
TEST_F(LabStory, KeyboardClicksNeverRepeatAndStopOnClose) {
    AddTexts("labstory.keys.1.general.1," + std::string(120, 'k') + "\n");
    PopupLabStory* popup = Open("pack.keys", 1);
    ASSERT_TRUE(popup);
    engine::Ref<ControlLabText> entry = popup->CurrentItem;
    ASSERT_TRUE(entry);
    std::vector<std::string> clicks;
    const engine::AudioSource* last = nullptr;
    for (int frame = 0; frame < 240; ++frame) {
        const engine::AudioSource* source = SceneManager::GetAudioSourceSfx();
        if (source && source != last && source->Clip() && source->IsPlaying()) clicks.push_back(source->Clip()->name);
        last = source;
        host.Step();
    }
    ASSERT_GT(clicks.size(), 8u);
    for (size_t i = 1; i < clicks.size(); ++i) EXPECT_NE(clicks[i], clicks[i - 1]) << "click " << i;
    EXPECT_NE(clicks.front(), "sfx/sfx_keyboard_a") << "the first draw differs from key 0";

    const std::string typed = Shown(*entry);
    popup->ClosePopup();
    const engine::AudioSource* closing = SceneManager::GetAudioSourceSfx();
    host.Step(20);
    EXPECT_EQ(SceneManager::GetAudioSourceSfx(), closing) << "no click after closing";
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupLabStory>());
    if (entry) {
        EXPECT_EQ(Shown(*entry), typed);
    }
}

TEST_F(LabStory, Screenshot) {
    AddTexts("character.zuzu,Zuzu\n"
             "labstory.shot.title.0,Log 0 · The tide recorder\n"
             "labstory.shot.0.general.1,The recorder woke at dawn and began to hum.\n"
             "labstory.shot.0.zuzu.2,Every wave has its own beat. I just have to write them down!\n"
             "labstory.shot.0.general.3,<color=#4FE0A6>Signal found.</color> The first track of the open sea is ready.\n");
    PopupLabStory* popup = Open("pack.shot", 0);
    ASSERT_TRUE(popup);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(host.StepUntil([&] { return popup->CurrentItem && !popup->CurrentItem->play; }, 600));
        host.Step(2);
        if (i < 2) popup->ButtonFast->onClick.Invoke();
        host.Step(10);
    }
    EXPECT_EQ(popup->TMPUITitle->GetText(), "Log 0 · The tide recorder");
    const std::string path = tests::TestFolders::Root() + "/lab-story.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/lab-story.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The last entry is typed whole with its cursor, inside the log's screen.
    ASSERT_TRUE(popup->CurrentItem);
    EXPECT_TRUE(MarkerShown(*popup->CurrentItem));
    const engine::Rect screen = engine::TestHost::ScreenRect(popup->ScrollView->GetGameObject());
    const engine::Rect marker = engine::TestHost::ScreenRect(popup->CurrentItem->IamgeMarker->GetGameObject());
    EXPECT_GT(marker.x, screen.x);
    EXPECT_LT(marker.x + marker.width, screen.x + screen.width);
    EXPECT_GT(marker.y, screen.y);
    EXPECT_LT(marker.y + marker.height, screen.y + screen.height);
}

}  // namespace
