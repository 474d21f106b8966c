// The older conversion of recorded food names to local foods: the local foods
// are documents of the study database itself, each given a base food of an
// installed data source (31 in a Skarn study, 7 elsewhere, 31 winning in a
// Quelt study) and filed by its name and base food; rows point at them by id
// alone. A second run changes nothing, and an error leaves the study as it was.
#include "StudyDatabase.h"

#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/StandardMeasures.h"
#include "tests/common/PrintQString.h"
#include "tests/datasources/DataSourceTestSupport.h"

namespace the_older_conversion_makes_local_foods {
namespace {

using namespace StudyTest;

class OlderConversion : public StudyDatabase {
protected:
    void SetUp() override
    {
        StudyDatabase::SetUp();
        // Study databases are told by their file names only with the extended features.
        MainModule::ExtendedFeaturesOn = true;
        InstallDataSourceServices();
        // Every food a local food may stand for maps to a food of its own, so
        // that the map-to food tells which base food was taken.
        DataSourceTest::Builder base(7, QStringLiteral("Base foods"));
        base.Add(QStringLiteral("Milk"), 1).Value(0, 100.0f).mapTo = QStringLiteral("7:101");
        base.Add(QStringLiteral("Milk,Skim"), 4).Value(0, 100.0f).Hidden().mapTo = QStringLiteral("7:104");
        base.Add(QStringLiteral("Apple,Raw"), 5).Value(0, 100.0f).mapTo = QStringLiteral("7:105");
        base.Add(QStringLiteral("Bread,White"), 6).Value(0, 100.0f).mapTo = QStringLiteral("7:9");
        base.Add(QStringLiteral("Bread,dk"), 7).Value(0, 100.0f);
        base.Add(QStringLiteral("Pear,Asian"), 8).Value(0, 100.0f).mapTo = QStringLiteral("7:108");
        base.Add(QStringLiteral("Bread,Generic"), 9).Value(0, 100.0f).Measure(QStringLiteral("slice"), 30.0f);
        for (const int32_t id : {101, 104, 105, 108})
            base.Add(QStringLiteral("Base %1").arg(id), id).Value(0, 100.0f);
        base.WriteTo(folder.path(), QStringLiteral("Base foods.CXS"));
        DataSourceTest::Builder study(31, QStringLiteral("Study foods"));
        study.Add(QStringLiteral("Bread,White"), 40).Value(0, 100.0f).mapTo = QStringLiteral("31:41");
        study.Add(QStringLiteral("Bread,Study"), 41).Value(0, 100.0f).Measure(QStringLiteral("slice"), 35.0f);
        study.Add(QStringLiteral("Milk"), 50).Value(0, 100.0f).mapTo = QStringLiteral("31:150");
        study.Add(QStringLiteral("Milk,Skim"), 51).Value(0, 100.0f).mapTo = QStringLiteral("31:151");
        for (const int32_t id : {150, 151})
            study.Add(QStringLiteral("Study base %1").arg(id), id).Value(0, 100.0f);
        study.WriteTo(folder.path(), QStringLiteral("Study foods.CXS"));
    }
    void TearDown() override
    {
        StudyDatabase::TearDown();
        MainModule::ExtendedFeaturesOn = false;
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
    }

    static QString Quoted(const QString &text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }
    // Every update of a DocFoods row of the file is noted by its SeqNo.
    static void NoteRowUpdates(const QString &path)
    {
        SessionTest::RawStatement(path, "CREATE TABLE lf_updates (SeqNo INTEGER);");
        SessionTest::RawStatement(path, "CREATE TRIGGER lf_note AFTER UPDATE ON DocFoods "
                                        "BEGIN INSERT INTO lf_updates VALUES (NEW.SeqNo); END;");
    }
    // Name|folder|CalcMethod|MapTo of the study's local foods (the documents
    // based on "FDDFood", which is based on itself), by name.
    QStringList LocalFoods(const QString &path)
    {
        return Rows(path, QStringLiteral("SELECT d.Name, f.Name, d.CalcMethod, d.MapTo FROM Documents AS d INNER JOIN "
                                         "Folders AS f ON d.FolderID=f.ID WHERE d.BasedOnTemplateID=20 AND d.ID<>20 "
                                         "ORDER BY d.Name"));
    }
    QString LocalFoodId(const QString &path, const QString &name)
    {
        const QStringList ids = Rows(path, QStringLiteral("SELECT ID FROM Documents WHERE Name=") + Quoted(name));
        return ids.isEmpty() ? QString() : ids.first();
    }
    QStringList Whole(const QString &path)
    {
        return Rows(path, QStringLiteral("SELECT * FROM Documents")) + Rows(path, QStringLiteral("SELECT * FROM Folders")) +
               Rows(path, QStringLiteral("SELECT * FROM DocFoods")) + Rows(path, QStringLiteral("SELECT * FROM DocMeasures"));
    }
    // The folder, method and map-to food of the local food that the older
    // conversion makes for the one row of a new study of that file name.
    QString LocalFoodMadeIn(const QString &file, const FoodRow &row)
    {
        const QString path = folder.Path(file);
        EXPECT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path));
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const int32_t record = AddDocument(path, QStringLiteral("12345"));
        AddRows(path, record, {row});
        {
            DBClass other;
            other.OpenDB2(path);
            PostInterviewProcessingTasks steps;
            steps.Init(other, nullptr);
            steps.CreateLocalFoodsFromDocFoodsFoodNamesXXX();
            EXPECT_FALSE(LocalFoodId(path, row.name).isEmpty()) << file.toStdString();
            EXPECT_EQ(Rows(path, QStringLiteral("SELECT fooddsid, FoodID FROM DocFoods WHERE Id=%1").arg(record)),
                      QStringList{QLatin1Char('|') + LocalFoodId(path, row.name)});
        }
        const QStringList made = LocalFoods(path);
        return made.size() == 1 ? made.first().section(QLatin1Char('|'), 1) : made.join(QLatin1Char(';'));
    }
};

