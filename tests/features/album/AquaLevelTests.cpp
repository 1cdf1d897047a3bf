// The aqua level: the detail popup's rows, shares and next rewards, the level-up popup's clip and
// particles, the badge and the finger-mode switch.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/base/Content.h"
#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "frame/util/Util.h"
#include "support/TestFolders.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/album/list/AlbumWidgetTemplates.h"
#include "features/album/list/ControlAquaLevelDetailItem.h"
#include "features/album/list/ControlReziAlbumAquaLevel.h"
#include "features/album/list/PopupAquaLevelUp.h"
#include "features/album/list/PopupReziAlbumAquaLevelDetail.h"
#include "frame/AsyncTestKit.h"
#include "frame/FrameTestKit.h"
#include "frame/indicator/ControlAquaLevelImage.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/album/ReziAlbumChallengeReward.h"
#include "models/catalogue/AquaLevelReachCount.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {
namespace {

using Json = nlohmann::json;
namespace nodes = tests::nodes;

// One reward line in the key and value form that ReziAlbumChallengeReward is parsed from.
Json AquaLine(const char* key, int64_t value) { return {{"key", key}, {"value", value}}; }

// Moves the records into a shared, read-only vector. Nothing can be added to a list once it is on
// the user, so a test that needs other contents assigns a whole new list, as the switch test does
// with an empty one.
template <class T>
Collection<T> AquaList(std::vector<T> records) {
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// Shared ground for the tests: a user who owns one of three items, one reach-count record for the
// thumb mode, and thumb rewards for levels 1 to 12. The multi-finger mode has neither a
// reach-count record nor rewards, and several tests rely on that gap.
class AquaLevel : public frametest::FrameTest {
protected:
    // The user has to exist before SetLevels, which writes the profile into it. Tests start at
    // thumb level 9 and multi-finger level 0 unless they call SetLevels themselves.
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = std::make_shared<User>();
        user->ID = 77;
        std::vector<Models::Item> items;
        int pk = 1;
        // Pks run from 1 in the order of the keys, so "icon.aqua" gets pk 1. Reordering the keys
        // would change which item the holding below refers to.
        for (const char* key : {"icon.aqua", "fragment", "title.aqua"}) items.emplace_back(tests::ParsedJson(nodes::Item({{"pk", pk++}, {"key", key}})));
        user->Items = AquaList(std::move(items));
        std::vector<Models::UserItem> holdings;
        // ItemPk 1 makes "icon.aqua" the only owned item; the fragments and the title stay
        // unowned.
        holdings.emplace_back(tests::ParsedJson(nodes::Holding({{"pk", 1}, {"ItemPk", 1}})));
        user->UserItems = AquaList(std::move(holdings));
        Json thumb = {{"finger", 0}, {"playUserCount", 200}};
        // Integer division: level 3 gets 200 / 3 = 66 players.
        for (int level = 1; level <= 12; ++level) thumb["level" + std::to_string(level) + "Count"] = 200 / level;
        // Replaces the 100 from the loop so that level 2 has a share with a fraction: 25 of 200 is
        // 12.5%, which shows that the decimal is kept.
        thumb["level2Count"] = 25;
        user->AquaLevelReachCounts = AquaList(std::vector<Models::AquaLevelReachCount>{Models::AquaLevelReachCount(tests::ParsedJson(thumb))});
        SetLevels(9, 0);
        Global::SetUser(user);

        meta = std::make_shared<MetaData>();
        for (int level = 1; level <= 12; ++level) {
            // The fragment amount grows with the level, 100 at level 1 and 1200 at level 12, while
            // the icon and the title come once per level.
            const Json lines = Json::array({AquaLine("icon.aqua", 1), AquaLine("fragment", 100 * level), AquaLine("title.aqua", 1)});
            meta->ReziAlbumChallengeRewards.emplace_back(tests::ParsedJson(lines), true, level);
        }
        // Only these two keys can drop out of the next rewards when owned. "fragment" is not among
        // them.
        meta->UniqueRewards = {"icon.aqua", "title.aqua"};
        Global::SetMetaData(meta);
        // The tests compare English sentences, so the language is fixed here.
        UserConfigs::Language.SetValue("en");
    }
    void TearDown() override {
        // The badge test installs a sink that writes into a local vector, which is gone by the
        // time TearDown runs. The sink is cleared before the base teardown so that nothing logged
        // there reaches it, even when an ASSERT ended the test early.
        engine::Logger::SetSink(nullptr);
        FrameTest::TearDown();
    }
    // Replaces the whole profile rather than editing it. The tests call it before opening a popup,
    // so the popup is built with the new levels.
    void SetLevels(int thumb, int multi) {
        user->SetProfile(std::make_shared<Models::UserProfile>(
            tests::ParsedJson(nodes::UserProfile({{"thumbAquaLevel", thumb}, {"multiAquaLevel", multi}}))));
    }
    // Shows the popup, waits until the manager lists one of type T, then steps 10 more times so
    // its contents can settle. The result is null if the popup never appears, so callers assert on
    // it first. T has to be named by the caller; the argument type is deduced.
    template <class T, class A>
    T* Open(A args) {
        PopupManager::ShowPopup<T>(std::move(args), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        host.StepUntil([] { return PopupManager::GetPopupFromOpenPopup<T>() != nullptr; }, 60);
        host.Step(10);
        return PopupManager::GetPopupFromOpenPopup<T>();
    }
    // The visible rows in list order, so index 0 is level 1. Inactive entries are skipped because
    // the popup keeps surplus rows for reuse: its list can hold 12 while 10 are shown. The popup
    // keeps the rows, so the pointers are of no use once it has closed.
    static std::vector<ControlAquaLevelDetailItem*> Rows(const PopupReziAlbumAquaLevelDetail& popup) {
        std::vector<ControlAquaLevelDetailItem*> rows;
        for (const auto& row : popup.ControlAquaLevelDetailItemList)
            if (row && row->GetGameObject().ActiveSelf()) rows.push_back(row.Get());
        return rows;
    }
    // Counts the reward slots in view; empty or inactive slots do not count.
    static int Slots(const PopupReziAlbumAquaLevelDetail& popup) {
        int shown = 0;
        for (const auto& slot : popup.ControlitemList) shown += slot && slot->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }

    // Tests change this object after SetUp has handed it to Global, and the popups are expected to
    // see the change.
    std::shared_ptr<User> user;
    std::shared_ptr<MetaData> meta;
};

TEST_F(AquaLevel, TheDetailListsTenLevelsUntilTheTenthAndAllTwelveFromTheEleventh) {
    struct RowCase { int level; int rows; };
    // The expected counts equal the level plus one, held between 10 and 12: level 9 gives 10,
    // level 10 gives 11, and level 12 stays at 12.
    for (const RowCase c : {RowCase{0, 10}, RowCase{9, 10}, RowCase{10, 11}, RowCase{11, 12}, RowCase{12, 12}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(PopupReziAlbumAquaLevelDetail::GetLevelRowCount(c.level), c.rows);
    }
    for (const RowCase c : {RowCase{0, 10}, RowCase{10, 11}, RowCase{12, 12}}) {
        SCOPED_TRACE(c.level);
        SetLevels(c.level, 0);
        PopupReziAlbumAquaLevelDetail* popup = Open<PopupReziAlbumAquaLevelDetail>(PopupReziAlbumAquaLevelDetailArgs(true));
        ASSERT_NE(popup, nullptr);
        const auto rows = Rows(*popup);
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
        // Row i stands for level i + 1. At level 0 no row matches, so none may be marked.
        for (int i = 0; i < c.rows; ++i)
            EXPECT_EQ(rows[static_cast<std::size_t>(i)]->RectSelected->GetGameObject().ActiveSelf(), i + 1 == c.level) << "row " << i + 1;
        EXPECT_EQ(rows[1]->TextShare->GetText(), "Reached by 12.5%") << "25 of 200 players";
        // The maximum-level panel and the reward panel exclude each other: level 12 has no next
        // reward to show.
        EXPECT_EQ(popup->RectMaxLevel->GetGameObject().ActiveSelf(), c.level == 12);
        EXPECT_EQ(popup->RectReward->GetGameObject().ActiveSelf(), c.level != 12);
        // The scroll position is the level over 12, even when fewer rows are listed: 0 at level 0,
        // about 0.833 at level 10, 1 at level 12.
        EXPECT_FLOAT_EQ(popup->ScrollAquaLevelDetail->HorizontalNormalizedPosition(), static_cast<float>(c.level) / 12.0f);
        // Open returns the first popup of its type that it finds, so the old one has to be gone
        // before the next round.
        popup->Close();
        host.Step(2);
    }
}

TEST_F(AquaLevel, AnOwnedUniqueRewardIsLeftOutOfTheNextRewards) {
    // From level 11 the next rewards are those of level 12, which has three lines; one of them is
    // unique and already owned.
    SetLevels(11, 0);
    PopupReziAlbumAquaLevelDetail* popup = Open<PopupReziAlbumAquaLevelDetail>(PopupReziAlbumAquaLevelDetailArgs(true));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Slots(*popup), 2) << "the owned icon is left out; the fragments and the title are not owned";
    // The keys are gathered in slot order, so the comparison also fixes the order in which the
    // rewards appear.
    std::vector<std::string> keys;
    for (const auto& slot : popup->ControlitemList)
        if (slot->GetGameObject().ActiveSelf() && slot->rewardItemSelf) keys.push_back(slot->rewardItemSelf->Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"fragment", "title.aqua"}));
    EXPECT_EQ(popup->ControlAquaLevelDetailItemList.size(), 12u);
    // The multi-finger tab has no reach-count record: its rows count nobody.
    popup->ButtomMulti->onClick.Invoke();
    host.Step(10);
    // Thumb level 11 showed 12 rows and multi-finger level 0 shows 10, so two rows must have been
    // switched off.
    const auto rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 10u) << "multi-finger level 0";
    for (const auto* row : rows) EXPECT_EQ(row->TextShare->GetText(), "Reached by 0.0%");
    EXPECT_EQ(Slots(*popup), 0) << "no multi-finger rewards in the table";
    EXPECT_EQ(popup->ImageButtonMulti->GetSprite(), popup->SpriteSelected);
    EXPECT_EQ(popup->ControlAquaLevelDetailItemList.size(), 12u) << "rows are reused";
}

