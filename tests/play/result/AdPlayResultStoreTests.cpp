// The store suggestion after an ad play: it names the track and leads to the membership shop or to the
// obtain flow of the track's item (a single-track pack) or of its pack's item; only its close button
// closes it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "features/shop/PopupShopManager.h"
#include "features/songs/SongWorld.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "models/items/Item.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "play/result/PopupAdPlayResultStore.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UI::PopupAdPlayResultStore;
using Tonvale::UI::PopupManager;

// Track 1 in a normal pack, track 2 in a single-track pack, track 3 in a membership pack; the items of
// tracks carry the track category, so the obtain flow's alert tells which item it was asked for.
class AdPlayResultStore : public apitest::ApiTest {
protected:
    // Publish comes after the packs and tracks are added, because the user it returns is built
    // from them. The item list is then replaced, which needs that user.
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        world.AddPack(1, "pack.normal", songworld::NormalPack, false);
        world.AddPack(2, "pack.single", songworld::SinglePack, false);
        world.AddPack(3, "pack.basic", songworld::SubscriptionPack, false);
        world.AddTrackWithModes(1, 1, "Aurora", {0}, 5, false);
        world.AddTrackWithModes(2, 2, "Borealis", {0}, 5, false);
        world.AddTrackWithModes(3, 3, "Cascade", {0}, 5, false);
        user = world.Publish();
        std::vector<Tonvale::Models::Item> items;
        // The published list is read-only, so its items are rebuilt in a list of their own and
        // swapped in after the loop. A key that starts with "track." gets category 51 and the
        // others get 50, while number and key stay the same.
        for (const auto& item : *user->Items) {
            nlohmann::json node = tests::nodes::Item({{"pk", item.ItemID}, {"key", item.Key},
                                                     {"category", item.Key.rfind("track.", 0) == 0 ? 51 : 50}});
            items.emplace_back(tests::ParsedJson(node));
        }
        user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::move(items));
    }
    // Shows the popup for a track and steps three frames so that it is open when looked up. The
    // result is null when it did not open, which callers check first.
    PopupAdPlayResultStore* Open(int64_t trackID) {
        PopupManager::ShowPopup<PopupAdPlayResultStore>(Tonvale::UI::PopupAdPlayResultStoreArgs(trackID), true,
                                                        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        host.Step(3);
        return PopupManager::GetPopupFromOpenPopup<PopupAdPlayResultStore>();
    }
    // Gives an empty text when the top popup is not an alert or there is none, so it can be polled
    // until the alert appears.
    static std::string TopAlert() {
        auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
        return alert ? alert->TxtContent->GetText() : std::string();
    }

    // Holds the packs and tracks from which the user is published.
    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
};

// Runs the yes button for a normal pack and for a single-track pack. The alert's text shows which
// item was asked for: the pack's for track 1, the track's own for track 2.
TEST_F(AdPlayResultStore, ItNamesTheTrackAndAsksForThePackOrTheTrackItem) {
    struct StoreCase { int64_t track; const char* alertKey; };
    const StoreCase cases[] = {{1, "global.notobtaindefault"}, {2, "global.notobtaintrack"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        PopupAdPlayResultStore* popup = Open(c.track);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->TextContent->GetText(), Tonvale::L::Get("popup.missionstorenotice.track", c.track == 1 ? "Aurora" : "Borealis"));
        popup->ButtonYes->onClick.Invoke();
        // The alert does not have to be there right after the click, so the test steps until it
        // has a text.
        ASSERT_TRUE(StepUntil([] { return !TopAlert().empty(); }));
        EXPECT_EQ(TopAlert(), Tonvale::L::Get(c.alertKey));
        // The wait above has shown that the top popup is an alert, which this cast relies on.
        dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup())->ButtonOk->onClick.Invoke();
        host.Step(5);
        // Compares the pointer, so a closed and reopened popup would not pass as one that stayed
        // open.
        EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAdPlayResultStore>(), popup) << "it stays open after the obtain step";
        popup->ButtonClose->onClick.Invoke();
        host.Step(3);
        EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAdPlayResultStore>(), nullptr);
    }
}

// Two rounds on the same popup show that the yes button is ready again once the shop is closed. A
// button left locked after its first use would fail in round 1.
TEST_F(AdPlayResultStore, AMembershipTrackOpensTheMembershipTabAndYesWorksAgainAfterIt) {
    PopupAdPlayResultStore* popup = Open(3);
    ASSERT_NE(popup, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        popup->ButtonYes->onClick.Invoke();
        ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShopManager>() != nullptr; }));
        // The shop is looked up afresh each round, because the one from the round before has been
        // closed.
        auto* shop = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShopManager>();
        EXPECT_EQ(shop->CurrentTab, Tonvale::ShopTabType::MEMBERSHIP);
        shop->Close();
        host.Step(3);
        EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAdPlayResultStore>(), popup);
    }
}

}  // namespace
