/*
 * Opens the detail bubble from a constraint row near the left edge, then checks the bubble's texts
 * and place and that closing it leaves no popup behind.
 */
#include <gtest/gtest.h>

#include "support/ParsedJson.h"
#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/album/constraint/ControlReziAlbumPlayConstraintItem.h"
#include "features/album/constraint/PopupAlbumPlayConstraintDetail.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Util.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/json/JsonReader.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {
namespace {

class AlbumConstraintTooltip : public frametest::FrameTest {};

TEST_F(AlbumConstraintTooltip, ARowAtTheLeftEdgeInTheUpperHalfOpensItsBubbleShiftedRightAndBelowIt) {
    StartGame();
    engine::GameObject& canvas = uikit::MakeCanvas("Rows", 5);
    // Both coordinates pick a branch: x = -600 is close enough to the left edge to shift the
    // bubble by 150, and y = 250 is above the centre, so the bubble hangs below the row.
    engine::GameObject& object = uikit::MakeRect(canvas, "Row", {-600, 250}, {100, 100});
    auto& row = object.AddComponent<ControlReziAlbumPlayConstraintItem>();
    row.RectSelf = &uikit::RectOf(object);
    row.Setup(Models::AlbumPlayConstraint(
        tests::ParsedJson(tests::nodes::AlbumPlayConstraint({{"conditionKey", "miss_count"}, {"conditionValue1", 15}}))));

    row.ShowPlayConstraintDetail();
    ASSERT_TRUE(host.StepUntil([] { return dynamic_cast<PopupAlbumPlayConstraintDetail*>(PopupManager::GetCurrentPopup()) != nullptr; }, 30));
    auto* popup = dynamic_cast<PopupAlbumPlayConstraintDetail*>(PopupManager::GetCurrentPopup());
    // Being the current popup does not yet mean the bubble is on, so a second wait comes before
    // its texts and sizes are read.
    ASSERT_TRUE(host.StepUntil([&] { return popup->RectTooltip->GetGameObject().ActiveSelf(); }, 30));
    EXPECT_EQ(popup->TextTitle->GetText(), L::Get("rezi_album.play.constraint.title.miss_count"));
    EXPECT_EQ(popup->TextDescriptionTrick->GetText(), popup->TextDescription->GetText());
    EXPECT_NEAR(popup->RectTooltip->Position().x, row.RectSelf->Position().x, 0.01f) << "the bubble stands at the row";
    const engine::Vector3 pivot = popup->RectTooltipPivot->LocalPosition();
    EXPECT_FLOAT_EQ(pivot.x, 150.0f);
    // Half the background's height plus a gap of 20, downwards: a background 100 high would give
    // -70.
    EXPECT_FLOAT_EQ(pivot.y, -(popup->RectBG->SizeDelta().y * 0.5f) - 20.0f);
    EXPECT_FLOAT_EQ(popup->RectBG->SizeDelta().y, popup->RectBGTrick->Height() + 20.0f);

    popup->Close();
    // The popup count is read one step after the close, not straight after it.
    host.Step();
    EXPECT_EQ(PopupManager::Count(), 0);
}

}  // namespace
}  // namespace Tonvale::UI
