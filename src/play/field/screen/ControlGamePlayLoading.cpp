/*
 * Runs the loading screen from its first pose to the release of its pictures. A setup resets
 * progress and texts, loads covers through the play caches and assigns them; the sound and the
 * appearance clip follow. Album screens can split this, with SetLoadingWait preparing and
 * PlayAnimationLoading showing. Progress reaches the bar and the text through the subscription
 * made in Awake, and CloseLoading ends the run by emptying the shared caches. Code that touches
 * members after a wait first makes sure the screen still exists.
 */
#include "play/field/screen/ControlGamePlayLoading.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Log.h"
#include "play/field/screen/ControlGameLoadingProgress.h"
#include "play/field/screen/ControlGameLoadingProgressItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

namespace {

constexpr int32_t kLoadingStageMarkCount = 5;

std::string OnClip() { return std::string(ControlGamePlayLoading::ClipName(ControlGamePlayLoading::AnimationType::CTR_GAMEPLAYLOADING_ON)); }
std::string OffClip() { return std::string(ControlGamePlayLoading::ClipName(ControlGamePlayLoading::AnimationType::CTR_GAMEPLAYLOADING_OFF)); }

engine::GameObject& LoadingChild(const char* name, engine::GameObject& parent, bool stretched) {
    auto child = engine::GameObject::CreateUI(name, &parent);
    if (stretched) engine::RectTransformOf(*child)->Stretch();
    return *child;
}

// The clip is registered under its bare name, the same one OnClip and OffClip later ask the
// controller to play. A clip that can't be loaded is logged and left out, and the rest of the
// template is still built.
void AddLoadingClip(engine::Animation& animation, std::string_view name) {
    const std::string path = "anim/" + std::string(name);
    if (auto clip = engine::Content::LoadResource<engine::AnimationClip>(path))
        animation.AddClip(clip, std::string(name));
    else
        Log::Error("play loading clip not found: {0}", path);
}

// Guards the unchecked trackList[currentIndex] in PrepareAlbumLoading. An empty list fails for
// every index.
bool IsAlbumStage(const std::vector<Models::Track>& trackList, int32_t currentIndex) {
    if (currentIndex >= 0 && currentIndex < static_cast<int32_t>(trackList.size())) return true;
    Log::Error("play loading: stage {0} of an album of {1} stages", currentIndex, static_cast<int32_t>(trackList.size()));
    return false;
}

}  // namespace

// The names serve twice, as resource names under "anim/" and as keys for playback, so a change
// here must match the clip files too.
std::string_view ControlGamePlayLoading::ClipName(AnimationType type) {
    return type == AnimationType::CTR_GAMEPLAYLOADING_ON ? "CTR_GAMEPLAYLOADING_ON" : "CTR_GAMEPLAYLOADING_OFF";
}

void ControlGamePlayLoading::Awake() {
    // The percentage is floored, so 0.999 still reads 99% and 100% appears only once progress
    // reaches 1.
    subscriptions += progress.Subscribe([this](float value) {
        if (ImageLoadingFill) ImageLoadingFill->SetFillAmount(value);
        if (TextPercent) TextPercent->SetText(engine::Format("{0}%", static_cast<int32_t>(std::floor(value * 100.0f))));
    });
}

void ControlGamePlayLoading::ResetLoading(const Models::Track& track) {
    Progress(0.0f);
    if (AnimationController) AnimationController->AnimationInit(0.0f, OnClip(), -1.0f);
    // The bar is also emptied directly, so it does not depend on the subscription having run.
    if (ImageLoadingFill) ImageLoadingFill->SetFillAmount(0.0f);
    if (TextTitle) TextTitle->SetText(track.Title);
    if (TextArtist) TextArtist->SetText(track.Artist.Name);
}

void ControlGamePlayLoading::ShowCover(const Models::Track& track) {
    std::shared_ptr<engine::Texture> cover = PlayPoolingHelper::GetCoverTexture2D(track.CoverFileName);
    // ImageBG reads past the texture's edge (see uvRect in BuildTemplate), so the cover has to
    // repeat to tile.
    if (cover) cover->wrapMode = engine::TextureWrapMode::Repeat;
    // A null cover is assigned too, so an earlier track's picture does not stay on the screen.
    if (ImageBG) ImageBG->texture = cover;
    if (ImageCenter) ImageCenter->texture = cover;
}

engine::Task<void> ControlGamePlayLoading::PlayAppearance(bool withStrip) {
    VodiVoza::UI::SceneManager::PlaySfx(std::string(LoadingSfx));
    // The strip's slide is started and not waited for; it runs beside the clip, and only the
    // clip's end finishes this task.
    if (withStrip && ControlGameLoadingProgress) ControlGameLoadingProgress->AnimationFadeIn();
    if (AnimationController) co_await AnimationController->ForcePlay(1.0f, OnClip(), true, nullptr);
}

