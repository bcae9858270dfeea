// Signing: the envelope and signature of a typical 20-field form (what every post does before it
// is sent), against a raw MD5 of the same concatenated text (the library's one-call digest), the
// two timed by turns in one case. Also reported: the two timed as cases of their own, the same
// signing against a digest through a context kept from call to call (as the signing's own digest
// is made), and the whole form a post hands the HTTP client.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "core/AppSettings.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/foundation/Crypto.h"
#include "platform/automation/ScreenDriver.h"

namespace {

pf::Value twentyFieldForm() {
    return pf::Value::makeDict({
        {"hotelCode", "DH001"},          {"roomTypeCode", "SK"},          {"ratePlanCode", "RP01"},
        {"StartDate", "2026-01-15"},     {"EndDate", "2026-01-17"},       {"numberOfUnits", "1"},
        {"guestName", "张三,李四"},      {"contactName", "张三"},         {"contactMobile", "13800138000"},
        {"contactEmail", "a@b.cn"},      {"arriveTime", "18:00"},         {"totalPrice", "2576"},
        {"currency", "RMB"},             {"memberId", "100200300"},       {"payType", "1"},
        {"invoiceTitle", "某某有限公司"}, {"remark", "无烟房，高楼层"},   {"cityName", "北京"},
        {"hotelName", "北京国贸大酒店"}, {"usePoint", "0"},
    });
}

// The text the signature hashes: the signed values in case-insensitive key order.
std::string signedText(const pf::FormFields& form) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [key, value] : form) {
        if (key != "sign" && key != "sid") pairs.emplace_back(key, value.asString());
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return strcasecmp(a.first.c_str(), b.first.c_str()) < 0; });
    std::string text;
    for (const auto& p : pairs) text += p.second;
    return text;
}

// A fresh screen driver (home, defaults, keychain) with the bench's client credential.
struct SigningSetUp {
    pf::ScreenDriver driver;
    SigningSetUp() { AppSettings::shared().setClientCredential("bench-credential"); }
};

// The floors' text: what the signature of the bench's form hashes.
std::string floorText() { return signedText(ZqvNetAPIClient::signedForm(twentyFieldForm())); }

void signingSubject(benchmark::State& state) {
    SigningSetUp setUp;
    const pf::Value form = twentyFieldForm();
    for (auto _ : state) {
        std::string sign = ZqvNetAPIClient::postSignature(form);
        benchmark::DoNotOptimize(sign);
    }
    if (ZqvNetAPIClient::postSignature(form) != pf::md5Hex(floorText())) {
        state.SkipWithError("the signature does not cover the text");
    }
}

void signingFloor(benchmark::State& state) {
    SigningSetUp setUp;
    const std::string text = floorText();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (auto _ : state) {
        EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
    state.counters["bytes"] = double(text.size());
}

// The same digest through a context kept from call to call and an implementation looked up once.
void signingKeptDigest(benchmark::State& state) {
    SigningSetUp setUp;
    const std::string text = floorText();
    EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (auto _ : state) {
        EVP_DigestInit_ex2(context, md, nullptr);
        EVP_DigestUpdate(context, text.data(), text.size());
        EVP_DigestFinal_ex(context, digest, &length);
        benchmark::DoNotOptimize(digest);
    }
    EVP_MD_CTX_free(context);
    EVP_MD_free(md);
}

// The signature and the floor's digest timed by turns (ByTurns.h), a block of 64 of each as one
// action: both see the same moment of the machine (alone they are measured minutes apart in a
// full run, and each moves by a sixth from run to run). `ratio` is the signature's time over the
// digest's.
void signingPaired(benchmark::State& state) {
    SigningSetUp setUp;
    const pf::Value form = twentyFieldForm();
    const std::string text = floorText();
    constexpr int kBlock = 64;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    bench::timeByTurns(
        state, 1,
        [&](int which, bench::Timing&) {
            for (int i = 0; i < kBlock; ++i) {
                if (which == 0) {
                    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
                    benchmark::DoNotOptimize(digest);
                } else {
                    std::string sign = ZqvNetAPIClient::postSignature(form);
                    benchmark::DoNotOptimize(sign);
                }
            }
            return true;
        },
        {"floor_ms_per_64", "subject_ms_per_64"});
}

// The whole form a post hands the HTTP client: the caller's fields, the envelope's, `sign`, `sid`.
void signingWholeForm(benchmark::State& state) {
    SigningSetUp setUp;
    const pf::Value form = twentyFieldForm();
    for (auto _ : state) {
        pf::FormFields sent = ZqvNetAPIClient::signedForm(form);
        benchmark::DoNotOptimize(sent);
    }
}

const bool kSigningRegistered = [] {
    benchmark::RegisterBenchmark("signing/subject", signingSubject);
    benchmark::RegisterBenchmark("signing/floor", signingFloor);
    benchmark::RegisterBenchmark("signing/floor-kept-digest", signingKeptDigest);
    benchmark::RegisterBenchmark("signing/whole-form", signingWholeForm);
    benchmark::RegisterBenchmark("signing/paired", signingPaired);
    bench::counterFigure("signing", "signing/paired", "ratio", "x");
    bench::ratioFigure("signing-unpaired", "signing/subject", "signing/floor", bench::TimeKind::Cpu);
    bench::ratioFigure("signing-vs-kept-digest", "signing/subject", "signing/floor-kept-digest", bench::TimeKind::Cpu);
    bench::ratioFigure("signing-whole-form", "signing/whole-form", "signing/floor", bench::TimeKind::Cpu);
    return true;
}();

}  // namespace
