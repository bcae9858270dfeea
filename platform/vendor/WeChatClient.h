#pragma once
// WeChatClient: the WeChat client interface. The application registers its identifier, asks
// whether WeChat is installed and sends payment and share requests; WeChat answers later by
// opening the application with a return URL, which the application hands to handleOpenURL.
//
// Return URLs (this stand-in's form): "<appId>://pay/?errCode=<code>" for a payment and
// "<appId>://share/?errCode=<code>" for a share; the source application is "com.tencent.xin".
// Codes: 0 success, -1 common error, -2 cancelled by the user, -3 sending failed, -4 denied,
// -5 unsupported.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pf {

class Image;

struct WeChatPayRequest {
    std::string partnerId;
    std::string prepayId;
    std::string package;  // "Sign=WXPay"
    std::string nonceStr;
    std::string timeStamp;
    std::string sign;
};

struct WeChatShareRequest {
    enum class Scene { Session, Timeline, Favorite };
    Scene scene = Scene::Session;
    bool textOnly = false;
    std::string text;  // text-only messages
    std::string title;
    std::string description;
    std::string webpageUrl;
    std::shared_ptr<Image> thumbImage;
};

struct WeChatResponse {
    enum class Type { Pay, Share };
    Type type = Type::Pay;
    int errCode = 0;
};

class WeChatClient {
public:
    virtual ~WeChatClient() = default;
    static WeChatClient& shared();

    static constexpr const char* kSourceApplication = "com.tencent.xin";

    virtual bool registerApp(const std::string& appId, const std::string& description);
    virtual bool isInstalled() const { return installed_; }
    virtual bool isApiSupported() const { return installed_; }
    // Sent (and true) only while WeChat is installed.
    virtual bool sendPayRequest(const WeChatPayRequest& request);
    virtual bool sendShareRequest(const WeChatShareRequest& request);
    // True when the URL is a WeChat return for this application, as the URL parser reads it
    // ("<appId>://pay/?errCode=N" or "<appId>://share/?errCode=N", the parameter errCode itself,
    // a whole number within int range); the handler then gets the response.
    virtual bool handleOpenURL(const std::string& url, const std::function<void(const WeChatResponse&)>& handler);

    // --- Test controls and records ---
    void setInstalled(bool installed) { installed_ = installed; }
    const std::string& appId() const { return appId_; }
    const std::string& appDescription() const { return description_; }
    const std::vector<WeChatPayRequest>& payRequests() const { return payRequests_; }
    const std::vector<WeChatShareRequest>& shareRequests() const { return shareRequests_; }
    // WeChat returns to the application: Application::shared().handleOpenURL(url, kSourceApplication).
    bool deliverPayResult(int errCode);
    bool deliverShareResult(int errCode);
    static std::string returnURL(const std::string& appId, WeChatResponse::Type type, int errCode);
    virtual void reset();

private:
    std::string appId_, description_;
    bool installed_ = true;
    std::vector<WeChatPayRequest> payRequests_;
    std::vector<WeChatShareRequest> shareRequests_;
};

}  // namespace pf
