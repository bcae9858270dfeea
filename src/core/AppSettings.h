#pragma once
// AppSettings: the deployment settings of the client: the service base addresses and the client
// credential sent as `ai.cp`. They are not part of the program: start-up reads them from the
// settings file <home>/settings.json and from the environment, the environment winning:
//
//   settings.json key    environment            meaning
//   "serviceBase"        QV_SERVICE_BASE        main service base, ends in "rest/"
//   "pointsBase"         QV_POINTS_BASE         points service base, ends in "rest/"
//   "openBase"           QV_OPEN_BASE           open-platform base
//   "clientCredential"   QV_CLIENT_CREDENTIAL   the credential issued with the service
//   "allowPlainHttp"     QV_ALLOW_PLAIN_HTTP    bases that may be reached over plain http
//
// The main service host (the main base without its trailing "rest/") is derived from the main
// base. A setting left unset is empty, and a request to an empty base fails at once.
// Tests set the values directly. The credential is never logged or shown.
//
// Only addresses that keep the envelope private may be used: https, or plain http to the own
// machine (127.x.x.x, localhost, [::1]); ZqvNetAPIClient refuses any other address. A
// deployment may name bases whose addresses are allowed over plain http all the same
// ("allowPlainHttp": ["open"] in the file, or QV_ALLOW_PLAIN_HTTP=open,points; the names are
// "service", "points" and "open"). Each named base is reported on stderr when the settings are
// read, since its requests and replies then travel unencrypted.
#include <mutex>
#include <string>
#include <vector>

class AppSettings {
public:
    // The application's version, sent as `bi.av`.
    static constexpr const char* kAppVersion = "3.2.0";
    static std::string appVersion() { return kAppVersion; }

    // The process-wide settings, read from the file and the environment on first use
    // (and again after a reset).
    static AppSettings& shared();

    // Reads the settings file of the current home and the environment again; values set
    // directly are replaced.
    void load();

    std::string mainBase() const;
    void setMainBase(const std::string& base);
    std::string pointsBase() const;
    void setPointsBase(const std::string& base);
    std::string openBase() const;
    void setOpenBase(const std::string& base);
    // The main base without its trailing "rest/" (the payment and prize pages live there).
    std::string mainHost() const;
    std::string clientCredential() const;
    void setClientCredential(const std::string& credential);

    // The names of the bases allowed over plain http ("service", "points", "open").
    std::vector<std::string> plainHttpBases() const;
    void setPlainHttpBases(const std::vector<std::string>& names);

    // Whether an address may carry a request: https, http to a loopback host, or an address
    // under a base that the settings allow over plain http.
    static bool isPermittedAddress(const std::string& url);

    // Forgets every value (the next shared() reads the settings again).
    void reset();

private:
    AppSettings() = default;
    void ensureLoaded();
    // An http address under one of the bases allowed over plain http.
    bool allowsPlainHttp(const std::string& url) const;

    mutable std::mutex mutex_;
    bool loaded_ = false;
    std::string mainBase_, pointsBase_, openBase_, credential_;
    std::vector<std::string> plainHttpBases_;
};
