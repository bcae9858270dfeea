#include "core/ZQVNetworkHelper.h"

#include "platform/controllers/Reachability.h"

bool ZQVNetworkHelper::isConnectedToNetwork() { return pf::Reachability::shared()->isReachable(); }
