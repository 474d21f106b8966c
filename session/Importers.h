// What the session asks of the importers: the forms that import another food
// table (an opened source database) into the open database, installed at
// start-up. The least default has no importer form, so nothing is imported;
// it answers that none is available, so the import commands stay disabled.
// The importers also open a USDA release given as ASCII tables.
#pragma once

#include <QString>
#include <memory>

class DBClass;
class MyDatabase;
class QObject;

// The food tables the session can import.
enum class FoodTableKind { USDAStandardReference, Pellago, Nuttab };

class FoodTableImportForm {
public:
    virtual ~FoodTableImportForm() = default;
    // Imports the source's food table into the session's database (modal over the owner).
    virtual void Import(QObject *owner, DBClass &session, const std::shared_ptr<MyDatabase> &source) = 0;
};

class FoodTableImporters {
public:
    virtual ~FoodTableImporters() = default;
    // Whether an importer form of that kind can be made.
    virtual bool FoodTableImportAvailable(FoodTableKind kind) const
    {
        (void)kind;
        return false;
    }
    // A loaded, hidden importer form; null when there is none.
    virtual std::unique_ptr<FoodTableImportForm> NewFoodTableImportForm(FoodTableKind kind)
    {
        (void)kind;
        return nullptr;
    }
    // The USDA release whose "FOOD_DES.txt" is at that path, its tables loaded
    // into a database the importer queries, open read-only; the tables go with
    // the last reference. Raises a CxError naming what is wrong with the release.
    // Null when no importer reads such a release.
    virtual std::shared_ptr<MyDatabase> OpenUsdaTextRelease(const QString &foodDesPath)
    {
        (void)foodDesPath;
        return nullptr;
    }
};

// The importers once installed, else the least default.
FoodTableImporters &InstalledFoodTableImporters();
// Null goes back to the least default.
void SetFoodTableImporters(std::shared_ptr<FoodTableImporters> importers);
