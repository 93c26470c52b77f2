/*
 * A fresh id per construction keeps separately read families' counts apart.
 */
#include "model/OptionGroup.h"

#include "model/VHHelpers.h"

OptionGroup::OptionGroup() : id(NewGUIDString()) {}
