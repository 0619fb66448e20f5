#pragma once

#include <QString>

// Where the program keeps its files and which service it talks to.
struct AppConfig
{
    QString applicationFolder;
    QString serviceBaseUrl;
    // The folder is not the program's own: it gets the program's pages and sound when it
    // lacks them.
    bool seedApplicationFolder = false;
    // Where those pages and sound come from: the installation's data folder, else the program's.
    QString seedSourceFolder;
};

// What the configuration is resolved from; main fills it from the process, tests by hand.
struct AppConfigSources
{
    QString appFolderOption;
    QString serviceUrlOption;
    QString appFolderEnvironment;
    QString serviceUrlEnvironment;
    QString programFolder;
    bool programFolderWritable = true;
    // The installation's data folder when the program runs installed, else empty. An installed
    // program never keeps its files in its own folder, even where it could write there.
    QString installedDataFolder;
    QString userDataFolder;
    QString builtInServiceUrl;
};

// Options win over the environment, which wins over the built-in choice. Returns an empty
// `serviceBaseUrl` and sets `error` when the service address is not a usable http(s) address.
AppConfig resolveAppConfig(const AppConfigSources &sources, QString *error);
