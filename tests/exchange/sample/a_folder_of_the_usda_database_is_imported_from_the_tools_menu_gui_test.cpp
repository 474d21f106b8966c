// A folder of another program database imported as a user does it, on a
// database from the standard template: Tools > Import > From Cibolux Database,
// the build's "USDA SR28.CXB" chosen, "Fruits and Fruit Juices" ticked,
// Import. The import window runs its three tasks and closes without a word,
// the status line says what arrived; the library then shows the new folder,
// its foods under their own ids with their values and measures.
#include "ShippedSampleWindow.h"

#include "exchange/import/widgets/ImportFromCiboluxDatabaseFrm.h"
#include "exchange/import/widgets/ImportFromCiboluxDatabaseProgressDlg.h"
#include "mainwin/CommonDialog.h"
#include "ui/support/widgets/ProgressPane.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace usda_database_folder_import_gui_test {
namespace {

using namespace MainWinDocumentTest;

// The same text is looked up in the chooser, in the library tree and in the SQL below. It holds no
// apostrophe, so it can stand between single quotes in the query as it is.
const QString kFruit = QStringLiteral("Fruits and Fruit Juices");

class ImportingAFolderOfTheUsdaDatabase : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        // The runner answers in place of the file dialog, noting the title it was asked to show
        // and returning the path of the built database. SetRunner hands back the runner it
        // replaces, which is kept for TearDown.
        previous_ = CommonDialog::SetRunner([this](CommonDialog &d, bool, QWidget *) {
            openTitle_ = d.DialogTitle;
            return TestSupport::BinaryDir() + QStringLiteral("/exchange/sample/USDA SR28.CXB");
        });
        ShippedSampleWindow::SetUp();
    }
    void TearDown() override
    {
        // The installed lambda captures this fixture, so it must be taken out before the fixture
        // is destroyed.
        CommonDialog::SetRunner(previous_);
        ShippedSampleWindow::TearDown();
    }
    // Runs the query and returns one field of every row as text, in recordset order. No rows give
    // an empty list, so comparing with a one-item list also fails on a missing or a doubled row.
    QStringList Column(const QString &sql, const QString &field)
    {
        QStringList out;
        auto rs = window_->DB()->DBClass()->OpenRecordset(sql, 4);
        while (!rs->EOF_()) {
            out << rs->FValue(field).ToString();
            rs->MoveNext();
        }
        rs->CloseRS();
        return out;
    }

    CommonDialog::Runner previous_;
    QString openTitle_;
};

