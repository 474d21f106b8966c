// Steps 2a, 2b and 3d over a study and its local foods: the quick-list text
// goes into a diet record's food name where it says more than the description
// (the description and brand copied beside it), every distinct name becomes
// one local food its rows point at, and the local foods are filed by their
// description's last keyword. An error inside a step leaves both databases as
// they were.
#include "StudyDatabase.h"

#include "common/diagnostics/DebugMod.h"
#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"
#include "tests/common/PrintQString.h"

namespace the_local_food_steps_qualify_convert_and_file {
namespace {

using namespace StudyTest;

// Error handlers off for a while, as with "-noerrh": a failed save raises.
class WithoutErrorHandlers {
public:
    // The flag is static and so shared by the whole process. Keep the object in a narrow scope:
    // its destructor sets the flag to true again even when an exception leaves the block.
    WithoutErrorHandlers() { DebugMod::ErrorHandlersOn = false; }
    ~WithoutErrorHandlers() { DebugMod::ErrorHandlersOn = true; }
};

// Fixture for the three steps. The tests fill the study and the local foods through the helpers,
// call Open(), run a step through tasks, and then compare the rows as text with the columns joined
// by "|" and a null shown as nothing.
class LocalFoodSteps : public StudyDatabase {
protected:
    // A recipe in the study, the counterpart of AddRecord: step 2a must pass over the rows of such
    // a document.
    int32_t AddStudyRecipe(const QString &name)
    {
        return AddDocument(StudyPath(), name, ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
    }
    // Adds the quotes and escapes nothing, so the text must not contain an apostrophe.
    static QString Quoted(const QString &text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }
    // The one value the query answers; "" for none.
    QString Value(const QString &path, const QString &sql)
    {
        const QStringList rows = Rows(path, sql);
        return rows.isEmpty() ? QString() : rows.first();
    }
    QString FolderIdOf(const QString &path, const QString &folder)
    {
        return Value(path, QStringLiteral("SELECT ID FROM Folders WHERE Name=") + Quoted(folder));
    }
    // Name and folder name of every document of the local foods in that folder, by name.
    QStringList LocalFoodsIn(const QString &folder)
    {
        // Only the names come back. A folder that does not exist gives an empty list, which is how
        // several tests see that no local food was made there.
        return Rows(LocalFoodsPath(), QStringLiteral("SELECT Documents.Name FROM Documents INNER JOIN Folders ON "
                                                     "Documents.FolderID=Folders.ID WHERE Folders.Name=") +
                                          Quoted(folder) + QStringLiteral(" ORDER BY Documents.Name"));
    }
    // FoodName|fooddsid|FoodID|FoodDSRevision of the document's rows.
    QStringList Pointers(int32_t docId)
    {
        // Ordered by SeqNo, so a test can address the rows by the position in which it added them.
        // A row that points nowhere reads "name|||".
        return Rows(StudyPath(), QStringLiteral("SELECT FoodName, fooddsid, FoodID, FoodDSRevision FROM DocFoods "
                                                "WHERE Id=%1 ORDER BY SeqNo")
                                     .arg(docId));
    }
    QString LocalFoodId(const QString &name)
    {
        return Value(LocalFoodsPath(), QStringLiteral("SELECT ID FROM Documents WHERE Name=") + Quoted(name));
    }
    // Selects every column, so a comparison of two calls notices any changed value and not just
    // the ones a step is known to write.
    QStringList Everything(const QString &path, const char *table)
    {
        return Rows(path, QStringLiteral("SELECT * FROM ") + QLatin1String(table));
    }
    // Step 2b refused before it changed anything, with the words told.
    void ExpectStep2bRefused(int32_t record, const QString &told)
    {
        // One of the tests deletes the local foods first. Then there are no tables to compare, and
        // the check is that the step did not create the file.
        const bool local = QFile::exists(LocalFoodsPath());
        // Folders are included because the step would make its template and its folder before the
        // first local food.
        const QStringList before =
            local ? Everything(LocalFoodsPath(), "Documents") + Everything(LocalFoodsPath(), "Folders") : QStringList();
        Open();
        tasks->CreateLocalFoodsFromDocFoodDescriptions();
        EXPECT_EQ(boxes.Count(told), 1) << boxes.All().toStdString();
        EXPECT_EQ(Pointers(record), QStringList{QStringLiteral("Apple,Raw|||")});
        // Lets go of the task object before the local foods are read again for the comparison.
        tasks.reset();
        if (local)
            EXPECT_EQ(Everything(LocalFoodsPath(), "Documents") + Everything(LocalFoodsPath(), "Folders"), before);
        else
            EXPECT_FALSE(QFile::exists(LocalFoodsPath()));
    }
    // The DocFoods columns of that name, as name|type|size ("-" for a column without one).
    QStringList StudyColumnsNamed(const QString &name)
    {
        auto db = DAODBEngine::OpenDatabase(StudyPath(), false, true, false, false);
        auto fields = db->TableDefs()->Item(Variant(QStringLiteral("DocFoods")))->Fields();
        QStringList found;
        for (int16_t i = 0; i < fields->count(); ++i) {
            auto field = fields->Item(Variant(int32_t(i)));
            // Ignoring case and collecting every match lets a test see a column appended twice,
            // even if the two spellings differ.
            if (field->name().compare(name, Qt::CaseInsensitive) == 0)
                found << QStringLiteral("%1|%2|%3")
                             .arg(field->name())
                             .arg(field->FType())
                             .arg(field->FType() == DaoType::Text ? QString::number(field->Size()) : QStringLiteral("-"));
        }
        db->CloseDB();
        return found;
    }
};

// ---- Step 2a

TEST_F(LocalFoodSteps, TheQuickListTextQualifiesADietRecordsFoodNameWhereItSaysMore)
{
    // 205 characters here and 80 in the text below. With the five characters of ",<-" and "->" the
    // qualified name would have 290, over the 255 the column holds.
    const QString longName = QStringLiteral("Soup,") + QString(200, QLatin1Char('x'));
    const QString longText = QString(80, QLatin1Char('q'));
    // The qualifier goes between the description and the first "::", as in
    // "Tea,<-green->::Leaf::Extra". One new word is enough to bring in the whole cleaned text: in
    // the first case "milk" is already a keyword and still stands in "cups skim milk".
    const struct {
        bool diet;
        QString name;
        QString ql;
        QString written; // FoodName afterwards
        // This and the brand stay blank where the step leaves the row alone. Where the name is
        // read but needs no qualifier, both are still filled in.
        QString fdd;     // FDDname afterwards
        QString brand;
    } cases[] = {
        // The leading amount goes, milk is a keyword, cups and skim stay.
        {true, "Milk,Cow::Pauls", "2 cups skim milk", "Milk,Cow,<-cups skim milk->::Pauls", "Milk,Cow", "Pauls"},
        // The addition marker goes and Sugar is a keyword.
        {true, "Sugar,White", "+ Sugar", "Sugar,White", "Sugar,White", ""},
        // The singular of Milks is the keyword.
        {true, "Milk", "Milks", "Milk", "Milk", ""},
        // The ingredient marker goes; the qualifier is the cleaned text.
        {true, "Bread,White", "- toasted, thick-cut", "Bread,White,<-toasted  thick cut->", "Bread,White", ""},
        // Within two edits of a keyword longer than three letters: that keyword misspelt.
        {true, "Yoghurt,Plain", "yogurt", "Yoghurt,Plain", "Yoghurt,Plain", ""},
        // A word a keyword of three letters does not hold, one edit from the first keyword: nothing new.
        {true, "Egg", "Eggz", "Egg", "Egg", ""},
        {true, "Egg", "Eggzz", "Egg,<-Eggzz->", "Egg", ""},
        // Only an amount: nothing to add.
        {true, "Apple", "2", "Apple", "Apple", ""},
        {true, "Apple,Raw", "", "Apple,Raw", "Apple,Raw", ""},
        // Written by an earlier run: the qualifier is written anew from the row's text.
        {true, "Milk,Cow,<-a glass->::Pauls", "2 cups skim milk", "Milk,Cow,<-cups skim milk->::Pauls", "Milk,Cow",
         "Pauls"},
        {true, "Milk,Cow,<-a glass->", "", "Milk,Cow", "Milk,Cow", ""},
        // An older name keeps the description after its arrow.
        {true, "2 cups->Milk,Cow", "", "Milk,Cow", "Milk,Cow", ""},
        // An arrow inside the brand: the row is left.
        {true, "Bread::Acme,<-x->", "toast", "Bread::Acme,<-x->", "", ""},
        // Everything after the first "::" stays behind the qualifier; the brand column takes the first part.
        {true, "Tea::Leaf::Extra", "green", "Tea,<-green->::Leaf::Extra", "Tea", "Leaf"},
        // A qualified name the column cannot hold stays as it was.
        {true, longName, longText, longName, longName, ""},
        // Blank: nothing to say.
        {true, "   ", "2 cups skim milk", "   ", "", ""},
        // A recipe's rows are not written, not even the description and brand.
        {false, "Milk,Cow::Pauls", "2 cups skim milk", "Milk,Cow::Pauls", "", ""},
        {false, "Milk,Cow,<-a glass->", "2 cups", "Milk,Cow,<-a glass->", "", ""},
    };
    QVector<int32_t> docs;
    for (const auto &c : cases) {
        // Every case has a document of its own, so its row is the one with SeqNo 1 in the query
        // below.
        const int32_t doc = c.diet ? AddRecord(QStringLiteral("12345")) : AddStudyRecipe(QStringLiteral("Milk pudding"));
        AddRows(StudyPath(), doc, {{c.name, QStringLiteral("1 cup"), c.ql}});
        docs << doc;
    }
    // A row without a name is not read.
    AddRows(StudyPath(), docs.first(), {{QString(), QString(), QStringLiteral("2 cups skim milk")}});
    Open();
    tasks->UpdateFoodNamesWithQLAndBrandFix();

    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.name.toStdString() + " / " + c.ql.toStdString());
        EXPECT_EQ(Rows(StudyPath(),
                       QStringLiteral("SELECT FoodName, FDDname, Brand FROM DocFoods WHERE Id=%1 AND SeqNo=1").arg(docs[i])),
                  QStringList{c.written + QLatin1Char('|') + c.fdd + QLatin1Char('|') + c.brand});
    }
    // The recipe rows count towards the progress although they are not written.
    EXPECT_EQ(progress.maxima, QList<int32_t>{int32_t(std::size(cases))});
    EXPECT_EQ(progress.increments, int(std::size(cases)));
    // The question comes first and the result second; front() below relies on there being a box.
    ASSERT_EQ(boxes.shown.size(), 2u) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Flat(boxes.shown.front().text), QStringLiteral("ready?"));
    // Just the overlong name is counted. The blank name, the arrow inside the brand and the recipe
    // rows are left without being mentioned.
    EXPECT_EQ(boxes.Count(QStringLiteral("1 food names were left without their quick-list text: with it they would "
                                         "be longer than 255 characters.")),
              1);
}

