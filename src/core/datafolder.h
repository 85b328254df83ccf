#pragma once

#include <QString>

// The folder that holds this till's own files: the log, the SQLite databases and downloaded
// update packages. The setting "dataFolder" names it; without it the default is "/voxenta" where
// that folder exists or can be made, and can be written (on Windows on the current drive), and
// otherwise the user's application data folder, so a till run by an ordinary user still keeps
// its log and database.
namespace DataFolder {

// The folder in use: "dataFolder" when set, else defaultPath().
QString path();
// Whether path() comes from the setting "dataFolder".
bool isConfigured();
// The default, found once per process.
QString defaultPath();
// preferred when it can be used, else fallback (the rule behind defaultPath()).
QString chooseFolder(const QString &preferred, const QString &fallback);
// The user's application data folder for this application (organisation "voxenta", application
// "morvane", as the settings), whatever the running program calls itself.
QString userFolder();
// A file in the folder in use.
QString filePath(const QString &fileName);

// Makes the folder when it is missing and checks that files can be written in it. Empty when
// they can; otherwise the system's reason ("Permission denied").
QString writeProblem(const QString &folder);
// The same for a file: its folder, and the file itself when it exists.
QString fileWriteProblem(const QString &filePath);

} // namespace DataFolder
