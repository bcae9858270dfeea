#pragma once
// LocalRoutes: addresses served by this machine over a Unix-domain socket. A request to an address
// under a routed base goes to the route's socket (its path), never over the network: the HTTP
// client makes no network connection for it, so what crowds the network's way in (a port any
// process can reach) cannot delay it. What the address names (scheme, host, port, path) is still
// what the request says, and the server reads it as it would from the network.
//
// A base is matched as written, from its start: "http://127.0.0.1:PORT/KEY/" routes
// "http://127.0.0.1:PORT/KEY/rest/x" but neither "http://127.0.0.1:PORT/other" nor an address
// spelt another way; a base must end with "/". A connection made over a route serves only
// requests of that route (a network connection to the same host and port is never used for one,
// nor one of the route for a request that is not). A socket that is not there or that no one
// listens on fails the request as HttpError::Connection; a connection refused for the socket's full
// queue (EAGAIN) is made again by the client until it is taken or the request's time-out ends.
// Thread-safe; a reset forgets every route.
#include <string>

namespace pf {

class LocalRoutes {
public:
    // Routes the addresses under `base` to the Unix-domain socket at `socketPath` (at most 107
    // bytes; another route of the same base is replaced).
    static void add(const std::string& base, const std::string& socketPath);
    static void remove(const std::string& base);
    // The socket path of `url`'s route; "" when the address is under none.
    static std::string routeOf(const std::string& url);
};

}  // namespace pf
