// The "Manage EAN Data" window as a developer drives it, offscreen: its six
// buttons and two hidden bars as designed, the three steps run by their
// buttons into a brands file, Stop heard during an import while the other
// buttons are off, an error of Compile BASE reported with the database left as
// it was, TEST showing the brand finder without an owner, and the window
// opened from the utilities window's "EAN Data Manager".
#include "../EanReference.h"
#include "../StudyDatabase.h"
#include "tests/common/PrintQString.h"

#include "common/diagnostics/DebugMod.h"
#include "data/access/Workspace.h"
#include "datasources/BrandDS.h"
#include "dbdialogs/UtilitySteps.h"
#include "dbdialogs/widgets/DBUtilsFrm.h"
#include "interview/studytools/widgets/ImportEAN.h"
#include "interview/studytools/widgets/StudyUtilityTasks.h"
#include "measures/widgets/FindBrandsDlg2.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

namespace the_ean_data_manager_window {
namespace {

using namespace EanTest;

// Gives each test a fresh window already on screen, over the reference data of EanReference. Tests
// press its buttons through Click, which returns when the step started by the button is over.
class EanWindow : public EanReference {
protected:
    // The base is set up first, so its data stands before the window is made. If the window is not
    // exposed in time, the ASSERT keeps the test body from running.
    void SetUp() override
    {
        EanReference::SetUp();
        window = std::make_unique<ImportEAN>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { window.reset(); }
    void Click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Stop is left out on purpose: these five must go off during a run, while Stop has to stay
    // usable.
    QList<QPushButton *> StepButtons() const
    {
        return {window->StartImportEANCmd(), window->CompileBaseProductsCmd(), window->CompileCmd(),
                window->Command1(), window->Command2()};
    }

    std::unique_ptr<ImportEAN> window;
};

TEST_F(EanWindow, ShowsItsSixButtonsWithTheirWholeCaptionsAndNoBar)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Manage EAN Data"));
    EXPECT_EQ(window->objectName(), QStringLiteral("ImportEAN"));
    QWidget *pane = window->findChild<QWidget *>(QStringLiteral("BPane"));
    ASSERT_NE(pane, nullptr);
    // Ties each button to its object name and caption, so that one loop checks them all and the
    // trace names the button that failed.
    const struct {
        QPushButton *button;
        const char *name;
        const char *caption;
    } buttons[] = {
        {window->StartImportEANCmd(), "StartImportEANCmd", "Import EAN TXT"},
        {window->CompileBaseProductsCmd(), "CompileBaseProductsCmd", "Compile BASE"},
        {window->CompileCmd(), "CompileCmd", "Compile EAN"},
        {window->Command1(), "Command1", "TEST"},
        {window->StopCmd(), "StopCmd", "Stop"},
        {window->Command2(), "Command2", "Open MDB"},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(b.button->objectName(), QString::fromLatin1(b.name));
        EXPECT_EQ(b.button->text(), QString::fromLatin1(b.caption));
        EXPECT_EQ(b.button->parentWidget(), pane);
        EXPECT_TRUE(b.button->isVisible());
        EXPECT_TRUE(b.button->isEnabled());
        // The caption fits inside the button's frame, and the button inside the window.
        EXPECT_LE(b.button->fontMetrics().horizontalAdvance(b.button->text()) + 8, b.button->width());
        // A button's position is relative to the pane it sits in, so its corner is mapped to the
        // window before the rectangles are compared.
        EXPECT_TRUE(window->rect().contains(QRect(b.button->mapTo(window.get(), QPoint(0, 0)), b.button->size())));
    }
    // A bar's line under it shows whole for a file of a usual name.
    const QString line = QStringLiteral("100% Woolworths products. (59 minutes remaining)");
    for (ProgressBarEx *bar : {window->Progress(), window->ProgressBar2()}) {
        EXPECT_FALSE(bar->isVisible());
        EXPECT_LE(bar->fontMetrics().horizontalAdvance(line), bar->width());
        EXPECT_TRUE(window->rect().contains(QRect(bar->mapTo(window.get(), QPoint(0, 0)), bar->size())));
    }
    EXPECT_EQ(window->Progress()->objectName(), QStringLiteral("Progress"));
    EXPECT_EQ(window->ProgressBar2()->objectName(), QStringLiteral("ProgressBar2"));
}

// Runs the steps in the order in which they feed each other: text files into Products, Products
// into BaseProducts, BaseProducts into the brands file.
TEST_F(EanWindow, TheThreeButtonsTurnTheTextFilesIntoABrandsFile)
{
    // Code 11 comes twice. The first entry wins, so "Milk again" must not appear below; an entry
    // without a brand leaves the last field empty.
    WriteTextFile(QStringLiteral("a.txt"), {{3, QStringLiteral("11"), QStringLiteral("Milk 2L"), QStringLiteral("Dairy Co")},
                                            {4, QStringLiteral("12"), QStringLiteral("Bread 700g $3.50")},
                                            {5, QStringLiteral("11"), QStringLiteral("Milk again")}});
    Click(window->StartImportEANCmd());
    EXPECT_EQ(Products(), (QStringList{QStringLiteral("11|Milk 2L||Dairy Co"), QStringLiteral("12|Bread 700g $3.50||")}));
    EXPECT_EQ(window->ProgressBar2()->Max(), 5);
    EXPECT_EQ(window->ProgressBar2()->value(), 3);
    EXPECT_FALSE(window->Progress()->isVisible());
    EXPECT_FALSE(window->ProgressBar2()->isVisible());

    // The category and the products' UnspcDescription get the same word, "Food", before the base
    // products are compiled from them.
    AddCategory(1, QStringLiteral("Food"));
    Reference(QStringLiteral("UPDATE Products SET UnspcDescription = 'Food'"));
    Click(window->CompileBaseProductsCmd());
    // The size and the price are cut from the names: "Milk 2L" becomes "Milk" and "Bread 700g
    // $3.50" becomes "Bread".
    EXPECT_EQ(Rows(QStringLiteral("SELECT id, Name, Brand FROM BaseProducts ORDER BY id")),
              (QStringList{QStringLiteral("1|Milk|Dairy Co"), QStringLiteral("2|Bread|")}));
    EXPECT_EQ(window->Progress()->value(), 2);

    Click(window->CompileCmd());
    BrandDS brands;
    brands.Init(BrandsPath(), false, true);
    // An ASSERT, because the lookups below need both brands. They count from 1, so 1 is the first
    // brand and 2 the last.
    ASSERT_EQ(brands.count(), 2);
    EXPECT_EQ(brands.BrandNames(1), QStringLiteral("Milk"));
    EXPECT_EQ(brands.BrandIDs(2), 2);

    // Comparing the whole list checks three things at once: each step asked its question, in the
    // order of the clicks, and no other box came up.
    QStringList questions;
    for (const auto &box : boxes.shown)
        questions << box.text;
    EXPECT_EQ(questions, (QStringList{QStringLiteral("ready to import from text files"),
                                      QStringLiteral("ready to compile base products"),
                                      QStringLiteral("ready to compile CXP file...")}));
    for (QPushButton *b : StepButtons())
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(EanWindow, StopOrTheCloseBoxIsHeardDuringAnImportWhileTheOtherButtonsAreOff)
{
    // The first letter of the file name serves as the product's code, "a" or "b", so the two
    // products are distinct and show which file was read.
    for (const char *name : {"a.txt", "b.txt"})
        WriteTextFile(QString::fromLatin1(name), {{3, QString::fromLatin1(name).left(1), QStringLiteral("One")}});
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Stop");
        // Emptied for each pass, so the count of Compile BASE questions below covers this pass
        // alone.
        boxes.shown.clear();
        // Pressed as soon as the import lets the window's events run.
        QList<bool> enabledDuringTheRun;
        // Queued before the click, because the click returns when the import is over. The locals
        // taken by reference are still alive, since the callback runs inside that click.
        QTimer::singleShot(0, window.get(), [&] {
            for (QPushButton *b : StepButtons())
                enabledDuringTheRun << b->isEnabled();
            // A disabled button ignores the mouse, so this click must have no effect while the
            // import runs.
            Click(window->CompileBaseProductsCmd());
            if (closeBox)
                window->close();
            else
                Click(window->StopCmd());
        });
        Click(window->StartImportEANCmd());
        EXPECT_EQ(enabledDuringTheRun, QList<bool>(5, false));
        // The stopped import leaves no product behind, not even from the first file.
        EXPECT_TRUE(Products().isEmpty());
        // The close box acts as Stop during a run: it ends the import but leaves the window open.
        EXPECT_TRUE(window->isVisible());
        // Compile BASE was not started: its question was never asked.
        EXPECT_EQ(boxes.Count(QStringLiteral("ready to compile base products")), 0);
        for (QPushButton *b : StepButtons())
            EXPECT_TRUE(b->isEnabled());
    }

    // Left alone, the import takes both files, so the two stopped passes have not marked either as
    // done.
    Click(window->StartImportEANCmd());
    EXPECT_EQ(Products(), (QStringList{QStringLiteral("a|One||"), QStringLiteral("b|One||")}));
    // Once no step runs, the close box closes the window.
    window->close();
    EXPECT_FALSE(window->isVisible());
}

// Makes one insert fail in the middle of the step and checks that everything the step had changed
// is undone.
TEST_F(EanWindow, AnErrorInCompileBaseIsReportedAndTheDatabaseStaysAsItWas)
{
    MakeReference();
    AddCategory(1, QStringLiteral("Food"));
    AddProduct(QStringLiteral("11"), QStringLiteral("Milk 2L"), QString(), QStringLiteral("Food"));
    AddProduct(QStringLiteral("12"), QStringLiteral("Poison 1kg"), QString(), QStringLiteral("Food"));
    // A row from before the compile. It has to survive the failed run, and it is gone after the
    // successful one, where just "Milk" and "Poison" are expected.
    Reference(QStringLiteral("INSERT INTO BaseProducts (id, Name) VALUES (5, 'Earlier')"));
    // The trigger compares the compiled name, so it names 'Poison' and not 'Poison 1kg'.
    SessionTest::RawStatement(ReferencePath(),
                              "CREATE TRIGGER refuse_poison BEFORE INSERT ON BaseProducts WHEN NEW.Name = 'Poison' "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The flag is global, so its value is kept and put back straight after the click.
    const bool handlersWere = DebugMod::ErrorHandlersOn;
    DebugMod::ErrorHandlersOn = true;
    TestSupport::ExpectReports reports;
    Click(window->CompileBaseProductsCmd());
    DebugMod::ErrorHandlersOn = handlersWere;

    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().front().contains(QStringLiteral("ImportEAN.CompileBaseProductsCmd_Click")))
        << reports.Signatures().front().toStdString();
    EXPECT_EQ(Rows(QStringLiteral("SELECT id, Name FROM BaseProducts")), QStringList{QStringLiteral("5|Earlier")});
    // Level 0 means that no transaction was left open by the failed step.
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_FALSE(window->Progress()->isVisible());
    for (QPushButton *b : StepButtons())
        EXPECT_TRUE(b->isEnabled());

    // The run goes on, as it does under "-ide"; the next compile, the fault
    // gone, saves for good.
    DebugMod::ReportingOrClosing = false;
    SessionTest::RawStatement(ReferencePath(), "DROP TRIGGER refuse_poison");
    Click(window->CompileBaseProductsCmd());
    EXPECT_EQ(Rows(QStringLiteral("SELECT Name FROM BaseProducts ORDER BY Name")),
              (QStringList{QStringLiteral("Milk"), QStringLiteral("Poison")}));
}

TEST_F(EanWindow, TestShowsTheBrandFinderWithoutAnOwnerAndOpenMDBNeedsAProgram)
{
    struct {
        bool shown = false;
        bool modal = false;
        // Starts as a pointer that is not null and is never dereferenced, so the later check for
        // null can pass only if the callback has really stored the owner.
        QWidget *owner = reinterpret_cast<QWidget *>(1);
        QString title;
    } finder;
    // The hook runs before the dialog is shown, too early to see it visible or modal. The zero
    // timer puts the checks off until the dialog's event loop runs; reject() then ends that loop,
    // without which the click would not return.
    ShowBrandsDlg::BeforeShowHook() = [&finder](FindBrandsDlg2 &dialog) {
        QTimer::singleShot(0, &dialog, [&finder, &dialog] {
            finder.shown = dialog.isVisible();
            finder.modal = dialog.isModal();
            finder.owner = dialog.parentWidget();
            finder.title = dialog.windowTitle();
            dialog.reject();
        });
    };
    Click(window->Command1());
    // The hook is global and holds a reference to the local finder, so it must be cleared before
    // finder goes out of scope.
    ShowBrandsDlg::BeforeShowHook() = nullptr;
    EXPECT_TRUE(finder.shown);
    EXPECT_TRUE(finder.modal);
    EXPECT_EQ(finder.owner, nullptr);
    EXPECT_EQ(finder.title, QStringLiteral("Find Brand"));

    Click(window->Command2());
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to find Microsoft Access on this computer.")), 1);
}

// Needs no window of its own, since here the utilities window makes the ImportEAN.
class EanFromTheUtilitiesWindow : public StudyTest::StudyDatabase {};

TEST_F(EanFromTheUtilitiesWindow, TheEanDataManagerEntryShowsTheWindowModallyOverIt)
{
    DebugMod::DeveloperMode = true;
    InstallStudyUtilityTasks();
    DBClass &s = Open();
    DBUtilsFrm utilities(nullptr, [&s]() { return &s; });
    utilities.Init(s);
    // The mode is needed while the list is filled; the entry must still work once it is off again.
    DebugMod::DeveloperMode = false;
    utilities.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&utilities));
    QListWidget *list = utilities.List();
    QListWidgetItem *entry = nullptr;
    // Found by the number stored with the item; the text is then checked separately, so a changed
    // caption fails with a clear message.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == 8)
            entry = list->item(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("EAN Data Manager"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(entry).center());

    QString shown;
    QWidget *owner = nullptr;
    // Queued before the click, because the click stays inside the modal window until that is
    // closed. If no modal window is up, shown stays empty and the comparison below fails.
    QTimer::singleShot(0, &utilities, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        shown = modal->windowTitle();
        owner = modal->parentWidget();
        modal->close();
    });
    QTest::mouseClick(utilities.UtilCmd(), Qt::LeftButton);
    SetUtilityTasksFactory({});
    EXPECT_EQ(shown, QStringLiteral("Manage EAN Data"));
    EXPECT_EQ(owner, &utilities);
    // The window must be deleted after use, not just hidden, or one more child would pile up at
    // each opening.
    EXPECT_EQ(utilities.findChildren<ImportEAN *>().size(), 0);
}

} // namespace
} // namespace the_ean_data_manager_window
