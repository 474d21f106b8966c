// The last steps of the chain, from version 14 to 19: two label options, the
// user-id and food-group fields of documents, and the widening of the food-item
// quantity and the measure name to 255 characters with their values.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "session/SchemaSteps.h"

using GlobalDBFunctions::TableFieldExists;
using SchemaSteps::TableDef;

// Adds one label option. runUpgradeChain calls this step when the stored version is 14, and does
// not read the flag back: it judges the outcome by the version stored afterwards or by an engine
// error thrown.
void DBClass::UpgradeFromVersion14(bool &success)
{
    (void)success;
    WER::ReportAssert(DBVersion(*mDB) == 14, QStringLiteral("DBC83821837"));
    auto labels = TableDef(*mDB, QStringLiteral("LabelProperties"));
    if (!TableFieldExists(*labels, QStringLiteral("IgnoreMissingValuesForVitamins")))
        GlobalDBFunctions::AddBooleanField(*labels, QStringLiteral("IgnoreMissingValuesForVitamins"), true, true, false);
    // The version goes up last, so an error thrown above leaves 14 stored.
    SetDBVersion(*mDB, 15);
}

void DBClass::UpgradeFromVersion15(bool &success)
{
    success = false;
    WER::ReportAssert(DBVersion(*mDB) == 15, QStringLiteral("DBC83821837"));
    auto labels = TableDef(*mDB, QStringLiteral("LabelProperties"));
    if (!TableFieldExists(*labels, QStringLiteral("IsExcludeAllergenProductStatements")))
        GlobalDBFunctions::AddBooleanField(*labels, QStringLiteral("IsExcludeAllergenProductStatements"), false, true,
                                           false);
    SetDBVersion(*mDB, 16);
    success = true;
}

void DBClass::UpgradeFromVersion16(bool &success)
{
    success = false;
    WER::ReportAssert(DBVersion(*mDB) == 16, QStringLiteral("DBC83821837"));
    auto documents = TableDef(*mDB, QStringLiteral("Documents"));
    // SourceId4 stands for the whole run from FoodGroup on: where it exists, none of the run's
    // fields is added.
    if (!TableFieldExists(*documents, QStringLiteral("SourceId4")))
        for (const FieldSchema &f : SchemaSteps::DeclaredRun(QStringLiteral("Documents"), QStringLiteral("FoodGroup"),
                                                             QStringLiteral("SourceId4")))
            GlobalDBFunctions::AddTextField(*documents, f.name, QString(), static_cast<int16_t>(f.size), true, false);
    SetDBVersion(*mDB, 17);
    success = true;
}

void DBClass::UpgradeFromVersion17(bool &success)
{
    success = false;
    // A database that started at version 9 or lower already went through this call in
    // UpgradeFromVersion9, so the widening must bear being run on a column it has already widened.
    WidenDocFoodsQty();
    SetDBVersion(*mDB, 18);
    success = true;
}

void DBClass::UpgradeFromVersion18(bool &success)
{
    success = false;
    // The measure must be widened before 19 is stored, because runUpgradeChain accepts the reached
    // version without looking at the column.
    WidenDocMeasuresMeasure();
    SetDBVersion(*mDB, 19);
    success = true;
}
