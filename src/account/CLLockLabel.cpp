#include "account/CLLockLabel.h"

#include "platform/ui/Animation.h"

CLLockLabel::CLLockLabel() {
    setFont(pf::Font::system(16));
    setTextAlignment(pf::TextAlignment::Center);
    setTextColor(normalColor());
}

void CLLockLabel::showNormalMsg(const std::string& msg) {
    setTextColor(normalColor());
    setText(msg);
}

void CLLockLabel::showWarnMsg(const std::string& msg) {
    setTextColor(warnColor());
    if (msg == kThreeErrorsMessage) {
        // The sentence in grey, the two quoted button names in the warning colour.
        pf::AttributedString text(msg);
        text.addFont(font(), {0, text.length()});
        text.addForegroundColor(warnColor(), {0, text.length()});
        text.addForegroundColor(normalColor(), {0, 15});
        text.addForegroundColor(normalColor(), {23, 5});
        setAttributedText(text);
    } else {
        setText(msg);
    }
    if (auto me = std::dynamic_pointer_cast<pf::View>(shared_from_this())) pf::shake(me);
}
