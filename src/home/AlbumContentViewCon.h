#pragma once
// AlbumContentViewCon: the home background picker, pushed by the home pane's skin tile. The
// picker's own feature fills in the page.
#include <string>

#include "base/BaseViewController.h"

class AlbumContentViewCon : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "AlbumContentViewCon"; }
};
