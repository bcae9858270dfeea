#include "community/companions/InitiateMateViewController.h"

#include <algorithm>

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/FlightScreens.h"
#include "community/ComposerPhotos.h"
#include "community/PCMNWE+Community.h"
#include "community/KeyboardObserving.h"
#include "community/companions/AddPhotoCell.h"
#include "community/companions/CostExplainCell.h"
#include "community/companions/InputMateNumTableViewCell.h"
#include "community/companions/MateChoiceButtons.h"
#include "community/companions/MateTripTypeCell.h"
#include "community/companions/PCMNWE+MateCompose.h"
#include "community/companions/SelectTimeCell.h"
#include "community/companions/TitleDescribeCell.h"
#include "community/companions/TravelExplainCell.h"
#include "community/companions/ZqMateRequestTableViewCell.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/ImageCommon.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/MultiPhotoPicker.h"
#include "widgets/KeyboardDoneBar.h"
#include "widgets/NoticeCommon.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ZQCommitNotiMaskView.h"

namespace {

const std::vector<std::string> kRegions = {"约伴项目", "出发城市",         "集合地点", "约伴时间",        "约伴人数",
                                           "约伴要求(选填)", "详细说明", "费用说明", "添加照片(最多6张)"};

enum Section : long { kType, kFrom, kMeet, kTime, kAmount, kConditionsRow, kExplain, kFee, kPhotos };

constexpr long kAppendPhotos = -1;

pf::Size mateScreen() { return pf::Screen::main().bounds().size; }
double scaled(double n) { return mateScreen().width / 320 * n; }

// A 3.5-inch screen: 320 points wide and not the 640 × 1136 mode.
bool mateOnSmallScreen() { return mateScreen().width == 320 && mateScreen().height < 568; }

std::string deviceDay(double date) { return pf::DateFormatter::format(date, "yyyy-MM-dd"); }

}  // namespace

// ---- Loading ---------------------------------------------------------------------------------

void InitiateMateViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    setTitle(kTitle);
    auto self = sharedSelf(this);
    std::weak_ptr<InitiateMateViewController> weak = self;
    const pf::Size screen = mateScreen();
    const double bottom = scaled(60);

    form_ = MateForm(deviceDay(pf::Clock::now()));
    form_.fromCity = pf::UserDefaults::standard().stringForKey("currentCity").value_or("");

    tableview_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64 - bottom));
    tableview_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableview_->accessibilityIdentifier = "mateForm";
    tableview_->setDataSource(self);
    tableview_->setDelegate(self);
    tableview_->registerClass(TitleDescribeCell::kReuseIdentifier,
                              [] { return std::make_shared<TitleDescribeCell>(); });
    tableview_->registerClass(FillOutAdressCell::kReuseIdentifier, [] { return FillOutAdressCell::create(); });
    tableview_->registerClass(SelectTimeCell::kReuseIdentifier, [] { return SelectTimeCell::create(); });
    tableview_->registerClass(InputMateNumTableViewCell::kReuseIdentifier,
                              [] { return InputMateNumTableViewCell::create(); });
    tableview_->registerClass(TravelExplainCell::kReuseIdentifier, [] { return std::make_shared<TravelExplainCell>(); });
    tableview_->registerClass(CostExplainCell::kReuseIdentifier, [] { return CostExplainCell::create(); });
    tableview_->registerClass(AddPhotoCell::kReuseIdentifier, [] { return AddPhotoCell::create(); });
    view()->addSubview(tableview_);

    submit_Button_ = pf::Button::create();
    const pf::Size buttonSize{screen.width - 20, bottom - 20};
    submit_Button_->setBackgroundImage(MateChoiceButtons::filledImage(pf::Color::rgb255(253, 55, 96), buttonSize),
                                       pf::ControlState::Normal);
    submit_Button_->setBackgroundImage(MateChoiceButtons::filledImage(pf::Color::rgb255(253, 175, 191), buttonSize),
                                       pf::ControlState::Disabled);
    submit_Button_->setTitle(kTitle, pf::ControlState::Normal);
    submit_Button_->titleLabel()->setFont(pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen()));
    submit_Button_->clipsToBounds = true;
    submit_Button_->layer().cornerRadius = 3;
    submit_Button_->accessibilityIdentifier = "submitMate";
    submit_Button_->addTarget(self, &InitiateMateViewController::submitButtonClick, pf::ControlEvents::TouchUpInside);
    view()->addSubview(submit_Button_);

    kbToolbar_ = KeyboardDoneBar::make(screen.width, [weak] {
        if (auto s = weak.lock()) s->closeKeyboard();
    });
    setupSelectedPeopleCountView();
    requestSysDate();
}

