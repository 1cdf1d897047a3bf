// The price button: final price, former price, free products, the bonus strip and bundles.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::UI::CImage;
using Tonvale::UI::ControlDirodivoBonus;
using Tonvale::UI::ControlPurchaseButton;
using Tonvale::UI::CRichText;

// Builds a price button by hand, with its labels, icons and bonus strip as plain child objects,
// and checks what Setup writes into them. A test puts a user with products on Global, hands a
// product or a bundle to Setup, then reads label texts and active flags back. Membership and the
// products behind a bundle reach the button only through the global user, so that user has to be
// in place before Setup runs. One button serves several Setup calls in a test, so anything left
// over from an earlier call shows up in the next checks.
class PurchaseButton : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        object = engine::GameObject::CreateUI("ControlPurchaseButton", nullptr);
        button = &object->AddComponent<ControlPurchaseButton>();
        button->ImagePriceKey = &Part<CImage>("ImagePriceKey");
        button->LabelPrice = &Part<CRichText>("LabelPrice");
        button->LabelPriceSecond = &Part<CRichText>("LabelPriceSecond");
        button->LabelFormerPrice = &Part<CRichText>("LabelFormerPrice");
        // The strip is a child of the button's object and its own icons and labels hang under the
        // strip, so hiding the strip and hiding one icon are separate states.
        auto strip = engine::GameObject::CreateUI("Bonus", object.Get());
        bonus = &strip->AddComponent<ControlDirodivoBonus>();
        bonus->ImageDarkMatter = &PartOf<CImage>(*strip, "ImageDarkMatter");
        bonus->TextDarkMatterAmount = &PartOf<CRichText>(*strip, "TextDarkMatterAmount");
        bonus->TextDarkMatterBonus = &PartOf<CRichText>(*strip, "TextDarkMatterBonus");
        bonus->ImageEnergy = &PartOf<CImage>(*strip, "ImageEnergy");
        bonus->TextEnergyAmount = &PartOf<CRichText>(*strip, "TextEnergyAmount");
        bonus->TextEnergyBonus = &PartOf<CRichText>(*strip, "TextEnergyBonus");
        button->ControlDirodivoBonusPack = bonus;
    }
    template <class T>
    T& PartOf(engine::GameObject& parent, const char* name) {
        return engine::GameObject::CreateUI(name, &parent)->AddComponent<T>();
    }
    template <class T>
    T& Part(const char* name) { return PartOf<T>(*object, name); }

    // Puts a new user holding just this product on Global and returns a copy of the product. The
    // user is replaced on each call, so a membership from one case cannot leak into the next.
    // `fields` is taken by value because the key is added to it here.
    static Tonvale::Models::Product Product(nlohmann::json fields, bool member = false) {
        auto user = std::make_shared<Tonvale::User>();
        user->UserMembershipRecords = std::make_shared<std::vector<Tonvale::Models::UserMembershipRecord>>();
        // The far-off expiry keeps the membership valid whenever the test runs; without `member`
        // the list stays empty but not null.
        if (member)
            user->UserMembershipRecords = tests::nodes::Records<Tonvale::Models::UserMembershipRecord>(
                nlohmann::json::array({tests::nodes::UserMembership({{"expireDate", "2999-01-01T00:00:00Z"}})}).dump().c_str());
        fields["pk"] = 1;
        user->Products = tests::nodes::Records<Tonvale::Models::Product>(nlohmann::json::array({fields}).dump().c_str(), tests::nodes::Product);
        Tonvale::Global::SetUser(user);
        return user->Products->front();
    }
    // Looks at the active flag of the part's own object, not at whether its text is empty.
    static bool Shown(const engine::Component& part) { return part.GetGameObject().ActiveSelf(); }

    // Root of the tree built in SetUp; `button` and `bonus` are plain pointers to components
    // inside it and own nothing.
    engine::Ref<engine::GameObject> object;
    ControlPurchaseButton* button = nullptr;
    ControlDirodivoBonus* bonus = nullptr;
};

