// The recipe summary's text form: "1", the yield and a carried whole number on
// lines of their own, then the ingredient lines; every line ends with CR alone.
#include "datasources/RecipeInfoClass.h"

#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"

#include <QLocale>
#include <QStringList>

namespace {

const QChar kLineEnd(u'\r');
const QChar kFieldEnd(u'\t');
constexpr int kFields = 6;

// Older files were written with the user's decimal separator, so "," reads as "."
// too; anything that is no number is 0.
float readYield(QString text)
{
    text = text.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const float value = QLocale::c().toFloat(text, &ok);
    return ok ? value : 0.0f;
}

// At most seven significant digits, as a 32-bit float is written, with "."
// (snprintf would follow the process's numeric locale).
QString writeYield(float value)
{
    return value == 0.0f ? QStringLiteral("0") : QString::number(double(value), 'G', 7);
}

bool isWellFormedLine(const QString &line)
{
    return line.count(kFieldEnd) + 1 >= kFields;
}

} // namespace

void RecipeInfoClass::AddIngredient(const QString &description, const QString &foodName, const QString &foodKey,
                                    const QString &quantity, const QString &profileId, const QString &note)
{
    // A TAB, CR or LF inside a field would move the fields after it or split the
    // line; each field is kept as a grid cell keeps it.
    QString line;
    for (const QString *field : {&description, &foodName, &foodKey, &quantity, &profileId, &note})
        line += GlobalX::CellTextWithoutSeparators(*field) + kFieldEnd;
    AppendLine(line);
}

void RecipeInfoClass::GetIngredient(QString &description, QString &foodName, QString &foodKey, QString &quantity,
                                    QString &profileId, QString &note)
{
    WER::ReportAssert(!AtEnd(), QStringLiteral("RIC.GetIngredient"));
    const QStringList parts = TakeLine().split(kFieldEnd);
    QString *fields[] = {&description, &foodName, &foodKey, &quantity, &profileId, &note};
    for (int i = 0; i < kFields; ++i)
        *fields[i] = i < parts.size() ? parts[i] : QString();
}

void RecipeInfoClass::Init(const QString &text)
{
    mPending = text;
    if (text.isEmpty())
        return;
    if (TakeLine() != QLatin1String("1")) {
        Clear();
        return;
    }
    // The head must be three whole lines and every ingredient line whole with its
    // six fields; a text cut short or mangled in storage reads as no summary.
    const qsizetype yieldEnd = mPending.indexOf(kLineEnd);
    const qsizetype carriedEnd = yieldEnd < 0 ? -1 : mPending.indexOf(kLineEnd, yieldEnd + 1);
    if (carriedEnd < 0) {
        Clear();
        return;
    }
    const float yield = readYield(TakeLine());
    bool ok = false;
    const int16_t carried = QLocale::c().toShort(TakeLine().trimmed(), &ok);
    if (!ok || (!mPending.isEmpty() && !mPending.endsWith(kLineEnd))) {
        Clear();
        return;
    }
    QStringList lines = mPending.split(kLineEnd);
    lines.removeLast();
    for (const QString &line : lines) {
        if (!isWellFormedLine(line)) {
            Clear();
            return;
        }
    }
    mYield = yield;
    mCarried = carried;
}

QString RecipeInfoClass::ToStr() const
{
    if (mPending.isEmpty())
        return QString();
    return QStringLiteral("1") + kLineEnd + writeYield(mYield) + kLineEnd + QString::number(mCarried) + kLineEnd +
           mPending;
}

void RecipeInfoClass::AppendLine(const QString &text)
{
    mPending += text + kLineEnd;
}

QString RecipeInfoClass::TakeLine()
{
    const qsizetype end = mPending.indexOf(kLineEnd);
    if (end < 0) {
        QString all;
        all.swap(mPending);
        return all;
    }
    const QString line = mPending.left(end);
    mPending.remove(0, end + 1);
    return line;
}

void RecipeInfoClass::Clear()
{
    mYield = -32.0f;
    mCarried = 0;
    mPending.clear();
}
