// The reviewers' flags of the open database's documents, written as the flag report.
#include "interview/studytools/InterviewFlagReport.h"

#include "common/Cp1252.h"
#include "common/CxError.h"
#include "common/ProgramFolders.h"
#include "common/ServerAddress.h"
#include "common/TextConversions.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace InterviewFlagReport {

namespace {

// The "[" before a flag is not part of this mark, because FlagTexts has already split the notes
// there.
const QString kFlagOpening = QStringLiteral("FLAG$");
const QString kFlagClosing = QStringLiteral("$FLAG");
const QByteArray kReportLineEnd = QByteArrayLiteral("\r\n");

QDate reportDateOf(const Variant &value)
{
    // A document without a date still gets its lines: the invalid QDate returned here becomes an
    // empty text in ReportLine.
    if (value.IsNull() || value.IsEmpty())
        return {};
    try {
        return value.ToDate().ToDateTime().date();
    } catch (const CxError &) {
        // A value that cannot be read as a date costs the line its date, not the whole report.
        return {};
    }
}

} // namespace

// Splitting at "[" means a flag ends at the next "[" at the latest: "[FLAG$see [1] here$FLAG]"
// yields only "FLAG$see ".
QStringList FlagTexts(const QString &notes)
{
    QStringList flags;
    for (const QString &piece : notes.split(QLatin1Char('['))) {
        if (!piece.startsWith(kFlagOpening, Qt::CaseInsensitive))
            continue;
        const qsizetype end = piece.indexOf(kFlagClosing, 0, Qt::CaseInsensitive);
        // For the piece "FLAG$check$FLAG]" the closing is found at 10, so "FLAG$check" is kept,
        // opening mark included.
        flags << (end < 0 ? piece : piece.left(end));
    }
    return flags;
}

QString ReportLine(const QDate &created, const QString &userName, const QString &flag)
{
    const QString date = created.isValid() ? QLocale().toString(created, QLocale::ShortFormat) : QString();
    return date + QStringLiteral(" by ") + userName + QStringLiteral(": ") + flag;
}

QString ReportPath(DBClass &session)
{
    // A server database has no folder: its report goes to the documents folder.
    const QString path = session.DatabasePath();
    const QString folder = GlobalX::IsServerPath(path) ? Win32API::DefaultFolder() : QFileInfo(path).absolutePath();
    return folder + QLatin1Char('/') + session.DatabaseName() + QStringLiteral("_REPORT.TXT");
}

// The whole report is built in memory before the file is opened, so an error while reading the
// documents leaves the previous report untouched.
void WriteFlagReport(DBClass &session)
{
    QByteArray bytes;
    auto rs = session.OpenRecordset(QStringLiteral("SELECT * FROM Documents Where not Notes IS NULL;"),
                                    RecordsetType::Snapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString notes = GlobalX::NullToText(rs->FValue(QStringLiteral("Notes")));
        const QStringList flags = FlagTexts(notes);
        if (flags.isEmpty())
            continue;
        const QDate created = reportDateOf(rs->FValue(QStringLiteral("DateCreated")));
        const QString user = GlobalX::NullToText(rs->FValue(QStringLiteral("UserName")));
        for (const QString &flag : flags)
            bytes += Cp1252::Encode(ReportLine(created, user, flag)) + kReportLineEnd;
    }
    rs->CloseRS();
    // Added even when no flag was found, so such a report holds just one empty line.
    bytes += kReportLineEnd;

    const QString path = ReportPath(session);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place of the old report only in
    // commit(), so a short write must stop before that call.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw CxError(CxErr::PathFileAccessError,
                      QStringLiteral("Unable to write the report ") + path + QStringLiteral(": ") + file.errorString());
}

} // namespace InterviewFlagReport
