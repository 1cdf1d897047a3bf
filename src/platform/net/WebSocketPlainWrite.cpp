/*
 * Instantiates the writing and closing steps of the plain connection.
 */
#include "platform/net/WebSocketConnection.h"

namespace platform::websocket_detail {

template void WebSocketConnection<false>::WriteNext();
template void WebSocketConnection<false>::OnWritten(const error_code&);
template void WebSocketConnection<false>::CloseHandshake();

}  // namespace platform::websocket_detail
