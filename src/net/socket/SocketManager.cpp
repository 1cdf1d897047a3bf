/*
 * Publishes the live component through a static reference that Awake sets and OnDestroy clears.
 */
#include "net/socket/SocketManager.h"

#include "platform/net/SocketIOClient.h"

namespace Tonvale {

engine::Ref<SocketManager> SocketManager::instance;

SocketManager* SocketManager::Instance() { return instance.Get(); }

platform::SocketIOClient* SocketManager::GetSocket() const { return socket.Get(); }

void SocketManager::Awake() { instance = this; }

void SocketManager::OnDestroy() {
    // An instance that has since taken over must stay registered.
    if (instance.Get() == this) instance = {};
}

}  // namespace Tonvale
