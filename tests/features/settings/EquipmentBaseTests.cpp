// The list entries and slots of the customisation screens: marks by ownership, pictures, touches, swaps.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/settings/ControlEquipmentBase.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

namespace Models = Tonvale::Models;
using Tonvale::UI::ControlEquipmentItemBase;
using Tonvale::UI::ControlEquipmentSlotItem;

// Counts the hooks a touch runs.
class EquipmentProbeItem : public ControlEquipmentItemBase {
public:
    // Kept in the order of the calls, so the tests can check the sequence and not just the number.
    std::vector<std::string> calls;
    void ButtonAction() override { calls.push_back("button"); }
    void OnSelectedAction() override { calls.push_back("selected"); }
    // Reads the key of the current item, so it needs an entry that has been set up. For the gear
    // it gives "preview_playgear.neon", the name stored by the fixture.
    std::string ImageItemPath() const override { return "preview_" + Item()->Key; }
};

// Gives the tests a signed-in user with two items, the first held and the second not, and builds
// entries and slots by hand with just the parts they use.
class EquipmentBases : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        user = SignedInUser();
        // The tests pick items by index, while holdings refer to them by pk: index 0 is pk 1, the
        // gear, and index 1 is pk 2, the note. The holding below has ItemPk 1, so the note starts
        // out locked.
        user->Items = tests::nodes::Records<Models::Item>(R"([
            {"pk": 1, "key": "playgear.neon", "category": 455}, {"pk": 2, "key": "playnote.neon", "category": 451}])",
                                                          tests::nodes::Item);
        user->UserItems = tests::nodes::Records<Models::UserItem>(R"([{"pk": 11, "ItemPk": 1, "state": 0}])", tests::nodes::Holding);
        // The gear has a preview picture and the note only a plain one. An entry asks for the
        // preview and so finds none for the note, while a slot loads the note by its plain key.
        assettest::StoreAddressableSprite("preview_playgear.neon");
        assettest::StoreAddressableSprite("playnote.neon");
    }
    engine::Ref<engine::RectTransform> Mark(engine::GameObject& parent, const char* name) {
        return engine::RectTransformOf(*engine::GameObject::CreateUI(name, &parent));
    }
    // ButtonSelf is left unset, as the tests of marks and pictures do not need it; the touch test
    // adds its own.
    EquipmentProbeItem& MakeEntry() {
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateUI("Entry");
        auto& entry = object->AddComponent<EquipmentProbeItem>();
        entry.ImageItem = &engine::GameObject::CreateUI("Image", object.Get())->AddComponent<engine::Image>();
        entry.RectLocked = Mark(*object, "Locked");
        entry.RectSelected = Mark(*object, "Selected");
        entry.RectUsed = Mark(*object, "Used");
        return entry;
    }
    ControlEquipmentSlotItem& MakeSlot(const char* name) {
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateUI(name);
        auto& slot = object->AddComponent<ControlEquipmentSlotItem>();
        slot.ImageSlotItem = &engine::GameObject::CreateUI("Image", object.Get())->AddComponent<engine::Image>();
        slot.LabelSlotItemTitle = &engine::GameObject::CreateUI("Title", object.Get())->AddComponent<Tonvale::UI::CRichText>();
        slot.LabelSlotTitle = &engine::GameObject::CreateUI("Category", object.Get())->AddComponent<Tonvale::UI::CRichText>();
        return slot;
    }
    // Looks at the mark's own flag, so a hidden parent does not change the answer.
    bool Shown(const engine::Ref<engine::RectTransform>& rect) { return rect->GetGameObject().ActiveSelf(); }
    // The qualifier is needed: this overload hides the base's name, so an unqualified call with
    // two arguments would not compile.
    bool RunTask(engine::Task<void> task) { return ApiTest::RunTask(std::move(task), 120); }

    std::shared_ptr<Tonvale::User> user;
};

