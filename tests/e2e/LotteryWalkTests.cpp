// Lottery pulls walked as a player walks them against the stand-in server: from the home's lottery button to
// the lottery scene, one draw paid with the ticket the sample player holds, its presentation run to the card
// of its prize; then from the result a ten-draw paid with fragments, its cards passed by taps on their skip
// controls. Each question shows the holding before and after, and after the server's answer the payment is
// spent and every prize shown is held. Back home, the profile editor lists each drawn profile item owned,
// and applies it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameWalk.h"
#include "features/gacha/SceneGacha.h"
#include "features/gacha/banner/ControlGachaBanner.h"
#include "features/gacha/banner/ControlGachaButton.h"
#include "features/gacha/lottery/ControlGachaCardResult.h"
#include "features/gacha/lottery/ControlGachaMain.h"
#include "features/gacha/lottery/ControlGachaResult.h"
#include "features/gacha/lottery/ControlGachaUI.h"
#include "engine/ui/Canvas.h"
#include "features/gacha/items/PopupItemTooltip.h"
#include "features/shop/PopupShopManager.h"
#include "features/social/ControlProfileItem.h"
#include "features/social/ControlUserProfileUI.h"
#include "features/social/PopupUserProfile2.h"
#include "frame/indicator/ControlIndicatorUserProfile.h"
#include "frame/indicator/ControlProfileItemBase.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupUseItemYesNo.h"
#include "ui/kit/items/ItemTooltipManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "models/gacha/Gacha.h"
#include "models/account/UserProfile.h"
#include "models/gacha/UserGacha.h"
#include "models/items/ItemCategoryType.h"
#include "net/gacha/ApiGetGacha.h"
#include "net/profile/ApiUserProfileGet.h"

