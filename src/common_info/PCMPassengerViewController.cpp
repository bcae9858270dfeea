#include "common_info/PCMPassengerViewController.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "core/booking/ContactModel.h"
#include "core/booking/TravellerModel.h"
#include "common_info/ConnectCell.h"
#include "common_info/ConnectFriendCell.h"
#include "common_info/PCMNWE+CommonInfo.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/ViewLoading.h"

namespace {

const pf::Color kTabRed = pf::Color::rgb255(240, 60, 70);
const pf::Color kLineGrey = pf::Color::rgb255(220, 220, 220);
constexpr double kBottomBarHeight = 61;

// The placeholder row of an empty list: the warning picture over an empty label.
std::shared_ptr<pf::TableViewCell> blankRow() {
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default,
                                                    PCMPassengerViewController::kBlankIdentifier);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->backgroundColor = pf::Color::clear();
    auto picture = std::make_shared<pf::ImageView>(pf::Image::named(PCMPassengerViewController::kBlankImage));
    picture->setFrame({0, 0, 80, 80});
    picture->accessibilityIdentifier = PCMPassengerViewController::kBlankImage;
    cell->contentView()->addSubview(picture);
    cell->contentView()->addSubview(std::make_shared<pf::Label>());
    return cell;
}

}  // namespace

void PCMPassengerViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedSelf(this);
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    auto root = view();
    const double w = root->bounds().width();
    const double stripHeight = DisplayHelpers::widthScale(45);

    auto strip = std::make_shared<pf::View>(pf::Rect{0, 0, w, stripHeight});
    strip->backgroundColor = pf::Color::white();
    auto tab = [&](const char* title, long tag, double x) {
        auto b = pf::Button::create();
        b->setFrame({x, 0, w / 2, stripHeight - 2});
        b->tag = tag;
        b->setTitle(title, pf::ControlState::Normal);
        b->titleLabel()->setFont(pf::Font::system(16));
        b->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
        b->setTitleColor(kTabRed, pf::ControlState::Highlighted);
        b->setTitleColor(kTabRed, pf::ControlState::Selected);
        b->addTarget(self, &PCMPassengerViewController::tabAction, pf::ControlEvents::TouchUpInside);
        strip->addSubview(b);
        return b;
    };
    traverBtn_ = tab(kTravellersTab, kTravellersTag, 0);
    contactBtn_ = tab(kContactsTab, kContactsTag, w / 2);
    auto divider = std::make_shared<pf::View>(pf::Rect{w / 2, 10, 0.5, stripHeight - 20});
    divider->backgroundColor = kLineGrey;
    strip->addSubview(divider);
    auto bottomLine = std::make_shared<pf::View>(pf::Rect{0, stripHeight - 0.5, w, 0.5});
    bottomLine->backgroundColor = kLineGrey;
    strip->addSubview(bottomLine);
    lineBannarImageView_ = std::make_shared<pf::View>(pf::Rect{isBack_ ? 0 : w / 2, stripHeight - 2, w / 2, 2});
    lineBannarImageView_->backgroundColor = kTabRed;
    strip->addSubview(lineBannarImageView_);
    traverBtn_->setSelected(isBack_);
    contactBtn_->setSelected(!isBack_);
    root->addSubview(strip);

    const double top = strip->frame().maxY();
    const double pageHeight = pf::Screen::main().bounds().height() - 64 - top;  // below the bar
    scrollView1_ = std::make_shared<pf::ScrollView>(pf::Rect{0, top, w, pageHeight});
    scrollView1_->pagingEnabled = true;
    scrollView1_->showsHorizontalScrollIndicator = false;
    scrollView1_->showsVerticalScrollIndicator = false;
    scrollView1_->setContentSize({2 * w, pageHeight});
    scrollView1_->setDelegate(self);

    auto table = [&] {
        auto t = std::make_shared<pf::TableView>(pf::Rect{0, 0, w, pageHeight - kBottomBarHeight},
                                                 pf::TableViewStyle::Plain);
        t->separatorStyle = pf::TableViewCellSeparatorStyle::None;
        t->setTableFooterView(std::make_shared<pf::View>());
        t->registerClass(ConnectCell::kReuseIdentifier, [] { return ConnectCell::create(); });
        t->registerClass(ConnectFriendCell::kReuseIdentifier, [] { return ConnectFriendCell::create(); });
        t->setDataSource(self);
        t->setDelegate(self);
        return t;
    };
    passengerTableView_ = table();
    contactTableView_ = table();
    scrollView1_->addSubview(makePage(0, passengerTableView_, kAddTraveller));
    scrollView1_->addSubview(makePage(w, contactTableView_, kAddContact));
    root->addSubview(scrollView1_);

    if (isContact_) {
        contactBtn_->setSelected(false);
        traverBtn_->setSelected(true);
        tabAction(*contactBtn_);
    }
}

