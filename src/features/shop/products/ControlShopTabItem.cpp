/*
 * Fills the shop's tab panels from the user's product list. The base SetupAsync stores the popup,
 * awaits the derived RefreshAsync and then activates the panel. The tile tabs pick products with
 * Select, order them with SortForShop and hand them to SetupTiles, which reuses or clones tiles
 * and starts their set-ups; these report back through loadCount, and WaitTilesLoaded holds the
 * refresh until it reaches expectedCount. popupShop has to be set before a refresh, as tiles are
 * not set up without it. Sections open and close apart from this, through toggles that lead to
 * ToggleButtonEvent and the frame-by-frame RectMaskOn.
 */
#include "features/shop/products/ControlShopTabItem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "features/shop/products/ControlProductItem.h"
#include "features/shop/products/PopupShop.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/UiEventListening.h"

using Tonvale::Models::Product;
using Tonvale::Models::ProductCategory;

namespace {

void Rebuild(const engine::Ref<engine::RectTransform>& rect) {
    if (rect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void SetShown(engine::Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

// The fragment and its caption drop in from above and below and settle with a small bounce.
engine::Sequence DropIn(const engine::Ref<engine::RectTransform>& fragment, const engine::Ref<engine::RectTransform>& ui, float delay) {
    // Insert times count from the start of the sequence, so the steps join end to end. With a
    // delay of 0.2 the fragment falls to -10 by 0.8 s, rises to 7 by 1.1 s and rests at 0 at 1.4
    // s; the caption overshoots to 5 and rests at 1.2 s. The start positions are set at once, so
    // both parts wait 1000 units away during the delay. Either part may be missing.
    engine::Sequence sequence = engine::tweens::NewSequence();
    if (fragment) {
        fragment->SetLocalPosition({0.0f, 1000.0f, 0.0f});
        sequence.Insert(delay, engine::tweens::LocalMoveY(*fragment, -10.0f, 0.6f));
        sequence.Insert(delay + 0.6f, engine::tweens::LocalMoveY(*fragment, 7.0f, 0.3f));
        sequence.Insert(delay + 0.9f, engine::tweens::LocalMoveY(*fragment, 0.0f, 0.3f));
    }
    if (ui) {
        ui->SetLocalPosition({0.0f, -1000.0f, 0.0f});
        sequence.Insert(delay, engine::tweens::LocalMoveY(*ui, 5.0f, 0.6f));
        sequence.Insert(delay + 0.6f, engine::tweens::LocalMoveY(*ui, 0.0f, 0.4f));
    }
    return sequence;
}

void ShowAmountAndBonus(const Product& product, const engine::Ref<Tonvale::UI::CRichText>& amount, const engine::Ref<Tonvale::UI::CRichText>& bonus) {
    if (amount) amount->SetText(engine::Format("x {0}", product.Amount()));
    // The text is written even for a bonus of 0 and the object is then hidden, so an item set up
    // again does not keep showing an earlier bonus.
    if (bonus) {
        bonus->SetText(engine::Format(" + {0}", product.Bonus()));
        bonus->GetGameObject().SetActive(product.Bonus() >= 1);
    }
}

}  // namespace

// ---- darkmatter and fragment items ----

void ControlDarkmatterItem::Awake() {
    // Both buttons share this handler. It looks the product up at the tap, so a later Setup
    // changes what opens without a new subscription.
    const auto open = [this](engine::Unit) {
        if (popupShop && Product) VodiVoza::LoomTaskExtension::Run(popupShop->ShowDetailAsync(*Product), VodiVoza::LoomTaskLevel::LEVEL_0);
    };
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe(open));
    if (ButtonPurchase) AddSubscription(ButtonPurchase->OnClickAsObservable().Subscribe(open));
}

void ControlDarkmatterItem::Setup(const Tonvale::Models::Product& product, Tonvale::UI::PopupShop& shop) {
    Product = product;
    popupShop = engine::Ref<Tonvale::UI::PopupShop>(shop);
    if (TextTitle) TextTitle->SetText(product.ProductName());
    ShowAmountAndBonus(product, TextAmount, TextBonus);
    if (ImagePackagePriceKey) ImagePackagePriceKey->SetSprite(Tonvale::Util::GetSpriteItemIcon(product.MoneyType()));
    if (TextPackagePrice)
        TextPackagePrice->SetText(engine::Format("x{0}", product.IsDiscount() ? product.GetFinalPrice() : product.OriginalPrice()));
    // The original price and the ratio are written with or without a discount. The ImageBonus
    // switch below follows the discount here, while ControlFragmentItem ties its own to the bonus
    // amount.
    if (TextOriginalPrice) TextOriginalPrice->SetText(engine::Format("{0}", product.OriginalPrice()));
    if (TextDiscountRatio) TextDiscountRatio->SetText(engine::Format("{0}% SALE!", product.DiscountRatio()));
    SetShown(ImageBonus.Get(), product.IsDiscount());
    // Comes after the texts and switches above, since they change what the layout has to measure.
    Rebuild(RectParent);
    Tonvale::Log::Debug(engine::Format("암흑물질 패키지 = {0}", product.Amount() + product.Bonus()));
}

void ControlDarkmatterItem::OnEnable() {
    // A sequence left from an earlier showing would move the same two rects against the new one.
    sequence.Kill(false);
    sequence = DropIn(RectFragment, RectUI, TweenDelay);
}

void ControlDarkmatterItem::OnDisable() { sequence.Kill(false); }

void ControlFragmentItem::Setup(const Tonvale::Models::Product& product) {
    Product = product;
    if (TextTitle) TextTitle->SetText(product.ProductName());
    ShowAmountAndBonus(product, TextAmount, TextBonus);
    SetShown(ImageBonus.Get(), product.Bonus() >= 1);
    Rebuild(RectParent);
}

void ControlFragmentItem2::OnEnable() {
    sequence.Kill(false);
    sequence = DropIn(RectFragment, RectUI, TweenDelay);
}

void ControlFragmentItem2::OnDisable() { sequence.Kill(false); }

namespace Tonvale::UI {

std::vector<Product> SortForShop(std::vector<Product> products) {
    // The bought flag is compared first, and Order decides between products that agree on it.
    // Bought with order 1, unbought with order 5 and unbought with order 2 come out as 2, 5, 1.
    std::stable_sort(products.begin(), products.end(), [](const Product& a, const Product& b) {
        if (a.IsPurchased() != b.IsPurchased()) return !a.IsPurchased();
        return a.Order() < b.Order();
    });
    return products;
}

namespace {

// Takes a plain function pointer, so a filter can be a lambda without captures. Returns copies in
// list order, and an empty list when there is no user or no product list.
std::vector<Product> Select(bool (*keep)(const Product&)) {
    std::vector<Product> selected;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Products) return selected;
    for (const Product& product : *user->Products)
        if (keep(product)) selected.push_back(product);
    return selected;
}

}  // namespace

// ---- base ----

void ControlShopTabItem::SetParentPopup(PopupShop& popup) { popupShop = engine::Ref<PopupShop>(popup); }

bool ControlShopTabItem::IsActive() const { return GetGameObject().ActiveSelf(); }

void ControlShopTabItem::Hide() { GetGameObject().SetActive(false); }

engine::Task<void> ControlShopTabItem::SetupAsync(PopupShop& popup) {
    // Tells after the wait whether the panel still exists; its members must not be touched if it
    // does not.
    engine::Ref<ControlShopTabItem> self(*this);
    SetParentPopup(popup);
    auto refresh = RefreshAsync();
    co_await refresh;
    if (self) GetGameObject().SetActive(true);
}

void ControlShopTabItem::ToggleButtonEvent(bool isOn, engine::RectTransform* rectParent, engine::RectTransform* rectMask) {
    if (!rectParent || !rectMask) return;
    // The list holds one entry per target. Left running, an opening and a closing task would both
    // write the same mask's width. The entry of a finished task stays until the next toggle of
    // that target.
    auto running = std::find_if(sectionTasks.begin(), sectionTasks.end(), [rectParent](const auto& entry) { return entry.first == rectParent; });
    if (running != sectionTasks.end()) {
        running->second.Stop();
        sectionTasks.erase(running);
    }
    sectionTasks.emplace_back(rectParent, StartTask(RectMaskOn(engine::Ref<engine::RectTransform>(rectMask), engine::Ref<engine::RectTransform>(rectParent), isOn)));
}

engine::Task<void> ControlShopTabItem::RectMaskOn(engine::Ref<engine::RectTransform> rectMaskParent, engine::Ref<engine::RectTransform> rectTarget,
                                                  bool isOn) {
    // The rects are Ref copies held by the coroutine, since it outlives the call that started it.
    // They are tested again after a wait because either may be destroyed meanwhile.
    if (!rectMaskParent || !rectTarget) co_return;
    const auto rebuild = [&rectTarget] {
        if (!rectTarget) return;
        if (auto* layout = rectTarget->GetGameObject().GetComponent<RectRebuildLayout>()) layout->Rebuild();
        else engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rectTarget);
    };
    const auto setWidth = [&rectMaskParent](float width) {
        if (rectMaskParent) rectMaskParent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    };
    if (isOn) {
        // Opening goes on from the current width. From 0 to a target of 1000 with frames of 0.02 s
        // a step adds 80: the twelfth sets 960, the next would reach 1040, so the loop breaks and
        // the exact 1000 is set after it. The target's width is read again on each pass, as a
        // rebuild can change it.
        float width = rectMaskParent->Width();
        while (rectMaskParent && rectTarget && rectMaskParent->Width() < rectTarget->Width()) {
            width += 4000.0f * engine::Time::DeltaTime();
            if (width >= rectTarget->Width()) break;
            setWidth(width);
            rebuild();
            co_await engine::NextFrame{};
        }
        if (rectTarget) setWidth(rectTarget->Width());
    } else {
        // The speed comes from the starting width, so closing takes the same quarter of a second
        // from any width: 800 loses 64 in a 0.02 s frame, 400 loses 32. A mask already at 0 skips
        // the loop.
        const float start = rectMaskParent->Width();
        float width = start;
        while (rectMaskParent && rectMaskParent->Width() > 0.0f) {
            width -= start * 4.0f * engine::Time::DeltaTime();
            if (width <= 0.0f) break;
            setWidth(width);
            rebuild();
            co_await engine::NextFrame{};
        }
        setWidth(0.0f);
    }
    // The final width is set outside the loops, so the layout still has to catch up with it.
    rebuild();
}

template <class Tile>
void ControlShopTabItem::SetupTiles(std::vector<engine::Ref<Tile>>& tiles, const engine::Ref<Tile>& tileTemplate, engine::RectTransform* root,
                                    const std::vector<Product>& products, bool placeAtZero) {
    // Tiles are kept and reused from one refresh to the next. With 3 tiles and 5 products two are
    // cloned; if the next list has 2 products, nothing is removed and tiles 2 to 4, counted from
    // 0, are hidden below. Without a template the list does not grow, and the surplus products get
    // no tile.
    while (tileTemplate && tiles.size() < products.size()) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(tileTemplate->GetGameObject(), root ? &root->GetGameObject() : nullptr);
        // A failed clone adds nothing to the list, so going on could repeat the same attempt
        // without end.
        if (!copy) break;
        copy->SetActive(true);
        if (placeAtZero) copy->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        // A clone that lacks the component still adds an empty entry, which lets the loop move on;
        // the pass below skips it.
        tiles.emplace_back(copy->GetComponent<Tile>());
    }
    engine::Ref<PopupShop> shop = popupShop;
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) continue;
        // Tiles left from a longer list would still show their old product.
        tiles[i]->GetGameObject().SetActive(i < products.size());
        if (i >= products.size() || !shop) continue;
        // Counts the set-ups that are really started. Hidden or empty tiles do not report back,
        // and counting them would keep WaitTilesLoaded from ending.
        ++expectedCount;
        // The callback can arrive after the panel is gone, hence a Ref instead of a bare this.
        engine::Ref<ControlShopTabItem> self(*this);
        VodiVoza::LoomTaskExtension::Run(tiles[i]->SetupAsync(products[i], *shop, [self] {
            if (self) ++self->loadCount;
        }),
                                         VodiVoza::LoomTaskLevel::LEVEL_0);
    }
}

