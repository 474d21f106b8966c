// The keyword export's workbook: one row a document under the keyword, laid
// out as the keyword import reads it back (the name's parts as levels, the
// flag "#" in column 20, then the document's id as user id and its map-to food
// as food key), and the file name made from the keyword.
#pragma once

#include <QString>
#include <QStringList>

namespace KeywordExport {

constexpr int FlagColumn = 20;
// The document's id, written as a number so that the sheet sorts and looks it up as one.
constexpr int IdColumn = 22;
// A name of more parts leaves no room before the flag and is left out.
constexpr int MostNameParts = 16;

// The row's texts from column 1: the parts of the name, "#" in column 20,
// "$$$", the id, the map-to food, the name and the folder in columns 21 to
// 25. False (cells left empty) for a name of more than MostNameParts parts.
bool ExportRowCells(const QString &name, int32_t id, const QString &mapTo, const QString &folderName,
                    QStringList &cells);

// The keyword with every ":", "/", "\" and blank made "_", and ".xlsx".
QString ExportFileName(const QString &keyword);

} // namespace KeywordExport