TEST_F(OlderConversion, EachNameBecomesADocumentOfTheStudyFiledByItsNameAndBaseFood)
{
    const int32_t soup = AddDocument(StudyPath(), QStringLiteral("Soup,Home"), ProgramDatabase::MyDocumentsFolderId,
                                     kRecipeTemplate, 1);
    const QString soupId = QString::number(soup);
    const int32_t record = AddRecord(QStringLiteral("12345"));
    AddRows(StudyPath(), record,
            {{QStringLiteral("Apple,Raw")},
             {QStringLiteral("Bread,White"), QString(), QString(), QString(), QStringLiteral("7:6")},
             {QStringLiteral("apple,raw")},
             {QStringLiteral("Bread,dk")},
             {QStringLiteral("Drink,Other")},
             {QStringLiteral("Mystery stew")},
             {QStringLiteral("Soup,Home"), QString(), QString(), QString(), soupId},
             {QStringLiteral("Soup,Home"), QString(), QString(), QString(), QStringLiteral("7:") + soupId},
             {QStringLiteral("Soup,Home")}});
    NoteRowUpdates(StudyPath());
    Open();
    tasks->CreateLocalFoodsFromDocFoodsFoodNamesXXX();

    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT ID, FolderID, DocType FROM Documents WHERE Name='FDDFood'")),
              QStringList{QStringLiteral("20|1|1")});
    for (const char *name : {"FDDFoods", "FDDFoods-Std", "FDDFoods-Other", "FDDFoods-DK", "FDDFoods-Special", "DKFoods",
                             "OtherFoods", "Foods", "SpecialFoods"})
        EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT ID FROM Folders WHERE Name=") +
                                        Quoted(QString::fromLatin1(name)))
                      .size(),
                  1)
            << name;
    // A Quelt study: the study data source's bread wins over the row's own food.
    EXPECT_EQ(LocalFoods(StudyPath()),
              (QStringList{QStringLiteral("Apple,Raw|Foods|1|7:105"), QStringLiteral("Bread,dk|DKFoods|3|"),
                           QStringLiteral("Bread,White|Foods|1|31:41"), QStringLiteral("Drink,Other|OtherFoods|0|"),
                           QStringLiteral("Mystery stew|SpecialFoods|0|")}));
    const QString bread = LocalFoodId(StudyPath(), QStringLiteral("Bread,White"));
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT EPWeight FROM DocMeasures WHERE Measure='slice' AND Id=") + bread),
              QStringList{QStringLiteral("35")});

    const QString apple = LocalFoodId(StudyPath(), QStringLiteral("Apple,Raw"));
    EXPECT_EQ(Rows(StudyPath(),
                   QStringLiteral("SELECT FoodName, fooddsid, FoodID FROM DocFoods WHERE Id=%1 ORDER BY SeqNo").arg(record)),
              (QStringList{QStringLiteral("Apple,Raw||") + apple, QStringLiteral("Bread,White||") + bread,
                           QStringLiteral("apple,raw||") + apple,
                           QStringLiteral("Bread,dk||") + LocalFoodId(StudyPath(), QStringLiteral("Bread,dk")),
                           QStringLiteral("Drink,Other||") + LocalFoodId(StudyPath(), QStringLiteral("Drink,Other")),
                           QStringLiteral("Mystery stew||") + LocalFoodId(StudyPath(), QStringLiteral("Mystery stew")),
                           QStringLiteral("Soup,Home||") + soupId, QStringLiteral("Soup,Home||") + soupId,
                           QStringLiteral("Soup,Home||") + soupId}));
    // The row already on its document by id alone was not written.
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT SeqNo FROM lf_updates ORDER BY SeqNo")),
              (QStringList{"1", "2", "3", "4", "5", "6", "8", "9"}));
    EXPECT_EQ(progress.maxima, QList<int32_t>{9});
    EXPECT_EQ(progress.increments, 9);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();

    // A second run finds every document and writes nothing.
    Study(QStringLiteral("DELETE FROM lf_updates"));
    const QStringList first = Whole(StudyPath());
    Open();
    tasks->CreateLocalFoodsFromDocFoodsFoodNamesXXX();
    EXPECT_EQ(Whole(StudyPath()), first);
    EXPECT_TRUE(Rows(StudyPath(), QStringLiteral("SELECT SeqNo FROM lf_updates")).isEmpty());
}

