// The keyword list's data: every base keyword of an FDD database (the first
// terms of its documents' names, one entry whatever the case, documents in the
// templates and deleted-items folders and in "_" folders left out), and the
// names a client study used for a keyword, read from its QueltDocuments table.
// The Edit Keywords window shows both; nothing here knows a widget.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class DBClass;

namespace KeywordList {

// The client study's folder of food names in QueltDocuments.
constexpr int32_t QueltFoodsFolderId = 1766744447;

// The text before the name's first comma, or the whole name when it has none.
QString FirstTerm(const QString &name);

// The statement that reads every name the list may show, in name order.
QString LoadListStatement(int32_t templatesFolderId, int32_t deletedItemsFolderId);

// The base keywords of the names, in the order met: the first form of a
// keyword wins over later ones that differ only in case, and a keyword that
// begins with "." is left out. A name beginning with a comma gives "".
QStringList KeepKeywords(const QStringList &names);

// The base keywords of the session's documents, unsorted (the list sorts
// them); none without a session. A failing query passes to the caller.
QStringList LoadList(DBClass *session);

// The study's names for the keyword, three runs one after another, each in
// name order: names that begin with the keyword and a comma, names with the
// keyword after a blank and before a comma, and names with the keyword after a
// blank. A name may come more than once. Nothing (no list at all) when the
// database holds no QueltDocuments table.
std::optional<QStringList> ReferenceNames(DBClass &session, const QString &keyword);

} // namespace KeywordList
