/*
 * Instantiates the opening and reading steps of the TLS connection, and provides the factory that
 * builds one without starting it.
 */
#include "platform/net/WebSocketConnection.h"

namespace platform::websocket_detail {

template void WebSocketConnection<true>::Start();
template void WebSocketConnection<true>::OnResolved(const error_code&, const Resolver::results_type&);
template void WebSocketConnection<true>::OnConnected(const error_code&);
template bool WebSocketConnection<true>::PrepareTls();
template void WebSocketConnection<true>::ReadNext();
template void WebSocketConnection<true>::OnRead(const error_code&);

}  // namespace platform::websocket_detail

namespace platform {

std::shared_ptr<WebSocketTransport> OpenTlsWebSocket(boost::asio::io_context& io, boost::asio::ssl::context& tls,
                                                     SocketEndpoint endpoint, WebSocketTransport::Listener* listener) {
    // The context goes in as a pointer because both kinds of connection are built with the same
    // argument list, where the plain one passes null.
    return std::make_shared<websocket_detail::WebSocketConnection<true>>(io, &tls, std::move(endpoint), listener);
}

}  // namespace platform
