#include "platform/controllers/Screen.h"

#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"

namespace pf {

Screen& Screen::main() {
    static Screen s;
    return s;
}

Rect Screen::bounds() const { return Device::current().screenBounds(); }
double Screen::scale() const { return Device::current().scale(); }
Rect Screen::nativeBounds() const { return Device::current().nativeBounds(); }

Rect Screen::applicationFrame() const {
    Rect b = bounds();
    if (Application::shared().statusBarHidden) return b;
    return Rect(0, 20, b.width(), b.height() - 20);
}

}  // namespace pf
