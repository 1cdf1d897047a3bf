/*
 * Turns the signed-in user's catalogues, the story's localisation keys and a fixed range of
 * in-game actions into asset keys, and tries to load them. A typical family method builds a list
 * of Check records, often through ItemChecks or AddProductChecks, and hands it to RunFamily, which
 * starts them all and waits until a shared counter reaches their number. The group methods await
 * their families in turn, so one family's loads are over before the next one's begin. Where the
 * user or the catalogue needed is missing, the list is empty and the family ends at once.
 */
#include "features/developer/AddressablesCheckHelper.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "features/story/player/StoryCommandHelper.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/catalogue/Pack.h"
#include "models/events/TaskEvent.h"
#include "models/items/Item.h"
#include "models/shop/Product.h"
#include "net/User.h"
#include "play/field/actions/IngameActionHelper.h"

namespace Tonvale {

namespace {

using Models::ItemCategoryType;
using Models::ProductCategory;
using Check = AddressablesCheckHelper::Check;

// {0} takes the check's label and {1} the key tried. Some families share a label, and then the key
// tells them apart.
constexpr const char* kMissingLine = "해당 {0} 가 없습니다 : {1}";
constexpr std::string_view kStoryShowPart = ".asset.show.";
// Types run from 0 to 5. CheckIngameAction asks IngameActionHelper for the name of each, so a new
// action type is tried only once this number covers it.
constexpr int32_t kIngameActionTypes = 6;

std::shared_ptr<User> AuditUser() { return Global::User(); }

// One check per released item of `category`, its key formed by `pattern` ("{0}" alone: the bare key).
std::vector<Check> ItemChecks(ItemCategoryType first, ItemCategoryType last, std::string_view pattern, const char* label,
                              bool isTemplate) {
    std::vector<Check> checks;
    const auto user = AuditUser();
    if (!user || !user->Items) return checks;
    for (const Models::Item& item : *user->Items) {
        const auto category = static_cast<int32_t>(item.Category);
        // Categories are compared by enum value with both ends included, so reordering
        // ItemCategoryType changes what a range covers. Passing the same category as first and
        // last selects that one alone.
        if (category < static_cast<int32_t>(first) || category > static_cast<int32_t>(last) || !item.IsReleased()) continue;
        // The item's key goes in unchanged: pattern "preview_{0}" and key "note.a" give
        // "preview_note.a".
        checks.push_back({label, engine::Format(pattern, item.Key), isTemplate});
    }
    return checks;
}

std::vector<Check> ItemChecks(ItemCategoryType category, std::string_view pattern, const char* label, bool isTemplate) {
    return ItemChecks(category, category, pattern, label, isTemplate);
}

// Every product of `category` (only released ones with `releasedOnly`), its key by `pattern`.
void AddProductChecks(std::vector<Check>& checks, ProductCategory category, bool releasedOnly, bool lowerCase,
                      std::string_view pattern, const char* label) {
    // Appends to the caller's list instead of returning one, so several categories can share a
    // family, as in CheckDirodivoCharacterSkin.
    const auto user = AuditUser();
    if (!user || !user->Products) return;
    for (const Models::Product& product : *user->Products) {
        if (product.Category() != category) continue;
        // States numbered below 1 count as not released. Without releasedOnly the state is not
        // looked at.
        if (releasedOnly && static_cast<int32_t>(product.State()) < 1) continue;
        // With lowerCase, product key "Set.A" under "dirodivopackage.{0}" gives
        // "dirodivopackage.set.a"; without it the key keeps its case.
        const std::string key = lowerCase ? engine::strings::ToLowerInvariant(product.ProductKey()) : product.ProductKey();
        checks.push_back({label, engine::Format(pattern, key), false});
    }
}

}  // namespace

// ---- Running ----

engine::Task<void> AddressablesCheckHelper::RunFamily(std::vector<Check> checks) {
    // The counter is shared with the callback that each task holds, so it lives as long as its
    // last holder. The loop at the end looks once a frame and stops only when finished equals
    // started, so a check must call onFinish once whether its key was found or not. An empty list
    // gives 0 < 0, which is false, and ends without waiting a frame.
    auto finished = std::make_shared<std::size_t>(0);
    std::size_t started = 0;
    const std::function<void()> onFinish = [finished] { ++*finished; };
    for (Check& check : checks) {
        ++started;
        // The strings are moved out of the record, which is not read again after this; isTemplate
        // chooses between the two loaders.
        auto task = check.isTemplate ? LoadAssetInstanceCheck(std::move(check.spriteType), std::move(check.key), onFinish)
                                     : LoadAssetSpriteCheck(std::move(check.spriteType), std::move(check.key), onFinish);
        VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    while (*finished < started) co_await engine::NextFrame();
}

// The strings come by value and so live in the coroutine's own frame. RunFamily hands the task to
// the runner without awaiting it, and the key is still needed for the log line after the load.
engine::Task<void> AddressablesCheckHelper::LoadAssetSpriteCheck(std::string spriteType, std::string key, std::function<void()> onFinish) {
    VodiVoza::LoadAssetSprite loader(key);
    co_await loader.Load();
    if (!loader.Result) Log::Error(kMissingLine, spriteType, key);
    if (onFinish) onFinish();
}

engine::Task<void> AddressablesCheckHelper::LoadAssetInstanceCheck(std::string spriteType, std::string key, std::function<void()> onFinish) {
    VodiVoza::InstantiateGameObject loader(key);
    co_await loader.Load();
    // Only a successful load leaves an instance. It is given to Destroy before onFinish counts the
    // check, so no family ends with one still to be released.
    if (!loader.ResultGameObject) Log::Error(kMissingLine, spriteType, key);
    else engine::Destroy(loader.ResultGameObject.Get());
    if (onFinish) onFinish();
}

// ---- Groups ----

engine::Task<void> AddressablesCheckHelper::CheckAddressable() {
    co_await CheckPreview();
    co_await CheckProfile();
    co_await CheckIamge();
    co_await CheckDirodivo();
    co_await CheckConstellation();
    co_await CheckInstantiate();
}

engine::Task<void> AddressablesCheckHelper::CheckPreview() {
    co_await CheckPreviewSticker();
    co_await CheckPreviewCharming();
    co_await CheckPreviewDirodivoNoteSkin();
    // This is itself a group, so its nine families run in turn inside this one.
    co_await CheckPreviewPlaySkinParts();
}

engine::Task<void> AddressablesCheckHelper::CheckPreviewPlaySkinParts() {
    co_await CheckPreviewPlayNotes();
    co_await CheckPreviewPlayHitEffects();
    co_await CheckPreviewPlayGear();
    co_await CheckPreviewPlayBackground();
    co_await CheckPreviewPulseEffect();
    co_await CheckPreviewScouter();
    co_await CheckPreviewComboJudge();
    co_await CheckPreviewOffsetSign();
    co_await CheckPreviewSpeedChangeSign();
}

engine::Task<void> AddressablesCheckHelper::CheckProfile() {
    co_await CheckProfileBackground();
    co_await CheckProfileBorderImage();
    co_await CheckProfileCharacter();
    co_await CheckProfileTitleImage();
    co_await CheckProfileIconImage();
    co_await CheckProfileBorderItem();
    co_await CheckProfileIconItem();
    co_await CheckProfileTitleItem();
}

engine::Task<void> AddressablesCheckHelper::CheckIamge() { co_await CheckEventBannerImage(); }

engine::Task<void> AddressablesCheckHelper::CheckDirodivo() {
    co_await CheckPack();
    co_await CheckPackage();
    co_await CheckDirodivoCharacterSkin();
    co_await CheckNoteSkinProduct();
    co_await CheckTaskEvent();
}

engine::Task<void> AddressablesCheckHelper::CheckConstellation() { co_await CheckConstellationConnection(); }

engine::Task<void> AddressablesCheckHelper::CheckInstantiate() {
    co_await CheckIngameAction();
    co_await CheckBackground();
    co_await CheckCharacter();
    co_await CheckStoryAsset();
    co_await CheckSticker();
    co_await CheckEventBanner();
    co_await CheckPlaySkinParts();
}

// ---- Preview pictures ----

engine::Task<void> AddressablesCheckHelper::CheckPreviewSticker() {
    // A full audit tries each released sticker twice: here as a picture, and in CheckSticker as a
    // template under "sticker_{0}".
    co_await RunFamily(ItemChecks(ItemCategoryType::STICKER, "preview_sticker_{0}", "스티커 프리뷰", false));
}

engine::Task<void> AddressablesCheckHelper::CheckPreviewCharming() {
    co_await RunFamily(ItemChecks(ItemCategoryType::INGAME_CHARMING, "preview_{0}", "플레이효과음 프리뷰", false));
}

engine::Task<void> AddressablesCheckHelper::CheckPreviewDirodivoNoteSkin() {
    std::vector<Check> checks;
    if (const auto user = AuditUser(); user && user->Products) {
        for (const Models::Product& product : *user->Products) {
            // Looks inside the note-skin products, whatever their state, and tests the play-skin
            // lines they contain. A product with three PLAYSKIN lines and one of another category
            // adds three checks, and a part contained in two products is tried twice.
            if (product.Category() != ProductCategory::NOTE_SKIN) continue;
            for (const Models::RewardItem& line : product.ProductItems())
                if (line.Category == Models::RewardCategory::PLAYSKIN) checks.push_back({"플샵 노트스킨파츠", engine::Format("preview_{0}", line.Key()), false});
        }
    }
    co_await RunFamily(std::move(checks));
}

engine::Task<void> AddressablesCheckHelper::CheckPreviewPlayNotes() {
    // The play-part families draw on released items, while CheckPreviewDirodivoNoteSkin draws on
    // the contents of products. A key that appears in both is tried in both, under the same
    // "preview_" name.
    co_await RunFamily(ItemChecks(ItemCategoryType::PLAY_NOTE, "preview_{0}", "플레이노트 프리뷰", false));
}

engine::Task<void> AddressablesCheckHelper::CheckPreviewPlayHitEffects() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PLAY_HITEFFECT, "preview_{0}", "플레이히트이팩트 프리뷰", false));
}

