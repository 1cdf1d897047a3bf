// The play-skin panel of the play customisation on the loopback server: the parts list's order, trying a
// part the player does not own, saving, switching presets, leaving with changes, a refused save, and a
// screenshot of the panel over the preview field.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/settings/ControlPanelDetailSetting.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/PopupPlayCustomizeUI.h"
#include "features/settings/playskin/ControlPlaySkinParts.h"
#include "features/settings/playskin/ControlPlaySkinSetting.h"
#include "features/settings/stickers/ControlStickerSetting.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/toasts/ControlToastItem.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/items/UserPlaySkin.h"
#include "play/field/PlaySoundKit.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::ControlPlaySkinSetting;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupPlayCustomize;
using Tonvale::UI::PopupPlayCustomizeArgs;
namespace Models = Tonvale::Models;
using Models::ItemCategoryType;

// Drives the play-skin panel through its buttons and compares several records of one preset: what
// is stored, what is selected for saving, what the preview shows and what the user's list holds.
// The fixture fills the user, the catalogue and the note templates first. A test then calls
// OpenPanel, which sets the two pointers that the other helpers read. A press runs frames until
// the loads are done. Saves go to a canned server reply that has to be registered before the
// question is answered with yes. Sounds and load requests are recorded as they happen, so tests
// take a reading before the step they measure.
constexpr const char* kSkinPanelTestWords[] = {"playnote",        "playbackground", "playscouter",           "playcombojudge", "playgear",
                                          "playpulseeffect", "playoffsetsign", "playspeedchangemarker", "playhiteffect"};

// A preset: the given note and gear parts, the default part elsewhere.
nlohmann::json SkinPanelTestPreset(int number, const std::string& note, const std::string& gear = "playgear.default") {
    // The preset number counts from one, while the user's list, the stored setting and the update
    // address count from zero: number 1 sits at index 0 and is saved through update/0.
    return {{"presetNumber", number},
            {"scouterItemKey", "playscouter.default"},
            {"comboJudgeItemKey", "playcombojudge.default"},
            {"gearItemKey", gear},
            {"noteItemKey", note},
            {"backgroundItemKey", "playbackground.default"},
            {"pulseEffectItemKey", "playpulseeffect.default"},
            {"offsetSignItemKey", "playoffsetsign.default"},
            {"speedChangeMarkerItemKey", "playspeedchangemarker.default"},
            {"hitEffectItemKey", "playhiteffect.default"}};
}

// A note part drawn as a coloured block, so the preview shows which part is loaded.
void SkinPanelTestNote(engine::GameObject& root, engine::Color colour) {
    // The block needs a size of its own to cover any pixels.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 40});
    root.AddComponent<Tonvale::UI::ControlIngameNote>();
    // The screenshot test reads this colour back from the first note in the preview to prove which
    // template was built.
    root.AddComponent<engine::Image>().color = colour;
}

