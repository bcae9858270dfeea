#include "redenvelope/MyRedEnvelopeDetailViewController.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/ServiceReply.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "redenvelope/PCMNWE+RedEnvelope.h"
#include "redenvelope/RedEnvelopeAmounts.h"
#include "redenvelope/RedEnvelopeDetailHeaderView.h"
#include "redenvelope/RedEnvelopeDetailTableViewCell.h"
#include "redenvelope/RedEnvelopePaging.h"
#include "redenvelope/RedEnvelopeReplies.h"
#include "redenvelope/RedEnvelopeShare.h"
#include "redenvelope/RedEnvelopeTopBar.h"
#include "widgets/PagedList.h"
#include "widgets/ProgressOverlay.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

constexpr double kLineHeight = 35;
constexpr double kBarHeight = 55;
constexpr const char* kExpired = "该红包已过期";

bool absentText(const std::string& text) { return text.empty() || text == "<null>"; }

double headerHeight(bool sent) {
    const pf::Size mode = pf::Screen::main().currentModeSize();
    double h = 320;
    if (mode.width == 1242 && mode.height == 2208) h = 370;
    else if (mode.width == 750 && mode.height == 1334) h = 350;
    else if (mode.width == 640 && mode.height == 1136) h = 330;
    return sent ? h - 30 : h;
}

}  // namespace

MyRedEnvelopeDetailViewController::MyRedEnvelopeDetailViewController(std::string redEnvelopeNumber, std::string type)
    : redEnvelopeNumber_(std::move(redEnvelopeNumber)), type_(std::move(type)) {}

bool MyRedEnvelopeDetailViewController::sent() const { return Amounts::leadingInteger(type_) == 0; }

MyRedEnvelopeDetailViewController::~MyRedEnvelopeDetailViewController() {
    if (observing_) pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void MyRedEnvelopeDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle("红包详情");
    const pf::Rect screen = pf::Screen::main().bounds();
    const double W = screen.width();
    auto self = sharedSelf(this);

    headerView_ = RedEnvelopeDetailHeaderView::create(pf::Rect(0, 0, W, headerHeight(sent())));
    view()->insertSubview(headerView_, 0);
    const double top = headerView_->frame().maxY();
    headerLabel_ = std::make_shared<pf::Label>(pf::Rect(0, top, W, kLineHeight));
    headerLabel_->setTextColor(pf::Color::rgb255(153, 153, 153));
    headerLabel_->backgroundColor = pf::Color::rgb255(239, 239, 244);
    headerLabel_->setFont(pf::Font::system(14 + DisplayHelpers::screenFontStep()));
    headerLabel_->accessibilityIdentifier = "redEnvelopeSummary";
    view()->addSubview(headerLabel_);
    tableView_ = std::make_shared<pf::TableView>(
        pf::Rect(0, top + kLineHeight, W, screen.height() - top - kBarHeight - kLineHeight));
    tableView_->accessibilityIdentifier = "redEnvelopeClaims";
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->backgroundColor = pf::Color::rgb255(242, 242, 242);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    tableView_->setTableFooterView(std::make_shared<pf::View>());
    view()->addSubview(tableView_);
    bottomView_ = std::make_shared<pf::View>(pf::Rect(0, tableView_->frame().maxY(), W, kBarHeight));
    bottomView_->backgroundColor = pf::Color::white();
    bottomView_->hidden = true;
    auto resend = std::make_shared<pf::Button>();
    resend->setBackgroundImage(pf::Image::named("button_red"), pf::ControlState::Normal);
    resend->setTitle(kResend, pf::ControlState::Normal);
    resend->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    resend->sizeToFit();
    resend->setFrame(pf::Rect(W / 2 - resend->frame().width() / 2, kBarHeight / 2 - resend->frame().height() / 2,
                              resend->frame().width(), resend->frame().height()));
    resend->addTarget(self, &MyRedEnvelopeDetailViewController::resendAction, pf::ControlEvents::TouchUpInside);
    bottomView_->addSubview(resend);
    view()->addSubview(bottomView_);
    view()->addSubview(RedEnvelopeTopBar::make(*this, pf::Color::white().withAlpha(0), pf::Color::white()));

    std::weak_ptr<MyRedEnvelopeDetailViewController> weak = self;
    paged_ = RedEnvelopePaging::attach(
        tableView_, view(), self,
        [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
            auto s = weak.lock();
            if (!s) return nullptr;
            // The page is made off the main thread.
            return PCMNWE::redPacketDetails(s->redEnvelopeNumber_, GlobalUtils::getMemberId(), s->type_, page,
                                            Page::mapper("receiveList"), std::move(done));
        },
        false);

    observing_ = true;
    pf::NotificationCenter::defaultCenter().addObserver(this, pf::kApplicationWillEnterForegroundNotification,
                                                        [weak](const pf::Notification&) {
                                                            if (auto s = weak.lock()) s->paged_->loadFirstPage();
                                                        });
}

void MyRedEnvelopeDetailViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
    paged_->loadFirstPage();
}

void MyRedEnvelopeDetailViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

bool MyRedEnvelopeDetailViewController::takePage(long page, const ServiceReply& reply) {
    // Every accepted page is mapped.
    static const Page kNoPage;
    const Page* mapped = reply.mappedAs<Page>();
    if (!mapped) mapped = &kNoPage;
    auto details = mapped->data ? mapped->data : std::make_shared<RedEnvelopeDetailData>();
    std::vector<std::shared_ptr<RedEnvelopeModel>> claims;
    std::string totalPages = "0";
    if (details->receiveList) {
        claims = mapped->rows;
        if (!absentText(details->receiveList->totalPages)) totalPages = details->receiveList->totalPages;
    }
    // The envelope: the one received when there is one, else the one sent.
    const pf::Value& bean = details->receivebean.isDict() && !details->receivebean.empty() ? details->receivebean
                                                                                           : details->redpacketbean;
    std::shared_ptr<RedEnvelopeModel> record;
    if (bean.isDict() && !bean.empty()) record = RedEnvelopeModel::fromDictionary(bean);
    if (!record) {
        record = std::make_shared<RedEnvelopeModel>();
        record->wechat_name = "澜享汇";
        record->get_amount = "0";
    }
    // What is left unclaimed, as the service wrote it; a missing figure reads 0.
    record->residueAmount = absentText(details->residueAmount) ? "0" : details->residueAmount;
    if (absentText(record->getredpkttime)) record->getredpkttime = details->getredpkttime;
    if (absentText(record->getredpkttime)) record->getredpkttime.clear();
    record->wechat_name = details->membName;
    record->headurl = details->headurl;
    if (absentText(record->get_amount)) record->get_amount = absentText(details->get_amount) ? "0" : details->get_amount;
    if (absentText(record->remark)) record->remark.clear();
    redEnvelopeEndTime_ = record->getredpkttime;
    redEnvelopeCount_ = record->redpt_count;
    redEnvelope_ = record;
    if (sent()) {
        record->wechat_name = GlobalUtils::getName();
        record->headurl = pf::UserDefaults::standard().stringForKey("avatarUrl").value_or("");
        record->get_amount = record->redpt_amount;
    }
    if (page == 0) {
        headerView_->setData(record->wechat_name, record->headurl, record->get_amount, type_, record->remark);
        data_.clear();
    }
    data_.insert(data_.end(), claims.begin(), claims.end());
    const bool more = RedEnvelopeAmounts::morePages(page, totalPages);
    footerShown_ = footerShown_ || more;
    reSetHeaderLabel();
    return more;
}

