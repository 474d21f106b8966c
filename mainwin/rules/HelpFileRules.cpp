// The help file's name, place and kind notice, and the help texts.
#include "mainwin/rules/HelpFileRules.h"

#include "common/FilesAndPaths.h"

namespace HelpFileRules {

namespace {

// Built during static initialisation, so the functions that use it must not be called from another
// source file's static initialisers.
const QString kCRLF = QStringLiteral("\r\n");

// The help file in the folder, or the path of its name when only its folder of
// pages is there; empty when neither is.
QString installedHelpFile(const QString &folder, const QString &name)
{
    const QString fileName = name.toUpper() + QStringLiteral(".CHM");
    const QString installed = GlobalX::LocateNamedFile(folder, fileName);
    if (!installed.isEmpty())
        return installed;
    // The folder of pages only proves that help is there. The path returned is still that of the
    // .CHM name, which need not exist as a file, so callers cannot take a non-empty result to mean
    // that the file can be opened.
    if (!GlobalX::LocateNamedFile(folder, name.toUpper()).isEmpty())
        return folder + QLatin1Char('/') + fileName;
    return QString();
}

} // namespace

QString HelpFileName(const QString &exeName, int32_t editionCode)
{
    // Only the labelling code selects "NL"; an unknown code falls to "Pro". The capitals are
    // applied after joining, so "cibolux" gives "CIBOLUXNL" or "CIBOLUXPRO".
    const QString suffix = editionCode == kLabellingEdition ? QStringLiteral("NL") : QStringLiteral("Pro");
    return (exeName + suffix).toUpper();
}

QString HelpFilePath(const QString &programFolder, const QString &name, bool ide)
{
    const QString fileName = name.toUpper() + QStringLiteral(".CHM");
    const QString installed = installedHelpFile(programFolder, name);
    if (!installed.isEmpty())
        return installed;
    const QString inProgramFolder = programFolder + QLatin1Char('/') + fileName;
    // Outside the IDE the expected path is returned even when nothing was found there, so the
    // result is never empty and a missing file shows only when the path is checked or opened.
    if (!ide)
        return inProgramFolder;
    const QString helpFolder = programFolder + QStringLiteral("/../help");
    const QString found = installedHelpFile(helpFolder, name);
    return found.isEmpty() ? helpFolder + QLatin1Char('/') + fileName : found;
}

QString KindChangeNotice(const QString &lastHelp, const QString &path, int32_t editionCode)
{
    // The comparison ignores case because the lookup may return the installed file's own spelling,
    // which can differ from the capitals built here; a mere change of spelling must not bring up
    // the notice.
    if (lastHelp.isEmpty() || lastHelp.compare(path, Qt::CaseInsensitive) == 0)
        return QString();
    QString kind;
    if (editionCode == kLabellingEdition)
        kind = QStringLiteral("You have opened a Cibolux database designed for new product development and nutrition "
                              "labelling.");
    else if (editionCode == kDietaryAnalysisEdition)
        kind = QStringLiteral("You have opened a Cibolux database designed for dietary analysis, menu planning and "
                              "recipe analysis.");
    else
        return QString();
    return kind + kCRLF + kCRLF + QStringLiteral("Cibolux help will be customized for these tasks.");
}

QString MissingHelpFileMessage(const QString &path)
{
    return QStringLiteral("The Cibolux help file ") + path + QStringLiteral(" is missing.") + kCRLF + kCRLF +
           QStringLiteral("Your Cibolux installation may be corrupt. Try") + kCRLF +
           QStringLiteral("installing Cibolux again or contact technical ") + kCRLF + QStringLiteral("support.");
}

QString HelpCallFailedMessage(long errorNumber)
{
    return QStringLiteral("Unable to display help (Error=") + QString::number(errorNumber) + QLatin1Char(')');
}

QString MenuvoHelpAddress(const QString &makerSite)
{
    QString site = makerSite;
    // Every trailing slash goes, not just one, because the page path added below begins with its
    // own.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site + QStringLiteral("/apps/mv6/help/default.htm");
}

} // namespace HelpFileRules
