// The editors' matching terms: the table FDDMatchingTerms of the terms file,
// read once when the matcher is bound, becomes the rule store (synonyms and
// droppable terms by data source, priority and base keyword) and the phrase
// rules. The file is only read.
#include "curation/matching/MapFDDFoodsBuilder.h"

#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/INIFile.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

namespace {

const QString MatchingTermsModule = QStringLiteral("MapFDDFoodsBuilder");
constexpr int32_t MatchingTermsProcLoad = 87210;
// A rule without a source or keyword is for every data source or keyword.
const QString MatchingTermsAny = QStringLiteral("*");

// One field of the current row as text; Null reads as the empty text.
QString MatchingTermsField(MyRecordset &rs, const QString &field)
{
    return GlobalX::NullToText(rs.FValue(field));
}

// A priority that is empty or not a whole number counts as 1; a number stays as
// it was written ("0" stays "0").
QString MatchingTermsPriorityKey(const QString &priority)
{
    bool isNumber = false;
    priority.trimmed().toLongLong(&isNumber);
    return isNumber ? priority : QStringLiteral("1");
}

// The file of that name in the folder: by its exact name, else in any letter
// case; "" when the folder holds neither, or there is no folder to look in.
QString MatchingTermsLocate(const QString &folder, const QString &path)
{
    if (folder.isEmpty())
        return QString();
    const QString name = path.mid(GlobalX::LastBackslashPosition(path));
    return GlobalX::LocateNamedFile(folder, name);
}

} // namespace

QString MapFDDFoodsBuilder::TermsFilePath(const QString &folder) const
{
    QString name = QStringLiteral("FDDMatchingTerms.MDB");
    if (DB && DB->IsSkarn())
        name = QStringLiteral("SKARNFDDMatchingTerms.MDB");
    else if (DB && DB->IsQuelt())
        name = QStringLiteral("QUELTFDDMatchingTerms.MDB");
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

void MapFDDFoodsBuilder::LoadMatchingTerms()
{
    TermRules = std::make_unique<SourceLevel>(true);
    PhraseRules = KeyedCollection<QString>(true);

    DebugMod::RunWithHandler(MatchingTermsProcLoad, MatchingTermsModule, QStringLiteral("LoadMatchingTerms"), [&] {
        // The settings file names the folder; without it the shared folder, when
        // one is set and holds the file, and last the database's own folder.
        QString path;
        QString found;
        const QString configured = IniSettings.value(QStringLiteral("MapFDDTermsPath"));
        if (!configured.isEmpty()) {
            path = TermsFilePath(configured);
            found = MatchingTermsLocate(configured, path);
        } else {
            const QString shared = IniSettings.value(QStringLiteral("SharedFDDTermsPath"));
            if (!shared.isEmpty()) {
                path = TermsFilePath(shared);
                found = MatchingTermsLocate(shared, path);
            }
            if (found.isEmpty()) {
                const QString own = DB ? GlobalX::FolderOfFile(DB->DatabasePath()) : QString();
                path = TermsFilePath(own);
                found = MatchingTermsLocate(own, path);
            }
        }
        if (found.isEmpty()) {
            GlobalX::ErrorBox(QStringLiteral("Database file cannot be found: ") + path);
            return;
        }

        auto db = DAODBEngine::OpenDatabase(found, false, true, false, false);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM FDDMatchingTerms"), RecordsetType::Dynaset);
        for (; !rs->EOF_(); rs->MoveNext()) {
            const QString source = MatchingTermsField(*rs, QStringLiteral("Source"));
            const QString term = MatchingTermsField(*rs, QStringLiteral("Term"));
            const QString rulePriority = MatchingTermsField(*rs, QStringLiteral("Priority"));
            const QString synonyms = MatchingTermsField(*rs, QStringLiteral("Synonyms"));
            const QString keyword = MatchingTermsField(*rs, QStringLiteral("Keyword"));
            const bool reversible = GlobalX::ToBoolean(rs->FValue(QStringLiteral("Reversible")), false);

            if (!synonyms.isEmpty()) {
                AddTermRule(source, rulePriority, keyword, term, synonyms);
                // The whole synonyms text is the term of the reverse rule.
                if (reversible)
                    AddTermRule(source, rulePriority, keyword, synonyms, term);
            } else {
                AddTermRule(source, rulePriority, keyword, term, QString());
            }
            const QChar comma(QLatin1Char(','));
            if ((synonyms.contains(comma) || term.contains(comma)) && !PhraseRules.Contains(term))
                PhraseRules.Add(term, synonyms);
        }
        rs->CloseRS();
        db->CloseDB();
    });
}

void MapFDDFoodsBuilder::AddTermRule(const QString &source, const QString &priority, const QString &keyword,
                                     const QString &term, const QString &alternative)
{
    TermMap *group = TermRuleGroup(source.isEmpty() ? MatchingTermsAny : source, MatchingTermsPriorityKey(priority),
                                   keyword.isEmpty() ? MatchingTermsAny : keyword, true);
    if (!group->Contains(term))
        group->Add(term, QString());
    group->Item(term) += alternative + QLatin1Char(';');
}

MapFDDFoodsBuilder::TermMap *MapFDDFoodsBuilder::TermRuleGroup(const QString &source, const QString &priority,
                                                               const QString &keyword, bool create)
{
    if (!TermRules)
        LoadMatchingTerms();

    // One level of the store: the map under the key, made empty when asked.
    auto level = [create](auto &map, const QString &key) -> decltype(map.Value(key)) {
        using Child = typename std::decay_t<decltype(map.Value(key))>::element_type;
        if (!map.Contains(key)) {
            if (!create)
                return nullptr;
            map.Add(key, std::make_shared<Child>(true));
        }
        return map.Item(key);
    };
    auto priorities = level(*TermRules, source);
    if (!priorities)
        return nullptr;
    auto keywords = level(*priorities, priority);
    if (!keywords)
        return nullptr;
    auto terms = level(*keywords, keyword);
    return terms.get();
}