TEST_F(LocalFoodSteps, TheStudyColumnsAreAppendedOnceAndASecondRunChangesNothing)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    AddRows(StudyPath(), record,
            {{QStringLiteral("Milk,Cow::Pauls"), QStringLiteral("1 cup"), QStringLiteral("2 cups skim milk")},
             {QStringLiteral("Bread,White"), QStringLiteral("1 slice"), QStringLiteral("toasted")}});
    // The study starts without the column, so finding it afterwards shows that the step appended
    // it.
    EXPECT_TRUE(StudyColumnsNamed(QStringLiteral("Brand")).isEmpty());
    Open();
    tasks->UpdateFoodNamesWithQLAndBrandFix();
    // Taken after the first run, when the names already carry qualifiers. The second run has to
    // strip and rebuild them to the same text instead of adding another.
    const QStringList once = Everything(StudyPath(), "DocFoods");
    Open();
    tasks->UpdateFoodNamesWithQLAndBrandFix();

    // One entry means the column was appended once. 10 is the text type, printed with its size,
    // and 4 a long integer.
    EXPECT_EQ(StudyColumnsNamed(QStringLiteral("Brand")), QStringList{QStringLiteral("Brand|10|255")});
    // Asked for as "FDDname" and found as "FDDName": the case-blind comparison in the helper
    // matters here.
    EXPECT_EQ(StudyColumnsNamed(QStringLiteral("FDDname")), QStringList{QStringLiteral("FDDName|10|255")});
    EXPECT_EQ(StudyColumnsNamed(QStringLiteral("InterviewQuestion")),
              QStringList{QStringLiteral("InterviewQuestion|4|-")});
    EXPECT_EQ(Everything(StudyPath(), "DocFoods"), once);
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT FoodName FROM DocFoods ORDER BY SeqNo")),
              (QStringList{QStringLiteral("Milk,Cow,<-cups skim milk->::Pauls"),
                           QStringLiteral("Bread,White,<-toasted->")}));
}

