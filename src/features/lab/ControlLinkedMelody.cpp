/*
 * Runs a panel of track cards for either a lab product or a lab mission. Setup looks up the track
 * IDs, reuses or creates cards, and chooses the first target. From then on the scroll view's index
 * drives everything: a tap on a card just changes that index, and the frame update notices the new
 * card, marks it and requests its preview. The stored category and ID later decide the price and
 * play type when the play button is pressed. Preview downloads overlap freely, so the last wanted
 * file name decides which one may be heard.
 */
#include "features/lab/ControlLinkedMelody.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "features/lab/ControlLinkedMelodyTrackItem.h"
#include "features/lab/LabCardParts.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Track.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/play/PlayType.h"
#include "models/items/RewardItem.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "ui/kit/scroll/UIExtendScrollViewFitCenterBig.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace VodiVoza::UI {

namespace {

using Tonvale::Models::ZuzuLabCategory;
using Tonvale::UI::ControlLinkedMelodyTrackItem;

// Returns a copy, so the caller's list stays unchanged while setup is suspended, whatever happens
// to the user data. A missing user, an unknown ID or another category gives an empty list, which
// leads to a panel without cards.
std::vector<int64_t> LinkedTrackIDsOf(int64_t id, ZuzuLabCategory category) {
    const auto user = Tonvale::Global::User();
    if (!user) return {};
    if (category == ZuzuLabCategory::LAB_MISSION) {
        const auto* mission = Tonvale::FirstOf(user->LabMissions, [&](const Tonvale::Models::LabMission& m) { return m.LabMissionID == id; });
        return mission ? mission->CurationTrackIDs : std::vector<int64_t>();
    }
    if (category == ZuzuLabCategory::LAB_PRODUCT) {
        const auto* product = Tonvale::FirstOf(user->LabProducts, [&](const Tonvale::Models::LabProduct& p) { return p.LabProductID == id; });
        return product ? product->LinkedTracksIDs : std::vector<int64_t>();
    }
    return {};
}

}  // namespace

void ControlLinkedMelody::Awake() {
    // The first and the last card can reach the centre.
    if (ScrollView && ScrollViewContent && TrackItemTemplate) {
        const float list = engine::RectTransformOf(ScrollView->GetGameObject())->SizeDelta().x;
        const float card = engine::RectTransformOf(TrackItemTemplate->GetGameObject())->SizeDelta().x;
        // The list's size delta is added to the converted screen width, which gives the list's
        // width when it is stretched across that width. With a width of 1280, a delta of -80 and a
        // card of 300, each side gets (1280 - 80 - 300) / 2 = 450.
        const auto side = static_cast<int32_t>((Tonvale::Util::convertedWidth + list - card) / 2.0f);
        ScrollViewContent->padding.left = side;
        ScrollViewContent->padding.right = side;
    }
    if (ButtonBack)
        AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) { GetGameObject().SetActive(false); }));
}

// Paired with OnDisable: the pause set here is lifted when the panel is hidden, after the preview
// has been cleared.
void ControlLinkedMelody::OnEnable() { SceneManager::SetBgmPause(true); }

void ControlLinkedMelody::OnDisable() {
    Tonvale::UI::LabCards::ClearPreview();
    SceneManager::SetBgmPause(false);
}

