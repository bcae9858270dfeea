#include "community/questions/ZQPublishQuesetionViewController.h"

#include <algorithm>
#include <cmath>

#include "base/Contracts.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "base/screens/AccountScreens.h"
#include "base/Routes.h"
#include "base/screens/PointsScreens.h"
#include "base/screens/FlightScreens.h"
#include "community/PCMNWE+Community.h"
#include "community/questions/PCMNWE+Questions.h"
#include "community/ComposerPhotos.h"
#include "community/ZQQuestionImageCell.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/PCMAccountScoreModel.h"
#include "core/PCMNWE+Payment.h"
#include "core/SecurityDetails.h"
#include "core/SharedSelf.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Regex.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"
#include "platform/vendor/MultiPhotoPicker.h"
#include "widgets/KeyboardDoneBar.h"
#include "widgets/LotteryAlertView.h"
#include "widgets/PlaceholderTextView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ZQCommitNotiMaskView.h"

namespace {

constexpr long kTitleTag = 1000;
constexpr long kContentTag = 1001;
constexpr long kRewardTag = 1001;
constexpr long kAddSheetTag = 2000;
constexpr long kPhotoSheetTag = 3000;
constexpr double kSmallScreenHeight = 480;
constexpr double kRewardFieldHeight = 30;

pf::Size composerScreenSize() { return pf::Screen::main().bounds().size; }
bool smallScreen() { return composerScreenSize().height == kSmallScreenHeight; }
pf::Font formFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }
double bottomOf(const std::shared_ptr<pf::View>& v) { return v->frame().maxY(); }

// The top-up for the points a reward lacks (the top-up presets them: 500, or the shortfall rounded
// up to a multiple of 500).
Routes::ScoreRecharge rechargeParams(long shortfall) { return {.rechargeType = 0, .shortfall = shortfall}; }

}  // namespace

void ZQPublishQuesetionViewController::setQuestionModel(std::shared_ptr<ZqvQuestionListModel> model) {
    questionModel_ = std::move(model);
    photos_.clear();
    if (!questionModel_) return;
    for (const auto& photo : questionModel_->pcList.arr()) {
        photos_.push_back(
            std::make_shared<Photo>(Photo{nullptr, QuestionForm::fullSizeAddress(photo["bigpicPath"].toString())}));
    }
}

// ---- Building the form ---------------------------------------------------------------------

void ZQPublishQuesetionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The form starts under the navigation bar.
    edgesForExtendedLayout = pf::RectEdge::None;
    if (auto city = pf::UserDefaults::standard().stringForKey("currentCity"); city && !city->empty()) form_.location = city;
    setTitle(kTitle);
    view()->backgroundColor = pf::Color::rgb255(247, 247, 247);
    setupChildView();
}

void ZQPublishQuesetionViewController::setupChildView() {
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    kbToolbar_ = KeyboardDoneBar::make(composerScreenSize().width, [weak] {
        if (auto s = weak.lock()) s->closeKeyboard();
    });
    createTitleView();
    createContentView();
    createCommitButton();
    if (questionModel_) {
        setDefaultText();
    } else if (form_.location) {
        titleTextView_->setText(pf::format("#%s#", form_.location->c_str()));
    }
}

std::shared_ptr<PlaceholderTextView> ZQPublishQuesetionViewController::makeTextField(const pf::Rect& frame,
                                                                                     double fontBase,
                                                                                     const char* placeholder, long tag,
                                                                                     const char* id) {
    auto field = PlaceholderTextView::create(frame);
    field->setFont(formFont(fontBase));
    field->setTextColor(pf::Color::rgb255(115, 115, 115));
    field->setPlaceholder(placeholder);
    field->setPlaceholderColor(pf::Color::lightGray());
    field->backgroundColor = pf::Color::clear();
    field->autocapitalizationType = pf::AutocapitalizationType::None;
    field->inputAccessoryView = kbToolbar_;
    field->tag = tag;
    field->accessibilityIdentifier = id;
    field->setDelegate(sharedSelf(this));
    return field;
}

