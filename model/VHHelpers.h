#pragma once

#include "model/TdCombatGroupTypes.h"
#include "model/VHBase.h"
#include "model/VHRect.h"
#include "model/VHText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The shared helpers every module may use.

// A new GUID as 38 upper-case characters, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", drawn
// from a randomly seeded generator (version 4), a fresh one at every call.
std::string NewGUIDString();
// Installs a generator that NewGUIDString returns the results of (for tests); nullptr
// restores the random one.
void SetGUIDGenerator(std::function<std::string()> generator);

// The 32-bit hash of a range of UTF-16 code units that the short hash id is made of.
std::uint32_t HashCombineRange(const char16_t* first, const char16_t* last);
// The short hash id that names game data inside roster links: 1 to 4 characters of
// "0"-"9" and "a"-"z", computed over the UTF-16 code units of the text.
std::string MakeHashId(const std::string& text);

// True when every requirement entry with a non-empty value is met: the context holds its
// key, and every value the context holds under that key equals the required value.
bool TagsMatch(const std::multimap<std::string, std::string>& context,
               const std::map<std::string, std::string>& requirement);

// The names (no folder) of the entries matching folder + "*." + extension, in byte order;
// the extension compares ignoring case. The folder ends with a separator, since none is
// inserted. A folder that does not exist gives an empty list.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension);

// The pieces of the text between occurrences of the delimiter; a trailing delimiter adds no
// empty piece, the empty text gives none, an empty delimiter gives the text itself.
std::vector<std::string> SplitString(const std::string& text, const std::string& delimiter);

// Splits a grid cell into the upper and the lower half for two lines of text.
void SplitRectHalves(VHRect cell, VHRect& upper, VHRect& lower);

// Opens a file or address in its default application; with parameters, the file is a
// program started with the parameters as its one argument. False when that failed.
bool ShellOpen(const std::string& file, const std::string& parameters);