engine::Task<void> ControlLinkedMelody::SetupAsync(int64_t id, ZuzuLabCategory listCategory) {
    engine::Ref<ControlLinkedMelody> self(*this);
    category = listCategory;
    // Kept for StartPlay, which needs the mission's ID to find its price.
    setupID = id;
    const std::vector<int64_t> trackIDs = LinkedTrackIDsOf(id, listCategory);
    const auto meta = Tonvale::Global::MetaData();
    if (TextSub)
        TextSub->SetText(Tonvale::L::Get("scene.rozezuz.linkedmelody.detail", Tonvale::L::Get("word.energy"), meta ? meta->LinkedMelodyPrice : 0));

    engine::GameObject* content = ScrollViewContent ? &ScrollViewContent->GetGameObject() : nullptr;
    // The pool of cards only grows; later setups reuse what is there. The click is subscribed
    // once, at creation, because the card stays in the list and its handler reads the card's
    // current Index.
    while (ControlLinkedMelodyTrackItems.size() < trackIDs.size() && TrackItemTemplate && content) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(TrackItemTemplate->GetGameObject(), content);
        copy->GetTransform().SetLocalPosition(engine::Vector3{0, 0, 0});
        copy->GetTransform().SetLocalScale(engine::Vector3::One());
        copy->GetTransform().SetLocalEulerAngles(engine::Vector3{0, 0, 0});
        engine::Ref<ControlLinkedMelodyTrackItem> card = copy->GetComponent<ControlLinkedMelodyTrackItem>();
        if (auto* button = copy->GetComponent<Tonvale::UI::CButton>())
            AddSubscription(button->OnClickAsObservable().Subscribe([this, card](const engine::Unit&) {
                if (card && ScrollView) ScrollView->index = card->Index;
            }));
        // Added even when the copy lacks the component, so the loop still comes to an end. This is
        // why later code tests the entries for null.
        ControlLinkedMelodyTrackItems.push_back(card);
    }
    // Hides cards left over from a longer list. With 5 cards and 3 track IDs, cards 3 and 4 are
    // switched off and itemCount becomes 3.
    for (size_t i = trackIDs.size(); i < ControlLinkedMelodyTrackItems.size(); ++i)
        if (ControlLinkedMelodyTrackItems[i]) ControlLinkedMelodyTrackItems[i]->GetGameObject().SetActive(false);
    // The smaller count matters when the template or content is not set: the loop above then adds
    // nothing, and there may be fewer cards than tracks.
    itemCount = static_cast<int32_t>(std::min(trackIDs.size(), ControlLinkedMelodyTrackItems.size()));
    for (int32_t i = 0; i < itemCount; ++i) {
        const auto card = ControlLinkedMelodyTrackItems[static_cast<size_t>(i)];
        if (!card) continue;
        card->GetGameObject().SetActive(true);
        // The cards are set up one after another, and the panel may be destroyed during any of
        // these waits. The point 0 puts the largest scale at the middle of the screen.
        co_await card->SetupAsync(trackIDs[static_cast<size_t>(i)], i, 0.0f);
        if (!self) co_return;
    }

    // Replaces the subscription of an earlier setup, so one press opens one popup.
    clickLink.Dispose();
    if (ButtonLink) clickLink = ButtonLink->OnClickAsObservable().Subscribe([this](const engine::Unit&) { StartPlay(); });

    loaded = true;
    if (ScrollView && itemCount > 0) {
        // The scroll position survives from the previous list and is brought into range: index 4
        // with 3 cards becomes 2. Setting the target here also keeps Update from treating the
        // opening card as a change and playing the selection sound.
        ScrollView->index = std::clamp(ScrollView->index, 0, itemCount - 1);
        targetItem = ControlLinkedMelodyTrackItems[static_cast<size_t>(ScrollView->index)];
    } else {
        targetItem = nullptr;
    }
    // A hidden panel appears after its cards have been set up and before the first preview is
    // requested.
    GetGameObject().SetActive(true);
    Targeted(false);
}

void ControlLinkedMelody::Update() {
    if (!loaded || !ScrollView || itemCount == 0) return;
    const int32_t index = std::clamp(ScrollView->index, 0, itemCount - 1);
    const auto card = ControlLinkedMelodyTrackItems[static_cast<size_t>(index)];
    // Compares the card itself with the current target, so the work below happens once per change
    // and not on each frame.
    if (card.Get() == targetItem.Get()) return;
    // The sound belongs to a move from one card to another; going from no target to the first one
    // stays silent.
    const bool hadTarget = static_cast<bool>(targetItem);
    targetItem = card;
    Targeted(hadTarget);
}

