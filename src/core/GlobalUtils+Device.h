#pragma once
// GlobalUtils: the device and the application: system version, device identifier, version.
#include <string>

namespace GlobalUtils {

inline constexpr const char* kDeviceIdKey = "UUIDSTOREKEY";  // keychain

// ---- Device and application ----
// The major system version ("9.3" → 9).
unsigned getDeviceSystemVersion();
// The device identifier: made once and kept in the keychain entry "UUIDSTOREKEY", so it
// outlives a removal of the application.
std::string deviceIdentifier();
std::string appVersion();
// Whether the device can make telephone calls: its model name says "iPhone" and not "Simulator"
// (an iPad, an iPod touch and the simulator cannot).
bool isPhone();

}  // namespace GlobalUtils
