// The program started with a recall program's transfer file as its argument,
// on a database from the standard template with the shipped sample foods: the
// main window opens on the food record the file filled, its name and ID boxes,
// person pane and rows as the file says, modified and not saved.
#include "StartupTestSupport.h"
#include "../exchange/import/CastFiles.h"

#include "analysis/widgets/PersonInfo.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "editor/widgets/CiboluxCC1.h"
#include "editor/widgets/TransferFileImport.h"
#include "mainwin/MainWin.h"

#include <QComboBox>
#include <QLineEdit>

namespace a_transfer_file_named_at_start {
namespace {

using namespace StartupTest;
using namespace CastFiles;

class TransferFileAtStart : public StartupSandbox {
protected:
    void SetUp() override
    {
        StartupSandbox::SetUp();
        MainModule::SetLicenceAgreementAccepted(true);
        // The shipped sample foods beside the program, as an installation has them.
        QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Data/USDA SR28.CXS"),
                    ProgramFolder() + QStringLiteral("/Data/USDA SR28.CXS"));
        database_ = NewDatabase(QStringLiteral("Default.CXB"));
        GlobalX::SetDatabasePath(database_);
        GlobalX::SetDoNotShowStartWindow(true);
    }
    void TearDown() override
    {
        StartupSandbox::TearDown();
        // The loader installed the program's importer; the next test starts from the least one.
        SetTransferFileImport(nullptr);
    }
    static MainWin *LoadedMainWin()
    {
        return qobject_cast<MainWin *>(GlobalX::FindLoadedForm(QStringLiteral("MainWin")));
    }
    QString database_;
};

TEST_F(TransferFileAtStart, TheMainWindowOpensOnTheFilledRecordModifiedAndUnsaved)
{
    const QString recall = WorkPath(QStringLiteral("Recall 0042.CXV"));
    ASSERT_TRUE(Write(recall, Bytes(Version10({TextRow(QStringLiteral("ME"), QStringLiteral("Breakfast")),
                                               FoodRow(QStringLiteral("FT"), QStringLiteral("A12"),
                                                       QStringLiteral("Apple"), QStringLiteral("medium"),
                                                       QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("w"),
                                                       QStringLiteral("150")),
                                               TextRow(QStringLiteral("ME"), QStringLiteral("Lunch")),
                                               FoodRow(QStringLiteral("FT"), QStringLiteral("M3"),
                                                       QStringLiteral("Milk"), QStringLiteral("cup"),
                                                       QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("d"),
                                                       QStringLiteral("250"))},
                                              QStringLiteral("F\t34\t62.5\t168")),
                                     QStringLiteral("\r"))));
    ASSERT_TRUE(Start(QStringLiteral("cibolux"), {recall}).runMessageLoop) << AllBoxes().toStdString();
    EXPECT_TRUE(boxes.empty()) << AllBoxes().toStdString();

    MainWin *main = LoadedMainWin();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->DB()->DatabasePath(), database_) << "the kept database, as on a start without a file";
    CiboluxCC1 *doc = main->Doc();
    EXPECT_EQ(doc->NameBox()->text(), kName);
    EXPECT_EQ(doc->UserIDBox(0)->text(), kName);
    EXPECT_EQ(doc->PersonInfo()->findChild<QLineEdit *>(QStringLiteral("Age"))->text(), QStringLiteral("34"));
    EXPECT_EQ(doc->PersonInfo()->findChild<QLineEdit *>(QStringLiteral("Weight"))->text(), QStringLiteral("62.5"));
    EXPECT_EQ(doc->PersonInfo()->findChild<QLineEdit *>(QStringLiteral("PHeight"))->text(), QStringLiteral("168"));
    EXPECT_EQ(doc->PersonInfo()->findChild<QComboBox *>(QStringLiteral("Sex"))->currentText(), QStringLiteral("Female"));
    EXPECT_TRUE(doc->Dirty());
    EXPECT_TRUE(doc->isnew()) << "the import saves nothing";
    // The record a start opens on the standard template: a new food record.
    constexpr int32_t kFoodRecordTemplate = 10;
    EXPECT_EQ(doc->DocControl()->Doc()->BasedOnTemplateID(), kFoodRecordTemplate);

    FooditemsArrayCore &grid = doc->FoodItemsGrid()->Core();
    QStringList foods;
    QStringList meals;
    for (int32_t row = 1; row < grid.Model().Rows(); ++row) {
        if (!grid.FoodName(row).isEmpty())
            foods << grid.FoodName(row) + QStringLiteral(" / ") + grid.FindMealName(row);
    }
    EXPECT_EQ(foods, (QStringList{QStringLiteral("Apple [A12] / Breakfast"), QStringLiteral("Milk [M3] / Lunch")}));
}

} // namespace
} // namespace a_transfer_file_named_at_start
