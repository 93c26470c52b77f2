#include "roster/NewRoster.h"

#include "data/VHXMLTranslator.h"
#include "roster/LoadReportMark.h"
#include "roster/RosterRebuild.h"

NewRosterResult NewRoster(const RosterSetup& setup, VHXMLTranslator& reader)
{
    NewRosterResult result;
    std::set<std::string> tags;
    if (!setup.rosterOption.empty()) {
        tags.insert(setup.rosterOption);
    }
    const LoadReportMark mark(reader);
    FieldGuide fieldGuide;
    if (!reader.BuildFieldGuide(setup.ruleset, setup.fieldGuideCode, setup.extensions, tags, fieldGuide)) {
        result.reasons = mark.EntriesSince();
        return result;
    }

    // A roster without groups: there is nothing to judge or rebuild, it only takes its values and the
    // field guide with its choices.
    result.roster.name = setup.name;
    result.roster.SetTVLimit(setup.tvLimit);
    result.roster.pl = setup.pl;
    RosterRebuild::OnFieldGuide(result.roster, fieldGuide, setup.extensions, tags);
    result.note = result.roster.fieldGuide.note;
    result.ok = true;
    return result;
}