// The table above the publish button, whose bar takes W / 320 × 60 at the bottom.
void InitiateMateViewController::viewWillLayoutSubviews() {
    const pf::Rect b = view()->bounds();
    const double bottom = scaled(60);
    tableview_->setFrame({0, tableview_->frame().y(), b.width(), b.height() - bottom});
    submit_Button_->setFrame({10, b.height() - bottom + 10, b.width() - 20, bottom - 20});
}

void InitiateMateViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    observeKeyboardOnce(this, observingKeyboard_, &InitiateMateViewController::keyBoardWillShow,
                        &InitiateMateViewController::keyBoardWillHide);
}

void InitiateMateViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    auto& center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, pf::Keyboard::kWillShowNotification);
    center.removeObserver(this, pf::Keyboard::kWillHideNotification);
    observingKeyboard_ = false;
}

// ---- The form --------------------------------------------------------------------------------

long InitiateMateViewController::numberOfSectionsInTableView(pf::TableView&) { return long(kRegions.size()); }

long InitiateMateViewController::numberOfRowsInSection(pf::TableView&, long) { return 2; }

double InitiateMateViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const double w = mateScreen().width;
    if (indexPath.row == 0) return scaled(30);
    switch (indexPath.section) {
        case kType: {
            const double e = scaled(30) + 10;
            return form_.ownTypeChosen() ? 2 * e + 55 : 2 * e + 10;
        }
        case kConditionsRow:
            return (scaled(30) + 10) * 2 + 10;
        case kExplain:
            return 100;
        case kFee:
            return scaled(40) + 10;
        case kPhotos:
            return imagesArray_.size() < 3 ? (w - 50) / 4 + 20 : ((w - 50) / 4 + 10) * 2 + 10;
        default:
            return scaled(40);
    }
}

std::shared_ptr<pf::TableViewCell> InitiateMateViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                    const pf::IndexPath& indexPath) {
    if (indexPath.row == 0) return titleRow(tableView, indexPath);
    std::shared_ptr<pf::TableViewCell> cell;
    switch (indexPath.section) {
        case kType: cell = typeRow(tableView); break;
        case kFrom: cell = fromCityRow(tableView, indexPath); break;
        case kMeet: cell = meetingPlaceRow(tableView, indexPath); break;
        case kTime: cell = timeRow(tableView, indexPath); break;
        case kAmount: cell = headCountRow(tableView, indexPath); break;
        case kConditionsRow: cell = conditionsRow(tableView); break;
        case kExplain: cell = descriptionRow(tableView, indexPath); break;
        case kFee: cell = feeRow(tableView, indexPath); break;
        default: cell = photosRow(tableView, indexPath); break;
    }
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    return cell;
}

std::shared_ptr<pf::TableViewCell> InitiateMateViewController::titleRow(pf::TableView& tableView,
                                                                       const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<TitleDescribeCell>(
        tableView.dequeueReusableCell(TitleDescribeCell::kReuseIdentifier, indexPath));
    cell->backgroundColor = pf::Color::rgb255(243, 243, 243);
    cell->contentView()->backgroundColor = pf::Color::rgb255(243, 243, 243);
    cell->title_label_left_width = 10;
    cell->title_label()->setTextColor(pf::Color::black());
    cell->title_label()->setFont(pf::Font::system(15));
    cell->title_label()->setText(kRegions[size_t(indexPath.section)]);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    return cell;
}

// On a 3.5-inch screen the composer is the delegate of the fields that move the form (tag 1001 …).
void InitiateMateViewController::moveFormFor(pf::TextField& field, long tag) {
    if (!mateOnSmallScreen()) return;
    field.tag = tag;
    field.setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(sharedSelf(this)));
}

