#include "update/NewerVersionAction.h"

// A copy that was not packaged always asks; a packaged copy announces unless nothing has changed
// and the check was automatic.
NewerVersionAction newerVersionAction(bool packaged, bool askedFromMenu, const QString &offered,
                                      const QString &announced)
{
    if (!packaged)
        return NewerVersionAction::AskToInstall;
    return askedFromMenu || offered != announced ? NewerVersionAction::Announce
                                                 : NewerVersionAction::StayQuiet;
}
