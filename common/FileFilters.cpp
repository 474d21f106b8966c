// File filters, path abbreviation, question codes and placeholders.
#include "common/FileFilters.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/ProductVariant.h"
#include "common/TextConversions.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace GlobalX {

namespace {

// Gives the filter entry of one kind, or an empty text where the running product does not offer
// that kind. Each entry that is not empty ends with "|", which lets the caller join entries by
// plain appending. The argument must be a single bit: a combined code such as 3 matches no case
// and yields nothing.
QString kindFilter(int32_t bit)
{
    // Read at each call, so a change of mode shows in the next filter built. It only adds *.mdb to
    // the first two database kinds.
    const bool developer = DebugMod::DeveloperMode;
    const bool cibolux = MainModule::ProductId() == MainModule::CiboluxProductId;
    switch (bit) {
    case FileKind::AllDatabases:
        if (!cibolux)
            return {};
        return developer ? QStringLiteral("All Databases (*.cxb;*.mvb;*.mdb)|*.cxb;*.mvb;*.mdb|")
                         : QStringLiteral("All Databases (*.cxb;*.mvb)|*.cxb;*.mvb|");
    case FileKind::CiboluxDatabase:
        if (!cibolux)
            return {};
        return developer ? QStringLiteral("Cibolux Database (*.cxb;*.mdb)|*.cxb;*.mdb|")
                         : QStringLiteral("Cibolux Database (*.cxb)|*.cxb|");
    // This kind and AccessFile do not depend on the product.
    case FileKind::MenuvoDatabase:
        return QStringLiteral("Menuvo Database (*.mvb)|*.mvb|");
    case FileKind::CiboluxTemplate:
        return cibolux ? QStringLiteral("Cibolux Termplate (*.cxt)|*.cxt|") : QString();
    case FileKind::MenuvoTemplate:
        return cibolux ? QStringLiteral("Menuvo Template (*.mvbt)|*.mvbt|") : QString();
    case FileKind::CabinetFile:
        return cibolux ? QStringLiteral("Cibolux Cabinet File (*.cxc)|*.cxc|") : QString();
    case FileKind::AllFiles:
        return cibolux ? QStringLiteral("All Files (*.*)|*.*|") : QString();
    case FileKind::AllTemplates:
        return cibolux ? QStringLiteral("All Termplates (*.cxt;*.mvbt)|*.cxt;*.mvbt|") : QString();
    case FileKind::AccessFile:
        return QStringLiteral("Microsoft Access (*.mdb)|*.mdb|");
    default:
        return {};
    }
}

// The order in which the kinds of one code are appended.
constexpr int32_t kFilterOrder[] = {1, 2, 4, 16, 128, 8, 32, 256, 64};

} // namespace

// Appends the entries code by code in argument order, and within one code in the order of
// kFilterOrder, not by bit value. With the Cibolux product outside developer mode, code 66 (2 +
// 64) gives "Cibolux Database (*.cxb)|*.cxb|All Files (*.*)|*.*". A kind named in two codes
// appears twice.
QString FileDialogFilter(int32_t code1, int32_t code2, int32_t code3, int32_t code4, int32_t code5, int32_t code6)
{
    QString filter;
    for (int32_t code : {code1, code2, code3, code4, code5, code6}) {
        if (code == 0)
            continue;
        for (int32_t bit : kFilterOrder)
            if (code & bit)
                filter += kindFilter(bit);
    }
    // Nothing is left when all codes are zero or the product offers none of the kinds; the check
    // and the chop below need at least one entry.
    if (filter.isEmpty())
        return filter;
    WER::ReportAssert(filter.endsWith(QLatin1Char('|')), QStringLiteral("GX83827387"));
    filter.chop(1);
    return filter;
}

// Reads the parts in pairs of description and pattern list. "Cibolux Database (*.cxb)|*.cxb"
// becomes "Cibolux Database (*.cxb *.CXB)". An empty filter splits into one part, forms no pair
// and gives an empty result.
QString QtFileDialogFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // The test on i + 1 drops a last part without a partner, such as the empty one after a closing
    // "|".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i);
        QStringList patterns;
        for (const QString &pattern : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << pattern;
            // A pattern without lower-case letters, such as "*.*", would otherwise be listed
            // twice.
            if (pattern.toUpper() != pattern)
                patterns << pattern.toUpper();
        }
        // Qt reads the patterns from the parenthesis, so the description's own
        // list is replaced by the full one.
        QString label = description;
        const qsizetype open = label.lastIndexOf(QLatin1Char('('));
        // A description that begins with its parenthesis is kept whole, since cutting there would
        // leave no label.
        if (open > 0)
            label = label.left(open).trimmed();
        entries << label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

// True only when no bit of the mask is missing: value 6 has mask 2, value 4 lacks mask 6. A zero
// mask is met by any value.
bool HasAllBits(int32_t value, int32_t mask)
{
    return (value & mask) == mask;
}

