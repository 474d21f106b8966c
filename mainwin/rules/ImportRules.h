// What the Tools menu's import commands decide before any importer runs: the
// Open dialog each one shows, whether a chosen file may be imported into the
// open database, which interview folder a study database takes, and the
// settings that keep the folders. Decisions only; the window shows and imports.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace ImportRules {

// The Open dialog of one import command.
struct ImportDialog {
    QString title;
    QString filter;
    QString fileName;
    int32_t flags = 0;
    // The folder the dialog opens in; none leaves the dialog's own.
    std::optional<QString> initDir;
};

enum class ImportSource { CiboluxDatabase, CXSFile, USDA, Nuttab, DataSourceCabinet };

// The settings the commands read: the USDA and NUTTAB source folders and the
// two studies' interview folders are empty until a user sets them; the folder
// of the last data source installed is written by Install Data Source.
inline constexpr char kImportSection[] = "Import";
inline constexpr char kUSDAFolderKey[] = "USDASourceFolder";
inline constexpr char kNuttabFolderKey[] = "NuttabSourceFolder";
inline constexpr char kQueltInterviewFolderKey[] = "QueltInterviewFolder";
inline constexpr char kSkarnInterviewFolderKey[] = "SkarnInterviewFolder";
inline constexpr char kGeneralSection[] = "General";
inline constexpr char kInstallSourceFolderKey[] = "InstallDSSourceFolder";

// The dialog's title, filter, flags and proposed name; the folder given is the
// command's starting folder (the Data folder, a setting, the last install's).
ImportDialog DialogFor(ImportSource source, const QString &folder);

// Whether the chosen file is the open database itself, by the database-path
// rule: files by canonical path (so a link or another spelling of the path is
// the same file), server and web addresses as text.
bool IsOpenDatabase(const QString &chosen, const QString &openDatabase);

// A USDA release chosen by its ASCII table of foods ("FOOD_DES.txt", any
// letter case), which names the release in its folder; any other file is an
// Access database.
bool IsUsdaTextRelease(const QString &path);

// Install Data Source takes only cabinet files: extension "CXC" in any case.
bool IsCabinetFile(const QString &path);

// The interview folder of a study database: Quelt's or Skarn's as set; "" for
// any other database or a folder not set, when nothing is imported.
QString InterviewFolder(bool isQuelt, bool isSkarn, const QString &queltFolder, const QString &skarnFolder);

// The texts of the commands.
QString SameAsOpenDatabaseMessage();
QString SameSourceDatabaseMessage();
QString UnableToOpenSourceMessage(const QString &path, const QString &description);
QString InvalidFileTypeMessage();

} // namespace ImportRules