// The row that fails is added after one that can be written, so a step without a transaction
// around the whole walk would leave "Bread,White" changed.
TEST_F(LocalFoodSteps, AnErrorInsideStep2aLeavesEveryNameAsItWas)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    AddRows(StudyPath(), record,
            {{QStringLiteral("Bread,White"), QStringLiteral("1 slice"), QStringLiteral("toasted")},
             {QStringLiteral("Milk,Cow::Pauls"), QStringLiteral("1 cup"), QStringLiteral("2 cups skim milk")}});
    // The name holds "Pauls" before and after qualifying, so any update of that row is refused.
    // ABORT undoes just the failing statement and leaves the transaction open, so taking back
    // earlier rows is up to the step.
    SessionTest::RawStatement(StudyPath(), "CREATE TRIGGER refuse_milk BEFORE UPDATE ON DocFoods "
                                           "WHEN instr(NEW.FoodName, 'Pauls') > 0 "
                                           "BEGIN SELECT RAISE(ABORT, 'cx:3315:DocFoods.FoodName'); END;");
    const QStringList before = Rows(StudyPath(), QStringLiteral("SELECT FoodName, Qty, Reserved5 FROM DocFoods"));
    Open();
    EXPECT_THROW(tasks->UpdateFoodNamesWithQLAndBrandFix(), CxError);

    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT FoodName, Qty, Reserved5 FROM DocFoods")), before);
    // The two columns exist after the error, since the query can name them, but they are blank for
    // both rows.
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT FDDname, Brand FROM DocFoods")),
              (QStringList{QStringLiteral("|"), QStringLiteral("|")}));
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 0);
}

