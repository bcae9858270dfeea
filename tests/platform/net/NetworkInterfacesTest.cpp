// The interface addresses: the system's own list by default, the list a test sets in its place,
// and the system's list again after a reset.
#include <gtest/gtest.h>

#include "platform/foundation/Reset.h"
#include "platform/net/NetworkInterfaces.h"

using pf::InterfaceAddress;
using pf::NetworkInterfaces;

TEST(NetworkInterfaces, SetListReplacesTheSystemsUntilReset) {
    pf::resetAll();
    // The system's list: every entry names its interface and has an address.
    for (const auto& a : NetworkInterfaces::addresses()) {
        EXPECT_FALSE(a.name.empty());
        EXPECT_FALSE(a.address.empty());
    }
    std::vector<InterfaceAddress> set = {{"lo0", true, "127.0.0.1"}, {"en0", true, "10.0.0.7"},
                                         {"en0", false, "fe80::1"}};
    NetworkInterfaces::setAddresses(set);
    EXPECT_EQ(NetworkInterfaces::addresses(), set);
    NetworkInterfaces::setAddresses({});
    EXPECT_TRUE(NetworkInterfaces::addresses().empty());
    pf::resetAll();
    EXPECT_NE(NetworkInterfaces::addresses(), set);
}
