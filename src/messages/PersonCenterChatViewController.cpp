#include "messages/PersonCenterChatViewController.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/PersonalScreens.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/ImageCommon.h"
#include "core/QRVEmotion.h"
#include "core/SharedSelf.h"
#include "messages/ChatMessageModel.h"
#include "messages/ChatTextView.h"
#include "messages/NotificationDataCell.h"
#include "messages/NotificationDataFrameModel.h"
#include "messages/NotificationDataModel.h"
#include "messages/PCMNWE+Messages.h"
#include "messages/PhotoChartListView.h"
#include "messages/RowGestureRecognizers.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/EaseBlankPageView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/RivoRadialProgressActivityIndicator.h"
#include "widgets/ViewLoading.h"

namespace {

using Chat = PersonCenterChatViewController;
using Frames = std::vector<std::shared_ptr<NotificationDataFrameModel>>;

const pf::Color kChatBackground = pf::Color::rgb255(247, 247, 247);
const pf::Color kPicturePlaceholder = pf::Color::hex(0xe5e5e5);
const pf::Color kCameraBarTint = pf::Color::rgb255(240, 60, 70);
constexpr const char* kChatTimePattern = "yyyy-MM-dd HH:mm:ss";
constexpr long long kSameTimeSeconds = 300;
constexpr double kPictureCorner = 5;

long long chatSeconds(const std::string& text) {
    auto date = pf::DateFormatter::parse(text, kChatTimePattern);
    return date ? (long long)std::trunc(*date) : 0;
}

bool isDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Message identifiers in ascending order: digit strings by their value ("9" before "10"), any
// other by its text.
bool messageIdBefore(const std::string& a, const std::string& b) {
    if (isDigits(a) && isDigits(b)) {
        const auto sa = a.find_first_not_of('0'), sb = b.find_first_not_of('0');
        const std::string_view va = sa == std::string::npos ? "" : std::string_view(a).substr(sa);
        const std::string_view vb = sb == std::string::npos ? "" : std::string_view(b).substr(sb);
        return va.size() != vb.size() ? va.size() < vb.size() : va < vb;
    }
    return a < b;
}

const std::string& idOf(const std::shared_ptr<NotificationDataFrameModel>& frame) { return frame->dataModel()->messageId; }

}  // namespace

PersonCenterChatViewController::PersonCenterChatViewController() = default;

PersonCenterChatViewController::~PersonCenterChatViewController() {
    if (timer_) timer_->invalidate();
}

std::shared_ptr<pf::TableView> Chat::tableView() {
    if (tableView_) return tableView_;
    const pf::Rect screen = pf::Screen::main().bounds();
    tableView_ = std::make_shared<pf::TableView>(
        pf::Rect{0, 0, screen.width(), screen.height() - kTopBars - kBarHeight}, pf::TableViewStyle::Plain);
    tableView_->backgroundColor = kChatBackground;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    return tableView_;
}

// ---- Screen

void Chat::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    pf::Analytics::shared().event(kAnalyticsEvent);
    setTitle(otherName_.empty() ? kDefaultTitle : otherName_);
    const pf::Rect screen = pf::Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    auto self = sharedSelf(this);
    std::weak_ptr<Chat> weak = self;

    view()->addSubview(tableView());
    isOpen_ = true;
    imageArrays_ = pf::Value::makeArray();
    pathArrays_ = pf::Value::makeArray();
    resquestinitPageData();

    chatTextView_ = ChatTextView::create({0, H - kTopBars - kBarHeight, W, kBarHeight});
    chatTextView_->setHasMore(true);
    view()->addSubview(chatTextView_);
    chatTextView_->setSendMsgBlock([weak](const std::string& text) {
        auto s = weak.lock();
        if (s && !text.empty()) s->sendMessageData(text);
    });
    chatTextView_->setHeightDidChangeBlock([weak, W, H](double height) {
        auto s = weak.lock();
        if (!s) return;
        s->tableView_->setFrame({0, 0, W, H - height - kTopBars});
        if (!s->dataTableArray_.empty()) {
            s->tableView_->scrollToRowAtIndexPath({0, long(s->dataTableArray_.size()) - 1},
                                                  pf::TableViewScrollPosition::Bottom, true);
        }
    });
    chatTextView_->pictureButton()->addAction([weak](pf::Control&) { if (auto s = weak.lock()) s->pictureButtonAction(); },
                                              pf::ControlEvents::TouchUpInside);
    chatTextView_->photographButton()->addAction(
        [weak](pf::Control&) { if (auto s = weak.lock()) s->photographButtonAction(); }, pf::ControlEvents::TouchUpInside);

    tableView_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->touchesTableView();
    }));
    PullToRefresh::addPullToRefreshActionHandler(tableView_, [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->stopPoll(true);
        s->isOpen_ = false;
        s->resquestMorePageData();
    });
}

