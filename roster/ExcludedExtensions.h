#pragma once

#include "model/Extension.h"

#include <vector>

// Which extensions of a rule set a set of ticked ones rules out, given in the rule set's order with a
// tick for each. The earliest ticked extension wins: going down the list, each ticked extension that no
// ticked one above it rules out rules out the extensions whose ids its exclude_ids names
// (Extension::GetExcludedIds). One that is ruled out excludes nothing of its own, so unticking the
// extension that rules it out frees it again. Answers a flag for each extension; ticks past the list
// are ignored and missing ones count as unticked.
std::vector<bool> ExcludedExtensions(const std::vector<Extension>& extensions,
                                     const std::vector<bool>& ticked);
