// Reading the update service's reply. Every text the service may send ends in a
// verdict or a status: nothing here raises.
#include "support/UpdateReply.h"

#include "common/CxError.h"
#include "common/TextConversions.h"
#include "common/Variant.h"
#include "common/diagnostics/INIFile.h"

#include <QStringList>

namespace Internet {

void ParseStatusLine(const QString &headerBlock, int16_t &status, QString &statusText)
{
    if (GlobalX::TrimBlanks(headerBlock).isEmpty()) {
        status = 0;
        statusText = QStringLiteral("Unknown status -121");
        return;
    }
    // "HTTP/1.1 404 Not Found" splits into four words: the second is the code, and the rest are
    // joined again as "Not Found". A doubled space before the code makes the second word empty,
    // which ends in the unknown-code branch below.
    const QString statusLine = headerBlock.section(QLatin1Char('\r'), 0, 0);
    const QStringList words = statusLine.split(QLatin1Char(' '));
    const QString code = words.size() > 1 ? words.at(1) : QString();
    const QString reason = words.size() > 2 ? words.mid(2).join(QLatin1Char(' ')) : QString();
    int16_t number = 0;
    if (UpdateReply::ReadInt16(code, number)) {
        status = number;
        statusText = reason;
        return;
    }
    status = 0;
    statusText = QStringLiteral("Unknown status code: ") + statusLine;
}

} // namespace Internet

namespace UpdateReply {

bool ReadInt16(const QString &text, int16_t &value)
{
    const Variant number(text);
    // value is written only on success, so a caller's variable keeps its old content when this
    // returns false.
    if (text.isEmpty() || !number.IsNumeric())
        return false;
    // A numeric text can still be out of range, such as 70000; the conversion's CxError then
    // becomes a plain false.
    try {
        value = number.ToInt16();
        return true;
    } catch (const CxError &) {
        return false;
    }
}

Verdict Examine(int16_t status, const QString &reply, int runningRevision)
{
    Verdict verdict;
    // Status 0 with some text is let through, because a reply may come without a readable status
    // line; status 0 with an empty reply is refused.
    if (!(status == 200 || (status == 0 && !reply.isEmpty()))) {
        verdict.message = QStringLiteral("Invalid status [") + QString::number(status) + QLatin1Char(']');
        return verdict;
    }

    // A server's error page, or a reply that names an error, is no update file.
    const qsizetype error = reply.indexOf(QLatin1String("Error"), 0, Qt::CaseInsensitive);
    // This test comes before any key is read, so the word anywhere in the text, in any case,
    // refuses the reply. "<p>Error 5: no file</p>" gives "Error 5: no file"; "Error: disk full",
    // with no tag after it, gives "Unspecified Error: Error: dis".
    if (error >= 0) {
        const QString piece = reply.mid(error);
        const qsizetype tag = piece.indexOf(QLatin1Char('<'));
        verdict.message = tag >= 0 ? piece.left(tag) : QStringLiteral("Unspecified Error: ") + piece.left(10);
        return verdict;
    }
    if (!reply.contains(QLatin1String("CurrentBuild="), Qt::CaseInsensitive)) {
        verdict.message = QStringLiteral("Invalid response");
        return verdict;
    }

    INIFile file;
    file.InitFromString(reply);
    const QString currentBuild = file.value(QStringLiteral("CurrentBuild"));
    int16_t build = 0;
    if (!ReadInt16(currentBuild, build)) {
        verdict.message = QStringLiteral("Invalid build number: ") + currentBuild;
        return verdict;
    }
    // Strictly less: revision 120 against build 120 is up to date, against build 121 an update is
    // available.
    verdict.updateAvailable = runningRevision < build;
    int16_t latest = 0;
    // An absent or unreadable LatestVersion counts as 0 and doesn't fail the verdict.
    verdict.latestVersion = ReadInt16(file.value(QStringLiteral("LatestVersion")), latest) ? latest : int16_t(0);
    verdict.success = true;
    return verdict;
}

} // namespace UpdateReply