// The catalogue: a default part of every category (held, order 5); note parts "a" (order 3), "b" (1),
// "hideown" (hidden, 2) and "soon" (not released) are held, "c" (0) and "hide" (hidden) are not; the gear
// part "x" is held. Presets: 0 with note "a", 1 with note "b", 2 all default.
class PlaySkinPanel : public accounttest::AccountPopupTest {
protected:
    // The base set-up runs first, because the lines below replace the item lists and presets of
    // the user it provides. All of it has to be in place before a popup opens.
    void SetUp() override {
        AccountPopupTest::SetUp();
        UserConfigs::TutorialGlobalPanelSetting.SetValue(true);
        // The setting outlives a single test, and the preset tests leave it at 1 or 2, so each
        // test puts it back to the first preset.
        UserConfigs::UserPlaySkinPresetIndex.SetValue(0);
        nlohmann::json items = nlohmann::json::array();
        nlohmann::json holdings = nlohmann::json::array();
        int pk = 1;
        // Adds one catalogue item and, if held, the holding that points back at it through ItemPk.
        // A holding's own pk is the item's plus 100: the first item has pk 1 and holding 101.
        auto add = [&](const std::string& key, int category, int order, bool held, bool hidden = false, int state = 1) {
            items.push_back(tests::nodes::Item(
                {{"pk", pk}, {"key", key}, {"category", category}, {"order", order}, {"state", state}, {"isHidden", hidden}}));
            if (held) holdings.push_back(tests::nodes::Holding({{"pk", 100 + pk}, {"ItemPk", pk}}));
            // The number rises for items that are not held too: "playnote.c" takes pk 12, and no
            // holding 112 exists.
            ++pk;
        };
        // Paired by index with the word list at the top: 451 goes with "playnote", 455 with
        // "playgear". The loop runs over this array's length, so a new category needs an entry at
        // the same place in both.
        const int categories[] = {451, 452, 453, 454, 455, 456, 457, 458, 459};
        for (size_t i = 0; i < std::size(categories); ++i) add(std::string(kSkinPanelTestWords[i]) + ".default", categories[i], 5, true);
        add("playnote.a", 451, 3, true);
        add("playnote.b", 451, 1, true);
        // Order 0 would put this part first if order alone decided. Not being held has to push it
        // behind the held parts.
        add("playnote.c", 451, 0, false);
        add("playnote.hide", 451, 0, false, true);
        add("playnote.hideown", 451, 2, true, true);
        // Held and with order 0, so state 0 is the one thing that can keep it out of the list.
        add("playnote.soon", 451, 0, true, false, 0);
        add("playgear.x", 455, 0, true);
        // The text made by dump() is a temporary that lives until the end of the full statement,
        // so the pointer holds for the whole call.
        user->Items = tests::nodes::Records<Models::Item>(items.dump().c_str());
        user->UserItems = tests::nodes::Records<Models::UserItem>(holdings.dump().c_str());
        // Built as a new list and handed over in one assignment once all three presets are in it.
        auto presets = std::make_shared<std::vector<Models::UserPlaySkin>>();
        presets->emplace_back(tests::ParsedJson(SkinPanelTestPreset(1, "playnote.a")));
        presets->emplace_back(tests::ParsedJson(SkinPanelTestPreset(2, "playnote.b")));
        presets->emplace_back(tests::ParsedJson(SkinPanelTestPreset(3, "playnote.default")));
        user->UserPlaySkinList = presets;
        auto& registry = engine::TemplateRegistry::Main();
        // Note parts without a template here, such as "playnote.hideown", are checked in the list
        // but not touched by the tests.
        const std::pair<const char*, engine::Color> notes[] = {{"playnote.default", engine::Color::FromBytes(230, 230, 230, 255)},
                                                               {"playnote.a", engine::Color::FromBytes(90, 200, 255, 255)},
                                                               {"playnote.b", engine::Color::FromBytes(255, 170, 60, 255)},
                                                               {"playnote.c", engine::Color::FromBytes(255, 70, 160, 255)}};
        // The capture copies each colour into its builder. The registry keeps the builders after
        // this local array is gone, so a reference would dangle.
        for (const auto& [key, colour] : notes)
            registry.Register(key, [colour = colour](engine::GameObject& root) { SkinPanelTestNote(root, colour); });
        // Long enough to be still playing when looked at.
        VodiVoza::UI::SceneManager::GetSfxsPool()["sfx/sfx_deco_out"] =
            engine::AudioClip::FromSamples(std::vector<float>(96000, 0.1f), 1, 48000, "sfx/sfx_deco_out");
    }
    // Popups are closed before the base tear-down, while the objects of the base fixture still
    // stand.
    void TearDown() override {
        PopupManager::CloseAllPopup();
        AccountPopupTest::TearDown();
    }

