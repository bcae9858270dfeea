#pragma once
// The member's security details ("member/detailsSecurity"): whether a payment password and a
// gesture lock are set, their digests and switches. Fetched after a login and whenever the
// root is built; the digests go to the secure store, the switches to user defaults.
#include <functional>

#include "platform/foundation/Value.h"

class SecurityDetails {
public:
    // Posts "member/detailsSecurity" for the logged-in member (nothing when logged out). A reply
    // that arrives after the logged-in member changed is dropped. The `data` of an accepted
    // reply is stored (save) and then handed to `accepted` when one is given.
    static void fetchForLoggedInMember(std::function<void(const pf::Value& data)> accepted = {});
    // Stores the `data` of a "1000" reply: `paymentCode` null → `isOnoff` "0" and no "zhifuPwd"
    // (the member has none, so a digest left from before is removed); non-empty → "zhifuPwd"
    // (upper-cased) and `isOnoff`; `gesturesPassword` null → `isGesture` "1" and no
    // "CoreLockPWDKey"; non-empty → "CoreLockPWDKey" (unchanged) and `isGesture`. The switches are
    // kept as texts (a switch that is not a text or number is not kept).
    static void save(const pf::Value& data);
    // The payment half alone (the payment screens refresh only that), written at once.
    static void savePayment(const pf::Value& data);
    // The gesture half alone (the gesture settings refresh only that).
    static void saveGesture(const pf::Value& data);
};
