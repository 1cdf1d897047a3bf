// The banner panel and its widgets: the countdown, step-up and paid prices, the auto-scrolling pages and
// the preview that holds them, the step track and the bonus sticker's box.

#include "GachaSceneTest.h"

#include <filesystem>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/banner/ControlGachaBonusItem.h"
#include "features/gacha/banner/ControlGachaMainBannerAutoScroll.h"
#include "features/shop/preview/PopupPreviewSticker.h"
#include "frame/AsyncTestKit.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/gacha/GachaBonusItem.h"
#include "support/TestFolders.h"

namespace gachatest {
namespace {

using Tonvale::UI::ControlGachaButton;
using Tonvale::UI::GachaButtonType;

// The first lottery of the catalogue made a step-up one of 300 fragments a step.
Models::Gacha StepUpLottery(const std::shared_ptr<Tonvale::User>& user) {
    // Index 1 is pk 2 in the fixture's catalogue, which is why the step-up and player records in
    // these tests carry GachaPk 2. The lottery is a copy, so the catalogue keeps its own values.
    Models::Gacha gacha = user->Gachas->at(1);
    gacha.GachaType = Models::GachaType::STEPUP;
    gacha.StepUpMoneyKey = "fragment";
    gacha.StepUpPrice = 300;
    return gacha;
}

// The fixture's clock stands at noon on 5 May, so a close at 14:03:04.5 on 6 May leaves 1 day, 2
// hours, 3 minutes and 4.5 seconds. The expected text is built from 1, 2, 3 and 4, the half second
// being dropped.
TEST_F(GachaScene, TheCountdownFillsDaysAndTwoDigitPartsAndStopsAtZeros) {
    user->Gachas = nodes::Records<Models::Gacha>(
        R"([{"pk": 4, "key": "gacha.event", "isTemporary": true, "openDate": "2025-01-01T00:00:00Z", "closeDate": "2025-05-06T14:03:04.5Z"}])",
        Lottery);
    Open();
    ASSERT_NE(scene, nullptr);
    Tonvale::UI::ControlGachaBanner& banner = Banner();
    // The text is checked straight after this load, before another frame can count it down.
    banner.LoadMainBannerUI();
    const std::string pattern = Tonvale::Util::GetRemainTimeFormat(true);
    EXPECT_TRUE(Shown(banner.RectRemainTime.Get()));
    EXPECT_EQ(banner.TextRemainTime->GetText(), engine::Format(pattern, 1, 2, 3, 4));
    // The hours are 2, so finding "02" shows that the parts are padded.
    EXPECT_NE(banner.TextRemainTime->GetText().find("02"), std::string::npos);
    // Shortens the wait: ten steps are expected to pass the end, stop the countdown and leave
    // zeros. The next ten would reveal a countdown that ran on below zero.
    banner.currentBannerRemainingTime = 0.05;
    host.Step(10);
    EXPECT_FALSE(banner.isRemainCountDownStart);
    EXPECT_EQ(banner.TextRemainTime->GetText(), engine::Format(pattern, 0, 0, 0, 0));
    host.Step(10);
    EXPECT_EQ(banner.TextRemainTime->GetText(), engine::Format(pattern, 0, 0, 0, 0));
}

TEST_F(GachaScene, APermanentLotteryShowsNoTimeLeft) {
    Open();
    ASSERT_NE(scene, nullptr);
    // Checks the box and the flag separately, since a hidden countdown could still be running.
    EXPECT_FALSE(Shown(Banner().RectRemainTime.Get()));
    EXPECT_FALSE(Banner().isRemainCountDownStart);
}

// The discounted step shows 255 with 300 struck above it, red against 300 although 280 covers 255.
TEST_F(GachaScene, AStepUpDiscountShowsTheNewAndOldPriceAndComparesTheOld) {
    // A discount of 15 takes 45 off the price of 300, which leaves 255. The record must be in
    // place before SetGachaButton, which works out the price.
    user->GachaStepUps = nodes::Records<Models::GachaStepUp>(
        R"([{"pk": 1, "order": 0, "stepUpType": 1, "discountPercentage": 15, "GachaPk": 2}])", nodes::GachaStepUp);
    // 280 lies between the two prices, so the colour tells which of them was compared: red is
    // right for 300 and would be wrong for 255.
    Hold(280, 0);
    Open();
    ASSERT_NE(scene, nullptr);
    ControlGachaButton& button = *Banner().ControlGachaButtonStepUp;
    button.SetGachaButton(StepUpLottery(user), GachaButtonType::StepUp);
    EXPECT_EQ(button.TextCostCount->GetText(), "x255");
    EXPECT_EQ(button.TextCostDiscountAfter->GetText(), "x255");
    EXPECT_EQ(button.TextCostDiscountBefore->GetText(), "x300");
    EXPECT_EQ(button.TextCostCountTrick->GetText(), "x300");
    // The discount box takes the place of the plain cost box, so exactly one of the two may show.
    EXPECT_TRUE(Shown(button.RectDiscount.Get()));
    EXPECT_FALSE(Shown(button.RectDefaultCost.Get()));
    EXPECT_FALSE(Shown(button.RectAlarm.Get()));
    EXPECT_EQ(button.TextCostCount->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(GachaScene, APriceInThePaidCurrencyInAnyCaseShowsThePaidMarks) {
    // The second key differs from the first only in its letters' case, and the third lacks the
    // ".hard" part.
    const std::pair<const char*, bool> cases[] = {{"fragment.hard", true}, {"FRAGMENT.Hard", true}, {"fragment", false}};
    Open();
    ASSERT_NE(scene, nullptr);
    ControlGachaButton& button = *Banner().ControlGachaButtonDrawOen;
    for (const auto& [key, paid] : cases) {
        SCOPED_TRACE(key);
        Models::Gacha gacha = user->Gachas->front();
        gacha.DrawMoneyKey = key;
        button.SetGachaButton(gacha, GachaButtonType::One);
        // CostKey must return the key as it was given: only the paid check ignores case, and the
        // key itself is not lowered.
        EXPECT_EQ(button.CostKey(), key);
        EXPECT_EQ(Shown(button.RectPaid.Get()), paid);
        // This mark is asked for its own switch. Shown would also need its parents to be active,
        // and no discount is set up here.
        EXPECT_EQ(button.RectPaidDiscount->GetGameObject().ActiveSelf(), paid);
    }
}

// Three pages by hand under the current scene, 1280 units apart.
class AutoScrollBanner : public GachaScene {
protected:
    template <class T>
    T& Build() {
        // Setup spaces the pages by this width, so it is fixed first and page 1 starts at x =
        // 1280. Build does not call Setup itself, because tests still change the page list or add
        // bonus slots before it.
        Tonvale::Util::convertedWidth = 1280.0f;
        Tonvale::Util::convertedHeight = 720.0f;
        engine::GameObject& parent = Current<frametest::SceneAlpha>()->GetGameObject();
        object = engine::GameObject::CreateUI("Banner", &parent);
        auto& banner = object->AddComponent<T>();
        banner.RectSelf = engine::RectTransformOf(*object);
        for (int i = 0; i < 3; ++i)
            banner.RectScrollList.push_back(&engine::GameObject::CreateUI("Page", object.Get())->template AddComponent<engine::RectTransform>());
        return banner;
    }
    // Keeps the banner's object for the test, which also hangs further children on it.
    engine::Ref<engine::GameObject> object;
};

TEST_F(AutoScrollBanner, ThreePagesTurnEveryFiveSecondsAndWrap) {
    auto& banner = Build<Tonvale::UI::ControlGachaMainBannerAutoScroll>();
    banner.Setup();
    EXPECT_EQ(banner.RectScrollList[1]->LocalPosition().x, 1280.0f);
    // Starts with the page shown after Setup; each turn appends one index, and the whole path is
    // compared at the end.
    std::vector<int32_t> shown{banner.CurrentRectIndex()};
    for (int i = 0; i < 3; ++i) {
        // The timer starts again at each move.
        host.StepSeconds(4.9 - banner.CurrentScrollTime());
        // The steps above bring the timer to 4.9 seconds, just short of a turn. Another 0.15 takes
        // it to about 5.05, past the limit, so each turn is pinned between those two moments.
        EXPECT_EQ(banner.CurrentRectIndex(), shown.back());
        host.StepSeconds(0.15);
        shown.push_back(banner.CurrentRectIndex());
        // The index changes when the move starts, not when it ends, so the new page is already
        // current while the animation runs.
        EXPECT_TRUE(banner.IsMoveAnimation());
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 0}));
    // Long enough for the last move to finish: page 0 has arrived at 0 and page 2, the one before
    // it, has left one width to the left.
    host.StepSeconds(1.05);
    EXPECT_FALSE(banner.IsMoveAnimation());
    EXPECT_NEAR(banner.RectScrollList[0]->LocalPosition().x, 0.0f, 0.5f);
    EXPECT_NEAR(banner.RectScrollList[2]->LocalPosition().x, -1280.0f, 0.5f);
    // A move by hand during a move is ignored; otherwise it restarts the timer.
    banner.ForceMoveNextRect();
    // The first call moves from page 0 to page 1.
    EXPECT_EQ(banner.CurrentRectIndex(), 1);
    banner.ForceMoveNextRect();
    // No frame has run since, so the move is still under way and the second call must not reach
    // page 2.
    EXPECT_EQ(banner.CurrentRectIndex(), 1);
    // With no frame in between, the timer still shows its restart and not the time counted since
    // the last turn.
    EXPECT_LT(banner.CurrentScrollTime(), 0.1f);
}

TEST_F(AutoScrollBanner, OnePageNeverMoves) {
    auto& banner = Build<Tonvale::UI::ControlGachaMainBannerAutoScroll>();
    // The list is cut before Setup, so the banner is set up with a single page.
    banner.RectScrollList.resize(1);
    banner.Setup();
    // Eleven seconds span two full periods of five, enough for two turns if one page could move.
    host.StepSeconds(11.0);
    EXPECT_EQ(banner.CurrentRectIndex(), 0);
    EXPECT_FALSE(banner.IsMoveAnimation());
    EXPECT_EQ(banner.RectScrollList[0]->LocalPosition().x, 0.0f);
}

// While a bonus sticker's preview is open the pages stand still, and then go on with the time counted.
TEST_F(AutoScrollBanner, TheStickerPreviewHoldsThePages) {
    // The bonus record names one idol's item. The banner matches its slots to records by item, so
    // the other slot finds none and hides.
    user->GachaBonusItems = nodes::Records<Models::GachaBonusItem>(
        R"([{"pk": 1, "itemKey": "playdeco.zove_idol_sign_meeting", "itemAmount": 1}])", nodes::GachaBonusItem);
    // The preview shows a catalogue sticker only.
    user->Items = nodes::Records<Models::Item>(R"([{"pk": 1, "key": "playdeco.zove_idol_sign_meeting", "category": 450}])", nodes::Item);
    auto& banner = Build<Tonvale::UI::ControlGachaMainBannerIdol>();
    for (int i = 0; i < 2; ++i) {
        engine::Ref<engine::GameObject> slot = engine::GameObject::CreateUI("Bonus", object.Get());
        auto& bonus = slot->AddComponent<Tonvale::UI::ControlGachaBonusItem>();
        bonus.ImageSelf = &engine::GameObject::CreateUI("Image", slot.Get())->AddComponent<engine::Image>();
        banner.ControlGachaBonusItemList.push_back(&bonus);
    }
    banner.Setup();
    host.Step(5);
    // Only the second idol has a bonus record.
    EXPECT_FALSE(banner.ControlGachaBonusItemList[0]->GetGameObject().ActiveSelf());
    ASSERT_TRUE(banner.ControlGachaBonusItemList[1]->GetGameObject().ActiveSelf());
    // Lets some time count before the preview, so that resuming can be told apart from restarting.
    host.StepSeconds(2.0);
    VodiVoza::LoomTaskExtension::Run(banner.ControlGachaBonusItemList[1]->ShowPreviewRewardItem());
    auto* preview = WaitFor<Tonvale::UI::PopupPreviewSticker>();
    ASSERT_NE(preview, nullptr);
    // Read only once the preview is on top, because the frames spent waiting for it may count as
    // well.
    const float counted = banner.CurrentScrollTime();
    // Six seconds are more than a whole period, so a timer that was not held would turn the page
    // here.
    host.StepSeconds(6.0);
    EXPECT_EQ(banner.CurrentRectIndex(), 0);
    EXPECT_FLOAT_EQ(banner.CurrentScrollTime(), counted);
    preview->Close();
    // Steps what was left of the period plus 0.3 seconds of slack. If 2.1 seconds were counted,
    // that is 3.2 seconds: enough for a timer that goes on from 2.1, too little for one that
    // starts again at zero.
    host.StepSeconds(5.0 - counted + 0.3);
    EXPECT_EQ(banner.CurrentRectIndex(), 1);
}

// Builds the step track by hand: a view 300 wide over content 1000 wide, so 700 units can scroll.
// Two of five steps done means a position of 2 / 5 = 0.4, or 280 units.
TEST_F(GachaScene, AStepCountOfTwoMarksTwoStepsAndScrollsToTwoFifths) {
    user->UserGachas = nodes::Records<Models::UserGacha>(R"([{"pk": 1, "stepUpCount": 2, "GachaPk": 2}])", nodes::UserGacha);
    engine::GameObject& parent = Current<frametest::SceneAlpha>()->GetGameObject();
    engine::Ref<engine::GameObject> object = engine::GameObject::CreateUI("StepBanner", &parent);
    auto& banner = object->AddComponent<Tonvale::UI::ControlGachaMainBannerStepUp>();
    banner.RectSelf = engine::RectTransformOf(*object);
    engine::Ref<engine::GameObject> view = engine::GameObject::CreateUI("ScollStepUp", object.Get());
    engine::RectTransformOf(*view)->SetSizeDelta({300, 60});
    auto& scroll = view->AddComponent<engine::ScrollRect>();
    // The track moves sideways only, so the horizontal position alone is checked.
    scroll.vertical = false;
    engine::Ref<engine::GameObject> content = engine::GameObject::CreateUI("Content", view.Get());
    auto* contentRect = engine::RectTransformOf(*content);
    contentRect->SetSizeDelta({1000, 60});
    scroll.content = contentRect;
    banner.ScollStepUp = &scroll;
    for (int i = 0; i < 5; ++i) {
        engine::Ref<engine::GameObject> step = engine::GameObject::CreateUI("Step", content.Get());
        auto& item = step->AddComponent<Tonvale::UI::ControlGachaStepUpItem>();
        item.TextStepUp = &engine::GameObject::CreateUI("Text", step.Get())->AddComponent<Tonvale::UI::CRichText>();
        item.RectStepUpEnd = &engine::GameObject::CreateUI("Done", step.Get())->AddComponent<engine::RectTransform>();
        banner.ControlGachaStepUpItemList.push_back(&item);
    }
    host.Step();
    // Init hands over the lottery, whose ID 2 matches the player's record of two steps, and Setup
    // then fills the items from it.
    banner.Init(StepUpLottery(user));
    banner.Setup();
    // Gives the scroll time to settle before its position is read.
    host.StepSeconds(0.3);
    for (int i = 0; i < 5; ++i) {
        const auto& item = *banner.ControlGachaStepUpItemList[static_cast<std::size_t>(i)];
        EXPECT_EQ(item.TextStepUp->GetText(), "STEP" + std::to_string(i + 1));
        // Labels count from 1 but items from 0: with two steps done, items 0 and 1 carry the end
        // mark, and they read STEP1 and STEP2.
        EXPECT_EQ(item.RectStepUpEnd->GetGameObject().ActiveSelf(), i < 2) << i;
    }
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.4f, 0.01f);
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table. It starts from all ones
// and is inverted at the end, so empty input gives 0.
uint32_t Crc(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    // Read as unsigned, since a signed char of 0x80 or more would be sign-extended and spoil the
    // upper bits.
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied only when the bit shifted out was 1.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 200 becomes 00 00 00 C8. The braces build a
// string of exactly four characters, zeros included.
std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers type and data. A chunk without
    // data, such as IEND, is therefore 12 bytes long.
    return BigEndian(static_cast<uint32_t>(data.size())) + type + data + BigEndian(Crc(type + data));
}

// A real PNG of `width` x `height` gold pixels, its pixels in stored (uncompressed) deflate blocks.
std::string GoldPng(uint32_t width, uint32_t height) {
    // Collects the pixels as PNG wants them before compression: each row is a filter byte and then
    // four bytes a pixel. A picture of 200 x 100 takes 100 x 801 = 80100 bytes.
    std::string raw;
    for (uint32_t y = 0; y < height; ++y) {
        raw += '\0';
        for (uint32_t x = 0; x < width; ++x) raw += std::string("\xff\xcb\x52\xff", 4);
    }
    std::string zlib = "\x78\x01";
    // A stored block gives its length in 16 bits, so 65535 is the most it can hold. The 80100
    // bytes above are split into blocks of 65535 and 14565.
    for (std::size_t at = 0; at < raw.size(); at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + length == raw.size();
        // Only the block that reaches the end carries the final bit; readers stop there and expect
        // the checksum next.
        zlib += static_cast<char>(last ? 1 : 0);
        // Block lengths go low byte first, unlike PNG's own numbers, and are followed by their
        // complement, which readers compare.
        zlib += static_cast<char>(length & 0xff);
        zlib += static_cast<char>(length >> 8);
        zlib += static_cast<char>(~length & 0xff);
        zlib += static_cast<char>((~length >> 8) & 0xff);
        zlib += raw.substr(at, length);
    }
    // Adler-32, the checksum that ends a zlib stream. It runs over the raw bytes, not the stored
    // blocks, and is written high byte first.
    uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    zlib += BigEndian((b << 16) | a);
    // Width and height are followed by 8 bits a channel, colour type 6 (red, green, blue and
    // alpha) and three zeros. The explicit size 5 matters, because the literal would otherwise end
    // at its first zero.
    const std::string header = BigEndian(width) + BigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", zlib) + Chunk("IEND", "");
}

// A temporary lottery writes its dates in both texts; a permanent one leaves the template's words.
TEST_F(GachaScene, TheCharacterBannerShowsTheDatesOfATemporaryLotteryOnly) {
    user->Gachas = nodes::Records<Models::Gacha>(
        R"([{"pk": 1, "key": "gacha.basic"},
            {"pk": 2, "key": "gacha.event", "isTemporary": true, "openDate": "2025-05-01T01:00:00Z", "closeDate": "2025-05-20T14:30:00Z"}])",
        Lottery);
    // Index 0 is the permanent lottery and index 1 the temporary one; each gets a banner of its
    // own.
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        engine::GameObject& parent = Current<frametest::SceneAlpha>()->GetGameObject();
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateUI("CharacterBanner", &parent);
        auto& banner = object->AddComponent<Tonvale::UI::ControlGachaMainBannerCharacter>();
        banner.RectSelf = engine::RectTransformOf(*object);
        banner.RectUI = &engine::GameObject::CreateUI("RectUI", object.Get())->AddComponent<engine::RectTransform>();
        banner.TextDate = &engine::GameObject::CreateUI("Date", object.Get())->AddComponent<Tonvale::UI::CRichText>();
        banner.TextDateTrick = &engine::GameObject::CreateUI("Date2", object.Get())->AddComponent<Tonvale::UI::CRichText>();
        // Stands in for the template's words, so a text that Setup left alone can be recognised.
        banner.TextDate->SetText("always open");
        banner.TextDateTrick->SetText("always open");
        const Models::Gacha gacha = user->Gachas->at(static_cast<std::size_t>(index));
        banner.Init(gacha);
        banner.Setup();
        const std::string expected = index == 0 ? "always open"
                                                : Tonvale::Util::GetDateTimeString(gacha.OpenDate, false) + " ~ " +
                                                      Tonvale::Util::GetDateTimeString(gacha.CloseDate, true);
        EXPECT_EQ(banner.TextDate->GetText(), expected);
        EXPECT_EQ(banner.TextDateTrick->GetText(), expected);
        // Setup leaves the panel at its faded-out offset; FadeInAnimation then brings it back to y
        // = 0 within the 0.6 seconds stepped.
        EXPECT_EQ(banner.RectUI->LocalPosition().y, Tonvale::UI::ControlGachaMainBannerCharacter::FadeOutMovePostionY);
        banner.FadeInAnimation();
        host.StepSeconds(0.6);
        EXPECT_NEAR(banner.RectUI->LocalPosition().y, 0.0f, 0.5f);
    }
}

