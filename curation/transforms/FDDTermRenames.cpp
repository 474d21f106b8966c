// The curator's term decisions applied to every name: terms renamed or dropped,
// documents with a forbidden term deleted, and slash alternatives expanded into
// one document each, pass by pass until nothing is left to expand. Each pass is
// one transaction; an error rolls the pass back.
#include "curation/transforms/FDDTransformFunctionsClass.h"

#include "common/TextConversions.h"
#include "curation/transforms/FDDNameGrammar.h"
#include "data/access/JetText.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "session/DBClass.h"

namespace {

// A Yes/No column: an empty one counts as No.
bool termRenamesYes(const Variant &value)
{
    // Null and empty are ruled out first, so that ToBool only meets a value that is there.
    return !value.IsNull() && !value.IsEmpty() && value.ToBool();
}

QString termRenamesText(MyRecordset &rs, const QString &field)
{
    return GlobalX::NullToText(rs.FValue(field));
}

void termRenamesWriteName(MyRecordset &rs, const QString &name)
{
    rs.Edit();
    rs.Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(name));
    rs.Update();
}

} // namespace

// Maps each term to the text that RenameTerms puts in its place. Terms with neither a new text nor
// the delete mark are left out, which keeps them as they are in the names.
KeyedCollection<QString> FDDTransformFunctionsClass::TermRenameMap()
{
    KeyedCollection<QString> map;
    auto rs = Work().OpenRecordset(QStringLiteral("SELECT * FROM DocTerms2"));
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString term = termRenamesText(*rs, QStringLiteral("Term"));
        const QString newTerm = termRenamesText(*rs, QStringLiteral("NewTerm"));
        // The delete mark is tested first and so wins over a NewTerm in the same row. The empty
        // text stored here means "drop the term".
        if (termRenamesYes(rs->FValue(QStringLiteral("DelTerm"))))
            map.Add(term, QString());
        else if (!newTerm.isEmpty())
            map.Add(term, newTerm);
    }
    rs->CloseRS();
    return map;
}

KeyedCollection<QString> FDDTransformFunctionsClass::InvalidTermSet()
{
    KeyedCollection<QString> invalid;
    auto rs = Work().OpenRecordset(QStringLiteral("SELECT * FROM DocTerms2"));
    for (; !rs->EOF_(); rs->MoveNext()) {
        if (termRenamesYes(rs->FValue(QStringLiteral("DelFood")))) {
            const QString term = termRenamesText(*rs, QStringLiteral("Term"));
            invalid.Add(term, term);
        }
    }
    rs->CloseRS();
    return invalid;
}

// Two terms may well stand for the same exception text; only a term listed
// twice is an error.
KeyedCollection<QString> FDDTransformFunctionsClass::SlashExceptions()
{
    KeyedCollection<QString> exceptions;
    KeyedCollection<QString> terms;
    auto rs = Work().OpenRecordset(QStringLiteral("SELECT * FROM DocTerms2 WHERE IsSplit=FALSE"));
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString term = termRenamesText(*rs, QStringLiteral("Term"));
        const QString newTerm = termRenamesText(*rs, QStringLiteral("NewTerm"));
        // This dictionary is filled only so that a repeated term raises the error; its contents
        // are not read.
        terms.Add(term, term);
        // The exception is the text a name holds once the term is renamed: a term "a/b" with the
        // NewTerm "c/d" protects "c/d", not "a/b".
        const QString text = newTerm.isEmpty() ? term : newTerm;
        if (text.contains(QLatin1Char('/')) && !exceptions.Contains(text))
            exceptions.Add(text, text);
    }
    rs->CloseRS();
    return exceptions;
}

// Looks up each untrimmed comma part once; the text put in is not looked up again. A new text may
// itself hold commas, so one term can become several.
QString FDDTransformFunctionsClass::RenameTerms(const QString &name, const KeyedCollection<QString> &termMap)
{
    QStringList parts = FDDNames::Parts(name);
    for (QString &part : parts) {
        // A leading "!" is taken off for the lookup and put back afterwards: with "salt" renamed
        // to "sodium", "!salt" becomes "!sodium".
        const bool negated = part.startsWith(QLatin1Char('!'));
        const QString key = negated ? part.mid(1) : part;
        if (termMap.Contains(key))
            part = (negated ? QStringLiteral("!") : QString()) + termMap.Item(key);
    }
    // A dropped term leaves an empty part behind, and the collapse closes the gap: "a,b,c" without
    // "b" is first "a,,c", then "a,c".
    return FDDNames::CollapseCommaPairs(FDDNames::Join(parts));
}

