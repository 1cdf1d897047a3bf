/*
 * Drives the text and number entry popups through simulated taps and keys, then reads what each
 * one hands back once it has closed. The tests on the fixture follow one path: show a popup and
 * keep the returned operation, step the host, fill the field, press a button by its scene path,
 * step again, and check the results through the operation. The number parser is also tested
 * directly, without a scene or popup.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/ui/InputField.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupInput.h"
#include "frame/popups/PopupInputString.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupSetNumber.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::UI::PopupInput;
using Tonvale::UI::PopupInputArgs;
using Tonvale::UI::PopupInputString;
using Tonvale::UI::PopupInputStringArgs;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupSetNumber;
using Tonvale::UI::PopupSetNumberArgs;
using VodiVoza::UI::IndicatorFlags;

class InputPopups : public frametest::FrameTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, as the game start and the scene switch build on it.
        FrameTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
    }

    // Gives null both when no popup is current and when the current one is of another type, so
    // callers check it before use, and a null after a press means that T is no longer on top.
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // The popup's short name goes behind "POPUP.", so "input" and "ButtonYes" give
    // Root/Canvas/PopupManager/POPUP.input/Panel/ButtonYes.
    static std::string ButtonPath(std::string_view popup, std::string_view button) {
        return "Root/Canvas/PopupManager/POPUP." + std::string(popup) + "/Panel/" + std::string(button);
    }
};

TEST_F(InputPopups, InputStringOkOnAnEmptyFieldConfirmsAnEmptyText) {
    auto operation = PopupManager::ShowPopupAsync<PopupInputString>(PopupInputStringArgs("prompt", PopupInputStringArgs::IntegerNumber),
                                                                    true, IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step();
    PopupInputString* popup = Top<PopupInputString>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->UIDescription->GetText(), "prompt");
    EXPECT_EQ(popup->TextInputField->contentType, engine::InputField::ContentType::IntegerNumber);
    ASSERT_TRUE(host.Tap(ButtonPath("inputString", "ButtonOK")));
    host.Step(2);
    ASSERT_TRUE(operation.Popup());
    EXPECT_TRUE(operation.Popup()->Result);
    // An empty text is a value here, distinct from the unset optional that closing leaves behind.
    EXPECT_EQ(operation.Popup()->ResultString, std::optional<std::string>(""));
}

TEST_F(InputPopups, InputStringCloseAndBackKeepTheResultsUnset) {
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "close button");
        auto operation = PopupManager::ShowPopupAsync<PopupInputString>(PopupInputStringArgs("key?", PopupInputStringArgs::Standard),
                                                                        true, IndicatorFlags::DO_NOT_OVERRIDE);
        host.Step();
        ASSERT_NE(Top<PopupInputString>(), nullptr);
        // Text is typed first, so that the unset result below shows the field is not taken over on
        // closing.
        Top<PopupInputString>()->TextInputField->SetText("typed");
        if (back) host.TapKey(engine::KeyCode::Escape);
        else ASSERT_TRUE(host.Tap(ButtonPath("inputString", "ButtonClose")));
        host.Step(2);
        ASSERT_TRUE(operation.Popup());
        EXPECT_FALSE(operation.Popup()->Result);
        EXPECT_FALSE(operation.Popup()->ResultString.has_value());
    }
}

TEST_F(InputPopups, InputNoGivesAnEmptyTextAndYesTheField) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        auto operation = PopupManager::ShowPopupAsync<PopupInput>(PopupInputArgs("name?"), true, IndicatorFlags::DO_NOT_OVERRIDE);
        host.Step();
        PopupInput* popup = Top<PopupInput>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->TxtContent->GetText(), "name?");
        // Filled in both passes: on "no" the expected "" then proves that the typed name is
        // dropped, not that the field was empty.
        popup->InputFieldText->SetText("Aria");
        ASSERT_TRUE(host.Tap(ButtonPath("input", yes ? "ButtonYes" : "ButtonNo")));
        host.Step(2);
        ASSERT_TRUE(operation.Popup());
        EXPECT_EQ(operation.Popup()->Result, yes);
        EXPECT_EQ(operation.Popup()->InputText, std::optional<std::string>(yes ? "Aria" : ""));
    }
}

TEST_F(InputPopups, InputBackButtonOfTheYesNoLayoutDoesNothing) {
    auto operation = PopupManager::ShowPopupAsync<PopupInput>(PopupInputArgs("name?"), true, IndicatorFlags::DO_NOT_OVERRIDE);
    host.StepSeconds(1.5);
    ASSERT_NE(Top<PopupInput>(), nullptr);
    ASSERT_TRUE(host.Tap(ButtonPath("input", "ButtonBack")));
    host.Step(2);
    EXPECT_NE(Top<PopupInput>(), nullptr);
}

TEST(PopupSetNumberParsing, SignedThirtyTwoBitDecimalsWithBlanksAround) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    // The limits are tested from both sides: 2147483647 is accepted and 2147483648 refused,
    // likewise -2147483648 and -2147483649. The twenty-digit number would not fit 64 bits either.
    // Blanks may surround a number but not split it, and a fraction is refused, not cut to 1.
    const Case cases[] = {
        {" 12 ", 12},         {"-5", -5},           {"+7", 7},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"1.5", std::nullopt}, {"", std::nullopt},   {"   ", std::nullopt},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"--1", std::nullopt}, {"1 2", std::nullopt}, {"-", std::nullopt}, {"12a", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PopupSetNumber::ParseNumber(c.text), c.expected);
    }
}

TEST_F(InputPopups, SetNumberClosesOnlyOnANumber) {
    auto operation = PopupManager::ShowPopupAsync<PopupSetNumber>(PopupSetNumberArgs("bpm?"), true, IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step();
    PopupSetNumber* popup = Top<PopupSetNumber>();
    ASSERT_NE(popup, nullptr);
    // One popup serves all three texts, so each refusal must leave it open for the next pass; the
    // pointer comparison also rules out a newly opened replacement.
    for (const char* refused : {"1.5", "", "2147483648"}) {
        SCOPED_TRACE(refused);
        popup->InputField->SetText(refused);
        ASSERT_TRUE(host.Tap(ButtonPath("setNumber", "ButtonOk")));
        host.Step(2);
        ASSERT_EQ(Top<PopupSetNumber>(), popup);  // still open
        // Still zero, so a refused text leaves no partial value such as the 1 of "1.5".
        EXPECT_EQ(popup->Result, 0);
    }
    popup->InputField->SetText(" 12 ");
    ASSERT_TRUE(host.Tap(ButtonPath("setNumber", "ButtonOk")));
    host.Step(2);
    EXPECT_EQ(Top<PopupSetNumber>(), nullptr);
    // The operation still gives access to the popup after it has left the top, which is how its
    // result is read.
    ASSERT_TRUE(operation.Popup());
    EXPECT_EQ(operation.Popup()->Result, 12);
}

TEST_F(InputPopups, SetNumberTakesANegativeNumber) {
    auto operation = PopupManager::ShowPopupAsync<PopupSetNumber>(PopupSetNumberArgs("offset?"), true, IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step();
    ASSERT_NE(Top<PopupSetNumber>(), nullptr);
    Top<PopupSetNumber>()->InputField->SetText("-5");
    ASSERT_TRUE(host.Tap(ButtonPath("setNumber", "ButtonOk")));
    host.Step(2);
    ASSERT_TRUE(operation.Popup());
    EXPECT_EQ(operation.Popup()->Result, -5);
}

}  // namespace