namespace {

using Tonvale::UI::PopupManager;

class LotteryWalk : public e2e::GameWalk {
protected:
    static bool Shown(const engine::Component* component) { return component && component->GetGameObject().ActiveInHierarchy(); }
    static std::vector<Tonvale::UI::ControlGachaCardResult*> ShownCards(Tonvale::UI::SceneGacha& scene) {
        std::vector<Tonvale::UI::ControlGachaCardResult*> cards;
        for (const auto& card : scene.ControlGachaResult->ControlGachaCardResultList)
            if (card && card->GetGameObject().ActiveInHierarchy()) cards.push_back(card.Get());
        return cards;
    }
    // The result view with every card face up and its buttons taking touches.
    static bool ResultShown(Tonvale::UI::SceneGacha& scene) {
        if (Shown(scene.ControlGachaMain->RectMain.Get()) || !Shown(scene.ControlGachaResult->RectMain.Get())) return false;
        const auto cards = ShownCards(scene);
        if (cards.empty() || !std::all_of(cards.begin(), cards.end(), [](const auto* card) { return card->IsCardOpened; })) return false;
        // The bottom bar with the close button, faded in whole.
        const auto* close = scene.UI->ButtonResultClose.Get();
        const auto* bar = close && close->GetGameObject().Parent() ? close->GetGameObject().Parent()->GetComponent<engine::CanvasGroup>() : nullptr;
        return Shown(close) && close->Interactable() && bar && bar->alpha > 0.99f &&
               !scene.ControlGachaResult->ControlPreventTouch->IsPreventActive() && PopupManager::Count() == 0;
    }
    // Signed in as a new player and through the home's lottery button to the lottery scene, settled.
    Tonvale::UI::SceneGacha* OpenTheLottery(const std::string& id, const std::string& nickname) {
        SkipFirstStartGuides();
        if (!SignInToTheHome(id, nickname, false)) return nullptr;
        TapOn(Current<Tonvale::UI::SceneLobby>()->ControlLobbyWish->ButtonSelf->GetGameObject());
        if (!StepClosingPopups([] {
                auto* scene = Current<Tonvale::UI::SceneGacha>();
                return scene && scene->isInitialized && scene->ControlGachaBanner->GetCurrentGacha() && PopupManager::Count() == 0;
            }))
            return nullptr;
        host.Step(60);
        return Current<Tonvale::UI::SceneGacha>();
    }
    // Answers the pull's question with yes after checking the holding it shows before and after.
    void AnswerThePull(const std::string& paying, int64_t cost) {
        ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupUseItemYesNo>(); })) << Where();
        auto* question = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupUseItemYesNo>();
        host.Step(30);
        const int64_t held = Tonvale::Global::User()->GetItemAmount(paying);
        EXPECT_EQ(question->TxtUseItemBefore->GetText(), std::to_string(held)) << paying;
        EXPECT_EQ(question->TxtUseItemAfter->GetText(), std::to_string(held - cost)) << paying;
        TapOn(question->ButtonYes->GetGameObject());
    }
    // Steps until the result shows, tapping each skip control the cards show on the way.
    bool RunToTheResult(Tonvale::UI::SceneGacha& scene, int& skips) {
        int frames = 0;
        return StepUntil([&] {
            if (ResultShown(scene)) return true;
            if (++frames % 20 != 0) return false;
            // A prize's bonus item or a top-grade character shows its own reward popup on the way.
            if (auto* reward = dynamic_cast<Tonvale::UI::PopupReward3*>(PopupManager::GetCurrentPopup())) {
                TapOk(*reward);
                return false;
            }
            for (auto* skip : {scene.ControlGachaResult->ButtonTenCardFocusSkip.Get(), scene.ControlGachaResult->ButtonSkipAllAnimation.Get()}) {
                if (skip && skip->GetGameObject().ActiveInHierarchy() && skip->Interactable()) {
                    TapOn(skip->GetGameObject());
                    ++skips;
                    break;
                }
            }
            return false;
        }, 6000);
    }
    // The holdings a prize of the lottery can touch.
    std::map<std::string, int64_t> Holdings(const Tonvale::Models::Gacha& gacha) const {
        std::map<std::string, int64_t> held;
        const auto user = Tonvale::Global::User();
        const nlohmann::json lottery = Lottery(gacha.ID);
        for (const auto& prize : lottery["prizes"]) {
            held[prize["item"].get<std::string>()] = user->GetItemAmount(prize["item"].get<std::string>());
            if (prize.contains("bonuses"))
                for (const auto& bonus : prize["bonuses"]) held[bonus["item"].get<std::string>()] = user->GetItemAmount(bonus["item"].get<std::string>());
        }
        held[gacha.StarBitItemKey] = user->GetItemAmount(gacha.StarBitItemKey);
        return held;
    }
    static nlohmann::json Lottery(int64_t id) {
        const nlohmann::json catalogue = standin::SampleCatalogue();
        for (const auto& lottery : catalogue["gachas"])
            if (lottery["pk"].get<int64_t>() == id) return lottery;
        return nlohmann::json::object();
    }
    // The change of the holdings the shown cards stand for: each prize's item or its star bits, the star bits
    // and stardust the banner's lines promise for every draw, and the draw's bonuses; each card's prize named
    // on it.
    std::map<std::string, int64_t> ChangeShown(Tonvale::UI::SceneGacha& scene, const Tonvale::Models::Gacha& gacha) {
        const nlohmann::json lottery = Lottery(gacha.ID);
        std::map<std::string, int64_t> change;
        const auto texts = ShownTexts();
        for (const auto* card : ShownCards(scene)) {
            if (!card->currentSelectedGachaItemInfo) {
                ADD_FAILURE() << "a card without its prize";
                continue;
            }
            const auto& info = *card->currentSelectedGachaItemInfo;
            change[gacha.StarBitItemKey] += gacha.DefaultStarbitAmount;
            change[gacha.StardustItemKey] += gacha.StardustAmount;
            for (const auto& prize : lottery["prizes"]) {
                if (prize["key"].get<std::string>() != info.GachaItemKey) continue;
                const std::string item = prize["item"].get<std::string>();
                change[info.IsStarBit ? gacha.StarBitItemKey : item] += info.Amount;
                EXPECT_NE(std::find(texts.begin(), texts.end(), Tonvale::L::Get("item.name." + item)), texts.end()) << "the card names " << item;
            }
        }
        // Every card holds the whole draw's bonuses: they count once.
        const auto cards = ShownCards(scene);
        if (!cards.empty())
            for (const auto& bonus : cards.front()->gachaBonusItemList) change[bonus.Key()] += bonus.Value;
        return change;
    }
    // The lottery's draw count as the server keeps it, and as the client holds it.
    int32_t ServerDrawCount(int32_t gachaID) {
        Tonvale::Api::ApiGetGacha request(Tonvale::Global::User()->Token);
        if (!Run(request) || !request.Response->IsSucceed || !request.UserGachas) return -1;
        for (const auto& counters : *request.UserGachas)
            if (counters.GachaID == gachaID) return counters.DrawCount;
        return 0;
    }
    static int32_t ClientDrawCount(int32_t gachaID) {
        const auto& list = Tonvale::Global::User()->UserGachas;
        if (list)
            for (const auto& counters : *list)
                if (counters.GachaID == gachaID) return counters.DrawCount;
        return 0;
    }
    // The items of the prizes the shown cards hold.
    std::set<std::string> DrawnItems(Tonvale::UI::SceneGacha& scene, const Tonvale::Models::Gacha& gacha) {
        const nlohmann::json lottery = Lottery(gacha.ID);
        std::set<std::string> items;
        for (const auto* card : ShownCards(scene)) {
            if (!card->currentSelectedGachaItemInfo) continue;
            for (const auto& prize : lottery["prizes"])
                if (prize["key"].get<std::string>() == card->currentSelectedGachaItemInfo->GachaItemKey) items.insert(prize["item"].get<std::string>());
        }
        return items;
    }
    // The result closed by its button; true once the banner takes a draw again.
    bool CloseTheResult(Tonvale::UI::SceneGacha& scene) {
        TapOn(scene.UI->ButtonResultClose->GetGameObject());
        return StepUntil([&] {
            for (const auto* button : {scene.ControlGachaBanner->ControlGachaButtonDrawOen.Get(), scene.ControlGachaBanner->ControlGachaButtonDrawTen.Get()})
                if (!button->ButtonSelf->GetGameObject().ActiveInHierarchy() || !button->ButtonSelf->Interactable()) return false;
            return !scene.ControlPreventTouch->IsPreventActive() && !Shown(scene.ControlGachaResult->RectMain.Get());
        });
    }

    // A decoration tab of the profile editor: the items it lists, its entries and its detail's widgets, the
    // profile's field its apply sets and where a profile card shows the item (none for the background).
    struct ProfileTab {
        Tonvale::Models::ItemCategoryType category;
        Tonvale::UI::PopupUserProfile2::AnimationTabType tab;
        std::vector<engine::Ref<Tonvale::UI::ControlProfileItem>> Tonvale::UI::PopupUserProfile2::*entries;
        engine::Ref<Tonvale::UI::CRichText> Tonvale::UI::ControlUserProfileUI::*name;
        engine::Ref<Tonvale::UI::CRichText> Tonvale::UI::ControlUserProfileUI::*applyLabel;
        engine::Ref<Tonvale::UI::CButton> Tonvale::UI::ControlUserProfileUI::*apply;
        std::string Tonvale::Models::UserProfileBase::*applied;
        Tonvale::UI::ControlProfileItemBase* (Tonvale::UI::ControlUserProfile::*placed)() const;
    };
    static std::vector<ProfileTab> ProfileTabs() {
        using Category = Tonvale::Models::ItemCategoryType;
        using Editor = Tonvale::UI::PopupUserProfile2;
        using Tab = Editor::AnimationTabType;
        using View = Tonvale::UI::ControlUserProfileUI;
        using Profile = Tonvale::Models::UserProfileBase;
        using Card = Tonvale::UI::ControlUserProfile;
        return {
            {Category::PROFILE_ICON, Tab::CTR_USERPROFILE_TAB_ICON, &Editor::CTR_IconItemList, &View::TextIconName, &View::TextApplyIcon,
             &View::ButtonIconApply, &Profile::IconKey, &Card::ControlProfileItemIcon},
            {Category::PROFILE_BORDER, Tab::CTR_USERPROFILE_TAB_BORDER, &Editor::CTR_BorderItemList, &View::TextBorderName, &View::TextApplyBorder,
             &View::ButtonApplyBorder, &Profile::IconBorderKey, &Card::ControlProfileItemBorder},
            {Category::PROFILE_TITLE, Tab::CTR_USERPROFILE_TAB_TITLE, &Editor::CTR_TitileItemList, &View::TextTitleName, &View::TextApplyTitle,
             &View::ButtonApplyTitle, &Profile::TitleKey, &Card::ControlProfileItemTitle},
            {Category::PROFILE_BACKGROUND, Tab::CTR_USERPROFILE_TAB_BACKGROUND, &Editor::CTR_BackgroundItemList, &View::TextBackgroundName,
             &View::TextApplyBackground, &View::ButtonApplyBackground, &Profile::BackgroundKey, nullptr},
        };
    }
    static bool IsProfileItem(const std::string& key) {
        const auto* item = Tonvale::Global::User()->ItemOfKey(key);
        const auto tabs = ProfileTabs();
        return item && std::any_of(tabs.begin(), tabs.end(), [&](const ProfileTab& tab) { return tab.category == item->Category; });
    }
    static Tonvale::UI::PopupUserProfile2* SettledEditor() {
        auto* editor = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupUserProfile2>();
        return editor && PopupManager::GetCurrentPopup() == editor && editor->time > 0.5f && editor->PreventCount == 0 && !PopupManager::IsLoading() &&
                       !VodiVoza::UI::SceneManager::IsLoading()
                   ? editor
                   : nullptr;
    }
    // From the lottery by its back button home, then by the top bar's profile to the profile editor, settled.
    Tonvale::UI::PopupUserProfile2* OpenTheProfileEditor(Tonvale::UI::SceneGacha& scene) {
        TapOn(scene.UI->ButtonBack->GetGameObject());
        if (!StepClosingPopups([] {
                auto* home = Current<Tonvale::UI::SceneLobby>();
                return home && home->LobbyReady && PopupManager::Count() == 0;
            }, 1800))
            return nullptr;
        const auto* bar = Tonvale::UI::Indicator::singleton.Get();
        if (!bar || !bar->ControlIndicatorUserProfile || !bar->ControlIndicatorUserProfile->ButtonUserProfile) return nullptr;
        TapOn(bar->ControlIndicatorUserProfile->ButtonUserProfile->GetGameObject());
        return StepUntil([] { return SettledEditor() != nullptr; }, 1200) ? SettledEditor() : nullptr;
    }
    // Each tab of a kind the lottery gives lists each prize of that kind, owned once drawn and locked while
    // not; a drawn one tapped is named in the detail, and its apply button applies it, as the server then
    // keeps it; `applied` gets the last item applied of each tab.
    void ExpectTheEditorHoldsTheDraws(Tonvale::UI::PopupUserProfile2& editor, const Tonvale::Models::Gacha& gacha, const std::set<std::string>& drawn,
                                      std::vector<std::pair<ProfileTab, std::string>>& applied) {
        const auto user = Tonvale::Global::User();
        const nlohmann::json lottery = Lottery(gacha.ID);
        int shot = 4;
        for (const ProfileTab& kind : ProfileTabs()) {
            std::vector<std::string> prizes;
            for (const auto& prize : lottery["prizes"]) {
                const auto* item = user->ItemOfKey(prize["item"].get<std::string>());
                if (item && item->Category == kind.category) prizes.push_back(item->Key);
            }
            if (prizes.empty()) continue;
            SCOPED_TRACE(prizes.front());
            auto& ui = *editor.UI;
            TapOn(ui.ButtonTab[static_cast<size_t>(kind.tab)]->GetGameObject());
            ASSERT_TRUE(StepUntil([&] { return editor.CurrentTabType == kind.tab && SettledEditor() == &editor; })) << Where();
            const auto& entries = editor.*kind.entries;
            std::string last;
            for (const std::string& key : prizes) {
                const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
                    return entry && entry->GetGameObject().ActiveInHierarchy() && entry->Item.Key == key;
                });
                ASSERT_NE(found, entries.end()) << key << " is listed";
                Tonvale::UI::ControlProfileItem& entry = **found;
                const bool owned = drawn.contains(key);
                EXPECT_EQ(entry.Available, owned) << key;
                EXPECT_EQ(entry.RectLock->GetGameObject().ActiveInHierarchy(), !owned) << key;
                if (!owned) continue;
                TapOn(entry.ButtonSelf->GetGameObject());
                ASSERT_TRUE(StepUntil([&] { return (ui.*kind.name)->GetText() == Tonvale::L::Get("item.name." + key) && SettledEditor() == &editor; }))
                    << key << " is named in the detail, not " << (ui.*kind.name)->GetText();
                EXPECT_EQ((ui.*kind.applyLabel)->GetText(), Tonvale::L::Get("word.apply")) << key;
                TapOn((ui.*kind.apply)->GetGameObject());
                ASSERT_TRUE(StepUntil([] { return dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup()) != nullptr; })) << Where();
                auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
                host.Step(10);
                EXPECT_EQ(alert->TxtContent->GetText(), Tonvale::L::Get("popup.userprofile.apply.success"));
                TapOn(alert->ButtonOk->GetGameObject());
                ASSERT_TRUE(StepUntil([&] { return SettledEditor() == &editor; })) << Where();
                EXPECT_EQ((ui.*kind.applyLabel)->GetText(), Tonvale::L::Get("word.used")) << key;
                EXPECT_EQ((*user->Profile()).*kind.applied, key);
                ExpectFinished("the profile editor showing " + key);
                last = key;
            }
            if (!last.empty()) applied.emplace_back(kind, last);
            Shot(shot++, "profile");
        }
        Tonvale::Api::ApiUserProfileGet request(user->ID, user->Token);
        ASSERT_TRUE(Run(request) && request.UserProfile) << "the server's profile";
        for (const auto& [kind, key] : applied) EXPECT_EQ((*request.UserProfile).*kind.applied, key) << "the server keeps " << key << " applied";
    }
    void ExpectTheChange(const std::map<std::string, int64_t>& before, std::map<std::string, int64_t> change,
                         const std::string& paying, int64_t cost) {
        change[paying] -= cost;
        const auto user = Tonvale::Global::User();
        for (const auto& [item, held] : before) EXPECT_EQ(user->GetItemAmount(item) - held, change.contains(item) ? change.at(item) : 0) << item;
    }
};

