/*
 * Shows the parts of one pack as a row of cards with a detail panel that follows the focused one.
 * OnInit chooses the track to focus, then InitAsync builds the cards and either opens the scene
 * for use or plays the part-clear presentation first. From then on OnEnterFrame watches the scroll
 * index and moves targetItem, which the panel, the entrance and the play button all work on. The
 * loaded flag holds this back until the opening is over. Clearing the last card leads on to the
 * chapter scene instead.
 */
#include "features/story/mode/SceneZovePartSelect.h"

#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/notices/PopupStoreNotice.h"
#include "features/lobby/tutorials/PopupGuidePerMode.h"
#include "features/story/mode/ControlZovePartTrackItem.h"
#include "features/story/mode/PopupZovePartTrack.h"
#include "features/story/mode/PopupZoveStoryList.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "features/story/mode/StoryModeHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Guide.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "ui/kit/scroll/UIExtendScrollViewFitCenterBig.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::StoryModeHelper;
using Models::UserZovePartState;
using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneLoadingType;
using VodiVoza::UI::SceneManager;

namespace {

constexpr IndicatorFlags kPartSelectKeep = IndicatorFlags::DO_NOT_OVERRIDE;

// A part without a progress record counts as LOCKED, so callers never have to deal with a missing
// one.
UserZovePartState PartState(const Models::ZovePart& part) {
    const auto progress = StoryModeHelper::UserPartOf(part.ID);
    return progress ? progress->State : UserZovePartState::LOCKED;
}

// Turns a backslash followed by the letter n, as two characters in the text, into a real line
// break.
std::string WithLineBreaks(const std::string& text) { return engine::strings::Replace(text, "\\n", "\n"); }

}  // namespace

void SceneZovePartSelect::Start(engine::Task<void> task) { LoomTaskExtension::Run(std::move(task), LoomTaskLevel::LEVEL_0); }

void SceneZovePartSelect::OnInit(const VodiVoza::UI::ISceneParameters& parameters) {
    // Read first, because the search for a default track below goes through this pack's parts.
    parameters.GetData("zovePackID", zovePackID);
    Util::CheckAndShowGuide(Guide::ZOVE_PART_SELECT);
    // When the caller names no track, the first part that is UNLOCKED or COMPLETABLE is taken.
    // With the states COMPLETE, COMPLETE, UNLOCKED, LOCKED that is the third part. If no part is
    // open the id stays 0.
    if (!parameters.GetData("zoveTrackID", zoveTrackID)) {
        zoveTrackID = 0;
        for (const Models::ZovePart& part : StoryModeHelper::PartsOfPack(zovePackID)) {
            const auto progress = StoryModeHelper::UserPartOf(part.ID);
            if (progress && (progress->State == UserZovePartState::UNLOCKED || progress->State == UserZovePartState::COMPLETABLE)) {
                zoveTrackID = part.TrackID;
                break;
            }
        }
    }
    parameters.GetData("isPartClear", isPartClear);
    bool isBackGame = false;
    parameters.GetData("isBackGame", isBackGame);
    // On the way back from a game the background music is resumed and the preview paused before
    // the scene's own music is requested.
    if (isBackGame) {
        SceneManager::SetBgmPause(false);
        SceneManager::SetPreviewPause(true);
    }
    SceneManager::PlayBGM("bgm/zoveUI");
    BindButtons();

    if (ScrollView && ScrollViewContent && CardTemplate) {
        const float view = engine::RectTransformOf(ScrollView->GetGameObject())->Rect().width;
        const float card = engine::RectTransformOf(CardTemplate->GetGameObject())->SizeDelta().x;
        // The padding lets the first and the last card reach the middle of the view. A view 1080
        // wide with cards 400 wide gets (1080 - 400) / 2 = 340 on each side, and a fraction is cut
        // off.
        const auto side = static_cast<int32_t>((view - card) / 2.0f);
        ScrollViewContent->padding.left = side;
        ScrollViewContent->padding.right = side;
    }
    Start(InitAsync());
}

