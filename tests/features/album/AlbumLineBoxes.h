/*
 * Types each random line of a place into a dialogue's box, language by language, and compares the
 * screen rectangle of the text with that of the scroll view. The caller brings a running host and
 * a built dialogue.
 */
#pragma once

// The album host's line box read as a player reads it: every shipped line of a place, in every language,
// typed to its end, stands whole in the box's view, its first line as well as its last.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/ui/ScrollRect.h"
#include "features/album/scene/ControlAutoScrollReziAlbum.h"
#include "features/album/scene/ControlReziAlbumCharacterDialogue.h"
#include "frame/localisation/FontManager.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "support/DrawnOrder.h"
#include "ui/kit/text/CRichText.h"

namespace albumlines {

inline void ExpectEveryLineStandsWholeInItsBox(engine::TestHost& host, Tonvale::UI::ControlReziAlbumCharacterDialogue& dialogue,
                                               const std::string& place) {
    Tonvale::UI::ControlAutoScrollReziAlbum& box = *dialogue.ControlAutoScrollDialogue;
    ASSERT_TRUE(box.ScrollRect && box.TextDialogue);
    const std::string kept = Tonvale::L::Language();
    // The closing underscore ends the place's name, so that a longer name with the same beginning
    // is not taken for it.
    const std::vector<std::string> keys = Tonvale::L::GetKeyList("lanaalbum.random." + place + "_");
    // Without keys the loops below would check nothing and the test would pass.
    ASSERT_FALSE(keys.empty()) << place;
    for (const char* language : {"en", "ko", "jp", "zh-chs", "zh-cht"}) {
        Tonvale::L::SetLanguage(language);
        Tonvale::UserConfigs::Language.SetValue(language);
        if (const auto* fonts = Tonvale::FontManager::Instance.Get())
            if (const auto font = fonts->GetFontAssetToCurrentLanguage()) box.TextDialogue->font = font;
        for (const std::string& key : keys) {
            SCOPED_TRACE(std::string(language) + " " + key);
            box.ShowAutoScrollDialogue(Tonvale::L::Get(key));
            // A half-typed line is shorter than the whole one and could fit by chance, so
            // measuring waits for the end of typing and two frames more.
            ASSERT_TRUE(host.StepUntil([&] { return !box.IsTyping(); }, 1200));
            host.Step(2);
            const engine::Rect text = engine::TestHost::ScreenRect(box.TextDialogue->GetGameObject());
            const engine::Rect view = engine::TestHost::ScreenRect(box.ScrollRect->GetGameObject());
            EXPECT_TRUE(tests::Within(text, view)) << "\"" << box.TextDialogue->GetText() << "\" is " << text.height << " tall in a view of "
                                                   << view.height;
        }
    }
    // The language was changed in two places, L and the user's settings, so both go back to the
    // one read at the start.
    Tonvale::L::SetLanguage(kept);
    Tonvale::UserConfigs::Language.SetValue(kept);
}

}  // namespace albumlines