TEST_F(LotteryWalk, APullByTicketThenTenByFragmentsShowTheirPrizesTheHoldingsFollowAndTheProfileEditorListsThem) {
    shotPrefix = "walk-lottery";
    auto* scene = OpenTheLottery("lotterywalk", "Drawer");
    ASSERT_TRUE(scene) << standIn.Log() << Where();
    const auto user = Tonvale::Global::User();
    const Tonvale::Models::Gacha gacha = *scene->ControlGachaBanner->GetCurrentGacha();
    ASSERT_FALSE(gacha.DrawTicketKey.empty()) << "the first lottery takes a ticket";
    const int64_t tickets = user->GetItemAmount(gacha.DrawTicketKey);
    ASSERT_GT(tickets, 0);
    ASSERT_LT(tickets, 11) << "a second draw of ten is paid in fragments";
    // The per-draw lines lie clear of each other, of the banner and of the buttons below them.
    {
        const auto& banner = *scene->ControlGachaBanner;
        const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        };
        std::vector<const engine::GameObject*> others = {&banner.RectMainBanner->GetGameObject(), &banner.ButtonGachaDetail->GetGameObject(),
                                                         &banner.ControlGachaButtonDrawOen->GetGameObject(),
                                                         &banner.ControlGachaButtonDrawTen->GetGameObject()};
        int lines = 0;
        for (const engine::RectTransform* line : {banner.RectDefaultStarBit.Get(), banner.RectDefaultStardust.Get()}) {
            if (!line || !line->GetGameObject().ActiveInHierarchy()) continue;
            ++lines;
            const engine::Rect box = engine::TestHost::ScreenRect(line->GetGameObject());
            for (const engine::GameObject* other : others)
                EXPECT_FALSE(other->ActiveInHierarchy() && overlap(box, engine::TestHost::ScreenRect(*other)))
                    << line->GetGameObject().name << " lies over " << other->name;
            others.push_back(&line->GetGameObject());
        }
        EXPECT_EQ(lines, 2) << "the sample lottery gives star bits and stardust with each wish";
    }
    Shot(1, "lottery");

    // One draw by ticket; its presentation runs to the prize's card.
    auto before = Holdings(gacha);
    TapOn(scene->ControlGachaBanner->ControlGachaButtonDrawOen->ButtonSelf->GetGameObject());
    AnswerThePull(gacha.DrawTicketKey, 1);
    int skips = 0;
    ASSERT_TRUE(RunToTheResult(*scene, skips)) << standIn.Log() << Where();
    host.Step(30);
    ASSERT_EQ(ShownCards(*scene).size(), 1u);
    Shot(2, "lottery-result");
    EXPECT_EQ(user->GetItemAmount(gacha.DrawTicketKey), tickets - 1);
    ExpectTheChange(before, ChangeShown(*scene, gacha), gacha.DrawTicketKey, 0);

    // A tap on the card opens the prize's tooltip over the result, and its detail button the item's detail.
    {
        auto* tooltip = Tonvale::UI::ItemTooltipManager::singleton.Get();
        ASSERT_TRUE(tooltip) << "the shared UI has the tooltip layer";
        TapOn(ShownCards(*scene).front()->ButtonTooltip->GetGameObject());
        ASSERT_TRUE(StepUntil([&] { return tooltip->RectTooltipRoot->GetGameObject().ActiveInHierarchy(); })) << Where();
        host.Step(10);
        ASSERT_TRUE(tooltip->RectShowDetail->GetGameObject().ActiveInHierarchy()) << "the prize has a detail";
        TapOn(tooltip->ButtonShowTooltipDetail->GetGameObject());
        ASSERT_TRUE(StepUntil([] {
            auto* detail = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupItemTooltip>();
            return detail && detail->time > 0.5f && !PopupManager::IsLoading();
        })) << Where();
        EXPECT_FALSE(tooltip->RectTooltipRoot->GetGameObject().ActiveInHierarchy());
        auto* detail = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupItemTooltip>();
        EXPECT_FALSE(detail->TextName->GetText().empty());
        TapOn(detail->ButtonClose->GetGameObject());
        ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; })) << Where();
    }

    // Closed, the banner takes the next draw: ten, paid in fragments now that fewer than ten tickets are
    // left; the cards are passed by their skip controls.
    EXPECT_FALSE(Shown(scene->ControlGachaResult->RectRetryTen.Get())) << "a draw of one offers one again";
    std::set<std::string> drawn = DrawnItems(*scene, gacha);
    ASSERT_TRUE(CloseTheResult(*scene)) << Where();
    host.Step(30);
    before = Holdings(gacha);
    const int64_t fragments = user->GetItemAmount(gacha.DrawMoneyKey);
    TapOn(scene->ControlGachaBanner->ControlGachaButtonDrawTen->ButtonSelf->GetGameObject());
    AnswerThePull(gacha.DrawMoneyKey, gacha.DrawTenInOncePrice);
    skips = 0;
    ASSERT_TRUE(RunToTheResult(*scene, skips)) << standIn.Log() << Where();
    host.Step(60);
    EXPECT_GT(skips, 0) << "the ten cards were passed by taps";
    ASSERT_EQ(ShownCards(*scene).size(), 10u);
    Shot(3, "lottery-ten");
    EXPECT_EQ(user->GetItemAmount(gacha.DrawTicketKey), tickets - 1);
    ExpectTheChange(before, ChangeShown(*scene, gacha), gacha.DrawMoneyKey, gacha.DrawTenInOncePrice);
    const auto texts = ShownTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::to_string(user->GetItemAmount(gacha.DrawMoneyKey))), texts.end())
        << "the top bar shows the fragments left of " << fragments;

    drawn.merge(DrawnItems(*scene, gacha));

    // Closed, the lottery takes another draw: of ten more while the draws gave no profile item and the
    // fragments last.
    ASSERT_TRUE(CloseTheResult(*scene)) << Where();
    while (std::none_of(drawn.begin(), drawn.end(), IsProfileItem) && user->GetItemAmount(gacha.DrawMoneyKey) >= gacha.DrawTenInOncePrice) {
        host.Step(30);
        TapOn(scene->ControlGachaBanner->ControlGachaButtonDrawTen->ButtonSelf->GetGameObject());
        AnswerThePull(gacha.DrawMoneyKey, gacha.DrawTenInOncePrice);
        ASSERT_TRUE(RunToTheResult(*scene, skips)) << standIn.Log() << Where();
        drawn.merge(DrawnItems(*scene, gacha));
        ASSERT_TRUE(CloseTheResult(*scene)) << Where();
    }
    ASSERT_TRUE(std::any_of(drawn.begin(), drawn.end(), IsProfileItem)) << "the draws gave a profile item";

    // Home, the profile editor lists the drawn profile items owned, and applies them.
    auto* editor = OpenTheProfileEditor(*scene);
    ASSERT_TRUE(editor) << Where();
    std::vector<std::pair<ProfileTab, std::string>> applied;
    ExpectTheEditorHoldsTheDraws(*editor, gacha, drawn, applied);
    if (HasFatalFailure()) return;

    // Closed by its back button, the home's top bar shows the profile as applied.
    TapOn(editor->UI->ButtonBack->GetGameObject());
    ASSERT_TRUE(StepUntil([] {
        auto* home = Current<Tonvale::UI::SceneLobby>();
        return home && home->LobbyReady && PopupManager::Count() == 0;
    })) << Where();
    const auto* card = Tonvale::UI::Indicator::singleton->ControlIndicatorUserProfile->ControlUserProfile.Get();
    ASSERT_TRUE(card);
    for (const auto& [kind, key] : applied) {
        if (!kind.placed) continue;
        EXPECT_TRUE(StepUntil([&, &kind = kind, &key = key] {
            const auto* placed = (card->*kind.placed)();
            return placed && placed->GetGameObject().name == "profile_item." + key;
        }, 300)) << "the top bar shows " << key;
    }
}

