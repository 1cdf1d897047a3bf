/*
 * Renders a row of four item slots and an open tooltip, saves the frame as a PNG and checks it by
 * sampling pixels. The slots get pictures registered by the test, so the expected colours and
 * proportions are known in advance. Positions come from the live objects' screen rectangles and
 * are used directly as pixel coordinates in the reloaded shot. The pictures and the item record
 * are put in place before the slots and the tooltip that use them are set up.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ItemSlotKit.h"

namespace {

using Tonvale::Models::RewardCategory;
using Tonvale::Models::RewardItem;
using Tonvale::Models::RewardState;

// Coordinates are truncated to whole pixels. The tolerance of 0.03 a channel, about 7 steps of
// 255, absorbs rounding in drawing and saving; alpha is not compared.
void ExpectSlotPixel(const engine::Texture& shot, float x, float y, engine::Color expected) {
    const engine::Color c = shot.GetPixel(static_cast<int32_t>(x), static_cast<int32_t>(y));
    SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
    EXPECT_NEAR(c.r, expected.r, 0.03f);
    EXPECT_NEAR(c.g, expected.g, 0.03f);
    EXPECT_NEAR(c.b, expected.b, 0.03f);
}

class ItemSlotScreenshot : public itemslot::ItemSlotTest {};

TEST_F(ItemSlotScreenshot, ARowOfSlotsAndAnOpenTooltip) {
    Tonvale::Util::convertedWidth = 1280;
    uikit::MakeImage(*canvas, "Backdrop", {}, {}, engine::Color::FromBytes(24, 28, 40)).GetRectTransform()->Stretch();
    // The sizes differ in shape on purpose: fitted into a 64 box, the square gold icon keeps 64 by
    // 64, while the 100 by 200 ticket shrinks to 32 by 64.
    BuiltInIcon("gold", 200, 200, {255, 200, 0, 255});
    BuiltInIcon("ticket", 100, 200, {0, 200, 255, 255});
    AddressablePicture("dirodivopack.pack.spring", 200, 100, {255, 90, 140, 255});
    AddressablePicture("profile_image.icon.star", 120, 120, {150, 110, 255, 255});
    // The tooltip looks its item up here, so gold needs a record; the other three keys are shown
    // as slots without one.
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 1, "key": "gold", "category": 0}])", tests::nodes::Item);
    auto& tooltip = itemslot::MakeTooltip(*canvas);

    struct Shown {
        const char* key;
        int64_t value;
        RewardCategory category;
        RewardState state;
    };
    const Shown shown[] = {{"gold", 1500, RewardCategory::OTHER, RewardState::REWARD},
                           {"pack.spring", 1, RewardCategory::PACK, RewardState::COMPLETED},
                           {"ticket", 3, RewardCategory::OTHER, RewardState::PROCEEDING},
                           {"icon.star", 1, RewardCategory::ICON, RewardState::LOCK}};
    std::vector<itemslot::Slot> slots;
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        // Centres fall at x = -240, -80, 80 and 240, all in the lower half, which makes the
        // tooltip open upwards.
        slots.push_back(itemslot::MakeSlot(*canvas, "Slot" + std::to_string(i), {-240.0f + 160.0f * static_cast<float>(i), -160}));
        RewardItem reward(shown[i].key, shown[i].value);
        reward.Category = shown[i].category;
        // Each setup runs to its end before the next slot is made, while the local reward is still
        // alive.
        ASSERT_TRUE(RunToEnd(slots.back().item->SetupAsync(reward, shown[i].state, nullptr)));
    }
    slots[3].item->SetLock(true);
    ASSERT_TRUE(RunToEnd(tooltip.Setup(RewardItem("gold", 1500), slots[0].icon->GetRectTransform(), true)));
    host.Step(3);

    // The checks read this copy back. The result of the optional second capture is ignored, so a
    // folder that can't be written doesn't fail the test.
    const std::string path = tests::TestFolders::Root() + "/item-slots.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/ui-kit-item-slots.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // Screen rectangles serve as pixel positions below, so a shot of another width would be
    // sampled in the wrong places.
    ASSERT_EQ(shot->Width(), 1280);

    // The gold icon fills its 64 box; the pack picture its 92 box, half-transparent under its claimed mark.
    const engine::Rect gold = engine::TestHost::ScreenRect(slots[0].icon->GetGameObject());
    EXPECT_NEAR(gold.width, 64, 0.5f);
    const engine::Rect ticket = engine::TestHost::ScreenRect(slots[2].icon->GetGameObject());
    EXPECT_NEAR(ticket.height, 64, 0.5f);
    EXPECT_NEAR(ticket.width, 32, 0.5f);
    ExpectSlotPixel(*shot, ticket.x + ticket.width / 2, ticket.y + ticket.height / 2, engine::Color::FromBytes(0, 200, 255));
    const engine::Rect pack = engine::TestHost::ScreenRect(slots[1].icon->GetGameObject());
    EXPECT_NEAR(pack.width, 92, 0.5f);
    EXPECT_TRUE(slots[1].item->ImageComplete->GetGameObject().ActiveSelf());
    const engine::Rect mark = engine::TestHost::ScreenRect(slots[1].item->ImageComplete->GetGameObject());
    ExpectSlotPixel(*shot, mark.x + mark.width / 2, mark.y + mark.height / 2, engine::Color::FromBytes(40, 220, 90));
    // The tooltip's box stands above the lower slot, inside the screen.
    const engine::Rect box = engine::TestHost::ScreenRect(tooltip.RectTooltipBasicBG->GetGameObject());
    // Screen y grows upwards: the box's lower edge must lie above the icon's upper edge.
    EXPECT_GT(box.y, gold.y + gold.height);
    EXPECT_GE(box.x, 0);
    // Five pixels in from the left edge, at half height, the box's own background colour is
    // expected.
    ExpectSlotPixel(*shot, box.x + 5, box.y + box.height / 2, engine::Color::FromBytes(30, 34, 52));
    EXPECT_EQ(slots[0].amount->text(), "x1500");
    EXPECT_EQ(slots[2].amount->text(), "x3");
}

}  // namespace
