// Product identity texts of the running variant.
#include "common/ProductIdentity.h"

#include "common/ProductVariant.h"
#include "common/TextConversions.h"

namespace GlobalX {

// Derives the program's naming texts from the name it runs under: ExeName feeds ProductId,
// ProductId picks the title, and the full name and the substitution in messages build on that
// title. No result is cached here, so a changed override or program name shows at the next call.
// ExeName must not ask ProductId or the title in turn, since ProductId calls back into it.
QString ExeName()
{
    const QString overrideName = MainModule::ExeNameOverride();
    return overrideName.isEmpty() ? MainModule::ProgramName() : overrideName;
}

Variant ProductTitleById()
{
    switch (MainModule::ProductId()) {
    case MainModule::CiboluxProductId:
        return Variant(QStringLiteral("Cibolux"));
    case MainModule::MenuvoProductId:
        return Variant(QStringLiteral("Menuvo"));
    default:
        return Variant();
    }
}

QString ProductTitle()
{
    return ProductTitleById().ToString();
}

QString ProductYearText()
{
    return QStringLiteral("2009");
}

QString ProductFullName()
{
    return ProductTitle() + QLatin1Char(' ') + ProductYearText();
}

QString VersionText(int major, int minor, int revision)
{
    // Only the revision is padded: 6, 0 and 5 give "6.0.05", while 2562 already has more than two
    // digits and stays whole.
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.') +
           QStringLiteral("%1").arg(revision, 2, 10, QLatin1Char('0'));
}

QString VersionText()
{
    return VersionText(VersionMajor, VersionMinor, VersionRevision);
}

void SetAppTitleEnvironment(const QString &title)
{
    qputenv("APPTITLE", title.toLocal8Bit());
}

QString SubstituteProductName(const QString &text)
{
    const QString title = ProductTitle();
    if (title.compare(QLatin1String("Cibolux"), Qt::CaseInsensitive) == 0)
        return text;
    if (!text.contains(QLatin1String("Cibolux"), Qt::CaseInsensitive))
        return text;
    // A folder or file of that name in a path the message quotes is not the
    // program's name: the path must show as it is on disk.
    const auto inPath = [](QChar c) { return c == u'/' || c == u'\\'; };
    const QLatin1String name("Cibolux");
    QString out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(name, at + name.size(), Qt::CaseInsensitive)) {
        const qsizetype end = at + name.size();
        // A skipped match leaves from where it was, so the quoted path is copied along with the
        // next stretch or the tail. With the title Menuvo, "Cibolux: C:/Cibolux/a" becomes
        // "Menuvo: C:/Cibolux/a".
        if ((at > 0 && inPath(text[at - 1])) || (end < text.size() && inPath(text[end])))
            continue;
        out += QStringView(text).mid(from, at - from);
        out += title;
        from = end;
    }
    out += QStringView(text).mid(from);
    return out;
}

} // namespace GlobalX