void MyRedEnvelopeDetailViewController::reSetHeaderLabel() {
    if (!redEnvelope_) return;
    RedEnvelopeModel& r = *redEnvelope_;
    if (absentText(r.remaining_count)) r.remaining_count = "0";
    const int64_t remaining = Amounts::leadingInteger(r.remaining_count);
    const double pixel = 1 / pf::Screen::main().scale();
    const double lineHeight = !redEnvelopeEndTime_.empty() || remaining != 0 ? kLineHeight : pixel;
    std::string text;
    if (remaining != 0) {
        text = "   已领取" + std::to_string(RedEnvelopeAmounts::claimedShares(r.redpt_count, r.remaining_count)) + "/" +
               r.redpt_count + "个红包 共" + r.residueAmount + "/" + r.redpt_amount + "积分";
    } else if (redEnvelopeEndTime_ == kExpired) {
        text = "   " + redEnvelopeCount_ + "个红包," + redEnvelopeEndTime_;
    } else if (!redEnvelopeEndTime_.empty()) {
        text = "   " + redEnvelopeCount_ + "个红包" + redEnvelopeEndTime_ + "被抢完";
    }
    headerLabel_->setText(text);
    const double barHeight = sent() && remaining != 0 ? kBarHeight : 0;
    const pf::Rect screen = pf::Screen::main().bounds();
    const double W = screen.width();
    const double top = headerView_->frame().maxY();
    headerLabel_->setFrame(pf::Rect(0, top, W, lineHeight));
    tableView_->setFrame(pf::Rect(0, top + lineHeight, W, screen.height() - top - barHeight - lineHeight));
    bottomView_->setFrame(pf::Rect(0, tableView_->frame().maxY(), W, barHeight));
    bottomView_->hidden = barHeight == 0;
}

void MyRedEnvelopeDetailViewController::resendAction() {
    hud_ = ProgressOverlay::showAddedTo(view(), true);
    std::weak_ptr<MyRedEnvelopeDetailViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::transpondRedPck(redEnvelopeNumber_, GlobalUtils::getMemberId(),
                                           [weak](const ServiceReply& reply) {
                                               if (auto s = weak.lock()) s->resendReplied(reply);
                                           }));
}

void MyRedEnvelopeDetailViewController::resendReplied(const ServiceReply& reply) {
    auto hud = std::move(hud_);
    if (auto content = RedEnvelopeShare::contentOf(reply)) {
        if (hud) hud->hide(true, ProgressOverlayPCM::kResultDuration);
        std::weak_ptr<MyRedEnvelopeDetailViewController> weak = sharedSelf(this);
        RedEnvelopeShare::offer(*this, *content, [weak] {
            auto s = weak.lock();
            if (!s) return;
            if (auto nav = s->navigationController()) nav->popViewController(true);
        });
        return;
    }
    const std::string text = RedEnvelopeShare::refusalText(reply);
    if (!hud) return;
    hud->setMode(ProgressOverlayMode::Text);
    hud->setLabelText(text);
    hud->hide(true, ProgressOverlayPCM::kResultDuration);
}

long MyRedEnvelopeDetailViewController::numberOfRowsInSection(pf::TableView&, long) { return long(data_.size()); }

std::shared_ptr<pf::TableViewCell> MyRedEnvelopeDetailViewController::cellForRowAtIndexPath(
    pf::TableView& tableView, const pf::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<RedEnvelopeDetailTableViewCell>(
        tableView.dequeueReusableCell(RedEnvelopeDetailTableViewCell::kIdentifier));
    if (!cell) cell = RedEnvelopeDetailTableViewCell::create();
    cell->setRedEnvelope(data_[size_t(indexPath.row)]);
    return cell;
}

size_t MyRedEnvelopeDetailViewController::rowCount() const { return data_.size(); }

bool MyRedEnvelopeDetailViewController::showsSomething() const { return redEnvelope_ != nullptr; }

double MyRedEnvelopeDetailViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return RedEnvelopeDetailTableViewCell::kHeight;
}

void MyRedEnvelopeDetailViewController::didSelectRowAtIndexPath(pf::TableView& tableView,
                                                                const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, true);
}
