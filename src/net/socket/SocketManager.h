#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace platform {
class SocketIOClient;
}

namespace Tonvale {

class SocketIOBase;

// The root's holder of the game's one Socket.IO client, which every friend-room connection uses in turn.
class SocketManager : public engine::Component {
public:
    // The live instance, or null when the root has none.
    static SocketManager* Instance();
    platform::SocketIOClient* GetSocket() const;

    // Set by the root template.
    engine::Ref<platform::SocketIOClient> socket;
    // The connection whose handlers the client holds now; only it may close the client.
    const SocketIOBase* Owner = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<SocketManager> instance;
};

}  // namespace Tonvale
