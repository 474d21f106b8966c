// The "Data Manager" window as a user meets it: opened from the utilities
// window's "Data Manager" entry in developer mode, it shows itself, asks for
// the folder in an input box and imports it with its bars, then goes; Stop
// ends the file being read at its next row; Cancel changes nothing.
#include "tests/interview/studytools/DataManagerStudy.h"

#include "common/diagnostics/DebugMod.h"
#include "dbdialogs/widgets/DBUtilsFrm.h"
#include "interview/studytools/widgets/ImportExport.h"
#include "interview/studytools/widgets/ImportExportXLS.h"
#include "interview/studytools/widgets/StudyUtilityTasks.h"
#include "dbdialogs/UtilitySteps.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

namespace the_data_manager_window_imports {
namespace {

using namespace DataManagerTest;

// Answers the next folder input box as a user does: types the answer and
// presses Enter, or presses Escape for an empty answer. What the windows
// looked like while it was up is kept for the test.
class FolderPromptAnswer : public QObject {
public:
    // Has to exist before the click that opens the input box: that click does not return until the
    // box is closed, so the answer must come from a timer running inside the box's own event loop.
    explicit FolderPromptAnswer(QString answer) : answer_(std::move(answer))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { tryAnswer(); });
        timer_.start();
    }
    // These four are filled by tryAnswer while the box is up and read by the test once the click
    // has returned; if no box came, answered stays false.
    bool answered = false;
    QString label;
    QString defaultText;
    bool dataManagerShown = false;

private:
    // Runs at each tick and leaves the timer going until an input box is the active modal widget.
    // It then records what the box shows before sending keys, because Escape or Enter closes the
    // box.
    void tryAnswer()
    {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before any key is sent, so one object answers one box and cannot type into a
        // later one.
        timer_.stop();
        answered = true;
        label = dialog->labelText();
        defaultText = dialog->textValue();
        // The active modal widget is the input box itself, so the window behind it has to be
        // looked up by title among the top-level widgets.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowTitle() == QLatin1String("Data Manager") && w->isVisible())
                dataManagerShown = true;
        auto *edit = dialog->findChild<QLineEdit *>();
        if (answer_.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        // The box may open with a folder already offered; selecting it all makes the typed answer
        // replace that text instead of being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, answer_);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QString answer_;
    QTimer timer_;
};

class DataManagerWindow : public DataManagerStudy {
protected:
    // The task factory and the developer mode are global and would carry over into the next test.
    // This runs after a failed ASSERT too, so the tests need not reset them.
    void TearDown() override
    {
        SetUtilityTasksFactory({});
        DebugMod::DeveloperMode = false;
        DataManagerStudy::TearDown();
    }
};

TEST_F(DataManagerWindow, TheUtilitiesWindowsEntryOpensItAndItImportsTheFolderTyped)
{
    // An empty first cell takes the group of the row above: the rows "Bread, White" and ", Brown"
    // are expected below as "Bread,White" and "Bread,Brown".
    WriteWorkbook(InImport(QStringLiteral("a.xlsx")), {{"Bread", "White", "", "#"}, {"", "Brown", "", "#"}});
    // Switched on before Init, so that the list searched below is made in developer mode.
    DebugMod::DeveloperMode = true;
    InstallStudyUtilityTasks();
    DBClass &s = Open();
    DBUtilsFrm utilities(nullptr, [&s]() { return &s; });
    utilities.Init(s);
    utilities.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&utilities));
    QListWidget *list = utilities.List();
    QListWidgetItem *entry = nullptr;
    // Searched by text, so the test does not depend on the entry's row. The pointer stays null
    // when nothing matches, and the ASSERT ends the test before it is used.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == QLatin1String("Data Manager"))
            entry = list->item(i);
    ASSERT_NE(entry, nullptr);
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(entry).center());

    FolderPromptAnswer prompt(ImportFolder());
    QTest::mouseClick(utilities.UtilCmd(), Qt::LeftButton);

    EXPECT_TRUE(prompt.answered);
    EXPECT_TRUE(prompt.dataManagerShown);
    EXPECT_EQ(prompt.label, QStringLiteral("folder"));
    EXPECT_EQ(FoodNames(), (QStringList{QStringLiteral("Bread,Brown"), QStringLiteral("Bread,White")}));
    EXPECT_EQ(DataManager::ReadSetting(QStringLiteral("importxlsfolder_quelt test")), ImportFolder());
    // A hidden window may still exist at this point; the check fails for a visible one.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->windowTitle() == QLatin1String("Data Manager") && w->isVisible());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();

    // The next time the folder typed is offered; Cancel then changes nothing.
    const QStringList folders = FolderNames();
    // Braces are needed: with round brackets this line would declare a function taking a
    // QString-returning function, and no prompt would be answered. The empty string makes
    // tryAnswer press Escape.
    FolderPromptAnswer cancel{QString()};
    QTest::mouseClick(utilities.UtilCmd(), Qt::LeftButton);
    EXPECT_TRUE(cancel.answered);
    EXPECT_EQ(cancel.defaultText, ImportFolder());
    EXPECT_EQ(FolderNames(), folders);
}

