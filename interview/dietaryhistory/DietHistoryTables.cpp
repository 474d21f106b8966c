/*
 * Describes the interview's two tables as schema values and tells whether the session's database
 * has the checklist table. The two builders touch no database and return a fresh description on
 * each call; only HasChecklistNodes looks into the session.
 */
#include "interview/dietaryhistory/DietHistoryTables.h"

#include "data/access/GlobalDBFunctions.h"
#include "session/DBClass.h"

namespace DietHistoryTables {

namespace {
// The size stays 0 for the Long and Integer columns; the text columns pass their greatest length.
FieldSchema dietHistoryColumn(const QString &name, int32_t type, int32_t size = 0)
{
    FieldSchema field;
    field.name = name;
    field.type = type;
    field.size = size;
    return field;
}
} // namespace

TableSchema ChecklistNodesTable()
{
    TableSchema table;
    table.name = ChecklistNodes;
    table.fields = {dietHistoryColumn(QStringLiteral("DocID"), DaoType::Long),
                    dietHistoryColumn(QStringLiteral("SeqNo"), DaoType::Long),
                    dietHistoryColumn(QStringLiteral("Name"), DaoType::Text, 255),
                    dietHistoryColumn(QStringLiteral("level"), DaoType::Integer),
                    dietHistoryColumn(QStringLiteral("NodeID"), DaoType::Long),
                    dietHistoryColumn(QStringLiteral("ParentNodeID"), DaoType::Long),
                    dietHistoryColumn(QStringLiteral("AdditionsID"), DaoType::Long),
                    dietHistoryColumn(QStringLiteral("MealID"), DaoType::Long)};
    return table;
}

TableSchema ResponsesTable()
{
    TableSchema table;
    table.name = Responses;
    // NodeID and ParentNodeID are text here, unlike the Long ids of the checklist table, so that a
    // tree key such as K12-K7 can be stored. Such a key has to fit in 20 characters.
    table.fields = {dietHistoryColumn(QStringLiteral("DocID"), DaoType::Long),
                    dietHistoryColumn(QStringLiteral("Meal"), DaoType::Text, 50),
                    dietHistoryColumn(QStringLiteral("SeqNo"), DaoType::Long),
                    dietHistoryColumn(QStringLiteral("NodeID"), DaoType::Text, 20),
                    dietHistoryColumn(QStringLiteral("ParentNodeID"), DaoType::Text, 20),
                    dietHistoryColumn(QStringLiteral("Name"), DaoType::Text, 100),
                    dietHistoryColumn(QStringLiteral("RowID"), DaoType::Long)};
    return table;
}

bool HasChecklistNodes(DBClass &session)
{
    // A session without a database answers false, and the test must come first because the handle
    // is dereferenced for the lookup.
    auto db = session.DB();
    return db && GlobalDBFunctions::TableExists(*db, ChecklistNodes);
}

} // namespace DietHistoryTables
