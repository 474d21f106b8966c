// The checks of a program database file by the declared schema, and the
// declared schema as the data layer's repair asks for it.
#include "session/ProgramFileChecks.h"

#include "data/access/DeclaredSchema.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "session/ProgramSchema.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace ProgramSchema {

namespace {

const QString kSettingsTable = QStringLiteral("Properties");

class RepairSchema final : public DeclaredSchema {
public:
    QList<QPair<QString, QString>> VersionFields() const override
    {
        return {{kSettingsTable, QStringLiteral("DBVersion")}, {kSettingsTable, QStringLiteral("ID")}};
    }

    QList<TableSchema> TablesAt(int version) const override
    {
        QList<TableSchema> tables;
        if (version < 1 || version > CurrentVersion)
            return tables;
        for (const SchemaTable &t : Tables())
            if (t.PresentAt(version))
                tables << t.At(version);
        return tables;
    }

    // The open's own refusals of a file that is no program database, and the
    // tables it would take for damage.
    QStringList Refusals(MyDatabase &database) const override
    {
        if (!GlobalDBFunctions::TableExists(database, kSettingsTable))
            return {QStringLiteral("table %1 is missing").arg(kSettingsTable)};
        const std::optional<int> version = StatedVersion(database);
        if (!version)
            return {QStringLiteral("table %1 holds no settings record that states its version").arg(kSettingsTable)};
        QStringList refusals;
        if (*version == CurrentVersion)
            for (const QString &table : MissingTables(database, *version))
                refusals << QStringLiteral("table %1 is missing").arg(table);
        return refusals;
    }
};

} // namespace

std::optional<int> StatedVersion(MyDatabase &database)
{
    auto rs = database.OpenRecordset(kSettingsTable, RecordsetType::Snapshot, false);
    const QString field = GlobalDBFunctions::RecordsetFieldExists(*rs, QStringLiteral("DBVersion"))
                              ? QStringLiteral("DBVersion")
                              : QStringLiteral("ID");
    std::optional<int> version;
    if (!rs->EOF_() && GlobalDBFunctions::RecordsetFieldExists(*rs, field) && rs->FValue(field).IsNumeric() &&
        rs->FValue(field).ToDouble() >= 1)
        version = int(std::min(rs->FValue(field).ToDouble(), double(std::numeric_limits<int>::max())));
    rs->CloseRS();
    return version;
}

QStringList MissingTables(MyDatabase &database, int version)
{
    QSet<QString> held;
    for (const QString &name : database.Engine().TableNames())
        held.insert(name.toLower());
    QStringList missing;
    for (const QString &name : TableNamesAt(version))
        if (!held.contains(name.toLower()))
            missing << name;
    return missing;
}

void InstallForRepair()
{
    if (!InstalledDeclaredSchema())
        InstallDeclaredSchema(std::make_shared<RepairSchema>());
}

} // namespace ProgramSchema
