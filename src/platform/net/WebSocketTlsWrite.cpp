/*
 * Instantiates the writing and closing steps of the TLS connection.
 */
#include "platform/net/WebSocketConnection.h"

namespace platform::websocket_detail {

template void WebSocketConnection<true>::WriteNext();
template void WebSocketConnection<true>::OnWritten(const error_code&);
template void WebSocketConnection<true>::CloseHandshake();

}  // namespace platform::websocket_detail
