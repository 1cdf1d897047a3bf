// The seasonal surprises of a free play start: the server-windowed special look with its random apply, the
// client-windowed pack play with its 40 % offer, its chart and its fixed-speed tracks, and the April-fools show popup.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "features/events/EventPlayHelper.h"
#include "features/events/PopupCrazy.h"
#include "features/events/SpecialEventHelper.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

namespace M = Tonvale::Models;
namespace nodes = tests::nodes;
using Json = nlohmann::json;
using Tonvale::SpecialEventType;
using Tonvale::Helper::EventPlayHelper;
using Tonvale::Helper::SpecialEventHelper;

// The client's own window for the pack play, both ends open. 15:00 UTC is midnight of the next day
// at UTC+9, so it runs from the start of 1 April to the start of 8 April there.
const engine::DateTime kPackOpens(2025, 3, 31, 15, 0, 0, engine::DateTimeKind::Utc);
const engine::DateTime kPackCloses(2025, 4, 7, 15, 0, 0, engine::DateTimeKind::Utc);
// The step used to stand just outside a window's end. The edges are therefore pinned to the
// second, and nothing here covers fractions of a second.
const engine::TimeSpan kSecond = engine::TimeSpan::FromSeconds(1);

// A signed-in player whose catalogue holds the April-fools pack (pack 9) with `tracks`, each
// {id, state}, and a chart per {track, mode} of `maps`.
class SeasonalEvents : public ::testing::Test {
protected:
    // The helpers take no user or window as arguments and read both from Global, so each must be
    // set before a helper is called. The clock stands inside the pack-play window but after the
    // look window that LookWindow sets, so a test that needs the look open has to move the clock
    // itself.
    void SetUp() override {
        user = std::make_shared<Tonvale::User>();
        Tonvale::Global::SetUser(user);
        metaData = std::make_shared<Tonvale::MetaData>();
        Tonvale::Global::SetMetaData(metaData);
        engine::Clock::SetFixed(engine::DateTime(2025, 4, 3, 12, 0, 0, engine::DateTimeKind::Utc));
    }
    // The fixed clock and the Global pointers outlive the fixture. Left set, they would hand this
    // test's date and player to whichever test runs next in the process.
    void TearDown() override {
        engine::Clock::Reset();
        Tonvale::Global::SetUser(nullptr);
        Tonvale::Global::SetMetaData(nullptr);
    }
    // Replaces packs, tracks and charts together, so a second call in one test starts from a fresh
    // catalogue. Passing another `packKey` takes the seasonal pack away while its tracks and
    // charts stay valid.
    void Catalogue(const std::vector<std::pair<int64_t, int>>& tracks, const std::vector<std::pair<int64_t, int>>& maps,
                   const char* packKey = "pack.april_fools") {
        user->Packs = tests::nodes::Records<M::Pack>(Json::array({nodes::Pack({{"pk", 9}, {"packItemKey", packKey}})}).dump().c_str());
        Json trackNodes = Json::array();
        // PackPk must match the pk given to the pack above, since that link is what puts a track
        // into the seasonal pack.
        for (const auto& [id, state] : tracks) trackNodes.push_back(nodes::Track({{"pk", id}, {"PackPk", 9}, {"state", state}}));
        user->Tracks = tests::nodes::Records<M::Track>(trackNodes.dump().c_str());
        Json mapNodes = Json::array();
        // The chart id is derived to stay unique per track and mode: track 632 at mode 1 becomes
        // 6321. This holds while modes are single digits.
        for (const auto& [track, mode] : maps) mapNodes.push_back(nodes::Map({{"pk", track * 10 + mode}, {"TrackPk", track}, {"mode", mode}}));
        user->Maps = tests::nodes::Records<M::Map>(mapNodes.dump().c_str());
    }
    // The look is open from 1 April 00:00 to 2 April 00:00 UTC. Only the metadata changes; the
    // clock stays where the test left it.
    void LookWindow(int32_t percentage) {
        metaData->AprilFoolEventOpenTime = engine::DateTime(2025, 4, 1, 0, 0, 0, engine::DateTimeKind::Utc);
        metaData->AprilFoolEventCloseTime = engine::DateTime(2025, 4, 2, 0, 0, 0, engine::DateTimeKind::Utc);
        metaData->AprilFoolEventPercentage = percentage;
    }
    // The first seed from 0 whose first draw over [min, max) is `value`.
    static int32_t SeedDrawing(int32_t min, int32_t max, int32_t value) {
        // Each candidate seed gets a throwaway generator, and the caller builds a new one from the
        // returned seed so that its first draw repeats the wanted value. `min` and `max` must
        // equal the range the helper draws over, 1 to 101 for the pack play and 0 to 100 for the
        // look, or the helper would draw something else.
        for (int32_t seed = 0; seed < 100000; ++seed)
            if (engine::RandomGenerator(seed).Range(min, max) == value) return seed;
        // ADD_FAILURE is used because the fatal ASSERT macros cannot stand in a function that
        // returns a value. The test is marked failed and carries on with seed 0.
        ADD_FAILURE() << "no seed draws " << value;
        return 0;
    }

