/*
 * Instantiates the upgrade step of the plain connection by itself.
 */
#include "platform/net/WebSocketConnection.h"

namespace platform::websocket_detail {

template void WebSocketConnection<false>::Upgrade();

}  // namespace platform::websocket_detail
