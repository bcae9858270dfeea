#pragma once
// NormalRedEnvelopeViewController: the normal envelope ("普通红包"): the count and the amount of
// one envelope; every envelope holds the same (see RedEnvelopeFormViewController).
#include "redenvelope/RedEnvelopeFormViewController.h"

class NormalRedEnvelopeViewController : public RedEnvelopeFormViewController {
public:
    NormalRedEnvelopeViewController() : RedEnvelopeFormViewController(Kind::Normal) {}
    std::string typeName() const override { return "NormalRedEnvelopeViewController"; }
};