std::shared_ptr<pf::TableViewCell> InitiateMateViewController::typeRow(pf::TableView& tableView) {
    auto cell = std::static_pointer_cast<MateTripTypeCell>(tableView.dequeueReusableCell(MateTripTypeCell::kReuseIdentifier));
    if (!cell) cell = MateTripTypeCell::create(pf::TableViewCellStyle::Default, MateTripTypeCell::kReuseIdentifier);
    cell->setDataArray(MateForm::types(), form_.typeIndex);
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    cell->selectCollectionItemIndexBack = [weak](long i) {
        auto s = weak.lock();
        if (!s) return;
        s->form_.typeIndex = i == s->form_.typeIndex ? MateForm::kNoType : i;
        s->tableview_->reloadSections({kType}, pf::TableViewRowAnimation::None);
    };
    cell->textFieldW()->inputAccessoryView = kbToolbar_;
    cell->textFieldW()->accessibilityIdentifier = "mateOwnType";
    moveFormFor(*cell->textFieldW(), 1001);
    tripTypeCell_ = cell;
    return cell;
}

std::shared_ptr<pf::TableViewCell> InitiateMateViewController::fromCityRow(pf::TableView& tableView,
                                                                          const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<FillOutAdressCell>(
        tableView.dequeueReusableCell(FillOutAdressCell::kReuseIdentifier, indexPath));
    cell->infor_Image()->setImage(pf::Image::named("chufa_image_sq"));
    cell->text_body()->setPlaceholder("出发城市");
    cell->text_body()->setText(form_.fromCity);
    cell->text_body()->accessibilityIdentifier = "fromCity";
    cell->text_left_width = 35;
    cell->delegate = std::static_pointer_cast<FillOutAdressCellDelegate>(sharedSelf(this));
    cell->orginBtn()->hidden = false;
    cell->orginBtn()->accessibilityIdentifier = "pickFromCity";
    cell->setNeedsLayout();
    return cell;
}

std::shared_ptr<pf::TableViewCell> InitiateMateViewController::meetingPlaceRow(pf::TableView& tableView,
                                                                              const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<FillOutAdressCell>(
        tableView.dequeueReusableCell(FillOutAdressCell::kReuseIdentifier, indexPath));
    cell->infor_Image()->setImage(nullptr);
    cell->orginBtn()->hidden = true;
    cell->text_body()->setPlaceholder("集合地址(选填)");
    cell->text_body()->inputAccessoryView = kbToolbar_;
    cell->text_body()->accessibilityIdentifier = "meetAddress";
    cell->text_left_width = 15;
    cell->delegate = std::static_pointer_cast<FillOutAdressCellDelegate>(sharedSelf(this));
    moveFormFor(*cell->text_body(), 1002);
    cell->setNeedsLayout();
    togetherCell_ = cell;
    return cell;
}

std::shared_ptr<pf::TableViewCell> InitiateMateViewController::timeRow(pf::TableView& tableView,
                                                                      const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<SelectTimeCell>(
        tableView.dequeueReusableCell(SelectTimeCell::kReuseIdentifier, indexPath));
    cell->start_time_label()->setText(form_.day);
    cell->start_hour_abel()->setText(form_.time);
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    cell->selectTimeWithStartAndReturn = [weak](long which) {
        auto s = weak.lock();
        if (!s) return;
        if (which == SelectTimeCell::kDate) s->openCalendar();
        if (which == SelectTimeCell::kTime) s->openTimePanel();
    };
    myTimeCell_ = cell;
    return cell;
}

std::shared_ptr<pf::TableViewCell> InitiateMateViewController::headCountRow(pf::TableView& tableView,
                                                                           const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<InputMateNumTableViewCell>(
        tableView.dequeueReusableCell(InputMateNumTableViewCell::kReuseIdentifier, indexPath));
    cell->textField()->inputAccessoryView = kbToolbar_;
    moveFormFor(*cell->textField(), 1003);
    matePersonTfd_ = cell->textField();
    return cell;
}

std::shared_ptr<pf::TableViewCell> InitiateMateViewController::conditionsRow(pf::TableView& tableView) {
    auto cell = std::static_pointer_cast<ZqMateRequestTableViewCell>(
        tableView.dequeueReusableCell(ZqMateRequestTableViewCell::kReuseIdentifier));
    if (!cell) {
        cell = ZqMateRequestTableViewCell::create(pf::TableViewCellStyle::Default,
                                                  ZqMateRequestTableViewCell::kReuseIdentifier);
    }
    cell->setDataArray(MateForm::conditions());
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    cell->selectItemIndexBack = [weak](const std::vector<long>& chosen) {
        if (auto s = weak.lock()) s->form_.conditionIndexes = chosen;
    };
    return cell;
}

