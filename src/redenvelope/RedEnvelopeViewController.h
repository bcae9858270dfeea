#pragma once
// RedEnvelopeViewController: the red-envelope home (normal and lucky envelopes, the member's
// envelopes), made with the plain initialiser and pushed. The red-envelope subsystem fills in
// the page.
#include <string>

#include "base/BaseViewController.h"

class RedEnvelopeViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "RedEnvelopeViewController"; }
};
