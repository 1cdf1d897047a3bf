/*
 * Fills and runs the shop's detail panel for a music pack, a package or a lab product. A set-up
 * starts with BeginSetup, which shows the scene loading, gives back the sound of the last preview
 * and clears the old product; it then fills titles, tracks, cover, icon and character, records the
 * scene's sound and starts open(). The panel opens on the tab in infoState, and ChangeInfo later
 * swaps tabs by turning one animation off and the next on. Previews run beside this: PlayTrack
 * silences the scene, and PauseTrack puts back the sound that RecordSceneSound noted, so recording
 * must come before the first preview.
 */
#include "features/shop/products/ControlProductPackDetailItem.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "features/lab/SceneZuzuLab.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/ShopHelper.h"
#include "features/shop/membership/ControlVovireSale.h"
#include "features/shop/music/ShopMusicHelper.h"
#include "features/shop/products/ControlProductItem.h"
#include "features/shop/products/ControlProductPackTrackItem2.h"
#include "features/shop/products/PopupShop.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/localisation/L.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Map.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;
using Models::ProductCategory;
using Models::RewardCategory;

namespace packdetail {

template <class T>
void DetailShow(const engine::Ref<T>& part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

// Without a user the downloads are sent with no token instead of an empty one.
std::optional<std::string> DetailToken() {
    const auto user = Global::User();
    return user ? std::optional<std::string>(user->Token) : std::nullopt;
}

std::string DetailWithLineBreaks(std::string text) {
    // The text holds a backslash and the letter n as two characters; each pair becomes one real
    // line break. The search goes on at at + 1, just past the break put in, so two pairs in a row
    // give two breaks.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

// The result points into the user's own Packs and lasts no longer than that list. Whatever must
// outlive the call is copied, as the set-ups do into pack. Null stands for no user as well as for
// an unknown key.
const Models::Pack* DetailPackByKey(std::string_view key) {
    const auto user = Global::User();
    return user ? FirstOf(user->Packs, [&](const Models::Pack& pack) { return pack.PackItemKey && *pack.PackItemKey == key; }) : nullptr;
}

// Used to gather a product's tracks, so a reward line spelled "Pack_A" still finds the pack keyed
// "pack_a".
const Models::Pack* DetailPackByKeyIgnoringCase(std::string_view key) {
    const auto user = Global::User();
    return user ? FirstOf(user->Packs, [&](const Models::Pack& pack) {
        return pack.PackItemKey && Util::StringEqualsOrdinalIgnoreCase(*pack.PackItemKey, key);
    })
                : nullptr;
}

const Models::Pack* DetailPackByID(int64_t packID) {
    const auto user = Global::User();
    return user ? FirstOf(user->Packs, [&](const Models::Pack& pack) { return pack.PackID == packID; }) : nullptr;
}

std::string DetailCurrentSceneTitle() {
    VodiVoza::UI::Scene* scene = SceneManager::GetCurrentScene();
    return scene ? scene->SceneTitle() : std::string();
}

// The key of the last line of the given reward category, or empty.
std::string DetailLastKeyOf(const std::vector<Models::RewardItem>& lines, RewardCategory category) {
    std::string key;
    for (const Models::RewardItem& line : lines)
        if (line.Category == category) key = line.Key();
    return key;
}

}  // namespace packdetail

using namespace packdetail;

// ---- life ----

void ControlProductPackDetailItem::Awake() {
    const auto onClick = [this](const engine::Ref<CButton>& button, std::function<void()> action) {
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([action = std::move(action)](engine::Unit) { action(); }));
    };
    if (ControlPurchasePackButton) onClick(ControlPurchasePackButton->ButtonSelf, [this] { Run(PurchaseProduct(false)); });
    onClick(ButtonPackagePurchase, [this] { Run(PurchaseProduct(false)); });
    onClick(ButtonClose, [this] { Run(Close()); });
    // The position in ButtonInfo is the PackInfoState value itself, so the buttons must be listed
    // in the order of that enum. RectInfo is indexed the same way.
    for (size_t i = 0; i < ButtonInfo.size(); ++i)
        onClick(ButtonInfo[i], [this, i] { Run(ChangeInfo(static_cast<PackInfoState>(i), true)); });
    onClick(Buttonmerolab, [this] { JumpToLab(); });
    audioSource = GetGameObject().GetComponent<engine::AudioSource>();
    if (audioSource) {
        audioSource->SetVolume(UserConfigs::GameSound.Value());
        AddSubscription(UserConfigs::GameSound.OnDataChangedAsObservable().Subscribe([this](float volume) {
            if (audioSource) audioSource->SetVolume(volume);
        }));
    }
}

void ControlProductPackDetailItem::Update() {
    ControlProductDetailItem::Update();
    // The line is worked out again each frame while it is on screen; RefreshLabText writes it only
    // when it changed.
    if (labProduct && TextLab && TextLab->GetGameObject().ActiveSelf()) RefreshLabText();
}

void ControlProductPackDetailItem::OnDisable() {
    // Before its first set-up the panel has no sound of the scene to give back.
    if (setUpOnce) PauseTrack();
    // The panel can be disabled before open() has finished, and then nothing else there would take
    // the scene loading away. The flag is cleared first, so one showing is matched by one hiding.
    if (sceneLoadingShown) {
        sceneLoadingShown = false;
        SceneManager::SetLoading(false, LoadingType::BASIC);
    }
}

void ControlProductPackDetailItem::resetProduct() {
    product.reset();
    darkPackageProduct.reset();
    labProduct.reset();
    // Locked is the starting state; SetupLab opens the lock once the user's unlocks and current
    // research allow it.
    labProductisLock = true;
}

void ControlProductPackDetailItem::InitAnimationUI() {
    // With more controllers than clip names, the index is held at the last name. For five names,
    // controllers 4, 5 and 6 would all get name 4.
    for (size_t i = 0; i < AnimationUI.size(); ++i)
        if (AnimationUI[i]) AnimationUI[i]->AnimationInit(0.0f, std::string(ClipNames[std::min(i, std::size(ClipNames) - 1)]), -1.0f);
}

void ControlProductPackDetailItem::ResetUI() {
    InitAnimationUI();
    // The character is made anew for each set-up, unlike the track rows and package tiles, which
    // are kept and used again. It has to go here or the last product's character would stay under
    // the pivot.
    if (ControlCharacter) engine::Destroy(&ControlCharacter->GetGameObject());
    ControlCharacter = nullptr;
    if (ImageBackground) ImageBackground->SetSprite(SpriteBgDefault);
    SetTitleColor(engine::Color::White());
    if (TextDescription) TextDescription->SetText("");
    // Cleared so that the next SetInfoPopup does not bring back the tab button of the product
    // shown before.
    currentButton = nullptr;
    for (const auto& button : ButtonInfo) DetailShow(button, false);
    currentAnim = AnimationType::CTR_PRODUCTPACK_DETAIL2_TRACK;
    DetailShow(RectPacks, false);
    infoState = PackInfoState::TRACK;
    // An empty pack is a valid state from here on: the title colour is then asked for with an
    // empty key, LoadIcon takes its fall-back, and SetInfoPopup skips the difficulties.
    pack.reset();
}

void ControlProductPackDetailItem::SetTitleText(const std::string& text, engine::Color color) {
    for (const auto& title : TextTitles)
        if (title) title->SetText(text);
    SetTitleColor(color);
}

void ControlProductPackDetailItem::SetTitleColor(engine::Color color) {
    // The alpha passed in is dropped and 0 is stored, so a title coloured here starts out
    // invisible: {1, 1, 1, 1} becomes {1, 1, 1, 0}.
    for (const auto& title : TextTitles)
        if (title) title->color = engine::Color{color.r, color.g, color.b, 0.0f};
}

// Notes what the scene was playing, for PauseTrack to restore. It must run while no preview of
// this panel holds the scene paused, or the pause itself would be recorded as the state to return
// to. BeginSetup ends such a preview earlier in the same set-up.
void ControlProductPackDetailItem::RecordSceneSound() {
    isBgmPlaying = SceneManager::GetBGMState();
    isPreviewPlaying = SceneManager::IsPreviewPlaying();
    setUpOnce = true;
}

void ControlProductPackDetailItem::BeginSetup(PopupShop& popup) {
    // Two set-ups in a row share one loading: the second finds the flag set and does not ask for
    // it again.
    if (!sceneLoadingShown) {
        sceneLoadingShown = true;
        SceneManager::SetLoading(true, LoadingType::SIMPLE);
    }
    // A preview of the last set-up stops before anything else is shown.
    if (setUpOnce) PauseTrack();
    resetProduct();
    ResetUI();
    popupShop = engine::Ref<PopupShop>(popup);
}

// ---- set-ups ----

engine::Task<void> ControlProductPackDetailItem::SetupAsync(Models::Product shown, PopupShop& popup) {
    // self turns empty when the panel is destroyed during a wait. It is tested after the waits,
    // before any member is touched again.
    engine::Ref<ControlProductPackDetailItem> self(*this);
    BeginSetup(popup);
    product = std::move(shown);
    popup.ActiveLoading();
    Helper::ShopHelper::SaveMusicProductShown(*product);
    if (ControlVovireSale) ControlVovireSale->SetVovireSale(*product);
    const ProductCategory category = product->Category();
    DetailShow(ControlPurchasePackButton, category == ProductCategory::MUSIC_PACK);
    SetPackagePurchaseShown(category == ProductCategory::PACKAGE);
    DetailShow(Buttonmerolab, false);
    DetailShow(TextLab, false);
    if (category == ProductCategory::MUSIC_PACK) {
        auto setup = SetupPackAsync();
        co_await setup;
    } else if (category == ProductCategory::PACKAGE) {
        auto setup = SetupPackageAsync();
        co_await setup;
    }
    if (!self) co_return;
    // Read after the content is loaded, so it holds the scene's sound as it is just before the
    // panel opens.
    RecordSceneSound();
    SetTracksStatusDefault();
    popup.InActiveLoading();
    // Not awaited: the set-up is over once opening has started, and the clips play on by
    // themselves. The scene loading stays up until open() ends it.
    Run(open());
}

engine::Task<void> ControlProductPackDetailItem::SetupPackAsync() {
    engine::Ref<ControlProductPackDetailItem> self(*this);
    for (const auto& button : ButtonInfo) DetailShow(button, false);
    const std::string packKey = product->PackItemKey().value_or("");
    if (const Models::Pack* found = DetailPackByKey(packKey))
        pack = *found;
    else
        Log::Error("팩이 없습니다 = {0}", packKey);
    if (product->IsPurchased()) DetailShow(ControlPurchasePackButton, false);
    SetPackUI();
    // A music pack takes its character from the required items, whereas SetupLab looks among the
    // lab product's reward items. If several lines name a character, the last one is used.
    const std::string characterKey = DetailLastKeyOf(product->RequiredItems(), RewardCategory::CHARACTER);
    if (!characterKey.empty()) {
        auto character = LoadCharacterAsync(characterKey);
        co_await character;
        if (!self) co_return;
    }
    DetailShow(ButtonInfo[static_cast<size_t>(PackInfoState::TRACK)], true);
    auto tracks = SetupTracksAsync();
    co_await tracks;
}

void ControlProductPackDetailItem::SetPackUI() {
    if (!product) return;
    if (TextDescription) TextDescription->SetText(DetailWithLineBreaks(product->ProductDescription()));
    if (ControlPurchasePackButton) ControlPurchasePackButton->Setup(*product, true);
    SetTitleText(product->ProductName(), Util::GetPackLabelColor(engine::strings::ToLowerInvariant(pack ? pack->PackItemKey.value_or("") : "")));
}

engine::Task<void> ControlProductPackDetailItem::SetupPackageAsync() {
    engine::Ref<ControlProductPackDetailItem> self(*this);
    const std::vector<Models::RewardItem>& lines = product->ProductItems();
    const auto firstPack = std::find_if(lines.begin(), lines.end(), [](const Models::RewardItem& line) { return line.Category == RewardCategory::PACK; });
    // The lookup covers two misses at once: no pack line in the package, or a pack line whose key
    // the user's packs do not have. Both leave pack empty and log the keys of all lines.
    if (const Models::Pack* found = firstPack != lines.end() ? DetailPackByKey(firstPack->Key()) : nullptr) {
        pack = *found;
    } else {
        for (const Models::RewardItem& line : lines) Log::Error("패키지의 팩이 없습니다 = {0}", line.Key());
    }
    if (product->IsPurchased()) SetPackagePurchaseShown(false);
    if (ControlPurchasePackageButton) ControlPurchasePackageButton->Setup(*product, true);
    if (ImageBackground) ImageBackground->SetSprite(SpriteBgDefault);
    SetTitleText(product->ProductName(), Util::GetPackLabelColor(pack ? pack->PackItemKey.value_or("") : ""));
    if (TextDescription) TextDescription->SetText(DetailWithLineBreaks(product->ProductDescription()));
    // A package without a pack line stops here with its texts and price set. No tab button is
    // shown, and no tracks, cover or icon are loaded for it.
    if (firstPack == lines.end()) co_return;

    DetailShow(ButtonInfo[static_cast<size_t>(PackInfoState::PACKS)], true);
    auto tracks = SetupTracksAsync();
    co_await tracks;
    if (!self) co_return;

    const std::shared_ptr<User> user = Global::User();
    std::vector<Models::Item> contents;
    if (user && user->Items) {
        const auto find = [&](const std::string& key, Models::ItemCategoryType category) {
            // A key the user's items do not hold under that category adds nothing, so contents can
            // be shorter than the package's lines.
            const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == key && i.Category == category; });
            if (item) contents.push_back(*item);
        };
        for (const Models::RewardItem& line : lines) {
            if (line.Category == RewardCategory::PACK) {
                find(line.Key(), Models::ItemCategoryType::PACK);
                continue;
            }
            // The line's key is tried under each of the three item categories, and each match adds
            // a tile. A package of one pack, one known character skin and one line found nowhere
            // gives two contents, hence n = 2.
            for (const auto category : {Models::ItemCategoryType::CHARACTER_SKIN, Models::ItemCategoryType::INGAME_SKIN, Models::ItemCategoryType::PROFILE_BACKGROUND})
                find(line.Key(), category);
        }
    }
    const size_t n = contents.size();
    if (n < 2) co_return;
    currentAnim = AnimationType::CTR_PRODUCTPACK_DETAIL2_TRACK;
    infoState = PackInfoState::TRACK;
    const float width = PackElementWidth(n);
    engine::RectTransform* trackInfo = InfoRect(PackInfoState::TRACK);
    if (RectPacksParent)
        if (auto* layout = RectPacksParent->GetGameObject().GetComponent<engine::HorizontalLayoutGroup>())
            layout->padding.left = PackPadding(trackInfo ? trackInfo->SizeDelta().x : 0.0f, n);
    // Tiles destroyed since the last set-up are dropped first, so that the size below counts
    // usable tiles and the missing ones are made again.
    std::erase_if(productPacksList, [](const auto& element) { return !element; });
    while (productPacksList.size() < n && PackageElementTemplate && RectPacksParent) {
        engine::Ref<engine::GameObject> made = engine::Instantiate(PackageElementTemplate->GetGameObject(), &RectPacksParent->GetGameObject());
        made->GetTransform().SetLocalPosition({0, 0, 0});
        made->GetTransform().SetLocalScale({1, 1, 1});
        made->GetTransform().SetLocalEulerAngles({0, 0, 0});
        productPacksList.emplace_back(made->GetComponent<ControlProductPackageElementItem>());
    }
    // Surplus tiles are hidden and kept for a larger package. After four contents, a package of
    // two hides tiles 2 and 3.
    for (size_t i = n; i < productPacksList.size(); ++i) DetailShow(productPacksList[i], false);
    // The count is shared with the callbacks because a tile may finish after this coroutine is
    // gone; a plain local would be dead by then.
    auto finished = std::make_shared<size_t>(0);
    size_t started = 0;
    // The tiles are filled from the back: with n = 3, contents[0] goes to tile 2, contents[1] to
    // tile 1 and contents[2] to tile 0.
    for (size_t i = 0; i < n && n - 1 - i < productPacksList.size(); ++i) {
        const engine::Ref<ControlProductPackageElementItem>& element = productPacksList[n - 1 - i];
        if (!element) continue;
        if (auto* rect = engine::RectTransformOf(element->GetGameObject())) rect->SetSizeDelta({width, rect->SizeDelta().y});
        // Only tiles really set up are counted. The wait at the end compares finished with this
        // number, so a skipped tile must not raise it or the wait would not end.
        ++started;
        Run(element->SetUpPacks(*popupShop, *product, contents[i], [finished] { ++*finished; }));
        DetailShow(element, true);
    }
    if (RectPacksParent) {
        const engine::Vector3 at = RectPacksParent->GetTransform().LocalPosition();
        // The row may have been scrolled sideways for the last package. x goes back to 0 and y is
        // kept, then the layout is rebuilt at once so that the new widths and padding take effect
        // before the panel opens.
        RectPacksParent->GetTransform().SetLocalPosition({0.0f, at.y, 0.0f});
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*RectPacksParent);
    }
    while (self && *finished < started) co_await engine::NextFrame();
}

