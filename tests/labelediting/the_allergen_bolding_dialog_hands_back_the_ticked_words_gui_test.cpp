// The allergen bolding dialog driven as a user does: its list ticked and
// unticked, the preview's bold words, OK, Cancel and the close box, and the
// pane's two commands that open it.
#include "DeclarationPaneFixture.h"

#include "labelediting/widgets/AllergenStatementDlg.h"
#include "reports/widgets/CXPrinter.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace the_allergen_bolding_dialog_hands_back_the_ticked_words_gui_test {
namespace {

// The dialog filled as the pane fills it.
struct Filled {
    // Braces inside either statement mark a word as an allergen: {milk} comes in ticked, plain
    // milk unticked. The texts go in exactly as given, with no normalising here.
    explicit Filled(const QString &name, const QString &ge5, const QString &lt5)
    {
        dialog.setAllergenStatementGE5(ge5);
        dialog.setAllergenStatementLT5(lt5);
        dialog.setDeclarationName(name);
    }
    // Returns the first entry whose text matches exactly, letter case and any braces included. A
    // missing word records a test failure and gives null, so callers check the pointer before
    // using it.
    QListWidgetItem *entry(const QString &word)
    {
        for (int i = 0; i < dialog.List()->count(); ++i)
            if (dialog.List()->item(i)->text() == word)
                return dialog.List()->item(i);
        ADD_FAILURE() << word.toStdString();
        return nullptr;
    }
    // Ticks or unticks an entry with a click on its check box.
    void click(const QString &word)
    {
        QListWidgetItem *item = entry(word);
        // A fatal assertion in a helper leaves just the helper. The calling test carries on, with
        // the failure recorded and no tick changed.
        ASSERT_TRUE(item);
        // Changing the state makes QListWidget emit itemChanged. The tests then read the new texts
        // straight from the dialog, without pressing OK first.
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    // Collects the preview's bold runs in flow order and ends each with a bar, so "milk|" means
    // exactly one bold run. An empty result means that nothing is bold.
    QString bold()
    {
        QString text;
        for (const ReportSurface::FlowBlock &block : dialog.Preview()->Core().vsPrinterCtlA().Flow())
            for (const ReportSurface::FlowRun &run : block.runs)
                if (run.bold)
                    text += run.text + QLatin1Char('|');
        return text;
    }
    AllergenStatementDlg dialog;
};

// Besides the unticked list, this fixes how white space comes back: the double space and the line
// break each turn into one space, so "milk,  sugar\nvanilla" returns as "milk, sugar vanilla".
// Opening the dialog and pressing OK can therefore change a text even when no tick was touched.
TEST(AllergenBoldingDialog, StatementsWithoutBracesGiveAnUntickedListAndComeBackFlattened)
{
    Filled f(QStringLiteral("Custard"), QStringLiteral("milk,  sugar\nvanilla"), QStringLiteral("dairy"));
    EXPECT_EQ(f.dialog.windowTitle(), QStringLiteral("Allergen Bolding"));
    for (int i = 0; i < f.dialog.List()->count(); ++i)
        EXPECT_EQ(f.dialog.List()->item(i)->checkState(), Qt::Unchecked);
    QTest::mouseClick(f.dialog.findChild<QPushButton *>(QStringLiteral("OKCmd")), Qt::LeftButton);
    EXPECT_FALSE(f.dialog.IsCancelled);
    EXPECT_EQ(f.dialog.AllergenStatementGE5(), QStringLiteral("milk, sugar vanilla"));
    EXPECT_EQ(f.dialog.DeclarationName(), QStringLiteral("Custard"));
}

TEST(AllergenBoldingDialog, AMarkedWordShowsTickedAndBoldAndUntickingDropsItsBraces)
{
    Filled f(QStringLiteral("Custard"), QStringLiteral("{milk}, sugar"), QString());
    ASSERT_TRUE(f.entry(QStringLiteral("milk")));
    EXPECT_EQ(f.entry(QStringLiteral("milk"))->checkState(), Qt::Checked);
    EXPECT_EQ(f.bold(), QStringLiteral("milk|"));
    EXPECT_EQ(f.dialog.PreviewText(), QStringLiteral("Custard ({milk}, sugar)")) << "one line without an under-5 statement";
    // Unticking has to reach both the preview and the returned statement, so the bold run and the
    // braces are checked after the same click.
    f.click(QStringLiteral("milk"));
    EXPECT_EQ(f.bold(), QString());
    EXPECT_EQ(f.dialog.AllergenStatementGE5(), QStringLiteral("milk, sugar"));
}

// A ticked word is matched ignoring case and anywhere in the text, and each match is replaced by
// the entry's own spelling. With "Milk" ticked, MILK becomes {Milk} and buttermilk becomes
// butter{Milk}. The declaration name is marked by the same rule.
TEST(AllergenBoldingDialog, TickingAWordMarksItInEveryCaseAndInsideLongerWords)
{
    Filled f(QStringLiteral("Milk"), QStringLiteral("Milk, milk, MILK, buttermilk"), QStringLiteral("Milk fat"));
    f.click(QStringLiteral("Milk"));
    EXPECT_EQ(f.dialog.AllergenStatementGE5(), QStringLiteral("{Milk}, {Milk}, {Milk}, butter{Milk}"));
    EXPECT_EQ(f.dialog.DeclarationName(), QStringLiteral("{Milk}"));
    // An under-5 statement adds a dashed line and a second line that repeats the name, this time
    // with no space before the bracket.
    EXPECT_EQ(f.dialog.PreviewText(),
              QStringLiteral("{Milk} ({Milk}, {Milk}, {Milk}, butter{Milk})\n--------\n{Milk}({Milk} fat)"));
    // The count is case-sensitive, so a milk or MILK left in its old spelling would be missing
    // from the seven.
    EXPECT_EQ(f.bold().count(QStringLiteral("Milk")), 7) << "the name twice, four in the first statement, one in the second";
}

// The list is split at spaces, so a pair of braces around two words ends up half on each entry.
// Neither "{milk" nor "solids}" is a whole marked word, so both stay unticked and the returned
// statement loses its braces, although nothing was clicked.
TEST(AllergenBoldingDialog, AMarkAroundTwoWordsIsListedUntickedAndDropped)
{
    Filled f(QString(), QStringLiteral("{milk solids}"), QString());
    ASSERT_EQ(f.dialog.List()->count(), 2);
    EXPECT_EQ(f.dialog.List()->item(0)->text(), QStringLiteral("{milk"));
    EXPECT_EQ(f.dialog.List()->item(1)->text(), QStringLiteral("solids}"));
    EXPECT_EQ(f.dialog.List()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.dialog.AllergenStatementGE5(), QStringLiteral("milk solids"));
}

// The marked word occurs in both statements, yet each must come back as {milk}. Marking it once
// per statement it came from would nest the braces as {{milk}}.
TEST(AllergenBoldingDialog, AWordTickedInBothStatementsComesBackInOnePairOfBraces)
{
    Filled f(QStringLiteral("Custard"), QStringLiteral("{milk}, egg"), QStringLiteral("{milk}"));
    EXPECT_EQ(f.dialog.AllergenStatementGE5(), QStringLiteral("{milk}, egg"));
    EXPECT_EQ(f.dialog.AllergenStatementLT5(), QStringLiteral("{milk}"));
}

// The pane's statement with its allergen marked through one of its commands.
class AllergenCommands : public DeclarationTest::DeclarationPane {
protected:
    // Runs the command; the dialog, once shown, is handled by the action.
    void run(const char *command, const std::function<void(AllergenStatementDlg &)> &action)
    {
        auto *button = pane()->findChild<QPushButton *>(QLatin1String(command));
        ASSERT_TRUE(button) << command;
        bool seen = false;
        // Queued before the click, because click() does not return while the modal dialog runs its
        // own event loop. The timer fires inside that loop and finds the dialog as the active
        // modal widget. The action has to close the dialog, or click() would never return.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<AllergenStatementDlg *>(QApplication::activeModalWidget());
            // The cast gives null when no modal widget is up or it is of another type. The action
            // is then skipped and the check after the click reports it.
            seen = dialog != nullptr;
            if (dialog)
                action(*dialog);
        });
        button->click();
        EXPECT_TRUE(seen) << "the dialog was shown modal";
    }
};

