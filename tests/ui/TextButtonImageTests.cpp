/*
 * Builds kit widgets on a test canvas, changes them through their fields or through simulated
 * touches, and reads the result back from the components and the scene. The localized text tests
 * go through the start-up order first: fonts are loaded, then a small table is read for the chosen
 * language, then the text object is shown. The button tests press and release several fingers and
 * look at the static pointer list in ButtonManager, which outlives a single test. Image number and
 * toggle tests fill in fields while the object is inactive, because activation is the moment the
 * components pick them up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/FontManager.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/KitTemplates.h"
#include "ui/kit/text/ControlToggleText.h"
#include "ui/kit/text/IText.h"
#include "ui/kit/text/ImageToNumber.h"
#include "ui/kit/widgets/ButtonManager.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlToggleButton.h"
#include "ui/kit/widgets/ControlToggleButton2.h"
#include "ui/kit/widgets/ToggleEx.h"

using namespace engine;
using Tonvale::FontManager;
using Tonvale::L;
using Tonvale::UI::CButton;

namespace {

// Four bytes per pixel, all 255, so a 200 x 100 sprite takes 80000 bytes. The tests look at a
// sprite's size and at which object it is, not at its picture.
std::shared_ptr<Sprite> SpriteOfSize(int32_t width, int32_t height) {
    auto texture = Texture::FromPixels(width, height, std::vector<uint8_t>(static_cast<std::size_t>(width * height * 4), 255));
    return Sprite::Create(texture);
}

// ---- Texts ----

TEST(KitTexts, NoWrapTextsStoreNoBreakSpacesOnlyWhenAsked) {
    auto canvas = &uikit::MakeCanvas();
    auto& rich = uikit::MakeRect(*canvas, "Rich", {}, {200, 40}).AddComponent<Tonvale::UI::CRichText>();
    auto& legacy = uikit::MakeRect(*canvas, "Legacy", {}, {200, 40}).AddComponent<VodiVoza::UI::IText>();
    const std::string words = "one two  three";
    // C2 A0 is the UTF-8 form of the no-break space. Spaces are replaced one for one, so the
    // double space becomes two of them and the run keeps its width. A hex escape swallows
    // following hex digits; it ends here because t is not one, and a word starting with a to f
    // would need a split literal.
    const std::string noBreak = "one\xC2\xA0two\xC2\xA0\xC2\xA0three";

    rich.SetText(words);
    legacy.SetText(words);
    EXPECT_EQ(rich.text(), words);
    EXPECT_EQ(legacy.text(), words);

    rich.m_DisableWordWrap = true;
    legacy.m_DisableWordWrap = true;
    // The words are set again after the flag goes up, since the check is about what SetText stores
    // while wrapping is off.
    rich.SetText(words);
    legacy.SetText(words);
    EXPECT_EQ(rich.text(), noBreak);
    EXPECT_EQ(legacy.text(), noBreak);
    EXPECT_EQ(rich.text().find(' '), std::string::npos);

    // Code that holds them as the engine's text sets them by their own rule too.
    for (engine::Text* text : {static_cast<engine::Text*>(&rich), static_cast<engine::Text*>(&legacy)}) {
        // Without this step the text would still hold the no-break words from above, and the check
        // would pass even if the second call did nothing.
        text->SetText("x");
        text->SetText(words);
        EXPECT_EQ(text->GetText(), noBreak);
    }
}

// The scene object with the text table and the fonts, as the start-up leaves it.
class LocalizedTextTest : public ::testing::Test {
protected:
    // Fonts have to be ready before a text asks for one, so the canvas comes last. A failed ASSERT
    // here ends SetUp, and the test framework then skips the test body instead of running it
    // without fonts.
    void SetUp() override {
        VodiVoza::LoomTask::Init();
        holder = GameObject::Create("Localization");
        scripts = &holder->AddComponent<Tonvale::ScriptManager>();
        fonts = &holder->AddComponent<FontManager>();
        bool loaded = false;
        // Run starts the load without handing back a result, so the wrapper raises a flag that the
        // loop below polls between frames, for at most 10 steps.
        engine::Run(Flag(fonts->InitFontAsync(), &loaded));
        ASSERT_TRUE(host.StepUntil([&] { return loaded; }, 10));
        canvas = &uikit::MakeCanvas();
    }
    // The language setting as the start-up applies it: the lookup reads its tables again (a read
    // uses up the table it was handed).
    void ApplyLanguage(const std::string& code) {
        // The setting is stored first and the language is taken from the stored value, so a test
        // exercises the same path as a saved setting. The refresh comes after both, since the
        // table has one column per language.
        Tonvale::UserConfigs::Language.SetValue(code);
        L::SetLanguage(Tonvale::UserConfigs::Language.Value());
        scripts->TextScript = {std::make_shared<TextAsset>(TextAsset{"table", kTable})};
        engine::Run(L::RefreshLocalizationAsync());
        ASSERT_TRUE(host.StepUntil([] { return L::IsInitialized(); }, 50));
    }
    // The task is taken by value, so the coroutine keeps it alive while it is suspended. The flag
    // is a plain pointer and must point to something that lives until the task is done.
    static Task<void> Flag(Task<void> task, bool* done) {
        co_await task;
        *done = true;
    }
    // Shared pointers compare by address, so an equality check against this result means the text
    // holds the manager's own font object, not a similar one.
    std::shared_ptr<Font> FontOf(std::string_view key) const { return fonts->GetFontAsset(key); }

    // One header row and one entry. Both Chinese columns hold the same word, so a test that shows
    // it proves that a Chinese column was read, but not which of the two.
    static constexpr const char* kTable = "key,en,ko,jp,zh_chs,zh_cht\ngreet,Hello,안녕,こんにちは,你好,你好\n";
    TestHost host;
    Ref<GameObject> holder;
    Tonvale::ScriptManager* scripts = nullptr;
    FontManager* fonts = nullptr;
    GameObject* canvas = nullptr;
};

// The language is English here, yet the Korean font is expected: the default for a text that opts
// out of the localized font does not depend on the language.
TEST_F(LocalizedTextTest, ARichTextWithoutAFontTakesTheKoreanOne) {
    ApplyLanguage("en");
    auto object = GameObject::CreateUI("Label", canvas);
    // Adding a component to an active object would enable it at once, before the fields below are
    // set.
    object->SetActive(false);
    auto& text = object->AddComponent<Tonvale::UI::CRichText>();
    text.m_LocalizationFont = false;
    ASSERT_FALSE(text.font);
    object->SetActive(true);
    // If the font were absent, both sides of the next check would be null and compare equal, so
    // its presence is required first.
    ASSERT_TRUE(FontOf(FontManager::FONT_KEY_KO)) << "no Korean font installed";
    EXPECT_EQ(text.font, FontOf(FontManager::FONT_KEY_KO));
}

TEST_F(LocalizedTextTest, ARichTextFollowsTheLanguageSettingEachTimeItIsShown) {
    ApplyLanguage("en");
    auto object = GameObject::CreateUI("Label", canvas);
    object->SetActive(false);
    auto& text = object->AddComponent<Tonvale::UI::CRichText>();
    text.m_IsLocalizationEntry = true;
    text.m_LocalizationEntryKey = "greet";
    object->SetActive(true);
    EXPECT_EQ(text.text(), "Hello");
    EXPECT_EQ(text.font, FontOf(FontManager::FONT_KEY_EN));

    ApplyLanguage("jp");
    EXPECT_EQ(text.text(), "Hello");  // a shown text keeps what it was shown with
    // Switching the object off and on enables the text again, and that is when it looks up its key
    // and font for the current language.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(text.text(), "こんにちは");
    EXPECT_EQ(text.font, FontOf(FontManager::FONT_KEY_JP));

    // Chinese has no font of its own: the Korean one.
    ApplyLanguage("zh-chs");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(text.text(), "你好");
    EXPECT_EQ(text.font, FontOf(FontManager::FONT_KEY_KO));
    EXPECT_EQ(TestHost::TextOf("Canvas/Label"), "你好");
}

// The mark is the word None, a space and the key. With word wrap disabled the space is stored as a
// no-break one, so the mark goes through the same replacement as ordinary words.
TEST_F(LocalizedTextTest, AMissingKeyShowsTheLookupsMark) {
    ApplyLanguage("ko");
    auto object = GameObject::CreateUI("Label", canvas);
    object->SetActive(false);
    auto& text = object->AddComponent<Tonvale::UI::CRichText>();
    text.m_IsLocalizationEntry = true;
    text.m_LocalizationEntryKey = "no.such.key";
    text.m_DisableWordWrap = true;
    object->SetActive(true);
    EXPECT_EQ(text.text(), "None\xC2\xA0no.such.key");
}

// A text built under a shown object is enabled before its key is given: it shows the key's text at once,
// as a template built on a hidden root does when it is first shown.
TEST_F(LocalizedTextTest, AKeyGivenToAShownTextShowsAtOnce) {
    ApplyLanguage("en");
    auto& text = Tonvale::UI::ChildText("Label", *canvas, {0, 0}, {200, 40}, 20);
    // The test means nothing unless the text is already enabled when the key arrives, hence a hard
    // stop here.
    ASSERT_TRUE(text.IsActiveAndEnabled());
    Tonvale::UI::Localized(text, "greet");
    EXPECT_EQ(text.text(), "Hello");
}

// ---- Buttons ----

class CButtonTest : public ::testing::Test {
protected:
    // The buttons are 200 wide and centred 600 apart, covering -400 to -200 and 200 to 400, so a
    // touch on one centre cannot reach the other.
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        left = AddButton("Left", {-300, 0}, leftClicks);
        right = AddButton("Right", {300, 0}, rightClicks);
        host.Step();
    }
    // The listener holds the counter by reference, so the caller has to pass one that lives as
    // long as the button, such as a fixture member.
    CButton* AddButton(const std::string& name, Vector2 at, int& clicks) {
        auto& image = uikit::MakeImage(*canvas, name, at, {200, 100});
        auto& button = image.GetGameObject().AddComponent<CButton>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return &button;
    }
    Vector2 Centre(CButton* button) { return TestHost::ScreenCentre(button->GetGameObject()); }
    // Both fingers go down in one frame and up in the next.
    void PressBothAndRelease() {
        // The left touch is queued first in both halves, which makes its release the first one
        // handled within the frame.
        host.PressTouch(Centre(left), 0);
        host.PressTouch(Centre(right), 1);
        host.Step();
        host.ReleaseTouch(Centre(left), 0);
        host.ReleaseTouch(Centre(right), 1);
        host.Step();
    }

    TestHost host;
    GameObject* canvas = nullptr;
    CButton* left = nullptr;
    CButton* right = nullptr;
    int leftClicks = 0;
    int rightClicks = 0;
};

TEST_F(CButtonTest, TwoFingersOnTwoButtonsDeliverOnlyTheFirstClick) {
    PressBothAndRelease();
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 0);
    // The right button did take its touch and noted pointer 1, so its click was dropped at the
    // release and not at the press. The list is empty afterwards although one of the two ids
    // brought no click.
    EXPECT_EQ(right->pointerID, 1);
    EXPECT_TRUE(Tonvale::ButtonManager::PointIdList.empty());

    // A new press registers again.
    host.PressTouch(Centre(right), 1);
    host.Step();
    host.ReleaseTouch(Centre(right), 1);
    host.Step();
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(CButtonTest, TheClickStreamCarriesOnlyDeliveredClicksUntilItsSubscriptionEnds) {
    int streamed = 0;
    Subscription subscription = right->OnClickAsObservable().Subscribe([&](const Unit&) { ++streamed; });
    // Right loses to left here, so the stream stays at 0. The first tap brings both counts to 1;
    // after the subscription ends, the second tap raises rightClicks to 2 and leaves the stream at
    // 1.
    PressBothAndRelease();
    EXPECT_EQ(streamed, 0);
    host.Tap("Canvas/Right");
    EXPECT_EQ(streamed, 1);
    subscription.Dispose();
    host.Tap("Canvas/Right");
    EXPECT_EQ(streamed, 1);
    EXPECT_EQ(rightClicks, 2);
}

// Left is pressed first but right is released first, and right gets the click: the order of
// releases decides, not the order of presses.
TEST_F(CButtonTest, TheFirstReleaseWinsWhicheverButtonItIs) {
    host.PressTouch(Centre(left), 0);
    host.PressTouch(Centre(right), 1);
    host.Step();
    host.ReleaseTouch(Centre(right), 1);
    host.Step();
    host.ReleaseTouch(Centre(left), 0);
    host.Step();
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(leftClicks, 0);
}

// With the check off on both buttons, two clicks arrive from the same touches, and the shared list
// ends up empty as well.
TEST_F(CButtonTest, WithoutTheCheckAButtonClicksLikeAPlainOne) {
    left->IsCheckDuplication = false;
    right->IsCheckDuplication = false;
    PressBothAndRelease();
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 1);
    EXPECT_TRUE(Tonvale::ButtonManager::PointIdList.empty());
}

TEST(KitButtonManager, KeepsPointerIdsUntilCleared) {
    using Tonvale::ButtonManager;
    ButtonManager::AddPointerID(3);
    ButtonManager::AddPointerID(5);
    ButtonManager::AddPointerID(3);
    ButtonManager::RemovePointerID(3);
    // Duplicates are kept and a removal takes out the first match: 3, 5, 3 becomes 5, 3. The exact
    // comparison also relies on the static list being empty when the test starts.
    EXPECT_EQ(ButtonManager::PointIdList, (std::vector<int32_t>{5, 3}));
    EXPECT_TRUE(ButtonManager::IsContainsPointer(3));
    ButtonManager::RemovePointerID(9);  // absent: nothing
    ButtonManager::ClearPointerID();
    EXPECT_FALSE(ButtonManager::IsContainsPointer(5));
}

// ---- Images ----

TEST(KitImages, SetNativeMaxSizeShrinksToTheLimitKeepingTheAspectAndNeverEnlarges) {
    struct Case {
        int32_t width, height;
        Vector2 expected;
    };
    // The longer side is brought to 64 and the other follows: 200 x 100 is scaled by 0.32 to 64 x
    // 32. A 50 x 40 sprite is under the limit, so the rect takes its native size, although it
    // started at 10 x 10.
    const Case cases[] = {
        {200, 100, {64, 32}}, {100, 200, {32, 64}}, {50, 40, {50, 40}}, {100, 100, {64, 64}}, {64, 64, {64, 64}},
    };
    auto canvas = &uikit::MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        auto& image = uikit::MakeRect(*canvas, "Icon", {}, {10, 10}).AddComponent<Tonvale::UI::CImage>();
        image.SetSprite(SpriteOfSize(c.width, c.height));
        image.SetNativeMaxSize(64);
        EXPECT_EQ(image.GetRectTransform()->SizeDelta(), c.expected);
    }
    auto& empty = uikit::MakeRect(*canvas, "Empty", {}, {10, 20}).AddComponent<Tonvale::UI::CImage>();
    // Without a sprite there is no native size to work from, and the rect stays as it was.
    empty.SetNativeMaxSize(64);
    EXPECT_EQ(empty.GetRectTransform()->SizeDelta(), (Vector2{10, 20}));
}

class ImageToNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto canvas = &uikit::MakeCanvas();
        auto object = GameObject::CreateUI("Number", canvas);
        object->SetActive(false);  // fields first, as a template sets them
        number = &object->AddComponent<Tonvale::UI::ImageToNumber>();
        number->TargetSprite = SpriteOfSize(100, 10);
        number->Width = 10;
        number->Height = 12;
        object->SetActive(true);
    }
    // Position 0 is the units digit, so positions count from the right of the number, while the
    // children are laid out from the left.
    bool Shown(int pos) const { return number->images[pos]->GetGameObject().ActiveSelf(); }
    float Offset(int pos) const { return number->materials[pos]->mainTextureOffset.x; }

    TestHost host;
    Tonvale::UI::ImageToNumber* number = nullptr;
};

TEST_F(ImageToNumberTest, BuildsFiveDigitsHighestPositionFirst) {
    GameObject& object = number->GetGameObject();
    ASSERT_EQ(object.ChildCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Child 0 is position 4 and child 4 is position 0. Reversing this order would show the
        // number backwards.
        EXPECT_EQ(object.GetChild(i)->name, "_image." + std::to_string(4 - i));
        EXPECT_EQ(number->images[4 - i].Get(), object.GetChild(i)->GetComponent<Image>());
        EXPECT_EQ(number->images[i]->GetRectTransform()->SizeDelta(), (Vector2{10, 12}));
        EXPECT_EQ(number->images[i]->GetSprite(), number->TargetSprite);
        EXPECT_EQ(number->images[i]->material, number->materials[i]);
    }
    EXPECT_NE(number->materials[0], number->materials[1]);  // a private copy each
}

TEST_F(ImageToNumberTest, ShowsTheDigitsOfTheValueAndHidesLeadingZeros) {
    number->Value = 1207;
    host.Step();
    // Indexed by position, so 1207 reads 7, 0, 2, 1. A digit d starts at d tenths of the strip's
    // width, which is why the scale shows a tenth of it. The zero in the tens place stays visible
    // because a higher digit follows it.
    const float expected[] = {0.7f, 0.0f, 0.2f, 0.1f};
    for (int pos = 0; pos < 4; ++pos) {
        SCOPED_TRACE(pos);
        EXPECT_TRUE(Shown(pos));
        EXPECT_FLOAT_EQ(Offset(pos), expected[pos]);
        EXPECT_EQ(number->materials[pos]->mainTextureScale, (Vector2{0.1f, 1.0f}));
    }
    EXPECT_FALSE(Shown(4));

    number->Value = 0;
    host.Step();
    // For 0 every position counts as a leading zero, so the number is blank and not a single 0.
    for (int pos = 0; pos < 5; ++pos) EXPECT_FALSE(Shown(pos)) << pos;

    number->Value = 123456;  // only the lowest five digits appear
    host.Step();
    EXPECT_TRUE(Shown(4));
    // 123456 leaves 23456: position 4 holds 2 and position 0 holds 6.
    EXPECT_FLOAT_EQ(Offset(4), 0.2f);
    EXPECT_FLOAT_EQ(Offset(0), 0.6f);
}

// ---- Toggle decorators ----

TEST(KitToggles, DecoratorsFollowTheirToggle) {
    TestHost host;
    auto canvas = &uikit::MakeCanvas();
    auto onSprite = SpriteOfSize(4, 4);
    auto offSprite = SpriteOfSize(8, 8);

    auto& exObject = uikit::MakeRect(*canvas, "Ex", {}, {10, 10});
    // The object stays inactive until its fields are wired, as the decorators look at them when
    // they come alive.
    exObject.SetActive(false);
    auto& ex = exObject.AddComponent<VodiVoza::UI::ToggleEx>();
    ex.RectIsOn = &uikit::MakeRect(exObject, "On", {}, {10, 10});
    exObject.SetActive(true);

    auto& buttonObject = uikit::MakeRect(*canvas, "Button", {}, {10, 10});
    buttonObject.SetActive(false);
    auto& toggle = buttonObject.AddComponent<Toggle>();
    auto& decorator = buttonObject.AddComponent<Tonvale::UI::ControlToggleButton>();
    decorator.self = &toggle;
    decorator.ImageToggle = &buttonObject.AddComponent<Image>();
    decorator.SpriteOn = onSprite;
    decorator.SpriteOff = offSprite;
    auto& twoRects = buttonObject.AddComponent<Tonvale::UI::ControlToggleButton2>();
    twoRects.self = &toggle;
    twoRects.RectOn = &uikit::RectOf(uikit::MakeRect(buttonObject, "RectOn", {}, {1, 1}));
    twoRects.RectOff = &uikit::RectOf(uikit::MakeRect(buttonObject, "RectOff", {}, {1, 1}));
    // Its self field is left unset on purpose, unlike the two decorators above, to exercise the
    // search on its own object.
    auto& texts = buttonObject.AddComponent<Tonvale::UI::ControlToggleText>();
    texts.ObjectOn = &uikit::MakeRect(buttonObject, "TextOn", {}, {1, 1});
    texts.ObjectOff = &uikit::MakeRect(buttonObject, "TextOff", {}, {1, 1});
    buttonObject.SetActive(true);
    EXPECT_EQ(texts.self.Get(), &toggle);  // found on its own object

    for (bool isOn : {false, true}) {
        SCOPED_TRACE(isOn);
        // ToggleEx is a toggle itself and needs its own call, while the one call on toggle drives
        // the three decorators that share it.
        ex.SetIsOn(isOn);
        toggle.SetIsOn(isOn);
        EXPECT_EQ(ex.RectIsOn->ActiveSelf(), isOn);
        EXPECT_EQ(decorator.ImageToggle->GetSprite(), isOn ? onSprite : offSprite);
        EXPECT_EQ(twoRects.RectOn->GetGameObject().ActiveSelf(), isOn);
        EXPECT_EQ(twoRects.RectOff->GetGameObject().ActiveSelf(), !isOn);
        EXPECT_EQ(texts.ObjectOn->ActiveSelf(), isOn);
        EXPECT_EQ(texts.ObjectOff->ActiveSelf(), !isOn);
    }
}

}  // namespace