engine::Task<void> ControlShopTabItem::WaitTilesLoaded() {
    // Checked once a frame; with nothing started the wait ends at once. It relies on the started
    // tiles calling their finish callback: one that does not would hold the refresh, and
    // SetupAsync with it.
    engine::Ref<ControlShopTabItem> self(*this);
    while (self && loadCount < expectedCount) co_await engine::NextFrame{};
}

// ---- characters and skins ----

void ControlShopTabCharacterSkin::Awake() {
    if (ToggleCharacter)
        AddSubscription(ListenTo(*ToggleCharacter, ToggleCharacter->onValueChanged,
                                 [this](bool isOn) { ToggleButtonEvent(isOn, RectCharacterParent.Get(), RectCharacterMask.Get()); }));
    if (ToggleCharacterSkin)
        AddSubscription(ListenTo(*ToggleCharacterSkin, ToggleCharacterSkin->onValueChanged,
                                 [this](bool isOn) { ToggleButtonEvent(isOn, RectCharacterSkinParent.Get(), RectCharacterSkinMask.Get()); }));
}

// Showing the panel opens the character section by way of its toggle, whose change event runs the
// listener from Awake. Hiding the panel switches that toggle off again; the skin section's toggle
// is not touched by either.
void ControlShopTabCharacterSkin::OnEnable() { VodiVoza::LoomTaskExtension::Run(ToggleCharacterOn(), VodiVoza::LoomTaskLevel::LEVEL_0); }