TEST_F(AquaLevel, SharesReadWithOneDecimalAndNoPlayersReadZero) {
    EXPECT_FLOAT_EQ(PopupReziAlbumAquaLevelDetail::GetPercentage(25, 200), 12.5f);
    // With no players the share is 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(PopupReziAlbumAquaLevelDetail::GetPercentage(25, 0), 0.0f);
    UserConfigs::Language.SetValue("en");
    EXPECT_EQ(ControlAquaLevelDetailItem::ShareText(12.5f), "Reached by 12.5%");
    EXPECT_EQ(ControlAquaLevelDetailItem::ShareText(0.0f), "Reached by 0.0%");
    EXPECT_EQ(ControlAquaLevelDetailItem::ShareText(100.0f), "Reached by 100.0%");
}

TEST_F(AquaLevel, TheLevelUpClipsEventsStartTheParticlesOfItsFingerMode) {
    // The arguments are the thumb flag and the level reached. The old badge is that of the level
    // below, here 0.
    PopupAquaLevelUp* popup = Open<PopupAquaLevelUp>(PopupAquaLevelUpArgs(true, 1));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ControlAquaLevelImageOld->GetSprite(), engine::Content::LoadResource<engine::Sprite>("sprite/transparent"))
        << "level 0 shows no badge";
    EXPECT_NE(popup->ControlAquaLevelImageNew->GetSprite(), popup->ControlAquaLevelImageOld->GetSprite());
    EXPECT_EQ(popup->TextDescription->GetText(), "You have reached Thumb Droplet.");
    EXPECT_FALSE(popup->ButtonClose->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ParticleMultiStart->GetGameObject().ActiveSelf());
    // This moment lies between the clip's two events: the start particles run and the burst has
    // not begun.
    host.StepSeconds(0.3);
    EXPECT_TRUE(popup->ParticleThumbStart->IsEmitting()) << "the start event has passed";
    EXPECT_FALSE(popup->ParticleThumbBurst->IsAlive());
    host.StepSeconds(0.6);
    EXPECT_TRUE(popup->ParticleThumbBurst->IsAlive()) << "the burst event has passed";
    EXPECT_GT(popup->ParticleThumbBurst->ParticleCount(), 0);
    EXPECT_FALSE(popup->ParticleMultiBurst->IsAlive());
    host.StepSeconds(1.0);
    ASSERT_TRUE(popup->ButtonClose->GetGameObject().ActiveSelf()) << "the clip has ended";
    popup->ButtonClose->onClick.Invoke();
    host.Step(2);
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAquaLevelUp>(), nullptr);

    // The same clip in the multi-finger mode. The 0.9 seconds below match the 0.3 and 0.6 above,
    // so the burst event has passed here too.
    popup = Open<PopupAquaLevelUp>(PopupAquaLevelUpArgs(false, 12));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ParticleThumbStart->GetGameObject().ActiveSelf());
    host.StepSeconds(0.9);
    EXPECT_TRUE(popup->ParticleMultiBurst->IsAlive());
    EXPECT_FALSE(popup->ParticleThumbBurst->IsAlive());
}

