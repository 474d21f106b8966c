// libFuzzer target for reading the update service's reply. The input is taken
// as a response, a header block and a body split at the first blank line (the
// whole input as a body when there is none): the status line always gives a
// status and a text, and every body ends in a verdict that says why it failed
// or that it read a build number.
#include "support/UpdateReply.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The text is the reason phrase, the rest of the status line, unless the line
// could not be read.
void CheckStatusLine(const QString &headers, int16_t &status)
{
    QString text;
    status = -1;
    Internet::ParseStatusLine(headers, status, text);
    const QString line = headers.section(QLatin1Char('\r'), 0, 0);
    if (QString(headers).remove(QLatin1Char(' ')).isEmpty())
        Check(status == 0 && text == QLatin1String("Unknown status -121"));
    else if (text == QLatin1String("Unknown status code: ") + line)
        Check(status == 0);
    else
        Check(line.endsWith(text));
}

void CheckVerdict(int16_t status, const QString &body)
{
    constexpr int kRevision = 2562;
    const UpdateReply::Verdict verdict = UpdateReply::Examine(status, body, kRevision);
    if (verdict.success) {
        Check(verdict.message.isEmpty());
        Check(body.contains(QLatin1String("CurrentBuild="), Qt::CaseInsensitive));
        Check(!body.contains(QLatin1String("error"), Qt::CaseInsensitive));
    } else {
        Check(!verdict.message.isEmpty());
        Check(!verdict.updateAvailable);
        Check(verdict.latestVersion == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype blank = input.indexOf(QLatin1String("\r\n\r\n"));
    const QString headers = blank >= 0 ? input.left(blank + 2) : QString();
    const QString body = blank >= 0 ? input.mid(blank + 4) : input;

    int16_t status = 0;
    CheckStatusLine(headers, status);
    CheckStatusLine(input, status);
    CheckVerdict(status, body);
    CheckVerdict(0, body);
    CheckVerdict(200, body);
    return 0;
}
