/*
 * Checks the arithmetic of a three-reel slot machine popup, then drives the popup itself through
 * opening, spinning, redrawing and closing against a stub server. SetUp builds a small song world,
 * a price and percentage table and a pool of coloured covers, and the popup gets that same pool in
 * its arguments. RectDrawEndUi becomes active when the reels rest, so tests wait for it before
 * pressing the machine's buttons. The server's reply and the user's currency are put in place
 * before a redraw is asked for.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/course/PopupSlotMachine.h"
#include "features/songs/SongWorld.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "models/account/UserProfile.h"
#include "models/play/CourseTrack.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "net/ServerHosts.h"
#include "platform/Base64.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Json = nlohmann::json;
using Tonvale::L;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupSlotMachinArgs;
using Tonvale::UI::PopupSlotMachine;
using Tonvale::UI::SlotTexturePool;

// Adds a holding of `amount` of the item `key` to the user's items.
void Hold(Tonvale::User& user, const std::string& key, int64_t amount) {
    // The lists are shared as const, so they are copied, extended and put back as new ones; a null
    // list counts as empty. Both records take the fixed pk 9001, so a second call on the same user
    // would repeat that pk. The key goes into the JSON unescaped and must hold no quotes.
    std::vector<Tonvale::Models::Item> items = user.Items ? *user.Items : std::vector<Tonvale::Models::Item>();
    std::vector<Tonvale::Models::UserItem> holdings = user.UserItems ? *user.UserItems : std::vector<Tonvale::Models::UserItem>();
    const std::string item = "[{\"pk\": 9001, \"key\": \"" + key + "\"}]";
    const std::string holding = "[{\"pk\": 9001, \"ItemPk\": 9001, \"amount\": " + std::to_string(amount) + "}]";
    const auto madeItems = tests::nodes::Records<Tonvale::Models::Item>(item.c_str(), tests::nodes::Item);
    const auto madeHoldings = tests::nodes::Records<Tonvale::Models::UserItem>(holding.c_str(), tests::nodes::Holding);
    items.insert(items.end(), madeItems->begin(), madeItems->end());
    holdings.insert(holdings.end(), madeHoldings->begin(), madeHoldings->end());
    user.Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::move(items));
    user.UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>(std::move(holdings));
}

// The expected values fit y = h - 2h * frac(t + k / 3). At t = 5.5 and h = 540, image 0 gives 540
// - 1080 * 0.5 = 0 and image 1 gives 540 - 1080 * 0.8333 = -360, while image 2 has wrapped
// (6.1667) and stands at 360.
TEST(SlotReel, ImagesSitAThirdApartAndWrapAroundTheWindow) {
    struct Case {
        float t;
        std::vector<float> y;
    };
    for (const Case& c : {Case{5.5f, {0, -360, 360}}, Case{0.0f, {540, 180, -180}}}) {
        for (int32_t k = 0; k < 3; ++k) EXPECT_NEAR(PopupSlotMachine::SlotY(c.t, k, 540), c.y[static_cast<std::size_t>(k)], 1e-3) << c.t << " " << k;
    }
    // By the same rule one step is two thirds of the height, so a step of 118 means a height of
    // 177.
    EXPECT_NEAR(PopupSlotMachine::SlotY(5.5f, 1, PopupSlotMachine::BonusSlotHeight), -118, 1e-3);
    EXPECT_NEAR(PopupSlotMachine::SlotY(5.5f, 2, PopupSlotMachine::BonusSlotHeight), 118, 1e-3);
}

TEST(SlotReel, TheDrawnCoverComesOnlyInTheLastTurnAndAFillerChangesWhenItsImageWraps) {
    // The limit is strict: 4.5 itself does not count yet. The resting turn, 5.5, lies one full
    // turn later.
    EXPECT_FALSE(PopupSlotMachine::ShowsDrawnCover(4.5f));
    EXPECT_TRUE(PopupSlotMachine::ShowsDrawnCover(4.51f));
    // The values fit (wraps so far + image number) modulo the filler count. Image 2 at 0.7 has
    // wrapped once, giving 1 + 2 = 3; image 1 at 5.4 has wrapped five times, giving 6 mod 2 = 0.
    EXPECT_EQ(PopupSlotMachine::FillerIndex(0.0f, 0, 5), 0u);
    EXPECT_EQ(PopupSlotMachine::FillerIndex(0.99f, 0, 5), 0u);
    EXPECT_EQ(PopupSlotMachine::FillerIndex(1.0f, 0, 5), 1u);
    EXPECT_EQ(PopupSlotMachine::FillerIndex(0.7f, 2, 5), 3u) << "image 2 wraps at t = 1/3";
    EXPECT_EQ(PopupSlotMachine::FillerIndex(5.4f, 1, 2), 0u);
}

TEST(SlotReel, TheCumulatingPercentageIsColouredByItsSideOfOneHundred) {
    EXPECT_EQ(PopupSlotMachine::CumulatingText(101), "<color=#0080FF>101%▲</color>");
    // Exactly 100 gets neither colour nor arrow.
    EXPECT_EQ(PopupSlotMachine::CumulatingText(100), "100%");
    EXPECT_EQ(PopupSlotMachine::CumulatingText(99), "<color=#FF002A>99%▼</color>");
}

// Pack 1 holds tracks 11 to 17, pack 2 only track 21, pack 3 tracks 31 to 34; chart id = track id * 10.
class SlotMachine : public apitest::ApiTest {
protected:
    // Packs, tracks and maps go in before Publish, because the user it returns carries the track
    // list that is renamed and coloured further down.
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        world.AddPack(1, "pack.one");
        world.AddPack(2, "pack.two");
        world.AddPack(3, "pack.three");
        const auto track = [this](int64_t id, int64_t pack) {
            world.AddTrack(id, pack, "Track " + std::to_string(id));
            world.AddMap(id * 10, id, 0, 5);
        };
        for (int64_t id = 11; id <= 17; ++id) track(id, 1);
        track(21, 2);
        for (int64_t id = 31; id <= 34; ++id) track(id, 3);
        user = world.Publish();
        user->Token = "tok";
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(1, "Player", "", "", "", "", ""));
        // A cover file of its own a track.
        std::vector<Tonvale::Models::Track> named(*user->Tracks);
        for (auto& t : named) t.CoverFileName = "cover" + std::to_string(t.TrackID) + ".png";
        // The published list is const, so a renamed copy replaces it. This must come before the
        // pool is filled, as the pool is keyed by the new file names.
        user->Tracks = std::make_shared<const std::vector<Tonvale::Models::Track>>(std::move(named));
        metaData = std::make_shared<Tonvale::MetaData>();
        metaData->DarkAreaRedrawMoneyType = "darkmatter";
        metaData->DarkAreaRedrawPrice = 30;
        metaData->AstralThreshold = 3;
        metaData->CumulativeScorePercentageThreshold = 6;
        // Entry n - 1 serves play count n: four plays read 101 and five read 99. Past the end of
        // the table the value 90 below applies.
        metaData->CumulativeScorePercentageByPlayCount = {100, 100, 100, 101, 99};
        metaData->CumulativeScorePercentageAfterOver = 90;
        Tonvale::Global::SetMetaData(metaData);
        pool = std::make_shared<SlotTexturePool>();
        // A cover of its own colour a track.
        uint8_t shade = 0;
        for (const auto& t : *user->Tracks) {
            // Steps of 37 modulo 256 give the twelve tracks different shades: 37, 74 and so on to
            // 222, then 259 wraps to 3.
            shade = static_cast<uint8_t>(shade + 37);
            std::vector<uint8_t> rgba;
            // Sixteen RGBA pixels fill the 4 by 4 texture. Red stays within a byte, since shade /
            // 2 is at most 127 and 80 + 127 = 207.
            for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {static_cast<uint8_t>(80 + shade / 2), static_cast<uint8_t>(255 - shade), shade, 255});
            (*pool)[t.CoverFileName] = engine::Texture::FromPixels(4, 4, std::move(rgba));
        }
    }

    std::vector<Tonvale::Models::CourseTrack> Course(const std::vector<int64_t>& maps) {
        std::vector<Tonvale::Models::CourseTrack> course;
        for (int64_t map : maps) course.emplace_back(map);
        return course;
    }
    // Opens the machine on a draw of those charts and steps until it rests with its buttons shown.
    PopupSlotMachine* Open(const std::vector<int64_t>& maps, int32_t bonus = 4) {
        // The chart ids go in twice, as course entries and as a plain list.
        PopupManager::ShowPopup<PopupSlotMachine>(PopupSlotMachinArgs(Course(maps), maps, pool, {"pack.one", "pack.two"}, 3, bonus), false,
                                                 VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        // Machine() may still be null while the popup is coming up, so it is tested before its
        // member is read.
        const bool resting = StepUntil([this] {
            auto* machine = Machine();
            return machine && machine->RectDrawEndUi->ActiveSelf();
        });
        // Null tells the caller that the machine did not come to rest in time, so callers assert
        // on the result before using it.
        return resting ? Machine() : nullptr;
    }
    static PopupSlotMachine* Machine() { return PopupManager::GetPopupFromOpenPopup<PopupSlotMachine>(); }
    template <class T>
    T* Top() {
        // Gives null while no popup, or one of another type, is current, which lets a wait poll it
        // until the expected popup appears.
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    std::shared_ptr<engine::Texture> CoverOf(int64_t trackID) const {
        // The track must exist and have its cover in the pool: the pointer is not tested, and at
        // throws for an unknown name.
        const auto* t = Tonvale::FirstOf(user->Tracks, [trackID](const Tonvale::Models::Track& x) { return x.TrackID == trackID; });
        return pool->at(t->CoverFileName);
    }
    int32_t Count(const std::string& method, const std::string& path) const {
        const auto requests = server.Requests();
        return static_cast<int32_t>(std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.Method == method && r.Path == path; }));
    }
    // The question may appear some frames after the click, hence the wait. ASSERT_TRUE needs a
    // void function and returns only from this one, so after a timeout the calling test carries on
    // with its next line.
    void Answer(bool yes) {
        ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
        auto* question = Top<Tonvale::UI::PopupYesNo>();
        (yes ? question->ButtonYes : question->ButtonNo)->onClick.Invoke();
    }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<Tonvale::MetaData> metaData;
    // Shared with the popup, so covers that the machine loads can be looked up here.
    std::shared_ptr<SlotTexturePool> pool;
};

TEST_F(SlotMachine, AtRestTheDrawnCoversSitInTheMiddleAndTheChartsAreNamed) {
    // The charts belong to tracks 12, 21 and 33, one from each pack. Track 12 has six neighbours,
    // of which five become fillers, starting with track 11; track 21 is alone in its pack and has
    // none.
    PopupSlotMachine* machine = Open({120, 210, 330});
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->SlotSprite[0].size(), 5u) << "six other tracks give five fillers";
    EXPECT_EQ(machine->SlotSprite[0][0], CoverOf(11));
    EXPECT_TRUE(machine->SlotSprite[1].empty());
    for (std::size_t reel = 0; reel < 3; ++reel) {
        EXPECT_EQ(machine->RawImageSlots[reel][0]->texture, machine->TrackCover[reel]) << reel;
        // The reels rest at t = 5.5, where SlotY puts image 0 at 0 and image 1 at -360.
        EXPECT_NEAR(machine->RawImageSlots[reel][0]->GetGameObject().GetTransform().LocalPosition().y, 0, 1e-2);
        EXPECT_NEAR(machine->RawImageSlots[reel][1]->GetGameObject().GetTransform().LocalPosition().y, -360, 1e-2);
    }
    EXPECT_EQ(machine->TrackCover[1], CoverOf(21));
    EXPECT_EQ(machine->RawImageSlots[1][2]->texture, CoverOf(21)) << "a reel without fillers shows its drawn cover";
    EXPECT_NEAR(machine->RectBonus[2]->GetTransform().LocalPosition().y, 118, 1e-2);
    EXPECT_EQ(machine->ControlSlotMachineRect2->TextTitle->GetText(), "Track 21");
    // The start track is that of the first chart drawn, 120.
    EXPECT_EQ(machine->StartTrack->TrackID, 12);
    EXPECT_EQ(machine->TextCumulatingScore->GetText(), "") << "below the threshold";
    EXPECT_EQ(machine->TextRedrawPrice->GetText(), "30");

    machine->ClosePopup();
    // Five frames give a close time to take effect, so finding the same popup afterwards means the
    // call was ignored.
    host.Step(5);
    EXPECT_EQ(Machine(), machine) << "the back key leaves it open";
}

TEST_F(SlotMachine, WhileSpinningImageZeroShowsAFillerUntilTheLastTurn) {
    PopupManager::ShowPopup<PopupSlotMachine>(PopupSlotMachinArgs(Course({120, 330, 310}), {120, 330, 310}, pool, {"pack.one"}, 0, 1), false,
                                             VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // Waits until the first reel is moving, well before turn 4.5, so that the loop sees frames on
    // both sides of that limit.
    ASSERT_TRUE(StepUntil([this] { return Machine() && Machine()->SlotTurn[0] > 0.5f; }));
    PopupSlotMachine* machine = Machine();
    bool sawFiller = false;
    bool sawDrawnEarly = false;
    while (!machine->RectDrawEndUi->ActiveSelf() && StepUntil([] { return true; })) {
        const float t = machine->SlotTurn[0];
        const auto& shown = machine->RawImageSlots[0][0]->texture;
        if (t <= 4.5f && shown == machine->TrackCover[0]) sawDrawnEarly = true;
        if (t <= 4.5f && shown != machine->TrackCover[0]) sawFiller = true;
        host.Step();
        // Uses the turn read before the step. A step from 4.4 to 4.6 is therefore not checked yet,
        // while one that starts at 4.6 must end with the drawn cover showing.
        if (t > 4.5f) {
            EXPECT_EQ(machine->RawImageSlots[0][0]->texture, machine->TrackCover[0]);
        }
    }
    // Had the loop met no frame at or below 4.5, the next check would pass without testing
    // anything; this one rules that out.
    EXPECT_TRUE(sawFiller);
    EXPECT_FALSE(sawDrawnEarly);
}

TEST_F(SlotMachine, AScreenshotMidSpin) {
    // Four plays read the fourth table entry, 101, which gives the blue line expected at the end.
    user->Profile()->DarkAreaPlayCount = 4;
    PopupManager::ShowPopup<PopupSlotMachine>(PopupSlotMachinArgs(Course({120, 210, 330}), {120, 210, 330}, pool, {"pack.one"}, 0, 6), false,
                                             VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([this] { return Machine() && Machine()->SlotTurn[3] > 2.5f; }));
    const std::string name = "darkarea-slotmachine.png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // The second picture is taken only when the environment variable is set, and its result is not
    // checked, so it cannot fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    // Loading the file back shows that a readable image was written, not just that the call
    // returned true.
    EXPECT_TRUE(engine::Texture::Load(path));
    ASSERT_TRUE(StepUntil([this] { return Machine()->RectDrawEndUi->ActiveSelf(); }));
    EXPECT_EQ(Machine()->TextCumulatingScore->GetText(), L::Get("popup.slotmachine.cumulatingscore", "<color=#0080FF>101%▲</color>"));
}

TEST_F(SlotMachine, PlayCountsPastTheTableTakeTheAfterOverPercentage) {
    // Over the threshold but not past the fixed one, and the table ends at five plays.
    metaData->CumulativeScorePercentageThreshold = 9;
    // Seven plays are past the five table entries, so 90 applies. Seven is also above the
    // fixture's threshold of 6, but not above the 9 set here.
    user->Profile()->DarkAreaPlayCount = 7;
    EXPECT_EQ(PopupSlotMachine::CumulatingLine(), L::Get("popup.slotmachine.cumulatingscore", "<color=#FF002A>90%▼</color>"));
    // Five is the last count the table covers: index 4 holds 99.
    user->Profile()->DarkAreaPlayCount = 5;
    EXPECT_EQ(PopupSlotMachine::CumulatingLine(), L::Get("popup.slotmachine.cumulatingscore", "<color=#FF002A>99%▼</color>"));
}

TEST_F(SlotMachine, ARedrawThenAConfirmedCancelClosesWithTheNewDraw) {
    Hold(*user, "darkmatter", 100);
    // The new charts belong to tracks 13, 34 and 16, so the middle reel must end on the cover of
    // track 34.
    server.On("POST", "/api/darkarea/redraw/maps", apitest::Reply({{"astralBonusIndex", 8}, {"mapIDs", {130, 340, 160}}}));
    PopupSlotMachine* machine = Open({120, 210, 330});
    ASSERT_NE(machine, nullptr);
    auto done = std::make_shared<bool>(false);
    // The raw pointer must not be used once the popup has closed, whereas the Ref turns false, so
    // the later checks go through it.
    engine::Ref<PopupSlotMachine> watched(*machine);
    machine->ButtonRedraw->onClick.Invoke();
    // Both parts are needed: RectDrawEndUi is already active from the first draw, and the count
    // alone could be reached while the reels still spin.
    ASSERT_TRUE(StepUntil([&] { return watched && watched->RedrawCount == 1 && watched->RectDrawEndUi->ActiveSelf(); }));
    EXPECT_EQ(machine->mapIDList, (std::vector<int64_t>{130, 340, 160}));
    EXPECT_EQ(machine->astralBonusIndex, 8);
    EXPECT_EQ(machine->TrackCover[1], CoverOf(34));
    const auto redraws = server.Requests();
    const auto sent = std::find_if(redraws.begin(), redraws.end(), [](const auto& r) { return r.Path == "/api/darkarea/redraw/maps"; });
    ASSERT_NE(sent, redraws.end());
    machine->ButtonCancel->onClick.Invoke();
    Answer(false);
    // Gives a wrong close time to show before the machine is checked again.
    host.Step(5);
    EXPECT_TRUE(watched && watched->RectDrawEndUi->ActiveSelf()) << "no keeps it resting";
    machine->ButtonCancel->onClick.Invoke();
    Answer(true);
    ASSERT_TRUE(StepUntil([this] { return Machine() == nullptr; }));
    EXPECT_FALSE(watched) << "closed";
}

TEST_F(SlotMachine, TheResultIsReadAfterClosing) {
    Hold(*user, "darkmatter", 100);
    server.On("POST", "/api/darkarea/redraw/maps", apitest::Reply({{"astralBonusIndex", 8}, {"mapIDs", {130, 340, 160}}}));
    auto operation = PopupManager::ShowPopupAsync<PopupSlotMachine>(PopupSlotMachinArgs(Course({120, 210, 330}), {120, 210, 330}, pool, {"pack.one"}, 3, 4),
                                                                    false, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // These starting values differ from the expected ones, so the checks pass only if the
    // coroutine has written the popup's values.
    PopupSlotMachine::Result result = PopupSlotMachine::Result::START;
    bool redrawn = false;
    int32_t count = 0;
    std::vector<int64_t> maps;
    bool ended = false;
    // The pointers are parameters and not captures. Parameters are copied into the coroutine
    // frame, while captures would live in the temporary closure, which is destroyed after this
    // statement although the coroutine is still suspended.
    engine::Run([](decltype(operation) op, PopupSlotMachine::Result* r, bool* re, int32_t* c, std::vector<int64_t>* m, bool* e) -> engine::Task<void> {
        co_await op;
        // The popup's fields are copied out here, right after the wait. The end flag is set
        // outside this branch, so a null popup still ends the test's wait and then fails on the
        // starting values.
        if (auto* popup = op.Popup()) {
            *r = popup->SlotMachineResult;
            *re = popup->isRedraw;
            *c = popup->RedrawCount;
            *m = popup->mapIDList;
        }
        *e = true;
    }(std::move(operation), &result, &redrawn, &count, &maps, &ended));
    ASSERT_TRUE(StepUntil([this] { return Machine() && Machine()->RectDrawEndUi->ActiveSelf(); }));
    Machine()->ButtonRedraw->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return Machine() && Machine()->RedrawCount == 1 && Machine()->RectDrawEndUi->ActiveSelf(); }));
    Machine()->ButtonCancel->onClick.Invoke();
    Answer(true);
    ASSERT_TRUE(StepUntil([&ended] { return ended; }));
    EXPECT_EQ(result, PopupSlotMachine::Result::CANCEL);
    EXPECT_TRUE(redrawn);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(maps, (std::vector<int64_t>{130, 340, 160}));
}

TEST_F(SlotMachine, ShortOfTheRedrawPriceItOffersTheCurrencyAndSendsNothing) {
    // One short of the price of 30, the highest amount that must be refused.
    Hold(*user, "darkmatter", 29);
    PopupSlotMachine* machine = Open({120, 210, 330});
    ASSERT_NE(machine, nullptr);
    machine->ButtonRedraw->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
    EXPECT_NE(Top<Tonvale::UI::PopupYesNo>()->TxtContent->GetText().find(L::Get("scene.dirodivo.recharge")), std::string::npos);
    Answer(false);
    // The touch blocker goes away when the click has been dealt with; counting requests earlier
    // could miss one that is still to come.
    ASSERT_TRUE(StepUntil([machine] { return !machine->ImagePreventTouch->ActiveSelf(); }));
    EXPECT_EQ(Count("POST", "/api/darkarea/redraw/maps"), 0);
    EXPECT_EQ(machine->RedrawCount, 0);
    EXPECT_TRUE(machine->RectDrawEndUi->ActiveSelf());
}

TEST_F(SlotMachine, AFailedRedrawAlertsTheServersMessageAndKeepsTheDraw) {
    Hold(*user, "darkmatter", 100);
    // The holding covers the price, so it is the 400 status that makes the redraw fail.
    server.On("POST", "/api/darkarea/redraw/maps", apitest::Reply(Json::object(), 400));
    PopupSlotMachine* machine = Open({120, 210, 330});
    ASSERT_NE(machine, nullptr);
    machine->ButtonRedraw->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), "server text");
    Top<Tonvale::UI::PopupAlert>()->ClosePopup();
    ASSERT_TRUE(StepUntil([machine] { return !machine->ImagePreventTouch->ActiveSelf(); }));
    // The first draw must survive whole: the ids, the redraw flag and the count all stay as they
    // were.
    EXPECT_EQ(machine->mapIDList, (std::vector<int64_t>{120, 210, 330}));
    EXPECT_FALSE(machine->isRedraw);
    EXPECT_EQ(machine->RedrawCount, 0);
    EXPECT_TRUE(machine->RectDrawEndUi->ActiveSelf());
}

TEST_F(SlotMachine, OneCoverAskedTwiceDownloadsOnce) {
    // The hosts point at the stub server so that cover downloads reach it. Emptying the pool
    // removes the covers from SetUp, so an entry found at the end was put there by the machine.
    Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
    pool->clear();
    // One white pixel.
    const auto pixel = platform::Base64::Decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==").Value();
    const std::string png(pixel.begin(), pixel.end());
    for (const auto& t : *user->Tracks)
        server.On("GET", "/covfiles/" + t.CoverFileName, {200, png, "application/octet-stream"});
    PopupSlotMachine* machine = Open({120, 210, 330});
    ASSERT_NE(machine, nullptr);
    // Drops earlier requests, so the counts below cover only the explicit load.
    server.ClearRequests();
    // Two stages of pack one: each of its covers is asked for twice.
    ASSERT_TRUE(RunTask(machine->LoadSlotMachineCoverResourcePool(Course({110, 150, 330}))));
    const auto* first = Tonvale::FirstOf(user->Tracks, [](const Tonvale::Models::Track& x) { return x.TrackID == 11; });
    EXPECT_EQ(Count("GET", "/covfiles/" + first->CoverFileName), 1);
    // Fetching per stage would take 7 + 7 + 4 = 18 requests; asking once for each cover takes 7 +
    // 4 = 11. Pack two has no chart in this course and adds nothing.
    EXPECT_EQ(static_cast<int32_t>(server.Requests().size()), 11) << "seven covers of pack one and four of pack three";
    // A name without an entry makes at throw, and an entry holding null fails the assertion.
    ASSERT_TRUE(pool->at(first->CoverFileName));
}

}  // namespace