void Chat::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The poll stopped while another screen covered the chat (a member page, the photo picker,
    // the camera); it runs again now, unless the failure page stands.
    if (!dataTableArray_.empty() && !isAppear_ && !(timer_ && timer_->isValid())) armPoll();
}

void Chat::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    stopPoll(false);
}

void Chat::touchesTableView() { chatTextView_->dismiss(); }

// ---- The poll

void Chat::armPoll() { timer_ = pf::Timer::scheduled(kPollInterval, true, sharedSelf(this), &Chat::poll); }

// Stops the poll; `forget` also drops the timer, so that the next page reply arms a new one.
void Chat::stopPoll(bool forget) {
    if (timer_) timer_->invalidate();
    if (forget) timer_.reset();
}

void Chat::poll(pf::Timer&) { resquestinitPageData(); }

void Chat::stopPullIndicator() { PullToRefresh::stopRefreshAnimation(*tableView_); }

// ---- Pages

void Chat::resquestinitPageData() {
    pageNo_ = 0;
    requestPage(0);
}

void Chat::resquestMorePageData() {
    pageNo_ += 1;
    requestPage(pageNo_);
}

void Chat::requestPage(long page) {
    std::weak_ptr<Chat> weak = sharedSelf(this);
    requests().add(PCMNWE::viewMessages(otherPersonId_, page, [weak, page](const ServiceReply& reply) {
        if (auto s = weak.lock()) s->pageReplied(page, reply);
    }));
}

void Chat::pageReplied(long page, const ServiceReply& reply) {
    if (isAppear_ && !reply.failed()) {
        layOut(true);
        isAppear_ = false;
        isOpen_ = true;
    }
    if (reply.accepted()) {
        mergePage(page, reply);
    } else if (reply.failed() && page == 0) {
        return pageZeroFailed();
    } else if (page > 0) {
        stopPullIndicator();
    }
    if (page > 0 && !timer_) armPoll();
}

void Chat::pageZeroFailed() {
    stopPoll(false);
    chatTextView_->dismiss();
    stopPullIndicator();
    std::weak_ptr<Chat> weak = sharedSelf(this);
    ViewLoading::configBlankPage(view(), kEmptyPageKind, false, true, [weak] {
        if (auto s = weak.lock()) s->resquestinitPageData();
    });
    isAppear_ = true;
    layOut(false);
    tableView_->reloadData();
}

// The list above the bar, or (after a failure) the list over the whole screen and the bar below it.
void Chat::layOut(bool barInSight) {
    const pf::Rect screen = pf::Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    const double barTop = barInSight ? H - kTopBars - kBarHeight : H - kTopBars;
    tableView_->setFrame({0, 0, W, barTop});
    chatTextView_->setFrame({0, barTop, W, kBarHeight});
}

