#include "home/ChannelTableViewController.h"

#include "core/AdvertModels.h"
#include "core/DisplayHelpers.h"
#include "core/ResponseCache.h"
#include "core/SelectionModel.h"
#include "core/SharedSelf.h"
#include "home/PCMNWE+Home.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/RivoRadialProgressActivityIndicator.h"

void ChannelTableViewController::buildTable(const pf::Rect& frame, double borderWidth) {
    table_ = std::make_shared<pf::TableView>(frame, pf::TableViewStyle::Grouped);
    table_->backgroundColor = pf::Color::white();
    table_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    auto self = sharedSelf(this);
    table_->setDataSource(self);
    table_->setDelegate(self);
    view()->addSubview(table_);

    const double W = DisplayHelpers::screenWidth();
    auto header = std::make_shared<pf::ImageView>(pf::Rect(0, 0, W, W / 2));
    header->setImage(pf::Image::named(kDefaultHeader));
    addBottomLine(header);
    table_->setTableHeaderView(header);

    std::weak_ptr<ChannelTableViewController> weak = self;
    auto indicator = PullToRefresh::addPullToRefreshActionHandler(table_, [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->requestAdvertList();
        s->requestRecommend();
    });
    indicator->setSize({30, 30});
    indicator->setBorderWidth(borderWidth);
}

void ChannelTableViewController::showCarousel() {
    const double W = DisplayHelpers::screenWidth();
    auto carousel = EScrollerView::create({0, 0, W, W / 2}, adImageArr());
    carousel->setDelegate(std::weak_ptr<EScrollerViewDelegate>(sharedSelf(this)));
    addBottomLine(carousel);
    table_->setTableHeaderView(carousel);
}

void ChannelTableViewController::applyBannerHeader() {
    if (!adImageArr().empty()) {
        showCarousel();
    } else if (auto header = table_->tableHeaderView()) {
        header->setFrame({});
        table_->setTableHeaderView(header);
    }
}

void ChannelTableViewController::loadCachedReplies(bool foldEmptyHeader) {
    const Source names = source();
    const pf::Value ads = ResponseCache::loadResponseWithPath(names.advertCache);
    if (!DisplayHelpers::isEmptyValue(ads)) {
        fillAdverts(ads);
        if (foldEmptyHeader) {
            applyBannerHeader();
        } else if (!adImageArr().empty()) {
            showCarousel();
        }
    }
    const pf::Value recommend = ResponseCache::loadResponseWithPath(names.recommendCache);
    if (!DisplayHelpers::isEmptyValue(recommend)) {
        if (auto model = SelectionModel::fromDictionary(recommend)) selectionModel_ = model;
    }
}

void ChannelTableViewController::requestAdvertList() {
    std::weak_ptr<ChannelTableViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::advertListWithScope(source().scope, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.failed() || reply.code.empty()) return;
        if (reply.accepted()) {
            const auto list = reply.record<AdvertList>();
            const pf::Value ads = list ? list->ads : pf::Value();
            ResponseCache::saveResponseData(ads, s->source().advertCache);
            s->fillAdverts(ads);
            s->applyBannerHeader();
        }
        s->table_->reloadData();
    }));
}

void ChannelTableViewController::requestRecommend() {
    std::weak_ptr<ChannelTableViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::recommendListWithFortype(source().fortype, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        PullToRefresh::stopRefreshAnimation(*s->table_);
        if (!reply.accepted()) return;
        ResponseCache::saveResponseData(reply.data.value(), s->source().recommendCache);
        auto model = reply.record<SelectionModel>();
        s->selectionModel_ = model ? model : std::make_shared<SelectionModel>();
        s->recommendationArrived();
        s->table_->reloadData();
    }));
}

pf::Value ChannelTableViewController::readBundleList(const char* resource) {
    if (auto path = pf::Sandbox::pathForResource(resource)) {
        if (auto text = pf::FileManager::readFile(*path)) {
            if (auto list = pf::Value::parseJson(*text); list && list->isArray()) return std::move(*list);
        }
    }
    return pf::Value::makeArray();
}

std::string ChannelTableViewController::headTitle(size_t entry) const {
    return channelList_[entry]["headTitle"].toString();
}

std::vector<std::string> ChannelTableViewController::icons(size_t entry) const {
    std::vector<std::string> names;
    for (const auto& name : channelList_[entry]["icons"].arr()) names.push_back(name.toString());
    return names;
}

std::shared_ptr<pf::View> ChannelTableViewController::sectionHeaderView(double width, double markX, size_t entry) const {
    const double W = DisplayHelpers::screenWidth();
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, width, kSectionHeaderHeight));
    header->backgroundColor = pf::Color::white();
    auto mark = std::make_shared<pf::ImageView>(pf::Rect(markX, 10, 4, 23));
    mark->setImage(pf::Image::named(kSectionMark));
    header->addSubview(mark);
    auto label = std::make_shared<pf::Label>(pf::Rect(20, 14, W - 140, 14));
    label->setFont(pf::Font::system(14));
    label->setTextColor(pf::Color::rgb255(77, 77, 77));
    label->setText(headTitle(entry));
    header->addSubview(label);
    return header;
}