void ZQPublishQuesetionViewController::createTitleView() {
    const double w = composerScreenSize().width;
    titleView_ = std::make_shared<pf::View>(pf::Rect(0, 8, w, 36));
    titleView_->backgroundColor = pf::Color::white();
    view()->addSubview(titleView_);
    titleTextView_ = makeTextField({8, 0, w - 16, 36}, 14, form_.location ? "" : kTitlePlaceholder, kTitleTag,
                                   "questionTitle");
    titleView_->addSubview(titleTextView_);
    const double height = titleTextView_->sizeThatFits({w - 16, pf::TextMetrics::kUnlimited}).height;
    titleTextView_->setFrame({8, 0, w - 16, height});
    titleView_->setFrame({0, 8, w, height});
}

void ZQPublishQuesetionViewController::createContentView() {
    const double w = composerScreenSize().width;
    contentView_ = std::make_shared<pf::View>(pf::Rect(0, bottomOf(titleView_), w, 0));
    contentView_->backgroundColor = pf::Color::white();
    view()->addSubview(contentView_);
    lineView_ = std::make_shared<pf::View>(pf::Rect(8, 8, w - 16, 1));
    lineView_->backgroundColor = pf::Color::rgb255(217, 217, 217);
    contentView_->addSubview(lineView_);

    contentTextView_ = makeTextField({8, bottomOf(lineView_) + 8, w - 16, w * 100 / 320}, 13, kContentPlaceholder,
                                     kContentTag, "questionContent");
    contentView_->addSubview(contentTextView_);

    numLabel_ = std::make_shared<pf::Label>();
    numLabel_->setFrame({0, bottomOf(contentTextView_) - 5, w - 10, 10});
    numLabel_->setTextAlignment(pf::TextAlignment::Right);
    numLabel_->setFont(pf::Font::system(12));
    numLabel_->setTextColor(pf::Color::lightGray());
    numLabel_->backgroundColor = pf::Color::white();
    numLabel_->setText(pf::format("0/%zu", kContentLimit));
    contentView_->addSubview(numLabel_);

    const double item = (w - 80) / 3;
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    layout->minimumInteritemSpacing = 20;
    layout->minimumLineSpacing = 20;
    layout->sectionInset = {0, 20, 0, 0};
    layout->itemSize = {item, item + 10};
    collectionPhotosView_ = std::make_shared<pf::CollectionView>(pf::Rect(0, bottomOf(contentTextView_) + 8, w, item + 10), layout);
    collectionPhotosView_->backgroundColor = pf::Color::white();
    ZQQuestionImageCell::registerIn(*collectionPhotosView_);
    collectionPhotosView_->setDataSource(sharedSelf(this));
    collectionPhotosView_->setDelegate(sharedSelf(this));
    contentView_->addSubview(collectionPhotosView_);

    createRewardView();
    createCityButton();
    placeContentView();
}

