// The upgrade report: when the analyses that version 3 of the program made lie
// beside the database (base.CX3, with its label tables in base.CX3L), the next
// successful open writes an HTML page comparing them with what this program
// makes, and deletes the two files. The page is written into its template,
// split at "##report##"; its text is Windows-1252.
#include "session/DBClass.h"

#include "common/Cp1252.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/ProgramFolders.h"
#include "common/ServerAddress.h"
#include "session/AnalysisComparison.h"
#include "session/DatabaseFiles.h"
#include "session/ExportPublishing.h"
#include "session/LabelPublishing.h"
#include "session/ProgressWindow.h"
#include "session/StartupHooks.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Used when the installed template is missing or holds too few placeholders.
const char *const kPlainTemplate =
    "<html><head><title>Upgrade Report</title></head><body>\r\n<h2>Upgrade Report</h2>\r\n<table>\r\n##report##"
    "</table>\r\n<h3>Part 1: Analyses</h3>\r\n##report##<h3>Part 2: Labels</h3>\r\n##report##</body></html>\r\n";

QStringList templatePieces()
{
    QString text;
    const QString path = GlobalX::LocateNamedFile(GlobalX::ProgramFolder(), QStringLiteral("cx3report.htm"));
    if (!path.isEmpty()) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            text = Cp1252::Decode(f.readAll());
    }
    static const QRegularExpression placeholder(QStringLiteral("##report##"), QRegularExpression::CaseInsensitiveOption);
    QStringList pieces = text.split(placeholder);
    if (pieces.size() < 4)
        pieces = QString::fromLatin1(kPlainTemplate).split(placeholder);
    return pieces.mid(0, 4);
}

QString databaseFile(const QString &databasePath, const QString &suffix)
{
    return GlobalX::FolderOfFile(databasePath) + QLatin1Char('/') + GlobalX::FileBaseName(databasePath) + suffix;
}

} // namespace

void DBClass::GenerateUpgradeReport()
{
    if (GlobalX::IsServerPath(mDatabasePath) || mDatabasePath.isEmpty())
        return;
    const QString cx3 = databaseFile(mDatabasePath, QStringLiteral(".CX3"));
    if (!QFileInfo::exists(cx3))
        return;
    InstalledStartupHooks().HideWelcome();
    GenerateUpgradeReportForVersion3(cx3);
    InstalledStartupHooks().ShowWelcome(false);
    const QString cx3l = databaseFile(mDatabasePath, QStringLiteral(".CX3L"));
    GlobalX::DeleteFile(cx3);
    GlobalX::DeleteFile(cx3l);
    WER::ReportAssert(!QFileInfo::exists(cx3), QStringLiteral("DBC-CX3Left"));
    WER::ReportAssert(!QFileInfo::exists(cx3l), QStringLiteral("DBC-CX3LLeft"));
}

void DBClass::GenerateUpgradeReportForVersion3(const QString &cx3Path)
{
    const QString folder = GlobalX::FolderOfFile(mDatabasePath);
    const QString base = GlobalX::FileBaseName(mDatabasePath);
    const QString reportPath = folder + QLatin1Char('/') + base + QStringLiteral(" Upgrade Report") + QStringLiteral(".htm");
    const QString previousPath =
        folder + QLatin1Char('/') + base + QStringLiteral(" Upgrade Report (old)") + QStringLiteral(".htm");
    // One earlier page is kept, under the "(old)" name.
    if (QFileInfo::exists(reportPath)) {
        QFile::remove(previousPath);
        QFile::rename(reportPath, previousPath);
    }

    const QStringList pieces = templatePieces();
    QString page;
    QTextStream report(&page);
    const QString crlf = QStringLiteral("\r\n");
    report << pieces.value(0);
    report << "<tr>" << crlf;
    report << "<td valign=top><p>Folder:\t" << folder.toHtmlEscaped() << "</p></td>" << crlf;
    report << "<td valign=top><p>Database Name:\t" << base.toHtmlEscaped() << "</p></td>" << crlf;
    report << "<td valign=top><p>Upgrade Report Date: \t"
           << QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toHtmlEscaped()
           << "</p></td>" << crlf;
    report << "</tr>" << crlf << crlf;
    report << pieces.value(1);

    InstalledProgressWindow().ShowProgress(1, QStringLiteral("Generating part 1 of upgrade report"));
    InstalledAnalysisComparison().WriteAnalysisChanges(*this, report, cx3Path);
    InstalledProgressWindow().CloseProgress();
    report << pieces.value(2);

    InstalledProgressWindow().ShowProgress(1, QStringLiteral("Generating part 2 of upgrade report"));
    const QString labels = GlobalX::FolderOfFile(cx3Path) + QLatin1Char('/') + GlobalX::FileBaseName(cx3Path) +
                           QStringLiteral(".CX3L");
    if (QFileInfo::exists(labels))
        InstalledLabelPublishing().WriteLabelChanges(*this, report, labels);
    InstalledProgressWindow().CloseProgress();
    report << pieces.value(3);
    report.flush();

    QFile out(reportPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw CxError(CxErr::PathFileAccessError, out.errorString());
    out.write(Cp1252::Encode(page));
    out.close();

    mIsUpgradeReport = true;
    mUpgradeReportPath = reportPath;
}

// The writer replaces the file only once the new one is whole, so an earlier
// file is not deleted first: a failed write keeps it.
bool DBClass::GenerateTestData()
{
    QString folder = GlobalX::FolderOfFile(mDatabasePath);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString path = folder + GlobalX::FileBaseName(mDatabasePath) + QStringLiteral(".cxs");
    return InstalledExportPublishing().WriteAnalysesAsDataSource(*this, path);
}