void Chat::mergePage(long page, const ServiceReply& reply) {
    stopPullIndicator();
    const std::string own = GlobalUtils::getMemberId();
    const auto messages = reply.records<ChatMessageModel>("root");
    const auto metrics = NotificationRowMetrics::ofScreen();
    Frames taken;
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
        auto record = (*it)->messageRecord(own);
        record->showTime = taken.empty() ||
                           chatSeconds(record->ntfCreatTime) - chatSeconds(previousTime_) > kSameTimeSeconds;
        previousTime_ = record->ntfCreatTime;
        taken.push_back(std::make_shared<NotificationDataFrameModel>(record, metrics));
    }
    Frames rows = page == 0 ? dataTableArray_ : taken;
    rows.insert(rows.end(), page == 0 ? taken.begin() : dataTableArray_.begin(),
                page == 0 ? taken.end() : dataTableArray_.end());
    // One row per identifier, the later one staying; then ascending.
    Frames unique;
    std::set<std::string> seen;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (seen.insert(idOf(*it)).second) unique.push_back(*it);
    }
    std::stable_sort(unique.begin(), unique.end(),
                     [](const auto& a, const auto& b) { return messageIdBefore(idOf(a), idOf(b)); });
    dataTableArray_ = std::move(unique);

    imageArrays_ = pf::Value::makeArray();
    pathArrays_ = pf::Value::makeArray();
    for (size_t row = 0; row < dataTableArray_.size(); ++row) {
        const auto& record = *dataTableArray_[row]->dataModel();
        if (record.chartType != 2) continue;
        imageArrays_.push(record.bigIcon);
        pathArrays_.push(std::to_string(row));
    }
    tableView_->reloadData();

    if (page != 0 || dataTableArray_.empty()) return;
    if (idOf(dataTableArray_.back()) != messageId_) {
        messageId_ = idOf(dataTableArray_.back());
        tableView_->scrollToRowAtIndexPath({0, long(dataTableArray_.size()) - 1}, pf::TableViewScrollPosition::Bottom,
                                           false);
    }
    if (isOpen_) {
        isOpen_ = false;
        armPoll();
    }
}

// ---- Sending and deleting

void Chat::restoreText(const std::string& text) {
    if (!chatTextView_->textView()->text().empty()) return;
    chatTextView_->textView()->setText(text);
    chatTextView_->textViewEmjoyDidChange();
}

// A send the service did not take says so: its message, or the network's failure. (The codes the
// service client handles show their own.)
void Chat::sayNotSent(const ServiceReply& reply) {
    if (reply.handled()) return;
    if (reply.failed()) {
        ProgressOverlayPCM::showError(EaseBlankPageView::kErrorText);
    } else if (!reply.message.empty()) {
        ProgressOverlayPCM::showError(reply.message);
    }
}

void Chat::sendMessageData(const std::string& text) {
    std::weak_ptr<Chat> weak = sharedSelf(this);
    requests().add(PCMNWE::sendMessage(otherPersonId_, text, [weak, text](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) return s->resquestinitPageData();
        // A text the service did not take is not lost: it goes back into an empty bar.
        s->restoreText(text);
        sayNotSent(reply);
    }));
}

void Chat::sendChatImage(const std::shared_ptr<pf::Image>& image) {
    const auto bytes = ImageCommon::compressImageToTargrtSize(kPictureMegabytes, image);
    // A picture that cannot be read sends nothing; one still past the limit at the lowest quality
    // is never sent over it: it fails as a send the network did not take.
    if (bytes.empty()) return;
    if (double(bytes.size()) > kPictureMegabytes * 1024 * 1024) {
        ProgressOverlayPCM::showError(EaseBlankPageView::kErrorText);
        return;
    }
    const std::string imgStr = pf::base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    std::weak_ptr<Chat> weak = sharedSelf(this);
    requests().add(PCMNWE::sendImage(otherPersonId_, imgStr, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) return s->resquestinitPageData();
        sayNotSent(reply);
    }));
}

