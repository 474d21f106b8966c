// A program database for the build of data-source foods: the calculator's
// SQLite database with a recipe and a diet template, a published and an
// unpublished folder, documents written by code, and window parts that count
// what the build shows and press Cancel where a test asks.
#pragma once

#include "tests/document/calc/CalcDatabase.h"

#include "common/MessageBoxes.h"
#include "datasources/cxsdrv.h"
#include "exchange/publish/Publishing.h"
#include "nutrients/model/Nutrients.h"
#include "session/ProgramDatabaseBuilder.h"

#include <optional>

namespace PublishBuildTest {

using CalcTest::Row;

// An ingredient row: a food key and its quantity.
inline Row Ing(const QString &food, const QString &qty)
{
    Row row;
    row.food = food;
    row.qty = qty;
    return row;
}

constexpr int32_t RecipeTemplate = 11;
constexpr int32_t DietTemplate = 10;
constexpr int32_t PublishedFolder = 20;
constexpr int32_t PrivateFolder = 21;
constexpr int32_t EnergyId = 1;

// The window parts as the wizard behaves: a Cancel press is only seen once the
// build lets queued events run.
class CountingPorts : public Publishing::PublishPorts {
public:
    void SetStatus(const QString &text) override { status = text; }
    void ShowBar(int32_t max) override { barMax = max; }
    void SetBarValue(int32_t value) override
    {
        barValue = value;
        // The bar reads n once n documents are done: the (n + 1)th is under way.
        if (pressCancelDuring && value + 1 == *pressCancelDuring)
            pendingCancel = true;
    }
    void Pump() override
    {
        ++pumps;
        if (pendingCancel)
            cancelled = true;
    }
    bool CancelRequested() const override { return cancelled; }
    bool Visible() const override { return visible; }
    void SetBusy(bool busy) override
    {
        busyNow = busy;
        everBusy = everBusy || busy;
    }

    QString status;
    int32_t barMax = -1;
    int32_t barValue = -1;
    int pumps = 0;
    bool visible = true;
    bool busyNow = false;
    bool everBusy = false;
    bool cancelled = false;
    bool pendingCancel = false;
    std::optional<int32_t> pressCancelDuring;
};

class PublishBuildDatabase : public CalcTest::CalcDatabase {
protected:
    void SetUp() override
    {
        CalcTest::CalcDatabase::SetUp();
        if (HasFatalFailure())
            return;
        database.Execute(QStringList{
            QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished) VALUES (20, 'Published', 0, 1)"),
            QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished) VALUES (21, 'Private', 0, 0)"),
            QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Icon, Name, DocType) "
                           "VALUES (11, 1, 11, 1, 'Recipe', 1)"),
            QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Icon, Name, DocType) "
                           "VALUES (10, 1, 10, 2, 'Food Record', 2)")});
        UseSessionNutrients();
        GlobalX::SetMessagePresenter({});
        GlobalX::ClearRecordedMessages();
    }

    void TearDown() override
    {
        GlobalX::ClearRecordedMessages();
        CalcTest::CalcDatabase::TearDown();
    }

    // A document of the database; extra Documents columns by name.
    void Doc(int32_t id, const QString &name, int32_t folder, const QVector<Row> &rows = {},
             const QHash<QString, Variant> &fields = {}, int32_t templateId = RecipeTemplate)
    {
        QStringList columns{QStringLiteral("ID"), QStringLiteral("FolderId"), QStringLiteral("BasedOnTemplateID"),
                            QStringLiteral("Name"), QStringLiteral("Icon"), QStringLiteral("DocType")};
        const int16_t type = templateId == DietTemplate ? 2 : 1;
        const QVector<Variant> values{Variant(id),   Variant(folder),          Variant(templateId),
                                      Variant(name), Variant(int32_t(type)), Variant(type)};
        InsertDocument(id, columns, values, rows, fields);
    }

    Nutrients &nutrients() { return *session().Nutrients(); }

    // The session's definitions are the calculation's, as in the program, with
    // every stored nutrient in use and none published yet.
    void UseSessionNutrients()
    {
        const NutrientsRef all = session().Nutrients();
        for (int16_t k = 0; k < all->count(); ++k) {
            const NutrientRef n = all->items(k);
            n->IsEnabledForDB = n->id < NutrientIds::StoredCount;
            n->IsPublished = false;
        }
        all->BuildEnabledTable();
        all->SetDefaultEnergyAndCHOForDB();
        MakeCurrentNutrients(all);
    }

    // Ticks exactly these nutrients in the session's definitions.
    void PublishOnly(std::initializer_list<int32_t> ids)
    {
        Nutrients &all = nutrients();
        for (int16_t k = 0; k < all.count(); ++k)
            all.items(k)->IsPublished = false;
        for (const int32_t id : ids)
            all.Item2(id)->IsPublished = true;
    }

    // The build into a new writer, as the publishing run calls it.
    struct Built {
        std::shared_ptr<cxsdrv> writer = std::make_shared<cxsdrv>();
        bool failed = false;
    };
    Built Compile(const QString &publishId = QStringLiteral("5000"), bool allDocuments = false,
                  bool allNutrients = true, bool reportErrors = true,
                  const QVector<std::pair<int32_t, bool>> &ticks = {})
    {
        Reread();
        Built b;
        b.writer->Init(QString(), true, false);
        Publishing::CompileDataSource(session(), *b.writer, publishId, allDocuments, allNutrients, reportErrors,
                                      b.failed, ticks, ports);
        return b;
    }

    // The writer's foods as another database reads them from the file.
    static std::shared_ptr<cxsdrv> Reopened(cxsdrv &writer)
    {
        auto reader = std::make_shared<cxsdrv>();
        reader->InitFromBytes(writer.ToBytes(), QStringLiteral("Built.CXS"), true);
        return reader;
    }

    static QStringList Boxes()
    {
        QStringList texts;
        // A box wraps its lines at blanks; the text is compared unwrapped.
        for (const GlobalX::ComposedMessage &m : GlobalX::RecordedMessages())
            texts << QString(m.text).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
        return texts;
    }

    CountingPorts ports;
};

} // namespace PublishBuildTest

namespace PublishBuildTest {

// A built food as another database reads it.
struct ReadFood {
    int16_t position = -1;
    const FoodRecord *record = nullptr;
    bool hidden = false;

    // The published value of an id, -32 when the food stores none.
    float Value(int32_t id) const
    {
        const FoodNutrients &n = record->Nutrients;
        for (size_t k = 0; k < n.ids.size(); ++k)
            if (n.ids[k] == id)
                return n.values[k];
        return -32.0f;
    }
    std::vector<int16_t> KnownIds() const { return record->Nutrients.ids; }
};

inline ReadFood FoodOf(cxsdrv &reader, int32_t foodId)
{
    ReadFood f;
    int16_t position = 0;
    if (!reader.LookupID(foodId, position))
        return f;
    f.position = position;
    f.record = &reader.Record(position);
    f.hidden = reader.IsHidden1(position);
    return f;
}

} // namespace PublishBuildTest
