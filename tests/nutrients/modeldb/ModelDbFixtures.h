// Fixtures of the nutrient model's database tests, built by code: a program
// folder of its own holding a small definitions database, and program
// databases with a table Nutrients of the current schema and the rows a test
// gives.
#pragma once

#include "tests/common/PrintQString.h"

#include "data/access/MyDatabase.h"
#include "nutrients/catalogue/CatalogueRow.h"
#include "nutrients/model/Nutrients.h"
#include "nutrients/modeldb/DefinitionsSeed.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <ostream>
#include <span>

namespace ModelDb {

// The three small categories and the definitions of the small fixture: the
// energy, carbohydrate and panel ids that the per-database rules name, an id
// the loader skips (750), ids sharing a USDA number and a NUTTAB id, a
// characterising component and a calculated id whose own flag says no.
std::span<const CatalogueCategory> FixtureCategories();
std::span<const CatalogueRow> FixtureRows();

// A temporary folder that stands for the program folder while it lives.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    QString Path() const { return folder_.path(); }
    QString File(const QString &name) const { return folder_.filePath(name); }
    // Writes "Nutrients.MDB" here from the fixture rows; returns its path.
    QString WriteDefinitions(const NutrientsDB::SeedOptions &options = {}) const;

private:
    QTemporaryDir folder_;
};

// A new program database file with the table Nutrients (IsPublished only when
// asked for).
std::shared_ptr<MyDatabase> NewProgramDatabase(const QString &path, bool withIsPublished = true);

// One row of a program database's table Nutrients: flags as given, no value
// where a flag is not given.
struct ProgramRow {
    int32_t id = 0;
    std::optional<bool> view = std::nullopt;
    std::optional<bool> edit = std::nullopt;
    std::optional<bool> show = std::nullopt;
    std::optional<bool> published = std::nullopt;
    QString shortName = {};
};
void AddProgramRow(MyDatabase &db, const ProgramRow &row);
// The row of an id as (view, edit); nullopt when there is none.
std::optional<std::pair<bool, bool>> ProgramFlags(MyDatabase &db, int32_t id);
int ProgramRowCount(MyDatabase &db);

// Records the nutrient model's failed checks while it lives.
class RecordedChecks {
public:
    RecordedChecks();
    ~RecordedChecks();
    const QStringList &Tags() const { return tags_; }

private:
    QStringList tags_;
    std::function<void(const QString &)> previous_;
};

// Sets the program's name (and so the product variant) while it lives.
class ProgramName {
public:
    explicit ProgramName(const QString &name);
    ~ProgramName();

private:
    QString saved_;
};

} // namespace ModelDb
