/*
 * Fills one row from a connection record and works out whether its exchange is open.
 * InitConnection stores the record and short keys, then picks State from ownership and goals, and
 * that State drives the lock text, the lock object and the icon variant. The icon comes last
 * because it is the part that suspends, so the rest of the row is set before the wait. A press
 * reads what InitConnection stored and hands the row to the panel.
 */
#include "features/characters/constellation/ControlConstellConnectionItem.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/ConstellationHelper.h"
#include "features/characters/collection/ControlCollectionStoryItems.h"
#include "features/characters/constellation/ControlConstellCharacterInfo.h"
#include "features/characters/constellation/SceneConstellation4.h"
#include "frame/localisation/L.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/util/Global.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/ConstellationCharacter.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using Helper::CollectionConnectionState;

void ControlConstellConnectionItem::Awake() {
    if (!ButtonSelf) return;
    AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClickButtonSelf(); }));
}

void ControlConstellConnectionItem::SetBadge(bool on) {
    if (ImageBadge) ImageBadge->GetGameObject().SetActive(on);
}

engine::Task<void> ControlConstellConnectionItem::InitConnection(engine::Ref<ControlConstellCharacterInfo> characterinfo, int32_t listIndex,
                                                                 Models::CharacterConnection connection, std::function<void()> onFinish) {
    // Taken before the first suspension: the row can be destroyed while the icon loads, and after
    // that only this reference may be tested, not the members.
    engine::Ref<ControlConstellConnectionItem> self = this;
    CharacterInfo = characterinfo;
    index = listIndex;
    Connection = std::make_shared<const Models::CharacterConnection>(connection);
    CharacterKey = std::string(Helper::CharacterHelper::CharacterWord(connection.RootCharacterKey));
    ConnectionCharacterKey = std::string(Helper::CharacterHelper::CharacterWord(connection.ConnectionKey));
    // A reused row may still carry a position or title colour from earlier use, so both are reset
    // here.
    if (RectMain) RectMain->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (TextDestinyTitle) {
        TextDestinyTitle->SetText(L::Get("character." + ConnectionCharacterKey));
        TextDestinyTitle->color = engine::Color::White();
    }
    // The panel's character comes first: "oruna" with a connected "b" gives "oruna-b", and
    // swapping the two would name a different group.
    DialogueMajorPartKey = engine::Format("{0}-{1}", CharacterKey, ConnectionCharacterKey);

    const auto user = Global::User();
    // Ownership is asked with the prefixed key, so the short key "oruna" becomes
    // "rootcharacter.oruna". Without a user nothing counts as owned.
    const auto owns = [&user](const std::string& word) { return user && Helper::CharacterRecords::OwnedOfRoot(*user, "rootcharacter." + word); };
    // The first unmet condition wins. If both characters are missing, the row asks for the panel's
    // character; the goals are compared only once both are owned.
    if (!owns(CharacterKey)) {
        State = CollectionConnectionState::NEED_UNLOCK;
    } else if (!owns(ConnectionCharacterKey)) {
        State = CollectionConnectionState::NEED_CHARACTER;
    } else {
        // The constellation character currently open in the panel is the one measured; the
        // record's own ID is the fallback when the panel has none.
        const int64_t panelCharacter =
            characterinfo && characterinfo->CurrentConstellationCharacter ? characterinfo->CurrentConstellationCharacter->ID : connection.ConstellationCharacterID;
        State = Helper::ConstellationHelper::IsConstellationReverseFromTarget(panelCharacter, connection.GoalAwaken, connection.GoalReverse)
                    ? CollectionConnectionState::UNLOCK
                    : CollectionConnectionState::NEED_REVERSE;
    }
    // An index outside the flag list means no badge: with 3 flags, both -1 and 3 give false.
    const bool isNew = characterinfo && listIndex >= 0 && static_cast<size_t>(listIndex) < characterinfo->ConnectionNewList.size() &&
                       characterinfo->ConnectionNewList[static_cast<size_t>(listIndex)];
    SetBadge(isNew);

    std::string lock;
    // UNLOCK leaves the text empty, which also clears what a reused row showed before. The two
    // ownership cases share one phrase and differ only in the character named.
    switch (State) {
        case CollectionConnectionState::UNLOCK: break;
        case CollectionConnectionState::NEED_UNLOCK:
            lock = L::Get("scene.constellation.connection.needunlock", L::Get("character." + CharacterKey));
            break;
        case CollectionConnectionState::NEED_CHARACTER:
            lock = L::Get("scene.constellation.connection.needunlock", L::Get("character." + ConnectionCharacterKey));
            break;
        case CollectionConnectionState::NEED_REVERSE: lock = CollectionGoalLockText(connection.GoalAwaken, connection.GoalReverse); break;
    }
    if (TextLock) TextLock->SetText(lock);
    if (RectLock) RectLock->GetGameObject().SetActive(State != CollectionConnectionState::UNLOCK);

    if (characterinfo && characterinfo->Constellation) {
        engine::Ref<CImage> icon = ImageIcon;
        // An open row for "oruna" loads "connection.oruna.on"; the three locked states share the
        // "off" picture.
        const std::string key = engine::Format("connection.{0}.{1}", ConnectionCharacterKey, State == CollectionConnectionState::UNLOCK ? "on" : "off");
        // The callback holds the image reference rather than the row, and tests it before use. A
        // null sprite leaves the current picture in place.
        auto load = characterinfo->Constellation->LoadAssetSprite(key, [icon](std::shared_ptr<engine::Sprite> sprite) {
            if (icon && sprite) icon->SetSprite(std::move(sprite));
        });
        co_await load;
        // For a destroyed row the task ends here and onFinish is not called.
        if (!self) co_return;
    }
    if (onFinish) onFinish();
}

void ControlConstellConnectionItem::ClickButtonSelf() {
    // State is not tested here, so a locked row also sends the event and reaches the panel.
    if (Connection) AmplitudeManager::Send(AmplitudeEventStoryView(Connection->ConnectionKey, "constellconnection"));
    if (CharacterInfo) CharacterInfo->RunPanelTask(CharacterInfo->ClickButtonConnectionItem(this));
}

}  // namespace Tonvale::UI
