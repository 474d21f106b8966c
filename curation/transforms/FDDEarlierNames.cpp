// A study's earlier food-description names (DocumentsQueltFDD) against the
// current document names: a placeholder in "OldFDDFoods" for every earlier name
// whose base keyword no current name holds as a term, and a developer's look at
// the current name closest to each earlier one. Every current name gets a comma
// appended, so that its last term is followed by a comma like the others.
#include "curation/transforms/FDDTransformFunctionsClass.h"

#include "common/CxError.h"
#include "common/Publics.h"
#include "common/TextConversions.h"
#include "curation/transforms/FDDNameGrammar.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "session/DBClass.h"

namespace {

// The Name column of the query in its order; a table without rows leaves
// nothing to compare and is an error.
QStringList earlierNamesRead(DBClass &db, const QString &sql, const QString &table)
{
    QStringList names;
    auto rs = db.OpenRecordset(sql);
    for (; !rs->EOF_(); rs->MoveNext())
        names << GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
    rs->CloseRS();
    if (names.isEmpty())
        throw CxError(CxErr::SubscriptOutOfRange, QStringLiteral("%1 holds no names to compare.").arg(table));
    return names;
}

// The current names, each with a comma appended.
QStringList earlierNamesCurrent(DBClass &db)
{
    QStringList names = earlierNamesRead(db, QStringLiteral("SELECT Name FROM Documents ORDER BY Name;"),
                                         QStringLiteral("Documents"));
    for (QString &name : names)
        name += QLatin1Char(',');
    return names;
}

QStringList earlierNamesEarlier(DBClass &db)
{
    return earlierNamesRead(db, QStringLiteral("SELECT Name FROM DocumentsQueltFDD ORDER BY Name;"),
                            QStringLiteral("DocumentsQueltFDD"));
}

} // namespace

void FDDTransformFunctionsClass::AddOldFDDFoods()
{
    Publics::BreakInIDE();
    TransactionScope<DBClass> transaction(Work());
    CopyOldNamesWithUnknownBase();
    transaction.Commit();
}

void FDDTransformFunctionsClass::CopyOldNamesWithUnknownBase()
{
    DBClass &db = Work();
    const QStringList current = earlierNamesCurrent(db);
    const QStringList earlier = earlierNamesEarlier(db);
    for (const QString &earlierName : earlier) {
        QStringList parts = SplitTerms(earlierName);
        const QString base = parts.first();
        if (AnyNameHasTerm(current, base))
            continue;
        parts.first() = base + QStringLiteral(">>");
        const QString newName = FDDNames::Join(parts).toUpper();
        CopyDoc(newName, db.docid(QStringLiteral("Food")), QStringLiteral("OldFDDFoods"), QString());
    }
}

void FDDTransformFunctionsClass::FindClosestCurrentNames()
{
    DBClass &db = Work();
    const QStringList current = earlierNamesCurrent(db);
    const QStringList earlier = earlierNamesEarlier(db);
    for (const QString &earlierName : earlier) {
        const QStringList terms = SplitTerms(earlierName);
        const QString base = terms.first();
        int32_t bestCount = 0;
        const QString *best = nullptr;
        for (const QString &currentName : current) {
            if (!StartsWithTerm(currentName, base))
                continue;
            const int32_t count = CountSharedTerms(currentName, earlierName);
            if (count > bestCount) {
                bestCount = count;
                best = &currentName;
            }
        }
        if (best && bestCount < terms.size()) {
            // Looked at in the debugger beside both names.
            const QString proposal = MergeNames(earlierName, *best);
            (void)proposal;
            Publics::BreakInIDE();
        }
    }
}

bool FDDTransformFunctionsClass::StartsWithTerm(const QString &name, const QString &term)
{
    return name.startsWith(term + QLatin1Char(','), Qt::CaseInsensitive);
}

bool FDDTransformFunctionsClass::HasInnerTerm(const QString &name, const QString &term)
{
    if (term.isEmpty())
        return false;
    return name.indexOf(QLatin1Char(',') + term + QLatin1Char(','), 1, Qt::CaseInsensitive) > 0;
}

bool FDDTransformFunctionsClass::AnyNameHasTerm(const QStringList &names, const QString &term)
{
    for (const QString &name : names)
        if (StartsWithTerm(name, term) || HasInnerTerm(name, term))
            return true;
    return false;
}

int32_t FDDTransformFunctionsClass::CountSharedTerms(const QString &a, const QString &b)
{
    const QStringList termsOfA = SplitTerms(a);
    int32_t count = 0;
    for (const QString &termOfB : SplitTerms(b))
        for (const QString &termOfA : termsOfA)
            if (FDDNames::Same(termOfA, termOfB))
                ++count;
    return count;
}

int32_t FDDTransformFunctionsClass::CommasBeforeTerm(const QString &name, const QString &term)
{
    const qsizetype at = name.indexOf(QLatin1Char(',') + term, 0, Qt::CaseInsensitive);
    return at < 0 ? 0 : int32_t(name.left(at).count(QLatin1Char(',')));
}

QStringList FDDTransformFunctionsClass::SplitTerms(const QString &name)
{
    return FDDNames::Parts(name);
}

QString FDDTransformFunctionsClass::TermAt(const QStringList &terms, int32_t index)
{
    if (index == terms.size())
        return QString();
    if (index < 0 || index > terms.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    return terms.at(index);
}

// The earlier name's terms, then those of the current name that it lacks (the
// empty part the appended comma makes is left out).
QString FDDTransformFunctionsClass::MergeNames(const QString &earlier, const QString &current)
{
    QStringList merged = SplitTerms(earlier);
    for (const QString &term : SplitTerms(current)) {
        if (term.isEmpty())
            continue;
        bool present = false;
        for (const QString &have : merged)
            present = present || FDDNames::Same(have, term);
        if (!present)
            merged << term;
    }
    return FDDNames::Join(merged);
}