void ControlShopTabCharacterSkin::OnDisable() { VodiVoza::LoomTaskExtension::Run(ToggleCharacterOff(), VodiVoza::LoomTaskLevel::LEVEL_0); }

engine::Task<void> ControlShopTabCharacterSkin::SetToggle(engine::Ref<engine::Toggle> toggle, bool isOn) {
    // The task is static and has its own Ref, so it does not depend on the panel, which may be
    // gone or disabled by the end of the frame.
    co_await engine::EndOfFrame{};
    if (toggle) toggle->SetIsOn(isOn);
}

engine::Task<void> ControlShopTabCharacterSkin::ToggleCharacterOn() { return SetToggle(ToggleCharacter, true); }
engine::Task<void> ControlShopTabCharacterSkin::ToggleCharacterOff() { return SetToggle(ToggleCharacter, false); }
engine::Task<void> ControlShopTabCharacterSkin::ToggleCharacterSkinOn() { return SetToggle(ToggleCharacterSkin, true); }
engine::Task<void> ControlShopTabCharacterSkin::ToggleCharacterSkinOff() { return SetToggle(ToggleCharacterSkin, false); }

engine::Task<void> ControlShopTabCharacterSkin::RefreshAsync() {
    // Both counters go to 0 before the first SetupTiles. The two calls add to the same pair, so 4
    // skins and 6 characters are waited for together as 10.
    loadCount = 0;
    expectedCount = 0;
    // The state is compared by number, so any state from 1 up passes, whereas the note-skin tab
    // accepts a single state.
    const auto skins = SortForShop(Select([](const Product& p) {
        return p.Category() == ProductCategory::CHARACTER_SKIN && static_cast<int32_t>(p.State()) >= 1;
    }));
    const auto characters = SortForShop(Select([](const Product& p) {
        return p.Category() == ProductCategory::CHARACTER_ROOT && static_cast<int32_t>(p.State()) >= 1;
    }));
    SetupTiles(CharacterSkinItems, ControlProductCharacterItemTemplate, RectCharacterSkinParent.Get(), skins, false);
    SetupTiles(CharacterItems, ControlProductCharacterItemTemplate, RectCharacterParent.Get(), characters, false);
    auto loaded = WaitTilesLoaded();
    co_await loaded;
}

