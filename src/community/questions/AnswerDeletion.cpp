#include "community/questions/AnswerDeletion.h"

#include "widgets/EaseBlankPageView.h"
#include "widgets/ProgressOverlayPCM.h"

bool AnswerDeletion::confirmed(const ServiceReply& reply) {
    if (reply.accepted()) return true;
    if (!reply.handled()) ProgressOverlayPCM::showError(reply.failed() ? EaseBlankPageView::kErrorText : reply.message);
    return false;
}