TEST_F(AquaLevel, TheSwitchShowsTheModesBadgeAndItsDetailButtonOnlyWithReachCounts) {
    SetLevels(4, 0);
    engine::GameObject& canvas = Current<frametest::SceneAlpha>()->GetGameObject();
    auto built = engine::Build("ControlReziAlbumAquaLevel", Album::BuildReziAlbumAquaLevel, &canvas);
    auto* aqua = built->GetComponent<ControlReziAlbumAquaLevel>();
    int flips = 0;
    aqua->InitAquaLevel([&flips] { ++flips; });
    host.Step(2);
    EXPECT_TRUE(aqua->ButtonDetail->GetGameObject().ActiveSelf());
    aqua->SetUI(true);
    host.Step(5);
    EXPECT_EQ(aqua->ImageFingerMulti->color, aqua->colorHide);
    EXPECT_EQ(aqua->ImageFingerThumb->color, engine::Color::White());
    EXPECT_NE(aqua->ControlAquaLevelImage->GetSprite(), engine::Content::LoadResource<engine::Sprite>("sprite/transparent"));
    aqua->SetUI(false);
    // The handle's position is compared only after this wait, when it has to rest at the
    // multi-finger icon.
    host.StepSeconds(0.3);
    EXPECT_EQ(aqua->ControlAquaLevelImage->GetSprite(), engine::Content::LoadResource<engine::Sprite>("sprite/transparent")) << "multi-finger level 0";
    EXPECT_FLOAT_EQ(aqua->ImageFingerModeHandle->GetTransform().LocalPosition().x, aqua->ImageFingerMulti->GetTransform().LocalPosition().x);
    aqua->ButtonFingerMode->onClick.Invoke();
    // Exactly one call: the click reports the flip, and the two SetUI calls before it did not.
    EXPECT_EQ(flips, 1);

    user->AquaLevelReachCounts = AquaList(std::vector<Models::AquaLevelReachCount>{});
    // A second control is built because the list changed after the first one was set up. It hides
    // its button without InitAquaLevel having been called.
    auto second = engine::Build("ControlReziAlbumAquaLevel", Album::BuildReziAlbumAquaLevel, &canvas);
    host.Step(2);
    EXPECT_FALSE(second->GetComponent<ControlReziAlbumAquaLevel>()->ButtonDetail->GetGameObject().ActiveSelf());
}

