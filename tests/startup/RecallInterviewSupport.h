// The recall interview's start-up tests share a study database: the developer's
// "24 hour recall.cxb" in the home folder, made from the standard template,
// with its "24 hour recall" record and the shipped sample foods beside it.
// The interviewer's keys go to whatever has the focus, and the walk from the
// start to the detail pass is one step of its own.
#pragma once

#include "StartupTestSupport.h"

#include "common/diagnostics/DebugMod.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/StandardMeasures.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/FooditemsArrayCore.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "editor/widgets/CiboluxCC1.h"
#include "foods/widgets/FoodList2.h"
#include "mainwin/MainWin.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <iostream>

namespace StartupTest {

class RecallInterviewSandbox : public StartupSandbox {
protected:
    using Column = FoodItemsGridCore::Column;
    static constexpr int32_t kFoodRecordTemplate = 10;

    void SetUp() override
    {
        StartupSandbox::SetUp();
        MainModule::SetLicenceAgreementAccepted(true);
        InstallDataSourceServices(); // as the program's start does
        home_ = Root() + QStringLiteral("/home");
        QDir().mkpath(home_);
        // An interview reads the data sources beside its database only: the
        // study keeps the shipped sample foods there.
        QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Data/USDA SR28.CXS"),
                    home_ + QStringLiteral("/USDA SR28.CXS"));
        previousHome_ = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home_));
        recall_ = home_ + QStringLiteral("/24 hour recall.cxb");
        ASSERT_TRUE(QFile::copy(TemplatePath(), recall_));
        QFile(recall_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        MakeRecallDocument();
    }
    void TearDown() override
    {
        StartupSandbox::TearDown();
        qputenv("HOME", previousHome_);
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
    }
    // The study's record "24 hour recall" in the folder "Documents".
    void MakeRecallDocument()
    {
        auto session = std::make_shared<DBClass>();
        session->OpenDB2(recall_);
        ASSERT_FALSE(session->iserror());
        QString folderName = QStringLiteral("Documents");
        int32_t folder = -1;
        session->FolderAddNew(folderName, folder, folderName, false);
        ASSERT_GT(folder, 0);
        {
            DocumentClass doc;
            doc.SetDB2(session);
            bool ok = false;
            doc.OpenDoc(kFoodRecordTemplate, true, true, ok);
            ASSERT_TRUE(ok);
            // A study's recall record shows its meals and the quick list the
            // interview is typed into; a negative width is a hidden column.
            VariantArray widths(VarType::Variant, 0, 17);
            const int32_t shown[] = {0, -200, -200, -200, -200, -200, -200, -900, 1500, -900, -200,
                                     2600, 3600, 1400, -200, -900, 2400};
            for (int32_t col = 0; col <= Column::Note; ++col)
                widths.Set(col + 1, Variant(shown[col]));
            doc.setDataProperty(QStringLiteral("FoodGridColWidths"), Variant(std::move(widths)));
            doc.setFolderID(folder);
            doc.SaveAs(QStringLiteral("24 hour recall"), folder, ok);
            ASSERT_TRUE(ok) << AllBoxes().toStdString() << " eh " << DebugMod::ErrorHandlersOn << " n " << boxes.size();
        }
        recallId_ = session->Default24HourRecall();
        ASSERT_NE(recallId_, -1);
        session->CloseDB();
    }
    static MainWin *LoadedMainWin()
    {
        return qobject_cast<MainWin *>(GlobalX::FindLoadedForm(QStringLiteral("MainWin")));
    }
    QString RecallPath() const { return recall_; }
    QString HomeFolder() const { return home_; }
    FooditemsArray *Grid() const { return LoadedMainWin()->Doc()->FoodItemsGrid(); }
    FooditemsArrayCore &Core() const { return Grid()->Core(); }
    QWidget *Prompt() const { return Grid()->findChild<QWidget *>(QStringLiteral("Prompt")); }
    QString Message() const
    {
        auto *label = Prompt()->findChild<QLabel *>(QStringLiteral("Msg"));
        return label && label->isVisible() ? label->text() : QString();
    }
    QString Info() const
    {
        auto *label = Prompt()->findChild<QLabel *>(QStringLiteral("InfoBox"));
        return label && label->isVisible() ? label->text() : QString();
    }
    // The captions of the shown buttons, button 0 first.
    QStringList Buttons() const
    {
        QStringList shown;
        for (QPushButton *b : Prompt()->findChildren<QPushButton *>())
            if (b->isVisible())
                shown << b->text();
        return shown;
    }
    // Waits for the bar to show a message that starts so.
    bool WaitForMessage(const QString &start, int ms = 3000)
    {
        return QTest::qWaitFor([&] { return Prompt()->isVisible() && Message().startsWith(start); }, ms);
    }
    bool WaitForInfo(const QString &start, int ms = 3000)
    {
        return QTest::qWaitFor([&] { return Prompt()->isVisible() && Info().startsWith(start); }, ms);
    }
    // Waits for the prompt bar to be rebuilt for the current cell.
    bool WaitForPrompt(int ms = 3000)
    {
        return QTest::qWaitFor([&] { return Core().Editor().IsPromptPlaced() && Prompt()->isVisible(); }, ms);
    }
    QPair<int32_t, int32_t> Cell() const { return {Core().Model().Row(), Core().Model().Col()}; }
    // What the interviewer sees, for a failure's message.
    std::string Trace(const QString &step) const
    {
        std::cerr << step.toStdString() << ": pass " << Core().RecallPass0() << " cell " << Cell().first << ","
                  << Cell().second << " bar " << Prompt()->isVisible() << " [" << Message().toStdString() << "] ["
                  << Info().toStdString() << "] " << Buttons().join(u'|').toStdString() << "\n";
        for (int32_t r = 1; r < Core().UsedRowCount(); ++r)
            std::cerr << "  " << r << ": " << Core().Model().TextMatrix(r, Column::Spare).toStdString() << " | "
                      << Core().MealName(r).toStdString() << " | " << Core().QuickCode(r).toStdString() << " | "
                      << Core().FoodName(r).toStdString() << " | "
                      << Core().Model().TextMatrix(r, Column::Quantity).toStdString() << "\n";
        return step.toStdString();
    }
    QWidget *KeyTarget() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : static_cast<QWidget *>(Grid()->Grid());
    }
    void Key(Qt::Key key) { QTest::keyClick(KeyTarget(), key); }
    // One key at a time to whatever has the focus, as the first key opens the
    // cell's text box.
    void Type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(KeyTarget(), c.toLatin1());
    }
    // The interviewer narrows the open Food cell's search word by word: the
    // typed words up to the last comma offer the food's last word, which Enter
    // takes; the list then holds the food itself, by its key.
    void NarrowTheSearchTo(const QString &words, const QString &lastWord, const QString &food, const QString &key)
    {
        auto *list = LoadedMainWin()->findChild<FoodList2 *>();
        ASSERT_NE(list, nullptr);
        Grid()->findChild<QLineEdit *>(QStringLiteral("FIGridEditCtrl"))->selectAll();
        Type(words);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->ListItem() == lastWord; }, 3000))
            << list->ListItem().toStdString();
        Key(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->foodid() == key; }, 3000)) << list->ListItem().toStdString();
        EXPECT_EQ(list->ListItem(), food);
    }
    // The record as the database now holds it: its stored pass and rows.
    void ExpectStoredRecord(int32_t pass, const QString &text) const
    {
        auto session = std::make_shared<DBClass>();
        session->OpenDB2(recall_);
        ASSERT_FALSE(session->iserror());
        DocumentClass doc;
        doc.SetDB2(session);
        bool ok = false;
        doc.OpenDoc(recallId_, false, true, ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(doc.DataProperty(QStringLiteral("RecallPass")).ToInt32(), pass);
        const Variant foods = doc.DataProperty(QStringLiteral("Foods"));
        QString rows;
        if (foods.IsArray())
            for (int32_t i = foods.Array().LBound(); i <= foods.Array().UBound(); ++i)
                rows += foods.Array().At(i).IsEmpty() || foods.Array().At(i).IsNull() ? QString()
                                                                                      : foods.Array().At(i).ToString();
        EXPECT_TRUE(rows.contains(text)) << rows.toStdString();
        session->CloseDB();
    }
    // From the program's start with "-interview -devenv" to the detail pass's
    // Food cell for the one food the respondent said, open for its search.
    void WalkToTheDetailPassFood(const QString &said)
    {
        ASSERT_TRUE(Start(QStringLiteral("cibolux"), {QStringLiteral("-interview"), QStringLiteral("-devenv")}).runMessageLoop)
            << AllBoxes().toStdString();
        MainWin *main = LoadedMainWin();
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->Doc()->IsInterviewMode());
        auto *toolbar = main->findChild<QToolBar *>(QStringLiteral("InterviewToolbar"));
        ASSERT_NE(toolbar, nullptr);
        EXPECT_TRUE(toolbar->isVisible());
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        // The record opens on its details, with the button that starts the interview.
        auto *start = main->Doc()->findChild<QPushButton *>(QStringLiteral("StartInterviewCmd"));
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return start->isVisible(); }, 2000));
        EXPECT_EQ(start->text(), QStringLiteral("Start Interview"));
        QTest::mouseClick(start, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->isVisible(); }, 2000));

        ASSERT_TRUE(WaitForMessage(QStringLiteral("First we will make a list of the foods you ate and drank yesterday.")))
            << Message().toStdString() << " prompt " << Prompt()->isVisible() << " grid " << Grid()->isVisible()
            << " pass " << Core().RecallPass() << " cell " << Core().Model().Row() << "," << Core().Model().Col()
            << " bar " << Core().Editor().PromptBar().Visible() << " msg " << Core().Editor().PromptBar().Message().toStdString()
            << " interview " << Core().IsInterviewMode();
        EXPECT_TRUE(Buttons().isEmpty());

        Type(said);
        Key(Qt::Key_Return);
        ASSERT_TRUE(WaitForMessage(QStringLiteral("Did you have anything else?"))) << Message().toStdString()
            << " row1 " << Core().Model().TextMatrix(1, Column::Description).toStdString() << " cell " << Core().Model().Row() << "," << Core().Model().Col() << " pass0 " << Core().RecallPass0();
        EXPECT_EQ(Buttons(), QStringList{QStringLiteral("No")});

        // F11 answers "No" to each forgotten-foods question in turn.
        const struct {
            int pass;
            const char *asks;
        } forgotten[] = {
            {2, "tea, coffee, soft drinks, milk or juice?"},
            {4, "beer, wines, spirits or other drinks?"},
            {8, "biscuits, ice cream, lollies, chocolate or other sweet foods?"},
            {16, "potato chips, nuts, crackers or other snack foods?"},
            {32, "fruits, vegetables or cheese?"},
            {64, "bread or bread rolls?"},
            {128, "vitamin, mineral or other supplements?"},
            {256, "anything else?"},
        };
        Key(Qt::Key_F11);
        for (const auto &f : forgotten) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return Core().RecallPass() == f.pass; }, 2000)) << f.pass;
            const QString question = QStringLiteral("In addition to the foods you have already told me about did you have ");
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return Prompt()->isVisible() &&
                           Message() == question + (f.pass == 256 ? QString() : QStringLiteral("any ")) +
                                            QString::fromLatin1(f.asks);
                },
                3000))
                << f.pass << ": " << Message().toStdString();
            EXPECT_EQ(Buttons(), QStringList{QStringLiteral("No")});
            Key(Qt::Key_F11);
        }
        ASSERT_TRUE(WaitForMessage(QStringLiteral("I am now going to ask about the time you ate each food.")));
        EXPECT_EQ(Buttons(), QStringList{QStringLiteral("Continue")});
        Key(Qt::Key_F11);
        ASSERT_TRUE(WaitForMessage(QStringLiteral("What time did you start to consume the ") + said + QLatin1Char('?')))
            << Message().toStdString();
        EXPECT_EQ(Cell(), (QPair<int32_t, int32_t>(1, Column::Meal)));
        Type(QStringLiteral("7:00 am"));
        Key(Qt::Key_Return);

        // Every time is in: the review, then the sort into time order.
        ASSERT_TRUE(WaitForInfo(QStringLiteral("Now review the information you have collected so far."))) << Trace("review");
        EXPECT_EQ(Buttons(), QStringList{QStringLiteral("Continue")});
        Key(Qt::Key_F11);
        ASSERT_TRUE(WaitForMessage(QStringLiteral("I will now be asking you more detailed questions"))) << Trace("details");
        EXPECT_EQ(Buttons(), QStringList{QStringLiteral("Continue")});
        Key(Qt::Key_F11);

        // The detail pass asks first about the time before the first meal.
        ASSERT_TRUE(WaitForMessage(
            QStringLiteral("Did you have anything to eat or drink between midnight and the ") + said + QStringLiteral(" at 7 am?")))
            << Trace("before the meal");
        EXPECT_EQ(Buttons(), (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
        EXPECT_EQ(Cell(), (QPair<int32_t, int32_t>(1, Column::Meal)));
        Key(Qt::Key_F11);

        // Then which food it was, and how much.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Cell() == QPair<int32_t, int32_t>(2, Column::Food); }, 3000))
            << Trace("which food");
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != Grid()->Grid(); }, 2000))
            << "the cell opens for the food";
        // The food search starts from what the respondent said.
        EXPECT_EQ(Grid()->findChild<QLineEdit *>(QStringLiteral("FIGridEditCtrl"))->text(), said + QLatin1Char(' '));
    }
    int32_t recallId_ = -1;
    QByteArray previousHome_;
    QString home_;
    QString recall_;
};

} // namespace StartupTest