void ZQPublishQuesetionViewController::createRewardView() {
    const double w = composerScreenSize().width;
    rewardView_ = std::make_shared<pf::View>(pf::Rect(0, bottomOf(collectionPhotosView_), w, 74));
    rewardView_->backgroundColor = pf::Color::clear();
    contentView_->addSubview(rewardView_);
    rewardSwitch_ = std::make_shared<pf::Switch>(pf::Rect(w - 70, 0, 51, 31));
    rewardSwitch_->addTarget(sharedSelf(this), &ZQPublishQuesetionViewController::switchAction,
                             pf::ControlEvents::ValueChanged);
    rewardSwitch_->accessibilityIdentifier = "rewardSwitch";
    rewardView_->addSubview(rewardSwitch_);
    const double switchHeight = rewardSwitch_->frame().height();
    rewardLabel_ = std::make_shared<pf::Label>();
    rewardLabel_->setFrame({16, 0, 100, switchHeight});
    rewardLabel_->setText("我要悬赏");
    rewardLabel_->setTextAlignment(pf::TextAlignment::Left);
    rewardLabel_->setFont(formFont(14));
    rewardLabel_->setTextColor(pf::Color::rgb255(255, 55, 96));
    rewardView_->addSubview(rewardLabel_);

    auto framed = [](pf::View& v) {
        v.layer().borderWidth = 1;
        v.layer().borderColor = pf::Color::rgb255(217, 217, 217);
        v.layer().cornerRadius = 5;
        v.clipsToBounds = true;
    };
    if (!questionModel_) {
        // setupScoreTextField: hidden (no height) while the switch is off.
        rewardTextField_ = std::make_shared<pf::TextField>(pf::Rect(16, bottomOf(rewardLabel_) + 8, w * 0.5, 0));
        rewardTextField_->setLeftView(std::make_shared<pf::View>(pf::Rect(0, 0, 5, kRewardFieldHeight)));
        rewardTextField_->leftViewMode = pf::TextFieldViewMode::Always;
        framed(*rewardTextField_);
        rewardTextField_->setFont(formFont(14));
        rewardTextField_->setTextColor(pf::Color::rgb255(153, 153, 153));
        rewardTextField_->backgroundColor = pf::Color::clear();
        rewardTextField_->tag = kRewardTag;
        rewardTextField_->accessibilityIdentifier = "rewardPoints";
        rewardTextField_->autocapitalizationType = pf::AutocapitalizationType::None;
        rewardTextField_->keyboardType = pf::KeyboardType::NumberPad;
        rewardTextField_->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
        rewardTextField_->inputAccessoryView = kbToolbar_;
        rewardTextField_->setDelegate(sharedSelf(this));
        rewardView_->addSubview(rewardTextField_);
        rewardView_->setFrame({0, bottomOf(collectionPhotosView_), w, switchHeight + 16});
        return;
    }
    rewardSwitch_->hidden = true;
    if (Amounts::leadingInteger(questionModel_->xsScoreText()) < 1) {
        rewardView_->hidden = true;
        return;
    }
    // setupScoreLabel: the edited question's reward, which cannot change.
    scoreLabel_ = std::make_shared<pf::Label>();
    scoreLabel_->setFrame({8, bottomOf(rewardLabel_) + 8, w * 0.5, kRewardFieldHeight});
    framed(*scoreLabel_);
    scoreLabel_->setFont(formFont(14));
    scoreLabel_->setTextColor(pf::Color::rgb255(153, 153, 153));
    const std::string points = questionModel_->hasXsScore() ? questionModel_->xsScoreText() : "0";
    scoreLabel_->setText(pf::format(" %s积分", points.c_str()));
    rewardView_->addSubview(scoreLabel_);
    rewardView_->setFrame({0, bottomOf(collectionPhotosView_), w, switchHeight + kRewardFieldHeight + 16});
}

void ZQPublishQuesetionViewController::createCityButton() {
    cityButton_ = std::make_shared<pf::Button>();
    cityButton_->setImage(pf::Image::named(kCityIcon), pf::ControlState::Normal);
    cityButton_->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Left;
    cityButton_->setTitleColor(pf::Color::rgb255(128, 128, 128), pf::ControlState::Normal);
    cityButton_->titleLabel()->setFont(formFont(14));
    cityButton_->adjustsImageWhenHighlighted = false;
    cityButton_->addTarget(sharedSelf(this), &ZQPublishQuesetionViewController::chooseLocation,
                           pf::ControlEvents::TouchUpInside);
    contentView_->addSubview(cityButton_);
    setupLoactionButton();
}

void ZQPublishQuesetionViewController::setupLoactionButton() {
    cityButton_->setTitle(form_.location ? " " + *form_.location : std::string(" 选择城市"), pf::ControlState::Normal);
    cityButton_->setFrame({8, 0, 100, 30});
    cityButton_->sizeToFit();
    placeContentView();
}

void ZQPublishQuesetionViewController::placeContentView() {
    if (!rewardView_ || !cityButton_) return;
    // The city button lies under the reward area (where the area starts when it is hidden), and
    // the content area ends below the button, so the publish button never covers it.
    const double cityY = rewardView_->hidden ? rewardView_->frame().minY() : bottomOf(rewardView_);
    pf::Rect city = cityButton_->frame();
    cityButton_->setFrame({8, cityY, city.width(), std::max(city.height(), 30.0)});
    const pf::Rect frame = contentView_->frame();
    contentView_->setFrame({0, bottomOf(titleView_), frame.width(), bottomOf(cityButton_) + 8});
    if (commitButton_) {
        const double gap = smallScreen() ? 12 : 20;
        commitButton_->setFrame({10, bottomOf(contentView_) + gap, composerScreenSize().width - 20, 44});
    }
}

void ZQPublishQuesetionViewController::createCommitButton() {
    commitButton_ = std::make_shared<pf::Button>();
    commitButton_->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    commitButton_->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Highlighted);
    commitButton_->setBackgroundImage(pf::Image::named("register_unenable"), pf::ControlState::Disabled);
    commitButton_->setTitle("发布", pf::ControlState::Normal);
    commitButton_->titleLabel()->setFont(pf::Font::boldSystem(18));
    commitButton_->layer().cornerRadius = 3;
    commitButton_->clipsToBounds = true;
    commitButton_->addTarget(sharedSelf(this), &ZQPublishQuesetionViewController::commitBtnDidClicked,
                             pf::ControlEvents::TouchUpInside);
    view()->addSubview(commitButton_);
    placeContentView();
}

