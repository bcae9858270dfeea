#pragma once
// PhotoAlbumScreen: the photo album as the pickers show it: the pictures of PhotoLibrary, four a
// row in a scrolling grid, each a button named "照片N" (N from 1, oldest first) showing its
// picture. A tap reports the picture's index; marked pictures carry a tick.
#include <functional>
#include <memory>
#include <vector>

#include "platform/controllers/ViewController.h"

namespace pf {

class Button;
class ScrollView;

class PhotoAlbumScreen : public ViewController {
public:
    static constexpr const char* kTileName = "照片";
    static constexpr const char* kTick = "✓";

    std::function<void(size_t index)> onPick;
    // Shows the tick on exactly these pictures.
    void setMarked(const std::vector<size_t>& indexes);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    std::string typeName() const override { return "PhotoAlbumScreen"; }

private:
    std::shared_ptr<ScrollView> grid_;
    std::vector<std::shared_ptr<Button>> tiles_;
};

}  // namespace pf
