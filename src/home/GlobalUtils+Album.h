#pragma once
// GlobalUtils: the home-background album table (core/QorvaneDatabase) filled from the service.
#include <memory>
#include <string>

#include "core/ServiceRequest.h"

namespace GlobalUtils {

// Asks "backgroundImg/searchBackgroundImgs" for the member (`memberId`, empty when logged out)
// and, after an accepted reply, adds one album row per picture of its `systemBgImgList`, in
// order: the name is the file name of the picture's `imgUrl` without extension, not in use
// ("0"). The rows are stored whatever becomes of the caller, so the request belongs to no
// screen's scope; the caller may cancel it.
std::shared_ptr<ServiceRequest> saveAndrequestBgAblum();

// The album name of a picture's address: its file name without extension and without the
// query ("https://h/p/bg1.jpg?v=2" gives "bg1").
std::string albumPictureName(const std::string& address);

}  // namespace GlobalUtils
