#pragma once
// RiskyRedEnvelopeViewController: the lucky envelope ("拼手气红包"): the count and the total of
// all envelopes, which the service shares out at random (see RedEnvelopeFormViewController).
#include "redenvelope/RedEnvelopeFormViewController.h"

class RiskyRedEnvelopeViewController : public RedEnvelopeFormViewController {
public:
    RiskyRedEnvelopeViewController() : RedEnvelopeFormViewController(Kind::Lucky) {}
    std::string typeName() const override { return "RiskyRedEnvelopeViewController"; }
};