// A draw whose reply goes wrong after the server drew it: a 500 error page, a body that is no JSON, a reply
// with one bundled holding that does not read. Each is told with the reply layer's network-error text and
// nothing of the reply is presented; before the player can draw again the holdings and the draw counts are
// read again, so the screen shows what the server holds, the prize it granted among them, and the draw was
// charged once. The next draw, answered whole, is presented as usual.
TEST_F(LotteryWalk, ADrawWhoseReplyFailsAfterTheServerDrewLeavesTheScreenOnTheServersHoldings) {
    tests::LoopbackHttpServer proxy;
    proxy.ForwardUnscripted(standIn.Url());
    ASSERT_TRUE(Tonvale::ServerHosts::SetServer(proxy.BaseUrl()));
    auto* scene = OpenTheLottery("lotteryfault", "Faulty");
    ASSERT_TRUE(scene) << standIn.Log() << Where();
    const auto user = Tonvale::Global::User();
    const Tonvale::Models::Gacha gacha = *scene->ControlGachaBanner->GetCurrentGacha();
    const std::string drawPath = "/api/gacha/" + std::to_string(gacha.ID) + "/drawOne";
    const auto drawsSent = [&] {
        const auto requests = proxy.Requests();
        return std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.Path == drawPath; });
    };

    for (const e2e::ReplyFault& fault : e2e::FaultsAfterTheServerActed()) {
        SCOPED_TRACE(fault.name);
        proxy.On("POST", drawPath, e2e::ForwardedWith(standIn.Url(), &fault));
        const auto heldBefore = ServerHoldings();
        const int32_t countBefore = ServerDrawCount(gacha.ID);
        const auto sentBefore = drawsSent();
        const int64_t tickets = user->GetItemAmount(gacha.DrawTicketKey);
        ASSERT_GT(tickets, 0);

        TapOn(scene->ControlGachaBanner->ControlGachaButtonDrawOen->ButtonSelf->GetGameObject());
        AnswerThePull(gacha.DrawTicketKey, 1);
        ASSERT_TRUE(StepUntil([] { return !AlertOnTop().empty(); }, 1200)) << Where();
        EXPECT_EQ(AlertOnTop(), Tonvale::L::Get("scene.message.networkerror"));
        EXPECT_EQ(PopupManager::Count(), 1) << "one alert";
        auto* alert = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>();
        host.Step(10);
        TapOn(alert->ButtonOk->GetGameObject());
        ASSERT_TRUE(StepUntil([&] {
            auto& draw = scene->ControlGachaBanner->ControlGachaButtonDrawOen->ButtonSelf;
            return PopupManager::Count() == 0 && !VodiVoza::UI::SceneManager::IsLoading() && draw->Interactable();
        }, 1200)) << Where();
        EXPECT_FALSE(Shown(scene->ControlGachaResult->RectMain.Get())) << "nothing of the failed reply is presented";

        // The server drew once; the client holds what the server holds, the prize among it.
        EXPECT_EQ(drawsSent() - sentBefore, 1) << "nothing was sent again";
        const auto heldAfter = ServerHoldings();
        const int64_t ticketID = user->ItemOfKey(gacha.DrawTicketKey)->ItemID;
        EXPECT_EQ(heldAfter.at(ticketID), heldBefore.at(ticketID) - 1) << "charged once";
        EXPECT_EQ(ClientHoldings(), heldAfter);
        EXPECT_EQ(ServerDrawCount(gacha.ID), countBefore + 1);
        EXPECT_EQ(ClientDrawCount(gacha.ID), countBefore + 1);
        EXPECT_TRUE(StepUntil([&] { return FragmentsOnTheTopBar() == user->GetItemAmount("fragment"); }, 300)) << FragmentsOnTheTopBar();
    }

    // Answered whole again, a draw is presented.
    proxy.On("POST", drawPath, e2e::ForwardedWith(standIn.Url(), nullptr));
    TapOn(scene->ControlGachaBanner->ControlGachaButtonDrawOen->ButtonSelf->GetGameObject());
    AnswerThePull(gacha.DrawTicketKey, 1);
    int skips = 0;
    ASSERT_TRUE(RunToTheResult(*scene, skips)) << standIn.Log() << Where();
    EXPECT_EQ(ClientHoldings(), ServerHoldings());
}