TEST_F(AquaLevel, ABadgeWithoutItsPictureShowsNothingRatherThanTheOldLevel) {
    engine::GameObject& canvas = Current<frametest::SceneAlpha>()->GetGameObject();
    auto& badge = uikit::MakeRect(canvas, "Badge", {0, 0}, {80, 80}).AddComponent<ControlAquaLevelImage>();
    std::vector<std::string> errors;
    // Keeps errors only, copied into strings because the text arrives as a view.
    engine::Logger::SetSink([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    bool done = false;
    engine::Run(frametest::Flagging(badge.LoadAquaLevel(true, 5), &done));
    host.StepUntil([&done] { return done; }, 60);
    const auto transparent = engine::Content::LoadResource<engine::Sprite>("sprite/transparent");
    // A real picture has to be in place first, or the check after the second load would pass
    // without proving anything.
    ASSERT_NE(badge.GetSprite(), transparent);
    // Left at true, the flag would end the second wait before the load had finished.
    done = false;
    // Level 13 lies above the highest level, 12, so it has no picture.
    engine::Run(frametest::Flagging(badge.LoadAquaLevel(true, 13), &done));
    host.StepUntil([&done] { return done; }, 60);
    EXPECT_EQ(badge.GetSprite(), transparent);
    // The whole list is compared, so the successful load of level 5 must not have logged an error
    // either.
    EXPECT_EQ(errors, std::vector<std::string>{"aqua level image missing: aqualevel.thumb.image.13"});
}

TEST_F(AquaLevel, TheLevelDetailAndTheLevelUpRead) {
    Tonvale::Util::convertedWidth = 1280;
    SetLevels(4, 0);
    PopupReziAlbumAquaLevelDetail* detail = Open<PopupReziAlbumAquaLevelDetail>(PopupReziAlbumAquaLevelDetailArgs(true));
    ASSERT_NE(detail, nullptr);
    host.Step(10);
    const std::string path = tests::TestFolders::Root() + "/album-aqua-detail.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // An extra copy for viewing, made only when the variable is set. Its result is not checked, so
    // a failed copy does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/album-aqua-detail.png");
    // The player's own level is ringed.
    EXPECT_TRUE(Rows(*detail)[3]->RectSelected->GetGameObject().ActiveSelf());
    detail->Close();
    host.Step(2);

    PopupAquaLevelUp* up = Open<PopupAquaLevelUp>(PopupAquaLevelUpArgs(true, 5));
    ASSERT_NE(up, nullptr);
    host.StepSeconds(0.9);
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/album-aqua-levelup-burst.png");
    // Together with the 0.9 seconds above this makes 2.0, past the 1.9 after which the level-up
    // test finds the clip ended.
    host.StepSeconds(1.1);
    const std::string upPath = tests::TestFolders::Root() + "/album-aqua-levelup.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(upPath));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/album-aqua-levelup.png");
    auto shot = engine::Texture::Load(upPath);
    ASSERT_TRUE(shot);
    const engine::Rect close = engine::TestHost::ScreenRect(up->ButtonClose->GetGameObject());
    // Samples halfway across the button but only 6 pixels in from its y edge, not at its centre. A
    // button at x 540 and 200 wide would be read at x 640.
    const engine::Color middle = shot->GetPixel(static_cast<int32_t>(close.x + close.width / 2), static_cast<int32_t>(close.y + 6));
    EXPECT_GT(middle.b, middle.r) << "the close button, the main action, shows once the clip has ended";
}

}  // namespace
}  // namespace Tonvale::UI