// ---- star fragments ----

void ControlShopTabFragment::OnEnable() { VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_shop_stars_o"); }

engine::Task<void> ControlShopTabFragment::RefreshAsync() {
    // The first match in list order is used. With no match the item is left as it was, neither
    // hidden nor cleared.
    const auto packages = Select([](const Product& p) { return p.Category() == ProductCategory::DARKMATTER_PACKAGE && p.ProductGroupID == 1; });
    if (!packages.empty() && ControlDarkmatterItem && popupShop) ControlDarkmatterItem->Setup(packages.front(), *popupShop);
    co_return;
}

engine::Task<void> ControlShopTabFragment::SetupAsync(PopupShop& popup) {
    engine::Ref<ControlShopTabFragment> self(*this);
    auto shown = ControlShopTabItem::SetupAsync(popup);
    co_await shown;
    if (!self) co_return;
    // The slots are filled here and not in RefreshAsync, so a refresh alone updates just the
    // darkmatter package. The cheapest comes first by original price, discounts ignored; with 7
    // products and 5 slots the two dearest are left out.
    auto fragments = Select([](const Product& p) { return p.Category() == ProductCategory::STAR_FRAGMENT && p.State() != Models::ProductState::UNRELEASED; });
    std::stable_sort(fragments.begin(), fragments.end(), [](const Product& a, const Product& b) { return a.OriginalPrice() < b.OriginalPrice(); });
    // Slots without a product are hidden rather than showing an earlier product.
    for (size_t i = 0; i < FragmentItems.size() && i < FragmentSlots; ++i) {
        if (!FragmentItems[i]) continue;
        FragmentItems[i]->GetGameObject().SetActive(i < fragments.size());
        if (i < fragments.size()) FragmentItems[i]->Setup(fragments[i]);
    }
    // Centring uses the content's width and the slots in the layout, so it follows the switching
    // above.
    if (LayoutGroupFragment && ScrollRectFragment && ScrollRectFragment->content)
        Util::SetLayoutScrollCenter(*LayoutGroupFragment, ScrollRectFragment->content->Width(), 20, false);
    if (RectRebuildFragment) RectRebuildFragment->Rebuild();
}

// ---- note skins ----

engine::Task<void> ControlShopTabNoteSkin::RefreshAsync() {
    loadCount = 0;
    expectedCount = 0;
    const auto skins = SortForShop(Select([](const Product& p) {
        return p.Category() == ProductCategory::NOTE_SKIN && p.State() == Models::ProductState::RELEASED_NON_CONSUMABLE;
    }));
    SetupTiles(NoteSkinItems, ControlProductNoteSkinItem2Template, ScrollRect && ScrollRect->content ? ScrollRect->content.Get() : nullptr, skins, true);
    auto loaded = WaitTilesLoaded();
    co_await loaded;
}

engine::Task<void> ControlShopTabNoteSkin::SetupAsync(PopupShop& popup) {
    engine::Ref<ControlShopTabNoteSkin> self(*this);
    auto shown = ControlShopTabItem::SetupAsync(popup);
    co_await shown;
    // Without a RectRebuild the centring below is skipped as well.
    if (!self || !RectRebuild) co_return;
    // The first rebuild is awaited because the centring reads the content's width. The second
    // follows the change made by the centring and is not waited for.
    auto rebuilt = RectRebuild->RebuildAsync();
    co_await rebuilt;
    if (!self) co_return;
    if (LayoutContent && ScrollRect && ScrollRect->content) Util::SetLayoutScrollCenter(*LayoutContent, ScrollRect->content->Width(), 20, false);
    if (RectRebuild) VodiVoza::LoomTaskExtension::Run(RectRebuild->RebuildAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// ---- packs ----

engine::Task<void> ControlShopTabPack::RefreshAsync() {
    // The pack and lab lists have nothing to show here yet: the overlay only covers the two steps.
    engine::Ref<PopupShop> shop = popupShop;
    // The local Ref ensures that the popup given the overlay is the one that loses it, even if the
    // panel or its field changes during the wait.
    if (shop) shop->ActiveLoading();
    co_await engine::NextFrame{};
    if (shop) shop->InActiveLoading();
}

}  // namespace Tonvale::UI