std::shared_ptr<pf::TableViewCell> InitiateMateViewController::descriptionRow(pf::TableView& tableView,
                                                                             const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<TravelExplainCell>(
        tableView.dequeueReusableCell(TravelExplainCell::kReuseIdentifier, indexPath));
    cell->travelTipTextView()->tag = mateOnSmallScreen() ? 1004 : 17;
    cell->travelTipTextView()->inputAccessoryView = kbToolbar_;
    cell->travelTipTextView()->setDelegate(std::static_pointer_cast<pf::TextViewDelegate>(sharedSelf(this)));
    travelExplainCell_ = cell;
    showCount(pf::utf16Length(cell->travelTipTextView()->text()));
    return cell;
}

std::shared_ptr<pf::TableViewCell> InitiateMateViewController::feeRow(pf::TableView& tableView,
                                                                     const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<CostExplainCell>(
        tableView.dequeueReusableCell(CostExplainCell::kReuseIdentifier, indexPath));
    cell->setCollectionViewDataSource(MateForm::fees());
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    cell->selectCollectionItemIndexBack = [weak](long i) {
        auto s = weak.lock();
        if (!s) return;
        // The chosen rule again chooses none.
        if (s->form_.fee == i) {
            s->form_.fee.reset();
        } else {
            s->form_.fee = i;
        }
    };
    return cell;
}

std::shared_ptr<pf::TableViewCell> InitiateMateViewController::photosRow(pf::TableView& tableView,
                                                                        const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<AddPhotoCell>(
        tableView.dequeueReusableCell(AddPhotoCell::kReuseIdentifier, indexPath));
    cell->setCollectionViewDataSource(imagesArray_);
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    cell->selectCollectionItemIndexBack = [weak](long i) {
        if (auto s = weak.lock()) s->photoTapped(i);
    };
    return cell;
}

void InitiateMateViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
    if (!hiddenKeyBoard_) closeKeyboard();
}

void InitiateMateViewController::scrollViewWillBeginDragging(pf::ScrollView&) { closeKeyboard(); }

void InitiateMateViewController::closeKeyboard() { view()->endEditing(true); }

void InitiateMateViewController::didBeginEditing(pf::TextField& field) {
    // Only a 3.5-inch screen makes the composer these fields' delegate.
    const double y = field.tag == 1001 ? 40 : field.tag == 1002 ? 180 : field.tag == 1003 ? 300 : -1;
    if (y < 0) return;
    tableview_->setContentOffset({0, y});
    field.becomeFirstResponder();
}

// ---- The description -------------------------------------------------------------------------

void InitiateMateViewController::showCount(size_t length) {
    if (travelExplainCell_) {
        travelExplainCell_->wordCountLabel()->setText(pf::format("%zu/%zu", length, MateForm::kExplainLimit));
    }
}

bool InitiateMateViewController::shouldChangeTextInRange(pf::TextView& view, pf::Range range,
                                                         const std::string& replacement) {
    const std::string& text = view.text();
    const size_t length = pf::utf16Length(text);
    const size_t replaced = std::min(range.length, length - std::min(range.location, length));
    const size_t result = length - replaced + pf::utf16Length(replacement);
    if (result < MateForm::kExplainLimit) {
        showCount(result);
        return true;
    }
    showCount(MateForm::kExplainLimit);
    const long keep = long(pf::utf16Length(replacement)) - long(result - MateForm::kExplainLimit);
    if (keep > 0) {
        view.setText(pf::replaceRange(text, range, pf::substringTo(replacement, size_t(keep))));
    }
    NoticeCommon::showHudTipStr(pf::format("不能超过%zu字", MateForm::kExplainLimit));
    return false;
}

void InitiateMateViewController::didChange(pf::TextView& view) {
    const size_t length = pf::utf16Length(view.text());
    if (length >= MateForm::kExplainLimit) {
        showCount(MateForm::kExplainLimit);
        view.setText(pf::substringTo(view.text(), MateForm::kExplainLimit));
        NoticeCommon::showHudTipStr(pf::format("不能超过%zu字", MateForm::kExplainLimit));
    } else {
        showCount(length);
    }
}

// ---- The departure city ----------------------------------------------------------------------

void InitiateMateViewController::orginCityBtnClick() {
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    Router::pushForResult(*this, Routes::kPickCity, {.isDepart = true, .isInland = true, .isFromHotel = true},
                          [weak](const Routes::PickedCity& picked) {
                              auto s = weak.lock();
                              if (!s) return;
                              s->form_.fromCity = picked.name;
                              s->tableview_->reloadData();
                          });
}

