#pragma once
// Where the program finds its files.
#include <QString>

namespace platform {

// The program joins paths with "\" as it always did ("...\Bruvanta\bruvanta.ini");
// every file access of this layer passes a path through here first, so both
// separators work.
QString fileSystemPath(const QString& path);

// The user's application-data folder: the XDG configuration folder
// (~/.config unless XDG_CONFIG_HOME says otherwise). No final separator.
QString applicationDataFolder();
// The user's documents folder (XDG_DOCUMENTS_DIR, else ~/Documents). No final
// separator.
QString documentsFolder();
// The folder of the program itself; read-only.
QString programFolder();
// True only for an existing file (not a folder).
bool fileExists(const QString& path);
// Creates the folder with its parents; true when it exists afterwards.
bool createFolder(const QString& path);
// Copies a file over an existing one of the target name. False on failure.
bool copyFileReplacing(const QString& from, const QString& to);

} // namespace platform