    // Has to be called before the other panel helpers, as they read the two pointers set here
    // without a check. It returns null if the popup did not open, which the tests catch with an
    // assertion.
    ControlPlaySkinSetting* OpenPanel() {
        popup = Open<PopupPlayCustomize>(PopupPlayCustomizeArgs(PopupPlayCustomize::PanelSettingType::PLAYSKIN));
        if (!popup) return nullptr;
        // Reads the popup member, so it comes after both the assignment and the null check.
        Settle();
        panel = popup->ControlPlaySkinSetting.Get();
        return panel;
    }
    // Steps until the touch blocker and the loading overlay are down.
    void Settle() {
        // Waits up to 120 frames for the touch blocker, then runs 20 more frames in any case. A
        // timeout is recorded as a failure but does not stop the test. It reads the popup, so it
        // cannot be used once that has closed.
        EXPECT_TRUE(host.StepUntil([&] { return !popup->UI->ControlPreventTouch->IsPreventActive(); }, 120));
        host.Step(20);
    }
    std::vector<std::string> ListedKeys() const {
        std::vector<std::string> keys;
        // Despite its name, the max index works as a count: it is 5 for the five notes listed.
        // Entries of the item list beyond it are left out.
        for (int32_t i = 0; i < panel->currentItemMaxindex; ++i) keys.push_back(panel->SkinPartsItemList[static_cast<size_t>(i)]->Item()->Key);
        return keys;
    }
    // Finds an entry of the category now listed. An unlisted key records a failure and gives null,
    // so a direct use of the result needs a key known to be in the list. Tests look an entry up
    // again after each change instead of keeping the pointer.
    ControlPlaySkinPartsItem* Entry(const std::string& key) const {
        for (int32_t i = 0; i < panel->currentItemMaxindex; ++i) {
            ControlPlaySkinPartsItem* entry = panel->SkinPartsItemList[static_cast<size_t>(i)].Get();
            if (entry->Item()->Key == key) return entry;
        }
        ADD_FAILURE() << "no entry " << key;
        return nullptr;
    }
    void TouchPart(const std::string& key) {
        ControlPlaySkinPartsItem* entry = Entry(key);
        // A fatal assertion returns from this helper and not from the test, which goes on after
        // the failure.
        ASSERT_TRUE(entry);
        Press(*entry->ButtonSelf);
    }
    void TouchSlot(ControlPlaySkinPartsSlot& slot) { Press(*slot.ButtonSlot); }
    // A click on one of the panel's controls, then the steps until its loads are done.
    void Press(Tonvale::UI::CButton& button) {
        // Invokes the click event itself, with no screen position involved, so this does not test
        // whether a touch could reach the button.
        button.onClick.Invoke();
        // One frame for the click's work to start. Without it the blocker might not be up yet, and
        // the wait in Settle could end at once.
        host.Step();
        Settle();
    }
    // The selection is what a save sends, and the visual info below is what the preview shows.
    // They part when an unowned part is tried: touching "playnote.c" shows c while the selection
    // stays on a.
    std::string SelectedNote() const { return panel->SelectedPlaySkinInfo.PlaySkinNoteKey; }
    std::string ShownNote() const { return panel->VisualPlaySkinInfo.PlaySkinNoteKey; }
    // Reads the look of the button from its sprite, not whether it can be pressed.
    bool SaveLooksActive() const { return panel->ImageButtonSavePreset->GetSprite() == panel->SpriteBtnPurple; }
    // The texts of the toasts on screen.
    static std::vector<std::string> ToastTexts() {
        std::vector<std::string> texts;
        auto* manager = Tonvale::UI::ToastMessageManager::Instance.Get();
        // Without a manager there are no toasts, which counts as an empty list and not as a
        // failure.
        if (!manager) return texts;
        for (int32_t i = 0; i < manager->GetGameObject().ChildCount(); ++i) {
            engine::GameObject* child = manager->GetGameObject().GetChild(i);
            auto* item = child->GetComponent<Tonvale::UI::ControlToastItem>();
            // Inactive children and children that are not toasts are passed over.
            if (item && child->ActiveSelf() && item->TextNormal) texts.push_back(item->TextNormal->text());
        }
        return texts;
    }

    // Both pointers are plain and do not own their objects. They are null until OpenPanel runs and
    // must not be used after the popup has closed.
    PopupPlayCustomize* popup = nullptr;
    ControlPlaySkinSetting* panel = nullptr;
};

