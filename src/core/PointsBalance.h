#pragma once
// PointsBalance: the member's points balance as every screen keeps and shows it. The balance
// itself comes from "score/queryScore" on the points base (PCMNWE::queryScore, core/
// PCMNWE+Payment.h), which keeps an accepted balance in the user default `usertotalscore` before
// its caller hears the reply; a refused or failed query, or an accepted one without
// `usable_score`, leaves the kept balance as it was, so callers show the kept one instead.
#include <string>

#include "platform/foundation/Value.h"

struct ServiceReply;

namespace PointsBalance {

// The points a top-up asks for when a member is short of `shortfall` points: the shortfall
// rounded up to a multiple of 500, and at least 500.
long topUpForShortfall(long shortfall);

// The display form of a balance text, the balance as the service wrote it: "0" for a missing,
// empty or null value, or one that is neither a text nor a number; otherwise the first of
// "(null)", "<null>", "null" found in it replaced everywhere by "0"; else the text unchanged (a
// number reads as its decimal text): "1250.555" and "-5000" show as written. What it counts is its
// integer value (Amounts::integerValue: "1250.555" 1250, "1e39" 1; "-5000", "100000001" 0).
std::string shown(const pf::Value& value);
// The display form of the kept balance.
std::string shownKept();

// Whether a balance as a record keeps it (Amounts::sentText: "" for what was neither a text nor a
// number) is one to keep and show: not empty, and, its null markers read as 0 as shown() reads it,
// a plain decimal whose integer value is within the ceiling.
bool isBalance(const std::string& text);

// Keeps the balance of an accepted "score/queryScore" reply (`usable_score` inside `data`, neither
// missing, null nor empty: a text or a number that, its null markers read as 0 as shown() reads
// it, is a plain decimal whose integer value is within the ceiling) in `usertotalscore`, written at
// once. True when it kept one.
bool keep(const ServiceReply& reply);

}  // namespace PointsBalance
