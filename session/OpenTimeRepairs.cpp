// Repairs outside the numbered upgrade steps: seeding a Compact file whose
// settings table is still empty from the standard template, copying tables
// row by row, and turning the sub-ingredient statement into a Memo field.
#include "session/DBClass.h"

#include "common/diagnostics/DebugMod.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"

#include <QRegularExpression>

namespace {

// Fills a database whose Properties table holds no row by opening the standard template beside it
// and appending the template's rows, and rebuilds one Documents column as a Memo. Seeding runs
// downwards: the emptiness check, a walk over the target's tables, then a row loop for each pair
// of tables. The column repair stands apart and can take up again after stopping halfway, because
// it works out its state from which of two field names exist.
constexpr int32_t kProcCopyTables = 104001;

// Tests the start of the name without regard to case: "MSysObjects" and "systemlog" match,
// "MySystem" does not. CopyTables passes over what matches.
bool isSystemTable(const QString &name)
{
    return name.startsWith(QLatin1String("System"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive);
}

} // namespace

void DBClass::SeedFromStandardTemplate()
{
    auto rs = mDB->OpenRecordset(QStringLiteral("Properties"), RecordsetType::Dynaset, false);
    const bool empty = rs->EOF_();
    rs->CloseRS();
    // One row in Properties is enough to leave the database alone; the other tables are not looked
    // at.
    if (!empty)
        return;
    QString templatePath = GlobalX::LocateNamedFile(GlobalX::TemplatesFolder(), QStringLiteral("Australia - Standard.CXT"));
    if (templatePath.isEmpty())
        templatePath = GlobalX::TemplatesFolder() + QStringLiteral("/Australia - Standard.CXT");
    auto source = std::make_shared<MyDatabase>();
    source->Init(templatePath, false, false, false, false);
    CopyTables(*source, *mDB);
    source->CloseDB();
}

// The target's table list drives the copy, so a table found just in the source is ignored, and
// each name taken from the target is looked up in the source.
void DBClass::CopyTables(MyDatabase &source, MyDatabase &target)
{
    DebugMod::RunWithHandler(kProcCopyTables, QStringLiteral("DBClass"), QStringLiteral("CopyTables"), [&] {
        auto targetDefs = target.TableDefs();
        const int n = targetDefs->count();
        for (int i = 0; i < n; ++i) {
            const QString name = targetDefs->Item(Variant(int32_t(i)))->name();
            if (isSystemTable(name))
                continue;
            auto from = source.TableDefs()->Item(Variant(name));
            auto to = target.TableDefs()->Item(Variant(name));
            CopyTable(*from, *to);
        }
    });
}

// Appends to whatever the target table holds; nothing is cleared first. An empty source table
// passes straight through the loop.
void DBClass::CopyTable(MyTableDef &from, MyTableDef &to)
{
    auto source = from.TableDefs()->Database()->OpenRecordset(from.name(), RecordsetType::Dynaset, false);
    auto target = to.TableDefs()->Database()->OpenRecordset(to.name(), RecordsetType::Dynaset, false);
    while (!source->EOF_()) {
        target->AddNew();
        target->CopyRowFrom(*source, true);
        target->Update();
        source->MoveNext();
    }
    source->CloseRS();
    target->CloseRS();
}

void DBClass::FixIngredientStatementFieldLength(MyDatabase &database)
{
    const QString field = QStringLiteral("IlistSubIngredientStatement");
    const QString temporary = QStringLiteral("IlistSubIngredientStatement2");
    auto documents = database.TableDefs()->Item(Variant(QStringLiteral("Documents")));
    // An earlier repair that stopped after removing the field left the copy.
    if (!GlobalDBFunctions::TableFieldExists(*documents, field))
        documents->Fields()->Item(Variant(temporary))->setName(field);
    // After the rename above, the recovered field is already a Memo, so a repair interrupted
    // between the last two steps ends here.
    if (GlobalDBFunctions::TableFieldType(*documents, field) == DaoType::Memo)
        return;
    if (DebugMod::DeveloperMode && !GlobalX::AskYesNo(QStringLiteral("Fix IngredientStatement field length problem?")))
        return;
    try {
        // A temporary field beside the original comes from a run that stopped before the original
        // was dropped; its values may be incomplete, so it is removed and filled again.
        if (GlobalDBFunctions::TableFieldExists(*documents, temporary))
            documents->Fields()->Delete(temporary);
    } catch (const CxError &) {
    }
    documents->Fields()->Append(documents->CreateField(temporary, Variant(DaoType::Memo)));
    // Fails on error: the old field is dropped only once every value is copied.
    database.Execute(QStringLiteral("Update Documents SET IlistSubIngredientStatement2=IlistSubIngredientStatement;"),
                     Variant(int32_t(128)));
    documents->Fields()->Delete(field);
    documents->Fields()->Item(Variant(temporary))->setName(field);
}