// ---- Step 2b

TEST_F(LocalFoodSteps, EveryDistinctNameBecomesOneLocalFoodItsRowsPointAt)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    // The fifth value is a row's old pointer, data source and food id joined by a colon. The third
    // row starts on 7:1234 and must end on its new local food; the first two differ in case alone
    // and must share one.
    AddRows(StudyPath(), record,
            {{QStringLiteral("Apple,Raw")},
             {QStringLiteral("apple,raw")},
             {QStringLiteral("Milk,Cow,<-cups skim milk->::Pauls"), QString(), QString(), QString(),
              QStringLiteral("7:1234")},
             {QString()}});
    Open();
    tasks->CreateLocalFoodsFromDocFoodDescriptions();

    // The template, made from "Recipe" with the id asked for; a template is based on itself.
    EXPECT_EQ(Rows(LocalFoodsPath(), QStringLiteral("SELECT ID, FolderID, DocType, BasedOnTemplateID FROM Documents "
                                                    "WHERE Name='FDDFood'")),
              QStringList{QStringLiteral("20|1|1|20")});
    const QStringList made = LocalFoodsIn(QStringLiteral("FDDFoods"));
    // Two local foods from three named rows. The assertion guards the indexing below.
    ASSERT_EQ(made.size(), 2) << made.join(QLatin1Char(',')).toStdString();
    // Compared in lower case because either spelling may have been read first and so have named
    // the local food.
    EXPECT_EQ(made[0].toLower(), QStringLiteral("apple,raw"));
    EXPECT_EQ(made[1], QStringLiteral("Milk,Cow,<-cups skim milk->::Pauls"));
    // The new food is based on the FDDFood template checked above, not on Recipe.
    EXPECT_EQ(Value(LocalFoodsPath(), QStringLiteral("SELECT BasedOnTemplateID FROM Documents WHERE Name=") +
                                          Quoted(made[1])),
              QStringLiteral("20"));

    const QString apple = LocalFoodId(made[0]);
    const QString milk = LocalFoodId(made[1]);
    // The two names sort alike: the one read first made the local food and
    // keeps its revision; the other found it and takes the local foods' revision.
    const QString revision = QString::number(tasks->LocalFoodsDB()->version());
    const QStringList rows = Pointers(record);
    ASSERT_EQ(rows.size(), 4);
    // The row whose spelling equals the local food's name is the one that made it. The "|" closes
    // the name, so a longer name with the same beginning would not match.
    const int maker = rows[0].startsWith(made[0] + QLatin1Char('|')) ? 0 : 1;
    EXPECT_EQ(rows[maker], made[0] + QStringLiteral("|80|") + apple + QLatin1Char('|'));
    // The name is cut off before comparing, because this row keeps its own spelling and only its
    // pointer is the same.
    EXPECT_EQ(rows[1 - maker].section(QLatin1Char('|'), 1), QStringLiteral("80|") + apple + QLatin1Char('|') + revision);
    // The old pointer has been replaced, and the revision is blank as for any row that made its
    // local food.
    EXPECT_EQ(rows[2], QStringLiteral("Milk,Cow,<-cups skim milk->::Pauls|80|") + milk + QLatin1Char('|'));
    EXPECT_EQ(rows[3], QStringLiteral("|||"));
    // Three and not four: the row without a name is not part of the walk.
    EXPECT_EQ(progress.maxima, QList<int32_t>{3});
    EXPECT_EQ(progress.increments, 3);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

