/*
 * Instantiates the upgrade step of the TLS connection by itself.
 */
#include "platform/net/WebSocketConnection.h"

namespace platform::websocket_detail {

template void WebSocketConnection<true>::Upgrade();

}  // namespace platform::websocket_detail
