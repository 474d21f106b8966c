// The USDA release imported as a user does it, in developer mode on a database
// from the standard template: Tools > Import > From USDA Source Database, the
// release chosen by its FOOD_DES.txt; the import window runs its five steps
// and closes, says where it imported from, and the library then lists the
// food groups as folders holding their foods.
#include "../../../mainwin/ShippedDatabaseWindow.h"

#include "common/ProgramFolders.h"
#include "common/diagnostics/DebugMod.h"
#include "exchange/import/widgets/FoodTableImportDialogs.h"
#include "mainwin/CommonDialog.h"
#include "dbcontrol/Importers.h"
#include "session/Importers.h"
#include "ui/support/widgets/ProgressPane.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QTreeWidget>

namespace importing_the_usda_release_gui_test {
namespace {

using namespace MainWinDocumentTest;

QString releaseFoods()
{
    return QStringLiteral(CX_FIXTURES_DIR "/usda-sr28/FOOD_DES.txt");
}

class ImportingTheUsdaRelease : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        // As at start-up: the dialogs are installed before the window opens.
        InstallImportDialogs();
        previous_ = CommonDialog::SetRunner([this](CommonDialog &d, bool, QWidget *) {
            openTitle_ = d.DialogTitle;
            return releaseFoods();
        });
        ShippedDatabaseWindow::SetUp();
        DebugMod::DeveloperMode = true;
        window_->RefreshCommandState();
    }
    void TearDown() override
    {
        DebugMod::DeveloperMode = false;
        CommonDialog::SetRunner(previous_);
        SetImporters(nullptr);
        SetFoodTableImporters(nullptr);
        ShippedDatabaseWindow::TearDown();
    }

    CommonDialog::Runner previous_;
    QString openTitle_;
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

    EXPECT_EQ(openTitle_, QStringLiteral("Import From USDA SR Database"));
    EXPECT_EQ(caption, QStringLiteral("Import USDA SR Database..."));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Creating folders"), QStringLiteral("Importing documents"),
                                   QStringLiteral("Importing nutrient profiles"), QStringLiteral("Importing measures"),
                                   QStringLiteral("Update enabled nutrients")}));
    QStringList said;
    for (const GlobalX::ComposedMessage &box : boxes.boxes)
        said << CommonTest::FlatText(box.text);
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

} // namespace
} // namespace importing_the_usda_release_gui_test
