#include "home/AlbumContentViewCon.h"

void AlbumContentViewCon::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
