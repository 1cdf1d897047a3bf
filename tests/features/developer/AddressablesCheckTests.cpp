/*
 * Runs the check for missing assets against small catalogues and compares the error lines it
 * writes. A fixture test fills the user's lists or the localisation table, registers the templates
 * and sprites that should be found, and holds the result of RunAudit against lines built by
 * Missing. The whole list is compared, so an extra, repeated or reordered line fails a test too.
 * The last test calls the story name filter directly, without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "features/developer/AddressablesCheckHelper.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/shop/Product.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::AddressablesCheckHelper;
using Tonvale::Models::Item;

// Must agree with the names the audit tests: one lacking here would add a line to the result of
// every fixture test.
constexpr const char* kActionNames[] = {"fizzwick_panel", "skyhollow_transition", "skyhollow_moveimage",
                                        "quelvin_panel",  "slide_comment",        "idol_effect"};

class AssetAudit : public assettest::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        user = std::make_shared<Tonvale::User>();
        user->Items = std::make_shared<const std::vector<Item>>();
        Tonvale::Global::SetUser(user);
        // The localisation rows the story family reads.
        managerObject->AddComponent<Tonvale::ScriptManager>();
    }

    // The six stage actions are always tested: their templates, all but `missing`.
    static void ActionTemplates(std::string_view missing = {}) {
        for (const char* name : kActionNames)
            if (name != missing) Template(std::string("ingameactionasset_") + name);
    }

    static void Template(const std::string& key) {
        // The tag marks each instance built from the template, so instances left behind by the
        // audit can be found.
        engine::TemplateRegistry::Main().Register(key, [](engine::GameObject& root) { root.tag = "Audited"; });
    }
    static void AddTexts(const std::string& rows) {
        // Rows follow the header as they stand, so each needs its own line break at the end.
        const std::string table = "key,en\n" + rows;
        Tonvale::L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    }
    // Runs the audit to its end; the error lines it wrote.
    std::vector<std::string> RunAudit() {
        // Drops lines written during set-up, leaving only the audit's own.
        errors.clear();
        engine::TaskHandle task = engine::Run(AddressablesCheckHelper::CheckAddressable());
        // ASSERT_TRUE cannot be used in a method that returns a value. If the audit has not ended
        // after 400 steps, the test is marked failed and the lines so far are returned.
        EXPECT_TRUE(host.StepUntil([&] { return task.IsDone(); }, 400));
        host.Step();
        return errors;
    }
    static std::string Missing(const std::string& label, const std::string& key) { return "해당 " + label + " 가 없습니다 : " + key; }

    std::shared_ptr<Tonvale::User> user;
};

TEST_F(AssetAudit, WhenEveryKeyIsPresentItWritesNothingAndLeavesNoInstance) {
    // The records need five assets: a preview sprite and a template for the sticker, a picture and
    // a template for the border, and one sprite for the pack under its lower-cased key.
    ActionTemplates();
    user->Items = tests::nodes::Records<Item>(R"([{"pk": 1, "key": "sticker.heart", "category": 450, "state": 1},
        {"pk": 2, "key": "border_1", "category": 402, "state": 1}])", tests::nodes::Item);
    user->Packs = tests::nodes::Records<Tonvale::Models::Pack>(R"([{"pk": 7, "packItemKey": "Pack.Mixed", "state": 1}])", tests::nodes::Pack);
    for (const char* sprite : {"preview_sticker_sticker.heart", "profile_image.border_1", "dirodivopack.pack.mixed"})
        assettest::StoreAddressableSprite(sprite);
    for (const char* key : {"sticker_sticker.heart", "profile_item.border_1"}) Template(key);
    EXPECT_EQ(RunAudit(), std::vector<std::string>{});
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Audited").empty());
}

TEST_F(AssetAudit, EachMissingKeyGivesOneLineAndABorderIsTestedAsPictureAndTemplate) {
    // border_2 has state 0 and gives no line, though nothing is registered for it either.
    user->Items = tests::nodes::Records<Item>(R"([{"pk": 2, "key": "border_1", "category": 402, "state": 1},
        {"pk": 3, "key": "border_2", "category": 402, "state": 0}])", tests::nodes::Item);
    ActionTemplates("idol_effect");
    EXPECT_EQ(RunAudit(), (std::vector<std::string>{Missing("프로필 보더", "profile_image.border_1"),
                                                    Missing("프로필 보더", "profile_item.border_1"),
                                                    Missing("인게임액션", "ingameactionasset_idol_effect")}));
}

TEST_F(AssetAudit, PackAndPackageKeysAreLowerCasedAndNoteSkinKeysKeptAsStored) {
    ActionTemplates();
    user->Packs = tests::nodes::Records<Tonvale::Models::Pack>(R"([{"pk": 7, "packItemKey": "Pack.Mixed", "state": 1},
        {"pk": 8, "packItemKey": "Pack.Hidden", "state": 0}])", tests::nodes::Pack);
    // Unlike the hidden pack, these products are tested despite state 0. The playnote item gets a
    // preview line of its own, while the fragment items give none.
    user->Products = tests::nodes::Records<Tonvale::Models::Product>(R"([
        {"pk": 1, "key": "Package.Big", "category": 3, "state": 0, "items": [{"key": "fragment", "value": 1}]},
        {"pk": 2, "key": "NoteSkin.Neon", "category": 2, "state": 0,
         "items": [{"key": "playnote.neon", "value": 1}, {"key": "fragment", "value": 5}]}])", tests::nodes::Product);
    // Lines follow the audit's groups, not the order of the records: the note skin part comes
    // first although its product is stored last.
    EXPECT_EQ(RunAudit(), (std::vector<std::string>{Missing("플샵 노트스킨파츠", "preview_playnote.neon"),
                                                    Missing("뮤직팩", "dirodivopack.pack.mixed"),
                                                    Missing("뮤직팩", "dirodivopackage.package.big"),
                                                    Missing("플샵 노트스킨 이미지 프리뷰", "product_noteskin.NoteSkin.Neon")}));
}

TEST_F(AssetAudit, AStoryAssetShownTwiceIsTestedOnce) {
    ActionTemplates();
    // Five rows leave two names: room is shown twice, hall is only hidden, and broken has x where
    // the fourth part of the key should be a number.
    AddTexts("story.a.0.1.go.await.asset.show.room.center,-\n"
             "story.a.0.2.go.await.asset.hide.hall.center,-\n"
             "story.b.0.1.go.await.asset.show.room.left,-\n"
             "story.b.0.x.go.await.asset.show.broken.left,-\n"
             "story.b.0.3.go.await.asset.show.garden.left,-\n");
    EXPECT_EQ(RunAudit(), (std::vector<std::string>{Missing("스토리 에셋", "storyasset_room"), Missing("스토리 에셋", "storyasset_garden")}));
}

TEST_F(AssetAudit, ConnectionPicturesComeOnAndOffFromTheSkinKeysSecondPart) {
    ActionTemplates();
    // The first key yields mira; nodot has no second part and adds no line.
    user->ConstellationCharacters = tests::nodes::Records<Tonvale::Models::ConstellationCharacter>(
        R"([{"pk": 1, "defaultCharacterKey": "character.mira.summer"}, {"pk": 2, "defaultCharacterKey": "nodot"}])",
        tests::nodes::ConstellationCharacter);
    EXPECT_EQ(RunAudit(), (std::vector<std::string>{Missing("콘스텔레이션 인연", "connection.mira.on"),
                                                    Missing("콘스텔레이션 인연", "connection.mira.off")}));
}

TEST(StoryAssetFileNames, OnlyShownAssetsOfWholeRowsEachOnceInFirstOrder) {
    // b comes first because it is met first, so the names are not sorted. The last key has too few
    // parts to name an asset.
    const std::vector<std::string> keys = {"s.a.0.1.go.await.asset.show.b.center", "s.a.0.2.go.await.asset.show.a.center",
                                           "s.a.0.3.go.await.asset.show.b.center", "s.a.0.4.go.await.asset.hide.c.center",
                                           "s.a.0.z.go.await.asset.show.d.center", "s.a.0"};
    EXPECT_EQ(AddressablesCheckHelper::StoryAssetFileNames(keys), (std::vector<std::string>{"b", "a"}));
}

}  // namespace