// ---- Photos ----------------------------------------------------------------------------------

void InitiateMateViewController::reloadPhotos() { tableview_->reloadSections({kPhotos}, pf::TableViewRowAnimation::None); }

void InitiateMateViewController::photoTapped(long index) {
    closeKeyboard();
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    const bool adding = size_t(index) >= imagesArray_.size();
    selectImageIndex_ = adding ? kAppendPhotos : index;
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

namespace {
// A photo 0.6 screen widths wide, its proportions kept.
std::shared_ptr<pf::Image> matePhoto(const std::shared_ptr<pf::Image>& image) {
    const double w = mateScreen().width * 0.6;
    const pf::Size size = image->size();
    return ImageCommon::thumbnailImage({w, size.width > 0 ? w * size.height / size.width : w}, image);
}
}  // namespace

void InitiateMateViewController::openAlbum() {
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    auto picker = pf::MultiPhotoPicker::create(long(MateForm::kMostPhotos) - long(imagesArray_.size()),
                                               [weak](const std::vector<pf::LibraryPhoto>& assets) {
                                                   auto s = weak.lock();
                                                   if (!s) return;
                                                   std::vector<std::shared_ptr<pf::Image>> batch;
                                                   for (const auto& asset : assets) {
                                                       if (asset.image) batch.push_back(matePhoto(asset.image));
                                                   }
                                                   s->upLoadImages(batch);
                                               });
    presentViewController(picker, true);
}

void InitiateMateViewController::openCamera() {
    if (!pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::Camera)) {
        showAlertViewWithTitle("", "模拟器中无法打开照相机,请在真机中使用", "确认", {}, nullptr);
        return;
    }
    ComposerPhotos::presentImagePicker(*this, pf::ImagePickerSourceType::Camera, sharedSelf(this));
}

void InitiateMateViewController::openLibrary() {
    ComposerPhotos::presentImagePicker(*this, pf::ImagePickerSourceType::PhotoLibrary, sharedSelf(this));
}

void InitiateMateViewController::didFinishPickingMediaWithInfo(pf::ImagePickerController& picker,
                                                               const pf::PickedMedia& info) {
    if (info.originalImage) upLoadImages({matePhoto(info.originalImage)});
    picker.dismissViewController(true);
}

void InitiateMateViewController::imagePickerControllerDidCancel(pf::ImagePickerController& picker) {
    picker.dismissViewController(true);
}

void InitiateMateViewController::deletePhoto() {
    const size_t i = size_t(selectImageIndex_);
    if (selectImageIndex_ < 0 || i >= imagesArray_.size()) return;
    imagesArray_.erase(imagesArray_.begin() + long(i));
    auto& pictures = form_.pictures;
    if (i < pictures.size()) pictures.erase(pictures.begin() + long(i));
    reloadPhotos();
}

void InitiateMateViewController::upLoadImages(const std::vector<std::shared_ptr<pf::Image>>& batch) {
    if (batch.empty()) return;
    ++form_.uploadsInFlight;
    ProgressOverlayPCM::showMessagePCM("图片处理中...");
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    const long index = selectImageIndex_;
    requests().add(PCMNWE::uploadMatePictures(batch, [weak, batch, index](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s) return;
        --s->form_.uploadsInFlight;
        if (!reply.accepted()) {
            if (!reply.failed()) ProgressOverlayPCM::showError(reply.message);
            return;
        }
        const std::vector<std::string> addresses = PCMNWE::uploadedAddresses(reply);
        if (index == kAppendPhotos) {
            // Only the photos that got an address join the row, each with its own.
            for (size_t i = 0; i < batch.size() && i < addresses.size(); ++i) {
                if (s->imagesArray_.size() >= MateForm::kMostPhotos) break;
                s->imagesArray_.push_back(batch[i]);
                s->form_.pictures.push_back(addresses[i]);
            }
        } else if (size_t(index) < s->imagesArray_.size() && !addresses.empty()) {
            s->imagesArray_[size_t(index)] = batch.front();
            if (size_t(index) < s->form_.pictures.size()) s->form_.pictures[size_t(index)] = addresses.front();
        }
        s->reloadPhotos();
    }));
}

// ---- Publishing ------------------------------------------------------------------------------

void InitiateMateViewController::showErrorMessageAlert(const std::string& text) {
    showAlertViewWithTitle("提示", text, "确定", {}, nullptr);
}

