// Build step: writes the shipped database template, a new program database of
// the current version with the standard templates and the standard nutrient
// choices (every nutrient that can be enabled, the main ones in the nutrient
// profile) and the shipped sample data source selected for food cells, into
// the path given (replacing an older one).
#include "common/CxError.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "nutrients/catalogue/CatalogueTables.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

// The nutrients a new database shows: every one the catalogue lets a database
// enable, with the catalogue's own edit choice; the energy, macronutrients,
// fibre and sodium make the first nutrient profile. Opening the database fills
// in the rest of each row from the nutrient definitions.
void AddStandardNutrientChoices(MyDatabase &db)
{
    const std::initializer_list<int32_t> profile = {0, 111, 1, 112, 3, 4, 8, 5, 110, 6, 26, 18};
    for (int row = 0; row < CatalogueRowCount(); ++row) {
        const CatalogueRow &n = CatalogueRowAt(row);
        if (!(n.Flags & CatalogueFlag::Enable))
            continue;
        const bool inProfile = std::find(profile.begin(), profile.end(), n.Id) != profile.end();
        db.Execute(QStringLiteral("INSERT INTO Nutrients (id, Name, CanBeEnabled, IsEnabledForView, IsEnabledForEdit, "
                                  "ShowInSummaryView) VALUES (?, ?, ?, ?, ?, ?);"),
                   {}, {Variant(n.Id), Variant(QString::fromUtf8(n.Name)), Variant(true), Variant(true),
                        Variant(bool(n.Flags & CatalogueFlag::Edit)), Variant(int16_t(inProfile ? -1 : 0))});
    }
}

// The shipped sample data source, selected so that food cells offer its foods.
void SelectSampleDataSource(MyDatabase &db)
{
    db.Execute(QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (?, ?, ?);"), {},
               {Variant(int32_t(1028)), Variant(QStringLiteral("USDA SR28")), Variant(true)});
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <path of the template>\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile::remove(path);
    try {
        ProgramDatabase::CreateFile(path);
        auto db = DAODBEngine::OpenDatabase(path, true, false, false, false);
        ProgramDatabase::AddStandardTemplates(*db);
        AddStandardNutrientChoices(*db);
        SelectSampleDataSource(*db);
        db->CloseDB();
    } catch (const CxError &e) {
        QFile::remove(path);
        std::fprintf(stderr, "%s: error %d: %s\n", argv[0], e.Number(), qPrintable(e.Description()));
        return 1;
    }
    return 0;
}
