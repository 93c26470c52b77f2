#include "roster/RosterSetup.h"

#include "model/Roster.h"

RosterSetup RosterSetup::Of(const Roster& roster)
{
    RosterSetup setup;
    setup.ruleset = roster.fieldGuide.ruleset;
    setup.fieldGuideCode = roster.fieldGuide.code;
    setup.extensions = roster.extensions;
    // A roster carries one roster option; a file may bring more, of which the later in the field
    // guide's list is the one shown and kept.
    for (const VHTag& tag : roster.fieldGuide.tags) {
        if (roster.tags.count(tag.name) > 0) {
            setup.rosterOption = tag.name;
        }
    }
    setup.name = roster.name;
    setup.tvLimit = roster.GetTVLimit();
    setup.pl = roster.pl;
    return setup;
}
