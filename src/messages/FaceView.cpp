#include "messages/FaceView.h"

#include <algorithm>
#include <cmath>

#include "core/QRVEmotion.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Touch.h"

namespace {

constexpr double kFaceTop = 10;
constexpr double kDeleteHeight = 18, kDeleteTop = 16;
constexpr double kMagnifierWidth = 64, kMagnifierHeight = 92, kMagnifierFaceX = 17, kMagnifierFaceY = 15;
constexpr double kMagnifierBottom = 25;  // below the top of the touched row

}  // namespace

std::vector<std::vector<FaceView::Entry>> FaceView::pages(const std::vector<Entry>& faces) {
    std::vector<std::vector<Entry>> out;
    size_t at = 0;
    do {
        const size_t end = std::min(faces.size(), at + size_t(kFacesPerPage));
        std::vector<Entry> page(faces.begin() + long(at), faces.begin() + long(end));
        page.push_back({kDeleteName, kDeleteImage});
        out.push_back(std::move(page));
        at = end;
    } while (at < faces.size());
    return out;
}

std::shared_ptr<FaceView> FaceView::create() {
    std::vector<Entry> faces;
    const pf::Value list = QRVEmotion::faceList();
    if (list.isDict()) {
        for (const auto& [name, image] : list.dict()) {
            if (image.isString()) faces.push_back({name, image.asString()});
        }
    }
    return std::make_shared<FaceView>(pages(faces));
}

FaceView::FaceView(std::vector<std::vector<Entry>> items)
    : items_(std::move(items)),
      screenWidth_(pf::Screen::main().bounds().width()),
      itemWidth_(screenWidth_ / kColumns) {
    setFrame({0, 0, double(items_.size()) * screenWidth_, kHeight});
    backgroundColor = pf::Color::clear();
    magnifier_ = std::make_shared<pf::View>(pf::Rect{0, 0, kMagnifierWidth, kMagnifierHeight});
    magnifier_->backgroundColor = pf::Color::clear();
    magnifier_->hidden = true;
    magnifierImage_ = std::make_shared<pf::ImageView>(pf::Rect{kMagnifierFaceX, kMagnifierFaceY, kFaceSide, kFaceSide});
    magnifier_->addSubview(magnifierImage_);
    addSubview(magnifier_);
}

void FaceView::draw(pf::DrawContext& ctx) const {
    for (size_t page = 0; page < items_.size(); ++page) {
        for (size_t i = 0; i < items_[page].size(); ++i) {
            const Entry& entry = items_[page][i];
            auto image = pf::Image::named(entry.png);
            if (!image) continue;
            const double column = double(long(i) % kColumns), row = double(long(i) / kColumns);
            const double x = double(page) * screenWidth_ + column * itemWidth_ + (itemWidth_ - kFaceSide) / 2;
            const bool deleteKey = entry.chs == kDeleteName && entry.png == kDeleteImage;
            const pf::Rect rect = deleteKey ? pf::Rect{x, row * kRowHeight + kDeleteTop, kFaceSide, kDeleteHeight}
                                            : pf::Rect{x, row * kRowHeight + kFaceTop, kFaceSide, kFaceSide};
            ctx.drawImage(*image, rect, pf::ContentMode::ScaleToFill);
        }
    }
}

void FaceView::touchFace(pf::Point point) {
    const long page = long(std::trunc(point.x / screenWidth_));
    const double inPage = point.x - double(page) * screenWidth_ - (itemWidth_ - kFaceSide) / 2;
    const long column = std::clamp(long(std::trunc(inPage / itemWidth_)), 0L, kColumns - 1);
    const long row = std::clamp(long(std::trunc((point.y - kFaceTop) / kRowHeight)), 0L, kRows - 1);
    const size_t index = size_t(column + kColumns * row);
    if (page < 0 || size_t(page) >= items_.size() || index >= items_[size_t(page)].size()) return;
    const Entry& entry = items_[size_t(page)][index];
    touchFound_ = true;
    if (entry.chs == selectedFaceName_) return;
    magnifierImage_->setImage(pf::Image::named(entry.png));
    const double centreX = double(page) * screenWidth_ + double(column) * itemWidth_ + itemWidth_ / 2;
    const double bottom = double(row) * kRowHeight + kMagnifierBottom;
    magnifier_->setFrame({centreX - kMagnifierWidth / 2, bottom - kMagnifierHeight, kMagnifierWidth, kMagnifierHeight});
    selectedFaceName_ = entry.chs;
}

void FaceView::setScrolling(bool enabled) {
    for (auto v = superview(); v; v = v->superview()) {
        if (auto list = std::dynamic_pointer_cast<pf::ScrollView>(v)) {
            list->scrollEnabled = enabled;
            return;
        }
    }
}

void FaceView::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) {
    if (touches.empty()) return;
    magnifier_->hidden = false;
    setScrolling(false);
    touchFound_ = false;
    touchFace(touches.front()->locationIn(this));
}

void FaceView::touchesMoved(const std::vector<std::shared_ptr<pf::Touch>>& touches) {
    if (!touches.empty()) touchFace(touches.front()->locationIn(this));
}

void FaceView::touchesEnded(const std::vector<std::shared_ptr<pf::Touch>>&) {
    magnifier_->hidden = true;
    setScrolling(true);
    if (touchFound_ && block_) block_(selectedFaceName_);
}

void FaceView::touchesCancelled(const std::vector<std::shared_ptr<pf::Touch>>&) {
    magnifier_->hidden = true;
    setScrolling(true);
}
