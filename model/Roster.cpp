/*
 * Only construction draws the id; other members keep their initialisers.
 */
#include "model/Roster.h"

#include "model/VHHelpers.h"

Roster::Roster() : id(NewGUIDString()) {}
