#pragma once
// Pasteboard: the system's general pasteboard (text only).
#include <string>

namespace pf {

class Pasteboard {
public:
    virtual ~Pasteboard() = default;
    static Pasteboard& general();

    virtual std::string string() const { return string_; }
    virtual void setString(const std::string& text) { string_ = text; }
    virtual void reset() { string_.clear(); }

private:
    std::string string_;
};

}  // namespace pf