void ZQPublishQuesetionViewController::setDefaultText() {
    titleTextView_->setText(questionModel_->questionTitle);
    contentTextView_->setText(questionModel_->questionContent);
    numLabel_->setText(pf::format("%zu/%zu", pf::utf16Length(contentTextView_->text()), kContentLimit));
    form_.location = questionModel_->location;
    if (questionModel_->location.empty()) form_.location.reset();
    titleTextView_->textDidChanged();
    contentTextView_->textDidChanged();
    titleChanged();
    setupLoactionButton();
    loadFullSizePhotos();
}

void ZQPublishQuesetionViewController::loadFullSizePhotos() {
    // Each photo shows the picture handed over at its place until its full-size picture comes.
    for (size_t i = 0; i < photos_.size(); ++i) {
        if (i < handedImages_.size()) photos_[i]->image = handedImages_[i];
        std::weak_ptr<Photo> weakPhoto = photos_[i];
        std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
        pf::ImageLoader::shared().loadImage(photos_[i]->address, {}, [weak, weakPhoto](const pf::ImageLoadResult& result) {
            auto s = weak.lock();
            auto photo = weakPhoto.lock();
            if (!s || !photo || !result.image) return;
            photo->image = result.image;
            s->collectionPhotosView_->reloadData();
        });
    }
    collectionPhotosView_->reloadData();
}

void ZQPublishQuesetionViewController::changeChildViewFrameWithTextView(pf::TextView& textView, const pf::Size& size) {
    pf::Rect frame = textView.frame();
    textView.setFrame({frame.minX(), frame.minY(), frame.width(), size.height});
    const pf::Rect title = titleView_->frame();
    titleView_->setFrame({title.minX(), title.minY(), title.width(), size.height});
    placeContentView();
}

void ZQPublishQuesetionViewController::closeKeyboard() {
    for (const auto& input : std::vector<std::shared_ptr<pf::View>>{titleTextView_, contentTextView_, rewardTextField_}) {
        if (input && input->isFirstResponder()) input->resignFirstResponder();
    }
}

// ---- The title and content fields --------------------------------------------------------

bool ZQPublishQuesetionViewController::shouldChangeTextInRange(pf::TextView& view, pf::Range range,
                                                               const std::string& replacement) {
    const bool title = &view == titleTextView_.get();
    const size_t limit = title ? kTitleLimit : kContentLimit;
    const std::string& text = view.text();
    const size_t replaced = std::min(range.length, pf::utf16Length(text) - std::min(range.location, pf::utf16Length(text)));
    const size_t count = pf::utf16Length(text) - replaced + pf::utf16Length(replacement);
    if (count <= limit) return true;
    const long room = long(limit) - long(count - pf::utf16Length(replacement));
    if (room > 0) {
        auto* placeholder = static_cast<PlaceholderTextView*>(&view);
        placeholder->setText(pf::replaceRange(text, range, pf::substringTo(replacement, size_t(room))));
        didChange(view);
    }
    ProgressOverlayPCM::showError(title ? "标题长度不能超过30！" : "内容长度不能超过500！");
    return false;
}

void ZQPublishQuesetionViewController::didChange(pf::TextView& view) {
    if (&view == titleTextView_.get()) {
        titleChanged();
    } else if (&view == contentTextView_.get()) {
        contentChanged();
    }
}

void ZQPublishQuesetionViewController::titleChanged() {
    if (titleTextView_->text().empty()) {
        titleTextView_->setPlaceholder(kTitlePlaceholder);
    }
    titleTextView_->textDidChanged();
    const pf::Font& font = titleTextView_->font();
    const auto& metrics = pf::TextMetrics::current();
    const double oneLine = std::max(1.0, std::floor(metrics.measure(titleTextView_->attributedText(), font, pf::TextMetrics::kUnlimited, 1).height));
    const double w = composerScreenSize().width;
    const pf::Size fitting = titleTextView_->sizeThatFits({w - 16, pf::TextMetrics::kUnlimited});
    const long lines = long(std::floor(fitting.height / oneLine));
    if (lines <= 2) {
        if (!smallScreen()) changeChildViewFrameWithTextView(*titleTextView_, fitting);
    } else if (isFromEdit_ && !smallScreen()) {
        changeChildViewFrameWithTextView(*titleTextView_, {fitting.width, 3 * metrics.measure("最多三行", font).height});
    }
    if (pf::utf16Length(titleTextView_->text()) > kTitleLimit) {
        titleTextView_->setText(pf::substringTo(titleTextView_->text(), kTitleLimit));
    }
}

