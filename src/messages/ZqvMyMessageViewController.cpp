#include "messages/ZqvMyMessageViewController.h"

#include <algorithm>
#include <tuple>

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/CommunityScreens.h"
#include "base/screens/MessagesScreens.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMNWE+QuestionDetail.h"
#include "core/SharedSelf.h"
#include "core/ZqvQuestionListModel.h"
#include "messages/MessageModel.h"
#include "messages/MyMessageCells.h"
#include "messages/PCMNWE+Messages.h"
#include "messages/SysMessageModel.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/ViewLoading.h"

namespace {

using MyMessages = ZqvMyMessageViewController;

const pf::Color kScreenBackground = pf::Color::rgb255(242, 242, 242);
const pf::Color kTabLine = pf::Color::rgb255(202, 202, 202);
const pf::Color kUnderline = pf::Color::rgb255(240, 60, 70);
const pf::Color kMyMessagesAccent = pf::Color::rgb255(253, 55, 96);
constexpr double kNoHeight = 0.00001;
constexpr const char* kAnswerToQuestion = "answerQt";
constexpr const char* kCommentOnAnswer = "answerAs";

double screenW() { return pf::Screen::main().bounds().width(); }
double scaleK() { return screenW() / 320; }
double tabBarHeight() { return 45 * scaleK(); }
// A size of the 320-point screen: `narrow` there, else `scaled` × W / 320.
double rowHeightFor(double narrow, double scaled) { return screenW() == 320 ? narrow : scaled * scaleK(); }

void showCount(pf::Label& badge, long count) {
    badge.hidden = count < 1;
    if (count >= 1) badge.setText(pf::format("%ld", count));
}

}  // namespace

// ---- Layout

void MyMessages::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    view()->backgroundColor = kScreenBackground;
    const pf::Rect screen = pf::Screen::main().bounds();
    const double barH = tabBarHeight();
    messageTableView_ = std::make_shared<pf::TableView>(pf::Rect{0, barH + 1, screen.width(), screen.height() - 64 - barH},
                                                        pf::TableViewStyle::Grouped);
    messageTableView_->backgroundColor = pf::Color::clear();
    messageTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    messageTableView_->registerClass(MyMessageTableViewCell::kReuseIdentifier, [] { return std::make_shared<MyMessageTableViewCell>(); });
    messageTableView_->registerClass(MyMessagePublicTableViewCell::kReuseIdentifier,
                                     [] { return std::make_shared<MyMessagePublicTableViewCell>(); });
    messageTableView_->registerClass(SysMessageTableViewCell::kReuseIdentifier, [] { return std::make_shared<SysMessageTableViewCell>(); });
    auto self = sharedSelf(this);
    messageTableView_->setDataSource(self);
    messageTableView_->setDelegate(self);
    view()->addSubview(messageTableView_);
    addChangeBtns();
}

