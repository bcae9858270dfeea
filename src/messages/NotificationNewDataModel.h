#pragma once
// NotificationNewDataModel: what a message centre page hands up when it is tapped: a feed
// message (`state` "0": its push type, text as shown, parameter, link and title, for the
// messenger's routing) or a menu row (`state` "1", `index` 0…4).
#include <cstdint>
#include <string>

struct NotificationNewDataModel {
    std::string pushType;
    std::string ntfContent;
    std::string paramVal;
    std::string redirectUrl;
    std::string redirectTitle;  // the message's `ntfTitle`
    std::string state;
    int64_t index = 0;
};