TEST_F(LocalFoodSteps, ARowAlreadyOnItsLocalFoodIsLeftAndAnyOtherIsRewrittenWithTheRevision)
{
    // This helper files the food outside FDDFoods, so the test also shows that the search by name
    // is not limited to that folder.
    const int32_t bread = AddLocalFood(QStringLiteral("Bread,White"));
    const QString id = QString::number(bread);
    const int32_t record = AddRecord(QStringLiteral("12345"));
    // In order: the right pointer, another data source with the right id, the right data source
    // with a wrong id (the digit 9 appended), and no pointer at all.
    AddRows(StudyPath(), record,
            {{QStringLiteral("Bread,White"), QString(), QString(), QString(), QStringLiteral("80:") + id},
             {QStringLiteral("Bread,White"), QString(), QString(), QString(), QStringLiteral("7:") + id},
             {QStringLiteral("bread,white"), QString(), QString(), QString(), QStringLiteral("80:") + id + "9"},
             {QStringLiteral("Bread,White")}});
    // Gives all four rows a known revision. The first still has its 3 at the end, which shows it
    // was not rewritten; the other three take the revision of the local foods.
    Study(QStringLiteral("UPDATE DocFoods SET FoodDSRevision=3"));
    Open();
    const QString revision = QString::number(tasks->LocalFoodsDB()->version());
    tasks->CreateLocalFoodsFromDocFoodDescriptions();

    // The third row is still spelt "bread,white": pointing it at the local food does not change
    // its name.
    EXPECT_EQ(Pointers(record), (QStringList{QStringLiteral("Bread,White|80|") + id + QStringLiteral("|3"),
                                             QStringLiteral("Bread,White|80|") + id + QLatin1Char('|') + revision,
                                             QStringLiteral("bread,white|80|") + id + QLatin1Char('|') + revision,
                                             QStringLiteral("Bread,White|80|") + id + QLatin1Char('|') + revision}));
    // Found in any folder: no new local food.
    EXPECT_TRUE(LocalFoodsIn(QStringLiteral("FDDFoods")).isEmpty());
}

TEST_F(LocalFoodSteps, ASecondRunMakesLocalFoodsOnlyForNewNames)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    AddRows(StudyPath(), record, {{QStringLiteral("Apple,Raw")}, {QStringLiteral("Bread,White")}});
    Open();
    tasks->CreateLocalFoodsFromDocFoodDescriptions();
    const QStringList first = Pointers(record);
    // One name that is new and one that differs from an existing local food in case alone, so the
    // second run should make one food and find the other.
    AddRows(StudyPath(), record, {{QStringLiteral("Cheese,Cheddar")}, {QStringLiteral("apple,raw")}});
    Open();
    tasks->CreateLocalFoodsFromDocFoodDescriptions();

    EXPECT_EQ(LocalFoodsIn(QStringLiteral("FDDFoods")),
              (QStringList{QStringLiteral("Apple,Raw"), QStringLiteral("Bread,White"), QStringLiteral("Cheese,Cheddar")}));
    // The template and the folder of the first run are used again rather than made a second time.
    EXPECT_EQ(Rows(LocalFoodsPath(), QStringLiteral("SELECT ID FROM Documents WHERE Name='FDDFood'")),
              QStringList{QStringLiteral("20")});
    EXPECT_EQ(Rows(LocalFoodsPath(), QStringLiteral("SELECT ID FROM Folders WHERE Name='FDDFoods'")).size(), 1);
    const QStringList second = Pointers(record);
    // Rows that already point at their local food keep their blank revision; they are not given
    // the current one as a newly matched row is.
    EXPECT_EQ(second.mid(0, 2), first);
    // Made in this run, so its revision is blank. The last row found a food that existed and
    // carries the revision.
    EXPECT_EQ(second[2], QStringLiteral("Cheese,Cheddar|80|") + LocalFoodId(QStringLiteral("Cheese,Cheddar")) +
                             QLatin1Char('|'));
    EXPECT_EQ(second[3], QStringLiteral("apple,raw|80|") + LocalFoodId(QStringLiteral("Apple,Raw")) +
                             QLatin1Char('|') + QString::number(tasks->LocalFoodsDB()->version()));
}