engine::Task<void> AddressablesCheckHelper::CheckPreviewPlayGear() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PLAY_GEAR, "preview_{0}", "플레이기어 프리뷰", false));
}

engine::Task<void> AddressablesCheckHelper::CheckPreviewPlayBackground() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PLAY_BACKGROUND, "preview_{0}", "플레이배경 프리뷰", false));
}

engine::Task<void> AddressablesCheckHelper::CheckPreviewPulseEffect() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PLAY_PULSEEFFECT, "preview_{0}", "플레이펄스 프리뷰", false));
}

engine::Task<void> AddressablesCheckHelper::CheckPreviewScouter() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PLAY_SCOUTER, "preview_{0}", "플레이스카우터 프리뷰", false));
}

engine::Task<void> AddressablesCheckHelper::CheckPreviewComboJudge() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PLAY_COMBOJUDGE, "preview_{0}", "플레이콤보젓지 프리뷰", false));
}

engine::Task<void> AddressablesCheckHelper::CheckPreviewOffsetSign() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PLAY_OFFSETSIGN, "preview_{0}", "플레이오프셋사인 프리뷰", false));
}

engine::Task<void> AddressablesCheckHelper::CheckPreviewSpeedChangeSign() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PLAY_SPEEDCHANGEMARKER, "preview_{0}", "플레이변속 프리뷰", false));
}