    // Shared with Global, so a test that changes a field here changes what the helpers see.
    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<Tonvale::MetaData> metaData;
};

// Both offers are first shown to be open for a normal player at noon on 1 April, which lies in
// both windows. Only then does turning the same user into a guest prove that the guest flag alone
// closes them.
TEST_F(SeasonalEvents, AGuestNeverGetsEitherOffer) {
    Catalogue({{632, 1}}, {{632, 0}});
    // At 0 percent no draw can fall short, so a closed look cannot be put down to chance.
    LookWindow(0);
    engine::Clock::SetFixed(engine::DateTime(2025, 4, 1, 12, 0, 0, engine::DateTimeKind::Utc));
    ASSERT_TRUE(EventPlayHelper::IsAprilFoolsOpend());
    ASSERT_TRUE(SpecialEventHelper::IsSepcialEventOpen(SpecialEventType::FOOLS_DAY));
    user->IsGuest = true;
    EXPECT_FALSE(EventPlayHelper::IsAprilFoolsOpend());
    EXPECT_FALSE(SpecialEventHelper::IsSepcialEventOpen(SpecialEventType::FOOLS_DAY));
    EXPECT_FALSE(SpecialEventHelper::IsAprilFoolsDayEventOpen());
    // A draw of 1 would win the offer for a signed-in player, so the refusal comes from the guest
    // flag.
    engine::RandomGenerator random(SeedDrawing(1, 101, 1));
    EXPECT_FALSE(EventPlayHelper::IsAprilFoolsCanPlay(&random));
    // With no user at all the helpers have to answer false as they do for a guest, without
    // touching the missing user.
    Tonvale::Global::SetUser(nullptr);
    EXPECT_FALSE(EventPlayHelper::IsAprilFoolsOpend());
    EXPECT_FALSE(SpecialEventHelper::IsSepcialEventOpen(SpecialEventType::FOOLS_DAY));
}

TEST_F(SeasonalEvents, ThePackPlayWindowHoldsBothItsEndsToTheSecond) {
    Catalogue({{632, 1}}, {{632, 0}});
    // 31 March 14:59:59 is closed and 15:00:00 open; 7 April 15:00:00 is still open and 15:00:01
    // closed. Changing either comparison to a strict one breaks one of the middle rows.
    const std::pair<engine::DateTime, bool> times[] = {
        {kPackOpens - kSecond, false}, {kPackOpens, true}, {kPackCloses, true}, {kPackCloses + kSecond, false}};
    for (const auto& [now, open] : times) {
        SCOPED_TRACE(now.ToString("o"));
        engine::Clock::SetFixed(now);
        EXPECT_EQ(EventPlayHelper::IsAprilFoolsOpend(), open);
    }
}

TEST_F(SeasonalEvents, APackWithoutAReleasedTrackGivesNoOfferAndNoChart) {
    // Both tracks have a mode-0 chart, so their state of 0 is the only thing that keeps them out.
    Catalogue({{632, 0}, {636, 0}}, {{632, 0}, {636, 0}});
    EXPECT_FALSE(EventPlayHelper::IsAprilFoolsOpend());
    // The winning draw again, which shows that the offer checks the catalogue as well as the
    // chance.
    engine::RandomGenerator random(SeedDrawing(1, 101, 1));
    EXPECT_FALSE(EventPlayHelper::IsAprilFoolsCanPlay(&random));
    EXPECT_EQ(EventPlayHelper::GetAprilFoolsMap(&random), nullptr);
    // Nor does a catalogue without the pack.
    Catalogue({{632, 1}}, {{632, 0}}, "pack.other");
    // The track is released and has its chart here; only the pack's key differs, so the pack is
    // found by that key.
    EXPECT_FALSE(EventPlayHelper::IsAprilFoolsOpend());
    EXPECT_EQ(EventPlayHelper::GetAprilFoolsMap(&random), nullptr);
}