void ZQPublishQuesetionViewController::contentChanged() {
    numLabel_->setText(pf::format("%zu/%zu", pf::utf16Length(contentTextView_->text()), kContentLimit));
    contentTextView_->textDidChanged();
    if (pf::utf16Length(contentTextView_->text()) > kContentLimit) {
        contentTextView_->setText(pf::substringTo(contentTextView_->text(), kContentLimit));
    }
}

// ---- Photos --------------------------------------------------------------------------------

long ZQPublishQuesetionViewController::numberOfItemsInSection(pf::CollectionView&, long) {
    return long(photos_.size()) + (photos_.size() < kPhotoLimit ? 1 : 0);
}

std::shared_ptr<pf::CollectionViewCell> ZQPublishQuesetionViewController::cellForItemAtIndexPath(
    pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<ZQQuestionImageCell>(
        collectionView.dequeueReusableCell(ZQQuestionImageCell::kReuseIdentifier, indexPath));
    const size_t i = size_t(indexPath.item());
    if (i == photos_.size()) {
        cell->photo_image()->setImage(pf::Image::named(kAddPhotoImage));
        cell->accessibilityIdentifier = "添加照片";
    } else {
        cell->photo_image()->setImage(photos_[i]->image);
        cell->accessibilityIdentifier = pf::format("问题照片%zu", i + 1);
    }
    return cell;
}

void ZQPublishQuesetionViewController::didSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    const size_t i = size_t(indexPath.item());
    if (i == photos_.size()) {
        selectImageIndex_ = kAppendPhoto;
        choosePhoto();
    } else {
        selectImageIndex_ = int64_t(i);
        editPhoto();
    }
}

void ZQPublishQuesetionViewController::choosePhoto() {
    showPhotoSheet(kAddSheetTag, "从相册里选择照片", "现在就拍一张", &ZQPublishQuesetionViewController::takePhoto);
}

void ZQPublishQuesetionViewController::editPhoto() {
    showPhotoSheet(kPhotoSheetTag, "重新选择", "删除", &ZQPublishQuesetionViewController::deletePhoto);
}

void ZQPublishQuesetionViewController::showPhotoSheet(long tag, const char* albumTitle, const char* otherTitle,
                                                      void (ZQPublishQuesetionViewController::*other)()) {
    titleTextView_->resignFirstResponder();
    contentTextView_->resignFirstResponder();
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    auto sheet = pf::ActionSheet::create("", {}, "取消", "", {albumTitle, otherTitle});
    sheet->tag = tag;
    sheet->onClick = [weak, other](pf::ActionSheet&, long index) {
        auto s = weak.lock();
        if (!s) return;
        if (index == 0) s->choosePhotoWithML();
        if (index == 1) ((*s).*other)();
    };
    sheet->showInView(view());
}

void ZQPublishQuesetionViewController::deletePhoto() {
    // The photo and its address go together.
    if (selectImageIndex_ >= 0 && size_t(selectImageIndex_) < photos_.size()) {
        photos_.erase(photos_.begin() + long(selectImageIndex_));
    }
    collectionPhotosView_->reloadData();
}

void ZQPublishQuesetionViewController::choosePhotoWithML() {
    const long maximum = selectImageIndex_ == kAppendPhoto ? long(kPhotoLimit) - long(photos_.size()) : 1;
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    auto picker = pf::MultiPhotoPicker::create(maximum, [weak](const std::vector<pf::LibraryPhoto>& assets) {
        auto s = weak.lock();
        if (!s) return;
        s->assets_ = assets;
        std::vector<std::shared_ptr<pf::Image>> images;
        for (const auto& asset : assets) images.push_back(asset.image);
        s->submitImage(images);
    });
    presentViewController(picker, true);
}

void ZQPublishQuesetionViewController::takePhoto() {
    if (!pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::Camera)) {
        showAlertViewWithTitle("", "是不是傻>_<?", {}, "确认", nullptr);
        return;
    }
    ComposerPhotos::presentImagePicker(*this, pf::ImagePickerSourceType::Camera, sharedSelf(this), sharedSelf(this));
}