// Two tiles are 400 wide, three are 250 and other counts 200. The row is laid out for two or more
// contents, so the 200 serves four and up.
float ControlProductPackDetailItem::PackElementWidth(size_t count) { return count == 2 ? 400.0f : count == 3 ? 250.0f : 200.0f; }

// Half the area minus half the row gives the left padding that centres the tiles. For an area 1000
// wide, two tiles leave 500 - 400 = 100 and three leave 500 - 375 = 125. A row wider than the area
// gives a negative number, as six tiles do with 500 - 600 = -100, and MinPacksPadding is the lower
// bound.
int32_t ControlProductPackDetailItem::PackPadding(float infoWidth, size_t count) {
    const auto padding = static_cast<int32_t>(infoWidth * 0.5f - PackElementWidth(count) * static_cast<float>(count) * 0.5f);
    return std::max(padding, static_cast<int32_t>(MinPacksPadding));
}

// Makes the character under its pivot and shows the character tab button last. When no view comes
// back, the button stays hidden and the tab cannot be chosen.
engine::Task<void> ControlProductPackDetailItem::LoadCharacterAsync(std::string characterKey) {
    engine::Ref<ControlProductPackDetailItem> self(*this);
    engine::Ref<engine::GameObject> parent = RectCharacterPivot ? engine::Ref<engine::GameObject>(RectCharacterPivot->GetGameObject()) : nullptr;
    auto made = Story::CharacterViewHelper::InstantiateCharacterAsync(std::move(characterKey), parent);
    engine::Ref<engine::Component> view = co_await made;
    if (!self || !view) co_return;
    ControlCharacter = view;
    view->GetTransform().SetLocalPosition({0, 0, 0});
    view->GetTransform().SetLocalScale({1, 1, 1});
    Story::CharacterViewHelper::Setup(*view, "", 0, false);
    // The character starts transparent because the panel opens on another tab; SetAnimationUI
    // fades it in when its own tab is turned on.
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(*view, Util::ColorTransparentWhite);
    DetailShow(ButtonInfo[static_cast<size_t>(PackInfoState::CHARACTER)], true);
}