TEST_F(AllergenCommands, BothCommandsStayOutOfViewAndOKWritesTheMarkedTextsBack)
{
    AddRecipe(9101, {{QStringLiteral("IngredientType"), int32_t(7)},
                     {QStringLiteral("IListName"), QStringLiteral("Custard")},
                     {QStringLiteral("IListSubIngredientStatement"), QStringLiteral("milk, sugar")}});
    Open(9101);
    for (const char *command : {"AllergenKeywordHelperCmd", "AllergenKeyWordsSelectorCmd"}) {
        auto *button = pane()->findChild<QPushButton *>(QLatin1String(command));
        ASSERT_TRUE(button);
        // isVisibleTo asks whether the button would show if the pane did, so the answer does not
        // depend on the window being on screen. A hidden button still responds to click(), which
        // is how run() reaches it.
        EXPECT_FALSE(button->isVisibleTo(pane())) << command;
    }
    run("AllergenKeyWordsSelectorCmd", [](AllergenStatementDlg &dialog) {
        for (int i = 0; i < dialog.List()->count(); ++i)
            if (dialog.List()->item(i)->text() == QStringLiteral("milk"))
                dialog.List()->item(i)->setCheckState(Qt::Checked);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("OKCmd")), Qt::LeftButton);
    });
    // The box and the stored column are checked separately, since a text set in the box alone
    // would be lost on the next open.
    EXPECT_EQ(statementBox()->toPlainText(), QStringLiteral("{milk}, sugar"));
    EXPECT_EQ(storedText("IListSubIngredientStatement"), QStringLiteral("{milk}, sugar"));
}