void InitiateMateViewController::readFields() {
    if (tripTypeCell_) form_.ownType = tripTypeCell_->textFieldW()->text();
    form_.meetAddress = togetherCell_ ? togetherCell_->text_body()->text() : std::string();
    form_.headCount = matePersonTfd_ ? matePersonTfd_->text() : std::string();
    form_.description = travelExplainCell_ ? travelExplainCell_->travelTipTextView()->text() : std::string();
}

void InitiateMateViewController::submitButtonClick() {
    pf::Analytics::shared().event("submit_meet");
    readFields();
    const auto fault = form_.firstFault();
    // What the checks corrected shows in its field.
    if (tripTypeCell_ && tripTypeCell_->textFieldW()->text() != form_.ownType) {
        tripTypeCell_->textFieldW()->setText(form_.ownType);
    }
    if (matePersonTfd_ && matePersonTfd_->text() != form_.headCount) matePersonTfd_->setText(form_.headCount);
    if (fault) {
        showErrorMessageAlert(*fault);
        return;
    }
    ProgressOverlayPCM::showMessagePCM("正在发布...");
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::createMate(form_.toMate(GlobalUtils::getMemberId()), [weak](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s || reply.handled()) return;
        if (reply.accepted()) {
            s->published();
        } else if (reply.failed()) {
            s->showErrorMessageAlert("发送数据失败，请稍后再试");
        } else {
            s->showErrorMessageAlert(reply.message);
        }
    }));
}

void InitiateMateViewController::published() {
    const pf::Size screen = mateScreen();
    notiMaskView_ = ZQCommitNotiMaskView::commitNotiMaskViewWithFrame({0, 0, screen.width, screen.height},
                                                                     "小伙伴们一起帮你解决问题哦!", "发布成功");
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    notiMaskView_->didClickedMaskView([weak] {
        if (auto s = weak.lock()) s->returnToSquare();
    });
    view()->addSubview(notiMaskView_);
    std::weak_ptr<ZQCommitNotiMaskView> notice = notiMaskView_;
    pf::dispatchAfter(kNoticeSeconds, [notice] {
        if (auto n = notice.lock()) n->dismissMaskView();
    });
}

void InitiateMateViewController::returnToSquare() {
    if (published_) published_();
    if (auto nav = navigationController()) nav->popViewController(true);
}

// ---- Date and time ---------------------------------------------------------------------------

void InitiateMateViewController::requestSysDate() {
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::currentServiceTime([weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) {
            s->form_.takeReferenceTime(reply.data.toString());
        } else if (reply.failed()) {
            s->form_.takeReferenceTime(pf::DateFormatter::format(pf::Clock::now(), "yyyy-MM-dd HH:mm:ss"));
        } else {
            return;
        }
        s->reloadTime();
    }));
}

void InitiateMateViewController::reloadTime() {
    timePicker_->reloadAllComponents();
    if (myTimeCell_) {
        myTimeCell_->start_time_label()->setText(form_.day);
        myTimeCell_->start_hour_abel()->setText(form_.time);
    }
}

void InitiateMateViewController::openCalendar() {
    timePicker_->hidden = true;
    const auto day = pf::DateFormatter::parse(form_.day, "yyyy-MM-dd");
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    Router::pushForResult(*this, Routes::kPickTripDate, {.departDate = day.value_or(pf::Clock::now())},
                          [weak](const Routes::PickedTripDate& picked) {
                              if (auto s = weak.lock()) s->dateChosen(picked.date);
                          });
}

void InitiateMateViewController::dateChosen(double date) {
    form_.chooseDay(deviceDay(date), deviceDay(pf::Clock::now()));
    reloadTime();
}

void InitiateMateViewController::setupSelectedPeopleCountView() {
    const double w = mateScreen().width;
    const pf::Color grey = pf::Color::rgb255(235, 235, 235);
    numberView_ = std::make_shared<pf::View>(pf::Rect(0, 0, w, kPanelHeight));
    numberView_->backgroundColor = grey;
    numberView_->accessibilityIdentifier = "mateTimePanel";
    auto self = sharedSelf(this);
    for (const auto& [title, frame] : {std::pair<std::string, pf::Rect>{"取消", {0, 10, 80, 30}},
                                       std::pair<std::string, pf::Rect>{"确认", {w - 90, 10, 80, 30}}}) {
        auto button = pf::Button::create();
        button->setFrame(frame);
        button->setTitle(title, pf::ControlState::Normal);
        button->setTitleColor(pf::Color::red(), pf::ControlState::Normal);
        button->addTarget(self, &InitiateMateViewController::numberButtonClick, pf::ControlEvents::TouchUpInside);
        numberView_->addSubview(button);
    }
    timePicker_ = std::make_shared<pf::PickerView>(pf::Rect(0, 50, w, 200));
    timePicker_->backgroundColor = grey;
    timePicker_->accessibilityIdentifier = "mateTimePicker";
    timePicker_->setDataSource(self);
    timePicker_->setDelegate(self);
    timePicker_->hidden = true;
    numberView_->addSubview(timePicker_);
}

