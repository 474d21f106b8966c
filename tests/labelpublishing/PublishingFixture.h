// A program database for the label publishing tests: the label tests' session
// with two labelling nutrients (energy, whose name differs from its original
// name, and protein), folders marked, unmarked and "_x", a recipe template and
// saved recipes whose analysis a fake calculator gives per document id.
#pragma once

#include "tests/labels/LabelDatabase.h"
#include "tests/labels/PanelFixture.h"

#include "common/FilesAndPaths.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "labelpublishing/PublishLabels.h"
#include "session/DocumentCalculation.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

namespace PublishTest {

using namespace LabelTest;

// The recipe's nutrient values for its whole weight, by nutrient id.
using Values = QMap<int32_t, float>;

class FakeCalculator : public DocumentCalculator {
public:
    explicit FakeCalculator(const QMap<int32_t, Values> *values) : values_(values) {}
    float CalcNutrient(int32_t, const QString &, const QString &, const QString &) override { return -32; }
    void CalcAmt(Composition &c, const QString &, const QString &foodKey, const QString &, const QString &, float,
                 const QString &, QString &, QString &, float &, int32_t &, int32_t &errorcode,
                 const std::shared_ptr<CxObject> &, bool) override
    {
        const Values v = values_->value(foodKey.toInt());
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            c.SetNutrient(it.key(), it.value());
        errorcode = 0;
    }

private:
    const QMap<int32_t, Values> *values_;
};

class FakeCalculation : public DocumentCalculation {
public:
    explicit FakeCalculation(const QMap<int32_t, Values> *values) : values_(values) {}
    std::shared_ptr<CxObject> NewDocCalc(DBClass &) override { return std::make_shared<FakeCalculator>(values_); }

private:
    const QMap<int32_t, Values> *values_;
};

// Installs the fake calculation before the database opens and removes it after.
struct CalculationInstalled {
    explicit CalculationInstalled(const QMap<int32_t, Values> *values)
    {
        SetDocumentCalculation(std::make_shared<FakeCalculation>(values));
    }
    ~CalculationInstalled() { SetDocumentCalculation(nullptr); }
};

namespace Folder {
constexpr int32_t Marked = 501;
constexpr int32_t Unmarked = 502;
constexpr int32_t Underscore = 503; // "_x", marked
constexpr int32_t Other = 504;      // "Other", marked
} // namespace Folder
constexpr int32_t kTemplate = 900;

// What a recipe's Documents row holds beyond its name and folder.
struct RecipeRow {
    QString sourceId;
    QString sourceId2;
    QString labelName;
    QString storage;
    bool per100ml = false;
    bool dailyIntake = false;
};

// The reports a publication writes for the user go to a documents folder of
// the test's own, never the account's.
struct OwnDocumentsFolder {
    QTemporaryDir dir;
    OwnDocumentsFolder() { GlobalX::SetDocumentsFolderOverride(dir.path()); }
    ~OwnDocumentsFolder() { GlobalX::SetDocumentsFolderOverride(QString()); }
    OwnDocumentsFolder(const OwnDocumentsFolder &) = delete;
    OwnDocumentsFolder &operator=(const OwnDocumentsFolder &) = delete;
};

class PublishingDatabase {
public:
    PublishingDatabase() : installed_(&values_), labels_()
    {
        // Only energy and protein are labelling nutrients; energy's columns are
        // named after its original name.
        const NutrientsRef nutrients = labels_.Nutrients();
        for (int16_t i = 0; i < nutrients->count(); ++i)
            nutrients->items(i)->IsMandatoryNutrient = false;
        Nutrient &energy = labels_.Def(Id::Energy);
        energy.IsMandatoryNutrient = true;
        energy.Name = QStringLiteral("Energy");
        energy.OriginalName = QStringLiteral(" EnergyKJ ");
        Define(energy, LabelFields{1, "kJ", 0, -32, 0.1f, 8700, -32});
        Nutrient &protein = labels_.Def(Id::Protein);
        protein.IsMandatoryNutrient = true;
        protein.Name = QStringLiteral("Protein");
        protein.OriginalName = QStringLiteral("Protein");
        Define(protein, LabelFields{2, "g", 1, -32, 0.1f, 50, -32});
        Define(labels_.Def(Id::Fat), LabelFields{2, "g", 1, -32, 0.1f, 70, -32});
        Define(labels_.Def(Id::Sodium), LabelFields{2, "mg", 0, -32, 0.1f, 2300, -32});

        Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished, IsPublishedForLabels) "
                               "VALUES (?, ?, 0, False, ?)"),
                {Folder::Marked, QStringLiteral("Bakery"), true});
        Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished, IsPublishedForLabels) "
                               "VALUES (?, ?, 0, False, ?)"),
                {Folder::Unmarked, QStringLiteral("Drafts"), false});
        Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished, IsPublishedForLabels) "
                               "VALUES (?, ?, 0, False, ?)"),
                {Folder::Underscore, QStringLiteral("_x"), true});
        Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished, IsPublishedForLabels) "
                               "VALUES (?, ?, 0, False, ?)"),
                {Folder::Other, QStringLiteral("Other"), true});
        Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                               "VALUES (?, ?, ?, ?, 1)"),
                {kTemplate, QStringLiteral("Recipe"), Session().TemplatesFolderID(), Variant::Null()});
        labels_.Session()->Requery();
    }

    DBClass &Session() const { return *labels_.Session(); }
    LabelDatabase &Labels() { return labels_; }
    void Execute(const QString &sql, const QVector<Variant> &values = {}) const { labels_.Execute(sql, values); }
    QStringList Column(const QString &sql, const QString &field) const { return labels_.Column(sql, field); }

    // A saved recipe of 100 g, serve 50 g, whose analysis holds the values.
    void AddRecipe(int32_t id, const QString &name, int32_t folder, const Values &values, const RecipeRow &row = {})
    {
        Values v = values;
        if (!v.contains(Id::Weight))
            v.insert(Id::Weight, 100);
        values_.insert(id, v);
        Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, SourceID, "
                               "SourceID2, LabelName, StorageInstructions, IsShowPer100mlInNIP, IsShowDIInNIP, "
                               "ServeType, ServeValue, VolumeG, VolumeML) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, "
                               "'Weight', 50, 103, 100)"),
                {id, name, folder, kTemplate, text(row.sourceId), text(row.sourceId2), text(row.labelName),
                 text(row.storage), row.per100ml, row.dailyIntake});
    }
    void SetValues(int32_t id, const Values &values)
    {
        Values v = values;
        if (!v.contains(Id::Weight))
            v.insert(Id::Weight, 100);
        values_.insert(id, v);
    }

    // A label database: a new SQLite file at the path with both tables.
    std::shared_ptr<MyDatabase> NewLabelDatabase(const QString &path)
    {
        DAODBEngine::CreateDatabase(path);
        auto db = DAODBEngine::OpenDatabase(path, true);
        Session().CreateLabelInfoTables(*db, false);
        return db;
    }

    QString Path(const QString &name) const { return dir_.filePath(name); }

private:
    static Variant text(const QString &t) { return t.isEmpty() ? Variant::Null() : Variant(t); }

    OwnDocumentsFolder documents_;
    QMap<int32_t, Values> values_;
    CalculationInstalled installed_;
    LabelDatabase labels_;
    QTemporaryDir dir_;
};

// Rows of a raw query on a database, one text a row with "|" between the fields
// ("<null>" for Null).
inline QStringList Rows(MyDatabase &db, const QString &sql, const QStringList &fields)
{
    QStringList rows;
    auto rs = db.OpenRecordset(sql, 4);
    while (!rs->EOF_()) {
        QStringList parts;
        for (const QString &f : fields) {
            const Variant v = rs->Fields()->Item(Variant(f))->value();
            parts << (v.IsNull() ? QStringLiteral("<null>") : v.ToString());
        }
        rows << parts.join(QLatin1Char('|'));
        rs->MoveNext();
    }
    rs->CloseRS();
    return rows;
}

// A file's bytes, "<missing>" when it cannot be read.
inline QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace PublishTest
