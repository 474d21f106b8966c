// Saving the keyword grid into the database: renames, new documents, deletions
// and changed questions in one transaction under the editor's comment, logged
// in the change table and the text logs; and the new document a row becomes.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class DBClass;
class GridModel;

namespace KeywordSave {
// False when the editor gave no comment (nothing changed); otherwise every
// change of the grid is committed.
bool SaveChanges(DBClass &db, GridModel &grid, const QString &baseKeyword, const std::function<QString()> &askComment);
void CreateDoc(DBClass &db, const QString &newName, const QString &description, int32_t sourceDocId, int32_t &newId,
               const QString &folderName);
} // namespace KeywordSave
