#include <gtest/gtest.h>

#include "core/SecretFields.h"

TEST(SecretFields, OneListCoversEverySecretTheRequestsCarry) {
    struct Case {
        const char* key;
        bool secret;
    } cases[] = {
        {"pwd", true},          {"newpassword", true}, {"oldPwd", true},       {"gesturesPassword", true},
        {"paymentCode", true},  {"PAYMENTCODE", true}, {"code", true},         {"sign", true},
        {"ai.cp", true},        {"clientCredential", true}, {"signature", true},
        {"mobile", false},      {"memberId", false},   {"invitationCode", false}, {"ai.cc", false},
        {"bi.ctoken", false},   {"signIn", false},     {"type", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SecretFields::isSecret(c.key), c.secret) << c.key;
}