void SceneZovePartSelect::BindButtons() {
    const auto bind = [this](CButton* button, std::function<void()> action) {
        if (button) AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
    };
    bind(ButtonBack.Get(), [this] { Start(BackClick()); });
    bind(ButtonHome.Get(), [this] { Start(HomeClick()); });
    bind(ButtonPlay.Get(), [this] { ClickPlayButton(); });
    // Both entrance buttons run the same flow, as does a tap on the card already in focus.
    bind(ButtonEntrance.Get(), [this] { Start(enterPart()); });
    bind(ButtonEntrance2.Get(), [this] { Start(enterPart()); });
    bind(ButtonStory.Get(), [] {
        // The preview gives way to the background music before the list opens, the same pair of
        // calls that the ways out of this scene make.
        SceneManager::SetBgmPause(false);
        SceneManager::SetPreviewPause(true);
        PopupManager::ShowPopup<PopupZoveStoryList>(PopupZoveStoryListArgs(), true, kPartSelectKeep);
    });
    bind(ButtonGuide.Get(), [] { PopupManager::ShowPopup<PopupGuideZovePartSelect>(PopupGuideZovePartSelectArgs(0), true, kPartSelectKeep); });
}

void SceneZovePartSelect::OnBackKey() { CButton::ClickIfShown(ButtonBack.Get()); }

engine::Task<void> SceneZovePartSelect::InitAsync() {
    engine::Ref<SceneZovePartSelect> self(*this);
    if (animationTitle) animationTitle->AnimationInit(0.0f, std::string(TitleClip), 1.0f);
    // The cards have to exist before anything below asks for the focused one or compares the index
    // with their number.
    auto refresh = RefreshPart();
    co_await refresh;
    while (self && self->animationTitle && self->animationTitle->IsPlaying()) co_await engine::NextFrame();
    if (!self) co_return;
    if (!isPartClear) {
        // From here OnEnterFrame may pick its first target, which fills the panel, and a tap on
        // the focused card may enter it.
        loaded = true;
        co_return;
    }
    // Stays up for the whole part-clear presentation and comes down before the scene is either
    // released for use or left.
    if (ImageBlindBlock) ImageBlindBlock->GetGameObject().SetActive(true);
    auto clear = PartClearAnim();
    co_await clear;
    if (!self) co_return;
    if (ImageBlindBlock) ImageBlindBlock->GetGameObject().SetActive(false);
    // The index counts from 0, so with five cards the last one is index 4.
    const bool lastCard = ScrollView && !ControlZovePartTrackItems.empty() &&
                          ScrollView->index == static_cast<int32_t>(ControlZovePartTrackItems.size()) - 1;
    if (!lastCard) {
        loaded = true;
        co_return;
    }
    // On this path loaded stays false, so no new target is picked and no card tap enters a part
    // while the scene closes.
    auto close = PlayTitleBackwards();
    co_await close;
    if (!self) co_return;
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    // Makes the chapter scene run its chapter-clear presentation after its own setup.
    parameters->AddData("isChapterClear", true);
    SceneManager::SceneTo<SceneZoveChapterSelect>(std::move(parameters), SceneLoadingType::NONE);
}

