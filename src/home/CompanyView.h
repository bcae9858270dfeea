#pragma once
// CompanyView: the card of one group company, laid over the whole screen (on the view of the
// application window's root screen) over a black mask at alpha 0.5: a white scrolling card
// (W − 50 wide, at most H − W × 0.25 − 15 high) with the company's pictures
// ("default_img_banner" until they arrive, a carousel of `pic1`, `pic2`, `pic3` of
// "logos/logoList.action"), its description (`introDesc`) and one button by type code: "1001"
// "机长，带我飞吧!" (the flight search), "1004" and "1005" "店家，订间房吧!" (the hotel search home),
// "1008", "1017", "1020" and "1021" the bare number, any other "联系电话： " and the number (both
// dial it). The mask and the close button "CompanyBgCloseBlack" remove the card; a search button
// hides it and the host's navigation controller pushes the search. Dialling needs a phone: on any
// other device the alert "当前设备不支持电话功能！" shows.
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceRequest.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
class ScrollView;
class ViewController;
class WebView;
}  // namespace pf
class CompanyIntroModel;
class CompanyModel;

class CompanyView : public pf::View {
public:
    static constexpr const char* kPlaceholder = "default_img_banner";
    static constexpr const char* kCloseImage = "CompanyBgCloseBlack";
    static constexpr const char* kFlightTitle = "机长，带我飞吧!";
    static constexpr const char* kHotelTitle = "店家，订间房吧!";
    static constexpr const char* kNoPhoneMessage = "当前设备不支持电话功能！";
    static constexpr long kMainViewTag = 1012;
    static constexpr long kLabelTag = 1011;
    static constexpr long kDialTag = 1014;

    // initWithCompany:typeCode: builds the card and asks for its pictures; the hosts pass no
    // type code (the entry's own decides).
    static std::shared_ptr<CompanyView> create(std::shared_ptr<CompanyModel> company, const std::string& typeCode = "");
    CompanyView(std::shared_ptr<CompanyModel> company, const std::string& typeCode);

    // The host screen whose navigation controller pushes the searches.
    void setController(std::shared_ptr<pf::ViewController> controller) { controller_ = std::move(controller); }
    // Adds the card over the whole screen.
    void showInView();
    void closeView();
    void clickRed();
    void clickgary();
    void callTel(const std::string& number);
    static bool isPhone();

    // The button's title for a type code and number.
    static std::string buttonTitle(const std::string& typeCode, const std::string& tel);

    std::string typeName() const override { return "CompanyView"; }

private:
    void build();
    void requestPictures();
    void showPictures(std::shared_ptr<CompanyIntroModel> intro);

    std::shared_ptr<CompanyModel> companyModel_;
    std::string typeCode_;
    std::shared_ptr<CompanyIntroModel> introModel_;
    std::shared_ptr<pf::Button> maskButton_;
    std::shared_ptr<pf::ScrollView> mainView_;
    std::shared_ptr<pf::View> containView_;
    std::vector<std::string> imageArr_;
    double labelHight_ = 0;
    std::string iphone_;
    std::shared_ptr<pf::ViewController> controller_;
    std::shared_ptr<pf::WebView> dialView_;
    RequestScope requests_;
};
