// Three clean-ups of the working database's names: terms that are "&" alone are
// dropped, every term trimmed, and the documents whose name begins a longer name
// (a parent name) moved into the review folder "Fix". Parent names are found by
// comparing names as texts, letter case ignored, never as patterns.
#include "curation/transforms/FDDTransformFunctionsClass.h"

#include "common/Publics.h"
#include "common/TextConversions.h"
#include "curation/transforms/FDDNameGrammar.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/JetText.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kCleanupsParentsPerStatement = 200;

void cleanupsSetName(MyRecordset &rs, const QString &name)
{
    rs.Edit();
    rs.Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(name));
    rs.Update();
}

// Whether the name begins with the prefix followed by a comma.
bool cleanupsBeginsWithTerms(const QString &name, const QString &prefix)
{
    return name.size() > prefix.size() && name.at(prefix.size()) == QLatin1Char(',') &&
           name.startsWith(prefix, Qt::CaseInsensitive);
}

} // namespace

void FDDTransformFunctionsClass::RemoveAmpersandTerms()
{
    auto rs = Work().OpenRecordset(QStringLiteral("Documents"));
    for (; !rs->EOF_(); rs->MoveNext()) {
        // Both changes are taken from the name as read; the second is stored last.
        const QString name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        if (JetText::Like(name, u"*,&,*"))
            cleanupsSetName(*rs, GlobalX::ReplaceAll(name, QStringLiteral(",&,"), QStringLiteral(",")));
        if (JetText::Like(name, u"*,&"))
            cleanupsSetName(*rs, name.left(name.size() - 2));
    }
    rs->CloseRS();
}

void FDDTransformFunctionsClass::TrimNameTerms()
{
    Publics::BreakInIDE();
    auto rs = Work().OpenRecordset(QStringLiteral("SELECT * FROM Documents;"));
    for (; !rs->EOF_(); rs->MoveNext()) {
        const Variant stored = rs->FValue(QStringLiteral("Name"));
        if (stored.IsNull())
            throw CxError(CxErr::InvalidUseOfNull, QStringLiteral("Document %1 has no name to trim.")
                                                       .arg(GlobalX::NullToText(rs->FValue(QStringLiteral("Id")))));
        const QString name = stored.ToString();
        QStringList parts = FDDNames::Parts(name);
        for (QString &part : parts)
            part = GlobalX::ReplaceAll(GlobalX::TrimBlanks(part), QStringLiteral("  "), QStringLiteral(" "));
        const QString trimmed = FDDNames::Join(parts);
        if (!FDDNames::Same(trimmed, name))
            cleanupsSetName(*rs, trimmed);
    }
    rs->CloseRS();
}

KeyedCollection<QString> FDDTransformFunctionsClass::DocumentNamesById()
{
    KeyedCollection<QString> names;
    auto rs = Work().OpenRecordset(QStringLiteral("SELECT Id,Name FROM Documents ORDER BY Name;"));
    for (; !rs->EOF_(); rs->MoveNext())
        names.Add(GlobalX::NullToText(rs->FValue(QStringLiteral("Id"))),
                  GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))));
    rs->CloseRS();
    return names;
}

// The key reads as the pattern the names it describes follow; the match itself
// compares the item, followed by a comma, with the start of a name.
KeyedCollection<QString> FDDTransformFunctionsClass::PrefixRule(const QString &name)
{
    KeyedCollection<QString> rule;
    rule.Add(name + QStringLiteral(",*"), name);
    return rule;
}

void FDDTransformFunctionsClass::CollectParentNames(const QStringList &names, const KeyedCollection<QString> &rule,
                                                    KeyedCollection<QString> &parents, const QString &base)
{
    int open = 0;
    rule.ForEach([&](const QString &, const QString &parent) {
        if (!parents.Contains(parent))
            ++open;
    });
    for (const QString &candidate : names) {
        if (open == 0)
            return;
        if (!cleanupsBeginsWithTerms(candidate, base))
            continue;
        rule.ForEach([&](const QString &, const QString &parent) {
            if (!parents.Contains(parent) && cleanupsBeginsWithTerms(candidate, parent)) {
                parents.Add(parent, parent);
                --open;
            }
        });
    }
}

void FDDTransformFunctionsClass::MoveParentNamesToFix()
{
    DBClass &db = Work();
    QStringList names;
    DocumentNamesById().ForEach([&](const QString &, const QString &name) { names << name; });

    // The names that begin with a given text are one run of the names sorted by
    // their case-folded text: each name is compared only with the run of the
    // names that begin with it and a comma, not with every name.
    std::vector<std::pair<QString, int>> folded;
    folded.reserve(size_t(names.size()));
    for (int i = 0; i < names.size(); ++i)
        folded.emplace_back(names[i].toCaseFolded(), i);
    std::sort(folded.begin(), folded.end());

    KeyedCollection<QString> parents;
    for (const QString &name : names) {
        if (parents.Contains(name))
            continue;
        const QString prefix = name.toCaseFolded() + QLatin1Char(',');
        auto first = std::lower_bound(folded.begin(), folded.end(), prefix,
                                      [](const std::pair<QString, int> &e, const QString &p) { return e.first < p; });
        // One longer name is enough to make a parent.
        QStringList longer;
        if (first != folded.end() && first->first.startsWith(prefix))
            longer << names[first->second];
        CollectParentNames(longer, PrefixRule(name), parents, FDDNames::BaseKeyword(name));
    }

    Publics::BreakInIDE();
    int32_t fixFolder = -1;
    if (db.FolderExists(QStringLiteral("Fix"))) {
        fixFolder = db.FolderIdFromName(QStringLiteral("Fix"));
    } else {
        QString made;
        db.FolderAddNew(made, fixFolder, QStringLiteral("FIX"), true);
    }
    // The names go into the statements as quoted literals, a batch of them a
    // statement: the table has no index on Name, and one pass over it a batch
    // is what keeps thousands of parent names quick.
    QStringList batch;
    auto moveBatch = [&] {
        if (batch.isEmpty())
            return;
        db.ExecuteSQL(QStringLiteral("UPDATE Documents SET FolderID=%1 WHERE Name IN (%2)")
                          .arg(fixFolder)
                          .arg(batch.join(QLatin1Char(','))));
        batch.clear();
    };
    parents.ForEach([&](const QString &, const QString &parent) {
        batch << GlobalDBFunctions::SQLQuote(parent);
        if (batch.size() == kCleanupsParentsPerStatement)
            moveBatch();
    });
    moveBatch();
}

void FDDTransformFunctionsClass::ExtendPrefixPatterns()
{
    // The dictionary is new and therefore empty: the walk does nothing.
    KeyedCollection<QString> patterns;
    patterns.ForEach([](const QString &, const QString &) {});
}
