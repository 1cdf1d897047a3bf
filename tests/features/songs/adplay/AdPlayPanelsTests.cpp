// The ad-play panels built from their templates: the row's lamp and marks, the ready panel's cost lines
// and ads-left text.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/SongWorld.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "models/items/RewardItem.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "features/songs/adplay/AdPlayTemplates.h"
#include "features/songs/adplay/ControlAdPlayListItem.h"
#include "features/songs/adplay/ControlAdPlayListReady.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::UI::ControlAdPlayListItem;
using Tonvale::UI::ControlAdPlayListReady;

// Track 1 ("Aurora", an original) with a held chart at mode 0 and one not held at mode 1.
class AdPlayPanels : public apitest::ApiTest {
protected:
    // The track, charts and records go into the world before Publish, since the user that the
    // tests read is made from what it holds at that moment.
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        world.AddPack(1, "pack.one");
        world.AddTrack(1, 1, "Aurora");
        world.AddMap(10, 1, 0, 3);
        world.AddMap(11, 1, 1, 6, false);
        // The last number is the lamp. In the row test, 4 has to pick the second sprite and 1 has
        // to show no lamp at all.
        world.AddRecord(1, 0, 900000, 1000, 4);
        world.AddRecord(1, 1, 0, 0, 1);
        user = world.Publish();
        auto metaData = std::make_shared<Tonvale::MetaData>();
        // A cap of 999 means ads are not counted, which is why the ready panel's ads-left text is
        // expected to be empty.
        metaData->AdMaxCount = 999;
        Tonvale::Global::SetMetaData(metaData);
        root = engine::GameObject::CreateUI("Panels");
    }
    void TearDown() override {
        // SetUp may have stopped before root was created, hence the check. The panels' object goes
        // before the base fixture is torn down, the reverse of the order in SetUp.
        if (root) engine::Destroy(root.Get());
        ApiTest::TearDown();
    }
    // Wraps a copy of the first catalogue track, the only one here, so the row does not point into
    // the user's track list. The mode picks which of the two charts the row stands for.
    std::shared_ptr<Tonvale::PlayListTrack> Row(int32_t mode) {
        auto row = std::make_shared<Tonvale::PlayListTrack>(std::make_shared<const Tonvale::Models::Track>(user->Tracks->front()));
        row->CurrentMode = mode;
        return row;
    }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
    engine::Ref<engine::GameObject> root;
};

// One row is set up twice, first for the held chart and then for the other, so the second Setup
// must also switch off the lamp that the first one turned on.
TEST_F(AdPlayPanels, TheRowShowsTheLampOfItsModeAndTheAdBadgeOfAnAdChart) {
    ControlAdPlayListItem& row = Tonvale::AdPlay::BuildAdPlayListItem(*root, "Row", {0, 0}, {460, 84});
    // Each lamp gets a sprite of its own, so comparing sprites tells exactly which index was
    // chosen.
    for (int i = 0; i < 4; ++i)
        row.SpriteLampList.push_back(engine::Sprite::Create(engine::Texture::CreateRenderTexture(4, 4, "lamp" + std::to_string(i))));
    row.Setup(Row(0), 0, false);
    EXPECT_EQ(row.TextTitle->GetText(), "Aurora");
    EXPECT_TRUE(row.RectLamp->ActiveSelf());
    EXPECT_EQ(row.ImageLamp->GetSprite(), row.SpriteLampList[1]) << "RISK_CLEAR is the second lamp";
    EXPECT_FALSE(row.RectAd->ActiveSelf()) << "a held chart";
    EXPECT_FALSE(row.RectLock->ActiveSelf());
    row.Setup(Row(1), 0, false);
    EXPECT_FALSE(row.RectLamp->ActiveSelf()) << "an ABANDON lamp shows none";
    EXPECT_TRUE(row.RectAd->ActiveSelf()) << "a chart item not held";
}

TEST_F(AdPlayPanels, CostLinesAddUpByKeyAndShowInAsManySlotsAsThereAre) {
    // Costs are merged by key: 20 and 30 of one item become a single line of 50. Three more keys
    // make four lines, one more than the panel has slots, and all four stay in the list although
    // three can be shown.
    ControlAdPlayListReady& ready = Tonvale::AdPlay::BuildAdPlayListReady(*root, {0, 0});
    ready.SetReady(Row(0));
    EXPECT_FALSE(ready.RectCost->ActiveSelf()) << "no cost lines";
    ready.AddReadyCost(Tonvale::Models::RewardItem("veziradovova", 20));
    ready.AddReadyCost(Tonvale::Models::RewardItem("veziradovova", 30));
    // Stops the test here if the list is empty, as front() on the next line needs an element.
    ASSERT_EQ(ready.CostRewardItemList().size(), 1u);
    EXPECT_EQ(ready.CostRewardItemList().front()->Value, 50);
    for (const char* key : {"a", "b", "c"}) ready.AddReadyCost(Tonvale::Models::RewardItem(key, 1));
    ASSERT_EQ(ready.CostRewardItemList().size(), 4u);
    EXPECT_TRUE(ready.RectCost->ActiveSelf());
    for (const auto& slot : ready.RectCostList) EXPECT_TRUE(slot.Root->ActiveSelf()) << "four lines fill the three slots";
    EXPECT_EQ(ready.TextADCount->GetText(), "") << "no cap";
    // Clearing the lines must hide the whole cost area again, as it was before the first cost was
    // added.
    ready.RemoveAllCost();
    EXPECT_FALSE(ready.RectCost->ActiveSelf());
}

}  // namespace
