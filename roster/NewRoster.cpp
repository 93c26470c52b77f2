#include "roster/NewRoster.h"

#include "data/VHXMLTranslator.h"
#include "roster/LoadReportMark.h"
#include "roster/RosterEdits.h"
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

    RosterEdits edits(result.roster);
    edits.SetRosterName(setup.name);
    edits.SetTVLimit(setup.tvLimit);
    edits.SetPL(setup.pl);
    // A roster without groups: nothing is rebuilt, the roster only takes the field guide and its choices.
    RosterRebuild::OnFieldGuide(result.roster, fieldGuide, setup.extensions, tags);
    result.note = result.roster.fieldGuide.note;
    result.ok = true;
    return result;
}
