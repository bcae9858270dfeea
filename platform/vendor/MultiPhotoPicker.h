#pragma once
// MultiPhotoPicker: the picker of several photos at once, presented modally by its caller. It
// shows the phone's saved photos (PhotoAlbumScreen, titled "相机胶卷"); a tap marks or unmarks a
// picture, up to the maximum (a maximum of 0 or below lets nothing be marked: a caller with no
// room left gets none); further pictures cannot be marked until one is unmarked. "完成" dismisses the picker and hands the
// marked pictures to the completion in the order they were marked; "取消" dismisses it and hands
// nothing.
#include <functional>
#include <memory>
#include <vector>

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/PhotoLibrary.h"

namespace pf {

class BarButtonItem;
class PhotoAlbumScreen;

class MultiPhotoPicker : public NavigationController {
public:
    using Completion = std::function<void(const std::vector<LibraryPhoto>& photos)>;

    static constexpr const char* kTitle = "相机胶卷";
    static constexpr const char* kDoneTitle = "完成";
    static constexpr const char* kCancelTitle = "取消";

    static std::shared_ptr<MultiPhotoPicker> create(long maximum, Completion completion);

    long maximum() const { return maximum_; }
    std::string typeName() const override { return "MultiPhotoPicker"; }

    MultiPhotoPicker(long maximum, Completion completion);

private:
    void setUp();
    void toggle(size_t index);
    void done();

    long maximum_;
    Completion completion_;
    std::vector<size_t> marked_;
    std::shared_ptr<PhotoAlbumScreen> album_;
};

}  // namespace pf