// ---- Profile pictures and templates ----

engine::Task<void> AddressablesCheckHelper::CheckProfileBackground() {
    // Nothing stands between the prefix and the item's key: key ".a" gives "profile.a" and key "a"
    // gives "profilea". CheckBackground tries the same items as templates under the bare key.
    co_await RunFamily(ItemChecks(ItemCategoryType::PROFILE_BACKGROUND, "profile{0}", "프로필 배경", false));
}

engine::Task<void> AddressablesCheckHelper::CheckProfileBorderImage() {
    // Borders, titles and icons have two assets for each item: a sprite under "profile_image.",
    // and a template under "profile_item.", which the matching Item method tries. Both log the
    // same label, so the key's prefix shows which of the two is missing.
    co_await RunFamily(ItemChecks(ItemCategoryType::PROFILE_BORDER, "profile_image.{0}", "프로필 보더", false));
}

engine::Task<void> AddressablesCheckHelper::CheckProfileCharacter() {
    // As with backgrounds, the key follows the prefix directly. CheckCharacter tries the same
    // skins as templates.
    co_await RunFamily(ItemChecks(ItemCategoryType::CHARACTER_SKIN, "profile{0}", "프로필 캐릭터", false));
}

engine::Task<void> AddressablesCheckHelper::CheckProfileTitleImage() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PROFILE_TITLE, "profile_image.{0}", "프로필 타이틀", false));
}

