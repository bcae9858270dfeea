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
//   "placeSearchKey"     QV_PLACE_SEARCH_KEY    the map search service's key of the store build
//   "placeSearchKeyInHouse" QV_PLACE_SEARCH_KEY_INHOUSE  the same key of the second build
//   "bundleIdentifier"   QV_BUNDLE_IDENTIFIER   which build runs (kStoreBundleIdentifier when unset)
//   "serviceTelephone"   QV_SERVICE_TELEPHONE   the customer-service number named at the end of
//                                               refund notes
//   "partnerAirlineAddress" QV_PARTNER_AIRLINE_ADDRESS  the partner airline's web site, where the
//                                               refunds of its own tickets are applied for
//   "spacedCompanyTelephone" QV_SPACED_COMPANY_TELEPHONE  a group company's number stored with a
//                                               blank inside (the company card dials it without)
//   "officialWeiboPage"  (file only)            the official Weibo page the about page opens
//   "legalNotice"        (file only)            the legal notice under the about page
//   "plainHttpBases"     QV_PLAIN_HTTP_BASES    plain-http bases that may be used (a list; in the
//                                               environment separated by blanks), e.g. a picture
//                                               server inside the deployment's network
//
// The main service host (the main base without its trailing "rest/") is derived from the main
// base. A setting left unset is empty, and a request to an empty base fails at once.
// Tests set the values directly. The credential is never logged or shown.
//
// A settings file that exists but cannot be read (not readable, not a regular file, not a JSON
// object, a value of the wrong kind), or that belongs to another user or that other users can write
// (the file a link at its name leads to too: it names the service that receives the member's
// password), gives no settings at all and a problem(): the program stops on it rather than run
// against another service.
//
// Only addresses that keep the envelope private may be used: https, or plain http to the own
// machine (127.x.x.x, localhost, [::1]) or under an allowed plain-http base (pf::AddressRule,
// which the HTTP client applies to every request, picture and redirect). Each allowed base is
// reported on stderr when the settings are read, since its requests and replies then travel
// unencrypted.
#include <atomic>
#include <cstdint>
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

    // Reads the settings file and the environment again; values set directly are replaced.
    void load();
    // The settings file: <home>/settings.json unless another path was set (the program keeps it
    // in its own folder, beside the application's home). A reset goes back to the default.
    std::string settingsFile() const;
    void setSettingsFile(const std::string& path);
    // Why the settings file could not be used ("" when it was, or when there is none).
    std::string problem() const;

    std::string mainBase() const;
    void setMainBase(const std::string& base);
    std::string pointsBase() const;
    void setPointsBase(const std::string& base);
    std::string openBase() const;
    void setOpenBase(const std::string& base);
    // The main base without its trailing "rest/" (the payment and prize pages live there).
    std::string mainHost() const;
    std::string clientCredential() const;
    // A number that changes whenever the credential may have (set, read again, reset).
    uint64_t credentialChanges() const;
    void setClientCredential(const std::string& credential);

    // The two builds, told apart by their bundle identifier.
    static constexpr const char* kStoreBundleIdentifier = "com.qorvane.member";
    static constexpr const char* kInHouseBundleIdentifier = "com.qorvane.member.inhouse";
    void setBundleIdentifier(const std::string& identifier);
    // The map search service's key of the running build: the second build's key when the bundle
    // identifier is kInHouseBundleIdentifier, the store build's otherwise.
    std::string placeSearchKey() const;
    // The customer-service telephone number ("" when unset).
    std::string serviceTelephone() const;
    void setServiceTelephone(const std::string& number);
    // The partner airline's web address named in its refund notices ("" when unset).
    std::string partnerAirlineAddress() const;
    void setPartnerAirlineAddress(const std::string& address);
    void setPlaceSearchKeys(const std::string& storeKey, const std::string& inHouseKey);
    // The product's official Weibo account, which a red-envelope share asks the member's Weibo
    // account to follow ("officialWeiboAccount"; "" when unset: nothing is followed).
    std::string officialWeiboAccount() const;
    void setOfficialWeiboAccount(const std::string& account);
    // The one group company's number that the company card stores with a blank inside: dialling
    // it also opens the number without the blank ("" when unset).
    std::string spacedCompanyTelephone() const;
    void setSpacedCompanyTelephone(const std::string& number);
    // The address of the product's official Weibo page, which the about page opens
    // ("officialWeiboPage"; "" when unset), and the legal notice under the about page
    // ("legalNotice"; "" when unset).
    std::string officialWeiboPage() const;
    void setOfficialWeiboPage(const std::string& address);
    std::string legalNotice() const;
    void setLegalNotice(const std::string& text);

    // Whether an address may carry a request: pf::AddressRule.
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
    std::atomic<uint64_t> credentialChanges_{0};  // read without the lock
    std::string mainBase_, pointsBase_, openBase_, credential_, problem_;
    std::string settingsFile_;  // empty: <home>/settings.json
    std::string placeSearchKey_, placeSearchKeyInHouse_, bundleIdentifier_;
    std::string serviceTelephone_;
    std::string partnerAirlineAddress_;
    std::string officialWeiboAccount_;
    std::string spacedCompanyTelephone_;
    std::string officialWeiboPage_;
    std::string legalNotice_;
};
