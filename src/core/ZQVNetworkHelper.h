#pragma once
// ZQVNetworkHelper: whether the network can be used now.

class ZQVNetworkHelper {
public:
    // The network is reachable without a connection having to be set up first.
    static bool isConnectedToNetwork();
};
