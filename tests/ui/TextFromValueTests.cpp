// A text that a widget writes every frame from a value is made only when there is something new to show.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Text.h"
#include "ui/kit/text/TextFromValue.h"

namespace {

TEST(TextFromValue, MakesTheTextOnlyForANewValueOrWhenAnotherWriterChangedIt) {
    engine::TestHost host;
    auto object = engine::GameObject::CreateUI("Amount");
    auto& text = object->AddComponent<engine::Text>();
    Tonvale::UI::TextFromValue<int> shown;
    int made = 0;
    const auto make = [&](int value) {
        ++made;
        return "x" + std::to_string(value);
    };
    struct Case {
        const char* name;
        int value;
        const char* writtenBetween;  // what another writer puts in first, or null
        int made;
        const char* shows;
    };
    const Case cases[] = {
        {"the first value", 3, nullptr, 1, "x3"},
        {"the same value a frame later", 3, nullptr, 1, "x3"},
        {"a new value", 4, nullptr, 2, "x4"},
        {"the same value over another writer's text", 4, "other", 3, "x4"},
        {"the same value again", 4, nullptr, 3, "x4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.writtenBetween) text.SetText(c.writtenBetween);
        shown.Write(&text, c.value, make);
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(text.GetText(), c.shows);
    }
    shown.Write(nullptr, 5, make);
    EXPECT_EQ(made, 3) << "nothing is made for no text";
}

}  // namespace
