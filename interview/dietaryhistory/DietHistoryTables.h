// The two tables of the dietary-history interview, declared once as data.
// DocChecklistNodesC holds the checklist of each template document, one row a
// node; the program reads it and never creates or writes it (a database that
// offers the interview arrives with it), so the declaration serves the reader
// and the fixtures that make such a database. DocTIVENResponsesD holds each
// document's answers, one row a node of one meal's summary; the summary
// creates it when it is missing.
#pragma once

#include "data/access/TableSchema.h"

#include <QString>

class DBClass;

namespace DietHistoryTables {

inline const QString ChecklistNodes = QStringLiteral("DocChecklistNodesC");
inline const QString Responses = QStringLiteral("DocTIVENResponsesD");

// DocChecklistNodesC: DocID, SeqNo, Name, level, NodeID, ParentNodeID,
// AdditionsID and MealID (which only the additions question's switched-off
// reader names), without keys or indexes.
TableSchema ChecklistNodesTable();
// DocTIVENResponsesD: DocID long, Meal text 50, SeqNo long, NodeID text 20,
// ParentNodeID text 20, Name text 100, RowID long; no key, index or relationship.
TableSchema ResponsesTable();

// Whether the database can show a checklist at all.
bool HasChecklistNodes(DBClass &session);

} // namespace DietHistoryTables
