#pragma once
// CurlHttpClient: the real HTTP client on libcurl. Every transfer of the process runs on one I/O
// thread, on one libcurl multi handle, so the threads do not grow with the transfers and
// connections to a host are kept and reused. TLS certificates and host names are always
// verified; addresses, redirects and body budgets as HttpClient describes. Each transfer is
// announced to the main run loop as I/O in flight (beginIO/endIO) and posts its result back to
// the main loop; a reply's prepare function runs on the I/O thread just before that.
#include "platform/net/HttpClient.h"

namespace pf {

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();

    using HttpClient::postForm;
    using HttpClient::postMultipart;
    std::shared_ptr<HttpTask> postForm(const std::string& url, const FormFields& fields, double timeoutSeconds,
                                       Prepare prepare, Completion completion) override;
    std::shared_ptr<HttpTask> postMultipart(const std::string& url, const FormFields& fields,
                                            const std::vector<MultipartPart>& parts, double timeoutSeconds,
                                            Prepare prepare, Completion completion) override;
    std::shared_ptr<HttpTask> download(const std::string& url, const std::string& destinationPath, Progress progress,
                                       Completion completion, double timeoutSeconds = 600) override;
    std::shared_ptr<HttpTask> get(const std::string& url, const HttpHeaders& headers, double timeoutSeconds,
                                  Completion completion, Progress progress = {}) override;

    // Extra real seconds curl is given beyond the time-out before it gives up on its own.
    static constexpr double kBackstopSeconds = 5;

    struct Request;  // what a transfer needs; defined in the source

private:
    std::shared_ptr<HttpTask> run(std::shared_ptr<Request> request, Completion completion, Progress progress);
};

}  // namespace pf
