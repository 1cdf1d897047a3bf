/*
 * Opens, fills and closes the ranking panel. SetupRankingAsync requests the ranking under a
 * loading indicator, writes the player's own standing, hands the list to the scroll view and waits
 * for the badge loads before it shows the root and plays the opening animation. The scroll view
 * calls back through InfiniteScrollItemInit to fill its rows. Coroutines here hold a reference to
 * the panel and test it after waiting, as the panel may be destroyed meanwhile.
 */
#include "features/course/darkmoon/ControlDarkMoonRank.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/course/darkmoon/ControlDarkMoonRankItem.h"
#include "features/course/darkmoon/DarkMoonDisplay.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/course/DarkMoon.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/course/ApiDarkMoonRanking.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// The position is the slot in the icon, border and title lists, so this order must match the order
// of the widgets: slot 0 is first place, slot 3 the top 100.
constexpr std::array<std::string_view, 4> kPlaces = {ControlDarkMoonRank::Top1st, ControlDarkMoonRank::Top2nd,
                                                     ControlDarkMoonRank::Top3rd, ControlDarkMoonRank::Top100};

}  // namespace

void ControlDarkMoonRank::Awake() {
    if (ButtonBack) AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { OnClickBackRanking(); }));
}

void ControlDarkMoonRank::OnClickBackRanking() { LoomTaskExtension::Run(BackRankingAsync(), VodiVoza::LoomTaskLevel::LEVEL_0); }

