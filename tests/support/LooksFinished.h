#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tests {

// Nothing under root that a player would take for unfinished: no missing picture, no row shown as
// "None …", no text past its box.
inline void ExpectLooksFinished(const engine::GameObject& root) {
    for (const auto* image : root.GetComponentsInChildren<engine::Image>()) {
        if (image->GetGameObject().ActiveInHierarchy() && image->GetSprite()) {
            EXPECT_FALSE(image->GetSprite()->IsPlaceholder()) << image->GetGameObject().name;
        }
    }
    for (const auto* text : root.GetComponentsInChildren<engine::Text>()) {
        if (!text->IsActiveAndEnabled()) continue;
        EXPECT_FALSE(text->GetText().starts_with("None ")) << text->GetGameObject().name << " " << text->GetText();
        if (!text->GetText().empty()) {
            EXPECT_TRUE(text->Fits()) << text->GetGameObject().name << " '" << text->GetText() << "'";
        }
    }
}

}  // namespace tests
