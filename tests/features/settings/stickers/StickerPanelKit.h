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
inline void StickerPanelTemplate(engine::GameObject& root, engine::Color colour) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 120});
    auto& sticker = root.AddComponent<Tonvale::UI::ControlSticker>();
    auto main = engine::GameObject::CreateUI("RectMain", &root);
    sticker.RectMain = engine::RectTransformOf(*main);
    auto image = engine::GameObject::CreateUI("ImageMain", main.Get());
    engine::RectTransformOf(*image)->SetSizeDelta({120, 120});
    auto& picture = image->AddComponent<engine::Image>();
    picture.color = colour;
    sticker.ImageMain = &picture;
}

// Stickers s0 to s11 (orders 11 down to 0); the player holds s0 to s10, s11 is not held. Only "nofile" has
// no template.
class StickerPanelTest : public accounttest::AccountPopupTest {
protected:
    static constexpr int StickerCount = 12;

    void SetUp() override {
        AccountPopupTest::SetUp();
        Tonvale::Util::convertedWidth = 1280.0f;
        Tonvale::Util::convertedHeight = 720.0f;
        auto& registry = engine::TemplateRegistry::Main();
        nlohmann::json items = nlohmann::json::array();
        nlohmann::json holdings = nlohmann::json::array();
        nlohmann::json stickers = nlohmann::json::array();
        for (int i = 0; i < StickerCount; ++i) {
            const std::string key = Key(i);
            const engine::Color colour = engine::Color::FromBytes(static_cast<uint8_t>(40 + 18 * i), 200, static_cast<uint8_t>(230 - 15 * i), 255);
            registry.Register("sticker_" + key, [colour](engine::GameObject& root) { StickerPanelTemplate(root, colour); });
            items.push_back(tests::nodes::Item({{"pk", i + 1}, {"key", key}, {"category", 450}, {"state", 1}, {"order", StickerCount - 1 - i}}));
            if (i < StickerCount - 1) holdings.push_back(tests::nodes::Holding({{"pk", 100 + i}, {"ItemPk", i + 1}}));
            stickers.push_back(tests::nodes::Sticker({{"stickerItemKey", key}, {"belongs", {0}}}));
        }
        items.push_back(tests::nodes::Item({{"pk", 99}, {"key", "playdeco.nofile"}, {"category", 450}, {"state", 1}, {"order", -1}}));
        holdings.push_back(tests::nodes::Holding({{"pk", 199}, {"ItemPk", 99}}));
        stickers.push_back(tests::nodes::Sticker({{"stickerItemKey", "playdeco.nofile"}, {"belongs", {0}}}));
        user->Items = tests::nodes::Records<Models::Item>(items.dump().c_str());
        user->UserItems = tests::nodes::Records<Models::UserItem>(holdings.dump().c_str());
        user->Stickers = tests::nodes::Records<Models::Sticker>(stickers.dump().c_str());
        Tonvale::UserConfigs::UserStickerInfoIndex.SetValue(0);
    }

    static std::string Key(int i) { return "playdeco.s" + std::to_string(i); }

    // The presets of the account, as layout texts.
    void SetPresets(const std::vector<std::string>& layouts) {
        auto presets = std::make_shared<std::vector<Models::UserStickerInfo>>();
        int number = 1;
        for (const std::string& layout : layouts)
            presets->emplace_back(tests::ParsedJson(nlohmann::json{{"playDecoPlaceData", layout}, {"presetNumber", number++}}));
        user->UserStickerInfo = presets;
    }
    // A layout of the given stickers, each {key, front}.
    static std::string Layout(const std::vector<std::pair<int, bool>>& placed) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [index, front] : placed) list.push_back({{"Key", Key(index)}, {"Layer", front}, {"PositionX", 0.1 * index - 0.3}});
        return nlohmann::json{{"ListInfo", list}}.dump();
    }

    // The preview field and the panel on the current scene, the preview loaded and the panel opened.
    ControlStickerSetting& OpenPanel() {
        engine::GameObject& scene = Current<frametest::SceneAlpha>()->GetGameObject();
        engine::GameObject& fieldObject = StickerChild(scene, "ControlIngamePanelBase");
        preview = &fieldObject.AddComponent<Tonvale::UI::ControlIngamePanel>();
        auto& ui = fieldObject.AddComponent<Tonvale::UI::ControlIngamePanelUI>();
        ui.RectViewportBack = engine::RectTransformOf(StickerChild(fieldObject, "RectViewportBack"));
        ui.RectViewportFront = engine::RectTransformOf(StickerChild(fieldObject, "RectViewportFront"));
        ui.RectHiden = engine::RectTransformOf(StickerChild(fieldObject, "RectHiden"));
        ui.RectHiden->GetGameObject().SetActive(false);
        preview->UI = &ui;
        engine::GameObject& blockerObject = StickerChild(scene, "ControlPreventTouch");
        blockerObject.AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
        blocker = &blockerObject.AddComponent<Tonvale::UI::ControlPreventTouch>();
        blockerObject.SetActive(false);
        engine::GameObject& panelObject = *engine::GameObject::CreateUI("ControlStickerSetting", &scene);
        engine::RectTransformOf(panelObject)->SetAnchoredPosition({400, -40});
        engine::RectTransformOf(panelObject)->SetSizeDelta({440, 580});
        panelObject.SetActive(false);
        panel = &panelObject.AddComponent<ControlStickerSetting>();
        panel->ControlIngamePanelBase = preview;
        panel->ControlPreventTouch = blocker;
        panelObject.SetActive(true);
        EXPECT_TRUE(RunTask(preview->UserStickerLoad()));
        EXPECT_TRUE(RunTask(panel->OpenSetting()));
        host.Step();
        return *panel;
    }
    static engine::GameObject& StickerChild(engine::GameObject& parent, const char* name) {
        engine::GameObject& child = *engine::GameObject::CreateUI(name, &parent);
        engine::RectTransformOf(child)->Stretch();
        return child;
    }

    std::vector<std::string> LayoutKeys() const {
        std::vector<std::string> keys;
        for (const auto& info : preview->StickerInfoList.ListInfo) keys.push_back(info.Key);
        return keys;
    }
    // Chooses the sticker as a tap on it does, and steps until the editor is open.
    void Choose(int index) {
        panel->OnClickStickerItem(preview->GetControlSticker(Key(index)));
        StepUntil([&] { return !blocker->IsPreventActive(); }, 120);
        host.Step(2);
    }

    Tonvale::UI::ControlIngamePanel* preview = nullptr;
    Tonvale::UI::ControlPreventTouch* blocker = nullptr;
    ControlStickerSetting* panel = nullptr;
};

}  // namespace stickertest