engine::Task<void> ControlDarkMoonRank::SetupRankingAsync(std::shared_ptr<const Models::DarkMoon> darkMoon) {
    engine::Ref<ControlDarkMoonRank> self(*this);
    const std::shared_ptr<User> user = Global::User();
    if (!darkMoon || !user) co_return;
    SceneManager::SetLoading(true, LoadingType::BASIC);
    currentDarkMoon = darkMoon;
    // Goes into the badge keys, so it must be set before SetRankRewardAsync builds them.
    rankRewardKey = darkMoon->IsThumb ? "thumb" : "multi";
    Api::ApiDarkMoonRanking request(darkMoon->IsThumb, user->Token);
    co_await request.Send();
    // The loading indicator belongs to the scene and not to this panel, so it must be switched off
    // even when the panel is gone.
    if (!self) {
        SceneManager::SetLoading(false, LoadingType::BASIC);
        co_return;
    }
    if (!request.Response->IsSucceed) {
        SceneManager::SetLoading(false, LoadingType::BASIC);
        engine::Task<void> step = DarkMoonDisplay::AlertAsync(request.Response->Message);
        co_await step;
        co_return;
    }
    // Stored before InitRanking, because the row count and the row callback both read this list.
    rankingDarkMoonList = std::move(request.RankingDarkMoons);
    SetMyRaning(request.MyRankingDarkMoon.get(), request.FormatType, request.Number);
    InitRanking();
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    co_await SetRankRewardAsync();
    // Comes before the check of self so that the indicator is cleared on both paths.
    SceneManager::SetLoading(false, LoadingType::BASIC);
    if (!self) co_return;
    if (RectMainRoot) RectMainRoot->SetActive(true);
    SceneManager::PlaySfx("sfx/sfx_deco_in");
    if (AnimationController) {
        engine::Task<void> step = AnimationController->ForcePlay(1.0f, "", true, nullptr);
        co_await step;
    }
    if (self && ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
}

// A null ranking means the player has no entry and shows \"-\" and \"0\". The pointer is only used
// during the call, so the response may be dropped afterwards.
void ControlDarkMoonRank::SetMyRaning(const Models::RankingDarkMoon* ranking, int32_t formatType, int32_t number) {
    if (!ranking) {
        if (TextMyRank) TextMyRank->SetText("-");
        if (TextMyScore) TextMyScore->SetText("0");
        return;
    }
    if (TextMyRank) {
        // Format 1 takes the number as a rate with two decimals and format 0 as a place. With
        // another format the rank text stays unchanged.
        if (formatType == 1) TextMyRank->SetText(L::Get("scene.darkarea.seasontoprate", engine::Format("{0:N2}", number)));
        else if (formatType == 0) TextMyRank->SetText(L::Get("scene.darkarea.seasonrank", number));
    }
    if (TextMyScore) TextMyScore->SetText(DarkMoonDisplay::BestScoreText(ranking->BestTotalScore));
}

void ControlDarkMoonRank::InitRanking() {
    if (!ScrollviewRank) return;
    // The rows are set up once and later openings only refresh the count. Without a template the
    // flag stays false, so setup is tried again at the next opening.
    if (!isScrollInitialzed && RankItemTemplate) {
        ScrollviewRank->InitScroll<ControlDarkMoonRankItem>(this, *RankItemTemplate, rankingDarkMoonItemList, 0);
        isScrollInitialzed = true;
    }
    ScrollviewRank->RefreshScroll(static_cast<int32_t>(rankingDarkMoonList.size()), 0);
}

// Two indices meet here: index is the place in the ranking data, slot the row object that
// currently shows it. Each is checked against its own list, as there may be fewer rows than
// entries.
void ControlDarkMoonRank::InfiniteScrollItemInit(int32_t index) {
    if (!ScrollviewRank || index < 0 || static_cast<std::size_t>(index) >= rankingDarkMoonList.size()) return;
    const int32_t slot = ScrollviewRank->GetItemIndex(index);
    if (slot < 0 || static_cast<std::size_t>(slot) >= rankingDarkMoonItemList.size()) return;
    if (auto& item = rankingDarkMoonItemList[static_cast<std::size_t>(slot)])
        item->InitRanking(rankingDarkMoonList[static_cast<std::size_t>(index)], index);
}

engine::Task<void> ControlDarkMoonRank::SetRankRewardAsync() {
    engine::Ref<ControlDarkMoonRank> self(*this);
    startedLoads = 0;
    finishedLoads = 0;
    const std::string_view patterns[] = {IconKey, BorderKey, TitleKey};
    std::vector<engine::Ref<CImage>>* images[] = {&ImageIconList, &ImageBorderList, &ImageTitleList};
    for (std::size_t kind = 0; kind < 3; ++kind) {
        for (std::size_t slot = 0; slot < kPlaces.size(); ++slot) {
            // In thumb mode, the first pattern and place give \"icon.darkarearanking.thumb.1st\",
            // and the asset key below puts \"profile_image.\" in front. Three patterns by four
            // places make twelve loads.
            const std::string key = engine::Format(patterns[kind], rankRewardKey, kPlaces[slot]);
            const std::string assetKey = engine::Format("profile_image.{0}", key);
            std::vector<engine::Ref<CImage>>* list = images[kind];
            ++startedLoads;
            // The list pointer points into the panel, so the callback must test self before it
            // uses it. The load is counted as finished even when no sprite was found, otherwise
            // the wait at the end would not stop.
            LoomTaskExtension::Run(LoadAssetSprite(assetKey, [self, list, slot, assetKey] {
                if (!self) return;
                ++self->finishedLoads;
                const auto found = self->addressamlesSpritePool.find(assetKey);
                if (slot < list->size() && (*list)[slot] && found != self->addressamlesSpritePool.end()) (*list)[slot]->SetSprite(found->second);
            }), VodiVoza::LoomTaskLevel::LEVEL_0);
        }
    }
    const std::shared_ptr<User> user = Global::User();
    // The title text comes from the item with the same key as the title image, without the asset
    // prefix. An unknown item leaves the text as it was.
    for (std::size_t slot = 0; slot < kPlaces.size() && slot < TextTitleList.size(); ++slot) {
        const std::string key = engine::Format(TitleKey, rankRewardKey, kPlaces[slot]);
        const Models::Item* item = user ? user->ItemOfKey(key) : nullptr;
        if (item && TextTitleList[slot]) TextTitleList[slot]->SetText(item->Name());
    }
    while (self && finishedLoads < startedLoads) co_await engine::NextFrame();
}

// Calls onFinish on a pool hit, after a load and after a load without a result, since the caller
// counts these calls. The key is taken by value because it is used again after the wait.
engine::Task<void> ControlDarkMoonRank::LoadAssetSprite(std::string key, std::function<void()> onFinish) {
    engine::Ref<ControlDarkMoonRank> self(*this);
    if (!addressamlesSpritePool.contains(key)) {
        VodiVoza::LoadAssetSprite loader(key);
        co_await loader.Load();
        // A key without a sprite is asked again at the next opening.
        if (self && loader.Result) addressamlesSpritePool[key] = loader.Result;
    }
    if (onFinish) onFinish();
}

engine::Task<void> ControlDarkMoonRank::BackRankingAsync() {
    engine::Ref<ControlDarkMoonRank> self(*this);
    SceneManager::PlaySfx("sfx/sfx_deco_out");
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    if (AnimationController) {
        // The opening passes 1 to the same controller and closing passes -1. The root is hidden
        // only after this has been awaited, so the closing animation can be seen.
        engine::Task<void> step = AnimationController->ForcePlay(-1.0f, "", true, nullptr);
        co_await step;
    }
    if (!self) co_return;
    if (RectMainRoot) RectMainRoot->SetActive(false);
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
}

}  // namespace Tonvale::UI