void ZQPublishQuesetionViewController::didFinishPickingMediaWithInfo(pf::ImagePickerController& picker,
                                                                     const pf::PickedMedia& info) {
    if (info.originalImage) submitImage({info.originalImage});
    picker.dismissViewController(true);
}

void ZQPublishQuesetionViewController::imagePickerControllerDidCancel(pf::ImagePickerController& picker) {
    picker.dismissViewController(true);
}

void ZQPublishQuesetionViewController::willShowViewController(pf::NavigationController&, pf::ViewController& vc, bool) {
    for (const auto& item : vc.navigationItem()->rightBarButtonItems()) {
        if (item->title() == "取消") {
            item->setTitle("取消");
            item->tintColor = pf::Color::red();
        }
    }
}

void ZQPublishQuesetionViewController::submitImage(const std::vector<std::shared_ptr<pf::Image>>& images) {
    if (images.empty()) return;
    ProgressOverlayPCM::showMessagePCM("图片处理中...");
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::uploadPictures(images, [weak, images](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s) return;
        if (reply.failed()) return;
        if (!reply.accepted()) {
            if (!reply.handled()) ProgressOverlayPCM::showError(reply.message);
            return;
        }
        const std::vector<std::string> addresses = PCMNWE::uploadedAddresses(reply);
        if (s->selectImageIndex_ == kAppendPhoto) {
            // One photo per picture the service kept an address for.
            for (size_t i = 0; i < images.size() && i < addresses.size(); ++i) {
                if (s->photos_.size() >= kPhotoLimit) break;
                s->photos_.push_back(std::make_shared<Photo>(Photo{images[i], addresses[i]}));
            }
        } else if (size_t(s->selectImageIndex_) < s->photos_.size() && !addresses.empty()) {
            s->photos_[size_t(s->selectImageIndex_)] = std::make_shared<Photo>(Photo{images.front(), addresses.back()});
        }
        s->collectionPhotosView_->reloadData();
    }));
}

// ---- The city ------------------------------------------------------------------------------

void ZQPublishQuesetionViewController::chooseLocation() {
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    Router::pushForResult(*this, Routes::kPickCity, {.isDepart = true, .isInland = true, .isFromHotel = true},
                          [weak](const Routes::PickedCity& picked) {
                              if (auto s = weak.lock()) s->setupLoaction(picked.name);
                          });
}

void ZQPublishQuesetionViewController::setupLoaction(const std::string& city) {
    form_.location = city;
    titleTextView_->setText(QuestionForm::taggedTitle(titleTextView_->text(), city));
    titleTextView_->textDidChanged();
    titleChanged();
    setupLoactionButton();
}

// ---- The reward, the checks and saving -----------------------------------------------------

void ZQPublishQuesetionViewController::switchAction() {
    closeKeyboard();
    const bool on = rewardSwitch_->isOn();
    rewardTextField_->setPlaceholder(on ? kRewardPlaceholder : "");
    const double field = on ? kRewardFieldHeight : 0;
    const double w = composerScreenSize().width;
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    pf::animate(0.25, [weak, field, w] {
        auto s = weak.lock();
        if (!s) return;
        s->rewardTextField_->setFrame({8, bottomOf(s->rewardLabel_) + 8, w * 0.5, field});
        const pf::Rect reward = s->rewardView_->frame();
        s->rewardView_->setFrame({0, reward.minY(), w, s->rewardSwitch_->frame().height() + field + 16});
        s->placeContentView();
        if (smallScreen()) {
            const pf::Rect commit = s->commitButton_->frame();
            s->commitButton_->setFrame({commit.minX(), bottomOf(s->contentView_) + (field > 0 ? 1 : 12), commit.width(),
                                        commit.height()});
        }
    });
}

bool ZQPublishQuesetionViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range,
                                                                     const std::string& replacement) {
    if (field.tag != kRewardTag) return true;
    const std::string& text = field.text();
    const std::string candidate = text.empty() || !replacement.empty()
                                      ? pf::replaceRange(text, {range.location, 0}, replacement)
                                      : pf::replaceRange(text, range, "");
    const size_t dot = candidate.find('.');
    return dot == std::string::npos || candidate.size() - dot - 1 <= 2;
}

void ZQPublishQuesetionViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    getInForMation();
    getTotalScore();
    if (!observingKeyboard_) {
        observingKeyboard_ = true;
        auto self = sharedSelf(this);
        auto& center = pf::NotificationCenter::defaultCenter();
        center.addObserver(self, pf::Keyboard::kWillShowNotification, &ZQPublishQuesetionViewController::keyboardWillShow);
        center.addObserver(self, pf::Keyboard::kWillHideNotification, &ZQPublishQuesetionViewController::keyboardWillHide);
    }
}

void ZQPublishQuesetionViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    view()->endEditing(true);
}

void ZQPublishQuesetionViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    observingKeyboard_ = false;
}

void ZQPublishQuesetionViewController::getInForMation() {
    requests().add(PCMNWE::detailsSecurity(GlobalUtils::getMemberId(), [](const ServiceReply& reply) {
        if (reply.accepted()) SecurityDetails::save(reply.data);
    }));
}

void ZQPublishQuesetionViewController::getTotalScore() {
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        auto account = s && reply.accepted() ? reply.record<PCMAccountScoreModel>() : nullptr;
        if (!account) return;  // the query keeps an accepted balance itself
        s->form_.usablePoints = account->usable_score;
    }));
}

void ZQPublishQuesetionViewController::commitBtnDidClicked() {
    form_.title = titleTextView_->text();
    form_.content = contentTextView_->text();
    form_.rewardOn = rewardSwitch_->isOn();
    form_.rewardText = rewardTextField_ ? rewardTextField_->text() : std::string();
    const QuestionForm::Verdict verdict = form_.check(GlobalUtils::hasSetZhiFuPwd(), GlobalUtils::openOrClose());
    using Kind = QuestionForm::Verdict::Kind;
    switch (verdict.kind) {
        case Kind::Alert: return customAlert(verdict.text);
        case Kind::Error: return (void)ProgressOverlayPCM::showError(verdict.text);
        case Kind::TopUp: return showLotteryAlertViewWithNowNeedScore(verdict.shortfall);
        case Kind::SetPassword: return showSetPasswordPrompt();
        case Kind::Keypad: return showKeypad();
        case Kind::Save: break;
    }
    if (!form_.rewardOn && rewardTextField_) rewardTextField_->setText("");
    commitImageWithString();
}

void ZQPublishQuesetionViewController::showLotteryAlertViewWithNowNeedScore(long shortfall) {
    auto prompt = LotteryAlertView::create("您悬赏的积分额度超过了您的积分账户余额，请您调整悬赏积分或前往充值。", "返回调整", "去充值");
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    prompt->setRightButtonClick([weak, shortfall] {
        auto s = weak.lock();
        if (s) Router::pushForReturn(*s, Routes::kScoreRechargeForShortfall, rechargeParams(shortfall));
    });
    if (auto window = pf::Window::keyWindow()) {
        prompt->setFrame(window->bounds());
        window->addSubview(prompt);
    }
}

void ZQPublishQuesetionViewController::showSetPasswordPrompt() {
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kSetPasswordWarn, {}, sharedSelf(this), [weak](const NoParams&) {
        if (auto s = weak.lock()) {
            Router::push(*s, Routes::kSetPayPassword, {.titleName = "设置支付密码"});
        }
    });
}

void ZQPublishQuesetionViewController::showKeypad() {
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kPayPasswordKeypad, Contracts::PayPassword{}, sharedSelf(this),
                    [weak](const Contracts::PayPasswordOutcome& outcome) {
                        if (auto s = weak.lock()) s->keypadFinished(outcome);
                    });
}

void ZQPublishQuesetionViewController::keypadFinished(const Contracts::PayPasswordOutcome& outcome) {
    using Kind = Contracts::PayPasswordOutcome::Kind;
    switch (outcome.kind) {
        case Kind::Accepted: commitImageWithString(); break;
        case Kind::Wrong: ProgressOverlayPCM::showError("密码输入错误"); break;
        case Kind::Forgotten:
            Router::push(*this, Routes::kSetPayPassword, {.titleName = "找回密码"});
            break;
        case Kind::Closed: break;
    }
}

void ZQPublishQuesetionViewController::commitImageWithString() {
    ProgressOverlayPCM::showMessagePCM("加载中...");
    pf::Analytics::shared().event("submit_answers");
    form_.pictures.clear();
    for (const auto& photo : photos_) form_.pictures.push_back(photo->address);
    if (questionModel_) form_.qtId = questionModel_->qtId;
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::saveQuestion(form_.toSave(), [weak](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) return s->saved();
        if (reply.failed()) return s->customAlert("网络连接异常, 请稍候再试...");
        if (!reply.handled()) s->customAlert(reply.message);
    }));
}

