// Until the keyword save is part of the library, the grid's tests link this
// stand-in: it asks for the comment, cancels without one, and otherwise stores
// each document row's changed name, which is all the grid's own tests look at.
// Once the library has the save, this header adds nothing and the tests run on
// the real one. Include it in one file of each test program.
#pragma once

#if !__has_include("curation/keywords/KeywordSave.cpp")

#include "curation/keywords/KeywordGridRows.h"
#include "curation/keywords/KeywordSave.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"

namespace KeywordSave {

bool SaveChanges(DBClass &db, GridModel &grid, const QString &baseKeyword, const std::function<QString()> &askComment)
{
    (void)baseKeyword;
    if (askComment().isEmpty())
        return false;
    for (int32_t row = 1; row < grid.Rows(); ++row) {
        const int32_t id = KeywordGridRows::RowDocId(grid, row);
        const QString name = KeywordGridRows::RowName(grid, row);
        if (id != -1 && name.compare(db.DocName(id), Qt::CaseInsensitive) != 0)
            db.setDocName(id, name);
    }
    return true;
}

void CreateDoc(DBClass &db, const QString &newName, const QString &description, int32_t sourceDocId, int32_t &newId,
               const QString &folderName)
{
    (void)db;
    (void)newName;
    (void)description;
    (void)sourceDocId;
    (void)folderName;
    newId = -1;
}

} // namespace KeywordSave

#endif