engine::Task<void> ControlGamePlayLoading::SetLoading(Models::Track track) {
    engine::Ref<ControlGamePlayLoading> self = this;
    GetGameObject().SetActive(true);
    ResetLoading(track);
    // The strip may still be active from an earlier album play, and a single track has no stages
    // to show.
    if (ControlGameLoadingProgress) ControlGameLoadingProgress->GetGameObject().SetActive(false);
    co_await PlayPoolingHelper::LoadCover(track.CoverFileName);
    if (!self) co_return;
    // ShowCover only reads the cache, so it has to follow the load.
    ShowCover(track);
    co_await PlayAppearance(false);
}

// Callers must have checked the index with IsAlbumStage. The screen is tested after each of the
// two waits, and false tells the caller to leave its members alone.
engine::Task<bool> ControlGamePlayLoading::PrepareAlbumLoading(std::vector<Models::Track> trackList, int32_t currentIndex,
                                                              int32_t albumID) {
    engine::Ref<ControlGamePlayLoading> self = this;
    // A copy, kept in the coroutine so that the title and file name stay valid across the waits.
    const Models::Track track = trackList[static_cast<size_t>(currentIndex)];
    ResetLoading(track);
    if (ControlGameLoadingProgress) co_await ControlGameLoadingProgress->SetupProgressAsync(trackList, currentIndex, albumID);
    if (!self) co_return false;
    co_await PlayPoolingHelper::LoadCover(track.CoverFileName);
    if (!self) co_return false;
    ShowCover(track);
    co_return true;
}

engine::Task<void> ControlGamePlayLoading::SetLoading(std::vector<Models::Track> trackList, int32_t currentIndex,
                                                      int32_t albumID) {
    // The check comes before activation, so a bad index leaves the screen as it was.
    if (!IsAlbumStage(trackList, currentIndex)) co_return;
    GetGameObject().SetActive(true);
    const bool ready = co_await PrepareAlbumLoading(std::move(trackList), currentIndex, albumID);
    if (ready) co_await PlayAppearance(true);
}

// Does not activate the screen object, and drops the result of the preparation because nothing
// follows it.
engine::Task<void> ControlGamePlayLoading::SetLoadingWait(std::vector<Models::Track> trackList, int32_t currentIndex,
                                                          int32_t albumID) {
    if (!IsAlbumStage(trackList, currentIndex)) co_return;
    co_await PrepareAlbumLoading(std::move(trackList), currentIndex, albumID);
}

// Loads nothing and sets no texts: cover, titles and strip are those a finished SetLoadingWait
// left behind.
engine::Task<void> ControlGamePlayLoading::PlayAnimationLoading() {
    GetGameObject().SetActive(true);
    // Posed again at the clip's first frame, so the screen does not open on whatever pose it last
    // had.
    if (AnimationController) AnimationController->AnimationInit(0.0f, OnClip(), -1.0f);
    co_await PlayAppearance(true);
}

engine::Task<void> ControlGamePlayLoading::CloseLoading() {
    engine::Ref<ControlGamePlayLoading> self = this;
    if (ControlGameLoadingProgress) ControlGameLoadingProgress->AnimationFadeOut();
    if (AnimationController) co_await AnimationController->ForcePlay(1.0f, OffClip(), true, nullptr);
    if (!self) co_return;
    // Hidden only after the clip has ended and before the pictures are dropped, so the player
    // never sees the covers go blank.
    GetGameObject().SetActive(false);
    ClearAllCoverAndPreviewAudioClip();
    // The images hold the cover as well; emptying the cache alone would keep its texture alive.
    if (ImageBG) ImageBG->texture = nullptr;
    if (ImageCenter) ImageCenter->texture = nullptr;
}

void ControlGamePlayLoading::ClearAllCoverAndPreviewAudioClip() {
    // Textures are freed with their last holder; clips give their samples up now.
    for (const auto& [name, clip] : PlayPoolingHelper::GetDictionaryPreviewAudio())
        if (clip) clip->UnloadAudioData();
    // The pools are emptied last, because the loop above needs their entries to reach the clips.
    PlayPoolingHelper::ClearAllPool();
}