TEST_F(LocalFoodSteps, NamesThatCannotNameALocalFoodLeaveTheirRowsAsTheyWere)
{
    // 5 and 96 characters make 101, one more than a document's name may have.
    const QString tooLong = QStringLiteral("Soup,") + QString(96, QLatin1Char('x'));
    const int32_t record = AddRecord(QStringLiteral("12345"));
    // The first and third names differ by a trailing blank. The overlong one has an old pointer,
    // 7:5, which must survive, and the last consists of blanks alone.
    AddRows(StudyPath(), record,
            {{QStringLiteral("Apple,Raw ")}, {tooLong, QString(), QString(), QString(), QStringLiteral("7:5")},
             {QStringLiteral("Apple,Raw")}, {QStringLiteral("   ")}});
    Open();
    tasks->CreateLocalFoodsFromDocFoodDescriptions();

    // As the documents table keeps it: without the trailing blank, found by both rows.
    EXPECT_EQ(LocalFoodsIn(QStringLiteral("FDDFoods")), QStringList{QStringLiteral("Apple,Raw")});
    const QString apple = LocalFoodId(QStringLiteral("Apple,Raw"));
    const QStringList rows =
        Rows(StudyPath(), QStringLiteral("SELECT fooddsid, FoodID FROM DocFoods WHERE Id=%1 ORDER BY SeqNo").arg(record));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("80|") + apple, QStringLiteral("7|5"), QStringLiteral("80|") + apple,
                                 QStringLiteral("|")}));
    // The count is 1 for the overlong name. The row of blanks is left alone too but is not
    // reported.
    EXPECT_EQ(boxes.Count(QStringLiteral("1 food names cannot name a local food: they are longer than 100 "
                                         "characters or hold control characters. Their rows were left as they were.")),
              1)
        << boxes.All().toStdString();
}

TEST_F(LocalFoodSteps, ATemplateIdTakenAlreadyGivesTheTemplateAnother)
{
    // Occupies id 20, the one the template gets in the tests above, with an ordinary document.
    LocalFoods(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                              "VALUES (20, 'Soup', 3, 11, 1)"));
    AddRows(StudyPath(), AddRecord(QStringLiteral("12345")), {{QStringLiteral("Apple,Raw")}});
    Open();
    tasks->CreateLocalFoodsFromDocFoodDescriptions();

    const QStringList made = Rows(LocalFoodsPath(), QStringLiteral("SELECT ID, FolderID FROM Documents WHERE "
                                                                   "Name='FDDFood'"));
    ASSERT_EQ(made.size(), 1);
    // The id is the part before the "|". Which other id is given does not matter, so the test just
    // rules out 20.
    EXPECT_NE(made[0].section(QLatin1Char('|'), 0, 0), QStringLiteral("20"));
    // The template still goes into folder 1, as when it gets its usual id.
    EXPECT_EQ(made[0].section(QLatin1Char('|'), 1), QStringLiteral("1"));
    EXPECT_EQ(LocalFoodsIn(QStringLiteral("FDDFoods")), QStringList{QStringLiteral("Apple,Raw")});
}

TEST_F(LocalFoodSteps, Step2bWithoutLocalFoodsSaysSoAndChangesNothing)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    AddRows(StudyPath(), record, {{QStringLiteral("Apple,Raw")}});
    // Removed before the helper calls Open(), so the step meets a study with no local foods beside
    // it.
    QFile::remove(LocalFoodsPath());
    ExpectStep2bRefused(record,
                        QStringLiteral("Step 2b: Convert interview food descriptions to local foods needs the local "
                                       "foods database \"QUELTFoods.CXB\" beside the study database. Nothing was "
                                       "changed."));
}

TEST_F(LocalFoodSteps, Step2bRefusesLocalFoodsWithoutADataSourceId)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    AddRows(StudyPath(), record, {{QStringLiteral("Apple,Raw")}});
    // The file is there but has no id that a row could carry as its data source, so pointing rows
    // at it would be meaningless. The step must notice this before it makes its template or
    // folder.
    LocalFoods(QStringLiteral("UPDATE Properties SET PublishID=Null"));
    ExpectStep2bRefused(record,
                        QStringLiteral("Step 2b: Convert interview food descriptions to local foods needs the local "
                                       "foods database \"QUELTFoods.CXB\" to be published as a data source. Nothing "
                                       "was changed."));
}

TEST_F(LocalFoodSteps, Step2bWithoutATemplateToMakeOneFromSaysSoAndChangesNothing)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    AddRows(StudyPath(), record, {{QStringLiteral("Apple,Raw")}});
    // FDDFood is made from Recipe. With that gone and no FDDFood yet, the step has nothing to
    // start from.
    LocalFoods(QStringLiteral("DELETE FROM Documents WHERE Name='Recipe'"));
    ExpectStep2bRefused(record,
                        QStringLiteral("No local documents template has been specified. This must be specified first."));
}

