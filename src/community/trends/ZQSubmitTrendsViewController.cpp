#include "community/trends/ZQSubmitTrendsViewController.h"

#include "community/ComposerPhotos.h"
#include "community/KeyboardObserving.h"
#include "community/ZQQuestionImageCell.h"
#include "community/PCMNWE+Community.h"
#include "community/trends/PCMNWE+Trends.h"
#include "core/DisplayHelpers.h"
#include "core/ImageCommon.h"
#include "core/SharedSelf.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/MultiPhotoPicker.h"
#include "widgets/KeyboardDoneBar.h"
#include "widgets/NoticeCommon.h"
#include "widgets/PlaceholderTextView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr const char* kTrendPlaceholder = "写下你想说的吧";

pf::Font submitFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

pf::Size submitScreen() { return pf::Screen::main().bounds().size; }

}  // namespace

void ZQSubmitTrendsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    setTitle("发布炫炫");
    view()->backgroundColor = pf::Color::rgb255(242, 242, 242);
    const pf::Size screen = submitScreen();
    const double w = screen.width;
    auto self = sharedSelf(this);
    std::weak_ptr<ZQSubmitTrendsViewController> weak = self;

    scrollView_ = std::make_shared<pf::ScrollView>(pf::Rect(0, 0, w, screen.height - 64));
    scrollView_->showsVerticalScrollIndicator = false;
    view()->addSubview(scrollView_);
    contentView_ = std::make_shared<pf::View>();
    contentView_->backgroundColor = pf::Color::white();
    contentView_->layer().cornerRadius = 5;
    scrollView_->addSubview(contentView_);

    const double t = w * 100 / 320;
    const double line = pf::TextMetrics::current().lineHeight(submitFont(13));
    conView_ = std::make_shared<pf::View>(pf::Rect(10, 10, w - 50, t + line + 10));
    conView_->backgroundColor = pf::Color::rgb255(242, 242, 242);
    conView_->layer().cornerRadius = 3;
    contentView_->addSubview(conView_);

    contentTextView_ = PlaceholderTextView::create(pf::Rect(0, 0, w - 50, t));
    contentTextView_->setFont(submitFont(15));
    contentTextView_->setTextColor(pf::Color::rgb255(76, 76, 76));
    contentTextView_->backgroundColor = pf::Color::clear();
    contentTextView_->setPlaceholder(kTrendPlaceholder);
    contentTextView_->setPlaceholderColor(pf::Color::lightGray());
    contentTextView_->autocapitalizationType = pf::AutocapitalizationType::None;
    contentTextView_->accessibilityIdentifier = "trendContent";
    contentTextView_->inputAccessoryView = KeyboardDoneBar::make(w, [weak] {
        if (auto s = weak.lock()) s->contentTextView_->resignFirstResponder();
    });
    contentTextView_->setDelegate(std::static_pointer_cast<pf::TextViewDelegate>(self));
    conView_->addSubview(contentTextView_);

    wordCountLabel_ = std::make_shared<pf::Label>(pf::Rect(0, t + 5, w - 55, line));
    wordCountLabel_->setTextAlignment(pf::TextAlignment::Right);
    wordCountLabel_->setTextColor(pf::Color::rgb255(105, 105, 105));
    wordCountLabel_->setFont(submitFont(12));
    conView_->addSubview(wordCountLabel_);
    showCount(0);

    const double side = (w - 80) / 3;
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->itemSize = {side, side + 10};
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    collectionPhotosView_ = std::make_shared<pf::CollectionView>(pf::Rect{}, layout);
    collectionPhotosView_->backgroundColor = pf::Color::white();
    ZQQuestionImageCell::registerIn(*collectionPhotosView_);
    collectionPhotosView_->setDataSource(self);
    collectionPhotosView_->setDelegate(self);
    contentView_->addSubview(collectionPhotosView_);

    commitButton_ = pf::Button::create();
    commitButton_->setTitle("发布", pf::ControlState::Normal);
    commitButton_->titleLabel()->setFont(submitFont(16));
    commitButton_->layer().cornerRadius = 3;
    commitButton_->clipsToBounds = true;
    commitButton_->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    commitButton_->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Highlighted);
    commitButton_->setBackgroundImage(pf::Image::named("register_unenable"), pf::ControlState::Disabled);
    commitButton_->setEnabled(false);
    commitButton_->addTarget(self, &ZQSubmitTrendsViewController::commitBtnDidClicked, pf::ControlEvents::TouchUpInside);
    scrollView_->addSubview(commitButton_);
    refreshFrame();
}

void ZQSubmitTrendsViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    observeKeyboardOnce(this, observingKeyboard_, &ZQSubmitTrendsViewController::keyboardWillShow,
                        &ZQSubmitTrendsViewController::keyboardWillHide);
}

void ZQSubmitTrendsViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    observingKeyboard_ = false;
}

namespace {
bool submitOnSmallScreen() { return pf::Screen::main().bounds().height() == 480; }
}  // namespace

