// The collection walked as a player walks it against the stand-in server: from the home's collection button,
// another character's detail opened from the list and the own character's again, its reverse step readied
// with its cost line, answered yes and paid; the step's reward shows, and the pieces, the reward and the step
// the character stands at are as the server answered.

#include <gtest/gtest.h>

#include <string>

#include "e2e/GameWalk.h"
#include "features/characters/PopupReverseReady.h"
#include "features/characters/SceneCollection.h"
#include "features/characters/collection/ControlCollectionReverse.h"
#include "features/characters/collection/ControlCollectionScroll.h"
#include "features/gacha/PopupReward3.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"

namespace {

using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneCollection;

class CharactersWalk : public e2e::GameWalk {
protected:
    static bool Settled(SceneCollection& scene) {
        return !scene.IsLoading() && !scene.ControlPreventTouch->IsPreventActive() && PopupManager::Count() == 0;
    }
    // The list's entry of the character of `root`.
    static Tonvale::UI::ControlCollectionScrollItem* EntryOf(SceneCollection& scene, const std::string& root) {
        for (const auto& entry : scene.ControlCollectionScroll->controlCollectionScollItemList)
            if (entry && entry->ConstellationCharacter && entry->ConstellationCharacter->RootCharacterKey == root) return entry.Get();
        return nullptr;
    }
    // Taps the character's entry; true once its detail is shown.
    bool OpenCharacter(SceneCollection& scene, const std::string& root) {
        auto* entry = EntryOf(scene, root);
        if (!entry) return false;
        TapOn(entry->ButtonSelf->GetGameObject());
        return StepUntil([&] {
            const auto& shown = scene.ControlCollectionReverse->currentConstellationCharacter;
            return Settled(scene) && shown && shown->RootCharacterKey == root;
        });
    }
    static int32_t StepOf(const std::string& root) {
        const auto user = Tonvale::Global::User();
        for (const auto& character : *user->ConstellationCharacters) {
            if (character.RootCharacterKey != root) continue;
            for (const auto& owned : *user->UserConstellationCharacters)
                if (owned.ConstellationCharacterID == character.ID) return owned.CurrentReverse;
        }
        return -1;
    }
};

TEST_F(CharactersWalk, ACharacterOpenedFromTheCollectionTakesItsReverseStepPaidInPieces) {
    shotPrefix = "walk-characters";
    SkipFirstStartGuides();
    ASSERT_TRUE(SignInToTheHome("characterwalk", "Keeper", false)) << standIn.Log() << Where();
    const auto user = Tonvale::Global::User();
    const std::string pieces = "characterpiece.oruna", skill = "skill.rootcharacter.oruna.reverse.1";
    const int64_t piecesBefore = user->GetItemAmount(pieces);
    const int64_t skillBefore = user->GetItemAmount(skill);
    ASSERT_EQ(StepOf("rootcharacter.oruna"), 0);

    TapOn(Current<Tonvale::UI::SceneLobby>()->ControlLobbyCollectaion->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepClosingPopups([] {
        auto* scene = Current<SceneCollection>();
        return scene && Settled(*scene) && scene->ControlCollectionReverse->currentConstellationCharacter;
    })) << Where();
    auto* scene = Current<SceneCollection>();
    ASSERT_EQ(scene->ControlCollectionScroll->controlCollectionScollItemList.size(), 2u);

    // The other character's detail: not owned, so no step to take.
    ASSERT_TRUE(OpenCharacter(*scene, "rootcharacter.zove")) << Where();
    host.Step(30);
    const std::string otherName = scene->ControlCollectionReverse->TextName->GetText();
    EXPECT_FALSE(otherName.empty());
    EXPECT_FALSE(scene->RectReverseReady->GetGameObject().ActiveInHierarchy());

    // The own character's: its first step is ready.
    ASSERT_TRUE(OpenCharacter(*scene, "rootcharacter.oruna")) << Where();
    host.Step(30);
    EXPECT_NE(scene->ControlCollectionReverse->TextName->GetText(), otherName);
    ASSERT_TRUE(scene->RectReverseReady->GetGameObject().ActiveInHierarchy());
    Shot(1, "collection");

    // The step's popup shows its cost against the holding; answered yes, it is sent.
    TapOn(scene->ButtonReverseReady->GetGameObject());
    ASSERT_TRUE(StepUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupReverseReady>();
        return popup && popup->time > 0.5f && popup->ButtonReverse->Interactable();
    })) << Where();
    auto* ready = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupReverseReady>();
    ASSERT_EQ(ready->CostItemList.size(), 1u);
    EXPECT_EQ(ready->CostItemList[0]->TextAmount->GetText(), "5/5");
    Shot(2, "reverse-ready");
    TapOn(ready->ButtonReverse->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>(); })) << Where();
    host.Step(30);
    TapOn(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>()->ButtonYes->GetGameObject());

    // The step's reward, then the detail refreshed.
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupReward3>(); }, 1800)) << standIn.Log() << Where();
    auto* reward = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupReward3>();
    ASSERT_EQ(reward->RewardItemList.size(), 1u);
    EXPECT_EQ(reward->RewardItemList[0].Key(), skill);
    host.Step(60);
    Shot(3, "reverse-reward");
    ASSERT_TRUE(StepClosingPopups([&] { return Settled(*scene); })) << Where();
    EXPECT_EQ(user->GetItemAmount(pieces), piecesBefore - 5);
    EXPECT_EQ(user->GetItemAmount(skill), skillBefore + 1);
    EXPECT_EQ(StepOf("rootcharacter.oruna"), 1);
    ExpectFinished("the collection after the step");

    // The next step is offered, but waits for experience.
    ASSERT_TRUE(scene->RectReverseReady->GetGameObject().ActiveInHierarchy()) << "a second step is released";
    TapOn(scene->ButtonReverseReady->GetGameObject());
    ASSERT_TRUE(StepUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupReverseReady>();
        return popup && popup->time > 0.5f;
    })) << Where();
    EXPECT_FALSE(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupReverseReady>()->ButtonReverse->Interactable());
    ASSERT_TRUE(StepClosingPopups([&] { return Settled(*scene); })) << Where();
    EXPECT_EQ(user->GetItemAmount(pieces), piecesBefore - 5) << "nothing more is spent";
}

}  // namespace