engine::Task<void> SceneZovePartSelect::RefreshPart() {
    engine::Ref<SceneZovePartSelect> self(*this);
    const std::vector<Models::ZovePart> parts = StoryModeHelper::PartsOfPack(zovePackID);
    // Shared with the callbacks of the card tasks, which may still run after this coroutine has
    // gone. A plain local would then be a dangling reference.
    auto finished = std::make_shared<std::size_t>(0);
    const float point = RectScrollPivot ? RectScrollPivot->LocalPosition().x : 0.0f;
    engine::GameObject* content = ScrollViewContent ? &ScrollViewContent->GetGameObject() : nullptr;
    for (std::size_t i = 0; i < parts.size() && CardTemplate && content; ++i) {
        engine::Ref<engine::GameObject> object = engine::Instantiate(CardTemplate->GetGameObject(), content);
        auto* card = object ? object->GetComponent<ControlZovePartTrackItem>() : nullptr;
        if (!card) continue;
        object->GetTransform().SetLocalPosition({0, 0, 0});
        object->GetTransform().SetLocalScale({1, 1, 1});
        object->GetTransform().SetLocalEulerAngles({0, 0, 0});
        // Cards are set up while inactive. The loop after the wait decides which of them appear.
        object->SetActive(false);
        ControlZovePartTrackItems.emplace_back(*card);
        // Moves the focus to the track chosen in OnInit. Without a match the index is left alone.
        if (parts[i].TrackID == zoveTrackID && ScrollView) ScrollView->index = static_cast<int32_t>(i);
        engine::Ref<ControlZovePartTrackItem> ref(*card);
        // Captures a Ref to the card, not the raw pointer, so a tap that arrives after the card
        // has gone does nothing.
        if (card->Button) AddSubscription(ListenTo(*card->Button, card->Button->onClick, [this, ref] {
            if (ref) CardClicked(*ref);
        }));
        card->StartTask(card->SetupAsync(parts[i], static_cast<int32_t>(i), point, [finished] { ++*finished; }));
    }
    // Counts the cards actually made rather than the parts, because a card that couldn't be made
    // would never report back and the wait would not end.
    const std::size_t expected = ControlZovePartTrackItems.size();
    while (self && *finished < expected) co_await engine::NextFrame();
    if (!self) co_return;

    // Reveals the cards in order up to and including the first that isn't complete. With COMPLETE,
    // COMPLETE, UNLOCKED, LOCKED the first three show and the fourth stays hidden.
    for (const auto& card : ControlZovePartTrackItems) {
        if (!card) continue;
        card->GetGameObject().SetActive(true);
        if (PartState(card->ZovePart) != UserZovePartState::COMPLETE) break;
    }

    const auto user = Global::User();
    const int64_t packID = zovePackID;
    const Models::ZoveChapter* chapter =
        user ? FirstOf(user->ZoveChapters, [packID](const Models::ZoveChapter& c) { return c.PackID == packID; }) : nullptr;
    // Order counts from 0 and the numeral keys from 1, so a chapter with Order 0 looks up
    // "roman1".
    if (TextSubtitle && chapter)
        TextSubtitle->SetText(L::Get("scene.noahpartselect.subtitle", L::Get("roman" + std::to_string(chapter->Order + 1)), chapter->Name()));
}

void SceneZovePartSelect::CardClicked(ControlZovePartTrackItem& card) {
    if (!ScrollView) return;
    // A tap on the focused card enters its part, but only once the opening is over. A tap on
    // another card just moves the focus, and OnEnterFrame notices the new index.
    if (ScrollView->index == card.Index) {
        if (loaded) Start(enterPart());
        return;
    }
    ScrollView->index = card.Index;
}

// Gives null when there is no scroll view, when the index lies outside the list or when the card
// itself has gone, so callers have a single case to test.
ControlZovePartTrackItem* SceneZovePartSelect::FocusedCard() const {
    if (!ScrollView || ScrollView->index < 0 || ScrollView->index >= static_cast<int32_t>(ControlZovePartTrackItems.size())) return nullptr;
    return ControlZovePartTrackItems[static_cast<std::size_t>(ScrollView->index)].Get();
}

void SceneZovePartSelect::OnEnterFrame(float) {
    if (!loaded) return;
    ControlZovePartTrackItem* focused = FocusedCard();
    // Compares with the last target, so a change of focus starts one update instead of one per
    // frame.
    if (!focused || focused == targetItem.Get()) return;
    // Has to be set before the task starts, since targeted() and SetUITargeted read it.
    targetItem = *focused;
    Start(targeted());
}

engine::Task<void> SceneZovePartSelect::targeted() {
    SetUITargeted(true);
    if (!targetItem) co_return;
    // Cards are matched by track id, and every other card is deselected in the same pass.
    const int64_t trackID = targetItem->TrackID;
    for (const auto& card : ControlZovePartTrackItems)
        if (card) card->SetUISelected(card->TrackID == trackID);
}

