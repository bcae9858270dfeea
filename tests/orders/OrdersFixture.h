#pragma once
// What the order tests share: the reply files of tests/orders/fixtures, and the service client
// against the fake service (the screen fixture of the harness).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "core/AppSettings.h"
#include "core/ServiceReply.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Value.h"
#include "support/FakeService.h"
#include "support/TestPaths.h"
#include "support/ScreenFixture.h"

// The reply file tests/orders/fixtures/<name>.json.
inline pf::Value orderReplyFile(const std::string& name) {
    std::ifstream in(TestPaths::sourceDir() + "/tests/orders/fixtures/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    auto reply = pf::Value::parseJson(text.str());
    EXPECT_TRUE(reply.has_value()) << name;
    return reply.value_or(pf::Value());
}

class OrderRequestsTest : public harness::ScreenTest {
protected:
    pf::ScreenDriver& driver = d;
    harness::FakeService& fake = service;

    // Makes one request and lets its reply arrive; the reply the handler got (and how often).
    ServiceReply send(const std::function<std::shared_ptr<ServiceRequest>(ZqvNetAPIClient::Handler)>& request,
                      int* calls = nullptr) {
        auto got = std::make_shared<ServiceReply>();
        auto count = std::make_shared<int>(0);
        request([got, count](const ServiceReply& reply) {
            *got = reply;
            ++*count;
        });
        driver.pump(1);
        if (calls) *calls = *count;
        return *got;
    }

    // The form fields a request carried, without the envelope and the signature.
    static pf::Value formOf(const harness::RecordedRequest& request) {
        std::set<std::string> envelope{"sign", "sid"};
        for (const auto& key : ZqvNetAPIClient::envelope().keys()) envelope.insert(key);
        pf::Value form = pf::Value::makeDict();
        for (const auto& [key, value] : request.fields.dict()) {
            if (!envelope.count(key)) form.set(key, value);
        }
        return form;
    }
};
