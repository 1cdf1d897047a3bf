/*
 * Instantiates the opening and reading steps of the plain connection, and provides the factory
 * that builds one without starting it.
 */
#include "platform/net/WebSocketConnection.h"

namespace platform::websocket_detail {

template void WebSocketConnection<false>::Start();
template void WebSocketConnection<false>::OnResolved(const error_code&, const Resolver::results_type&);
template void WebSocketConnection<false>::OnConnected(const error_code&);
template bool WebSocketConnection<false>::PrepareTls();
template void WebSocketConnection<false>::ReadNext();
template void WebSocketConnection<false>::OnRead(const error_code&);

}  // namespace platform::websocket_detail

namespace platform {

std::shared_ptr<WebSocketTransport> OpenPlainWebSocket(boost::asio::io_context& io, SocketEndpoint endpoint,
                                                       WebSocketTransport::Listener* listener) {
    // A plain connection has no TLS context, so null goes in its place; the listener is passed on
    // as a raw pointer.
    return std::make_shared<websocket_detail::WebSocketConnection<false>>(io, nullptr, std::move(endpoint), listener);
}

}  // namespace platform
