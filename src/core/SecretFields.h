#pragma once
// SecretFields: the one list of request fields that are never shown, logged or recorded: the
// signature ("sign"), the client credential ("ai.cp"), the payment password ("paymentCode"), SMS
// codes ("code"), and every field whose name holds "pwd", "password", "passwd", "psw",
// "credential", "secret" or "signature" (login passwords, gesture digests …). Names are compared
// without regard to case. Whatever prints or records requests asks here.
#include <string_view>

namespace SecretFields {

bool isSecret(std::string_view key);

}  // namespace SecretFields
