// The result screen's character, whose expression follows the result, and the collaboration event's
// character with its five short sequences.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "features/characters/ConstellationHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "play/result/SceneResult3.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

using Views = Story::CharacterViewHelper;

// The skin item the profile wears, or null.
const Models::Item* ResultSkinItem() {
    // Looks the item up by its key among the user's items. A missing user, a missing profile or a
    // key that matches no item all give null, and callers then fall back to the default character
    // and emotion 0.
    const auto user = Global::User();
    if (!user || !user->Profile()) return nullptr;
    const std::string& skinKey = user->Profile()->CharacterSkinKey;
    return FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == skinKey; });
}

// Places a loaded character under the pivot at its origin, scale 1.
void PlaceResultCharacter(engine::GameObject& object, engine::RectTransform* pivot) {
    // The world pose is not kept when the parent changes; the local position and scale are set
    // straight after. Without a pivot the object keeps its parent and still gets the same local
    // pose.
    if (pivot) object.SetParent(&pivot->GetGameObject(), false);
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Loads a character template and places it under the scene's pivot; null when the template is missing or
// the scene has gone meanwhile.
engine::Task<engine::Ref<ControlCharacterBase>> LoadResultCharacterView(std::string key, engine::Ref<SceneResult3> scene) {
    // The scene can be destroyed while this load is pending, so the reference is tested again
    // before any use of it.
    engine::Ref<ControlCharacterBase> view = co_await Views::InstantiateCharacter(std::move(key));
    if (!scene) {
        // With the scene gone nothing else would own the loaded object, so it is destroyed here
        // and the caller gets an empty reference.
        if (engine::GameObject* object = Views::ObjectOf(view)) engine::Destroy(object);
        co_return engine::Ref<ControlCharacterBase>();
    }
    if (Views::ObjectOf(view)) PlaceResultCharacter(*Views::ObjectOf(view), scene->RectCharacterPivot.Get());
    co_return view;
}

// The number is appended to the path as it stands: 1 plays "sfx/sfx_brambul_1". The sequences pass
// 1 to 5, one more than their index.
void PlayBrambulSound(int32_t number) { VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_brambul_" + std::to_string(number)); }

}  // namespace

// Returns the emotion index for the result character. Guests and profiles without a matching skin
// item get 0, otherwise the constellation helper decides from the skin's root character and the
// rank.
int32_t SceneResult3::TryConstellationEmotion(int32_t rank) const {
    const auto user = Global::User();
    if (!user || user->IsGuest) return 0;
    const Models::Item* skin = ResultSkinItem();
    int32_t index = skin ? Helper::ConstellationHelper::GetConstellationResultEmotion(skin->RootCharacterKey, rank) : 0;
    // This comes after the lookup so that it overrides it: on that day a full combo or perfect
    // clear shows the sad expression whatever the rank gave.
    if (isAprilFoolsDay && (endState == IngameEndState::FULLCOMBO_CLEAR || endState == IngameEndState::PERFECT_CLEAR))
        index = CharacterSadIndex;
    return index;
}

// Loads the character for the worn skin, replaces the previous one and leaves it transparent for
// CharacterMove to fade in. In the event the second character is loaded afterwards.
engine::Task<void> SceneResult3::RefreshCharacter() {
    engine::Ref<SceneResult3> self = this;
    const Models::Item* skin = ResultSkinItem();
    // The key is copied into a string before the wait, so the item pointer is not needed once the
    // load has begun.
    const std::string key = skin ? engine::strings::ToLowerInvariant(skin->Key) : std::string(DefaultCharacterKey);
    engine::Ref<ControlCharacterBase> view = co_await LoadResultCharacterView(key, self);
    if (!self) co_return;
    if (Views::ObjectOf(view)) {
        // The old character goes only when the new one exists, so a failed load leaves the
        // previous character and its rect in place.
        if (engine::GameObject* old = Views::ObjectOf(ControlCharacter)) engine::Destroy(old);
        ControlCharacter = view;
        RectCharacterMain = engine::RectTransformOf(*Views::ObjectOf(view));
        Views::Setup(view, std::string(), TryConstellationEmotion(rankIndex), true);
        // The starting colour is fully transparent; CharacterMove later brings it to white.
        Views::SetCharacterAndDecorationColor(view, Util::ColorTransparentWhite);
    }
    if (IsBrambulEvent) co_await AddBrambul();
}

// Starts the entrance and returns without waiting for it. RefreshCharacter has to finish first,
// since it sets the character that is faded and the one BrambulMove animates.
void SceneResult3::CharacterMove() {
    if (Views::ObjectOf(ControlCharacter))
        VodiVoza::LoomTaskExtension::Run(Views::FadeShowCharacterAndDecoration(Views::AsView(ControlCharacter), engine::Color::White(), 0.3f, true),
                                         VodiVoza::LoomTaskLevel::LEVEL_0);
    if (IsBrambulEvent) VodiVoza::LoomTaskExtension::Run(BrambulMove(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// Prepares the event character, hidden, together with the music clip that BrambulMove switches to.
engine::Task<void> SceneResult3::AddBrambul() {
    engine::Ref<SceneResult3> self = this;
    // Chosen before the load, so it is set even if the character fails to load. The same number
    // selects the sequence in BrambulMove and is passed to Setup below.
    BrambulIndex = engine::Random::Range(0, 5);
    engine::Ref<ControlCharacterBase> view = co_await LoadResultCharacterView(engine::strings::ToLowerInvariant(brambul), self);
    if (!self) co_return;
    if (Views::ObjectOf(view)) {
        CharacterBrambulView = view;
        RectBrambul = engine::RectTransformOf(*Views::ObjectOf(view));
        // Stays inactive until its sequence has put it at a starting position; otherwise it would
        // be seen at the pivot beforehand.
        Views::ObjectOf(view)->SetActive(false);
        Views::Setup(view, std::string(), BrambulIndex, false);
    }
    clipBrambulBGM = VodiVoza::UI::SceneManager::GetClipBGM(std::string(BrambulBgmPath));
}

// Builds one timeline in seconds from the chosen sequence, adds the music change shared by all of
// them, then waits for its end. Either character may be missing: its steps are left out, while
// sounds and music still run.
engine::Task<void> SceneResult3::BrambulMove() {
    engine::Ref<SceneResult3> self = this;
    engine::Sequence sequence = engine::tweens::NewSequence();
    engine::RectTransform* main = RectCharacterMain.Get();
    engine::RectTransform* collab = RectBrambul.Get();
    engine::Ref<ControlCharacterBase> collabView = CharacterBrambulView;
    // Defaults used by sequences that don't set their own: the old music starts to fade at 0.4 s
    // and the new clip starts at 1.3 s.
    float fadeTime = 0.4f;
    float musicTime = 1.3f;
    // Captures the sequence by reference, which holds because the helper is called only while this
    // coroutine's frame exists.
    const auto at = [&sequence](float seconds, std::function<void()> call) { sequence.InsertCallback(seconds, std::move(call)); };
    // Tests the character again when the effect fires, since that can be well after the timeline
    // was built.
    const auto effect = [collabView](int32_t index) {
        if (Views::ObjectOf(collabView)) VodiVoza::LoomTaskExtension::Run(Views::DoCharacterEffect(collabView, "go", index), VodiVoza::LoomTaskLevel::LEVEL_0);
    };
    const auto hideMain = [main] {
        if (main) main->GetGameObject().SetActive(false);
    };
    // Sequences 0 and 3: the collaboration character pops in behind, wobbling, and the result character
    // spins away.
    const auto spinAway = [&](engine::Vector3 start, int32_t sound, float spinTime, engine::Vector3 away) {
        at(0.2f, [sound] { PlayBrambulSound(sound); });
        if (collab) {
            collab->GetGameObject().SetAsFirstSibling();
            collab->SetLocalPosition(start);
            collab->SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, 5.0f}));
            collab->SetLocalScale({0.0f, 0.0f, 0.0f});
            collab->GetGameObject().SetActive(true);
            // Called directly, so the effect starts as the timeline is built; sequences 1 and 2
            // schedule theirs at 0.8 s and 0.6 s.
            effect(0);
            // Swings between 5 and -5 degrees, 0.01 s each way. It loops without end, so it is
            // kept out of the sequence, whose completion is awaited below, and is killed by the
            // callback at 0.7 s.
            auto wobble = engine::tweens::LocalRotate(*collab, {0.0f, 0.0f, -5.0f}, 0.01f).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(*collab);
            sequence.Insert(0.4f, engine::tweens::LocalMove(*collab, {0.0f, 0.0f, 0.0f}, 0.2f));
            sequence.Insert(0.4f, engine::tweens::Scale(*collab, 1.0f, 0.2f));
            at(0.7f, [wobble] { wobble.Kill(); });
            // Runs from 0.6 to 0.8 s, outlasting the wobble by 0.1 s, so the character ends
            // upright.
            sequence.Insert(0.6f, engine::tweens::LocalRotate(*collab, {0.0f, 0.0f, 0.0f}, 0.2f));
        }
        if (main) {
            // FastBeyond360 makes it turn the whole 4800 degrees, 13 turns and a third, instead of
            // taking the shortest way to that angle.
            sequence.Insert(0.6f, engine::tweens::LocalRotate(*main, {0.0f, 0.0f, 4800.0f}, spinTime, engine::RotateMode::FastBeyond360));
            sequence.Insert(0.6f, engine::tweens::LocalMove(*main, away, spinTime));
        }
        // Hidden as soon as the spin ends: at 2.6 s in sequence 0, whose spin lasts 2 s, and at
        // 1.6 s in sequence 3, whose spin lasts 1 s.
        at(0.6f + spinTime, hideMain);
    };
    switch (BrambulIndex) {
        case 0: spinAway({300.0f, 450.0f, 0.0f}, 1, 2.0f, {-2400.0f, -1500.0f, 0.0f}); break;
        case 1:
            // The last movement ends at 2.4 s, so the new music starts just after the character
            // has settled.
            musicTime = 2.5f;
            if (collab) {
                collab->GetGameObject().SetSiblingIndex(1);
                collab->SetLocalPosition({0.0f, -800.0f, 0.0f});
                collab->SetLocalRotation(engine::Quaternion::Identity());
                collab->SetLocalScale({1.2f, 1.2f, 1.2f});
                collab->GetGameObject().SetActive(true);
                sequence.Insert(0.4f, engine::tweens::LocalMoveY(*collab, 0.0f, 0.4f));
                at(0.8f, [effect] { effect(1); });
                sequence.Insert(0.8f, engine::tweens::LocalMoveX(*collab, -4000.0f, 0.4f).SetEase(engine::Ease::InBack));
                // Out at x -4000 it is shrunk to 0.3 and mirrored by the negative x scale, then
                // crosses to 800 between 1.2 and 2.0 s.
                at(1.2f, [collab] {
                    collab->SetLocalPosition({-4000.0f, 345.0f, 0.0f});
                    collab->SetLocalScale({-0.3f, 0.3f, 1.0f});
                });
                sequence.Insert(1.2f, engine::tweens::LocalMoveX(*collab, 800.0f, 0.8f));
                // Jumps to x 1000 at full size and unmirrored, and slides back to the centre by
                // 2.4 s.
                at(2.0f, [collab] {
                    collab->SetLocalPosition({1000.0f, 0.0f, 0.0f});
                    collab->SetLocalScale({1.0f, 1.0f, 1.0f});
                });
                sequence.Insert(2.0f, engine::tweens::LocalMoveX(*collab, 0.0f, 0.4f).SetEase(engine::Ease::OutCubic));
            }
            at(0.2f, [] { PlayBrambulSound(2); });
            if (main) {
                // Ends tweens still running on the result character, so they don't compete with
                // the moves that follow.
                at(0.4f, [main] { engine::TweenManager::Kill(*main); });
                // Lifted by 0.8 s (0.6667 + 0.1333), just as the collaboration character starts
                // left. Both then travel to x -4000 with the same time and ease, as if one carried
                // the other off.
                sequence.Insert(0.6667f, engine::tweens::LocalMoveY(*main, 175.0f, 0.1333f));
                sequence.Insert(0.8f, engine::tweens::LocalMoveX(*main, -4000.0f, 0.4f).SetEase(engine::Ease::InBack));
            }
            break;
        case 2:
            fadeTime = 0.0f;
            musicTime = 1.5f;
            if (collab) {
                collab->GetGameObject().SetAsFirstSibling();
                collab->SetLocalPosition({-2000.0f, 0.0f, 0.0f});
                collab->SetLocalRotation(engine::Quaternion::Identity());
                collab->SetLocalScale({1.0f, 1.0f, 1.0f});
                collab->GetGameObject().SetActive(true);
                // Widens while it waits at x -2000 and is done at 0.8 s, when the slide to the
                // centre begins.
                sequence.Insert(0.0f, engine::tweens::SizeDelta(*collab, {8500.0f, 2048.0f}, 0.8f));
                at(0.6f, [effect] { effect(2); });
                sequence.Insert(0.8f, engine::tweens::LocalMoveX(*collab, 0.0f, 0.4f));
                at(1.2f, [collabView] {
                    Views::ActionEmotion(collabView, 2);
                });
            }
            at(0.2f, [] { PlayBrambulSound(3); });
            // Pushed to x 1000 between 0.6 and 1.0 s; unlike the other sequences, this one doesn't
            // move it far away or hide it.
            if (main) sequence.Insert(0.6f, engine::tweens::LocalMoveX(*main, 1000.0f, 0.4f));
            break;
        case 3:
            musicTime = 1.1f;
            spinAway({-600.0f, 450.0f, 0.0f}, 4, 1.0f, {2400.0f, -1500.0f, 0.0f});
            break;
        case 4:
            if (collab) {
                collab->GetGameObject().SetSiblingIndex(1);
                collab->SetLocalPosition({0.0f, 2000.0f, 0.0f});
                collab->GetGameObject().SetActive(true);
                sequence.Insert(0.4f, engine::tweens::LocalMoveY(*collab, 0.0f, 0.4f));
                // Landing: over the last 0.2 s of the fall it dips to -50 and squashes to 1.2 by
                // 0.8, then regains height and shape from 0.8 to 1.0 s.
                sequence.Insert(0.6f, engine::tweens::LocalMoveY(*collab, -50.0f, 0.2f));
                sequence.Insert(0.6f, engine::tweens::Scale(*collab, {1.2f, 0.8f, 1.0f}, 0.2f));
                sequence.Insert(0.8f, engine::tweens::LocalMoveY(*collab, 0.0f, 0.2f));
                sequence.Insert(0.8f, engine::tweens::Scale(*collab, 1.0f, 0.2f));
            }
            at(0.6f, [] { PlayBrambulSound(5); });
            if (main) {
                // Flattened to zero height by 0.8 s, while the other character is squashed, and
                // made inactive at 1.0 s.
                sequence.Insert(0.7f, engine::tweens::Scale(*main, {1.5f, 0.0f, 1.0f}, 0.1f));
                sequence.Insert(0.7f, engine::tweens::LocalMoveY(*main, -150.0f, 0.1f));
            }
            at(1.0f, hideMain);
            break;
        // An index outside 0 to 4 shows no movement; only the music changes.
        default:
            fadeTime = 0.0f;
            musicTime = 0.3f;
            break;
    }
    // The fade lasts 0.3 s, and musicTime is never less than fadeTime + 0.3, so the old music is
    // silent before the new clip starts. The default case is the tightest: 0 + 0.3 = 0.3.
    at(fadeTime, [] { VodiVoza::LoomTaskExtension::Run(VodiVoza::UI::SceneManager::SetBgmFade(0.0f, 0.3f), VodiVoza::LoomTaskLevel::LEVEL_0); });
    // A local share of the clip lets the callback hold it without reaching into the scene.
    std::shared_ptr<engine::AudioClip> clip = clipBrambulBGM;
    at(musicTime, [clip] {
        VodiVoza::LoomTaskExtension::Run(VodiVoza::UI::SceneManager::SetBgmFade(UserConfigs::PlayBgm.Value(), 0.1f),
                                         VodiVoza::LoomTaskLevel::LEVEL_0);
        VodiVoza::UI::SceneManager::PlayBGMClip(clip);
    });
    // Makes the scene the sequence's target, so the sequence can be killed through it.
    sequence.SetTarget(*this);
    co_await sequence.AsTween().WaitForCompletion();
    // Left until the whole timeline is over, and skipped if the scene went away during the wait.
    if (self) SetBlind(false);
}

}  // namespace Tonvale::UI