TEST_F(PlaySkinPanel, OwnedPartsComeFirstByOrderAndHiddenOnesOnlyWhenOwned) {
    ASSERT_TRUE(OpenPanel());
    EXPECT_EQ(panel->currentItemCategory, ItemCategoryType::PLAY_NOTE);
    // The held parts come by order: b (1), hideown (2), a (3), default (5). The unowned c follows
    // in spite of its order 0. The unowned hidden part and the unreleased one are missing.
    EXPECT_EQ(ListedKeys(), (std::vector<std::string>{"playnote.b", "playnote.hideown", "playnote.a", "playnote.default", "playnote.c"}));
    // The stored part is marked used and selected and fills the detail area; the note slot is current.
    EXPECT_TRUE(Entry("playnote.a")->isUsed());
    EXPECT_TRUE(Entry("playnote.a")->isSelected());
    EXPECT_TRUE(Entry("playnote.c")->isLock());
    EXPECT_EQ(panel->LabelItemTitle->text(), Entry("playnote.a")->Item()->Name());
    EXPECT_EQ(panel->currentPlaySkinPartsSlot.Get(), panel->PlaySkinPartsSlotPlayNote.Get());
    EXPECT_FALSE(panel->GetCurrentPlaySkinPartsSlot(static_cast<ItemCategoryType>(450))) << "stickers have no slot";
    EXPECT_EQ(panel->PlaySkinPartsSlotPlayNote->Item()->Key, "playnote.a");
    EXPECT_EQ(panel->PlaySkinPartsSlotPlayGear->Item()->Key, "playgear.default");
    EXPECT_GT(engine::Content::RequestCount("preview_playnote.a"), 0) << "the slot's picture";
    EXPECT_FALSE(SaveLooksActive());

    // The stored part touched again: the preview shows it already, so only the slot is set up again.
    const int32_t partLoads = engine::Content::RequestCount("playnote.a");
    // The counts keep growing and opening the panel has already added to them, so the checks
    // compare with these readings and not with zero.
    const int32_t pictureLoads = engine::Content::RequestCount("preview_playnote.a");
    TouchPart("playnote.a");
    EXPECT_EQ(engine::Content::RequestCount("playnote.a"), partLoads);
    EXPECT_GT(engine::Content::RequestCount("preview_playnote.a"), pictureLoads);

    // Another category, and back: the entry of the selection is marked though it is not the stored one.
    TouchPart("playnote.b");
    TouchSlot(*panel->PlaySkinPartsSlotPlayGear);
    // Held parts again by order: x has 0, the default has 5.
    EXPECT_EQ(ListedKeys(), (std::vector<std::string>{"playgear.x", "playgear.default"}));
    EXPECT_EQ(panel->LabelPartsTitle->text(), Tonvale::L::Get("word.playgear"));
    TouchSlot(*panel->PlaySkinPartsSlotPlayNote);
    EXPECT_TRUE(Entry("playnote.b")->isSelected());
    EXPECT_FALSE(Entry("playnote.a")->isSelected());
}

TEST_F(PlaySkinPanel, AnUnownedPartIsOnlyTriedAndALaterSaveKeepsTheOwnedPart) {
    ASSERT_TRUE(OpenPanel());
    // Read just before the touch, so that exactly one more request can be told apart from none and
    // from two.
    const int32_t loadsBefore = engine::Content::RequestCount("playnote.c");
    TouchPart("playnote.c");
    EXPECT_EQ(engine::Content::RequestCount("playnote.c"), loadsBefore + 1) << "the preview shows the touched part";
    EXPECT_EQ(ShownNote(), "playnote.c");
    EXPECT_EQ(SelectedNote(), "playnote.a");
    // The slot follows the selection and not the preview, so trying a part leaves its picture
    // alone.
    EXPECT_EQ(panel->PlaySkinPartsSlotPlayNote->Item()->Key, "playnote.a");
    EXPECT_TRUE(panel->ButtonObtain->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->LabelObtain->text().empty());
    EXPECT_FALSE(SaveLooksActive()) << "nothing that a save would send has changed";
    EXPECT_TRUE(Entry("playnote.c")->isSelected());
    // Touched again, it is shown already: nothing loads.
    TouchPart("playnote.c");
    // The panel compares the touched part with what is shown. The parts popup behaves differently:
    // there a second touch on an unowned part loads it again.
    EXPECT_EQ(engine::Content::RequestCount("playnote.c"), loadsBefore + 1);

    // An owned gear part, then the save: the note stays the owned one.
    TouchSlot(*panel->PlaySkinPartsSlotPlayGear);
    TouchPart("playgear.x");
    // The obtain button goes away as soon as the touched part is an owned one.
    EXPECT_FALSE(panel->ButtonObtain->GetGameObject().ActiveSelf());
    EXPECT_TRUE(SaveLooksActive());
    // The reply carries the preset as it stands after the save, with note a and gear x. It is
    // registered before the press, so the request finds it.
    server.On("POST", "/api/userplayskin/update/0", apitest::Reply({{"userPlaySkin", SkinPanelTestPreset(1, "playnote.a", "playgear.x")}}));
    // Taken before the press, so that waiting for one more request means this save and no earlier
    // traffic.
    const size_t sent = server.RequestCount();
    Press(*panel->ButtonSavePreset);
    // The text reads "(none)" while no question is on screen.
    ASSERT_TRUE(StepUntil([] { return TopText() != "(none)"; }, 30));
    EXPECT_EQ(TopText(), Tonvale::L::Get("popup.livecontrol.savedecoyesno"));
    Answer(true);
    ASSERT_TRUE(WaitForRequests(sent + 1));
    Settle();
    // The preview was showing c until the save, yet the request has to carry the owned note.
    EXPECT_EQ(server.LastRequest().Field("noteItemKey"), "playnote.a");
    EXPECT_EQ(server.LastRequest().Field("gearItemKey"), "playgear.x");
    // The save has to reach both the user's list and the panel's own copy of the stored preset. If
    // the copy stayed behind, the panel would go on reporting changes.
    EXPECT_EQ((*user->UserPlaySkinList)[0].PlaySkinInfo.PlaySkinGearKey, "playgear.x");
    EXPECT_EQ(panel->UsedPlaySkinInfo.PlaySkinGearKey, "playgear.x");
    EXPECT_EQ(ShownNote(), "playnote.a") << "the saved preset is shown again";
    EXPECT_FALSE(SaveLooksActive());
}

