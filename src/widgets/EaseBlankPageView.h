#pragma once
// EaseBlankPageView: the white page a view shows in place of its content when there is nothing
// to show. Three forms share one page (and its picture):
//  - empty: the picture and the text of the page kind (light grey, 17 points), no button;
//  - error: the picture, "网络连接异常,请检查网络设置" and the red button "重新加载", whose tap
//    hides and removes the page and runs the reload block 0.2 s later;
//  - log-in: the picture, "您还未登录" and the button "请登录后查看", whose tap runs the
//    log-in block; the page stays until ViewLoading::configWithisLogin is called with isLogin
//    true (or configBlankPage with hasData).
// The button of either form is 130 × 40, RGB(240,60,70), with a bold white title.
// Views get one through ViewLoading::configBlankPage and ViewLoading::configWithisLogin.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class EaseBlankPageView : public pf::View {
public:
    static constexpr const char* kPictureName = "blankpage_image_loadFail";
    static constexpr const char* kErrorText = "网络连接异常,请检查网络设置";
    static constexpr const char* kReloadTitle = "重新加载";
    static constexpr const char* kLoginText = "您还未登录";
    static constexpr const char* kLoginTitle = "请登录后查看";
    static constexpr const char* kGeneralText = "暂无查询数据";
    static constexpr double kReloadDelay = 0.2;

    enum class Form { Empty, Error, Login };

    // A page with its button wired (the page is the button's target, so it is made here).
    static std::shared_ptr<EaseBlankPageView> create(const pf::Rect& frame);
    explicit EaseBlankPageView(const pf::Rect& frame);

    // The empty text of a page kind (kind 0, the address list: "暂无收货地址"); a kind without a
    // text of its own reads "暂无查询数据".
    static std::string textForKind(long kind);

    // Fills the page: the error form when hasError, else the empty form of `kind`.
    void configWithType(long kind, bool hasError, std::function<void()> reloadButtonBlock);
    // Fills the page as the please-log-in page.
    void configLogin(std::function<void()> loginButtonBlock);

    Form form() const { return form_; }

    void setFrame(const pf::Rect& frame) override;
    void layoutSubviews() override;
    std::string typeName() const override { return "EaseBlankPageView"; }

private:
    void buttonTapped();

    Form form_ = Form::Empty;
    std::function<void()> block_;
    std::shared_ptr<pf::ImageView> picture_;
    std::shared_ptr<pf::Label> tip_;
    std::shared_ptr<pf::Button> button_;
};
