// A week's diet record and its nested recipes, made by code for the calculation
// benchmarks: one data-source file whose foods have every value known and a
// program database beside it, then a session opened on it with every nutrient
// of the catalogue enabled. What was made is counted back before it is used.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class DBClass;

namespace CalcFixture {

constexpr int32_t DataSourceId = 1001;
constexpr int DataSourceFoods = 60;
constexpr int32_t RecipeTemplateId = 11;
constexpr int32_t DietTemplateId = 12;
constexpr int32_t DietId = 8000;

// The stored recipes: each of RowsPerLevel rows a level, one row of a level
// naming the recipe of the level below, Levels deep.
constexpr int Recipes = 5;
constexpr int Levels = 3;
constexpr int RowsPerLevel = 10;
// The diet: every fourth row names one of the stored recipes in turn.
constexpr int DietRows = 200;
constexpr int DietRecipeRows = 50;
constexpr int DietDataSourceRows = DietRows - DietRecipeRows;
constexpr int Days = 7;

// The document of a recipe's level (1 the recipe the diet names, 0-based recipe).
constexpr int32_t RecipeId(int recipe, int level) { return 8100 + recipe * 10 + level; }
// The diet's food key, as the calculator is asked for it.
QString DietKey();

// Makes the data source and the database in the folder once per process
// (later calls only answer). The program folder with its nutrient definitions
// must be set up by the caller. The path of the database, or empty with the
// reason in failure.
QString MakeFiles(const QString &folder, QString &failure);

// A session on the database that MakeFiles made, with the data-source
// services installed. Ok() false, with Failure() telling why, when the files
// could not be made or what the session sees is not what was written.
class OpenDiet {
public:
    explicit OpenDiet(const QString &folder);
    ~OpenDiet();
    OpenDiet(const OpenDiet &) = delete;
    OpenDiet &operator=(const OpenDiet &) = delete;

    bool Ok() const { return failure_.isEmpty(); }
    QString Failure() const { return failure_; }
    DBClass &Session() const { return *session_; }
    std::shared_ptr<DBClass> SharedSession() const { return session_; }
    // How many nutrients the session has enabled, of how many it knows.
    int EnabledNutrients() const { return enabledNutrients_; }
    int CatalogueNutrients() const { return catalogueNutrients_; }

private:
    void check();

    std::shared_ptr<DBClass> session_;
    QString failure_;
    int enabledNutrients_ = 0;
    int catalogueNutrients_ = 0;
};

} // namespace CalcFixture