TEST_F(OlderConversion, TheBaseFoodComesFromTheStudysDataSourceAndTheRowsOwnFood)
{
    const struct {
        const char *file;
        const char *name;
        const char *food; // the row's food before the run
        const char *made; // folder|CalcMethod|MapTo
    } cases[] = {
        {"study 1.CXB", "Bread,White", "", "Foods|1|7:9"},
        {"skarn 1.CXB", "Bread,White", "", "Foods|1|31:41"},
        {"skarn 2.CXB", "Apple,Raw", "", "SpecialFoods|0|"},
        {"quelt 1.CXB", "Apple,Raw", "", "Foods|1|7:105"},
        {"quelt 2.CXB", "Bread,White", "7:8", "Foods|1|31:41"},
        // The row's own food when the data source has none of the name, or the same.
        {"study 2.CXB", "Pear,Nashi", "7:8", "Foods|1|7:108"},
        {"study 3.CXB", "Apple,Raw", "7:5", "Foods|1|7:105"},
        // The row's food bears another name: the data source's food of the name.
        {"study 4.CXB", "Apple,Raw", "7:8", "Foods|1|7:105"},
        // The row's food bears the name too: the last visible one of the data
        // source, else the row's food.
        {"study 5.CXB", "Milk", "31:50", "Foods|1|7:101"},
        {"study 6.CXB", "Milk,Skim", "31:51", "Foods|1|31:151"},
        // A food that is not installed counts for nothing.
        {"study 7.CXB", "Stew", "7:99", "SpecialFoods|0|"},
        {"study 8.CXB", "Stew,dk", "", "DKFoods|0|"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.name);
        FoodRow row{QString::fromLatin1(c.name)};
        row.food = QString::fromLatin1(c.food);
        EXPECT_EQ(LocalFoodMadeIn(QString::fromLatin1(c.file), row), QString::fromLatin1(c.made));
    }
}

TEST_F(OlderConversion, ALocalFoodThatFailsToSaveLeavesItsRowAndARaisedErrorLeavesTheStudyAsItWas)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    AddRows(StudyPath(), record,
            {{QStringLiteral("Apple,Raw")},
             {QStringLiteral("Bread,Burnt"), QString(), QString(), QString(), QStringLiteral("7:5")},
             {QStringLiteral("Cheese,Cheddar")}});
    SessionTest::RawStatement(StudyPath(), "CREATE TRIGGER refuse_burnt BEFORE INSERT ON Documents "
                                           "WHEN instr(NEW.Name, 'Burnt') > 0 "
                                           "BEGIN SELECT RAISE(ABORT, 'cx:3315:Documents.Name'); END;");
    const QStringList before = Whole(StudyPath());
    Open();
    {
        // As with "-noerrh": the failed save raises.
        DebugMod::ErrorHandlersOn = false;
        struct Restore {
            ~Restore() { DebugMod::ErrorHandlersOn = true; }
        } restore;
        EXPECT_THROW(tasks->CreateLocalFoodsFromDocFoodsFoodNamesXXX(), CxError);
    }
    tasks.reset();
    session().CloseDB();
    // Neither the template, the folders, the first local food nor its row.
    EXPECT_EQ(Whole(StudyPath()), before);

    Open();
    tasks->CreateLocalFoodsFromDocFoodsFoodNamesXXX();
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to save Bread,Burnt.")), 1) << boxes.All().toStdString();
    EXPECT_EQ(LocalFoods(StudyPath()),
              (QStringList{QStringLiteral("Apple,Raw|Foods|1|7:105"), QStringLiteral("Cheese,Cheddar|SpecialFoods|0|")}));
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT fooddsid, FoodID FROM DocFoods ORDER BY SeqNo")),
              (QStringList{QLatin1Char('|') + LocalFoodId(StudyPath(), QStringLiteral("Apple,Raw")),
                           QStringLiteral("7|5"),
                           QLatin1Char('|') + LocalFoodId(StudyPath(), QStringLiteral("Cheese,Cheddar"))}));
}

TEST_F(OlderConversion, WithoutATemplateToMakeOneFromNothingIsDone)
{
    AddRows(StudyPath(), AddRecord(QStringLiteral("12345")), {{QStringLiteral("Apple,Raw")}});
    Study(QStringLiteral("DELETE FROM Documents WHERE Name='Recipe'"));
    const QStringList before = Whole(StudyPath());
    Open();
    tasks->CreateLocalFoodsFromDocFoodsFoodNamesXXX();
    EXPECT_EQ(boxes.Count(QStringLiteral("No local documents template has been specified. This must be specified "
                                         "first.")),
              1);
    tasks.reset();
    session().CloseDB();
    EXPECT_EQ(Whole(StudyPath()), before);
}

} // namespace
} // namespace the_older_conversion_makes_local_foods
