#pragma once
// Where the program finds its files.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// The program joins paths with "\" as it always did ("...\Bruvanta\bruvanta.ini");
// every file access of this layer passes a path through here first, so both
// separators work.
QString fileSystemPath(const QString& path);

// A file name as the system hands it over, a command-line argument say. The
// system's names are bytes: UTF-8 is read as Qt reads it, but a byte that is
// no UTF-8 (a name written under a Latin-1 locale: "M\xfcller.xml") would be
// lost there, so it is kept as a stand-in character, U+DC00 + the byte (a
// lone surrogate, which no decoded text holds), that nativeFileName turns
// back into the very byte.
QString fileNameFromNative(const QByteArray& bytes);
// The bytes the system calls get for a path: after fileSystemPath, UTF-8,
// each stand-in of fileNameFromNative its own byte again.
QByteArray nativeFileName(const QString& path);
// The path as a message shows it: each stand-in as the Windows-1252
// character of its byte, as the older systems that write such names meant it.
QString fileNameForDisplay(const QString& path);
// The program's arguments as the system hands them over, each read by
// fileNameFromNative, the program's own name first.
QStringList commandLineArguments(int argc, const char* const* argv);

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
