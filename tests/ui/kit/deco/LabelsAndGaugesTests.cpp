/*
 * Checks that sale labels, the archive gauge, track items and the language image turn their data
 * into the right texts, pictures and visibility. Each component is built in code on a canvas, gets
 * child objects or pictures in its fields, and is then read back after a Setup call or a change of
 * language. The sale tests also depend on the global user, whose purchases the fixture swaps
 * between calls. The gauge is tested at rest, as bare cursor geometry and as a task that runs over
 * many frames.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonReader.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "models/shop/UserProduct.h"
#include "net/User.h"
#include "ui/kit/deco/ControlArchiveGauge.h"
#include "ui/kit/deco/ControlSaleLabelItem.h"
#include "ui/kit/deco/ControlUnlockPackTrackItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/ControlImageLanguage.h"
#include "support/ParsedJson.h"

using namespace engine;
using Json = nlohmann::json;
using Tonvale::Models::JsonReader;
using Tonvale::Models::Product;

namespace {

// ---- Sale label ----

// A product of 100 with every key the record requires; `changes` override keys.
Product ProductOf(Json changes) {
    // The defaults give a 20% discount, 100 down to 80, and pk 5 is the id under which Bought
    // records purchases, so the tests rely on both.
    Json node = {{"pk", 5},         {"key", "p"},      {"price", 100},     {"discountedPrice", 80},
                 {"category", 900}, {"state", 1},      {"moneyType", "fragment"}, {"ProductGroupPk", 2},
                 {"order", 0},     {"items", Json::array()}, {"bonus", Json::array()}};
    node.update(changes);
    return Product(tests::ParsedJson(node));
}

class SaleLabel : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture holds on to the user object it makes global, so Bought can change the
        // purchases later without setting the user again.
        Tonvale::Global::SetUser(user);
        Ref<GameObject> object = Build("Sale", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            auto& label = root.AddComponent<ControlSaleLabelItem>();
            label.TextBeforeDiscountPrice = &GameObject::CreateUI("Price", &root)->AddComponent<Tonvale::UI::CRichText>();
            label.TextDiscountRatio = &GameObject::CreateUI("Ratio", &root)->AddComponent<Tonvale::UI::CRichText>();
        }, canvas);
        label = object->GetComponent<ControlSaleLabelItem>();
    }
    // Replaces the whole purchase list with one entry for product 5; counts do not add up over
    // calls.
    void Bought(int64_t count) {
        user->UserProducts = std::make_shared<const std::vector<Tonvale::Models::UserProduct>>(std::vector<Tonvale::Models::UserProduct>{
            Tonvale::Models::UserProduct(tests::ParsedJson(Json{{"ProductPk", 5}, {"buyCount", count}, {"periodicBuyCount", 0}}))});
    }
    bool Shown() const { return label->GetGameObject().ActiveSelf(); }

    // Members are initialised in the order declared, so the host must stay above the canvas, whose
    // initialiser already creates objects.
    TestHost host;
    GameObject* canvas = &uikit::MakeCanvas();
    std::shared_ptr<Tonvale::User> user = std::make_shared<Tonvale::User>();
    ControlSaleLabelItem* label = nullptr;
};

TEST_F(SaleLabel, ADiscountedProductShowsItsOldPriceAndRatioUntilItIsPurchased) {
    // Limited by count: purchased once bought twice.
    const Product limited = ProductOf({{"state", 3}, {"limitCount", 2}});
    Bought(1);
    label->Setup(limited);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(label->TextDiscountRatio->text(), "-20%");
    EXPECT_EQ(label->TextBeforeDiscountPrice->text(), "100");

    // With buyCount equal to limitCount the label hides, although the discount is still 20%.
    Bought(2);
    label->Setup(limited);
    EXPECT_FALSE(Shown());

    label->Setup(ProductOf({{"discountedPrice", 100}}));
    EXPECT_FALSE(Shown());  // no discount
}

TEST_F(SaleLabel, ACashProductShowsTwoDecimalsAndABundleAlwaysShows) {
    // The ratio is worked out from the two prices: 900 is three quarters of 1200, hence -25%. A
    // cash price gains two decimals but is not divided, so 1200 stays 1200.00.
    label->Setup(ProductOf({{"moneyType", "cash"}, {"price", 1200}, {"discountedPrice", 900}}));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(label->TextBeforeDiscountPrice->text(), "1200.00");
    EXPECT_EQ(label->TextDiscountRatio->text(), "-25%");

    // Hidden by hand first, so the label can only be visible afterwards if Setup shows it.
    label->GetGameObject().SetActive(false);
    // A bundle carries its percentage ready-made, with no pair of prices to compare.
    const Tonvale::Models::ProductBundle bundle(tests::ParsedJson(Json{{"pk", 1},
                                                               {"key", "b"},
                                                               {"order", 0},
                                                               {"productKeys", Json::array()},
                                                               {"moneyType", "fragment"},
                                                               {"discountPercentage", 15},
                                                               {"state", 1},
                                                               {"cashBundleStoreKeys", Json::array()}}));
    label->Setup(bundle);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(label->TextDiscountRatio->text(), "-15%");
}

// ---- Archive gauge ----

class ArchiveGauge : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<GameObject> object = Build("Gauge", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            auto& gauge = root.AddComponent<ControlArchiveGauge>();
            gauge.ObjectLock = GameObject::CreateUI("Lock", &root);
            gauge.ObjectUnlock = GameObject::CreateUI("Unlock", &root);
            gauge.ObjectNotPurchased = GameObject::CreateUI("NotPurchased", &root);
            auto& fill = GameObject::CreateUI("Fill", &root)->AddComponent<Image>();
            fill.type = Image::Type::Filled;
            gauge.ImageGauge0 = &fill;
            gauge.ImageCursor0 = &GameObject::CreateUI("Cursor0", &root)->AddComponent<Image>();
            gauge.ImageCursor1 = &GameObject::CreateUI("Cursor1", &root)->AddComponent<Image>();
            gauge.TextGauge = &GameObject::CreateUI("Text", &root)->AddComponent<Text>();
        }, canvas);
        gauge = object->GetComponent<ControlArchiveGauge>();
    }
    Vector2 Cursor() const { return gauge->ImageCursor1->GetRectTransform()->AnchoredPosition(); }
    // Joins the names of the active state objects, so two shown at once would give a longer string
    // and fail the comparison. The first two names end in a space, which is why the tests expect
    // one too.
    std::string States() const {
        return std::string(gauge->ObjectLock->ActiveSelf() ? "lock " : "") + (gauge->ObjectUnlock->ActiveSelf() ? "unlock " : "") +
               (gauge->ObjectNotPurchased->ActiveSelf() ? "not-purchased" : "");
    }

    TestHost host;
    GameObject* canvas = &uikit::MakeCanvas();
    ControlArchiveGauge* gauge = nullptr;
};

TEST_F(ArchiveGauge, HalfFullShowsFiftyPercentAndTheCursorAtTheBottomCentre) {
    // The gauge counts hundredths of a percent: 5000 is 50.0% and 10000 is full.
    gauge->Setup(true, 5000);
    EXPECT_EQ(States(), "lock ");
    EXPECT_EQ(gauge->TextGauge->GetText(), "50.0%");
    EXPECT_FLOAT_EQ(gauge->ImageGauge0->FillAmount(), 0.5f);
    EXPECT_TRUE(gauge->ImageCursor0->GetGameObject().ActiveSelf());
    EXPECT_TRUE(gauge->ImageCursor1->GetGameObject().ActiveSelf());
    EXPECT_NEAR(Cursor().x, 0.0f, 1e-3f);
    // Halfway round from the top centre is the bottom centre, so x is 0 and y is minus the half
    // side of the square, 209.
    EXPECT_FLOAT_EQ(Cursor().y, -209.0f);

    gauge->Setup(true, 0);
    EXPECT_FALSE(gauge->ImageCursor1->GetGameObject().ActiveSelf());
    EXPECT_EQ(gauge->TextGauge->GetText(), "0.0%");
    gauge->Setup(true, 10000);
    EXPECT_EQ(States(), "unlock ");
    // The first argument wins over the amount: with false only the not-purchased object shows,
    // even at half full.
    gauge->Setup(false, 5000);
    EXPECT_EQ(States(), "not-purchased");
}

TEST_F(ArchiveGauge, TheCursorWalksClockwiseRoundTheSquareFromTheTopCentre) {
    struct Case {
        float fraction;
        Vector2 at;
    };
    const float r = 100.0f;
    // Eighths of a turn fall on the corners and side centres. Between them the cursor follows the
    // angle, not the distance walked: at 0.0625 the angle is 22.5 degrees, so x is 100 * tan(22.5)
    // = 41.4, whereas equal steps along the edge would give 50. At 0.99 it is 3.6 degrees short of
    // the top centre, so x is about -6.3.
    const Case cases[] = {{0.0f, {0, r}},       {0.125f, {r, r}},  {0.25f, {r, 0}},      {0.375f, {r, -r}},
                          {0.5f, {0, -r}},      {0.625f, {-r, -r}}, {0.75f, {-r, 0}},    {0.875f, {-r, r}},
                          {0.0625f, {r * std::tan(0.0625f * 2.0f * 3.14159265f), r}}, {0.99f, {-r * std::tan(0.01f * 2.0f * 3.14159265f), r}}};
    for (const auto& c : cases) {
        const Vector2 at = ControlArchiveGauge::CursorPosition(c.fraction, r);
        EXPECT_NEAR(at.x, c.at.x, 1e-2f) << c.fraction;
        EXPECT_NEAR(at.y, c.at.y, 1e-2f) << c.fraction;
    }
}

TEST_F(ArchiveGauge, FillingEndsOnTheTargetEvenWhenLessThanSixtyUnitsAway) {
    gauge->Setup(true, 5000);
    // The rest is 30, and 30 / 60 is 0 in whole numbers, so a plain sixtieth would never arrive.
    // Forty frames allow for moving by as little as one a frame.
    TaskHandle near = engine::Run(gauge->FillAnim(5030));
    ASSERT_TRUE(host.StepUntil([&] { return near.IsDone(); }, 40));
    EXPECT_EQ(gauge->gauge, 5030);
    EXPECT_EQ(gauge->TextGauge->GetText(), "50.3%");

    // A sixtieth of the rest a frame: 5030 + 4970 / 60 first.
    TaskHandle far = engine::Run(gauge->FillAnim(10000));
    // Checked before any frame is stepped, so Run itself must carry the task through its first
    // change: 4970 / 60 is 82, giving 5112.
    EXPECT_EQ(gauge->gauge, 5030 + 4970 / 60);
    // At a steady 82 a frame the rest would take about 61 frames; 400 leaves room for steps that
    // shrink as the target nears.
    ASSERT_TRUE(host.StepUntil([&] { return far.IsDone(); }, 400));
    EXPECT_LE(gauge->gauge, 9999);  // the last value past 9999 is not shown

    // A target below the start must work too, again with a difference too small for a whole
    // sixtieth.
    gauge->Setup(true, 4000);
    TaskHandle down = engine::Run(gauge->FillAnim(3990));
    ASSERT_TRUE(host.StepUntil([&] { return down.IsDone(); }, 40));
    EXPECT_EQ(gauge->gauge, 3990);
}

// ---- Small labels ----

TEST(SmallLabels, ATrackItemShowsItsTitleAndSelection) {
    TestHost host;
    GameObject& canvas = uikit::MakeCanvas();
    auto& item = uikit::MakeRect(canvas, "Track", {}, {10, 10}).AddComponent<ControlUnlockPackTrackItem>();
    item.TextTitle = &GameObject::CreateUI("Title", &item.GetGameObject())->AddComponent<Text>();
    item.ImageSelected = &GameObject::CreateUI("Selected", &item.GetGameObject())->AddComponent<Image>();
    Tonvale::Models::Track track;
    track.Title = "Glass Road";
    item.Setup(track, 3);
    EXPECT_EQ(item.TextTitle->GetText(), "Glass Road");
    EXPECT_EQ(item.index, 3);
    ASSERT_TRUE(item.track);
    // Both states are set in turn, so the check does not lean on how the image started out.
    item.Selected(false);
    EXPECT_FALSE(item.ImageSelected->GetGameObject().ActiveSelf());
    item.Selected(true);
    EXPECT_TRUE(item.ImageSelected->GetGameObject().ActiveSelf());
}

TEST(SmallLabels, ALanguageImageShowsThePictureOfTheLanguageAtItsSize) {
    TestHost host;
    GameObject& canvas = uikit::MakeCanvas();
    std::vector<std::shared_ptr<Sprite>> pictures;
    for (int width : {10, 20, 30})
        pictures.push_back(Sprite::Create(Texture::FromPixels(width, 4, std::vector<uint8_t>(static_cast<size_t>(width * 16), 255))));
    struct Case {
        const char* code;
        int32_t index;
    };
    // The code zh-cht has no picture of its own here and falls back to index 0, the same as en.
    for (const Case& c : {Case{"en", 0}, Case{"ko", 1}, Case{"jp", 2}, Case{"zh-cht", 0}}) {
        SCOPED_TRACE(c.code);
        // The language has to be set before Build, because the picture is expected as soon as
        // Build returns, with no frame stepped.
        Tonvale::UserConfigs::Language.SetValue(c.code);
        Ref<GameObject> object = Build("Picture", [&](GameObject& root) {
            root.AddComponent<RectTransform>();
            root.AddComponent<Image>();
            root.AddComponent<ControlImageLanguage>().SpriteImage = pictures;
        }, &canvas);
        auto* image = object->GetComponent<Image>();
        EXPECT_EQ(image->GetSprite(), pictures[static_cast<size_t>(c.index)]);
        EXPECT_GT(image->GetRectTransform()->SizeDelta().x, 0.0f);
        DestroyImmediate(object.Get());
    }
    // Fewer pictures than languages: the image is left as it is.
    Tonvale::UserConfigs::Language.SetValue("jp");
    Ref<GameObject> partial = Build("Partial", [&](GameObject& root) {
        root.AddComponent<RectTransform>();
        // The language jp asks for index 2, but the list holds one picture. The image starts with
        // a sprite that is not in that list, so a wrongly chosen entry would be noticed.
        root.AddComponent<Image>().SetSprite(pictures[0]);
        root.AddComponent<ControlImageLanguage>().SpriteImage = {pictures[1]};
    }, &canvas);
    EXPECT_EQ(partial->GetComponent<Image>()->GetSprite(), pictures[0]);
}

}  // namespace