std::shared_ptr<pf::View> PCMPassengerViewController::makePage(double x, const std::shared_ptr<pf::TableView>& table,
                                                               const char* addTitle) {
    const pf::Rect pager = scrollView1_->bounds();
    auto page = std::make_shared<pf::View>(pf::Rect{x, 0, pager.width(), pager.height()});
    page->addSubview(table);
    auto bar = std::make_shared<pf::View>(pf::Rect{0, pager.height() - kBottomBarHeight, pager.width(), kBottomBarHeight});
    bar->backgroundColor = pf::Color::white();
    auto line = std::make_shared<pf::View>(pf::Rect{0, 0, pager.width(), 0.5});
    line->backgroundColor = kLineGrey;
    bar->addSubview(line);
    auto add = pf::Button::create();
    add->setFrame({15, 8, pager.width() - 30, 45});
    add->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    add->setTitle(addTitle, pf::ControlState::Normal);
    add->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    add->titleLabel()->setFont(pf::Font::boldSystem(18));
    add->addTarget(sharedSelf(this), &PCMPassengerViewController::addAction, pf::ControlEvents::TouchUpInside);
    bar->addSubview(add);
    page->addSubview(bar);
    return page;
}

void PCMPassengerViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
    loadContacts();
    loadTravellers();
}

bool PCMPassengerViewController::contactsSelected() const { return contactBtn_ && contactBtn_->isSelected(); }

void PCMPassengerViewController::selectTab(bool contacts) {
    traverBtn_->setSelected(!contacts);
    contactBtn_->setSelected(contacts);
}

void PCMPassengerViewController::tabAction(pf::Button& tab) {
    if (tab.isSelected()) return;
    const bool contacts = tab.tag == kContactsTag;
    isScrollRow_ = false;
    const double w = view()->bounds().width();
    auto marker = lineBannarImageView_;
    pf::animate(0.25, [marker, contacts, w] {
        pf::Rect f = marker->frame();
        f.origin.x = contacts ? w / 2 : 0;
        marker->setFrame(f);
    });
    selectTab(contacts);
    scrollView1_->setContentOffset({contacts ? scrollView1_->contentSize().width / 2 : 0, 0}, true);
}

void PCMPassengerViewController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    if (&scrollView != scrollView1_.get() || !isScrollRow_) return;
    const double w = view()->bounds().width();
    pf::Rect f = lineBannarImageView_->frame();
    f.origin.x = scrollView.contentOffset().x / 2;
    lineBannarImageView_->setFrame(f);
    if (f.origin.x == 0) selectTab(false);
    if (f.origin.x == w / 2) selectTab(true);
}

void PCMPassengerViewController::scrollViewDidEndDragging(pf::ScrollView& scrollView, bool) {
    if (&scrollView == scrollView1_.get()) isScrollRow_ = true;
}

void PCMPassengerViewController::loadContacts() {
    if (contactsLoad_) contactsLoad_->cancel();  // the newer load answers
    ViewLoading::beginLoading(view());
    std::weak_ptr<PCMPassengerViewController> weak = weakSelf(this);
    contactsLoad_ = PCMNWE::searchContactWithMemberid(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        ViewLoading::endLoading(self->view());
        if (reply.failed()) {
            self->contactArrayM_.clear();
            self->contactTableView_->reloadData();
            self->showFailure(kContactsBlankKind, &PCMPassengerViewController::loadContacts);
            return;
        }
        if (reply.accepted()) {
            self->contactArrayM_ = reply.records<ContactModel>();
            ViewLoading::configBlankPage(self->contactTableView_, kContactsBlankKind, !self->contactArrayM_.empty(),
                                         false, nullptr);
        }
        self->contactTableView_->reloadData();
    });
    requests().add(contactsLoad_);
}