// The stored statement has a double space on purpose. Any write-back would flatten it to "milk,
// sugar", so this text shows that nothing was written even if the braces had been dropped.
TEST_F(AllergenCommands, CancelAndTheCloseBoxLeaveTheTextsAsTheyWere)
{
    AddRecipe(9101, {{QStringLiteral("IngredientType"), int32_t(7)},
                     {QStringLiteral("IListName"), QStringLiteral("Custard")},
                     {QStringLiteral("IListSubIngredientStatement"), QStringLiteral("milk,  sugar")},
                     {QStringLiteral("IListSubIngredientStatementLT5"), QStringLiteral("milk")}});
    Open(9101);
    const auto tickAll = [](AllergenStatementDlg &dialog) {
        for (int i = 0; i < dialog.List()->count(); ++i)
            dialog.List()->item(i)->setCheckState(Qt::Checked);
    };
    run("AllergenKeywordHelperCmd", [&](AllergenStatementDlg &dialog) {
        tickAll(dialog);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("CancelCmd")), Qt::LeftButton);
    });
    // The second command runs on the same pane straight after the first, so anything Cancel let
    // through would also show in the final checks.
    run("AllergenKeyWordsSelectorCmd", [&](AllergenStatementDlg &dialog) {
        tickAll(dialog);
        dialog.close();
    });
    EXPECT_EQ(statementBox()->toPlainText(), QStringLiteral("milk,  sugar"));
    EXPECT_EQ(lt5Box()->toPlainText(), QStringLiteral("milk"));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("Custard"));
    EXPECT_FALSE(pane()->Dirty());
}

} // namespace
} // namespace the_allergen_bolding_dialog_hands_back_the_ticked_words_gui_test
