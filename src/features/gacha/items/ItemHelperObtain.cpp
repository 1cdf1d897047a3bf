/*
 * Describes where an item can be obtained and takes the player there. A condition's place word
 * becomes a Place through PlaceOf, and separate switches over it give the description, the
 * question, the test whether the place can be followed, and the move. Conditions given directly go
 * to the move untested, while an Item first passes through FirstMovableCondition, which picks a
 * condition that can be followed. Targets are looked up afresh in the current User at each stage.
 * Moves end either in a scene switch or in an awaited popup or purchase, and only the latter run
 * the end callback.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/characters/SceneCollection.h"
#include "features/course/SceneDarkMoon.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/events/PopupTaskEvent.h"
#include "features/events/PopupTeamCompetitionEvent.h"
#include "features/events/TaskEventHelper.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/gacha/PopupReward3.h"
#include "features/gacha/SceneGacha.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/lobby/SceneLobby.h"
#include "features/missions/PopupBattlePass.h"
#include "features/missions/PopupPerformerLevel.h"
#include "features/missions/SceneAchievement.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/ProductHelper.h"
#include "features/story/mode/SceneZovePartSelect.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/events/TaskEvent.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/gacha/Gacha.h"
#include "models/items/Item.h"
#include "models/items/ItemObtain.h"
#include "models/items/ItemObtainCondition.h"
#include "models/items/RewardItem.h"
#include "models/lab/LabProduct.h"
#include "models/missions/BattlePass.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "models/shop/ProductGroup.h"
#include "models/story/ZoveChapter.h"
#include "net/User.h"

namespace Tonvale {

namespace {

using Models::ItemObtain;
using Models::ItemObtainCondition;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// Also the alert text when a profile product has gone by the time of the move, and the description
// given when there is no current User.
constexpr std::string_view CannotObtain = "popup.userprofile.cannotobtain";

// A new place needs an enumerator, an entry in PlaceOf and a case in the description, both tests
// and the move, whose switches list every enumerator. QuestionOf needs a case only if the place
// asks something.
enum class Place {
    Achievement,
    Zove,
    Constellation,
    TimeLimitShop,
    CoopEvent,
    PerformerLevel,
    DarkMoon,
    Subscription,
    ReziAlbum,
    FragmentHard,
    ZuzuLab,
    TeamCompetition,
    Gacha,
    BattlePass,
    DirodivoShop,
    TaskEvent,
    Profile,
    TradeShop,
    BannerEvent,
    // "DefaultGiven", "ETC", "None" and every word the client does not know.
    NoRoute,
};

Place PlaceOf(std::string_view word) {
    // The words match exactly, case included. The count 19 must equal the number of entries: fewer
    // doesn't compile, and more would add default pairs that carry the first enumerator,
    // Achievement.
    static constexpr std::array<std::pair<std::string_view, Place>, 19> places{{
        {ItemObtain::ITEM_OBTAIN_ACHIEVEMENT, Place::Achievement},
        {ItemObtain::ITEM_OBTAIN_ZOVE, Place::Zove},
        {ItemObtain::ITEM_OBTAIN_CONSTELLATION, Place::Constellation},
        {ItemObtain::ITEM_OBTAIN_TIMELIMITSHOP, Place::TimeLimitShop},
        {ItemObtain::ITEM_OBTAIN_ALLPLAYERCOOPPOINTGATHERINGEVENT, Place::CoopEvent},
        {ItemObtain::ITEM_OBTAIN_PERFORMERLEVEL, Place::PerformerLevel},
        {ItemObtain::ITEM_OBTAIN_DARKMOON, Place::DarkMoon},
        {ItemObtain::ITEM_OBTAIN_SUBSCRIPTION, Place::Subscription},
        {ItemObtain::ITEM_OBTAIN_REZI_ALBUM, Place::ReziAlbum},
        {ItemObtain::ITEM_OBTAIN_FRAGMENT_HARD, Place::FragmentHard},
        {ItemObtain::ITEM_OBTAIN_ROZEZUZ, Place::ZuzuLab},
        {ItemObtain::ITEM_OBTAIN_TEAMCOMPETITION, Place::TeamCompetition},
        {ItemObtain::ITEM_OBTAIN_GACHA, Place::Gacha},
        {ItemObtain::ITEM_OBTAIN_BATTLEPASS, Place::BattlePass},
        {ItemObtain::ITEM_OBTAIN_DIRODIVO_SHOP, Place::DirodivoShop},
        {ItemObtain::ITEM_OBTAIN_TASKEVENT, Place::TaskEvent},
        {ItemObtain::ITEM_OBTAIN_PROFILE, Place::Profile},
        {ItemObtain::ITEM_OBTAIN_TRADESHOP, Place::TradeShop},
        {ItemObtain::ITEM_OBATIN_BANNEREVENT, Place::BannerEvent},
    }};
    for (const auto& [name, place] : places)
        if (name == word) return place;
    // An unknown word is no error: it becomes a place that can't be followed, so a condition with
    // a new word is passed over instead of stopping the screen.
    return Place::NoRoute;
}

// Some open popup has that title: the product popup is found by its title, so this needs none of its code.
bool IsPopupOpenWithTitle(std::string_view title) {
    UI::PopupManager* manager = UI::PopupManager::Instance();
    // Without a popup manager no popup can be open, so the product popup doesn't block anything.
    if (!manager) return false;
    const engine::GameObject& stack = manager->GetGameObject();
    // Open popups are children of the manager's game object. A child may be null or carry no Popup
    // component, and both are skipped before the title is read.
    for (int32_t i = 0; i < stack.ChildCount(); ++i) {
        const engine::GameObject* child = stack.GetChild(i);
        const UI::Popup* popup = child ? child->GetComponent<UI::Popup>() : nullptr;
        if (popup && popup->PopupTitle() == title) return true;
    }
    return false;
}

// ---- Targets ----

const Models::Product* ProductById(const User& user, int64_t id) {
    // Like the lookups below, this gives the first match or null. The pointer leads into the
    // user's list, so whatever must outlive a co_await is copied out of it.
    return FirstOf(user.Products, [&](const Models::Product& p) { return p.ProductID() == id; });
}

const Models::Item* CatalogueItem(const User& user, std::string_view key) {
    return FirstOf(user.Items, [&](const Models::Item& item) { return item.Key == key; });
}

// The product sold under the item's key (ignoring case) that is not unreleased.
const Models::Product* ProfileProduct(const User& user, std::string_view itemKey) {
    // TargetID plays no part for this place: the item key alone links item and product, and the
    // first match in user.Products wins.
    return FirstOf(user.Products, [&](const Models::Product& p) {
        return p.State() != Models::ProductState::UNRELEASED && Util::StringEqualsOrdinalIgnoreCase(p.ProductKey(), itemKey);
    });
}

const Models::ZoveChapter* Chapter(const User& user, int64_t id) {
    return FirstOf(user.ZoveChapters, [&](const Models::ZoveChapter& c) { return c.ID == id; });
}

const Models::LabProduct* LabProductById(const User& user, int64_t id) {
    return FirstOf(user.LabProducts, [&](const Models::LabProduct& p) { return p.LabProductID == id; });
}

const Models::Gacha* GachaById(const User& user, int64_t id) {
    return FirstOf(user.Gachas, [&](const Models::Gacha& g) { return g.ID == id; });
}

const Models::BattlePass* BattlePassById(const User& user, int64_t id) {
    return FirstOf(user.BattlePasses, [&](const Models::BattlePass& b) { return b.ID == id; });
}

const Models::TaskEvent* TaskEventById(const User& user, int64_t id) {
    return FirstOf(user.TaskEvents, [&](const Models::TaskEvent& e) { return e.ID == id; });
}

const Models::AllPlayerCoopPointGatheringEvent* CoopEventById(const User& user, int64_t id) {
    return FirstOf(user.AllPlayerCoopPointGatheringEvents, [&](const Models::AllPlayerCoopPointGatheringEvent& e) { return e.EventID == id; });
}

// An unreleased character is treated like a missing one, so both the text search and the test for
// following a condition ignore it.
const Models::ConstellationCharacter* ReleasedConstellation(const User& user, int64_t id) {
    return FirstOf(user.ConstellationCharacters, [&](const Models::ConstellationCharacter& c) {
        return c.State == Models::StateType::RELEASED && c.ID == id;
    });
}

// Selects the questions that speak of a character. CHARACTER_PIECE and ROOTCHARACTER_PIECE don't
// count, and an item missing from the catalogue gives false, which leads to the general question.
bool IsCharacterKindItem(const User& user, std::string_view itemKey) {
    const Models::Item* item = CatalogueItem(user, itemKey);
    return item && (item->Category == Models::ItemCategoryType::ROOT_CHARACTER || item->Category == Models::ItemCategoryType::CHARACTER_SKIN);
}

// Only the key is compared, exactly; a line counts whatever its amount.
bool HasLineOf(const std::vector<Models::RewardItem>& lines, std::string_view itemKey) {
    for (const Models::RewardItem& line : lines)
        if (line.Key() == itemKey) return true;
    return false;
}

// ---- Constellation search ----

struct ConstellationText {
    // Description and question come out of the same search, so the text on the item and the
    // question before the move name the same step.
    std::string description;
    // Empty: no question.
    std::string question;
};

// Finds which reward of a character gives the item. It searches the reverse steps of each released
// awakening for the first hit, then checks the unlock rewards, which take precedence over a step.
// The result is one of three pairs of texts, or the "cannot obtain" text when neither holds the
// item.
ConstellationText SearchConstellation(const User& user, const ItemObtainCondition& condition) {
    const Models::ConstellationCharacter* character = ReleasedConstellation(user, condition.TargetID);
    // An unknown or unreleased character still gets the general question, unlike the last return,
    // which has none and so lets the move start unasked.
    if (!character) return {L::Get(CannotObtain), L::Get("moveto.constellation")};
    const std::string name = L::Get(character->RootCharacterKey);

    // The awakening number and the reverse step, counted from 1; empty until a reward line with
    // the item is found.
    std::optional<std::pair<int64_t, int32_t>> step;
    // Awakening 0 is the state before any awakening text is needed, and ReleasedAwaken itself is
    // included: a value of 2 searches 0, 1 and 2. The test of step ends the search at the lowest
    // awakening that has the item.
    for (int64_t awaken = 0; !step && awaken <= character->ReleasedAwaken; ++awaken) {
        const Models::CharacterAwaken* stage = FirstOf(user.CharacterAwakens, [&](const Models::CharacterAwaken& a) {
            return a.AwakenNumber == awaken && a.RootCharacterKey == character->RootCharacterKey;
        });
        // A gap in the data, here or in the reward record below, skips that awakening only; later
        // ones are still searched.
        if (!stage) continue;
        const Models::CharacterRewardSystem* rewards =
            FirstOf(user.CharacterRewardSystems, [&](const Models::CharacterRewardSystem& r) { return r.ID == stage->CharacterRewardSystemPk; });
        if (!rewards) continue;
        // The bound keeps n - 1 inside Rewards even if ReleasedReverse is larger than
        // ReverseStepCount. With 3 released steps n runs over 1, 2 and 3, reading entries 0, 1 and
        // 2; with 0 nothing is read.
        const int32_t lastStep = std::min<int32_t>(stage->ReleasedReverse, static_cast<int32_t>(Models::ReverseStepCount));
        for (int32_t n = 1; n <= lastStep; ++n)
            if (HasLineOf(rewards->Rewards[static_cast<std::size_t>(n - 1)], condition.ItemKey)) {
                step = std::make_pair(awaken, n);
                // Leaves only the inner loop; the outer one stops because step is now set. The
                // pair already holds its own copy of awaken, so the increment that follows doesn't
                // change it.
                break;
            }
    }

    // Takes the first entry with this root key, whatever its state or ID, so it need not be the
    // entry that TargetID names.
    const Models::ConstellationCharacter* root = FirstOf(user.ConstellationCharacters, [&](const Models::ConstellationCharacter& c) {
        return c.RootCharacterKey == character->RootCharacterKey;
    });
    // Tested before the step, so an item found both among the unlock rewards and on a step is
    // described as an unlock reward.
    if (root && HasLineOf(root->Rewards, condition.ItemKey))
        return {L::Get("itemobtain.get.constellation.unlock", name), L::Get("obtain.constellation.unlock", name)};
    // Awakening 0 has a text of its own without an awakening number: (0, 4) fills in the name and
    // 4, while (2, 1) goes on to the next return and fills in the name, 2 and 1.
    if (step && step->first == 0)
        return {L::Get("itemobtain.get.constellation.reverse", name, step->second), L::Get("obtain.constellation.reverse", name, step->second)};
    if (step)
        return {L::Get("itemobtain.get.constellation.awakenandreverse", name, step->first, step->second),
                L::Get("obtain.constellation.awakenandreverse", name, step->first, step->second)};
    // The empty question means that ObtainCategoryAskAndResult moves on without asking.
    return {L::Get(CannotObtain), {}};
}

// ---- The question ----

std::string QuestionOf(const User& user, const ItemObtainCondition& condition) {
    // An empty result means that the place has no question, and the move then starts at once.
    switch (PlaceOf(condition.Place)) {
        case Place::Achievement: return L::Get("moveto.common", L::Get("word.achievement"));
        case Place::Zove: {
            const Models::ZoveChapter* chapter = Chapter(user, condition.TargetID);
            // Order counts from 0 and the text from 1: a chapter with Order 4 is shown as 5. The
            // character question needs both the chapter and a character item; otherwise the
            // general one is used.
            if (chapter && IsCharacterKindItem(user, condition.ItemKey)) return L::Get("obtain.zove.character", chapter->Order + 1);
            return L::Get("moveto.zove");
        }
        case Place::Constellation: return SearchConstellation(user, condition).question;
        case Place::DarkMoon: return L::Get("moveto.darkmoon");
        case Place::ReziAlbum: return L::Get("moveto.lanaalbum");
        case Place::ZuzuLab: {
            const Models::LabProduct* product = LabProductById(user, condition.TargetID);
            // The question names the product, so it needs the record; a missing product falls back
            // to the general question rather than to none.
            if (product && IsCharacterKindItem(user, condition.ItemKey)) return L::Get("obtain.rozezuz.character", product->Name());
            return L::Get("moveto.rozezuz");
        }
        case Place::Gacha: return L::Get("moveto.gacha");
        case Place::TradeShop: return L::Get("moveto.tradeshop");
        // Covers the places that open a popup or the shop, and also Profile, which goes on to the
        // purchase, BannerEvent and NoRoute.
        default: return {};
    }
}

// ---- Moves ----

template <class T>
void SwitchTo(std::shared_ptr<const VodiVoza::UI::ISceneParameters> parameters = nullptr) {
    // Does no access check of its own: places that need one call CheckSceneAccessibility first and
    // leave before reaching this. The null default opens the scene without parameters.
    SceneManager::SceneTo<T>(std::move(parameters));
    UI::PopupManager::CloseAllPopup();
}

// Opens the popup, waits until it has closed, then runs the end callback.
template <class T, class A>
engine::Task<void> OpenAndWait(A args, bool blind, std::function<void()> endCall) {
    // The parameters are taken by value because they live in the coroutine's frame; references to
    // the caller's objects could dangle once it is suspended.
    auto popup = UI::PopupManager::ShowPopupAsync<T>(std::move(args), blind, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    // The callback may be empty, and calling an empty std::function throws, hence the test.
    if (endCall) endCall();
}

// Holds its own copy of the product, since the shop may stay open long after the caller's pointer
// into the user's list was read.
engine::Task<void> ShowShopAndWait(Models::Product product, std::function<void()> endCall) {
    auto shop = Helper::ProductHelper::ShowPopupShopFromProduct(std::move(product));
    co_await shop;
    if (endCall) endCall();
}

// Builds a parameter set with a single entry. The value keeps the type the caller passes, so an
// int32_t and an int64_t are handed to AddData as different types.
std::shared_ptr<const VodiVoza::UI::ISceneParameters> Parameters(std::string key, auto value) {
    auto parameters = std::make_shared<VodiVoza::UI::SceneParameters>();
    parameters->AddData(std::move(key), std::move(value));
    return parameters;
}

// The first condition of the item that can be followed now.
std::optional<ItemObtainCondition> FirstMovableCondition(const Models::Item& item) {
    const auto user = Global::User();
    // The order of user.ItemObtainConditions decides between several usable conditions. Without a
    // user there is none.
    const ItemObtainCondition* found = user ? FirstOf(user->ItemObtainConditions, [&](const ItemObtainCondition& c) {
        return c.ItemKey == item.Key && ItemHelper::IsCanMoveObtainTarget(c);
    }) : nullptr;
    if (!found) return std::nullopt;
    // Returned as a copy, so the caller can carry it through a co_await without depending on the
    // user's list.
    return *found;
}

}  // namespace

// Says where the item comes from whether or not the condition is released or can be followed now;
// IsCanMoveObtainTarget decides that. Places whose text names something need its record, and the
// others have a fixed text that ignores TargetID.
std::string ItemHelper::GetItemObtainConditionDescription(const ItemObtainCondition& condition) {
    const auto user = Global::User();
    if (!user) return L::Get(CannotObtain);
    const User& u = *user;
    const int64_t target = condition.TargetID;
    switch (PlaceOf(condition.Place)) {
        case Place::Achievement: return L::Get("itemobtain.get.achievement");
        case Place::Zove: {
            const Models::ZoveChapter* chapter = Chapter(u, target);
            return chapter ? L::Get("itemobtain.get.zove", chapter->Order + 1) : L::Get(CannotObtain);
        }
        case Place::Constellation: return SearchConstellation(u, condition).description;
        case Place::TimeLimitShop: return L::Get("itemobtain.get.timelimitshop");
        case Place::CoopEvent: {
            const auto* event = CoopEventById(u, target);
            return event ? L::Get("itemobtain.get.event", event->Name()) : L::Get(CannotObtain);
        }
        case Place::PerformerLevel: return L::Get("itemobtain.get.performerlevel");
        case Place::DarkMoon: return L::Get("itemobtain.get.darkmoon");
        case Place::Subscription: return L::Get("itemobtain.get.subscriptioncosmic");
        case Place::ReziAlbum: return L::Get("itemobtain.get.rezi_album");
        // Both are described by the product that TargetID names, although moving to FragmentHard
        // opens a shop tab and doesn't look that product up.
        case Place::FragmentHard:
        case Place::DirodivoShop: {
            const Models::Product* product = ProductById(u, target);
            return product ? L::Get("itemobtain.get.dirodivo", product->ProductName()) : L::Get(CannotObtain);
        }
        case Place::ZuzuLab: {
            const Models::LabProduct* product = LabProductById(u, target);
            return product ? L::Get("itemobtain.get.rozezuz", product->Name()) : L::Get(CannotObtain);
        }
        case Place::TeamCompetition: return L::Get("itemobtain.get.teamcompetitionevent");
        case Place::Gacha: {
            const Models::Gacha* gacha = GachaById(u, target);
            return gacha ? L::Get("itemobtain.get.gacha", gacha->Name()) : L::Get(CannotObtain);
        }
        case Place::BattlePass: {
            const Models::BattlePass* pass = BattlePassById(u, target);
            // Localised twice: the pass key, for example "s3", gives "battlepass.title.s3", and
            // the text found for it is then inserted into the outer sentence. Task events below
            // work in the same way.
            return pass ? L::Get("itemobtain.get.battlepass", L::Get(engine::Format("battlepass.title.{0}", pass->Key))) : L::Get(CannotObtain);
        }
        case Place::TaskEvent: {
            const Models::TaskEvent* event = TaskEventById(u, target);
            return event ? L::Get("itemobtain.get.event", L::Get(engine::Format("taskevent.title.{0}", event->Key))) : L::Get(CannotObtain);
        }
        case Place::Profile: return L::Get("itemobtain.get.profile");
        case Place::TradeShop: return L::Get("itemobtain.get.tradeshop");
        // BannerEvent has a move, to the lobby, but no text of its own.
        case Place::BannerEvent:
        case Place::NoRoute: return L::Get(CannotObtain);
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a place that was left out.
    return L::Get(CannotObtain);
}

// Looks only at the place, not at the release state or the target, so a true result alone doesn't
// mean that the move will work.
bool ItemHelper::IsCanCurrentMoveObtain(const ItemObtainCondition& condition) {
    using UI::PopupManager;
    switch (PlaceOf(condition.Place)) {
        case Place::Achievement: return !SceneManager::IsCurrentSceneVisited<UI::SceneAchievement>();
        // The chapter, part and stage scenes all count as being there, so the player isn't sent
        // back to the chapter list from deeper in the story.
        case Place::Zove:
            return !SceneManager::IsCurrentSceneVisited<UI::SceneZoveChapterSelect>() && !SceneManager::IsCurrentSceneVisited<UI::SceneZovePartSelect>() &&
                   !SceneManager::IsCurrentSceneVisited<UI::SceneZoveStageSelect>();
        case Place::Constellation: return !SceneManager::IsCurrentSceneVisited<UI::SceneCollection>();
        // These two have no place to stand in: they can be followed from anywhere, even with a
        // shop already open.
        case Place::TimeLimitShop:
        case Place::Subscription: return true;
        case Place::CoopEvent: return !PopupManager::IsPopupOpend<UI::PopupAllPlayerCoopPointGatheringEvent>();
        case Place::PerformerLevel: return !PopupManager::IsPopupOpend<UI::PopupPerformerLevel>();
        case Place::DarkMoon: return !SceneManager::IsCurrentSceneVisited<UI::SceneDarkMoon>();
        case Place::ReziAlbum: return !SceneManager::IsCurrentSceneVisited<UI::SceneReziAlbum>();
        // The three share one popup, found by its title, so having it open for one product blocks
        // the conditions of other products too.
        case Place::FragmentHard:
        case Place::DirodivoShop:
        case Place::Profile: return !IsPopupOpenWithTitle(ProductPopupTitle);
        case Place::ZuzuLab: return !SceneManager::IsCurrentSceneVisited<UI::SceneZuzuLab>();
        case Place::TeamCompetition: return !PopupManager::IsPopupOpend<UI::PopupTeamCompetitionEvent>();
        // Lottery and trade shop live in the same scene, so standing in it blocks both, whichever
        // lottery or product the condition names.
        case Place::Gacha:
        case Place::TradeShop: return !SceneManager::IsCurrentSceneVisited<UI::SceneGacha>();
        case Place::BattlePass: return !PopupManager::IsPopupOpend<UI::PopupBattlePass>();
        case Place::TaskEvent: return !PopupManager::IsPopupOpend<UI::PopupTaskEvent>();
        case Place::BannerEvent: return !SceneManager::IsCurrentSceneVisited<UI::SceneLobby>();
        case Place::NoRoute: return false;
    }
    return false;
}

bool ItemHelper::IsCanMoveObtainTarget(const ItemObtainCondition& condition) {
    // Tested first because both apply to every place; the switch below then deals only with the
    // target.
    if (!condition.IsReleased() || !IsCanCurrentMoveObtain(condition)) return false;
    const auto user = Global::User();
    if (!user) return false;
    const User& u = *user;
    const int64_t target = condition.TargetID;
    switch (PlaceOf(condition.Place)) {
        // These need no target record, since their moves go to a fixed scene, popup or shop tab.
        // FragmentHard belongs here because its move opens the currency tab without looking for a
        // product.
        case Place::Achievement:
        case Place::PerformerLevel:
        case Place::DarkMoon:
        case Place::Subscription:
        case Place::ReziAlbum:
        case Place::FragmentHard: return true;
        case Place::Zove: return Chapter(u, target) != nullptr;
        case Place::Constellation: return ReleasedConstellation(u, target) != nullptr;
        case Place::TimeLimitShop: {
            const Models::Product* product = ProductById(u, target);
            // Both the product and its group have to be released; a product whose group isn't
            // found can't be followed either.
            if (!product || !Helper::ProductHelper::IsReleased(*product)) return false;
            const Models::ProductGroup* group =
                FirstOf(u.ProductGroups, [&](const Models::ProductGroup& g) { return g.ProductGroupID == product->ProductGroupID; });
            return group && group->IsReleased();
        }
        case Place::CoopEvent: {
            const auto* event = CoopEventById(u, target);
            return event && event->IsRewardEventReleased();
        }
        case Place::ZuzuLab: {
            const Models::LabProduct* product = LabProductById(u, target);
            return product && product->State != Models::LabProductState::NOT_SELLING;
        }
        case Place::TeamCompetition:
            // The user holds at most one such event, so its ID must equal the target. The pointer
            // test has to come first, as the user may have no event.
            return u.TeamCompetitionEvent && u.TeamCompetitionEvent->ID == target && Helper::TeamCompetitionEventHelper::IsTeamCompetitionRewardEventReleased();
        case Place::Gacha: {
            const Models::Gacha* gacha = GachaById(u, target);
            return gacha && Helper::GachaHelper::IsGachaReleased(*gacha);
        }
        case Place::BattlePass: {
            const Models::BattlePass* pass = BattlePassById(u, target);
            return pass && pass->IsReleased();
        }
        // Asks less than the two other product places: any state but UNRELEASED will do, without
        // ProductHelper::IsReleased.
        case Place::DirodivoShop: {
            const Models::Product* product = ProductById(u, target);
            return product && product->State() != Models::ProductState::UNRELEASED;
        }
        case Place::TaskEvent: {
            const Models::TaskEvent* event = TaskEventById(u, target);
            return event && Helper::TaskEventHelper::IsTaskEventReleased(*event);
        }
        // Needs the catalogue item as well as a product sold under its key; either alone isn't
        // enough.
        case Place::Profile: return CatalogueItem(u, condition.ItemKey) && ProfileProduct(u, condition.ItemKey);
        case Place::TradeShop: {
            const Models::Product* product = ProductById(u, target);
            return product && Helper::ProductHelper::IsReleased(*product);
        }
        // BannerEvent is refused here, so FirstMovableCondition never picks it; its move runs only
        // when the condition is handed over directly.
        case Place::BannerEvent:
        case Place::NoRoute: return false;
    }
    return false;
}

bool ItemHelper::IsCanMoveObtainTarget(const Models::Item& item) { return FirstMovableCondition(item).has_value(); }

std::string ItemHelper::GetIsGetItemDescriptionString(const Models::Item& item) {
    return L::Get(IsCanMoveObtainTarget(item) ? "popup.userprofile.goto" : CannotObtain);
}

engine::Task<void> ItemHelper::ObtainCategoryAskAndResult(ItemObtainCondition condition, std::function<void()> endCall) {
    const auto user = Global::User();
    // Without a user there is no question; the move then finds no user either and ends without
    // doing anything.
    const std::string question = user ? QuestionOf(*user, condition) : std::string();
    if (!question.empty()) {
        // The task is kept in a variable because the popup's answer is read from it after the
        // wait.
        auto ask = UI::PopupManager::ShowPopupAsync<UI::PopupYesNo>(UI::PopupYesNoArgs(question), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await ask;
        // A popup that is missing counts as "no". Either way the player stays where they are and
        // the end callback doesn't run.
        if (!ask.Popup() || !ask.Popup()->Result) co_return;
    }
    auto move = MoveObtainCategoryResult(std::move(condition), std::move(endCall));
    co_await move;
}

engine::Task<void> ItemHelper::ObtainCategoryAskAndResult(Models::Item item, std::function<void()> endCall) {
    // The condition found here has passed the release, place and target tests, which the overload
    // for a condition doesn't make itself.
    if (std::optional<ItemObtainCondition> route = FirstMovableCondition(item)) {
        auto ask = ObtainCategoryAskAndResult(std::move(*route), std::move(endCall));
        co_await ask;
        co_return;
    }
    // This path only informs the player: the end callback isn't run after the alert.
    const char* key = item.Category == Models::ItemCategoryType::TRACK ? "global.notobtaintrack" : "global.notobtaindefault";
    auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(L::Get(key)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

engine::Task<void> ItemHelper::MoveToObtainItemConditionResult(Models::Item item, std::function<void()> endCall) {
    std::optional<ItemObtainCondition> route = FirstMovableCondition(item);
    // Silent, unlike the asking variant: there is no alert and the end callback doesn't run.
    if (!route) co_return;
    auto move = MoveObtainCategoryResult(std::move(*route), std::move(endCall));
    co_await move;
}

// Doesn't repeat the tests of IsCanMoveObtainTarget, so each case has to cope with a target that
// is gone. Whenever a case leaves early, the end callback is dropped without being run.
engine::Task<void> ItemHelper::MoveObtainCategoryResult(ItemObtainCondition condition, std::function<void()> endCall) {
    const auto user = Global::User();
    if (!user) co_return;
    const int32_t target = condition.TargetID;
    switch (PlaceOf(condition.Place)) {
        case Place::Achievement: SwitchTo<UI::SceneAchievement>(); co_return;
        case Place::Zove:
            // When access is refused the method leaves before SwitchTo, so the open popups stay as
            // they are.
            if (!SceneManager::CheckSceneAccessibility(true)) co_return;
            SwitchTo<UI::SceneZoveChapterSelect>();
            co_return;
        case Place::Constellation:
            if (!SceneManager::CheckSceneAccessibility(true)) co_return;
            // The ID is widened to int64_t here, whereas "gachaID" and "tradeShopTargetID" go out
            // as int32_t. Keep each type equal to the one the scene reads.
            SwitchTo<UI::SceneCollection>(Parameters("constellationID", static_cast<int64_t>(target)));
            co_return;
        case Place::TimeLimitShop:
        case Place::DirodivoShop: {
            const Models::Product* product = ProductById(*user, target);
            if (!product) co_return;
            // The product is copied into the coroutine's parameter at this call, before anything
            // is suspended.
            auto shop = ShowShopAndWait(*product, std::move(endCall));
            co_await shop;
            co_return;
        }
        case Place::CoopEvent: {
            auto popup = OpenAndWait<UI::PopupAllPlayerCoopPointGatheringEvent>(UI::PopupAllPlayerCoopPointGatheringEventArgs(target, false), true, std::move(endCall));
            co_await popup;
            co_return;
        }
        case Place::PerformerLevel: {
            auto popup = OpenAndWait<UI::PopupPerformerLevel>(UI::PopupPerformerLevelArgs(), false, std::move(endCall));
            co_await popup;
            co_return;
        }
        case Place::DarkMoon:
            if (!SceneManager::CheckSceneAccessibility(true)) co_return;
            SwitchTo<UI::SceneDarkMoon>();
            co_return;
        case Place::Subscription:
        case Place::FragmentHard: {
            // The two places differ only in the tab, so the place is worked out again here:
            // Subscription opens MEMBERSHIP and FragmentHard opens CURRENCY.
            const ShopTabType tab = PlaceOf(condition.Place) == Place::Subscription ? ShopTabType::MEMBERSHIP : ShopTabType::CURRENCY;
            auto popup = OpenAndWait<UI::PopupShopManager>(UI::PopupShopManagerArgs(tab, "none", 0), true, std::move(endCall));
            co_await popup;
            co_return;
        }
        case Place::ReziAlbum: SwitchTo<UI::SceneReziAlbum>(); co_return;
        case Place::ZuzuLab: {
            if (!SceneManager::CheckSceneAccessibility(true)) co_return;
            auto parameters = std::make_shared<VodiVoza::UI::SceneParameters>();
            // The ID is sent even if the product is unknown; the name is added only when the
            // record is found.
            parameters->AddData("labProductID", static_cast<int64_t>(target));
            // The lab lands on the product it is asked for by name.
            if (const Models::LabProduct* product = LabProductById(*user, target)) parameters->AddData("product", product->Name());
            SwitchTo<UI::SceneZuzuLab>(std::move(parameters));
            co_return;
        }
        case Place::TeamCompetition: {
            auto popup = OpenAndWait<UI::PopupTeamCompetitionEvent>(UI::PopupTeamCompetitionEventArgs(), false, std::move(endCall));
            co_await popup;
            co_return;
        }
        case Place::Gacha: SwitchTo<UI::SceneGacha>(Parameters("gachaID", target)); co_return;
        case Place::BattlePass: {
            auto popup = OpenAndWait<UI::PopupBattlePass>(UI::PopupBattlePassArgs(target), false, std::move(endCall));
            co_await popup;
            co_return;
        }
        case Place::TaskEvent: {
            auto popup = OpenAndWait<UI::PopupTaskEvent>(UI::PopupTaskEventArgs(target), true, std::move(endCall));
            co_await popup;
            co_return;
        }
        case Place::Profile: {
            // Looked up again because the condition may have been passed in untested or the
            // product withdrawn since the test; the player then gets an alert instead of a
            // purchase.
            const Models::Product* product = ProfileProduct(*user, condition.ItemKey);
            if (!product) {
                UI::PopupManager::ShowPopup<UI::PopupAlert>(UI::PopupAlertArgs(L::Get(CannotObtain)), true, IndicatorFlags::DO_NOT_OVERRIDE);
                co_return;
            }
            auto buy = Helper::ProductHelper::TryBuyProductAsync(*product, 1, nullptr);
            co_await buy;
            // Runs once the purchase call has finished, whatever came of it: its result isn't read
            // here.
            if (endCall) endCall();
            co_return;
        }
        // The trade shop is part of the lottery scene, and the parameter key is what tells the
        // scene to show it instead of a lottery.
        case Place::TradeShop: SwitchTo<UI::SceneGacha>(Parameters("tradeShopTargetID", target)); co_return;
        case Place::BannerEvent: SwitchTo<UI::SceneLobby>(); co_return;
        // Only a sound marks the press: no scene changes, no popup closes and the end callback
        // doesn't run.
        case Place::NoRoute: SceneManager::PlaySfx("sfx/sfx_next"); co_return;
    }
}

engine::Task<void> ItemHelper::ShowPopupProductReward(Models::Product product, int32_t amount) {
    std::vector<Models::RewardItem> rewards;
    // Items come first and bonuses after them, without merging equal keys. The filter looks at the
    // line's own value before multiplying: a value of 5 with amount 3 gives 15, while a value of 0
    // is left out.
    for (const auto* lines : {&product.ProductItems(), &product.Bonuses()})
        for (const Models::RewardItem& line : *lines)
            if (line.Value > 0) rewards.emplace_back(line.Key(), line.Value * amount);
    if (rewards.empty()) co_return;
    auto popup = UI::PopupManager::ShowPopupAsync<UI::PopupReward3>(UI::PopupReward3Args(std::move(rewards)), true,
                                                                    VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

engine::Task<void> ItemHelper::ShopPopupPorductBundleReward(Models::ProductBundle bundle) {
    for (const std::string& key : bundle.ProductKeys) {
        // Fetched anew in each round, because the wait below lasts until the player closes a popup
        // and the user's data may have changed by then.
        const auto user = Global::User();
        const Models::Product* product = user ? FirstOf(user->Products, [&](const Models::Product& p) { return p.ProductKey() == key; }) : nullptr;
        // An unknown product key is passed over, and the rest of the bundle is still shown.
        if (!product) continue;
        // Awaiting inside the loop is what keeps the popups one after another. The product is
        // passed by value, so the pointer isn't needed during the wait.
        co_await ShowPopupProductReward(*product, 1);
    }
}

}  // namespace Tonvale