void FDDTransformFunctionsClass::ApplySpecialNamesTransform()
{
    const KeyedCollection<QString> termMap = TermRenameMap();
    auto rs = Work().OpenRecordset(QStringLiteral("Documents"));
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = termRenamesText(*rs, QStringLiteral("Name"));
        const QString renamed = RenameTerms(name, termMap);
        // Unchanged names are not written. The comparison ignores letter case, so a rename that
        // alters nothing but case is not stored either.
        if (!FDDNames::Same(renamed, name))
            termRenamesWriteName(*rs, renamed);
    }
    rs->CloseRS();
}

bool FDDTransformFunctionsClass::HasInvalidTerm(const QString &name, const KeyedCollection<QString> &invalidTerms)
{
    for (const QString &part : FDDNames::Parts(name))
        if (invalidTerms.Contains(part))
            return true;
    return false;
}

void FDDTransformFunctionsClass::ApplyDeleteFoodsWhereInvalidTerms()
{
    const KeyedCollection<QString> invalid = InvalidTermSet();
    auto rs = Work().OpenRecordset(QStringLiteral("Documents"));
    for (; !rs->EOF_(); rs->MoveNext()) {
        if (HasInvalidTerm(termRenamesText(*rs, QStringLiteral("Name")), invalid)) {
            rs->Edit();
            // Deleting here means moving to the deleted folder; the row itself stays in Documents,
            // and later walks over the whole table still meet it.
            rs->Fields()->Item(Variant(QStringLiteral("Folderid")))->setValue(Variant(DeletedFolderId));
            rs->Update();
        }
    }
    rs->CloseRS();
}

// Expands only the first slash term that is no exception and leaves later ones to the next pass:
// "tea,hot/iced,milk/lemon" gives "tea,hot,milk/lemon" and "tea,iced,milk/lemon". The list is
// never empty, which the caller's use of first() relies on; a name with nothing to expand comes
// back alone.
QStringList FDDTransformFunctionsClass::ExpandSlashTerm(const QString &name, const KeyedCollection<QString> &exceptions)
{
    QString slashPart;
    bool found = false;
    for (const QString &part : FDDNames::Parts(name)) {
        if (JetText::Like(part, u"*/*") && !exceptions.Contains(part)) {
            slashPart = part;
            found = true;
            break;
        }
    }
    if (!found)
        return {name};

    const QString comma = QStringLiteral(",");
    QStringList names;
    for (const QString &alternative : slashPart.split(QLatin1Char('/'), Qt::KeepEmptyParts)) {
        const QString trimmed = alternative.trimmed();
        // The replacements work on the text of the whole name, so a term that occurs twice takes
        // the same alternative in both places. For "x/y,z,x/y" and the alternative "x", the second
        // step gives "x/y,z,x" and the third "x,z,x".
        QString expanded = GlobalX::ReplaceAll(name, comma + slashPart + comma, comma + trimmed + comma);
        expanded = GlobalX::ReplaceAll(expanded, comma + slashPart, comma + trimmed);
        expanded = GlobalX::ReplaceAll(expanded, slashPart + comma, trimmed + comma);
        expanded = GlobalX::ReplaceAll(expanded, slashPart, trimmed);
        names << expanded;
    }
    return names;
}

// One pass over the documents: the row itself takes the first alternative, and CopyDoc makes a
// document in "NewFoods" for each further one. The flag tells the caller whether another pass is
// needed.
void FDDTransformFunctionsClass::ApplySlashTransform(bool &changed)
{
    DBClass &db = Work();
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Documents ORDER BY Name"));
    const KeyedCollection<QString> exceptions = SlashExceptions();
    changed = false;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = termRenamesText(*rs, QStringLiteral("Name"));
        const QStringList names = ExpandSlashTerm(name, exceptions);
        if (!FDDNames::Same(names.first(), name)) {
            termRenamesWriteName(*rs, names.first());
            changed = true;
        }
        if (names.size() > 1) {
            // An Id that cannot be read becomes -1, which CopyDoc refuses with an error, so the
            // pass is not committed.
            const int32_t id = GlobalX::LongOrDefault(rs->FValue(QStringLiteral("Id")), -1);
            for (qsizetype k = 1; k < names.size(); ++k) {
                CopyDoc(names[k], id, QStringLiteral("NewFoods"), QString());
                changed = true;
            }
        }
    }
    rs->CloseRS();
}

void FDDTransformFunctionsClass::ApplySlashFoodsTransform()
{
    // Starts as true so that the first pass runs. Alternatives hold no slash, so every expansion
    // leaves fewer to do: "a/b,c/d" takes two passes, and a third that finds nothing ends the
    // loop.
    bool changed = true;
    while (changed) {
        // The scope is made anew for each pass. An error in a later pass therefore undoes that
        // pass alone; those already committed stay.
        TransactionScope<DBClass> pass(Work());
        ApplySlashTransform(changed);
        pass.Commit();
    }
}