void MyMessages::addChangeBtns() {
    const double W = screenW(), barH = tabBarHeight();
    auto bar = std::make_shared<pf::View>(pf::Rect{0, 0, W, barH});
    bar->backgroundColor = pf::Color::white();
    view()->addSubview(bar);
    auto line = std::make_shared<pf::View>(pf::Rect{0, barH + 1, W, 0.5});
    line->backgroundColor = kTabLine;
    view()->addSubview(line);

    std::weak_ptr<MyMessages> weak = sharedSelf(this);
    auto makeTab = [&](const char* title, long tag, double x) {
        auto tab = pf::Button::create();
        tab->setFrame({x, 0, W / 2, barH});
        tab->tag = tag;
        tab->backgroundColor = pf::Color::clear();
        tab->setTitle(title, pf::ControlState::Normal);
        tab->setTitleColor(pf::Color::lightGray(), pf::ControlState::Normal);
        tab->setTitleColor(pf::Color::black(), pf::ControlState::Highlighted);
        tab->setTitleColor(pf::Color::black(), pf::ControlState::Selected);
        tab->titleLabel()->setFont(pf::Font::system(16));
        tab->addAction([weak](pf::Control& c) { if (auto s = weak.lock()) s->onType(c.tag); }, pf::ControlEvents::TouchUpInside);
        bar->addSubview(tab);
        auto badge = std::make_shared<pf::Label>(pf::Rect{W / 4 + 20, 10, 14, 14});
        badge->setTextColor(pf::Color::white());
        badge->setTextAlignment(pf::TextAlignment::Center);
        badge->setFont(pf::Font::system(10 + DisplayHelpers::fontStepForScreen()));
        badge->backgroundColor = kMyMessagesAccent;
        badge->layer().cornerRadius = 7;
        badge->clipsToBounds = true;
        badge->hidden = true;
        badge->setText("4");
        tab->addSubview(badge);
        return std::make_pair(tab, badge);
    };
    std::tie(traverBtn_, tipNumLabel_) = makeTab("通知", kNoticesTag, 0);
    std::tie(contactBtn_, sixintipmsLabel_) = makeTab("私信", kContactsTag, W / 2);
    traverBtn_->setSelected(isSel_);
    contactBtn_->setSelected(!isSel_);

    bannarImageView_ = std::make_shared<pf::ImageView>(pf::Rect{isSel_ ? 0 : W / 2, barH, W / 2, 2});
    bannarImageView_->backgroundColor = kUnderline;
    bannarImageView_->setImage(pf::Image::named(kUnderlineImage));
    view()->addSubview(bannarImageView_);
}

void MyMessages::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
    resquestinitData();
    resquestinitSystemData();
}

bool MyMessages::contactsSelected() const { return contactBtn_ && contactBtn_->isSelected(); }
bool MyMessages::noticesSelected() const { return traverBtn_ && traverBtn_->isSelected(); }

// The page of the selected tab after a reply for `contacts` (or the notices): the empty page when
// the list holds nothing, the error page after a failure, none over a list that holds rows. A
// reply for the other tab leaves the page alone, so one tab's page never covers the other's rows.
void MyMessages::layBlankPage(bool hasData, bool hasError, bool contacts) {
    if (contacts ? !contactsSelected() : !noticesSelected()) return;
    std::weak_ptr<MyMessages> weak = sharedSelf(this);
    ViewLoading::configBlankPage(view(), kEmptyPageKind, hasData, hasError, [weak, contacts] {
        auto s = weak.lock();
        if (!s) return;
        if (contacts) {
            s->resquestinitData();
        } else {
            s->resquestinitSystemData();
        }
    });
}

// ---- Requests

void MyMessages::resquestinitSystemData() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<MyMessages> weak = sharedSelf(this);
    requests().add(PCMNWE::snsnewsList(std::nullopt, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        if (reply.accepted()) {
            s->sysmessageArray_ = reply.records<SysMessageModel>();
            s->messageTableView_->reloadData();
            s->layBlankPage(!s->sysmessageArray_.empty(), false, false);
        } else if (reply.failed()) {
            if (!s->sysmessageArray_.empty()) {
                s->sysmessageArray_.clear();
                s->messageTableView_->reloadData();
            }
            s->layBlankPage(false, true, false);
        }
    }));
}

void MyMessages::resquestinitData() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<MyMessages> weak = sharedSelf(this);
    requests().add(PCMNWE::getContactList({}, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        if (reply.accepted()) {
            const auto contacts = reply.records<MessageModel>();
            long unread = 0;
            for (const auto& c : contacts) unread += c->newMsgAmount > 0 ? 1 : 0;
            s->messageArray_ = siftArray(contacts);
            showCount(*s->sixintipmsLabel_, unread);
            s->messageTableView_->reloadData();
            s->layBlankPage(!s->messageArray_.empty(), false, true);
        } else if (reply.failed()) {
            if (!s->messageArray_.empty()) {
                s->messageArray_.clear();
                s->messageTableView_->reloadData();
            }
            s->layBlankPage(false, true, true);
        }
    }));
}