// Each round turns the longest inner folder into ".." and merges neighbouring ".." parts, until
// the text fits or nothing more can go. With a limit of 20, "C:\Data\Projects\Kitchen\job.cxb" (32
// characters) loses Projects, then Kitchen, and ends as "C:\Data\..\job.cxb" (18).
QString AbbreviatePath(const QString &path, int maxLength)
{
    if (path.isEmpty())
        return path;
    // Linux paths are shortened by the same rules with "/" as the separator.
    const bool windowsForm = path.contains(QLatin1Char('\\'));
    const QString sep = windowsForm ? QStringLiteral("\\") : QStringLiteral("/");
    // A doubled backslash, as at the start of a network path, is masked so that the split does not
    // cut it into empty parts; the last line puts it back.
    QString p = windowsForm ? ReplaceAll(path, QStringLiteral("\\\\"), QStringLiteral("@@")) : path;
    const QString doubled = sep + QStringLiteral("..") + sep + QStringLiteral("..") + sep;
    const QString single = sep + QStringLiteral("..") + sep;
    while (p.count(sep) >= 3 && p.size() > maxLength) {
        QStringList parts = p.split(sep);
        int chosen = 0;
        // The first two parts and the file name are never candidates. A part must be longer than
        // the first part to be chosen at all, and of equally long ones the leftmost goes.
        for (int k = 2; k < parts.size() - 1; ++k)
            if (parts.at(k).size() > parts.at(chosen).size())
                chosen = k;
        // Ends the loop when no candidate is left. In "/home/../job.cxb" the longest is ".."
        // itself, and replacing it by ".." would repeat without end.
        if (chosen == 0 || parts.at(chosen) == QLatin1String(".."))
            break;
        parts[chosen] = QStringLiteral("..");
        p = parts.join(sep);
        while (p.contains(doubled))
            p.replace(doubled, single);
    }
    return windowsForm ? ReplaceAll(p, QStringLiteral("@@"), QStringLiteral("\\\\")) : p;
}

// Reads the codes without regard to case and ORs their flags: "F, r2;SD" gives 1 + 8 = 9 with
// allKnown true. An unknown code adds nothing and clears allKnown, but the rest are still read. B1
// and B2 share one flag, so the result cannot tell them apart.
int32_t CodesToFlags(const QString &codes, bool &allKnown)
{
    static const QHash<QString, int32_t> kFlags = {
        {QStringLiteral("F"), 1},      {QStringLiteral("R1"), 2},     {QStringLiteral("SP"), 4},
        {QStringLiteral("R2"), 8},     {QStringLiteral("SG"), 16},    {QStringLiteral("CT"), 32},
        {QStringLiteral("CF"), 64},    {QStringLiteral("R3"), 128},   {QStringLiteral("FI"), 256},
        {QStringLiteral("B1"), 512},   {QStringLiteral("B2"), 512},   {QStringLiteral("BR"), 1024},
        {QStringLiteral("H"), 4096},   {QStringLiteral("W"), 32768},  {QStringLiteral("TY"), 65536},
        {QStringLiteral("XA"), 131072},
    };
    // Known codes that carry no flag. The semicolons at both ends let a search for ";T;" match
    // whole codes only; a code cannot hold a semicolon itself, as that is a separator.
    static const QString kWithoutFlag = QStringLiteral(";SD;CH;B;ST;FL;T1;T;");
    static const QRegularExpression kSeparators(QStringLiteral("[ ,:;]"));

    allKnown = true;
    int32_t flags = 0;
    for (const QString &code : codes.trimmed().split(kSeparators)) {
        // Two separators in a row, as in "F, R1", leave an empty part between them; blank input is
        // one empty part and gives 0 with allKnown true.
        if (code.isEmpty())
            continue;
        const QString upper = code.toUpper();
        if (kWithoutFlag.contains(QLatin1Char(';') + upper + QLatin1Char(';')))
            continue;
        const auto it = kFlags.find(upper);
        if (it != kFlags.end())
            flags |= it.value();
        else
            allKnown = false;
    }
    return flags;
}

// The search starts from the beginning for each value, so an "@" brought in by one value is the
// next to be filled. Values beyond the last "@" are dropped, and an "@" without a value stays in
// the text.
QString FillPlaceholders(const QString &templateText, std::initializer_list<Variant> values)
{
    QString text = templateText;
    for (const Variant &value : values) {
        const QString replacement = value.ToString();
        const qsizetype at = text.indexOf(QLatin1Char('@'));
        if (at >= 0)
            text.replace(at, 1, replacement);
    }
    return text;
}

int32_t MinLong(int32_t a, int32_t b)
{
    return a < b ? a : b;
}

int32_t MaxLong(int32_t a, int32_t b)
{
    return a > b ? a : b;
}

// Both arguments are 16 bits wide before they are compared: a caller's 40000 arrives as -25536.
// Wider values belong in MinLong and MaxLong.
int16_t MinInteger(int16_t a, int16_t b)
{
    return a < b ? a : b;
}

int16_t MaxInteger(int16_t a, int16_t b)
{
    return a > b ? a : b;
}

} // namespace GlobalX