// With the error handlers on, a refused save is told in a box and costs one food. The failing name
// is the middle one, so both the row before and the row after it show that the walk went on.
TEST_F(LocalFoodSteps, ALocalFoodThatFailsToSaveLeavesItsRowsAndTheWalkGoesOn)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    AddRows(StudyPath(), record,
            {{QStringLiteral("Apple,Raw")},
             {QStringLiteral("Bread,Burnt"), QString(), QString(), QString(), QStringLiteral("7:5")},
             {QStringLiteral("Cheese,Cheddar")}});
    // Refuses the insert of this one document; the template, the folder and the other foods can
    // still be saved.
    SessionTest::RawStatement(LocalFoodsPath(), "CREATE TRIGGER refuse_burnt BEFORE INSERT ON Documents "
                                                "WHEN instr(NEW.Name, 'Burnt') > 0 "
                                                "BEGIN SELECT RAISE(ABORT, 'cx:3315:Documents.Name'); END;");
    Open();
    tasks->CreateLocalFoodsFromDocFoodDescriptions();

    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to save Bread,Burnt.")), 1) << boxes.All().toStdString();
    EXPECT_EQ(LocalFoodsIn(QStringLiteral("FDDFoods")),
              (QStringList{QStringLiteral("Apple,Raw"), QStringLiteral("Cheese,Cheddar")}));
    const QStringList rows = Pointers(record);
    EXPECT_EQ(rows[0], QStringLiteral("Apple,Raw|80|") + LocalFoodId(QStringLiteral("Apple,Raw")) + QLatin1Char('|'));
    // The row keeps its old pointer 7:5: it is not pointed at a food that was not saved.
    EXPECT_EQ(rows[1], QStringLiteral("Bread,Burnt|7|5|"));
    EXPECT_EQ(rows[2],
              QStringLiteral("Cheese,Cheddar|80|") + LocalFoodId(QStringLiteral("Cheese,Cheddar")) + QLatin1Char('|'));
}

// The same trigger as in the test before, but with the handlers off the refused save raises and
// ends the step. By then it has already made the template, the folder and a first local food, and
// all of it has to go.
TEST_F(LocalFoodSteps, AnErrorInsideStep2bLeavesBothDatabasesAsTheyWere)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    AddRows(StudyPath(), record, {{QStringLiteral("Apple,Raw")}, {QStringLiteral("Bread,Burnt")}});
    SessionTest::RawStatement(LocalFoodsPath(), "CREATE TRIGGER refuse_burnt BEFORE INSERT ON Documents "
                                                "WHEN instr(NEW.Name, 'Burnt') > 0 "
                                                "BEGIN SELECT RAISE(ABORT, 'cx:3315:Documents.Name'); END;");
    // Both databases are recorded because the step writes to both, and undoing just one would
    // leave rows pointing at foods that no longer exist.
    const QStringList studyBefore = Everything(StudyPath(), "DocFoods");
    const QStringList localBefore = Everything(LocalFoodsPath(), "Documents") + Everything(LocalFoodsPath(), "Folders");
    Open();
    {
        // The block ends right after the call, so the handlers are on again for the rest of the
        // test.
        WithoutErrorHandlers raising;
        EXPECT_THROW(tasks->CreateLocalFoodsFromDocFoodDescriptions(), CxError);
    }
    // The task object goes first and the session's database is closed after it, so the comparison
    // reads what was really kept in the files.
    tasks.reset();
    session().CloseDB();

    // Neither the template, nor the folder, nor the first local food, nor its row.
    EXPECT_EQ(Everything(StudyPath(), "DocFoods"), studyBefore);
    EXPECT_EQ(Everything(LocalFoodsPath(), "Documents") + Everything(LocalFoodsPath(), "Folders"), localBefore);
}

// ---- Step 3d

