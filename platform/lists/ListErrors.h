#pragma once
// Misuse of a list (an update whose counts do not add up, a data source that returns no cell,
// an index path out of range) is reported here instead of aborting the program as the phone
// does. Each list keeps its own messages (errors()); a process-wide handler sees them all.
#include <functional>
#include <string>

namespace pf {

class View;

using ListErrorHandler = std::function<void(const View& list, const std::string& message)>;

// Replaces the process-wide handler (nullptr: messages go to standard error). Reset by resetAll().
void setListErrorHandler(ListErrorHandler handler);
// Hands a message to the handler (lists call this; not for application code).
void reportListError(const View& list, const std::string& message);

}  // namespace pf