// The trade shop opened over the lottery shows one back button: its own lies over the lottery's, drawn
// over it, where every screen has its back button.
TEST_F(LotteryWalk, TheTradeShopOverTheLotteryShowsOneBackButton) {
    auto* scene = OpenTheLottery("tradeback", "Traddy");
    ASSERT_TRUE(scene) << standIn.Log() << Where();
    TapOn(scene->UI->ButtonShardShop->GetGameObject());
    ASSERT_TRUE(PopupSettled(0)) << Where();
    auto* shop = dynamic_cast<Tonvale::UI::PopupShopManager*>(PopupManager::GetCurrentPopup());
    ASSERT_TRUE(shop && shop->ButtonBack);
    host.Step(30);
    const engine::GameObject& below = scene->UI->ButtonBack->GetGameObject();
    const engine::GameObject& own = shop->ButtonBack->GetGameObject();
    const engine::Rect lottery = tests::DrawnBounds(host.Recorder(), below);
    const engine::Rect popup = tests::DrawnBounds(host.Recorder(), own);
    ASSERT_GT(popup.width, 0.0f) << "the shop's back button is drawn";
    EXPECT_TRUE(tests::Within(lottery, popup, 2.0f)) << "the lottery's back button at " << lottery.x << "," << lottery.y
                                                     << " stands beside the shop's at " << popup.x << "," << popup.y;
    // A tap there is the shop's.
    TapOn(own);
    EXPECT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 300)) << Where();
    EXPECT_EQ(Current<Tonvale::UI::SceneGacha>(), scene);
}

}  // namespace
