// Tidying after the term-driven transforms: "dk ..." and "other ..." terms cut
// to the bare word, blanks and ampersands formatted, names met a second time
// deleted, and names with a more detailed namesake moved to "Problem1". Every
// one walks all documents in name order, the deleted ones too, row by row.
#include "curation/transforms/FDDTransformFunctionsClass.h"

#include "common/TextConversions.h"
#include "curation/transforms/FDDNameGrammar.h"
#include "data/access/JetText.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString kNamePatchesInNameOrder = QStringLiteral("SELECT * FROM Documents ORDER BY Name");

QString namePatchesName(MyRecordset &rs)
{
    return GlobalX::NullToText(rs.FValue(QStringLiteral("Name")));
}

void namePatchesSet(MyRecordset &rs, const QString &field, const Variant &value)
{
    rs.Edit();
    rs.Fields()->Item(Variant(field))->setValue(value);
    rs.Update();
}

} // namespace

void FDDTransformFunctionsClass::ApplyTermPatch(const QString &namePattern, const QString &partPattern,
                                                const QString &replacement)
{
    auto rs = Work().OpenRecordset(kNamePatchesInNameOrder);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = namePatchesName(*rs);
        if (!JetText::Like(name, namePattern))
            continue;
        QStringList parts = FDDNames::Parts(name);
        for (QString &part : parts)
            if (JetText::Like(part, partPattern))
                part = replacement;
        const QString patched = FDDNames::Join(parts);
        if (!FDDNames::Same(patched, name))
            namePatchesSet(*rs, QStringLiteral("Name"), Variant(patched));
    }
    rs->CloseRS();
}

void FDDTransformFunctionsClass::ApplyDKPatch()
{
    ApplyTermPatch(QStringLiteral("*,dk *"), QStringLiteral("dk *"), QStringLiteral("DK"));
}

void FDDTransformFunctionsClass::ApplyOtherPatch()
{
    ApplyTermPatch(QStringLiteral("*,other *"), QStringLiteral("other *"), QStringLiteral("other"));
}

void FDDTransformFunctionsClass::ApplyFormattingPatch()
{
    auto rs = Work().OpenRecordset(kNamePatchesInNameOrder);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = namePatchesName(*rs);
        QStringList parts = FDDNames::Parts(name);
        for (QString &part : parts) {
            part = part.trimmed();
            if (part.contains(QLatin1Char('&')) && part != QStringLiteral("&")) {
                part = GlobalX::ReplaceAll(part, QStringLiteral(" & "), QStringLiteral("&"));
                part = GlobalX::ReplaceAll(part, QStringLiteral("& "), QStringLiteral("&"));
                part = GlobalX::ReplaceAll(part, QStringLiteral(" &"), QStringLiteral("&"));
                part = GlobalX::ReplaceAll(part, QStringLiteral("&"), QStringLiteral(" & "));
            }
        }
        QString formatted = FDDNames::CollapseCommaPairs(FDDNames::Join(parts));
        if (formatted.endsWith(QLatin1Char(',')))
            formatted.chop(1);
        if (!FDDNames::Same(formatted, name))
            namePatchesSet(*rs, QStringLiteral("Name"), Variant(formatted));
    }
    rs->CloseRS();
}

void FDDTransformFunctionsClass::RemoveDuplicates()
{
    KeyedCollection<bool> seen;
    auto rs = Work().OpenRecordset(kNamePatchesInNameOrder);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = namePatchesName(*rs);
        if (seen.Contains(name))
            namePatchesSet(*rs, QStringLiteral("Folderid"), Variant(DeletedFolderId));
        else
            seen.Add(name, true);
    }
    rs->CloseRS();
}

// A name has a more detailed namesake when another name begins with it and a
// comma, the name taken literally and letter case ignored. The pass changes no
// name, so every name is read once and each is looked up among them sorted,
// where a query per name would read the whole table each time.
void FDDTransformFunctionsClass::RemoveFoodsWhereLessDetail()
{
    DBClass &db = Work();
    const QString problems = QStringLiteral("Problem1");
    if (!db.FolderExists(problems))
        db.FolderAddNew2(problems);
    const int32_t problemsId = db.FolderIdFromName(problems);

    std::vector<std::pair<QString, QString>> sorted; // folded, as stored
    auto all = db.OpenRecordset(QStringLiteral("SELECT Name FROM Documents"), RecordsetType::Snapshot);
    for (; !all->EOF_(); all->MoveNext()) {
        const QString name = namePatchesName(*all);
        sorted.emplace_back(name.toCaseFolded(), name);
    }
    all->CloseRS();
    std::sort(sorted.begin(), sorted.end());

    const QString comma = QStringLiteral(",");
    auto rs = db.OpenRecordset(kNamePatchesInNameOrder);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = namePatchesName(*rs);
        const QString prefix = name.toCaseFolded() + comma;
        // Every name that begins with the prefix sorts at or right after it.
        const auto first = std::lower_bound(sorted.begin(), sorted.end(), prefix,
                                            [](const auto &entry, const QString &key) { return entry.first < key; });
        const bool hasDetail = first != sorted.end() && first->first.startsWith(prefix) &&
                               JetText::Like(first->second, JetText::LiteralPattern(name) + QStringLiteral(",*"));
        if (hasDetail)
            namePatchesSet(*rs, QStringLiteral("FolderID"), Variant(problemsId));
    }
    rs->CloseRS();
}