void SceneZovePartSelect::ShowPartNumber(int32_t order) {
    // Order is used directly as an index into the number sprites. One outside the list leaves the
    // current sprite in place.
    if (!ImagePartNumber || order < 0 || order >= static_cast<int32_t>(PartNumbers.size())) return;
    ImagePartNumber->SetSprite(PartNumbers[static_cast<std::size_t>(order)]);
}

// Draws the panel from the target's current progress. Pass false for anim to update texts and
// groups without restarting the deco clip, as the part-clear presentation does at its end.
void SceneZovePartSelect::SetUITargeted(bool anim) {
    if (!targetItem) return;
    const Models::ZovePart& part = targetItem->ZovePart;
    const UserZovePartState state = PartState(part);
    // UNLOCKED and COMPLETABLE look the same here. Together with LOCKED and COMPLETE this leaves
    // one group showing at a time.
    const bool open = state == UserZovePartState::UNLOCKED || state == UserZovePartState::COMPLETABLE;
    const bool complete = state == UserZovePartState::COMPLETE;
    if (GroupLocked) GroupLocked->SetActive(state == UserZovePartState::LOCKED);
    if (GroupUnlocked) GroupUnlocked->SetActive(open);
    if (GroupComplete) GroupComplete->SetActive(complete);
    if (TextMessage) TextMessage->SetText(open ? L::Get("scene.noahpartselect.completemessage") : std::string());
    ShowPartNumber(part.Order);
    // The real title, artist and comment appear only for a completed part. Until then the blocked
    // versions stand in.
    if (TextTitle) TextTitle->SetText(complete ? part.Title : part.BlockedTitle);
    if (TextArtist) TextArtist->SetText(complete ? part.Artist : part.BlockedArtist);
    if (TextDescription) TextDescription->SetText(WithLineBreaks(complete ? part.Comment : part.BlockedComment));
    if (anim && animationDeco) animationDeco->AnimationInit(0.0f, std::string(DecoClip), 1.0f);
}

engine::Task<void> SceneZovePartSelect::PlayTitleBackwards() {
    if (engine::Ref<::AnimationController> title = animationTitle) {
        auto close = title->ForcePlay(-1.0f, std::string(TitleClip), true, nullptr);
        co_await close;
    }
}

engine::Task<void> SceneZovePartSelect::enterPart() {
    engine::Ref<SceneZovePartSelect> self(*this);
    if (!targetItem) co_return;
    // Copied, because the focus can move to another card or the card can go away during the waits
    // below.
    const Models::ZovePart part = targetItem->ZovePart;
    SceneManager::SetBgmPause(false);
    SceneManager::SetPreviewPause(true);
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("zoveTrackID", part.TrackID).AddData("zovePackID", zovePackID);
    auto close = PlayTitleBackwards();
    co_await close;
    if (!self) co_return;
    // Stage 0 of a part is its prologue, and story parts count from 1, so a part with Order 0
    // plays (1, 0). The stage scene opens only after this has ended.
    auto opening = StoryModeHelper::PlayStoryOnce(part.Order + 1, 0);
    co_await opening;
    if (!self) co_return;
    SceneManager::SceneTo<SceneZoveStageSelect>(std::move(parameters), SceneLoadingType::NONE);
}

void SceneZovePartSelect::ClickPlayButton() {
    if (!targetItem) return;
    const auto user = Global::User();
    const int64_t trackID = targetItem->TrackID;
    const Models::Track* track = user ? FirstOf(user->Tracks, [trackID](const Models::Track& t) { return t.TrackID == trackID; }) : nullptr;
    // Without a user or a matching track in the user's list the tap has no effect.
    if (!track) return;
    auto extra = VodiVoza::UI::SceneParameters::Create();
    // Uses the key that OnInit reads, so the pack id travels along with the play options.
    extra->AddData("zovePackID", zovePackID);
    PopupManager::ShowPopup<PopupGlobalPlayOption2>(
        PopupGlobalPlayOption2Args(std::make_shared<const Models::Track>(*track), 0, Models::PlayType::ZOVE_FREE_PLAY, this,
                                   SceneRoot::SCENE_ZOVE_PARTSELECT, std::nullopt, std::move(extra)),
        false, kPartSelectKeep);
}

