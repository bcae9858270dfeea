#pragma once
// LotteryWebViewController: the prize page of a draw, made with the plain initialiser; the opener
// gives the page's address (detialUrl: the main service host, "game/product.html?productId=" and
// the prize's id). The page itself is not built yet.
#include <string>

#include "base/BaseViewController.h"

class LotteryWebViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setDetialUrl(const std::string& url) { detialUrl_ = url; }
    const std::string& detialUrl() const { return detialUrl_; }
    std::string typeName() const override { return "LotteryWebViewController"; }

private:
    std::string detialUrl_;
};
