#pragma once
// PhotoAlbumScreen: the phone's saved photos (PhotoLibrary) as the pickers show them: a grid of
// square tiles below the navigation bar, each a button "photo1", "photo2", … (oldest first)
// showing its picture. A tap reports the picture's index; marked pictures carry a tick.
#include <functional>
#include <memory>
#include <vector>

#include "platform/controllers/ViewController.h"

namespace pf {

class Button;

class PhotoAlbumScreen : public ViewController {
public:
    static constexpr const char* kTick = "✓";

    std::function<void(size_t index)> onPick;
    // Shows the tick on exactly these pictures.
    void setMarked(const std::vector<size_t>& indexes);

    void viewDidLoad() override;
    std::string typeName() const override { return "PhotoAlbumScreen"; }

private:
    std::vector<std::shared_ptr<Button>> tiles_;
};

}  // namespace pf