TEST_F(LocalFoodSteps, LocalFoodsAreFiledByTheLastKeywordOfTheirDescription)
{
    // "Drink,Other,Can" is filed under Other although Can follows it. "Juice,Otherwise" is not,
    // since the whole keyword has to match; neither is the Milk row, whose "other" stands inside
    // the qualifier. "Tea,dk::Acme" goes by its description, without the brand.
    AddRows(StudyPath(), AddRecord(QStringLiteral("12345")),
            {{QStringLiteral("Bread,dk")},
             {QStringLiteral("Drink,Other,Can")},
             {QStringLiteral("Bread,White")},
             {QStringLiteral("Tea,dk::Acme")},
             {QStringLiteral("Milk,Cow,<-other kind->")},
             {QStringLiteral("Juice,Otherwise")}});
    // Ends in "dk" as well but lies in another folder, so it must neither move nor be counted.
    const int32_t soup = AddLocalFood(QStringLiteral("Soup,dk"));
    Open();
    tasks->CreateLocalFoodsFromDocFoodDescriptions();
    // Step 2b has used the same progress object; without the reset its maximum and increments
    // would be mixed into those checked below.
    progress = {};
    tasks->MoveFDDFoodsToSpecifiedFolder();

    EXPECT_TRUE(LocalFoodsIn(QStringLiteral("FDDFoods")).isEmpty());
    EXPECT_EQ(LocalFoodsIn(QStringLiteral("FDDFoods-DK")),
              (QStringList{QStringLiteral("Bread,dk"), QStringLiteral("Tea,dk::Acme")}));
    EXPECT_EQ(LocalFoodsIn(QStringLiteral("FDDFoods-Other")), QStringList{QStringLiteral("Drink,Other,Can")});
    EXPECT_EQ(LocalFoodsIn(QStringLiteral("FDDFoods-Std")),
              (QStringList{QStringLiteral("Bread,White"), QStringLiteral("Juice,Otherwise"),
                           QStringLiteral("Milk,Cow,<-other kind->")}));
    // Outside the four folders: not seen.
    EXPECT_EQ(Value(LocalFoodsPath(), QStringLiteral("SELECT FolderID FROM Documents WHERE ID=%1").arg(soup)),
              QStringLiteral("3"));
    // The six foods made by step 2b; the soup is not among them.
    EXPECT_EQ(progress.maxima, QList<int32_t>{6});
    EXPECT_EQ(progress.increments, 6);

    // A second run moves only what is in the wrong folder.
    const QString stdFolder = FolderIdOf(LocalFoodsPath(), QStringLiteral("FDDFoods-Std"));
    // Puts one food into the wrong folder by hand, so the second run has a single food to move
    // back while the others are already right.
    LocalFoods(QStringLiteral("UPDATE Documents SET FolderID=") + stdFolder + QStringLiteral(" WHERE Name='Bread,dk'"));
    const QStringList folders = Everything(LocalFoodsPath(), "Folders");
    Open();
    tasks->MoveFDDFoodsToSpecifiedFolder();
    EXPECT_EQ(LocalFoodsIn(QStringLiteral("FDDFoods-DK")),
              (QStringList{QStringLiteral("Bread,dk"), QStringLiteral("Tea,dk::Acme")}));
    // The target folders exist by now and have to be found, not made a second time.
    EXPECT_EQ(Everything(LocalFoodsPath(), "Folders"), folders);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

TEST_F(LocalFoodSteps, AnErrorInsideStep3dLeavesEveryLocalFoodWhereItWas)
{
    AddRows(StudyPath(), AddRecord(QStringLiteral("12345")),
            {{QStringLiteral("Bread,dk")}, {QStringLiteral("Drink,Other,Can")}, {QStringLiteral("Bread,White")}});
    Open();
    tasks->CreateLocalFoodsFromDocFoodDescriptions();
    // Both are closed before the trigger is put into the file by a separate statement, and Open()
    // below starts afresh with the trigger in place.
    tasks.reset();
    session().CloseDB();
    // Refuses the move of the Drink food, since filing is an update of its folder. The trigger
    // comes after step 2b because that step must succeed first.
    SessionTest::RawStatement(LocalFoodsPath(), "CREATE TRIGGER refuse_drink BEFORE UPDATE ON Documents "
                                                "WHEN instr(NEW.Name, 'Drink') > 0 "
                                                "BEGIN SELECT RAISE(ABORT, 'cx:3315:Documents.Name'); END;");
    // Recorded when the three foods still lie in FDDFoods and the folders for DK, Other and Std do
    // not exist yet.
    const QStringList before = Everything(LocalFoodsPath(), "Documents") + Everything(LocalFoodsPath(), "Folders");
    Open();
    // The handlers are on here, and the error still reaches the caller, unlike a refused save in
    // step 2b.
    EXPECT_THROW(tasks->MoveFDDFoodsToSpecifiedFolder(), CxError);
    tasks.reset();
    session().CloseDB();

    // Bread,dk was moved before the error: it is back, and the new folders are gone.
    EXPECT_EQ(Everything(LocalFoodsPath(), "Documents") + Everything(LocalFoodsPath(), "Folders"), before);
}

TEST_F(LocalFoodSteps, Step3dWithoutLocalFoodsSaysSoAndChangesNothing)
{
    // No record is needed: the step works on the local foods alone and must stop at their absence.
    QFile::remove(LocalFoodsPath());
    Open();
    tasks->MoveFDDFoodsToSpecifiedFolder();
    EXPECT_EQ(boxes.Count(QStringLiteral("Step 3d: Move FDDFoods to specifiedFolder needs the local foods database")),
              1);
    // Opening a missing database could have created an empty one; the refusal must leave no file
    // behind.
    EXPECT_FALSE(QFile::exists(LocalFoodsPath()));
}

} // namespace
} // namespace the_local_food_steps_qualify_convert_and_file