void Chat::deleteMessageData(const pf::IndexPath& indexPath) {
    if (indexPath.row < 0 || size_t(indexPath.row) >= dataTableArray_.size()) return;
    stopPoll(true);
    isOpen_ = false;
    const std::string messageId = idOf(dataTableArray_[size_t(indexPath.row)]);
    std::weak_ptr<Chat> weak = sharedSelf(this);
    requests().add(PCMNWE::deleteMessage(messageId, [weak, messageId](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) {
            std::erase_if(s->dataTableArray_, [&](const auto& frame) { return idOf(frame) == messageId; });
            s->tableView_->reloadData();
        }
        if (!s->timer_) s->armPoll();
    }));
}

// ---- Pictures

void Chat::pictureButtonAction() {
    auto picker = std::make_shared<pf::ImagePickerController>();
    picker->sourceType = pf::ImagePickerSourceType::SavedPhotosAlbum;
    picker->pickerDelegate = std::weak_ptr<pf::ImagePickerControllerDelegate>(sharedSelf(this));
    presentViewController(picker, true);
}

void Chat::photographButtonAction() {
    if (!pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::Camera)) {
        pf::AlertView::create("", kNoCameraText, {}, "确认")->show();
        return;
    }
    auto picker = std::make_shared<pf::ImagePickerController>();
    picker->sourceType = pf::ImagePickerSourceType::Camera;
    picker->allowsEditing = false;
    picker->navigationBar()->tintColor = kCameraBarTint;
    picker->pickerDelegate = std::weak_ptr<pf::ImagePickerControllerDelegate>(sharedSelf(this));
    presentViewController(picker, true);
}

void Chat::didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::PickedMedia& media) {
    auto image = media.originalImage;
    if (auto presenter = picker.presentingViewController()) presenter->dismissViewController(true);
    if (image) sendChatImage(image);
}

void Chat::imagePickerControllerDidCancel(pf::ImagePickerController& picker) {
    if (auto presenter = picker.presentingViewController()) presenter->dismissViewController(true);
}

// ---- Rows

long Chat::numberOfRowsInSection(pf::TableView&, long) { return long(dataTableArray_.size()); }

double Chat::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const size_t row = size_t(indexPath.row);
    return row < dataTableArray_.size() ? dataTableArray_[row]->cellHeight() : 0;
}

std::shared_ptr<pf::TableViewCell> Chat::cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    const size_t row = size_t(indexPath.row);
    const auto& frame = dataTableArray_.at(row);
    const NotificationDataModel& record = *frame->dataModel();
    const bool picture = record.chartType == 2;
    const bool own = record.type == 2;
    const char* identifier = picture ? kPictureReuseIdentifier : kTextReuseIdentifier;
    auto cell = std::dynamic_pointer_cast<NotificationDataCell>(tableView.dequeueReusableCell(identifier));
    if (!cell) {
        if (picture) {
            cell = std::make_shared<NotificationIconCell>(pf::TableViewCellStyle::Subtitle, identifier);
            auto image = std::make_shared<pf::ImageView>(pf::Rect{{}, cell->contentBtn()->frame().size});
            image->tag = kPictureTag;
            image->accessibilityIdentifier = "chatPicture";
            image->userInteractionEnabled = true;
            cell->contentBtn()->addSubview(image);
        } else {
            cell = std::make_shared<NotificationDataCell>(pf::TableViewCellStyle::Subtitle, identifier);
            auto label = std::make_shared<pf::Label>(pf::Rect{{}, cell->contentBtn()->frame().size});
            label->tag = kLabelTag;
            label->userInteractionEnabled = true;
            cell->contentBtn()->userInteractionEnabled = true;
            cell->contentBtn()->addSubview(label);
        }
    }
    cell->setFrameModel(frame);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const pf::Rect bubble = frame->contentFrame();
    if (picture) {
        auto image = std::static_pointer_cast<pf::ImageView>(cell->contentBtn()->viewWithTag(kPictureTag));
        image->layer().cornerRadius = kPictureCorner;
        image->clipsToBounds = true;
        image->setFrame(own ? pf::Rect{0, 0, bubble.width() - 7, bubble.height()}
                            : pf::Rect{7.5, 0, bubble.width() - 8, bubble.height()});
        image->contentMode = pf::ContentMode::ScaleAspectFill;
        pf::ImageLoader::shared().setImage(image, record.bigIcon.toString(), ImageCommon::imageWithColor(kPicturePlaceholder));
    } else {
        auto label = std::static_pointer_cast<pf::Label>(cell->contentBtn()->viewWithTag(kLabelTag));
        const pf::Font font = pf::Font::system(14 + DisplayHelpers::fontStepForScreen());
        label->numberOfLines = 0;
        label->setFont(font);
        label->setFrame(own ? pf::Rect{7, 5, bubble.width() - 23, bubble.height() - 10}
                            : pf::Rect{15, 5, bubble.width() - 25, bubble.height() - 10});
        pf::AttributedString text = QRVEmotion::qrvEmotionString(record.ntfContent);
        text.addFont(font, {0, text.length()});
        label->setAttributedText(text);
    }
    bindGestures(cell, indexPath, picture);
    return cell;
}