engine::Task<void> ControlProductPackDetailItem::SetupLab(Models::LabProduct shown, PopupShop& popup) {
    engine::Ref<ControlProductPackDetailItem> self(*this);
    BeginSetup(popup);
    labProduct = std::move(shown);
    popup.ActiveLoading();
    DetailShow(ControlPurchasePackButton, false);
    SetPackagePurchaseShown(false);
    DetailShow(Buttonmerolab, true);
    DetailShow(TextLab, true);
    const std::shared_ptr<User> user = Global::User();
    const int64_t researching = user && user->Profile() ? user->Profile()->OnResearchLabProductPkOrZero : 0;
    // Open needs both an unlock for this product and a laboratory that is idle or already working
    // on it. With product 15 unlocked, researching 0 or 15 opens it, while researching 12 keeps it
    // locked. No user also means locked.
    labProductisLock = !(user && user->GetLabProductUnlock(labProduct->LabProductID) && (researching == 0 || researching == labProduct->LabProductID));
    RefreshLabText();
    std::vector<Models::Track> tracks;
    if (const Models::Pack* found = DetailPackByID(labProduct->PackID)) {
        pack = *found;
        tracks = ReleasedTracksOf(found->PackID);
    } else {
        Log::Error("연구소 상품의 팩이 없습니다 = {0}", labProduct->PackID);
    }
    SetTitleText(labProduct->Name(), Util::GetPackLabelColor(engine::strings::ToLowerInvariant(pack ? pack->PackItemKey.value_or("") : "")));
    const std::string characterKey = DetailLastKeyOf(labProduct->RewardItems, RewardCategory::CHARACTER);
    if (!characterKey.empty()) {
        auto character = LoadCharacterAsync(characterKey);
        co_await character;
        if (!self) co_return;
    }
    if (TextDescription) TextDescription->SetText(DetailWithLineBreaks(labProduct->Description()));
    if (!tracks.empty()) Run(LoadCover(tracks.front(), nullptr));
    SetTrackListItemUI(tracks);
    LoadIcon(pack ? pack->PackItemKey.value_or("") : "");
    SetTracksStatusDefault();
    RecordSceneSound();
    popup.InActiveLoading();
    Run(open());
}