void ControlGamePlayLoading::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& loading = root.AddComponent<ControlGamePlayLoading>();

    // The clips fade this child, so posing them never shows the screen itself.
    engine::GameObject& body = LoadingChild("RectAnimation", root, true);
    body.AddComponent<engine::CanvasGroup>();
    auto& animation = body.AddComponent<engine::Animation>();
    AddLoadingClip(animation, ClipName(AnimationType::CTR_GAMEPLAYLOADING_ON));
    AddLoadingClip(animation, ClipName(AnimationType::CTR_GAMEPLAYLOADING_OFF));
    // The leading :: is needed: within this class the plain name finds the member
    // AnimationController, not the type. UI:: does the same for ControlGameLoadingProgress below.
    auto& controller = body.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    loading.AnimationController = &controller;

    engine::GameObject& background = LoadingChild("ImageBG", body, true);
    loading.ImageBG = &background.AddComponent<engine::RawImage>();
    // Four tiles across and 2.25 down match a 16:9 area: at 1920 by 1080 each tile is 480 by 480,
    // so the square is not distorted.
    loading.ImageBG->uvRect = {0.0f, 0.0f, 4.0f, 2.25f};
    engine::GameObject& center = LoadingChild("ImageCenter", body, false);
    engine::RectTransformOf(center)->SetSizeDelta({400.0f, 400.0f});
    loading.ImageCenter = &center.AddComponent<engine::RawImage>();

    engine::GameObject& bar = LoadingChild("ImageLoadingFill", body, false);
    engine::RectTransform* barRect = engine::RectTransformOf(bar);
    barRect->SetAnchoredPosition({0.0f, -300.0f});
    barRect->SetSizeDelta({800.0f, 8.0f});
    auto& fill = bar.AddComponent<engine::Image>();
    fill.type = engine::Image::Type::Filled;
    fill.SetFillAmount(0.0f);
    loading.ImageLoadingFill = &fill;

    // The centred cover is 400 high and ends at y -200; title, artist, bar and percentage are
    // placed below it at -230, -270, -300 and -330.
    const auto text = [&](const char* name, float y) {
        engine::GameObject& label = LoadingChild(name, body, false);
        engine::RectTransform* rect = engine::RectTransformOf(label);
        rect->SetAnchoredPosition({0.0f, y});
        rect->SetSizeDelta({1000.0f, 60.0f});
        return &label.AddComponent<CRichText>();
    };
    loading.TextTitle = text("TextTitle", -230.0f);
    loading.TextArtist = text("TextArtist", -270.0f);
    loading.TextPercent = text("TextPercent", -330.0f);

    engine::GameObject& strip = LoadingChild("ControlGameLoadingProgress", body, false);
    engine::RectTransformOf(strip)->SetAnchoredPosition({0.0f, 290.0f});
    auto& progress = strip.AddComponent<UI::ControlGameLoadingProgress>();
    loading.ControlGameLoadingProgress = &progress;
    engine::GameObject& main = LoadingChild("RectMain", strip, false);
    progress.RectMain = engine::RectTransformOf(main);
    engine::GameObject& stripBackground = LoadingChild("RectBG", main, false);
    engine::RectTransformOf(stripBackground)->SetSizeDelta({UI::ControlGameLoadingProgress::defaultWidth, 120.0f});
    stripBackground.AddComponent<engine::Image>().color = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
    progress.RectBG = engine::RectTransformOf(stripBackground);
    engine::GameObject& line = LoadingChild("ImageProgress", main, false);
    // As long as the distance between the first and last mark centres: 110 * 4 = 440.
    engine::RectTransformOf(line)->SetSizeDelta({UI::ControlGameLoadingProgress::itemWidth * (kLoadingStageMarkCount - 1), 4.0f});
    auto& lineFill = line.AddComponent<engine::Image>();
    lineFill.type = engine::Image::Type::Filled;
    progress.ImageProgress = &lineFill;
    for (int32_t i = 0; i < kLoadingStageMarkCount; ++i) {
        engine::GameObject& mark = LoadingChild("ControlGameLoadingProgressItem", main, false);
        // Centres the row on 0: marks 0, 2 and 4 land at x -220, 0 and 220.
        const float x = (static_cast<float>(i) - (kLoadingStageMarkCount - 1) * 0.5f) * UI::ControlGameLoadingProgress::itemWidth;
        engine::RectTransformOf(mark)->SetAnchoredPosition({x, 0.0f});
        auto& item = mark.AddComponent<ControlGameLoadingProgressItem>();
        engine::GameObject& state = LoadingChild("ImageProgressState", mark, false);
        // 96 against the cover's 88 leaves a rim of 4 units on each side for the progress colour.
        engine::RectTransformOf(state)->SetSizeDelta({96.0f, 96.0f});
        item.ImageProgressState = &state.AddComponent<engine::Image>();
        engine::GameObject& cover = LoadingChild("ImageCover", mark, false);
        engine::RectTransformOf(cover)->SetSizeDelta({88.0f, 88.0f});
        item.ImageCover = &cover.AddComponent<engine::RawImage>();
        item.SpriteHidden = engine::Content::LoadResource<engine::Sprite>("sprite/transparent");
        engine::GameObject& marker = LoadingChild("RectCurentPosition", mark, false);
        engine::RectTransformOf(marker)->SetAnchoredPosition({0.0f, -60.0f});
        engine::RectTransformOf(marker)->SetSizeDelta({20.0f, 8.0f});
        marker.AddComponent<engine::Image>();
        item.RectCurentPosition = engine::RectTransformOf(marker);
        // Added from left to right, because SetupProgressAsync takes the position in this list as
        // the stage index.
        progress.ControlGameLoadingProgressItems.emplace_back(&item);
    }
    // SetupProgressAsync activates the strip, so it stays off for single tracks.
    strip.SetActive(false);
    root.SetActive(false);
}

}  // namespace Tonvale::UI
