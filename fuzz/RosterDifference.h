#pragma once

#include <string>

class Roster;

// The first difference between two rosters in what a roster file keeps (everything but ids), as a
// sentence; empty when they are the same.
std::string RosterDifference(const Roster& before, const Roster& after);