TEST_F(PlaySkinPanel, SwitchingPresetsPlaysTheCueAndToastsTheNumberOrAsksFirstWithChanges) {
    ASSERT_TRUE(OpenPanel());
    // Reading the played sounds also empties the record. The result is dropped here to clear out
    // what opening the panel played.
    playsound::PlayedSfx();
    // The preset in use: nothing happens.
    Press(*panel->ButtonPresetList[0]);
    host.Step(2);
    EXPECT_TRUE(playsound::PlayedSfx().empty());

    // Invoked directly, because Press would run more than 20 frames before the test could look at
    // the sound and the toast.
    panel->ButtonPresetList[1]->onClick.Invoke();
    host.Step();
    // The clip from the set-up holds 96000 samples at 48000 a second, so it lasts two seconds and
    // is still playing one frame after the click.
    const std::vector<std::string> played = playsound::PlayedSfx();
    EXPECT_NE(std::find(played.begin(), played.end(), "sfx/sfx_deco_out"), played.end());
    // The toast shows for a short while: watched frame by frame.
    std::vector<std::string> toasts;
    for (int frame = 0; frame < 120; ++frame) {
        // A toast is collected again in each frame it stays up. The repeats do no harm, since the
        // check below looks for one match.
        host.Step();
        for (const std::string& text : ToastTexts()) toasts.push_back(text);
    }
    Settle();
    EXPECT_EQ(UserConfigs::UserPlaySkinPresetIndex.Value(), 1);
    EXPECT_EQ(panel->currentPresetIndex, 1);
    EXPECT_EQ(SelectedNote(), "playnote.b");
    // The toast counts presets from one: index 1 is announced as 2.
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), Tonvale::L::Get("global.presetsaveindex", 2)), toasts.end());
    EXPECT_EQ(panel->ImageButtonPresetList[1]->GetSprite(), panel->SpritePresetSelected);
    EXPECT_EQ(panel->ImageButtonPresetList[0]->GetSprite(), panel->SpritePresetUnSelected);

    // With a change the question comes first, without the cue; no discards the change and switches.
    TouchPart("playnote.a");
    // Empties the record, so that the later reading holds just the sounds played from the press
    // onwards.
    playsound::PlayedSfx();
    const size_t sent = server.RequestCount();
    Press(*panel->ButtonPresetList[2]);
    ASSERT_TRUE(StepUntil([] { return TopText() != "(none)"; }, 30));
    EXPECT_EQ(TopText(), Tonvale::L::Get("popup.livecontrol.savedecoyesno"));
    const std::vector<std::string> asked = playsound::PlayedSfx();
    EXPECT_EQ(std::find(asked.begin(), asked.end(), "sfx/sfx_deco_out"), asked.end());
    Answer(false);
    Settle();
    // Answering no sends nothing. The change to note a is dropped, and the list still has b at
    // index 1.
    EXPECT_EQ(server.RequestCount(), sent);
    EXPECT_EQ(UserConfigs::UserPlaySkinPresetIndex.Value(), 2);
    EXPECT_EQ(SelectedNote(), "playnote.default");
    EXPECT_EQ((*user->UserPlaySkinList)[1].PlaySkinInfo.PlaySkinNoteKey, "playnote.b");
}