TEST_F(ImportingAFolderOfTheUsdaDatabase, TheFruitFolderArrivesWithItsFoodsUnderTheirOwnIds)
{
    QAction *command = Command(QStringLiteral("ImportFromCiboluxDatabaseCmd"));
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->isEnabled()) << "the importers offer the import";

    // The chooser: the fruit folder ticked, then Import.
    bool chose = false;
    // trigger() below does not return until the modal windows have closed, so their clicks and
    // readings are made from timers that fire while those windows run.
    QTimer chooser;
    chooser.setInterval(10);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto *form = qobject_cast<ImportFromCiboluxDatabaseFrm *>(QApplication::activeModalWidget());
        // Ticks before the chooser is up find no form and do nothing. After the first hit, chose
        // stops a later tick from clicking the check box again and clearing it.
        if (!form || chose)
            return;
        // Set before the clicks, because a click can process events and let this timer fire again
        // inside itself.
        chose = true;
        const QList<QListWidgetItem *> items = form->ImportFromFolders()->findItems(kFruit, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        QListWidget *list = form->ImportFromFolders();
        // Scrolled into view first: visualItemRect is in viewport coordinates, and a click outside
        // the viewport would miss the row.
        list->scrollToItem(items.first());
        const QRect rect = list->visualItemRect(items.first());
        // Aims at the check box, half a row height in from the left edge: a row 20 pixels high is
        // clicked 10 pixels in. A click on the text would select the row without ticking it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + rect.height() / 2, rect.center().y()));
        EXPECT_TRUE(form->ImportCmd()->isEnabled());
        QTest::mouseClick(form->ImportCmd(), Qt::LeftButton);
    });
    // What the import window shows while it runs.
    QString caption;
    QStringList labels;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<ImportFromCiboluxDatabaseProgressDlg *>(QApplication::activeModalWidget());
        // Until some label is visible the list stays empty and the next tick tries again; the
        // first tick that finds labels is the one kept.
        if (!dialog || !labels.isEmpty())
            return;
        caption = dialog->windowTitle();
        // Looks at rows 0 to 7 and skips absent or hidden labels, so a fourth visible task among
        // them would fail the comparison below.
        for (int row = 0; row < 8; ++row)
            if (QLabel *label = dialog->Progress()->ProgressLabel(row); label && label->isVisible())
                labels << label->text();
    });
    chooser.start();
    watch.start();
    // Must exist before the trigger: it answers message boxes with OK and records them, so an
    // unexpected box shows up in the check on said.
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    command->trigger();
    chooser.stop();
    watch.stop();

    EXPECT_EQ(openTitle_, QStringLiteral("Import From Cibolux Database"));
    EXPECT_TRUE(chose);
    EXPECT_EQ(caption, QStringLiteral("Importing"));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Finding document to import"), QStringLiteral("Creating folders"),
                                   QStringLiteral("Importing documents")}));
    QStringList said;
    for (const GlobalX::ComposedMessage &box : boxes.boxes)
        said << CommonTest::FlatText(box.text);
    EXPECT_EQ(said, QStringList()) << "a finished copy says nothing";
    // The 360 foods and the template they are based on.
    EXPECT_EQ(window_->StatusMsg(), QStringLiteral("Imported 361 documents and 1 new folder from USDA SR28."))
        << "the status line says what arrived";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "both windows have closed";

    // The library shows the folder and its foods.
    auto *tree = window_->View()->Folders()->findChild<QTreeWidget *>();
    auto *list = window_->View()->Documents()->findChild<QListWidget *>();
    ASSERT_TRUE(tree && list);
    // The search is recursive because the folder need not be at the top level of the tree.
    const QList<QTreeWidgetItem *> found = tree->findItems(kFruit, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << "the library lists the new folder";
    tree->scrollToItem(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
    ShowListNow(window_->View()->Documents());
    // One fewer than the 361 in the status line, which also counts the template.
    EXPECT_EQ(list->count(), 360);

    // The folder's ID is looked up by name and kept as text, ready to be appended to the queries
    // below.
    const QString folder =
        Column(QStringLiteral("SELECT ID FROM Folders WHERE Name='") + kFruit + QLatin1Char('\''), QStringLiteral("ID"))
            .value(0);
    EXPECT_EQ(Column(QStringLiteral("SELECT Count(*) AS n, Min(ID) AS lo, Max(ID) AS hi FROM Documents WHERE FolderID=") +
                         folder,
                     QStringLiteral("n")),
              QStringList{QStringLiteral("360")});
    // The lowest and highest IDs show that the foods kept their own numbers; the count alone would
    // also pass if they had been renumbered.
    EXPECT_EQ(Column(QStringLiteral("SELECT Min(ID) AS lo FROM Documents WHERE FolderID=") + folder, QStringLiteral("lo")),
              QStringList{QStringLiteral("9001")});
    EXPECT_EQ(Column(QStringLiteral("SELECT Max(ID) AS hi FROM Documents WHERE FolderID=") + folder, QStringLiteral("hi")),
              QStringList{QStringLiteral("43382")});
    EXPECT_EQ(Column(QStringLiteral("SELECT Name FROM Documents WHERE ID=9003"), QStringLiteral("Name")),
              QStringList{QStringLiteral("Apples,raw,with skin")});
    const QStringList protein = Column(QStringLiteral("SELECT Value FROM DocNutrients WHERE ID=9003 AND Nutrient=3"),
                                       QStringLiteral("Value"));
    // Fatal, because first() on an empty list is not allowed.
    ASSERT_EQ(protein.size(), 1);
    // Compared as a float, so the check does not depend on how the stored value is written out as
    // text.
    EXPECT_FLOAT_EQ(protein.first().toFloat(), 0.26f);
    EXPECT_EQ(Column(QStringLiteral("SELECT EPWeight FROM DocMeasures WHERE ID=9003 AND Measure='medium (3\" dia)'"),
                     QStringLiteral("EPWeight")),
              QStringList{QStringLiteral("182")});
}

} // namespace
} // namespace usda_database_folder_import_gui_test
