#include "lottery/PCMGameRecordViewController.h"

#include "base/Router.h"
#include "base/screens/LotteryScreens.h"
#include "core/Amounts.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/PCMGameRecordModel.h"
#include "lottery/PCMNWE+LotteryPeople.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr const char* kCardIdentifier = "PCMGameRecordCell";

// A record's card: the title on the left, the state badge over the link in an 80-point column on
// the right, a line along the bottom.
class PCMGameRecordCell : public pf::TableViewCell {
public:
    PCMGameRecordCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kCardIdentifier) {
        title = std::make_shared<pf::Label>();
        title->numberOfLines = 3;
        title->setTextColor(pf::Color::rgb255(51, 51, 51));
        badge = std::make_shared<pf::Label>();
        badge->setTextAlignment(pf::TextAlignment::Center);
        badge->setTextColor(pf::Color::white());
        link = pf::Button::create();
        link->setTitle(PCMGameRecordViewController::kDetailLink, pf::ControlState::Normal);
        link->setTitleColor(pf::Color::rgb255(245, 62, 100), pf::ControlState::Normal);
        line = std::make_shared<pf::View>();
        line->backgroundColor = pf::Color::rgb255(242, 242, 242);
        for (const auto& view : std::vector<std::shared_ptr<pf::View>>{title, badge, link, line}) {
            contentView()->addSubview(view);
        }
    }
    void layoutSubviews() override {
        pf::TableViewCell::layoutSubviews();
        const auto b = contentView()->bounds();
        title->setFrame({10, 0, b.width() - 100, b.height() - 1});
        badge->setFrame({b.width() - 80, 5, 70, b.height() / 2 - 7});
        link->setFrame({b.width() - 80, b.height() / 2, 70, b.height() / 2 - 2});
        line->setFrame({0, b.height() - 1, b.width(), 1});
    }
    std::string typeName() const override { return "PCMGameRecordCell"; }

    std::shared_ptr<pf::Label> title;
    std::shared_ptr<pf::Label> badge;
    std::shared_ptr<pf::Button> link;
    std::shared_ptr<pf::View> line;
};

std::string gameWord(const std::string& isScore) {
    if (isScore == "0") return "积分夺宝";
    if (isScore == "1") return "积分时时乐";
    return {};
}

}  // namespace

std::string PCMGameRecordViewController::swithResultCode(long state) {
    switch (state) {
    case 0: return "已开奖";
    case 1: return "暂未开奖";
    case 2: return "已中奖";
    default: return {};
    }
}

void PCMGameRecordViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    requestRecordList();
}

void PCMGameRecordViewController::requestRecordList() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<PCMGameRecordViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::searchMyGame(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        if (reply.failed()) {
            ViewLoading::configBlankPage(s->view(), kBlankPageKind, false, true, [weak] {
                if (auto screen = weak.lock()) screen->requestRecordList();
            });
            return;
        }
        if (!reply.accepted()) return;
        s->records_ = reply.records<PCMGameRecordModel>();
        const bool hasData = !s->records_.empty();
        if (hasData && !s->tableView_) {
            const auto screen = pf::Screen::main().bounds().size;
            s->tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64),
                                                            pf::TableViewStyle::Grouped);
            s->tableView_->accessibilityIdentifier = "gameRecordTable";
            s->tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(s));
            s->tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(s));
            s->view()->addSubview(s->tableView_);
        }
        ViewLoading::configBlankPage(s->view(), kBlankPageKind, hasData, false, [] {});
        if (s->tableView_) s->tableView_->reloadData();
    }));
}

std::string PCMGameRecordViewController::titleForHeaderInSection(pf::TableView&, long section) {
    return records_[size_t(section)]->createDate;
}

double PCMGameRecordViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return 60 * pf::Screen::main().bounds().width() / 320;
}

std::shared_ptr<pf::TableViewCell> PCMGameRecordViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                      const pf::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PCMGameRecordCell>(tableView.dequeueReusableCell(kCardIdentifier));
    if (!cell) cell = std::make_shared<PCMGameRecordCell>();
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const auto record = records_[size_t(indexPath.section)];
    const std::string word = gameWord(record->isScore);
    cell->title->setText(word.empty() ? std::string() : word + "-" + record->gameName);
    cell->title->setFont(LotteryDetailTexts::font(14));
    const long state = Amounts::leadingInteger(record->selectStatus);
    cell->badge->setText(swithResultCode(state));
    cell->badge->setFont(LotteryDetailTexts::font(13));
    cell->badge->backgroundColor = state == 2 ? pf::Color::rgb255(250, 60, 100) : pf::Color::rgb255(153, 153, 153);
    cell->link->titleLabel()->setFont(LotteryDetailTexts::font(13));
    // The link acts on the record the row shows now, also after the row is reused.
    cell->link->removeAllActions();
    std::weak_ptr<PCMGameRecordViewController> weak = sharedSelf(this);
    cell->link->addAction(
        [weak, record](pf::Control&) {
            if (auto s = weak.lock()) s->openRecords(*record);
        },
        pf::ControlEvents::TouchUpInside);
    return cell;
}

void PCMGameRecordViewController::openRecords(const PCMGameRecordModel& record) {
    Routes::LotteryRecords params;
    switch (Amounts::leadingInteger(record.selectStatus)) {
    case 0:
    case 2: params.lookAllStr = "已揭晓"; break;
    case 1: params.lookAllStr = ""; break;
    default: break;  // nothing handed over
    }
    params.gameType = Amounts::leadingInteger(record.isScore);
    Router::push(*this, Routes::kLotteryRecords, params, true);
}