void MyMessages::requestQuestionDataWithId(const std::string& qtId, const std::string&) {
    std::weak_ptr<MyMessages> weak = sharedSelf(this);
    requests().add(PCMNWE::questionById(qtId, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        auto question = reply.record<ZqvQuestionListModel>();
        if (!question) return;  // no question in the reply: nothing to open
        const bool own = question->memberId == GlobalUtils::getMemberId();
        Router::push(*s, own ? Routes::kQuestionDetailMy : Routes::kQuestionDetail,
                     {.qtId = question->qtId, .questionModel = question});
    }));
}

std::vector<std::vector<std::shared_ptr<MessageModel>>> MyMessages::siftArray(const std::vector<std::shared_ptr<MessageModel>>& contacts) {
    std::vector<std::vector<std::shared_ptr<MessageModel>>> groups;
    for (const auto& contact : contacts) {
        const std::string day = pf::substring(contact->lastMsgTime, 0, 10);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return pf::substring(g.front()->lastMsgTime, 0, 10) == day; });
        if (group == groups.end()) {
            groups.push_back({contact});
        } else {
            group->push_back(contact);
        }
    }
    return groups;
}

// ---- Tabs

void MyMessages::onType(long tag) {
    const bool contacts = tag == kContactsTag;
    if (contacts ? contactsSelected() : noticesSelected()) return;
    std::weak_ptr<MyMessages> weak = sharedSelf(this);
    const double x = screenW() / 2 * double(tag - kNoticesTag);
    pf::animate(0.25, [weak, x] {
        if (auto s = weak.lock()) {
            pf::Rect frame = s->bannarImageView_->frame();
            frame.origin.x = x;
            s->bannarImageView_->setFrame(frame);
        }
    });
    traverBtn_->setSelected(!contacts);
    contactBtn_->setSelected(contacts);
    layBlankPage(contacts ? !messageArray_.empty() : !sysmessageArray_.empty(), false, contacts);
    messageTableView_->reloadData();
}

// ---- List

long MyMessages::numberOfSectionsInTableView(pf::TableView&) {
    if (contactsSelected()) return long(messageArray_.size());
    return noticesSelected() ? 1 : 0;
}

long MyMessages::numberOfRowsInSection(pf::TableView&, long section) {
    if (contactsSelected()) return section < long(messageArray_.size()) ? long(messageArray_[size_t(section)].size()) : 0;
    return noticesSelected() ? long(sysmessageArray_.size()) : 0;
}

double MyMessages::heightForHeaderInSection(pf::TableView&, long) {
    if (contactsSelected()) return 40;
    return noticesSelected() ? kNoHeight : 0;
}

double MyMessages::heightForFooterInSection(pf::TableView&, long) {
    if (contactsSelected()) return 10;
    return noticesSelected() ? kNoHeight : 0;
}

std::shared_ptr<pf::View> MyMessages::viewForHeaderInSection(pf::TableView&, long section) {
    if (!contactsSelected() || section >= long(messageArray_.size())) return nullptr;
    const double W = screenW();
    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, W, 40});
    header->backgroundColor = pf::Color::white();
    auto day = std::make_shared<pf::Label>(pf::Rect{10, 0, W, 40});
    day->setFont(pf::Font::system(15 + DisplayHelpers::fontStepForScreen()));
    day->setText(pf::replaceAll(pf::substring(messageArray_[size_t(section)].front()->lastMsgTime, 0, 10), "-", "."));
    header->addSubview(day);
    return header;
}

