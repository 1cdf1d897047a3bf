/*
 * Builds the account data and the scene that the sticker tests run on. Records are written as JSON
 * and parsed into the user's collections, so the panel meets them in the form of server data. A
 * test first sets the presets and then calls OpenPanel, which loads the chosen one into the
 * preview and opens the panel over it. That call also fills the shared preview, blocker and panel
 * pointers, which are null before it and which Choose and LayoutKeys depend on.
 */
#include "features/settings/stickers/StickerPanelKit.h"

namespace stickertest {

void StickerPanelTemplate(engine::GameObject& root, engine::Color colour) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 120});
    auto& sticker = root.AddComponent<Tonvale::UI::ControlSticker>();
    auto main = engine::GameObject::CreateUI("RectMain", &root);
    // The image is a child of RectMain, so scaling or turning RectMain carries the picture along
    // and leaves the root's own transform alone.
    sticker.RectMain = engine::RectTransformOf(*main);
    auto image = engine::GameObject::CreateUI("ImageMain", main.Get());
    engine::RectTransformOf(*image)->SetSizeDelta({120, 120});
    auto& picture = image->AddComponent<engine::Image>();
    picture.color = colour;
    sticker.ImageMain = &picture;
}

void StickerPanelTest::SetUp() {
    AccountPopupTest::SetUp();
    // Stored positions are fractions of this size: a frame moved to x = 320 is saved as 320 / 1280
    // = 0.25. Changing it breaks the position values that the tests expect.
    Tonvale::Util::convertedWidth = 1280.0f;
    Tonvale::Util::convertedHeight = 720.0f;
    auto& registry = engine::TemplateRegistry::Main();
    nlohmann::json items = nlohmann::json::array();
    nlohmann::json holdings = nlohmann::json::array();
    nlohmann::json stickers = nlohmann::json::array();
    for (int i = 0; i < StickerCount; ++i) {
        const std::string key = Key(i);
        // Each sticker gets its own colour. Red reaches 40 + 18 * 11 = 238 for the last one; a
        // thirteenth would give 256, which wraps to 0 in a byte.
        const engine::Color colour = engine::Color::FromBytes(static_cast<uint8_t>(40 + 18 * i), 200, static_cast<uint8_t>(230 - 15 * i), 255);
        // The colour is captured by value because the template function runs long after this pass
        // of the loop has ended.
        registry.Register("sticker_" + key, [colour](engine::GameObject& root) { StickerPanelTemplate(root, colour); });
        items.push_back(tests::nodes::Item({{"pk", i + 1}, {"key", key}, {"category", 450}, {"state", 1}, {"order", StickerCount - 1 - i}}));
        // A holding points to its item through ItemPk, which must match the i + 1 given as pk
        // above. The last sticker gets none and therefore shows as locked.
        if (i < StickerCount - 1) holdings.push_back(tests::nodes::Holding({{"pk", 100 + i}, {"ItemPk", i + 1}}));
        stickers.push_back(tests::nodes::Sticker({{"stickerItemKey", key}, {"belongs", {0}}}));
    }
    // Order -1 lists this held sticker ahead of the others, whose orders start at 0.
    items.push_back(tests::nodes::Item({{"pk", 99}, {"key", "playdeco.nofile"}, {"category", 450}, {"state", 1}, {"order", -1}}));
    holdings.push_back(tests::nodes::Holding({{"pk", 199}, {"ItemPk", 99}}));
    stickers.push_back(tests::nodes::Sticker({{"stickerItemKey", "playdeco.nofile"}, {"belongs", {0}}}));
    user->Items = tests::nodes::Records<Models::Item>(items.dump().c_str());
    user->UserItems = tests::nodes::Records<Models::UserItem>(holdings.dump().c_str());
    user->Stickers = tests::nodes::Records<Models::Sticker>(stickers.dump().c_str());
    Tonvale::UserConfigs::UserStickerInfoIndex.SetValue(0);
}

std::string StickerPanelTest::Key(int i) { return "playdeco.s" + std::to_string(i); }

// Replaces the whole collection. Preset numbers start at 1 while the collection is indexed from 0,
// so the second layout is element 1 with number 2.
void StickerPanelTest::SetPresets(const std::vector<std::string>& layouts) {
    auto presets = std::make_shared<std::vector<Models::UserStickerInfo>>();
    int number = 1;
    for (const std::string& layout : layouts)
        presets->emplace_back(tests::ParsedJson(nlohmann::json{{"playDecoPlaceData", layout}, {"presetNumber", number++}}));
    user->UserStickerInfo = presets;
}

std::string StickerPanelTest::Layout(const std::vector<std::pair<int, bool>>& placed) {
    nlohmann::json list = nlohmann::json::array();
    // Positions step by a tenth: s0 lies at -0.3, s2 at -0.1 and s10 at 0.7. Tests compare against
    // -0.3 to recognise an unedited s0.
    for (const auto& [index, front] : placed) list.push_back({{"Key", Key(index)}, {"Layer", front}, {"PositionX", 0.1 * index - 0.3}});
    return nlohmann::json{{"ListInfo", list}}.dump();
}

ControlStickerSetting& StickerPanelTest::OpenPanel() {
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
    // The panel object stays inactive until its preview and blocker are assigned, so the component
    // first becomes active with both in place.
    panelObject.SetActive(false);
    panel = &panelObject.AddComponent<ControlStickerSetting>();
    panel->ControlIngamePanelBase = preview;
    panel->ControlPreventTouch = blocker;
    panelObject.SetActive(true);
    // The preview must have its stickers before the panel opens on it. These checks are EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(RunTask(preview->UserStickerLoad()));
    EXPECT_TRUE(RunTask(panel->OpenSetting()));
    host.Step();
    return *panel;
}

engine::GameObject& StickerPanelTest::StickerChild(engine::GameObject& parent, const char* name) {
    engine::GameObject& child = *engine::GameObject::CreateUI(name, &parent);
    engine::RectTransformOf(child)->Stretch();
    return child;
}

std::vector<std::string> StickerPanelTest::LayoutKeys() const {
    std::vector<std::string> keys;
    for (const auto& info : preview->StickerInfoList.ListInfo) keys.push_back(info.Key);
    return keys;
}

// The sticker must already be placed, since its view is fetched from the preview. The wait ends
// when the blocker stops holding touches, or after 120 steps; callers check the resulting state
// themselves.
void StickerPanelTest::Choose(int index) {
    panel->OnClickStickerItem(preview->GetControlSticker(Key(index)));
    StepUntil([&] { return !blocker->IsPreventActive(); }, 120);
    host.Step(2);
}

}  // namespace stickertest