void ControlLinkedMelody::Targeted(bool sfx) {
    if (!targetItem) return;
    for (int32_t i = 0; i < itemCount; ++i) {
        const auto& card = ControlLinkedMelodyTrackItems[static_cast<size_t>(i)];
        // Cards are matched by track ID, so two cards with the same track are both marked.
        if (card) card->SetUISelected(card->TrackID == targetItem->TrackID);
    }
    const auto user = Tonvale::Global::User();
    const int64_t trackID = targetItem->TrackID;
    const auto* track = user ? Tonvale::FirstOf(user->Tracks, [&](const Tonvale::Models::Track& t) { return t.TrackID == trackID; }) : nullptr;
    if (track) StartTask(LoadAudio(track->AudioPreviewFileName));
    if (sfx) SceneManager::PlaySfx("sfx/sfx_mission_select");
}

engine::Task<void> ControlLinkedMelody::LoadAudio(std::string fileName) {
    engine::Ref<ControlLinkedMelody> self(*this);
    // Set before any wait, so a newer call takes over from downloads still running. If B is wanted
    // while A loads, A fails the comparison below when it arrives.
    wantedPreview = fileName;
    if (const auto pooled = AudioPool.find(fileName); pooled != AudioPool.end()) {
        SceneManager::PlayPreview(pooled->second);
        co_return;
    }
    auto clip = co_await Tonvale::UI::LabCards::LoadPreview(engine::Ref<engine::Component>(*this), fileName);
    if (!self) co_return;
    if (!clip) {
        // A failed download silences the preview just when its file is still wanted. Nothing is
        // stored for it, so centring the card again starts a new attempt.
        if (wantedPreview == fileName) Tonvale::UI::LabCards::ClearPreview();
        co_return;
    }
    // Stored before the move below, which leaves the local pointer empty.
    AudioPool[fileName] = clip;
    // A preview that arrives after another card was centred is kept but not played.
    if (wantedPreview == fileName) SceneManager::PlayPreview(std::move(clip));
}

// Opens the play popup for the centred track, with the price taken from the category. Without a
// user, a target or a known track nothing opens.
void ControlLinkedMelody::StartPlay() {
    const auto user = Tonvale::Global::User();
    if (!user || !targetItem) return;
    const int64_t trackID = targetItem->TrackID;
    const auto* track = Tonvale::FirstOf(user->Tracks, [&](const Tonvale::Models::Track& t) { return t.TrackID == trackID; });
    if (!track) return;
    std::optional<Tonvale::Models::RewardItem> price;
    Tonvale::Models::PlayType playType = Tonvale::Models::PlayType::FREE_PLAY;
    if (category == ZuzuLabCategory::LAB_PRODUCT) {
        const auto meta = Tonvale::Global::MetaData();
        // The same metadata price as in the panel's label, with the same fallback to 0 when there
        // is no metadata.
        price.emplace("energy.green", meta ? meta->LinkedMelodyPrice : 0);
        playType = Tonvale::Models::PlayType::ROZEZUZ_LINKED_MELODY;
    } else if (category == ZuzuLabCategory::LAB_MISSION) {
        // A mission carries its own currency and price. If it is no longer in the user's list, no
        // popup opens, since there is no price to show.
        const auto* mission = Tonvale::FirstOf(user->LabMissions, [&](const Tonvale::Models::LabMission& m) { return m.LabMissionID == setupID; });
        if (!mission) return;
        price.emplace(mission->MoneyType, mission->Price);
        playType = Tonvale::Models::PlayType::ROZEZUZ_CURATION;
    } else {
        return;
    }
    // The popup gets its own copy of the track, so it does not depend on the entry in the user's
    // list staying in place.
    Tonvale::UI::PopupManager::ShowPopup<Tonvale::UI::PopupGlobalPlayOption2>(
        Tonvale::UI::PopupGlobalPlayOption2Args(std::make_shared<const Tonvale::Models::Track>(*track), 0, playType, this,
                                                Tonvale::SceneRoot::SCENE_ROZEZUZ_LINKEDMELODY, price, nullptr),
        true, IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace VodiVoza::UI