engine::Task<void> AddressablesCheckHelper::CheckProfileIconImage() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PROFILE_ICON, "profile_image.{0}", "프로필 아이콘", false));
}

engine::Task<void> AddressablesCheckHelper::CheckProfileBorderItem() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PROFILE_BORDER, "profile_item.{0}", "프로필 보더", true));
}

engine::Task<void> AddressablesCheckHelper::CheckProfileIconItem() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PROFILE_ICON, "profile_item.{0}", "프로필 아이콘", true));
}

engine::Task<void> AddressablesCheckHelper::CheckProfileTitleItem() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PROFILE_TITLE, "profile_item.{0}", "프로필 타이틀", true));
}

engine::Task<void> AddressablesCheckHelper::CheckEventBannerImage() { co_return; }

// ---- Shop pictures and task events ----

engine::Task<void> AddressablesCheckHelper::CheckPack() {
    std::vector<Check> checks;
    if (const auto user = AuditUser(); user && user->Packs) {
        for (const Models::Pack& pack : *user->Packs) {
            if (!pack.IsReleased()) continue;
            // The asset name is in lower case: item key "Star" gives "dirodivopack.star".
            const std::string key = engine::strings::ToLowerInvariant(pack.PackItemKey.value_or(std::string()));
            checks.push_back({"뮤직팩", engine::Format("dirodivopack.{0}", key), false});
        }
    }
    co_await RunFamily(std::move(checks));
}

engine::Task<void> AddressablesCheckHelper::CheckPackage() {
    std::vector<Check> checks;
    // releasedOnly is false, so packages are tried whatever their state, while CheckPack leaves
    // out packs that are not released.
    AddProductChecks(checks, ProductCategory::PACKAGE, false, true, "dirodivopackage.{0}", "뮤직팩");
    co_await RunFamily(std::move(checks));
}

engine::Task<void> AddressablesCheckHelper::CheckDirodivoCharacterSkin() {
    std::vector<Check> checks;
    // Both categories go into one list under one pattern, so they load as a single family.
    // Products with a state below 1 are left out.
    AddProductChecks(checks, ProductCategory::CHARACTER_SKIN, true, true, "characterskin.preview.{0}", "플샵 캐릭터");
    AddProductChecks(checks, ProductCategory::CHARACTER_ROOT, true, true, "characterskin.preview.{0}", "플샵 캐릭터");
    co_await RunFamily(std::move(checks));
}

engine::Task<void> AddressablesCheckHelper::CheckNoteSkinProduct() {
    std::vector<Check> checks;
    // The product key keeps its case here, unlike those of packages and character skins, and
    // products of every state are included.
    AddProductChecks(checks, ProductCategory::NOTE_SKIN, false, false, "product_noteskin.{0}", "플샵 노트스킨 이미지 프리뷰");
    co_await RunFamily(std::move(checks));
}

engine::Task<void> AddressablesCheckHelper::CheckTaskEvent() {
    std::vector<Check> checks;
    // Events are not filtered by release or by period; each adds one template check.
    if (const auto user = AuditUser(); user && user->TaskEvents)
        for (const Models::TaskEvent& event : *user->TaskEvents) checks.push_back({"테스크 이밴트", engine::Format("taskevent_{0}", event.Key), true});
    co_await RunFamily(std::move(checks));
}

// ---- Constellation ----