engine::Task<void> ControlProductPackDetailItem::RefreshItems() {
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    auto reload = user->UpdateUserProducts();
    co_await reload;
}

void ControlProductPackDetailItem::SetPackagePurchaseShown(bool shown) {
    DetailShow(ButtonPackagePurchase, shown);
    DetailShow(ControlPurchasePackageButton, shown);
}

// ---- lab ----

std::string ControlProductPackDetailItem::LabLine() const {
    // The order of the tests decides the text: a locked product shows the unlock line even if it
    // sells without limit, and the close date counts only when neither case applies.
    if (!labProduct) return {};
    if (labProductisLock) return L::Get(LabUnlockKey);
    if (labProduct->State == Models::LabProductState::SELLING_UNLIMITED) return L::Get("scene.rozezuz.labproduct.infinite");
    const engine::TimeSpan remaining = labProduct->CloseDate - engine::Clock::UtcNow();
    return L::Get("scene.rozezuz.remaintime", remaining.Days(), remaining.Hours(), remaining.Minutes());
}

void ControlProductPackDetailItem::RefreshLabText() {
    if (!labProduct || !TextLab) return;
    const engine::TimeSpan remaining = labProduct->CloseDate - engine::Clock::UtcNow();
    // Past the close date the last line stays.
    if (remaining.TotalSeconds() < 0 && !TextLab->GetText().empty()) return;
    const std::string line = LabLine();
    // Update comes here each frame and the text goes down no further than minutes, so most frames
    // find the same line. Comparing first spares the label a rewrite.
    if (TextLab->GetText() != line) TextLab->SetText(line);
}

