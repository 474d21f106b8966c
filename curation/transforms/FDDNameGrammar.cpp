// The name grammar every transform shares.
#include "curation/transforms/FDDNameGrammar.h"

#include "common/TextConversions.h"
#include "data/access/JetText.h"

namespace FDDNames {

QStringList Parts(const QString &name)
{
    // An empty name gives one empty part rather than an empty list, and Join(Parts(name)) gives
    // the name back unchanged.
    return name.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

QString Join(const QStringList &parts)
{
    return parts.join(QLatin1Char(','));
}

bool Same(const QString &a, const QString &b)
{
    return JetText::Equal(a, b);
}

QString BaseKeyword(const QString &name)
{
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    // A name that starts with a comma has an empty keyword.
    return comma < 0 ? name : name.left(comma);
}

bool HasPart(const QString &name, const QString &term)
{
    for (const QString &part : Parts(name))
        if (Same(part, term))
            return true;
    return false;
}

QString CollapseCommaPairs(const QString &name)
{
    return GlobalX::ReplaceAll(name, QStringLiteral(",,"), QStringLiteral(","));
}

QString WithBracketedCommasProtected(const QString &name)
{
    QString out = name;
    int depth = 0;
    // One character replaces one, so the length stays the same. Nested brackets are counted: "pie
    // (a (b),c),d" becomes "pie (a (b)~c),d", because the depth is still 1 at the first comma.
    for (QChar &c : out) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth > 0)
            c = QLatin1Char('~');
    }
    return out;
}

} // namespace FDDNames
