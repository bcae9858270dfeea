#include "platform/net/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <mutex>
#include <optional>

#include "platform/foundation/Reset.h"

namespace pf {

namespace {

struct InterfaceList {
    std::mutex mutex;
    std::optional<std::vector<InterfaceAddress>> set;  // nullopt: the system's list
};

InterfaceList& interfaceList() {
    static InterfaceList* list = [] {
        auto* created = new InterfaceList();
        registerReset([created] {
            std::lock_guard lock(created->mutex);
            created->set.reset();
        });
        return created;
    }();
    return *list;
}

std::vector<InterfaceAddress> systemAddresses() {
    std::vector<InterfaceAddress> out;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return out;
    for (ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || !entry->ifa_name) continue;
        char text[INET6_ADDRSTRLEN] = {};
        InterfaceAddress address;
        address.name = entry->ifa_name;
        if (entry->ifa_addr->sa_family == AF_INET) {
            auto* in = reinterpret_cast<sockaddr_in*>(entry->ifa_addr);
            if (!inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) continue;
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            auto* in6 = reinterpret_cast<sockaddr_in6*>(entry->ifa_addr);
            if (!inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text)) continue;
            address.ipv4 = false;
        } else {
            continue;
        }
        address.address = text;
        out.push_back(std::move(address));
    }
    freeifaddrs(first);
    return out;
}

}  // namespace

std::vector<InterfaceAddress> NetworkInterfaces::addresses() {
    auto& list = interfaceList();
    {
        std::lock_guard lock(list.mutex);
        if (list.set) return *list.set;
    }
    return systemAddresses();
}

void NetworkInterfaces::setAddresses(std::vector<InterfaceAddress> addresses) {
    auto& list = interfaceList();
    std::lock_guard lock(list.mutex);
    list.set = std::move(addresses);
}

void NetworkInterfaces::useSystem() {
    auto& list = interfaceList();
    std::lock_guard lock(list.mutex);
    list.set.reset();
}

}  // namespace pf