engine::Task<void> AddressablesCheckHelper::CheckConstellationConnection() {
    std::vector<Check> checks;
    if (const auto user = AuditUser(); user && user->ConstellationCharacters) {
        for (const Models::ConstellationCharacter& character : *user->ConstellationCharacters) {
            const std::string& skin = character.DefaultCharacterSkinKey;
            const std::size_t dot = skin.find('.');
            if (dot == std::string::npos) {
                Log::Warning("connection pictures skipped: the skin key \"{0}\" has no second part", skin);
                continue;
            }
            // The name is the second dot-separated part, up to the next dot or the end. For
            // "skin.luna.01", dot is 4 and next is 9, so 9 - 4 - 1 = 4 characters from index 5
            // give "luna"; "skin.luna" has no further dot and gives the same.
            const std::size_t next = skin.find('.', dot + 1);
            const std::string name = skin.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
            // Each character adds two sprites: the name "luna" tries "connection.luna.on" and
            // "connection.luna.off".
            for (const char* state : {"on", "off"}) checks.push_back({"콘스텔레이션 인연", engine::Format("connection.{0}.{1}", name, state), false});
        }
    }
    co_await RunFamily(std::move(checks));
}

// ---- Templates ----

engine::Task<void> AddressablesCheckHelper::CheckIngameAction() {
    std::vector<Check> checks;
    // This family reads no catalogue, so it makes its checks even when no user is signed in.
    for (int32_t type = 0; type < kIngameActionTypes; ++type)
        checks.push_back({"인게임액션", engine::Format("ingameactionasset_{0}", IngameActionHelper::GetIngameActionName(type)), true});
    co_await RunFamily(std::move(checks));
}

engine::Task<void> AddressablesCheckHelper::CheckBackground() {
    co_await RunFamily(ItemChecks(ItemCategoryType::PROFILE_BACKGROUND, "{0}", "배경", true));
}

engine::Task<void> AddressablesCheckHelper::CheckCharacter() {
    co_await RunFamily(ItemChecks(ItemCategoryType::CHARACTER_SKIN, "{0}", "캐릭터", true));
}

std::vector<std::string> AddressablesCheckHelper::StoryAssetFileNames(const std::vector<std::string>& keys) {
    std::vector<std::string> names;
    for (const std::string& key : keys) {
        std::string error;
        const std::optional<UI::ControlScriptItem2> row = UI::ControlScriptItem2::TryBuild(key, &error);
        if (!row) {
            Log::Warning("story asset row skipped: {0} ({1})", key, error);
            continue;
        }
        // The parsed row decides here, not the key text that CheckStoryAsset searched with. A row
        // with another action or without a file name adds nothing and is not logged.
        if (row->AssetAction != "show" || !row->AssetFileName) continue;
        // Searching the result itself keeps the order of first appearance: rows showing a, b, a
        // give a, b. An asset shown by many rows is thus instantiated once.
        if (std::find(names.begin(), names.end(), *row->AssetFileName) == names.end()) names.push_back(*row->AssetFileName);
    }
    return names;
}

engine::Task<void> AddressablesCheckHelper::CheckStoryAsset() {
    std::vector<Check> checks;
    for (const std::string& name : StoryAssetFileNames(L::GetKeyList(kStoryShowPart)))
        checks.push_back({"스토리 에셋", engine::Format("storyasset_{0}", name), true});
    co_await RunFamily(std::move(checks));
}

engine::Task<void> AddressablesCheckHelper::CheckSticker() {
    co_await RunFamily(ItemChecks(ItemCategoryType::STICKER, "sticker_{0}", "스티커", true));
}

engine::Task<void> AddressablesCheckHelper::CheckEventBanner() { co_return; }

engine::Task<void> AddressablesCheckHelper::CheckPlaySkinParts() {
    // Takes the released items whose category value lies from PLAY_NOTE to PLAY_HITEFFECT, so a
    // category placed between the two in the enum is included. They are tried as templates under
    // the bare key; the preview families try their pictures.
    co_await RunFamily(ItemChecks(ItemCategoryType::PLAY_NOTE, ItemCategoryType::PLAY_HITEFFECT, "{0}", "플레이 스킨", true));
}

}  // namespace Tonvale