// The gestures of a row are bound to the row it shows now: those of an earlier row go.
void Chat::bindGestures(const std::shared_ptr<pf::TableViewCell>& cell, const pf::IndexPath& indexPath, bool picture) {
    auto row = std::static_pointer_cast<NotificationDataCell>(cell);
    auto rebind = [](const std::shared_ptr<pf::View>& view, const std::shared_ptr<pf::GestureRecognizer>& gesture) {
        for (auto old : std::vector(view->gestureRecognizers())) view->removeGestureRecognizer(old.get());
        view->addGestureRecognizer(gesture);
    };
    auto self = sharedSelf(this);
    if (picture) {
        auto tap = std::make_shared<TapGestureRecognizer>();
        tap->setIndexPath(indexPath);
        tap->addTarget(self, &Chat::changePicture);
        rebind(row->contentBtn()->viewWithTag(kPictureTag), tap);
    }
    auto avatar = std::make_shared<TapGestureRecognizer>();
    avatar->setIndexPath(indexPath);
    avatar->addTarget(self, &Chat::changeIcon);
    rebind(row->iconView(), avatar);
    auto press = std::make_shared<LongPressGestureRecognizer>();
    press->setIndexPath(indexPath);
    press->addTarget(self, &Chat::changeDelete);
    rebind(row->contentBtn(), press);
}

void Chat::changeIcon(pf::GestureRecognizer& gesture) {
    const long row = static_cast<TapGestureRecognizer&>(gesture).indexPath.row;
    if (row < 0 || size_t(row) >= dataTableArray_.size()) return;
    const std::string& memberId = dataTableArray_[size_t(row)]->dataModel()->memberId;
    const bool self = memberId == GlobalUtils::getMemberId();
    Router::push(*this, Routes::kMemberHomePage,
                 {.isSelfHomePage = self, .memberId = self ? "" : memberId, .isFromPCM = true}, true);
}

void Chat::changePicture(pf::GestureRecognizer& gesture) {
    const pf::IndexPath indexPath = static_cast<TapGestureRecognizer&>(gesture).indexPath;
    auto viewer = PhotoChartListView::create(pf::Screen::main().bounds(), sharedSelf(this));
    viewer->clickCollectionViewCellAction(tableView_, indexPath, imageArrays_, pathArrays_);
}

void Chat::changeDelete(pf::GestureRecognizer& gesture) {
    if (gesture.state() != pf::GestureState::Began) return;
    indexPath_ = static_cast<LongPressGestureRecognizer&>(gesture).indexPath;
    std::weak_ptr<Chat> weak = sharedSelf(this);
    auto sheet = pf::ActionSheet::create("", {}, kCancelTitle, "", {kDeleteTitle});
    sheet->onClick = [weak](pf::ActionSheet& s, long index) {
        auto chat = weak.lock();
        if (chat && s.buttonTitleAtIndex(index) == kDeleteTitle) chat->deleteMessageData(chat->indexPath_);
    };
    sheet->showInView(view());
}
