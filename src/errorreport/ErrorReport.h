#pragma once

#include <QDate>
#include <QString>

struct ErrorRecord;
struct MachineDescription;
struct Preferences;
struct UserAccount;

// The error report: a plain-text document about the subscriber, the preferences in memory, the
// machine and the last trapped error, every line ending in CR LF. It has no side effects.
QString ComposeErrorReport(const UserAccount &account, const Preferences &preferences,
                           const MachineDescription &machine, const ErrorRecord &lastError,
                           const QDate &today);

// The report as it travels to the service: each CR LF pair becomes "<br>" (a lone CR or LF stays
// as it is), wrapped in an Arial font tag.
QString ReportTextToHtml(const QString &text);

// The developers' support address the report asks the user to write to (a build setting).
QString SupportEmailAddress();
