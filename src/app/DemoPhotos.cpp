#include "app/DemoPhotos.h"

#include "platform/controllers/PhotoLibrary.h"

void DemoPhotos::fill() {
    using pf::PhotoLibrary;
    PhotoLibrary::shared().setSavedPhotos({
        {PhotoLibrary::plainPicture(150, 200, 70, 130, 180), "assets-library://asset/asset.JPG?id=DEMO-SEA&ext=JPG"},
        {PhotoLibrary::plainPicture(150, 200, 90, 150, 80), "assets-library://asset/asset.JPG?id=DEMO-WOOD&ext=JPG"},
        {PhotoLibrary::plainPicture(150, 200, 200, 120, 90), "assets-library://asset/asset.JPG?id=DEMO-DUSK&ext=JPG"},
    });
}
