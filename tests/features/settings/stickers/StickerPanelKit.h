#pragma once

// The sticker panel over a preview field of its own, in a running game with a signed-in player who holds
// some stickers, and the loopback server as the API host.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/settings/stickers/ControlStickerParts.h"
#include "features/settings/stickers/ControlStickerSetting.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/Sticker.h"
#include "models/items/UserItem.h"
#include "models/items/UserStickerInfo.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace stickertest {

using Tonvale::UI::ControlStickerSetting;
namespace Models = Tonvale::Models;

// A sticker template: a coloured square image of 120 units on the turned part.
void StickerPanelTemplate(engine::GameObject& root, engine::Color colour);

// Stickers s0 to s11 (orders 11 down to 0); the player holds s0 to s10, s11 is not held. Only "nofile" has
// no template.
class StickerPanelTest : public accounttest::AccountPopupTest {
protected:
    static constexpr int StickerCount = 12;

    void SetUp() override;

    static std::string Key(int i);

    // The presets of the account, as layout texts.
    void SetPresets(const std::vector<std::string>& layouts);
    // A layout of the given stickers, each {key, front}.
    static std::string Layout(const std::vector<std::pair<int, bool>>& placed);

    // The preview field and the panel on the current scene, the preview loaded and the panel opened.
    ControlStickerSetting& OpenPanel();
    static engine::GameObject& StickerChild(engine::GameObject& parent, const char* name);

    std::vector<std::string> LayoutKeys() const;
    // Chooses the sticker as a tap on it does, and steps until the editor is open.
    void Choose(int index);

    Tonvale::UI::ControlIngamePanel* preview = nullptr;
    Tonvale::UI::ControlPreventTouch* blocker = nullptr;
    ControlStickerSetting* panel = nullptr;
};

}  // namespace stickertest
