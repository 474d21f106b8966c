// The USDA release imported as a user does it, in developer mode on a database
// from the standard template: Tools > Import > From USDA Source Database, the
// release chosen by its FOOD_DES.txt; the import window runs its five steps
// and closes, says where it imported from, and the library then lists the
// food groups as folders holding their foods. A release with a line the
// import cannot use is refused as it is opened; an import that fails late
// takes back every step, and the library lists no folder of it.
#include "../../../document/KilledWriteChecks.h"
#include "ToolsMenuImport.h"

#include "common/ProgramFolders.h"
#include "data/access/MyDatabase.h"
#include "ui/support/widgets/ProgressPane.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

namespace importing_the_usda_release_gui_test {
namespace {

using namespace MainWinDocumentTest;

QString releaseFoods()
{
    return QStringLiteral(CX_FIXTURES_DIR "/usda-sr28/FOOD_DES.txt");
}

class ImportingTheUsdaRelease : public ToolsMenuImport {
protected:
    ImportingTheUsdaRelease() { chosen_ = releaseFoods(); }
};

TEST_F(ImportingTheUsdaRelease, TheFoodGroupsBecomeFoldersOfTheirFoods)
{
    QAction *command = Command(QStringLiteral("ImportFromUSDADatabaseCmd"));
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->isEnabled()) << "developer mode offers the import";

    // What the import window shows while it runs.
    QString caption;
    QStringList labels;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<StepImportDialog *>(QApplication::activeModalWidget()); dialog && labels.isEmpty()) {
            caption = dialog->windowTitle();
            for (int row = 0; row < 8; ++row)
                if (QLabel *label = dialog->Progress()->ProgressLabel(row); label && label->isVisible())
                    labels << label->text();
        }
    });
    watch.start();
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    command->trigger();
    watch.stop();
    const QStringList said = boxes.Texts();

    EXPECT_EQ(openTitle_, QStringLiteral("Import From USDA SR Database"));
    EXPECT_EQ(caption, QStringLiteral("Import USDA SR Database..."));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Creating folders"), QStringLiteral("Importing documents"),
                                   QStringLiteral("Importing nutrient profiles"), QStringLiteral("Importing measures"),
                                   QStringLiteral("Update enabled nutrients")}));
    EXPECT_EQ(said, QStringList{QStringLiteral("Finished importing from usda-sr28.")});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the import window has closed";
    EXPECT_EQ(QDir(Win32API::TempFolder()).entryList({QStringLiteral("usda-*")}, QDir::AllEntries), QStringList())
        << "the release's tables are gone from the temporary folder";

    auto *tree = window_->View()->Folders()->findChild<QTreeWidget *>();
    auto *list = window_->View()->Documents()->findChild<QListWidget *>();
    ASSERT_TRUE(tree && list);
    // The food groups are folders under "All Folders".
    const QList<QTreeWidgetItem *> groups =
        tree->findItems(QStringLiteral("Dairy and Egg Products"), Qt::MatchExactly | Qt::MatchRecursive);
    QTreeWidgetItem *dairy = groups.isEmpty() ? nullptr : groups.first();
    ASSERT_TRUE(dairy) << "the library lists the food groups";
    tree->scrollToItem(dairy);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(dairy).center());
    MainWinDocumentTest::ShowListNow(window_->View()->Documents());
    QStringList foods;
    for (int i = 0; i < list->count(); ++i)
        foods << list->item(i)->text();
    EXPECT_TRUE(foods.contains(QStringLiteral("Butter,salted"))) << foods.mid(0, 5).join(QLatin1Char(',')).toStdString();
}

