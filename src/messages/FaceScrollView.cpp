#include "messages/FaceScrollView.h"

#include <cmath>

#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageControl.h"

namespace {

constexpr double kBoardGrey = 0.9765;
constexpr double kPageControlY = 145, kPageControlHeight = 30;
constexpr double kSendInset = 50, kSendSide = 30;

}  // namespace

FaceScrollView::FaceScrollView() : pf::View(pf::Rect{0, 0, pf::Screen::main().bounds().width(), kHeight}) {}

std::shared_ptr<FaceScrollView> FaceScrollView::create(FaceView::Block faceBlock) {
    auto board = std::make_shared<FaceScrollView>();
    board->setUp(std::move(faceBlock));
    return board;
}

void FaceScrollView::setUp(FaceView::Block faceBlock) {
    const double W = pf::Screen::main().bounds().width();
    backgroundColor = pf::Color::white(kBoardGrey);

    faceView_ = FaceView::create();
    faceView_->setBlock(std::move(faceBlock));
    scrollView_ = std::make_shared<pf::ScrollView>(pf::Rect{0, 0, W, FaceView::kHeight});
    scrollView_->pagingEnabled = true;
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->backgroundColor = pf::Color::clear();
    scrollView_->clipsToBounds = false;
    scrollView_->setContentSize(faceView_->frame().size);
    scrollView_->addSubview(faceView_);
    scrollView_->setDelegate(std::static_pointer_cast<FaceScrollView>(shared_from_this()));
    addSubview(scrollView_);

    pageControl_ = std::make_shared<pf::PageControl>();
    pageControl_->setFrame({0, kPageControlY, W, kPageControlHeight});
    pageControl_->userInteractionEnabled = false;
    pageControl_->setNumberOfPages(faceView_->pageNumber());
    pageControl_->currentPageIndicatorTintColor = pf::Color::darkGray();
    pageControl_->pageIndicatorTintColor = pf::Color::gray();
    pageControl_->setCurrentPage(0);
    addSubview(pageControl_);

    sendButton_ = pf::Button::create(pf::ButtonType::System);
    sendButton_->setFrame({pageControl_->frame().maxX() - kSendInset, kPageControlY, kSendSide, kSendSide});
    sendButton_->setTitle(kSendTitle, pf::ControlState::Normal);
    std::weak_ptr<FaceScrollView> weak = std::static_pointer_cast<FaceScrollView>(shared_from_this());
    sendButton_->addAction(
        [weak](pf::Control&) {
            auto s = weak.lock();
            if (s && s->sendBlock_) s->sendBlock_();
        },
        pf::ControlEvents::TouchUpInside);
    addSubview(sendButton_);
}

void FaceScrollView::setFaceBlock(FaceView::Block block) { faceView_->setBlock(std::move(block)); }

void FaceScrollView::scrollViewDidScroll(pf::ScrollView& scrollView) {
    const double W = pf::Screen::main().bounds().width();
    pageControl_->setCurrentPage(long(std::trunc(scrollView.contentOffset().x / W)));
}