engine::Task<void> SceneZovePartSelect::BackClick() {
    engine::Ref<SceneZovePartSelect> self(*this);
    SceneManager::SetBgmPause(false);
    SceneManager::SetPreviewPause(true);
    auto close = PlayTitleBackwards();
    co_await close;
    // Passes no parameters, so the chapter scene opens without its chapter-clear presentation.
    if (self) SceneManager::SceneTo<SceneZoveChapterSelect>(nullptr, SceneLoadingType::NONE);
}

engine::Task<void> SceneZovePartSelect::HomeClick() {
    engine::Ref<SceneZovePartSelect> self(*this);
    SceneManager::SetBgmPause(false);
    SceneManager::SetPreviewPause(true);
    auto close = PlayTitleBackwards();
    co_await close;
    if (self) SceneManager::SceneTo<SceneLobby>(nullptr, SceneLoadingType::NONE);
}

// The moment of the reveal: the blocked texts that PartClearAnim put up are replaced by the real
// ones. The particles play even when there is no target.
void SceneZovePartSelect::PartClearEffect() {
    if (ParticlePartClear) ParticlePartClear->Play();
    if (!targetItem) return;
    const Models::ZovePart& part = targetItem->ZovePart;
    if (TextTitle) TextTitle->SetText(part.Title);
    if (TextArtist) TextArtist->SetText(part.Artist);
    if (TextDescription) TextDescription->SetText(WithLineBreaks(part.Comment));
}

engine::Task<void> SceneZovePartSelect::PartClearAnim() {
    engine::Ref<SceneZovePartSelect> self(*this);
    SceneManager::PlaySfx("sfx/sfx_noahpartcomplete");
    if (animationDeco) animationDeco->AnimationInit(0.0f, std::string(DecoClearClip), 1.0f);
    ControlZovePartTrackItem* focused = FocusedCard();
    if (!focused) co_return;
    // OnEnterFrame doesn't pick targets until loaded is set, so the target is chosen here for
    // PartClearEffect and SetUITargeted.
    targetItem = *focused;
    const Models::ZovePart part = focused->ZovePart;
    ShowPartNumber(part.Order);
    // Shows the blocked texts without looking at the progress, so that the reveal after the delay
    // has something to change.
    if (TextTitle) TextTitle->SetText(part.BlockedTitle);
    if (TextArtist) TextArtist->SetText(part.BlockedArtist);
    if (TextDescription) TextDescription->SetText(WithLineBreaks(part.BlockedComment));
    if (TextMessage) TextMessage->SetText(std::string());

    co_await engine::Delay(RevealDelay);
    if (!self) co_return;
    // Runs while the deco clip may still be playing. The loop after it waits for that clip to end
    // before the song popup opens.
    PartClearEffect();
    while (self && self->animationDeco && self->animationDeco->IsPlaying()) co_await engine::NextFrame();
    if (!self) co_return;
    // Handed to the popup as the icon to hide while it shows. It is an empty Ref if the card has
    // gone.
    engine::Ref<engine::RectTransform> child = targetItem ? targetItem->RectChild : engine::Ref<engine::RectTransform>();
    auto track = PopupManager::ShowPopupAsync<PopupZovePartTrack>(PopupZovePartTrackArgs(part, child), false, kPartSelectKeep);
    co_await track;
    if (!self) co_return;
    // Brings the groups and texts in line with the recorded state once the popup has closed.
    SetUITargeted(false);
    // Order counts from 0, so this is the second part. The notice also depends on the stored
    // setting, and InitAsync goes on only after it has closed.
    if (part.Order == 1 && UserConfigs::ClickStoreReview.Value()) {
        auto review = PopupManager::ShowPopupAsync<PopupStoreNotice>(PopupStoreNoticeArgs(std::string()), true, kPartSelectKeep);
        co_await review;
    }
}

}  // namespace Tonvale::UI
