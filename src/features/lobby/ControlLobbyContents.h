#pragma once

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
#include "features/lobby/ControlLobbyContentBase.h"

namespace engine {
class RectTransform;
}

// The fourteen content buttons of the home scene. Most hand their content type to the home scene; the
// friend, mail, notice and mission buttons open their own popup and redraw their badge when it closes.
namespace Tonvale::UI {

class CRichText;

// A guest may play without records after a warning; the badge marks new songs.
class ControlLobbyFreePlay : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override;
    void RefreshContent() override;
};

// Routes to the friend rooms unless the server has switched friend play off.
class ControlLobbyMultiPlay : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override;
};

// The buttons below whose press is the plain one.
class ControlLobbyStoryMode : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override { return PlainPress(); }
    void RefreshContent() override;
};

class ControlLobbyStageMode : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override { return PlainPress(); }
    void RefreshContent() override;
};

class ControlLobbyWish : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override { return PlainPress(); }
    void RefreshContent() override;
};

class ControlLobbyDarkArea : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override { return PlainPress(); }
    void RefreshContent() override;
};

class ControlLobbyZuzuLab : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override { return PlainPress(); }
    void RefreshContent() override;
};

class ControlLobbyCollectaion : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override { return PlainPress(); }
    void RefreshContent() override;
    // Never written.
    engine::Ref<CRichText> TextCount;
};

class ControlLobbyShop : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override { return PlainPress(); }
    void RefreshContent() override;
};

class ControlLobbyAchievement : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override { return PlainPress(); }
    void RefreshContent() override;
    engine::Ref<CRichText> TextRewardCount;
};

class ControlLobbyADPlay : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override { return PlainPress(); }
};

class ControlLobbyCommunity : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override { return PlainPress(); }
};

// Opens the mailbox itself.
class ControlLobbyMail : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override;
    void RefreshContent() override;
};

// Opens the notices itself.
class ControlLobbyNotice : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override;
    void RefreshContent() override;
};

// Opens the friend list itself; its count adds a new friend request to the unread mails.
class ControlLobbyFriend : public ControlLobbyContentBase {
public:
    engine::Task<void> ButtonPressedAsync() override;
    void RefreshContent() override;
    engine::Ref<CRichText> TextCount;
};

// Opens the daily missions itself; its icon wiggles while the attendance reward waits.
class ControlLobbyPeriodicMission : public ControlLobbyContentBase {
public:
    static constexpr float WAIT_DURATION = 0.5f;
    static constexpr float SPIN_DURATION = 0.08f;
    static constexpr float JUMP_DURATION = 0.1f;

    engine::Task<void> ButtonPressedAsync() override;
    void RefreshContent() override;

    engine::Ref<engine::RectTransform> RectIcon;
    // The wiggle; empty while it is off.
    engine::Sequence seq;

protected:
    void OnDestroy() override;

private:
    void StopWiggle();
};

}  // namespace Tonvale::UI