void ControlProductPackDetailItem::JumpToLab() {
    // Asked before anything is closed or paused, so a refusal leaves the shop and its sound as
    // they were.
    if (!SceneManager::CheckSceneAccessibility(true)) return;
    if (!labProduct) return;
    // Copied before the shop closes, since closing may clear labProduct while the name is still
    // needed for the scene's parameters.
    const std::string name = labProduct->Name();
    // The music stays paused for the lab, also when the closing shop stops a preview.
    isBgmPlaying = false;
    isPreviewPlaying = false;
    if (popupShop) popupShop->CloseShopPopup();
    // Said outright as well, because the flags above take effect only if closing runs PauseTrack.
    // With both flags false, PauseTrack asks for the same pauses, so the two agree.
    SceneManager::SetBgmPause(true);
    SceneManager::SetPreviewPause(true);
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("product", name);
    SceneManager::SceneTo<SceneZuzuLab>(std::move(parameters), VodiVoza::UI::SceneLoadingType::NONE, true);
}

// ---- tabs and animations ----

engine::RectTransform* ControlProductPackDetailItem::InfoRect(PackInfoState state) const {
    const auto index = static_cast<size_t>(state);
    return index < RectInfo.size() ? RectInfo[index].Get() : nullptr;
}

void ControlProductPackDetailItem::SetInfoPopup(PackInfoState state) {
    infoState = state;
    // The button of the open tab is hidden and the one left behind returns. Going from TRACK to
    // CHARACTER shows the track button and hides the character button. On the first call after a
    // reset there is no earlier button, and DetailShow passes over the empty reference.
    DetailShow(currentButton, true);
    currentButton = ButtonInfo[static_cast<size_t>(state)];
    DetailShow(currentButton, false);
    // The difficulty labels start from the first released track of the pack; for a package that is
    // the pack of its first pack line.
    if (state == PackInfoState::TRACK && pack) {
        const std::vector<Models::Track> tracks = ReleasedTracksOf(pack->PackID);
        if (!tracks.empty()) LoadDifficulty(tracks.front());
    }
}

// Swaps the tab in a fixed order: the old animation goes off while currentAnim still names it,
// then the areas, currentAnim and the button change, and the new animation comes on. Setting
// currentAnim earlier would turn off the wrong tab. isAnimating covers the whole swap and drops
// once the new clip is done.
engine::Task<void> ControlProductPackDetailItem::ChangeInfo(PackInfoState state, bool bottomAnim) {
    engine::Ref<ControlProductPackDetailItem> self(*this);
    isAnimating = true;
    if (bottomAnim) Run(SetAnimationUI(AnimationType::CTR_PRODUCTPACK_DETAIL2_BOTTOM, false));
    auto off = SetAnimationUI(currentAnim, false);
    co_await off;
    if (!self) co_return;
    for (size_t i = 0; i < RectInfo.size(); ++i) DetailShow(RectInfo[i], i == static_cast<size_t>(state));
    switch (state) {
        case PackInfoState::CHARACTER: currentAnim = AnimationType::CTR_PRODUCTPACK_DETAIL2_CHARACTER; break;
        case PackInfoState::TRACK: currentAnim = AnimationType::CTR_PRODUCTPACK_DETAIL2_TRACK; break;
        case PackInfoState::PACKS: currentAnim = AnimationType::CTR_PRODUCTPACK_DETAIL2_PACK; break;
    }
    if (state != PackInfoState::TRACK) {
        if (product) {
            AmplitudeManager::Send(AmplitudeEventShopDetailView(PopupShop::CategoryName(product->Category()), product->ProductName(), DetailCurrentSceneTitle()));
        } else if (labProduct) {
            // The event takes its name from the first lab product that uses this pack, and from
            // the one on show when the user's list has none.
            const std::shared_ptr<User> user = Global::User();
            const int64_t packID = pack ? pack->PackID : labProduct->PackID;
            const Models::LabProduct* ofPack =
                user ? FirstOf(user->LabProducts, [&](const Models::LabProduct& lab) { return lab.PackID == packID; }) : nullptr;
            AmplitudeManager::Send(AmplitudeEventShopDetailView(labProduct->LabProductKey, (ofPack ? *ofPack : *labProduct).Name(), DetailCurrentSceneTitle()));
        }
    }
    SetInfoPopup(state);
    if (bottomAnim) Run(SetAnimationUI(AnimationType::CTR_PRODUCTPACK_DETAIL2_BOTTOM, true));
    auto on = SetAnimationUI(currentAnim, true);
    co_await on;
    if (self) isAnimating = false;
}