void ZQPublishQuesetionViewController::saved() {
    titleTextView_->setText("");
    contentTextView_->setText("");
    if (rewardTextField_) rewardTextField_->setText("");
    titleTextView_->textDidChanged();
    contentTextView_->textDidChanged();
    titleChanged();
    photos_.clear();
    collectionPhotosView_->reloadData();

    const pf::Size screen = composerScreenSize();
    notiMaskView_ = ZQCommitNotiMaskView::commitNotiMaskViewWithFrame({0, 0, screen.width, screen.height},
                                                                     "小伙伴们一起帮你解决问题哦!", "发布成功");
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    notiMaskView_->didClickedMaskView([weak] {
        if (auto s = weak.lock()) s->leave();
    });
    view()->addSubview(notiMaskView_);
    std::weak_ptr<ZQCommitNotiMaskView> notice = notiMaskView_;
    pf::dispatchAfter(kNoticeSeconds, [notice] {
        if (auto n = notice.lock()) n->dismissMaskView();
    });
}

void ZQPublishQuesetionViewController::leave() {
    auto nav = navigationController();
    if (!questionModel_) {
        if (questionChanged_) questionChanged_(QuestionChange::Saved);
        if (nav) nav->popViewController(true);
    } else if (pf::Device::current().majorSystemVersion() < 8) {
        if (reloadPreConBlack_) reloadPreConBlack_();
        if (nav) nav->popViewController(true);
    } else {
        if (questionChanged_) questionChanged_(QuestionChange::Saved);
        Router::perform(Routes::kPopToMenu, {.animated = true}, sharedSelf(this));
    }
}

// ---- The keyboard ---------------------------------------------------------------------------

void ZQPublishQuesetionViewController::keyboardWillShow(const pf::Notification& note) {
    view()->setTransform(pf::AffineTransform::identity());
    liftedForReward_ = false;
    const double height = pf::Keyboard::rectFromValue(note.userInfo[pf::Keyboard::kFrameEndKey]).height();
    const double duration = note.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble();
    if (contentTextView_->isFirstResponder() && smallScreen()) moveInputBarWithKeyboardHeight(height, duration);
    if (rewardTextField_ && rewardTextField_->isFirstResponder()) textFieldMoveInputBarWithKeyboardHeight(height, duration);
}

void ZQPublishQuesetionViewController::keyboardWillHide(const pf::Notification& note) {
    const double duration = note.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble();
    if (smallScreen()) {
        moveInputBarWithKeyboardHeight(0, duration);
    } else {
        view()->setTransform(pf::AffineTransform::identity());
    }
    // The field has already given up the focus when its keyboard goes: the lift it was given is
    // what comes down (else a 480-point screen kept the form 172 points up).
    if (liftedForReward_ || (rewardTextField_ && rewardTextField_->isFirstResponder())) {
        textFieldMoveInputBarWithKeyboardHeight(0, duration);
    }
}

void ZQPublishQuesetionViewController::moveInputBarWithKeyboardHeight(double height, double duration) {
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    pf::animate(duration, [weak, height] {
        auto s = weak.lock();
        if (!s) return;
        const bool up = height > 0;
        s->titleTextView_->hidden = up;
        s->lineView_->hidden = up;
        if (auto nav = s->navigationController()) nav->setNavigationBarHidden(up, false);
        const double shift = up ? s->titleTextView_->frame().height() : 0;
        s->contentTextView_->setTransform(pf::AffineTransform::translation(0, -shift));
    });
}

void ZQPublishQuesetionViewController::textFieldMoveInputBarWithKeyboardHeight(double height, double duration) {
    const double screenHeight = composerScreenSize().height;
    const double lift = screenHeight == 480 ? 172 : screenHeight == 568 ? 100 : screenHeight == 667 ? 40 : 12;
    liftedForReward_ = height > 0;
    std::weak_ptr<ZQPublishQuesetionViewController> weak = sharedSelf(this);
    pf::animate(duration, [weak, height, lift] {
        if (auto s = weak.lock()) {
            s->view()->setTransform(height > 0 ? pf::AffineTransform::translation(0, -lift) : pf::AffineTransform::identity());
        }
    });
}