void InitiateMateViewController::openTimePanel() {
    timePicker_->hidden = false;
    closeKeyboard();
    if (tableview_->frame().y() != 0) return;
    // The panel rises from the bottom of the screen's view.
    const double w = mateScreen().width;
    const double h = view()->bounds().height();
    numberView_->setFrame({0, h, w, kPanelHeight});
    personOffsetY_ = tableview_->contentOffset().y;
    const pf::Rect row = tableview_->rectForRowAtIndexPath(pf::IndexPath::forRow(1, kTime));
    const bool covered = h + personOffsetY_ - row.maxY() < kPanelHeight;
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    pf::animate(kPanelSeconds, [weak, w, h, covered] {
        auto s = weak.lock();
        if (!s) return;
        s->numberView_->setFrame({0, h - kPanelHeight, w, kPanelHeight});
        s->view()->addSubview(s->numberView_);
        if (covered) s->tableview_->setContentOffset({0, kPanelHeight});
    });
}

void InitiateMateViewController::numberButtonClick() {
    numberView_->removeFromSuperview();
    std::weak_ptr<InitiateMateViewController> weak = sharedSelf(this);
    pf::animate(kPanelSeconds, [weak] {
        if (auto s = weak.lock()) s->tableview_->setContentOffset({0, s->personOffsetY_});
    });
}

long InitiateMateViewController::numberOfComponentsInPickerView(pf::PickerView&) { return 2; }

long InitiateMateViewController::numberOfRowsInComponent(pf::PickerView&, long component) {
    return long(component == 0 ? form_.hours().size() : form_.minutes().size());
}

std::string InitiateMateViewController::titleForRow(pf::PickerView&, long row, long component) {
    const auto& list = component == 0 ? form_.hours() : form_.minutes();
    return row >= 0 && size_t(row) < list.size() ? list[size_t(row)] : std::string();
}

void InitiateMateViewController::didSelectRow(pf::PickerView& pickerView, long, long) {
    // The time is what both columns show, whichever column turned.
    const std::string hour = titleForRow(pickerView, pickerView.selectedRowInComponent(0), 0);
    const std::string minute = titleForRow(pickerView, pickerView.selectedRowInComponent(1), 1);
    form_.pickTime(hour, minute);
    reloadTime();
}

// ---- The keyboard ----------------------------------------------------------------------------

void InitiateMateViewController::keyBoardWillShow(const pf::Notification& note) {
    auto* field = dynamic_cast<pf::View*>(pf::Keyboard::shared().input());
    const double keyboard = pf::Keyboard::rectFromValue(note.userInfo[pf::Keyboard::kFrameEndKey]).height();
    if (field && field->superview() && field->superview()->superview()) {
        const auto row = field->superview()->superview();
        const double rowTop = row->convertRectTo(row->bounds(), tableview_.get()).y();
        const double room = mateScreen().height - 64 - (rowTop - tableview_->contentOffset().y) - field->frame().height();
        temKeyChange_ = room;
        if (hiddenKeyBoard_ && room < keyboard) {
            pf::Rect frame = tableview_->frame();
            frame.origin.y -= keyboard - room + 30;
            tableview_->setFrame(frame);
        }
    }
    hiddenKeyBoard_ = false;
}

void InitiateMateViewController::keyBoardWillHide(const pf::Notification& note) {
    const double keyboard = pf::Keyboard::rectFromValue(note.userInfo[pf::Keyboard::kFrameEndKey]).height();
    if (!hiddenKeyBoard_ && keyboard > temKeyChange_) {
        pf::Rect frame = tableview_->frame();
        frame.origin.y = 0;
        tableview_->setFrame(frame);
    }
    hiddenKeyBoard_ = true;
}
