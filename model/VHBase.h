#pragma once

#include <string>

// The line end of the forum texts and of every other text the program writes for people.
inline const std::string LineBreak = "\r\n";
