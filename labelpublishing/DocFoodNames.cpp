// The food-name refresh of the XML publication. The documents' names go in one
// statement; the data-source names row by row, as the server answers each.
#include "labelpublishing/DocFoodNames.h"

#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"
#include "session/DataSources.h"

namespace DocFoodNames {

// Refreshes the stored food names in two passes: one UPDATE for rows that refer to a document,
// then a walk over the data-source rows that asks the server for each name. The bar starts with a
// maximum of 10 and takes the real row count once it is known.
void RefreshDocFoodNames(DBClass &session, const Progress &progress)
{
    if (progress.setMax)
        progress.setMax(10);
    session.ExecuteSQL(QStringLiteral("UPDATE DocFoods AS df, Documents AS d"
                                      " SET df!FoodName = d!Name"
                                      " WHERE df!FoodID=d!ID"
                                      " AND df!FoodDSID is NULL;"));
    auto rows = session.OpenRecordset(QStringLiteral("SELECT * "
                                                     " FROM DocFoods"
                                                     " WHERE FoodDSID is NOT NULL"
                                                     " AND FoodID is NOT NULL;"),
                                      RecordsetType::Dynaset);
    // A dynaset's RecordCount covers only the records visited so far, so the cursor goes to the
    // end and back before the count is read. Moving in an empty set would fail, hence the test;
    // the maximum then stays at 10.
    if (!rows->EOF_()) {
        rows->MoveLAst();
        rows->MoveFirst();
        if (progress.setMax)
            progress.setMax(rows->RecordCount());
    }
    DataSourceServer *server = InstalledDataSources().Server();
    while (!rows->EOF_()) {
        const int32_t dataSourceId = rows->Fields()->Item(QStringLiteral("FoodDSID"))->value().ToInt32();
        const int32_t foodId = rows->Fields()->Item(QStringLiteral("FoodID"))->value().ToInt32();
        const Variant stored = rows->Fields()->Item(QStringLiteral("FoodName"))->value();
        // A data source that is not installed answers with a placeholder, not a name.
        const QString name = server && !server->dsname(dataSourceId).isEmpty() ? server->FoodName(dataSourceId, foodId)
                                                                             : QString();
        // An empty name, which also stands for having no server at all, leaves the row alone.
        // Stored "Sugar" against "SUGAR" is kept, while "Sugar" against "Raw sugar" is rewritten.
        if (!name.isEmpty() && !stored.IsNull() && stored.ToString().compare(name, Qt::CaseInsensitive) != 0) {
            rows->Edit();
            rows->Fields()->Item(QStringLiteral("FoodName"))->setValue(Variant(name));
            rows->Update();
        }
        rows->MoveNext();
        if (progress.increment)
            progress.increment();
    }
    rows->CloseRS();
}

} // namespace DocFoodNames
