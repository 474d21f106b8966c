// Which help Help Topics shows: the compiled help file named after the program
// and the kind of the open database, where it is looked for, when the user is
// told that the help changed with the kind of database, and the texts shown on
// the way. Decisions only; the window opens what they name.
#pragma once

#include <QString>
#include <cstdint>

namespace HelpFileRules {

// The database kind codes a session reports; any other code counts as dietary analysis.
constexpr int32_t kLabellingEdition = 3;
constexpr int32_t kDietaryAnalysisEdition = 4;

// Settings that remember the help file shown last.
inline constexpr char kHelpSection[] = "Help";
inline constexpr char kLastHelpKey[] = "LastHelp";

// The help file's name without extension: the program name followed by "NL" for
// the labelling kind and "Pro" for any other, all in capitals.
QString HelpFileName(const QString &exeName, int32_t editionCode);

// The help file for a name without extension: "<NAME>.CHM" in the program
// folder (the exact name first, then one differing only in letter case, since
// help files arrive from Windows), or that path when the folder of pages that
// stands for it, "<NAME>", is there in any letter case; when neither is there
// and the program runs with "-ide", the path in the help folder beside the
// program folder, whether help is there or not.
QString HelpFilePath(const QString &programFolder, const QString &name, bool ide);

// The notice shown before help when the help file differs from the one shown
// last (letter case ignored): one text per kind, none for other codes, none the
// first time help is shown.
QString KindChangeNotice(const QString &lastHelp, const QString &path, int32_t editionCode);

// The information shown instead of help when the file is missing under "-ide".
QString MissingHelpFileMessage(const QString &path);
// When the help call itself failed.
QString HelpCallFailedMessage(long errorNumber);

// The Menuvo variant's web help page on the maker's site (scheme and host).
QString MenuvoHelpAddress(const QString &makerSite);

} // namespace HelpFileRules