void ZQSubmitTrendsViewController::keyboardWillShow(const pf::Notification& note) {
    if (!submitOnSmallScreen() || !contentTextView_->isFirstResponder()) return;
    std::weak_ptr<pf::NavigationController> nav = navigationController();
    pf::animate(note.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble(), [nav] {
        if (auto n = nav.lock()) n->setNavigationBarHidden(true, false);
    });
}

void ZQSubmitTrendsViewController::keyboardWillHide(const pf::Notification& note) {
    if (!submitOnSmallScreen()) return;
    std::weak_ptr<pf::NavigationController> nav = navigationController();
    pf::animate(note.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble(), [nav] {
        if (auto n = nav.lock()) n->setNavigationBarHidden(false, false);
    });
}

void ZQSubmitTrendsViewController::refreshFrame() {
    const double w = submitScreen().width;
    const double side = (w - 80) / 3;
    const size_t n = photos_.size();
    const double rows = n >= kPhotoLimit ? 3 : double(n / 3 + 1);
    collectionPhotosView_->setFrame({15, conView_->frame().maxY() + 20, w - 60, rows * (side + 10)});
    contentView_->setFrame({15, 11, w - 30, collectionPhotosView_->frame().maxY() + 10});
    commitButton_->setFrame({15, contentView_->frame().maxY() + 20, w - 30, 44});
    scrollView_->setContentSize({w, commitButton_->frame().maxY() + 10});
    collectionPhotosView_->reloadData();
}

void ZQSubmitTrendsViewController::showCount(size_t count) {
    wordCountLabel_->setText(pf::format("%zu/%zu", count, kTextLimit));
}

bool ZQSubmitTrendsViewController::shouldChangeTextInRange(pf::TextView& view, pf::Range range,
                                                           const std::string& replacement) {
    const std::string& text = view.text();
    const size_t length = pf::utf16Length(text);
    const size_t replaced = std::min(range.length, length - std::min(range.location, length));
    const size_t result = length - replaced + pf::utf16Length(replacement);
    if (result <= kTextLimit) {
        showCount(result);
        return true;
    }
    showCount(kTextLimit);
    const long keep = long(pf::utf16Length(replacement)) - long(result - kTextLimit);
    if (keep >= 1) {
        contentTextView_->setText(pf::replaceRange(text, range, pf::substringTo(replacement, size_t(keep))));
        didChange(view);
    }
    NoticeCommon::showHudTipStr(pf::format("不能超过%zu字", kTextLimit));
    return false;
}

void ZQSubmitTrendsViewController::didChange(pf::TextView&) {
    contentTextView_->textDidChanged();
    if (pf::utf16Length(contentTextView_->text()) > kTextLimit) {
        contentTextView_->setText(pf::substringTo(contentTextView_->text(), kTextLimit));
    }
    const size_t length = pf::utf16Length(contentTextView_->text());
    if (length >= kTextLimit) {
        showCount(kTextLimit);
        NoticeCommon::showHudTipStr(pf::format("不能超过%zu字", kTextLimit));
    } else {
        showCount(length);
    }
    updateCommitButton();
}

void ZQSubmitTrendsViewController::updateCommitButton() {
    if (!contentTextView_->text().empty() || !photos_.empty()) {
        commitButton_->setEnabled(true);
    } else {
        commitButton_->setEnabled(false);
    }
}

long ZQSubmitTrendsViewController::numberOfItemsInSection(pf::CollectionView&, long) {
    return long(photos_.size()) + (photos_.size() < kPhotoLimit ? 1 : 0);
}

std::shared_ptr<pf::CollectionViewCell> ZQSubmitTrendsViewController::cellForItemAtIndexPath(
    pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<ZQQuestionImageCell>(
        collectionView.dequeueReusableCell(ZQQuestionImageCell::kReuseIdentifier, indexPath));
    const size_t i = size_t(indexPath.item());
    if (i == photos_.size()) {
        cell->photo_image()->setImage(pf::Image::named("tianjia.png"));
        cell->accessibilityIdentifier = "添加照片";
    } else {
        cell->photo_image()->setImage(photos_[i].image);
        cell->accessibilityIdentifier = pf::format("炫炫照片%zu", i + 1);
    }
    return cell;
}

void ZQSubmitTrendsViewController::didSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    const size_t i = size_t(indexPath.item());
    view()->endEditing(true);
    std::weak_ptr<ZQSubmitTrendsViewController> weak = sharedSelf(this);
    const bool adding = i == photos_.size();
    selectImageIndex_ = adding ? kAppendPhoto : long(i);
    ComposerPhotos::showPhotoSheet(view(), adding, [weak, adding](long choice) {
        auto self = weak.lock();
        if (!self) return;
        if (adding) {
            choice == 0 ? self->openAlbum() : self->openCamera();
        } else {
            choice == 0 ? self->openLibrary() : self->deletePhoto();
        }
    });
}