// Turning off deactivates the controller's object at once, with no closing clip. Turning on
// activates it, plays its clip from the start and waits for the end. The character is handled
// before the controller is tested, so its fade does not depend on one being there.
engine::Task<void> ControlProductPackDetailItem::SetAnimationUI(AnimationType type, bool isOn) {
    const auto index = static_cast<size_t>(type);
    engine::Ref<::AnimationController> anim = index < AnimationUI.size() ? AnimationUI[index] : nullptr;
    if (type == AnimationType::CTR_PRODUCTPACK_DETAIL2_CHARACTER && ControlCharacter) {
        if (isOn)
            Run(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(ControlCharacter, engine::Color::White(), 0.5f, 1.0f));
        else
            Story::CharacterViewHelper::SetCharacterAndDecorationColor(*ControlCharacter, Util::ColorTransparentWhite);
    }
    // Each of these two tabs hides the other's area both when it goes off and when it comes on.
    // From TRACK to PACKS, turning TRACK off hides RectPacks, then turning PACKS on hides
    // RectTrack and shows RectPacks below.
    if (type == AnimationType::CTR_PRODUCTPACK_DETAIL2_PACK) DetailShow(RectTrack, false);
    if (type == AnimationType::CTR_PRODUCTPACK_DETAIL2_TRACK) DetailShow(RectPacks, false);
    if (!anim) co_return;
    if (!isOn) {
        anim->GetGameObject().SetActive(false);
        co_return;
    }
    anim->GetGameObject().SetActive(true);
    // The area of the tab is shown again as its clip starts.
    if (type == AnimationType::CTR_PRODUCTPACK_DETAIL2_PACK) DetailShow(RectPacks, true);
    if (type == AnimationType::CTR_PRODUCTPACK_DETAIL2_TRACK) DetailShow(RectTrack, true);
    auto play = anim->ForcePlay(1.0f, std::string(ClipNames[index]), true, {});
    co_await play;
}

engine::Task<void> ControlProductPackDetailItem::open() {
    engine::Ref<ControlProductPackDetailItem> self(*this);
    GetGameObject().SetActive(true);
    isAnimating = true;
    if (TextDescription && TextDescription->GetRectTransform()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*TextDescription->GetRectTransform());
        engine::RectTransform& text = *TextDescription->GetRectTransform();
        // The text box grows to the height its text wants, and the scrolled content is 100 taller:
        // a text 640 high gives content of 740. The rebuild above must come first, so that the
        // height is measured on the current layout.
        text.SetSizeDelta({text.SizeDelta().x, TextDescription->PreferredHeight()});
        if (RectContent) RectContent->SetSizeDelta({text.SizeDelta().x, text.SizeDelta().y + 100.0f});
    }
    // Both lists are kept between products, so each is put back to its starting position.
    if (ScrollRectContent) ScrollRectContent->SetVerticalNormalizedPosition(1.0f);
    if (ScrollRectTrackParent) ScrollRectTrackParent->SetVerticalNormalizedPosition(1.0f);
    SetInfoPopup(infoState);
    // The four animations run side by side, and the wait below lasts as long as the slowest. The
    // tab's own animation is whatever currentAnim was left at by the set-up.
    std::vector<engine::Task<void>> plays;
    for (AnimationType type : {AnimationType::CTR_PRODUCTPACK_DETAIL2, AnimationType::CTR_PRODUCTPACK_DETAIL2_BOTTOM, AnimationType::CTR_BACKBUTTON, currentAnim})
        plays.push_back(SetAnimationUI(type, true));
    for (size_t i = 0; i < RectInfo.size(); ++i) DetailShow(RectInfo[i], i == static_cast<size_t>(infoState));
    engine::WhenAll all(std::move(plays));
    co_await all;
    if (!self) co_return;
    isAnimating = false;
    // The scene loading begun in BeginSetup lasts through the opening clips. If OnDisable or
    // DestoryDetailItem has taken it away meanwhile, the flag is already false and nothing is
    // done.
    if (sceneLoadingShown) {
        sceneLoadingShown = false;
        SceneManager::SetLoading(false, LoadingType::BASIC);
    }
}

engine::Task<void> ControlProductPackDetailItem::close() {
    engine::Ref<ControlProductPackDetailItem> self(*this);
    isAnimating = true;
    std::vector<engine::Task<void>> plays;
    for (AnimationType type : {currentAnim, AnimationType::CTR_PRODUCTPACK_DETAIL2_BOTTOM, AnimationType::CTR_PRODUCTPACK_DETAIL2, AnimationType::CTR_BACKBUTTON})
        plays.push_back(SetAnimationUI(type, false));
    engine::WhenAll all(std::move(plays));
    co_await all;
    if (!self) co_return;
    isAnimating = false;
    // Comes last, since deactivating the panel brings on OnDisable, which stops the preview and
    // gives the scene its sound back.
    GetGameObject().SetActive(false);
}

// ---- tracks ----

