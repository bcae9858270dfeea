#pragma once
// PCMNWE: the messenger's settings, which the home pane and the message centres both ask for.
#include "core/PCMNWE.h"

namespace PCMNWE {

// "portrait/settingMessage" on the main base with `mumberId` (so spelt by the service) = the
// logged-in member's id. `data`: MessageSettingModel.
Request settingMessage(Handler handler);

}  // namespace PCMNWE