void PCMPassengerViewController::loadTravellers() {
    if (travellersLoad_) travellersLoad_->cancel();
    ViewLoading::beginLoading(view());
    std::weak_ptr<PCMPassengerViewController> weak = weakSelf(this);
    travellersLoad_ = PCMNWE::searchTravelerWithMemberid(
        GlobalUtils::getMemberId(), "1", [weak](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self) return;
            ViewLoading::endLoading(self->view());
            if (reply.failed()) {
                self->passengerArrayM_.clear();
                self->passengerTableView_->reloadData();
                self->showFailure(kTravellersBlankKind, &PCMPassengerViewController::loadTravellers);
                return;
            }
            if (reply.accepted()) {
                self->passengerArrayM_ = reply.records<TravellerModel>();
                ViewLoading::configBlankPage(self->passengerTableView_, kTravellersBlankKind,
                                             !self->passengerArrayM_.empty(), false, nullptr);
            }
            self->passengerTableView_->reloadData();
        });
    requests().add(travellersLoad_);
}

// The error page over the pager (the screen's last scroll view), so the tab strip stays.
void PCMPassengerViewController::showFailure(long kind, void (PCMPassengerViewController::*reload)()) {
    std::weak_ptr<PCMPassengerViewController> weak = weakSelf(this);
    ViewLoading::configBlankPage(view(), kind, false, true, [weak, reload] {
        if (auto self = weak.lock()) (self.get()->*reload)();
    });
}

long PCMPassengerViewController::numberOfRowsInSection(pf::TableView& tableView, long) {
    const size_t n = &tableView == passengerTableView_.get() ? passengerArrayM_.size() : contactArrayM_.size();
    return n == 0 ? 1 : long(n);
}

double PCMPassengerViewController::heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath&) {
    const bool empty = &tableView == passengerTableView_.get() ? passengerArrayM_.empty() : contactArrayM_.empty();
    if (empty) return pf::Screen::main().bounds().height() - 64 - DisplayHelpers::widthScale(105);
    return DisplayHelpers::widthScale(60);
}

std::shared_ptr<pf::TableViewCell> PCMPassengerViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                     const pf::IndexPath& indexPath) {
    const size_t row = size_t(indexPath.row);
    if (&tableView == passengerTableView_.get()) {
        if (row >= passengerArrayM_.size()) return blankRow();
        const auto& t = passengerArrayM_[row];
        auto cell = std::static_pointer_cast<ConnectCell>(
            tableView.dequeueReusableCell(ConnectCell::kReuseIdentifier, indexPath));
        cell->name_label->setText(t->userName);
        cell->number_ID_label->setText(t->certNo);
        const long certType = Amounts::leadingInteger(t->certType);
        cell->typelabel->setText(GlobalUtils::certNameWithCertType(std::to_string(certType)));
        return cell;
    }
    if (row >= contactArrayM_.size()) return blankRow();
    const auto& c = contactArrayM_[row];
    auto cell = std::static_pointer_cast<ConnectFriendCell>(
        tableView.dequeueReusableCell(ConnectFriendCell::kReuseIdentifier, indexPath));
    cell->name_label->setText(c->msurname);
    cell->phone_label->setText(c->mmobile);
    return cell;
}

void PCMPassengerViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    auto nav = navigationController();
    if (!nav) return;
    const size_t row = size_t(indexPath.row);
    if (contactsSelected()) {
        if (row >= contactArrayM_.size()) return;
        auto form = std::make_shared<AddContactViewController>();
        form->delegate = std::static_pointer_cast<AddContactViewControllerDelegate>(sharedSelf(this));
        form->isAdd = false;
        form->contactModel = contactArrayM_[row];
        nav->pushViewController(form, true);
        return;
    }
    if (row >= passengerArrayM_.size()) return;
    auto form = std::make_shared<AddTravellerViewController>();
    form->delegate = std::static_pointer_cast<AddTravellerViewControllerDelegate>(sharedSelf(this));
    form->travellerModel = passengerArrayM_[row];
    form->isEdit = true;
    form->travellerSourceType = 1;
    nav->pushViewController(form, true);
}

void PCMPassengerViewController::addAction() {
    auto nav = navigationController();
    if (!nav) return;
    if (contactsSelected()) {
        auto form = std::make_shared<AddContactViewController>();
        form->delegate = std::static_pointer_cast<AddContactViewControllerDelegate>(sharedSelf(this));
        form->isAdd = true;
        form->contactCount = long(contactArrayM_.size());
        nav->pushViewController(form, true);
        return;
    }
    auto form = std::make_shared<AddTravellerViewController>();
    form->delegate = std::static_pointer_cast<AddTravellerViewControllerDelegate>(sharedSelf(this));
    form->tentCertType = "";
    form->isEdit = false;
    form->isOrder = false;
    form->modeArrM = passengerArrayM_;
    form->travellerSourceType = 1;
    nav->pushViewController(form, true);
}
