#pragma once
// PCMNWE: the booking contacts list, which the contact picker and the booking forms (the default
// contact) both ask for.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "commonContact/search" on the main base with the single field `contact.MEmberID`. The reply's
// `data` is the list of contacts (ContactModel), in order.
Request searchContactWithMemberid(const std::string& memberId, Handler handler);

}  // namespace PCMNWE
