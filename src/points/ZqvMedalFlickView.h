#pragma once
// ZqvMedalFlickView: a medal's pop-up card over the whole window (grey at half opacity): the
// medal's name, its slogan, its artwork, how it is earned and the go button (its `buttonTitle`
// on "register_enable"); the close button ("guanbi") in the card's top right corner. The go
// button hands the medal's name to `clickToNextController`, then the pop-up goes; the close
// button only closes it.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/View.h"

// ZqvMedalModel: what one pop-up shows.
struct ZqvMedalModel {
    std::string iconImage;
    std::string title;
    std::string subheadingTitle;
    std::string contentTitle;
    std::string buttonTitle;
};

class ZqvMedalFlickView : public pf::View {
public:
    static constexpr const char* kGoId = "medalGo";

    static std::shared_ptr<ZqvMedalFlickView> create(const ZqvMedalModel& model);

    std::function<void(const std::string& name)> clickToNextController;
    // Over the key window.
    void showView();

    std::string typeName() const override { return "ZqvMedalFlickView"; }

    explicit ZqvMedalFlickView(ZqvMedalModel model);

private:
    void setUp();
    void dismissView();
    void hideSelfView();

    ZqvMedalModel model_;
};