TEST_F(DataManagerWindow, TheWindowIsASmallFixedBoxWithoutACloseBoxAndItsKeywordListIsFilled)
{
    // Two groups that differ in case alone, "Drink" and "drink", must give one entry in the
    // keyword list, spelled "Drink".
    AddDocument(StudyPath(), QStringLiteral("Drink,Packaged"), ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
    AddDocument(StudyPath(), QStringLiteral("drink,Sauce"), ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
    DBClass &s = Open();
    ImportExport form;
    ImportExportXLS *control = form.Control();
    bool seen = false;
    // Stands in for the real box, so these checks run inside PerformAction while the window is up.
    // The empty string returned counts as Cancel, and seen proves that the checks ran at all.
    control->SetInputBox([&](QWidget *owner, const QString &prompt, const QString &title, const QString &) {
        seen = true;
        EXPECT_EQ(owner, &form);
        EXPECT_EQ(prompt, QStringLiteral("folder"));
        EXPECT_EQ(title, QStringLiteral("folder"));
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isModal());
        EXPECT_FALSE(form.Timer()->isActive());
        EXPECT_TRUE(control->StopCmd()->isVisible());
        EXPECT_FALSE(control->List()->isVisible());
        EXPECT_FALSE(control->Progress()->isVisible());
        return QString();
    });
    form.PerformAction(nullptr, s, 0);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(form.isVisible());

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Data Manager"));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(form.Timer()->interval(), 100);
    EXPECT_EQ(control->StopCmd()->text(), QStringLiteral("Stop"));
    // QRect::bottom() is top + height - 1, so a pane reaching the lower edge of a control 200
    // pixels high ends at 199.
    EXPECT_EQ(control->BPane()->geometry().bottom(), control->height() - 1);
    EXPECT_EQ(control->List()->count(), 1);
    EXPECT_EQ(control->List()->item(0)->text(), QStringLiteral("Drink"));
    // No row is current yet, so the value is empty; after setCurrentRow it is the text of that
    // row.
    EXPECT_EQ(control->value(), QString());
    control->List()->setCurrentRow(0);
    EXPECT_EQ(control->value(), QStringLiteral("Drink"));
}

// Stop arrives while "Apple" is being read: that row is kept, "Apricot" in the same file is not
// read, and b.xlsx with "Banana" is not reached.
TEST_F(DataManagerWindow, StopEndsTheFileBeingReadAtItsNextRowAndTheWalkAfterIt)
{
    WriteWorkbook(InImport(QStringLiteral("a.xlsx")), {{"Apple", "Raw", "", "#"}, {"Apricot", "Raw", "", "#"}});
    WriteWorkbook(InImport(QStringLiteral("b.xlsx")), {{"Banana", "Raw", "", "#"}});
    DBClass &s = Open();
    ImportExport form;
    ImportExportXLS *control = form.Control();
    // The click is queued here, before the folder is returned, and is delivered when the import
    // next lets events run.
    control->SetInputBox([&](QWidget *, const QString &, const QString &, const QString &) {
        // The user presses Stop once the first file is being read.
        QTimer::singleShot(0, control->StopCmd(), [control] { QTest::mouseClick(control->StopCmd(), Qt::LeftButton); });
        return ImportFolder();
    });
    form.PerformAction(nullptr, s, 0);
    EXPECT_EQ(FoodNames(), QStringList{QStringLiteral("Apple,Raw")});
    EXPECT_EQ(control->Caption()->text(), QStringLiteral("Importing a..."));
    // The folder holds two files and a.xlsx holds two rows, so both bars end at 1 of 2. They keep
    // these values after being hidden, which is why they can be read here.
    EXPECT_EQ(control->ProgressBar2()->Max(), 2);
    EXPECT_EQ(control->ProgressBar2()->value(), 1);
    EXPECT_EQ(control->Progress()->Max(), 2);
    EXPECT_EQ(control->Progress()->value(), 1);
    EXPECT_FALSE(control->Progress()->isVisible());
    EXPECT_FALSE(control->ProgressBar2()->isVisible());
}

TEST_F(DataManagerWindow, ALongFileNameIsShortenedInTheMiddleToFitTheCaption)
{
    // Long enough to need shortening, and with an ampersand that must reach the caption as it is,
    // neither doubled nor dropped.
    const QString name = QStringLiteral("Beverages & soft drinks of the second wave of interviews, reviewed and approved");
    WriteWorkbook(InImport(name + QStringLiteral(".xlsx")), {{"Water", "Tap", "", "#"}});
    DBClass &s = Open();
    ImportExport form;
    ImportExportXLS *control = form.Control();
    control->SetInputBox([&](QWidget *, const QString &, const QString &, const QString &) { return ImportFolder(); });
    form.PerformAction(nullptr, s, 0);
    QLabel *caption = control->Caption();
    // The tool tip carries the whole name, while the text keeps its start and its end around the
    // cut.
    EXPECT_EQ(caption->toolTip(), QStringLiteral("Importing ") + name + QStringLiteral("..."));
    EXPECT_TRUE(caption->text().startsWith(QLatin1String("Importing Beverages & soft"))) << caption->text().toStdString();
    EXPECT_TRUE(caption->text().endsWith(QLatin1String("approved..."))) << caption->text().toStdString();
    // Left edge plus text width gives the point where the text ends, which must lie within the
    // control.
    EXPECT_LE(caption->x() + caption->fontMetrics().horizontalAdvance(caption->text()), control->width());
    EXPECT_EQ(FoodNames(), QStringList{QStringLiteral("Water,Tap")});
}

} // namespace
} // namespace the_data_manager_window_imports
