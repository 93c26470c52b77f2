#pragma once

#include "data/VHLoadReport.h"
#include "data/VHXmlDocument.h"
#include "model/Extension.h"
#include "model/VHTag.h"

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

// The rule sets of a loaded rulesets.xml: their factions, field guides and extensions. It holds the
// parsed file and reads no other. A name that matches nothing is not found, the empty name
// included: the queries then give their empty results. Texts that cannot be read are added to the
// report given, against the file.
class RulesetIndex {
public:
    explicit RulesetIndex(std::unique_ptr<VHXmlDocument> rulesets);

    // The path of rulesets.xml.
    const std::string& File() const { return document->Path(); }

    // The names of the rule sets, in document order.
    std::vector<std::string> RulesetNames() const;
    // The rule set whose short hash id is the link value; empty when none.
    std::string FindRulesetByLinkName(const std::string& linkValue) const;
    // The faction names of the rule set; appends each faction's picture file to images.
    std::vector<std::string> FactionNames(const std::string& ruleset, std::vector<std::string>& images,
                                          VHLoadReport& report) const;
    std::vector<std::string> ExtensionNames(const std::string& ruleset) const;
    // The extension of the rule set whose short hash id is the link value; empty when none.
    std::string FindExtensionByLinkName(const std::string& linkValue, const std::string& ruleset) const;
    std::vector<Extension> Extensions(const std::string& ruleset, VHLoadReport& report) const;
    // The description file of the extension (of the last extension of that name); empty when none.
    std::string ExtensionInfoFile(const std::string& ruleset, const std::string& extension) const;
    std::string RulesetInfo(const std::string& ruleset, VHLoadReport& report) const;
    // The field guides of the faction (of every faction for the empty name); images and codes are
    // refilled, one entry per field guide.
    std::vector<std::string> FieldGuideNames(const std::string& ruleset, const std::string& faction,
                                             std::vector<std::string>& images,
                                             std::vector<std::string>& codes) const;
    // The priority levels of the field guide ("1,2,3,4" when it names none), its note and tags. Not
    // found: the empty text, note and tags untouched.
    std::string FieldGuideDetails(const std::string& ruleset, const std::string& faction,
                                  const std::string& fieldGuide, std::string& note, std::vector<VHTag>& tags,
                                  VHLoadReport& report) const;

    // The rule set's element; an empty node when it is not found.
    pugi::xml_node FindRuleset(const std::string& ruleset) const;
    // The first `army` element, among the factions of that name (every faction for the empty
    // name), whose name or else code equals key; an empty node when none does.
    static pugi::xml_node FindFieldGuide(pugi::xml_node rulesetNode, const std::string& faction,
                                         const std::string& key);

private:
    std::unique_ptr<VHXmlDocument> document;
};
