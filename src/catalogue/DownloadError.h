#pragma once

#include "platform/UrlDownloader.h"
#include "shell/RuntimeError.h"

// The run-time error a failed download is reported as, saying what went wrong with which file.
RuntimeError downloadError(UrlDownloader::Outcome outcome, const QString &address,
                           const QString &localFile);
