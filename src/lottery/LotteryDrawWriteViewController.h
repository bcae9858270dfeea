#pragma once
// LotteryDrawWriteViewController: the member's lucky numbers of one draw, made with the plain
// initialiser; the opener gives the draw (productId, left empty when the draw has no id), the game
// (thegametype: 0 treasure draws, 1 happy draws) and marks that it opens the numbers of a draw
// (isResult). The page itself is not built yet.
#include <string>

#include "base/BaseViewController.h"

class LotteryDrawWriteViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setProductId(const std::string& id) { productId_ = id; }
    const std::string& productId() const { return productId_; }
    void setThegametype(long type) { thegametype_ = type; }
    long thegametype() const { return thegametype_; }
    void setIsResult(bool value) { isResult_ = value; }
    bool isResult() const { return isResult_; }
    std::string typeName() const override { return "LotteryDrawWriteViewController"; }

private:
    std::string productId_;
    long thegametype_ = 0;
    bool isResult_ = false;
};