TEST_F(PlaySkinPanel, ClosingWithChangesAsksAndYesSavesAndReloadsThePreview) {
    ASSERT_TRUE(OpenPanel());
    TouchPart("playnote.b");
    server.On("POST", "/api/userplayskin/update/0", apitest::Reply({{"userPlaySkin", SkinPanelTestPreset(1, "playnote.b")}}));
    // Pooled templates are built once, so a reload shows as a new gear instance while the popup is open.
    engine::Ref<Tonvale::UI::ControlIngamePlaySkinParts> parts = popup->ControlIngamePanelBase->ControlIngamePlaySkinParts;
    ASSERT_TRUE(parts);
    // Kept for its address alone, to be compared with later instances. It is not read through once
    // the reload may have replaced the gear.
    const Tonvale::UI::ControlIngameGear* shownGear = parts->ControlIngameGear.Get();
    ASSERT_NE(shownGear, nullptr);
    bool gearReloaded = false;
    const size_t sent = server.RequestCount();
    Tap(*popup->UI->ButtonBack);
    ASSERT_TRUE(StepUntil([] { return TopText() != "(none)"; }, 30));
    EXPECT_EQ(TopText(), Tonvale::L::Get("popup.livecontrol.savedecoyesno"));
    Answer(true);
    ASSERT_TRUE(WaitForRequests(sent + 1));
    EXPECT_EQ(server.LastRequest().Field("noteItemKey"), "playnote.b");
    // Looks in each frame, because the new gear exists only between the reload and the closing of
    // the popup. Popup and parts are tested before the parts are read, as both go away on closing.
    // The assertion holds when that happens within 240 frames.
    ASSERT_TRUE(StepUntil([&] {
        if (!PopupManager::IsPopupOpend<PopupPlayCustomize>() || !parts) return true;
        if (parts->ControlIngameGear && parts->ControlIngameGear.Get() != shownGear) gearReloaded = true;
        return false;
    }, 240));
    // The popup is closed by now, so just the user's data and the flag are read, not the panel.
    EXPECT_EQ((*user->UserPlaySkinList)[0].PlaySkinInfo.PlaySkinNoteKey, "playnote.b");
    EXPECT_TRUE(gearReloaded) << "all nine preview parts reloaded";
}

TEST_F(PlaySkinPanel, ARefusedSaveShowsTheServersMessageAndKeepsTheSelection) {
    ASSERT_TRUE(OpenPanel());
    // The owned b and then the unowned c set three values apart: a is stored, b is selected, c is
    // shown. A refusal has to leave all three as they are.
    TouchPart("playnote.b");
    TouchPart("playnote.c");
    server.On("POST", "/api/userplayskin/update/0", accounttest::Refusal("preset refused"));
    const size_t sent = server.RequestCount();
    Press(*panel->ButtonSavePreset);
    ASSERT_TRUE(StepUntil([] { return TopText() != "(none)"; }, 30));
    Answer(true);
    ASSERT_TRUE(WaitForRequests(sent + 1));
    // Waits for the message itself, since the request is counted before its refusal is on screen.
    ASSERT_TRUE(StepUntil([] { return TopText() == "preset refused"; }, 60));
    DismissAlert();
    Settle();
    EXPECT_EQ(SelectedNote(), "playnote.b");
    EXPECT_EQ(ShownNote(), "playnote.c");
    EXPECT_EQ(panel->UsedPlaySkinInfo.PlaySkinNoteKey, "playnote.a");
    EXPECT_EQ((*user->UserPlaySkinList)[0].PlaySkinInfo.PlaySkinNoteKey, "playnote.a");
    // The selected b still differs from the stored a, so there is something left to save.
    EXPECT_TRUE(SaveLooksActive());
    EXPECT_TRUE(Entry("playnote.c")->isSelected());

    // A refused save on a preset switch keeps the preset being edited.
    Press(*panel->ButtonPresetList[1]);
    // The refusal registered above answers this second save as well.
    ASSERT_TRUE(StepUntil([] { return TopText() != "(none)"; }, 30));
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return TopText() == "preset refused"; }, 60));
    // The first alert was dismissed earlier, so the message seen here comes from the second
    // refusal.
    DismissAlert();
    Settle();
    EXPECT_EQ(UserConfigs::UserPlaySkinPresetIndex.Value(), 0);
    EXPECT_EQ(SelectedNote(), "playnote.b");
}