std::vector<Models::Track> ControlProductPackDetailItem::ReleasedTracksOf(int64_t packID) {
    std::vector<Models::Track> tracks;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Tracks) return tracks;
    // The user's own track order is kept, and callers rely on it: front() picks the cover, the
    // icon and the first difficulties.
    for (const Models::Track& track : *user->Tracks)
        if (track.PackID == packID && track.IsRelease()) tracks.push_back(track);
    return tracks;
}

// Gathers the released tracks of each pack line in line order. Packs with 4 and 6 released tracks
// give 10 rows, and the cover and icon come from the first track. With no track at all, no cover
// is asked for and the icon falls back to pack.
engine::Task<void> ControlProductPackDetailItem::SetupTracksAsync() {
    std::vector<Models::Track> tracks;
    if (product)
        for (const Models::RewardItem& line : product->ProductItems()) {
            if (line.Category != RewardCategory::PACK) continue;
            if (const Models::Pack* found = DetailPackByKeyIgnoringCase(line.Key())) {
                std::vector<Models::Track> ofPack = ReleasedTracksOf(found->PackID);
                tracks.insert(tracks.end(), std::make_move_iterator(ofPack.begin()), std::make_move_iterator(ofPack.end()));
            }
        }
    if (!tracks.empty()) {
        Run(LoadCover(tracks.front(), nullptr));
        const Models::Pack* first = DetailPackByID(tracks.front().PackID);
        LoadIcon(first && first->PackItemKey ? *first->PackItemKey : std::string());
    } else {
        LoadIcon(pack ? pack->PackItemKey.value_or("") : "");
    }
    SetTrackListItemUI(tracks);
    co_return;
}

// Rows are used again from one product to the next: missing ones are made and surplus ones hidden.
// After a product of 10 tracks, one of 4 fills rows 0 to 3 and hides rows 4 to 9.
void ControlProductPackDetailItem::SetTrackListItemUI(const std::vector<Models::Track>& tracks) {
    std::erase_if(productPackTrackList, [](const auto& row) { return !row; });
    while (productPackTrackList.size() < tracks.size() && TrackItemTemplate && RectTrackParent) {
        engine::Ref<engine::GameObject> made = engine::Instantiate(TrackItemTemplate->GetGameObject(), &RectTrackParent->GetGameObject());
        made->GetTransform().SetLocalPosition({0, 0, 0});
        made->GetTransform().SetLocalScale({1, 1, 1});
        made->GetTransform().SetLocalEulerAngles({0, 0, 0});
        productPackTrackList.emplace_back(made->GetComponent<ControlProductPackTrackItem2>());
    }
    for (size_t i = tracks.size(); i < productPackTrackList.size(); ++i) DetailShow(productPackTrackList[i], false);
    for (size_t i = 0; i < tracks.size() && i < productPackTrackList.size(); ++i) {
        DetailShow(productPackTrackList[i], true);
        productPackTrackList[i]->Setup(tracks[i], this, this, [this](const Models::Track& track) { loadTrackData(track); }, nullptr, true, true);
    }
}

void ControlProductPackDetailItem::SetTracksStatusDefault() {
    for (const auto& row : productPackTrackList)
        if (row) row->SetStatusDefault();
}

// Called by a row for its track. Difficulties and icon change at once, while the cover and the
// title follow when the download is done.
void ControlProductPackDetailItem::loadTrackData(const Models::Track& track) {
    Run(LoadCover(track, nullptr));
    LoadDifficulty(track);
    const Models::Pack* ofTrack = DetailPackByID(track.PackID);
    LoadIcon(ofTrack && ofTrack->PackItemKey ? *ofTrack->PackItemKey : std::string());
}

// The track is taken by value because the coroutine runs on after its caller's reference may be
// gone.
engine::Task<void> ControlProductPackDetailItem::LoadCover(Models::Track track, std::function<void()> onFinished) {
    engine::Ref<ControlProductPackDetailItem> self(*this);
    // Held in a local so that the spinner can be stopped after the download even when the panel
    // itself has been destroyed.
    engine::Ref<ControlLoading> spinner = ControlLoadingCover;
    if (spinner) spinner->SetLoading(true, LoadingType::BASIC);
    Api::ApiDownloadImageV2 download(track.CoverFileName, DetailToken());
    co_await download.Send();
    if (spinner) spinner->SetLoading(false, LoadingType::BASIC);
    if (!self) co_return;
    // A failed download clears the picture, so the cover of the track before does not stand beside
    // the new title.
    if (ImageCover) ImageCover->texture = download.IsSucceed() ? download.Texture : nullptr;
    LoadTitleName(track);
    if (onFinished) onFinished();
}

