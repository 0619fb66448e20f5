#pragma once

// Looks for an outdated earlier installation and offers to uninstall it. Called by the main
// window's load; the old-version removal fills it in.
void CheckForOldVersion();