TEST_F(SeasonalEvents, ThePackPlayIsOfferedForADrawOfFortyOrLessOutOfAHundred) {
    Catalogue({{632, 1}}, {{632, 0}});
    // Range excludes its upper bound, so a draw over 1 to 101 gives 1 to 100. The draws 1 to 40
    // pass, which is 40 values in 100, and 41 is the first to fail.
    const std::pair<int32_t, bool> draws[] = {{1, true}, {40, true}, {41, false}, {100, false}};
    for (const auto& [draw, offered] : draws) {
        SCOPED_TRACE(draw);
        engine::RandomGenerator random(SeedDrawing(1, 101, draw));
        EXPECT_EQ(EventPlayHelper::IsAprilFoolsCanPlay(&random), offered);
    }
    // The fixed seed makes the count the same on each run. The tolerance accepts a share from 0.37
    // to 0.43, about 1480 to 1720 offers in 4000 starts.
    engine::RandomGenerator random(7);
    int offers = 0;
    for (int start = 0; start < 4000; ++start) offers += EventPlayHelper::IsAprilFoolsCanPlay(&random) ? 1 : 0;
    EXPECT_NEAR(offers / 4000.0, 0.40, 0.03);
    // Outside the window no draw offers it.
    engine::Clock::SetFixed(kPackCloses + kSecond);
    // The same seed that won the offer inside the window, now one second after it closed.
    engine::RandomGenerator first(SeedDrawing(1, 101, 1));
    EXPECT_FALSE(EventPlayHelper::IsAprilFoolsCanPlay(&first));
}

TEST_F(SeasonalEvents, TheChartIsTheModeZeroChartOfAReleasedTrackOfThePack) {
    // 632 has charts at modes 0 and 1; 700 has no mode-0 chart; 636 is not released.
    Catalogue({{632, 1}, {700, 1}, {636, 0}}, {{632, 1}, {632, 0}, {700, 1}, {636, 0}});
    std::set<int64_t> charts;
    int none = 0;
    engine::RandomGenerator random(3);
    // The track is drawn among the released ones first and its chart looked up afterwards, so a
    // draw that lands on 700 returns null. Had the draw been limited to tracks with a mode-0
    // chart, `none` would stay at 0 and the last check would fail.
    for (int draw = 0; draw < 200; ++draw) {
        const std::shared_ptr<M::Map> map = EventPlayHelper::GetAprilFoolsMap(&random);
        if (!map) {
            // Null is a normal answer here, which a caller has to expect even while the pack play
            // is open.
            ++none;
            continue;
        }
        EXPECT_EQ(map->Mode(), 0);
        charts.insert(map->TrackID());
    }
    EXPECT_EQ(charts, std::set<int64_t>{632});
    EXPECT_GT(none, 50) << "track 700 is drawn about half the time and has no chart";
}

TEST_F(SeasonalEvents, OnlyTracks632And636PlayAtTheFixedSpeed) {
    // 631 and 633 are the direct neighbours, 0 stands for no track, and 6320 would slip through if
    // ids were compared by their leading digits.
    const std::pair<int64_t, bool> tracks[] = {{632, true}, {636, true}, {631, false}, {633, false}, {0, false}, {6320, false}};
    for (const auto& [track, fixed] : tracks) {
        SCOPED_TRACE(track);
        EXPECT_EQ(EventPlayHelper::IsAprilFoolsFixNoteSpeed(track), fixed);
    }
    EXPECT_EQ(EventPlayHelper::APRIL_FOOLS_FIX_NOTESPEED, 9000);
}