// Changes the second title only. A package keeps its own name in white; for another product the
// title becomes the name of the music-pack product that sells the track's pack. Any miss on the
// way returns early and leaves the title as it was, and so does a lab product, where product is
// empty.
void ControlProductPackDetailItem::LoadTitleName(const Models::Track& track) {
    if (!product || TextTitles.size() < 2 || !TextTitles[1]) return;
    CRichText& title = *TextTitles[1];
    if (product->Category() == ProductCategory::PACKAGE) {
        title.SetText(product->ProductName());
        title.color = engine::Color::White();
        return;
    }
    const Models::Pack* ofTrack = DetailPackByID(track.PackID);
    if (!ofTrack || !ofTrack->PackItemKey) return;
    const std::string& key = *ofTrack->PackItemKey;
    const auto& lines = product->ProductItems();
    // The track's pack must be among the lines of the product on show, or its name would have no
    // place in this title.
    if (std::none_of(lines.begin(), lines.end(), [&](const Models::RewardItem& line) { return line.Key() == key; })) return;
    const std::shared_ptr<User> user = Global::User();
    const Models::Product* seller = user ? FirstOf(user->Products, [&](const Models::Product& candidate) {
        if (candidate.Category() != ProductCategory::MUSIC_PACK) return false;
        const auto& items = candidate.ProductItems();
        // A seller is matched by its first pack line alone: a product listing packs A and B counts
        // as the seller of A, not of B.
        const auto first = std::find_if(items.begin(), items.end(), [](const Models::RewardItem& line) { return line.Category == RewardCategory::PACK; });
        return first != items.end() && first->Key() == key;
    })
                                         : nullptr;
    if (!seller) return;
    title.SetText(seller->ProductName());
    title.color = Util::GetPackLabelColor(engine::strings::ToLowerInvariant(key));
}

// Two modes share each index: 0 and 3, 1 and 4, 2 and 5, 6 and 7. Mode 4 gives 1 and mode 7 gives
// 3; a mode outside 0 to 7 gives 0.
int32_t ControlProductPackDetailItem::GetUIIndex(int32_t mode) {
    static constexpr int32_t indexes[] = {0, 1, 2, 0, 1, 2, 3, 3};
    return mode >= 0 && mode < 8 ? indexes[mode] : 0;
}

void ControlProductPackDetailItem::LoadDifficulty(const Models::Track& track) {
    // Each label reads the chart of its own mode: a track without one, or with one not released, shows "-".
    for (int32_t mode = 0; mode < 8; ++mode) {
        const bool multi = Util::IsMultiFinger(static_cast<Models::DifficultyMode>(mode));
        const auto index = static_cast<size_t>(GetUIIndex(mode));
        // The modes that share an index are told apart here by the label list. Each list needs
        // four entries, as the index runs from 0 to 3.
        const engine::Ref<CRichText>& label = multi ? TextMultiLevels[index] : TextThumbLevels[index];
        if (label) label->SetText(Shop::ShopMusicHelper::TrackLevelText(track, mode));
    }
}

// An empty key is not looked up; like an unknown one, it leads to the loader's picture at index 1.
void ControlProductPackDetailItem::LoadIcon(const std::string& packItemKey) {
    if (!ControlPackIconLoader) return;
    if (const Models::Pack* found = packItemKey.empty() ? nullptr : DetailPackByKey(packItemKey))
        ControlPackIconLoader->SetPackIconImage(*found);
    else
        ControlPackIconLoader->SetImageUVRect(1);
}

// ---- preview ----

engine::Task<void> ControlProductPackDetailItem::PlayTrack(Models::Track track) {
    if (previewLoad.IsValid() && !previewLoad.IsDone()) previewLoad.Stop();
    // Raised before the task starts, because PlayPreviewAudio takes the current number as its own
    // when it begins.
    ++previewGeneration;
    previewLoad = StartTask(PlayPreviewAudio(track.AudioPreviewFileName));
    SceneManager::SetBgmPause(true);
    SceneManager::SetPreviewPause(true);
    co_return;
}

// Each load remembers the generation it was started in. If track A starts at 5 and track B is
// tapped before A arrives, the number is 6, so A's clip is dropped on arrival and cannot play over
// B's.
engine::Task<void> ControlProductPackDetailItem::PlayPreviewAudio(std::string filename) {
    engine::Ref<ControlProductPackDetailItem> self(*this);
    const uint64_t asked = previewGeneration;
    Api::ApiDownloadTrackMp3 download(std::move(filename), DetailToken());
    co_await download.Send();
    // A stop or a newer preview since: this clip never plays.
    if (!self || previewGeneration != asked) co_return;
    if (download.IsSucceed())
        PlayPreview(download.Audio);
    else if (audioSource)
        audioSource->SetClip(nullptr);
}

// One audio source serves all previews, so looping and the start position are set again for each
// clip.
void ControlProductPackDetailItem::PlayPreview(std::shared_ptr<engine::AudioClip> clip) {
    if (!audioSource) return;
    audioSource->SetClip(std::move(clip));
    audioSource->SetLoop(true);
    audioSource->SetTime(0.0f);
    audioSource->Play();
}

// Stops the preview and puts the scene's sound back. The generation goes up first, so a download
// still under way is out of date even if it completes. The recorded flags are turned round: music
// that was playing gives SetBgmPause(false), music that was silent stays paused. Without an
// earlier RecordSceneSound there is nothing real to restore, which is why callers test setUpOnce.
void ControlProductPackDetailItem::PauseTrack() {
    ++previewGeneration;
    if (previewLoad.IsValid() && !previewLoad.IsDone()) previewLoad.Stop();
    previewLoad = {};
    if (audioSource) audioSource->SetClip(nullptr);
    SceneManager::SetBgmPause(!isBgmPlaying);
    SceneManager::SetPreviewPause(!isPreviewPlaying);
}

// Does the same work as OnDisable. Running both leaves the same result: PauseTrack writes the same
// recorded state again, and sceneLoadingShown lets the loading be hidden once.
void ControlProductPackDetailItem::DestoryDetailItem() {
    // The shop closing while a preview plays gives the scene its music back.
    if (setUpOnce) PauseTrack();
    if (sceneLoadingShown) {
        sceneLoadingShown = false;
        SceneManager::SetLoading(false, LoadingType::BASIC);
    }
}

}  // namespace Tonvale::UI