// The values and measures are emptied before the release is read: a release
// with a table that holds nothing is refused as it is opened, by the file's
// name, and the database keeps every value and measure.
TEST_F(ImportingTheUsdaRelease, AReleaseWithAnEmptyTableIsRefusedByNameAndChangesNothing)
{
    QTemporaryDir release;
    ASSERT_TRUE(release.isValid());
    const std::pair<const char *, QByteArray> files[] = {
        {"FD_GROUP.txt", "~0100~^~Dairy and Egg Products~\r\n"},
        {"FOOD_DES.txt", "~01001~^~0100~^~Butter, salted~^~BUTTER,WITH SALT~^^^~Y~^^0^^6.38^^^\r\n"},
        {"NUT_DATA.txt", "~01001~^~203~^0.85^16^0.074^~1~^^^^^^^^^^^11/1976^\r\n"},
        {"WEIGHT.txt", QByteArray()},
    };
    for (const auto &[name, bytes] : files) {
        QFile f(release.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    chosen_ = release.filePath(QStringLiteral("FOOD_DES.txt"));
    window_->DB()->DBClass()->ExecuteSQL(
        QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight) VALUES (1, 'earlier', 7)"));
    window_->DB()->DBClass()->ExecuteSQL(QStringLiteral("INSERT INTO DocNutrients (Id, Nutrient, [Value]) VALUES (1, 3, 7)"));
    MyDatabase &db = *window_->DB()->DBClass()->DB();
    const auto count = [&](const char *table) {
        return db.LookupValue(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table), {}).ToDouble();
    };
    const double measures = count("DocMeasures");
    const double values = count("DocNutrients");
    const double documents = count("Documents");

    const QStringList said = ImportByCommand(QStringLiteral("ImportFromUSDADatabaseCmd"));
    EXPECT_EQ(said, QStringList{QStringLiteral("Unable to open ") + chosen_ + QStringLiteral(". The release's table ") +
                                release.filePath(QStringLiteral("WEIGHT.txt")) + QStringLiteral(" is empty.")});
    EXPECT_EQ(count("DocMeasures"), measures);
    EXPECT_EQ(count("DocNutrients"), values);
    EXPECT_EQ(count("Documents"), documents);
}

// The real release with one line spoilt: a food group without its name, a
// food description of 30 MB, a NUL for a digit of a nutrient code, a NUL in a
// food's name. Each is refused as the release is opened, naming the file and
// the line, and every table of the database stays as it was.
TEST_F(ImportingTheUsdaRelease, AReleaseWithALineTheImportCannotUseIsRefusedByFileAndLineAndChangesNothing)
{
    const QByteArray nul(1, '\0');
    const struct {
        const char *file;
        int line;
        QByteArray replacement;
        const char *why;
    } cases[] = {
        {"FD_GROUP.txt", 14, "~1400~^", "field 2 (FdGrp_Desc) is empty, and the import needs it"},
        {"FOOD_DES.txt", 5,
         "~01005~^~0100~^~" + QByteArray(30 * 1024 * 1024, 'c') + "~^~CHEESE,BRICK~^^^~Y~^^0^^6.38^4.27^8.79^3.87",
         "it runs on past 65536 bytes, longer than any line of the release's tables"},
        {"NUT_DATA.txt", 14552, "~01174~^~32" + nul + "~^28^0^^~4~^~NC~^^^^^^^^^^08/2010^",
         "field 2 (Nutr_No) is not a number"},
        {"FOOD_DES.txt", 2578,
         "~10103~^~1000~^~Pork, fresh, variety meats and by-products, heart, r" + nul +
             "w~^~PORK,FRSH,VAR MEATS&BY-PRODUCTS,HEART,RAW~^^^^^0^^6.25^4.27^9.02^3.87",
         "field 3 (Long_Desc) holds a control character"},
    };
    const QString database = window_->DB()->DBClass()->DB()->name();
    const QStringList before = KilledWriteChecks::EveryRow(database);
    ASSERT_FALSE(before.isEmpty());
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", line " + std::to_string(c.line));
        QTemporaryDir release;
        ASSERT_TRUE(release.isValid());
        ASSERT_NO_FATAL_FAILURE(ChooseTheReleaseWithALine(release, c.file, c.line, c.replacement));

        const QStringList said = ImportByCommand(QStringLiteral("ImportFromUSDADatabaseCmd"));
        EXPECT_EQ(said, QStringList{QStringLiteral("Unable to open %1. Line %2 of %3 is not in the form of the release's "
                                                   "tables: %4.")
                                        .arg(chosen_)
                                        .arg(c.line)
                                        .arg(release.filePath(QLatin1String(c.file)), QLatin1String(c.why))});
        EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(database)));
        EXPECT_EQ(QDir(Win32API::TempFolder()).entryList({QStringLiteral("usda-*")}, QDir::AllEntries), QStringList());
    }
}

// A step that fails late, for a cause no reader of the release can see (the
// database refuses to take the measures), takes back the folders, foods and
// values of the steps before it: every table is as it was, and the library
// lists no food group.
TEST_F(ImportingTheUsdaRelease, AnImportFailingLateTakesBackEveryStepAndTheLibraryShowsNothingOfIt)
{
    const QString database = window_->DB()->DBClass()->DB()->name();
    SessionTest::RawStatement(database,
                              "CREATE TRIGGER refused BEFORE INSERT ON DocMeasures BEGIN SELECT RAISE(ABORT, 'no room'); END");
    // The window refreshes after every import, and its session writes back
    // what it holds of the nutrients as it does: the tables as they stand
    // after such a refresh are the ones to compare.
    window_->RefreshDoc(true);
    const QStringList before = KilledWriteChecks::EveryRow(database);

    const QStringList said = ImportByCommand(QStringLiteral("ImportFromUSDADatabaseCmd"));
    ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Unable to finish \"Importing measures\"."))) << said[0].toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the import window has closed";
    EXPECT_EQ(window_->DB()->DBClass()->DB()->TransactionDepth(), 0);
    EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(database)));

    auto *tree = window_->View()->Folders()->findChild<QTreeWidget *>();
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->findItems(QStringLiteral("Dairy and Egg Products"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty())
        << "the library lists no folder of the import";
}

} // namespace
} // namespace importing_the_usda_release_gui_test