TEST_F(SeasonalEvents, TheLookIsOpenWithinTheServersWindowBothEndsIncluded) {
    LookWindow(30);
    const engine::DateTime opens = metaData->AprilFoolEventOpenTime;
    const engine::DateTime closes = metaData->AprilFoolEventCloseTime;
    const std::pair<engine::DateTime, bool> times[] = {{opens - kSecond, false}, {opens, true}, {closes, true}, {closes + kSecond, false}};
    for (const auto& [now, open] : times) {
        SCOPED_TRACE(now.ToString("o"));
        engine::Clock::SetFixed(now);
        EXPECT_EQ(SpecialEventHelper::IsSepcialEventOpen(SpecialEventType::FOOLS_DAY), open);
    }
    // An event type the client does not know is never open nor applied.
    engine::Clock::SetFixed(opens);
    // The clock is at the opening instant, where FOOLS_DAY was just shown to be open, so the type
    // alone decides the answer.
    EXPECT_FALSE(SpecialEventHelper::IsSepcialEventOpen(static_cast<SpecialEventType>(1)));
    // At 0 percent each draw would apply, which again leaves the unknown type as the only reason
    // for a refusal.
    LookWindow(0);
    EXPECT_FALSE(SpecialEventHelper::IsSpecalEventApply(static_cast<SpecialEventType>(1)));
}

TEST_F(SeasonalEvents, TheLookAppliesWhenTheDrawIsAtLeastThePercentage) {
    // The percentage is the share of starts that keep the normal look, not the share that changes:
    // at 30 the draws 0 to 29 refuse and 30 to 99 apply. The clock still stands on 3 April, after
    // the look window, so IsSpecalEventApply judges the draw alone and the window has to be asked
    // for separately.
    LookWindow(30);
    const std::pair<int32_t, bool> draws[] = {{0, false}, {29, false}, {30, true}, {99, true}};
    for (const auto& [draw, applies] : draws) {
        SCOPED_TRACE(draw);
        engine::RandomGenerator random(SeedDrawing(0, 100, draw));
        EXPECT_EQ(SpecialEventHelper::IsSpecalEventApply(SpecialEventType::FOOLS_DAY, &random), applies);
    }
    // 70 of the 100 possible draws apply at 30 percent, so between about 2680 and 2920 of 4000
    // starts are accepted.
    engine::RandomGenerator seeded(11);
    int applied = 0;
    for (int start = 0; start < 4000; ++start) applied += SpecialEventHelper::IsSpecalEventApply(SpecialEventType::FOOLS_DAY, &seeded) ? 1 : 0;
    EXPECT_NEAR(applied / 4000.0, 0.70, 0.03);

    // The two extremes are certain and so counted exactly. Draws run from 0 to 99: each is at
    // least 0, and none reaches 100.
    const std::pair<int32_t, int> bounds[] = {{0, 500}, {100, 0}};
    for (const auto& [percentage, expected] : bounds) {
        SCOPED_TRACE(percentage);
        LookWindow(percentage);
        int count = 0;
        for (int start = 0; start < 500; ++start) count += SpecialEventHelper::IsSpecalEventApply(SpecialEventType::FOOLS_DAY, &seeded) ? 1 : 0;
        EXPECT_EQ(count, expected);
    }
    // Without a generator of its own the draw takes the shared one.
    LookWindow(0);
    // The state of the shared generator is unknown here, so the percentage of 0 is what makes the
    // result certain.
    EXPECT_TRUE(SpecialEventHelper::IsSpecalEventApply(SpecialEventType::FOOLS_DAY));
}

// The April-fools show popup on a running game: the stage it resets to, and a show with and without cues.
class CrazyShowPopup : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
    }
    // ShowPopup only asks for the popup, which becomes the current one some frames later. If it
    // does not come in time the second cast gives null, so each test asserts the pointer before
    // using it.
    Tonvale::UI::PopupCrazy* Open() {
        Tonvale::UI::PopupManager::ShowPopup<Tonvale::UI::PopupCrazy>(Tonvale::UI::PopupCrazyArgs(), true,
                                                                     VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        StepUntil([] { return dynamic_cast<Tonvale::UI::PopupCrazy*>(Tonvale::UI::PopupManager::GetCurrentPopup()) != nullptr; });
        host.Step(2);
        return dynamic_cast<Tonvale::UI::PopupCrazy*>(Tonvale::UI::PopupManager::GetCurrentPopup());
    }
    // Packs the horizontal anchors of one background into a vector: x is its left edge and y its
    // right edge, as shares of the parent's width. {0, 0.33} therefore covers the left third.
    static engine::Vector2 Anchors(const Tonvale::UI::PopupCrazy& popup, size_t i) {
        return {popup.ImageBG[i]->AnchorMin().x, popup.ImageBG[i]->AnchorMax().x};
    }
};

