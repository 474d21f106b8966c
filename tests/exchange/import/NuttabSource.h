// A food table in the NUTTAB layout written by code: its foods, nutrient values,
// conversion table, recipe rows and folders as the tables and columns a NUTTAB
// database holds, in a database file the data layer opens as a source. A null
// text or value is an empty column.
#pragma once

#include "common/Variant.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"

#include <QString>
#include <QVector>
#include <memory>
#include <vector>

namespace NuttabSource {

struct Food {
    const char *code;
    const char *name;
    const char *description = nullptr;
    const char *derivation = nullptr;
    const char *scientificName = nullptr;
    const char *sampling = nullptr;
};

struct Value {
    const char *code;
    const char *nutrient; // its NUTTAB id
    const char *value;    // the text the table holds
};

struct Factor {
    const char *nutrient;
    Variant factor; // Null: empty
};

struct RecipeRow {
    const char *recipe;
    const char *ingredient;
    Variant weight;
    Variant retention;
    Variant change; // the weight change in percent
};

struct Folder {
    int32_t id;
    const char *name;
};

inline Variant text(const char *t)
{
    return t ? Variant(QString::fromUtf8(t)) : Variant::Null();
}

struct Tables {
    std::vector<Food> foods;
    std::vector<Value> values;
    std::vector<Factor> factors;
    std::vector<RecipeRow> recipes;
    std::vector<Folder> folders;
    bool withFolders = true; // the older layout may have no folder list
    bool withConversionTable = true;

    // Writes the tables into a new database file at path.
    void Write(const QString &path) const
    {
        DAODBEngine::CreateDatabase(path);
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        auto run = [&](const char *sql, const QVector<Variant> &values = {}) {
            db->Execute(QString::fromUtf8(sql), Variant(int32_t(128)), values);
        };
        run("CREATE TABLE [Food File] ([Food ID] TEXT(8), Name TEXT(255), Derivation TEXT(50), Description MEMO, "
            "[Scientific Name] TEXT(255), [Sampling Details] MEMO)");
        run("CREATE TABLE [Nutrient File] ([Food ID] TEXT(8), [Nutrient ID] TEXT(50), [Value] TEXT(50))");
        if (withConversionTable)
            run("CREATE TABLE Nuttab2006Nutrients (NuttabNutrientID TEXT(50), ConvFactor DOUBLE)");
        run("CREATE TABLE Recipes ([Recipe Food ID] TEXT(8), [Ingredient ID] TEXT(8), [Ingredient Weight (G)] DOUBLE, "
            "[Ingredient Retention Factor] LONG, [Recipe Weight Change (%)] DOUBLE)");
        if (withFolders)
            run("CREATE TABLE Folders (ID LONG, Name TEXT(100))");
        db->BeginTrans();
        for (const Food &f : foods)
            run("INSERT INTO [Food File] ([Food ID], Name, Derivation, Description, [Scientific Name], "
                "[Sampling Details]) VALUES (?, ?, ?, ?, ?, ?)",
                {text(f.code), text(f.name), text(f.derivation), text(f.description), text(f.scientificName),
                 text(f.sampling)});
        for (const Value &v : values)
            run("INSERT INTO [Nutrient File] ([Food ID], [Nutrient ID], [Value]) VALUES (?, ?, ?)",
                {text(v.code), text(v.nutrient), text(v.value)});
        for (const Factor &f : withConversionTable ? factors : std::vector<Factor>{})
            run("INSERT INTO Nuttab2006Nutrients (NuttabNutrientID, ConvFactor) VALUES (?, ?)",
                {text(f.nutrient), f.factor});
        for (const RecipeRow &r : recipes)
            run("INSERT INTO Recipes ([Recipe Food ID], [Ingredient ID], [Ingredient Weight (G)], "
                "[Ingredient Retention Factor], [Recipe Weight Change (%)]) VALUES (?, ?, ?, ?, ?)",
                {text(r.recipe), text(r.ingredient), r.weight, r.retention, r.change});
        if (withFolders)
            for (const Folder &f : folders)
                run("INSERT INTO Folders (ID, Name) VALUES (?, ?)", {Variant(f.id), text(f.name)});
        db->CommitTrans();
        db->CloseDB();
    }
};

// The source opened read-only, as the import command opens it.
inline std::shared_ptr<MyDatabase> Open(const QString &path)
{
    return DAODBEngine::OpenDatabase(path, false, true, false, false);
}

} // namespace NuttabSource