double MyMessages::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (contactsSelected()) return rowHeightFor(65, 60);
    if (!noticesSelected() || size_t(indexPath.row) >= sysmessageArray_.size()) return 0;
    const std::string& type = sysmessageArray_[size_t(indexPath.row)]->type;
    if (type == kAnswerToQuestion) return rowHeightFor(85, 76);
    if (type == kCommentOnAnswer) return rowHeightFor(100, 95);
    return 0;
}

std::shared_ptr<pf::TableViewCell> MyMessages::cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    auto prepare = [](pf::TableViewCell& cell) {
        cell.separatorInset = {0, 70, 0, 0};
        cell.selectionStyle = pf::TableViewCellSelectionStyle::None;
    };
    if (contactsSelected()) {
        const MessageModel& contact = *messageArray_.at(size_t(indexPath.section)).at(size_t(indexPath.row));
        auto cell = std::static_pointer_cast<MyMessageTableViewCell>(
            tableView.dequeueReusableCell(MyMessageTableViewCell::kReuseIdentifier, indexPath));
        prepare(*cell);
        pf::ImageLoader::shared().setImage(cell->productImageView, contact.headImgUrl, kPlaceholderImage);
        cell->productTitle->setText(contact.name);
        cell->productContent->setText(contact.lastMessage);
        cell->showdate->setText(pf::substringFrom(contact.lastMsgTime, 11));
        cell->messageCount->hidden = contact.newMsgAmount == 0;
        cell->messageCount->setText(pf::format("%ld", long(contact.newMsgAmount)));
        return cell;
    }
    const SysMessageModel& notice = *sysmessageArray_.at(size_t(indexPath.row));
    showCount(*tipNumLabel_, notice.notReadCount);
    const std::string who = DisplayHelpers::memberDisplayName(notice.userName, notice.mobile);
    const std::string when = SysMessageModel::relativeTime(notice.createDate, notice.systemDate);
    if (notice.type == kAnswerToQuestion) {
        auto cell = std::static_pointer_cast<MyMessagePublicTableViewCell>(
            tableView.dequeueReusableCell(MyMessagePublicTableViewCell::kReuseIdentifier, indexPath));
        prepare(*cell);
        pf::ImageLoader::shared().setImage(cell->iconImageView, notice.headportrait, kPlaceholderImage);
        cell->userNameLabel->setText(who);
        cell->messagecircle->hidden = notice.isRead != 0;
        pf::TextAttributes lead;
        lead.foregroundColor = kMyMessagesAccent;
        pf::AttributedString title("回答了您的问题", lead);
        title.append(pf::AttributedString("《" + notice.questionTitle + "》"));
        cell->easyTitleLabel->setAttributedText(title);
        cell->easyContentLabel->setText(notice.content);
        cell->dateLabel->setText(when);
        return cell;
    }
    if (notice.type == kCommentOnAnswer) {
        auto cell = std::static_pointer_cast<SysMessageTableViewCell>(
            tableView.dequeueReusableCell(SysMessageTableViewCell::kReuseIdentifier, indexPath));
        prepare(*cell);
        pf::ImageLoader::shared().setImage(cell->productIconImg, notice.headportrait, kPlaceholderImage);
        cell->productTitle->setText(who);
        cell->circleLabel->hidden = notice.isRead != 0;
        cell->pinglunTitle->setText("挺好啊");
        cell->pinglunContent->setText(notice.content);
        cell->dateLabel->setText(when);
        return cell;
    }
    return std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "");
}

void MyMessages::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (contactsSelected()) {
        const MessageModel& contact = *messageArray_.at(size_t(indexPath.section)).at(size_t(indexPath.row));
        Router::push(*this, Routes::kPrivateChat, {.otherPersonId = contact.contactId, .otherName = contact.name});
        return;
    }
    if (!noticesSelected() || size_t(indexPath.row) >= sysmessageArray_.size()) return;
    const SysMessageModel& notice = *sysmessageArray_[size_t(indexPath.row)];
    requestQuestionDataWithId(pf::format("%ld", long(notice.returnId)), notice.snsNewsId);
}
