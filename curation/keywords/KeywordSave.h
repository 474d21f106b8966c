// Saving the keyword grid: renamed rows rename their documents (a published one
// is archived in "_Archived" and a renamed copy takes its place in "Foods"),
// new rows become copies of their source or of a template in "NewFoods",
// deleted rows move their documents out of the way, and changed descriptions are
// stored, all in one transaction under the editor's comment, every change logged
// (see KeywordChangeLog). The grid's host asks for the comment, then clears its
// changed mark, announces the save and reloads.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class DBClass;
class GridModel;

namespace KeywordSave {

// Returns false when askComment gave no comment: nothing was written then,
// though the change table may have been made. It also returns false, before
// asking, when a document row has no terms left (its document would lose its
// name); an error box says which. Any error is raised after the
// transaction rolled back, with the grid's document links as they were; the
// text logs written before the transaction stay.
bool SaveChanges(DBClass &db, GridModel &grid, const QString &baseKeyword, const std::function<QString()> &askComment);
// Makes and stores a copy of the source document (-1: the "Recipe" template,
// else the "Food" template) named newName with that description, in the folder
// of that name, made when missing; newId is the copy's id. A failure is
// reported as an assertion and raised.
void CreateDoc(DBClass &db, const QString &newName, const QString &description, int32_t sourceDocId, int32_t &newId,
               const QString &folderName);

// The folders the save files documents into.
extern const QString ArchivedFolder;
extern const QString FoodsFolder;
extern const QString NewFoodsFolder;
extern const QString SupercededFolder;

} // namespace KeywordSave
