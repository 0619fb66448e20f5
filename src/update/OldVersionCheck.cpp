#include "update/OldVersionCheck.h"

void CheckForOldVersion()
{
}