TEST_F(CrazyShowPopup, OpeningSetsTheStageAndTheButtonStartsOnlyTheClipAndTheMusicWithoutCues) {
    auto* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupTitle(), "Crazy");
    EXPECT_TRUE(popup->ButtonPlay->GetGameObject().ActiveSelf());
    // The reset stage: background 0 has no width, 1 takes the left third and 3 the right third,
    // while character 3 waits far to the left at -1400.
    EXPECT_EQ(Anchors(*popup, 0), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(Anchors(*popup, 1), (engine::Vector2{0.0f, 0.33f}));
    EXPECT_EQ(Anchors(*popup, 3), (engine::Vector2{0.66f, 1.0f}));
    EXPECT_EQ(popup->RectCharacters[3]->LocalPosition().x, -1400.0f);
    EXPECT_TRUE(popup->Sakura->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->SakuraWave->GetGameObject().ActiveSelf());

    // The cue lists are left as they came, so this start exercises the clip and the music alone.
    popup->ButtonPlay->onClick.Invoke();
    host.StepSeconds(1.0);
    EXPECT_FALSE(popup->ButtonPlay->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->IsShowRunning());
    ASSERT_TRUE(popup->AudioSource->Clip()) << "the template's music";
    EXPECT_TRUE(popup->AudioSource->IsPlaying());
    // No cue: the stage stays as it was reset.
    EXPECT_EQ(Anchors(*popup, 1), (engine::Vector2{0.0f, 0.33f}));
    EXPECT_TRUE(popup->Sakura->GetGameObject().ActiveSelf());
}

TEST_F(CrazyShowPopup, TheCuesFireTheirDurationAfterTheMusicStartsWhateverTheOffset) {
    // A positive `sync` holds the music back by that many seconds, while zero and a negative one
    // start it at once. Cue times count from the music and not from the button.
    for (const float sync : {-0.5f, 0.0f, 0.5f}) {
        SCOPED_TRACE(sync);
        auto* popup = Open();
        ASSERT_TRUE(popup);
        popup->sync = sync;
        // Seconds after the music starts. The checks below fall at 0.9, 1.1, 1.7 and 2.3 seconds,
        // so each cue lies between two of them with some frames to spare.
        popup->ActionList = {{1.0f}, {1.5f}, {2.0f}};
        popup->EarlyRotationList = {{0.0f, 90.0f, 0.1f, {40.0f, 20.0f}}};
        popup->ButtonPlay->onClick.Invoke();
        // The music starts at once, or `sync` seconds later.
        const double musicAt = sync > 0.0f ? sync : 0.0;
        // With a `sync` of 0.5 this steps 1.4 seconds from the button, which is still 0.9 seconds
        // into the music and so before the first cue.
        host.StepSeconds(musicAt + 0.9);
        EXPECT_TRUE(popup->Sakura->GetGameObject().ActiveSelf()) << "the sakura cue is not due yet";
        host.StepSeconds(0.2);
        EXPECT_FALSE(popup->Sakura->GetGameObject().ActiveSelf());
        EXPECT_TRUE(popup->SakuraWave->GetGameObject().ActiveSelf());
        host.StepSeconds(0.6);
        EXPECT_NEAR(popup->Early->GetTransform().LocalPosition().x, 40.0f, 0.5f) << "the early cue moved it";
        host.StepSeconds(0.6);
        // The finale: the early image back home, the backgrounds split at 0.4, 0.6 and 0.8.
        EXPECT_TRUE(popup->Sakura->GetGameObject().ActiveSelf());
        // Compared exactly, because the finale puts the image back to its home position instead of
        // moving it near there.
        EXPECT_EQ(popup->Early->GetTransform().LocalPosition().x, 0.0f);
        EXPECT_NEAR(Anchors(*popup, 0).y, 0.4f, 1e-3f);
        EXPECT_NEAR(Anchors(*popup, 2).x, 0.6f, 1e-3f);
        EXPECT_NEAR(popup->RectCharacters[3]->LocalPosition().x, -423.0f, 0.5f);
        // Open takes whatever PopupCrazy is current. Without closing this one, the next offset
        // would be handed the popup whose show has already run.
        popup->Close();
        host.Step(2);
    }
}

}  // namespace
