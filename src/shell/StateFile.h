#pragma once

#include "shell/RuntimeError.h"

#include <QString>
#include <optional>

class LocalFiles;

// One of the program's small state files in the application folder ("Time.dmf", "Version.DMF"):
// one line followed by CR LF, rewritten whole. A file that cannot be written (a folder in its
// place, or a read-only file in a folder the user may not change) does not hold the program up:
// the line is kept for the rest of the run and read back from there, so that a change once
// recorded is not taken for new again at the next check.
class StateFile
{
public:
    // `path` is the file's place in the application folder.
    StateFile(LocalFiles &files, QString path);

    QString path() const;
    // Whether a line is recorded, in the file or kept for the run.
    bool exists() const;
    // The line kept for the run, or else the file's first line; empty when there is none.
    QString read() const;
    // Records `line`. Gives the failure to report when the file did not take it, the first time
    // only: the user hears of a file once in a run, not at every check.
    [[nodiscard]] std::optional<RuntimeError> write(const QString &line);

private:
    LocalFiles &m_files;
    QString m_path;
    std::optional<QString> m_kept;
    bool m_failureReported = false;
};