TEST_F(PlaySkinPanel, HidingTheControlsLeavesTheBarePreviewAndTheShowButton) {
    ASSERT_TRUE(OpenPanel());
    // Placed in the pool before the click, which looks for it there.
    VodiVoza::UI::SceneManager::GetSfxsPool()["sfx/sfx_recommend_option"] =
        engine::AudioClip::FromSamples(std::vector<float>(96000, 0.1f), 1, 48000, "sfx/sfx_recommend_option");
    playsound::PlayedSfx();
    // Invoked directly so that the sound is read one frame later, before the hiding has run its
    // course.
    panel->ButtonHideAllUI->onClick.Invoke();
    host.Step();
    // Compares the whole record, so a second sound would fail the test as well as a missing one.
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_recommend_option"});
    Settle();
    EXPECT_TRUE(panel->ButtonShowAllUI->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->ButtonHideAllUI->GetGameObject().ActiveSelf());
    for (const auto& group : panel->AnimationList) {
        // Both values matter: a group with alpha 0 is invisible but would still catch touches
        // while it blocks raycasts.
        const auto* canvasGroup = group->GetGameObject().GetComponent<engine::CanvasGroup>();
        EXPECT_FLOAT_EQ(canvasGroup->alpha, 0.0f);
        EXPECT_FALSE(canvasGroup->blocksRaycasts) << "hidden controls take no touches";
    }
    Press(*panel->ButtonShowAllUI);
    EXPECT_FALSE(panel->ButtonShowAllUI->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->ButtonHideAllUI->GetGameObject().ActiveSelf());
    for (const auto& group : panel->AnimationList) EXPECT_FLOAT_EQ(group->GetGameObject().GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(PlaySkinPanel, ScreenshotOfThePanelOverThePreview) {
    // Set before the panel opens, so that the size is in place when it is laid out.
    Tonvale::Util::convertedWidth = 1280.0f;
    Tonvale::Util::convertedHeight = 720.0f;
    ASSERT_TRUE(OpenPanel());
    // Only the panel shown is drawn: the panels never opened are put away.
    popup->ControlPanelDetailSetting->GetGameObject().SetActive(false);
    popup->ControlStickerSetting->GetGameObject().SetActive(false);
    TouchPart("playnote.c");
    // Extra frames after the touch, so the picture is taken of a settled screen.
    host.Step(30);
    const std::string path = tests::TestFolders::Root() + "/playskin-panel.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // The variable is optional and null when unset. When it is set, a second copy goes to that
    // folder, and a failure to write it does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/playskin-panel.png");
    // Loads the written file back, so the pixel checks cover the saved picture and not the live
    // screen.
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The preview holds the tried part's notes.
    ASSERT_FALSE(popup->ControlIngamePanelBase->ControlIngameNoteList.empty());
    const auto* note = popup->ControlIngamePanelBase->ControlIngameNoteList[0]->GetGameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(note);
    // The colour registered for "playnote.c": the preview has built the tried part and not the
    // selected a.
    EXPECT_EQ(note->color, engine::Color::FromBytes(255, 70, 160, 255));
    // The touched entry's selected mark and the inactive obtain button are drawn.
    auto pixel = [&](const engine::GameObject& object) {
        const engine::Rect rect = engine::TestHost::ScreenRect(object);
        return shot->GetPixel(static_cast<int32_t>(rect.x + rect.width * 0.5f), static_cast<int32_t>(rect.y + rect.height * 0.5f));
    };
    const engine::Color mark = pixel(Entry("playnote.c")->RectSelected->GetGameObject());
    // Channels run from 0 to 1, so 0.85 is about 217 of 255. The margin of 0.3 over green tells
    // pink from white, which would pass the first check.
    EXPECT_GT(mark.r, 0.85f) << "the accent's pink";
    EXPECT_GT(mark.r, mark.g + 0.3f);
    // Its face left of the label: the inactive card-coloured chip, as the part has no route to obtain it.
    EXPECT_EQ(panel->ImageButtonObtain->GetSprite(), panel->SpriteBtnDisable);
    const engine::Rect button = engine::TestHost::ScreenRect(panel->ImageButtonObtain->GetGameObject());
    // Twelve pixels in from the left edge at mid height, because the centre may fall on the
    // label's text.
    const engine::Color obtain = shot->GetPixel(static_cast<int32_t>(button.x + 12), static_cast<int32_t>(button.y + button.height * 0.5f));
    EXPECT_LT(obtain.r, 0.3f) << "not the accent";
    // Blue has to lead red by about 26 of 255, which a neutral grey would not do.
    EXPECT_GT(obtain.b, obtain.r + 0.1f);
}

}  // namespace