TEST_F(PurchaseButton, ShowsTheFinalPriceAndTheFormerPriceOfADiscount) {
    struct Case {
        const char* name;
        int category;
        int64_t price;
        int64_t discounted;
        bool member;
        std::string shown;
        bool former;
    };
    // The member pays 100 less in both music rows: 800 becomes 700 and 1000 becomes 900. Ten
    // percent off the discounted 800 would give 720 instead. Category 20 gets no member reduction.
    // The former price follows the product's own discount, so the fourth row hides it although the
    // member pays 900 of 1000, and a free product hides it too.
    const Case cases[] = {{"music pack, member", 1, 1000, 800, true, "700", true},
                          {"music pack", 1, 1000, 800, false, "800", true},
                          {"play note, member", 20, 1000, 800, true, "800", true},
                          {"music pack without discount, member", 1, 1000, 1000, true, "900", false},
                          {"free", 900, 100, 0, false, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->Setup(Product({{"category", c.category}, {"price", c.price}, {"discountedPrice", c.discounted}}, c.member), true);
        // An empty `shown` marks the free case: the localised word replaces the number, and the
        // currency icon must go.
        const std::string expected = c.shown.empty() ? Tonvale::L::Get("word.free") : c.shown;
        EXPECT_EQ(button->LabelPrice->GetText(), expected);
        EXPECT_EQ(button->LabelPriceSecond->GetText(), expected);
        EXPECT_EQ(Shown(*button->ImagePriceKey), !c.shown.empty());
        EXPECT_EQ(Shown(*button->LabelFormerPrice), c.former);
        if (c.former) {
            EXPECT_EQ(button->LabelFormerPrice->GetText(), std::to_string(c.price));
        }
    }
}

TEST_F(PurchaseButton, TheBonusStripShowsDarkMatterAndEnergyWithTheirBonuses) {
    button->Setup(Product({{"items", {{{"key", "darkmatter"}, {"value", 300}}, {{"key", "energy.green"}, {"value", 5}}}},
                           {"bonus", {{{"key", "darkmatter"}, {"value", 30}}}}}),
                  true);
    EXPECT_TRUE(Shown(*bonus));
    EXPECT_EQ(bonus->TextDarkMatterAmount->GetText(), "300");
    // Two spaces follow the bonus, and they remain when there is none: energy has an amount of 5
    // but no bonus, so its label holds just the spaces.
    EXPECT_EQ(bonus->TextDarkMatterBonus->GetText(), "+30  ");
    EXPECT_EQ(bonus->TextEnergyAmount->GetText(), "5");
    EXPECT_EQ(bonus->TextEnergyBonus->GetText(), "  ");
    // Only a bonus: the icon, an empty amount and the bonus; setBonus false hides the strip.
    button->Setup(Product({{"bonus", {{{"key", "darkmatter"}, {"value", 30}}}}}), true);
    EXPECT_TRUE(Shown(*bonus->ImageDarkMatter));
    EXPECT_EQ(bonus->TextDarkMatterAmount->GetText(), "");
    // The first Setup had energy, so this fails if the icon is not switched off again.
    EXPECT_FALSE(Shown(*bonus->ImageEnergy));
    button->Setup(Product({{"bonus", {{{"key", "darkmatter"}, {"value", 30}}}}}), false);
    EXPECT_FALSE(Shown(*bonus));
    // Fragments have no place on the strip, so it stays hidden even with setBonus true.
    button->Setup(Product({{"items", {{{"key", "fragment"}, {"value", 30}}}}}), true);
    EXPECT_FALSE(Shown(*bonus));
}

// A bundle's price is what is left to buy, discounted; its price before discount always shows.
TEST_F(PurchaseButton, ABundleShowsThePriceOfWhatIsLeftToBuy) {
    auto user = std::make_shared<Tonvale::User>();
    user->Products = tests::nodes::Records<Tonvale::Models::Product>(
        R"([{"pk": 1, "key": "a", "price": 100}, {"pk": 2, "key": "b", "price": 200}, {"pk": 3, "key": "c", "price": 300}])",
        tests::nodes::Product);
    // The bundle carries product keys and no prices, so Setup can find the prices only through
    // this user.
    Tonvale::Global::SetUser(user);
    const auto bundles = tests::nodes::Records<Tonvale::Models::ProductBundle>(
        R"([{"pk": 1, "key": "productbundle.x", "order": 0, "productKeys": ["a", "b", "c"], "moneyType": "fragment",
             "discountPercentage": 30, "state": 1, "cashBundleStoreKeys": []}])");
    button->Setup(bundles->front());
    // Nothing is owned yet, so all three count: 100 + 200 + 300 = 600, and 30 percent off leaves
    // 420.
    EXPECT_EQ(button->LabelPrice->GetText(), "420");
    EXPECT_TRUE(Shown(*button->LabelFormerPrice));
    EXPECT_EQ(button->LabelFormerPrice->GetText(), "600");
}

}  // namespace