void ZQSubmitTrendsViewController::openAlbum() {
    std::weak_ptr<ZQSubmitTrendsViewController> weak = sharedSelf(this);
    auto picker = pf::MultiPhotoPicker::create(long(kPhotoLimit) - long(photos_.size()),
                                               [weak](const std::vector<pf::LibraryPhoto>& assets) {
                                                   auto s = weak.lock();
                                                   if (!s) return;
                                                   std::vector<std::shared_ptr<pf::Image>> batch;
                                                   for (const auto& asset : assets) batch.push_back(asset.image);
                                                   s->commitImageWithDataUseBaseRequest(batch);
                                               });
    presentViewController(picker, true);
}

void ZQSubmitTrendsViewController::openCamera() {
    if (photos_.size() >= kPhotoLimit) {
        showAlertViewWithTitle("", "最多能上传9张图片", "我知道了", {}, nullptr);
        return;
    }
    if (!pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::Camera)) {
        showAlertViewWithTitle("", "模拟器中无法打开照相机,请在真机中使用", "确认", {}, nullptr);
        return;
    }
    ComposerPhotos::presentImagePicker(*this, pf::ImagePickerSourceType::Camera, sharedSelf(this), sharedSelf(this));
}

void ZQSubmitTrendsViewController::openLibrary() {
    ComposerPhotos::presentImagePicker(*this, pf::ImagePickerSourceType::PhotoLibrary, sharedSelf(this),
                                       sharedSelf(this));
}

void ZQSubmitTrendsViewController::didFinishPickingMediaWithInfo(pf::ImagePickerController& picker,
                                                                 const pf::PickedMedia& info) {
    if (!info.originalImage) return;
    const double w = submitScreen().width * 0.8;
    const pf::Size size = info.originalImage->size();
    auto scaled = ImageCommon::thumbnailImage({w, size.width > 0 ? w * size.height / size.width : w}, info.originalImage);
    commitImageWithDataUseBaseRequest({scaled});
    picker.dismissViewController(true);
}

void ZQSubmitTrendsViewController::imagePickerControllerDidCancel(pf::ImagePickerController& picker) {
    picker.dismissViewController(true);
}

void ZQSubmitTrendsViewController::willShowViewController(pf::NavigationController&, pf::ViewController& vc, bool) {
    for (const auto& item : vc.navigationItem()->rightBarButtonItems()) {
        if (item->title() == "取消") {
            item->setTitle("取消");
            item->tintColor = pf::Color::red();
        }
    }
}

void ZQSubmitTrendsViewController::deletePhoto() {
    if (selectImageIndex_ < 0 || size_t(selectImageIndex_) >= photos_.size()) return;
    photos_.erase(photos_.begin() + selectImageIndex_);
    refreshFrame();
    if (!photos_.empty()) {
        commitButton_->setEnabled(true);
    } else if (contentTextView_->text().empty()) {
        commitButton_->setEnabled(false);
    }
}

void ZQSubmitTrendsViewController::commitImageWithDataUseBaseRequest(const std::vector<std::shared_ptr<pf::Image>>& batch) {
    if (batch.empty()) {
        showAlertViewWithTitle("", "您没有选择图片", "我知道了", {}, nullptr);
        return;
    }
    ProgressOverlayPCM::showMessagePCM("图片处理中...");
    std::weak_ptr<ZQSubmitTrendsViewController> weak = sharedSelf(this);
    const long index = selectImageIndex_;
    requests().add(PCMNWE::uploadPictures(batch, [weak, batch, index](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s || reply.failed()) return;
        const std::vector<std::string> addresses = PCMNWE::uploadedAddresses(reply);
        if (addresses.empty()) return;
        if (index == kAppendPhoto) {
            // Only the photos that got an address join the grid, each with its own.
            for (size_t i = 0; i < batch.size() && i < addresses.size(); ++i) {
                if (s->photos_.size() >= kPhotoLimit) break;
                s->photos_.push_back({batch[i], addresses[i]});
            }
        } else if (size_t(index) < s->photos_.size()) {
            s->photos_[size_t(index)] = {batch.front(), addresses.front()};
        }
        s->commitButton_->setEnabled(true);
        s->refreshFrame();
    }));
}

void ZQSubmitTrendsViewController::commitBtnDidClicked() {
    const std::string text = contentTextView_->text();
    if (text.empty() && photos_.empty()) {
        customAlert("请上传图片!");
        return;
    }
    std::string pictures;
    for (const auto& photo : photos_) {
        if (!pictures.empty()) pictures += ",";
        pictures += photo.address;
    }
    ViewLoading::beginLoading(view());
    std::weak_ptr<ZQSubmitTrendsViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::saveTrend(text, pictures, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        if (reply.accepted()) {
            s->returnToFeed();
            return;
        }
        s->showAlertViewWithTitle("", "炫炫发布失败,请稍后再试", "确定", {}, nullptr);
    }));
}

void ZQSubmitTrendsViewController::returnToFeed() {
    if (published_) published_();
    if (auto nav = navigationController()) nav->popViewController(true);
}
