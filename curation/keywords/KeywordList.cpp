// The keyword list's load and the reference names. The keyword goes into the
// reference queries as a bound value, and as a LIKE pattern that matches only
// itself: a keyword is text, so its "*", "?", "#" or "[" neither widens the
// match nor makes the pattern malformed.
#include "curation/keywords/KeywordList.h"

#include "common/TextConversions.h"
#include "common/Variant.h"
#include "data/access/JetText.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "session/DBClass.h"

#include <QSet>

namespace KeywordList {

namespace {

const QString kKeywordListReferenceTable = QStringLiteral("QueltDocuments");

// Every Name of the statement's rows, in the order returned.
QStringList keywordListNames(const std::shared_ptr<MyRecordset> &rs)
{
    QStringList names;
    for (; !rs->EOF_(); rs->MoveNext())
        names << GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
    rs->CloseRS();
    return names;
}

} // namespace

QString FirstTerm(const QString &name)
{
    return GlobalX::TextBeforeOrAll(name, QStringLiteral(","));
}

QString LoadListStatement(int32_t templatesFolderId, int32_t deletedItemsFolderId)
{
    // In the database's LIKE "_" is a plain character, so '_*' is every folder
    // whose name begins with "_" ("_Archived", "_Superceded").
    return QStringLiteral("SELECT Documents.Name ") + QStringLiteral(" FROM Documents, Folders") +
           QStringLiteral(" WHERE Documents.FolderID=Folders.ID") + QStringLiteral(" AND FolderID <> ") +
           QString::number(templatesFolderId) + QStringLiteral(" AND FolderID <> ") +
           QString::number(deletedItemsFolderId) + QStringLiteral(" AND NOT (Folders.Name LIKE '_*') ") +
           QStringLiteral(" ORDER BY Documents.Name;");
}

QStringList KeepKeywords(const QStringList &names)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString &name : names) {
        const QString keyword = FirstTerm(name);
        if (keyword.startsWith(QLatin1Char('.')))
            continue;
        const QString key = keyword.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept << keyword;
    }
    return kept;
}

QStringList LoadList(DBClass *session)
{
    if (!session)
        return {};
    const QString statement = LoadListStatement(session->TemplatesFolderID(), session->DeletedItemsFolderID());
    return KeepKeywords(keywordListNames(session->OpenRecordset(statement, RecordsetType::Snapshot)));
}

std::optional<QStringList> ReferenceNames(DBClass &session, const QString &keyword)
{
    if (!session.DB() || !session.DB()->TableDefs()->Exists(kKeywordListReferenceTable))
        return std::nullopt;
    const QString statement = QStringLiteral("SELECT Name FROM QueltDocuments WHERE FolderId=") +
                              QString::number(QueltFoodsFolderId) +
                              QStringLiteral(" AND Name LIKE ? ORDER BY Name;");
    const QString literal = JetText::LiteralPattern(keyword);
    QStringList names;
    for (const QString &pattern : {literal + QStringLiteral(",*"), QStringLiteral("* ") + literal + QStringLiteral(",*"),
                                   QStringLiteral("* ") + literal + QStringLiteral("*")})
        names << keywordListNames(session.OpenRecordset(statement, QVector<Variant>{Variant(pattern)}));
    return names;
}

} // namespace KeywordList