TEST_F(EquipmentBases, TheLockFollowsOwnershipAndThePictureLoads) {
    EquipmentProbeItem& entry = MakeEntry();
    ASSERT_TRUE(RunTask(entry.SetupAsync((*user->Items)[1], nullptr)));
    EXPECT_TRUE(entry.isLock());
    EXPECT_TRUE(Shown(entry.RectLocked));
    EXPECT_FALSE(Shown(entry.RectSelected));
    EXPECT_FALSE(Shown(entry.RectUsed));
    // No "preview_playnote.neon": the transparent placeholder stays.
    EXPECT_EQ(entry.ImageItem->GetSprite(), Tonvale::Util::SpriteTransparent());

    // Obtained meanwhile: the same entry set up again loses the lock.
    user->UserItems = tests::nodes::Records<Models::UserItem>(R"([{"pk": 12, "ItemPk": 2, "state": 0}])", tests::nodes::Holding);
    ASSERT_TRUE(RunTask(entry.SetupAsync((*user->Items)[1], nullptr)));
    EXPECT_FALSE(entry.isLock());
    EXPECT_FALSE(Shown(entry.RectLocked));

    // The gear has a stored preview, so the placeholder left by the note must give way to a real
    // picture.
    ASSERT_TRUE(RunTask(entry.SetupAsync((*user->Items)[0], nullptr)));
    ASSERT_TRUE(entry.ImageItem->GetSprite());
    EXPECT_NE(entry.ImageItem->GetSprite(), Tonvale::Util::SpriteTransparent());
}

TEST_F(EquipmentBases, ATouchRunsTheHooksWithOrWithoutACallback) {
    EquipmentProbeItem& entry = MakeEntry();
    entry.ButtonSelf = &engine::GameObject::CreateUI("Button", &entry.GetGameObject())->AddComponent<Tonvale::UI::CButton>();
    // Called by hand once ButtonSelf is in place, since the button has to be there when Awake
    // connects the touch to it.
    entry.Awake();
    ASSERT_TRUE(RunTask(entry.SetupAsync((*user->Items)[0], nullptr)));
    entry.ButtonSelf->onClick.Invoke();
    host.Step();
    EXPECT_EQ(entry.calls, (std::vector<std::string>{"button", "selected"}));

    // Cleared so the second sequence stands alone. A handler connected twice by the repeated
    // set-up would show as doubled calls.
    entry.calls.clear();
    ASSERT_TRUE(RunTask(entry.SetupAsync((*user->Items)[0], [&](Models::Item item) { entry.calls.push_back("callback " + item.Key); })));
    entry.ButtonSelf->onClick.Invoke();
    host.Step();
    // The callback runs between the two hooks, after the button's action and before the selection.
    EXPECT_EQ(entry.calls, (std::vector<std::string>{"button", "callback playgear.neon", "selected"}));
}

TEST_F(EquipmentBases, AnEmptySlotShowsTheTransparentPictureAndNoTitle) {
    ControlEquipmentSlotItem& slot = MakeSlot("Slot");
    // Old text is put in first, so an empty title shows that the set-up cleared it.
    slot.LabelSlotItemTitle->SetText("old");
    ASSERT_TRUE(RunTask(slot.SetupAsync(nullptr)));
    EXPECT_EQ(slot.ImageSlotItem->GetSprite(), Tonvale::Util::SpriteTransparent());
    EXPECT_EQ(slot.LabelSlotItemTitle->GetText(), "");
    EXPECT_EQ(slot.Item(), nullptr);
}

TEST_F(EquipmentBases, SwappingTwiceRestoresBothSlots) {
    ControlEquipmentSlotItem& first = MakeSlot("First");
    ControlEquipmentSlotItem& second = MakeSlot("Second");
    // Held by shared pointer, so the comparisons below check that the very same item object moves
    // between the slots, not an equal copy.
    const auto note = std::make_shared<const Models::Item>((*user->Items)[1]);
    ASSERT_TRUE(RunTask(first.SetupAsync(note)));
    ASSERT_TRUE(RunTask(second.SetupAsync(nullptr)));
    const auto noteSprite = first.GetItemSprite();
    // A real picture is required here; if both slots showed the placeholder, the swap checks could
    // not tell them apart.
    ASSERT_TRUE(noteSprite);
    EXPECT_NE(noteSprite, Tonvale::Util::SpriteTransparent());

    // Item and picture change places at once, with no task to run. The empty side counts too: its
    // null item and placeholder move to the first slot.
    first.SwapSlotData(second);
    EXPECT_EQ(first.Item(), nullptr);
    EXPECT_EQ(second.Item(), note);
    EXPECT_EQ(second.GetItemSprite(), noteSprite);
    EXPECT_EQ(first.GetItemSprite(), Tonvale::Util::SpriteTransparent());
    first.SwapSlotData(second);
    EXPECT_EQ(first.Item(), note);
    EXPECT_EQ(second.Item(), nullptr);
    EXPECT_EQ(first.GetItemSprite(), noteSprite);
    EXPECT_EQ(second.GetItemSprite(), Tonvale::Util::SpriteTransparent());

    // The first slot holds the note again by now, so hiding is seen to drop the item as well as to
    // switch the object off.
    first.HideSlot();
    EXPECT_EQ(first.Item(), nullptr);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
}

}  // namespace
