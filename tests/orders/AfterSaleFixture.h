#pragma once
// What the tests of the flight order rows, detail blocks and refund screens share: orders built
// from JSON, a host screen that shows one view or row as the order screens place them, and the
// deployment texts the refund notes end in.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/BaseViewController.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "support/Json.h"
#include "support/Reply.h"
#include "support/ScreenFixture.h"

class AfterSaleTest : public harness::ScreenTest {
protected:
    using harness::ScreenTest::ScreenTest;

    static constexpr const char* kTelephone = "400-000-1111";
    static constexpr const char* kAirlineSite = "https://air.example.com/refund";

    void SetUp() override {
        harness::ScreenTest::SetUp();
        AppSettings::shared().setServiceTelephone(kTelephone);
        AppSettings::shared().setPartnerAirlineAddress(kAirlineSite);
    }

    static std::shared_ptr<PCMFlightOrderModel> order(const std::string& json) {
        return PCMFlightOrderModel::fromDictionary(harness::json(json));
    }

    // The stored airport list knows these airports' cities.
    static void knowAirports(std::map<std::string, std::string> cities) {
        GlobalUtils::updateLookups([cities](GlobalUtils::Lookups& l) {
            l.cityName = [cities](const std::string& code) -> std::optional<std::string> {
                auto it = cities.find(code);
                if (it == cities.end()) return std::nullopt;
                return it->second;
            };
        });
    }

    // Shows `view` on a plain screen at `frame` (below the navigation bar).
    void host(const std::shared_ptr<pf::View>& view, const pf::Rect& frame) {
        auto screen = std::make_shared<BaseViewController>();
        push(screen, 0.1);
        view->setFrame(frame);
        screen->view()->addSubview(view);
        d.pump(0);
    }

    // The name of the picture an image view found by `text` shows.
    std::string pictureOf(const std::string& text) {
        auto image = std::dynamic_pointer_cast<pf::ImageView>(d.find(text));
        return image && image->image() ? image->image()->name() : std::string();
    }
    bool isGrey(const std::string& text) {
        auto label = std::dynamic_pointer_cast<pf::Label>(d.find(text));
        return label && label->textColor() == pf::Color::rgb255(138, 138, 138);
    }
    double widthOf(const std::string& id) {
        auto view = d.find(id);
        return view ? view->frame().width() : -1;
    }
};
