// A TAB or a line break inside a food row's text never moves the row's other
// fields: a food name stored with one by another program reads back and saves
// with its quantity where it was, and a row set with one stores it blanked,
// as the grid blanks what is typed, on both engines.
#include "DocumentDatabase.h"

using namespace DocumentTest;

namespace FoodRowFieldsTest {

constexpr int32_t kTemplate = 11;
constexpr int32_t kRecord = 301;
constexpr int kFoodName = 10;
constexpr int kQty = 11;
constexpr int kNote = 14;

class FoodRowFields : public OnBothEngines {
protected:
    void SetUp() override
    {
        OnBothEngines::SetUp();
        if (IsSkipped())
            return;
        const QString insert = QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, "
                                              "DateCreated) VALUES (?, ?, ?, ?, 2, ?)");
        const Variant created = DateValue::FromDateTime(QDateTime(QDate(2020, 5, 4), QTime(9, 30)));
        database.Execute(insert, {kTemplate, QStringLiteral("Food record"), ProgramDatabase::TemplatesFolderId,
                                  Variant::Null(), created});
        database.Execute(insert, {kRecord, QStringLiteral("Record"), ProgramDatabase::MyDocumentsFolderId, kTemplate,
                                  created});
    }

    std::unique_ptr<DocumentClass> open()
    {
        auto doc = database.NewDocument();
        bool opened = false;
        doc->OpenDoc(kRecord, false, true, opened);
        EXPECT_TRUE(opened);
        return doc;
    }

    QStringList stored(const char *column)
    {
        return database.Column(QStringLiteral("SELECT * FROM DocFoods WHERE Id=%1 ORDER BY SeqNo").arg(kRecord),
                               QLatin1String(column));
    }
};

TEST_P(FoodRowFields, SeparatorsStoredInsideAFieldReadAndSaveAsBlanks)
{
    const struct {
        const char *name;
        QString storedName;
        QString storedNote;
        QString readName;
        QString readNote;
    } cases[] = {
        {"a TAB", QStringLiteral("tab\there"), QStringLiteral("n"), QStringLiteral("tab here"), QStringLiteral("n")},
        {"a line break", QStringLiteral("two\r\nlines"), QStringLiteral("a\nb"), QStringLiteral("two  lines"),
         QStringLiteral("a b")},
        {"a lone carriage return", QStringLiteral("cr\rhere"), QStringLiteral("t\t"), QStringLiteral("cr here"),
         QStringLiteral("t ")},
        {"none", QStringLiteral("Apple"), QStringLiteral("ripe"), QStringLiteral("Apple"), QStringLiteral("ripe")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        database.Execute(QStringLiteral("DELETE FROM DocFoods WHERE Id=?"), {kRecord});
        database.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty, Note) VALUES (?, 2, ?, '1 cup', ?)"),
                         {kRecord, c.storedName, c.storedNote});
        database.Open();
        auto doc = open();
        const QStringList fields =
            doc->DataProperty(QStringLiteral("Foods")).Array().At(2).ToString().split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 16);
        EXPECT_EQ(fields[kFoodName], c.readName);
        EXPECT_EQ(fields[kQty], QStringLiteral("1 cup"));
        EXPECT_EQ(fields[kNote], c.readNote);

        bool saved = false;
        doc->Save(saved, false, false, 0);
        ASSERT_TRUE(saved) << database.Boxes().All().toStdString();
        EXPECT_EQ(stored("FoodName"), QStringList{c.readName});
        EXPECT_EQ(stored("Qty"), QStringList{QStringLiteral("1 cup")});
    }
}

TEST_P(FoodRowFields, ARowSetWithALineBreakInAFieldStoresItBlanked)
{
    auto doc = open();
    QStringList fields(15);
    fields[kFoodName] = QStringLiteral("line\nbreak");
    fields[kQty] = QStringLiteral("2\r\ncups");
    fields[kNote] = QStringLiteral("ripe\r");
    VariantArray foods(VarType::String, 0, 2);
    foods.Set(0, QString());
    foods.Set(1, QString());
    foods.Set(2, fields.join(QLatin1Char('\t')));
    doc->setDataProperty(QStringLiteral("Foods"), Variant(std::move(foods)));
    bool saved = false;
    doc->Save(saved, false, false, 0);
    ASSERT_TRUE(saved) << database.Boxes().All().toStdString();
    EXPECT_EQ(stored("FoodName"), QStringList{QStringLiteral("line break")});
    EXPECT_EQ(stored("Qty"), QStringList{QStringLiteral("2  cups")});
    EXPECT_EQ(stored("Note"), QStringList{QStringLiteral("ripe")});
}

INSTANTIATE_TEST_SUITE_P(Engines, FoodRowFields, ::testing::Values(Engine::Sqlite, Engine::Postgres), EngineParamName);

} // namespace FoodRowFieldsTest