// The sticker's picture of 200 x 100 pixels gets a box whose longer side is 85.
class BonusSticker : public assettest::PoolTest {};

TEST_F(BonusSticker, AWidePictureGetsAWideBoxAndAnOwnedOneTheGreyMark) {
    // Scaling by 85 / 200 = 0.425 turns 200 x 100 into 85 x 42.5, and the tall picture into the
    // same box on its side.
    const std::pair<const char*, engine::Vector2> cases[] = {{"playdeco.wide", {85.0f, 42.5f}}, {"playdeco.tall", {42.5f, 85.0f}}};
    for (const auto& [key, box] : cases) {
        const bool wide = box.x > box.y;
        // The picture is put into the download cache under the sticker's file name, where the
        // bonus item is expected to find it without a server.
        const std::filesystem::path target =
            std::filesystem::path(engine::Content::DownloadCacheFolder()) / (std::string("preview_sticker_") + key + ".png");
        std::filesystem::create_directories(target.parent_path());
        // Binary mode keeps the PNG's line-feed bytes as they are on every platform. The unnamed
        // stream closes at the end of the statement, so the file is complete before it is read.
        std::ofstream(target, std::ios::binary) << GoldPng(wide ? 200 : 100, wide ? 100 : 200);
    }
    auto user = std::make_shared<Tonvale::User>();
    user->Items = nodes::Records<Models::Item>(R"([{"pk": 1, "key": "playdeco.wide"}, {"pk": 2, "key": "playdeco.tall"}])", nodes::Item);
    // The holding refers to item 2, so only the tall sticker is owned.
    user->UserItems = nodes::Records<Models::UserItem>(R"([{"pk": 1, "ItemPk": 2, "amount": 1}])", nodes::Holding);
    // The setup call below takes no user, so the player's holdings have to be reachable through
    // the global one.
    Tonvale::Global::SetUser(user);
    for (const auto& [key, box] : cases) {
        SCOPED_TRACE(key);
        engine::Ref<engine::GameObject> slot = engine::GameObject::CreateUI("Bonus");
        auto& bonus = slot->AddComponent<Tonvale::UI::ControlGachaBonusItem>();
        bonus.ImageSelf = &engine::GameObject::CreateUI("Image", slot.Get())->AddComponent<engine::Image>();
        bonus.RectItemGet = &engine::GameObject::CreateUI("Owned", slot.Get())->AddComponent<engine::RectTransform>();
        // The setup is asynchronous; running it to its end first ensures that the sprite, box and
        // marks are final when checked.
        ASSERT_TRUE(frametest::RunToEnd(host, bonus.SetUpGachaBonusItem(Models::RewardItem(key, 1), nullptr)));
        ASSERT_NE(bonus.ImageSelf->GetSprite(), nullptr);
        const engine::Vector2 size = engine::RectTransformOf(bonus.ImageSelf->GetGameObject())->SizeDelta();
        EXPECT_NEAR(size.x, box.x, 0.01f);
        EXPECT_NEAR(size.y, box.y, 0.01f);
        const bool owned = std::string(key) == "playdeco.tall";
        EXPECT_EQ(bonus.RectItemGet->GetGameObject().ActiveSelf(), owned);
        // An owned sticker is tinted and marked; the other keeps plain white, which leaves a
        // picture's colours unchanged.
        EXPECT_EQ(bonus.ImageSelf->color, owned ? bonus.ColorUnlocked : engine::Color::White());
    }
}

TEST_F(GachaScene, ScreenshotOfTheStandingLotteryWithBothDrawButtons) {
    Hold(1200, 3);
    Open();
    ASSERT_NE(scene, nullptr);
    // Lets the opening settle so that the picture shows the finished screen.
    host.StepSeconds(1.5);
    EXPECT_TRUE(Shown(Banner().ControlGachaButtonDrawOen.Get()));
    EXPECT_TRUE(Shown(Banner().ControlGachaButtonDrawTen.Get()));
    // A null banner ends the test here, before the picture is taken.
    ASSERT_TRUE(Banner().currentControlGachaMainBanner);
    EXPECT_TRUE(Shown(Banner().currentControlGachaMainBanner.Get()));
    const std::string name = "gacha_scene.png";
    EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(tests::TestFolders::Root() + "/" + name));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
}

}  // namespace
}  // namespace gachatest
