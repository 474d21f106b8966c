// The Edit commands and their questions go to the editor's pane that holds the
// focus and come back with its answers; a pane that cannot answer, a box outside
// the editor or no focus at all gives the neutral answers, and a pane's failure
// is shown to nobody. The editor's own Edit menu asks the same questions when it
// opens. (A text box of the editor answers for itself: see
// the_edit_commands_act_on_the_text_box_with_the_focus_gui_test.cpp.)
#include "EditorFixture.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "document/grid/widgets/FooditemsArray.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace EditCommandsReachTheFocusedPaneTest {
namespace {

using EditorTest::EditorFixture;

// A pane that takes part in some of the Edit commands.
class FakePane : public QWidget {
    Q_OBJECT
public:
    explicit FakePane(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("FakePane"));
        setFocusPolicy(Qt::StrongFocus);
    }
    Q_INVOKABLE void EditUndo() { calls << QStringLiteral("EditUndo"); }
    Q_INVOKABLE void EditDeleteRow() { calls << QStringLiteral("EditDeleteRow"); }
    Q_INVOKABLE void EditPaste()
    {
        calls << QStringLiteral("EditPaste");
        if (pasteFails)
            throw CxError(5, QStringLiteral("The clipboard is empty."));
    }
    Q_INVOKABLE QString UndoCaption() const { return QStringLiteral("&Undo Typing"); }
    Q_INVOKABLE QString RedoCaption() const { return QStringLiteral("&Redo Delete"); }
    Q_INVOKABLE bool CanUndo() const { return true; }
    Q_INVOKABLE bool CanRedo() const { return false; }
    Q_INVOKABLE bool CanPaste() const { return true; }
    Q_INVOKABLE bool CanDeleteRow() const { return true; }
    // A question answered with a number, as some panes do.
    Q_INVOKABLE int CanCopy() const { return 1; }

    QStringList calls;
    bool pasteFails = false;
};

class EditCommands : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        pane = new FakePane(editor);
        pane->setGeometry(0, 0, 50, 20);
        pane->show();
        outside = new QLineEdit(&form);
        outside->setGeometry(0, form.height() - 30, 100, 25);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Focus moves only inside the active window.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        database.Boxes().shown.clear();
    }

    void FocusOn(QWidget *widget)
    {
        widget->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }

    // Every question, as the host's Edit menu and interview toolbar ask them.
    QString Answers() const
    {
        QStringList answers{editor->UndoCaption(), editor->RedoCaption()};
        for (bool answer : {editor->CanUndo(), editor->CanRedo(), editor->CanCut(), editor->CanCopy(),
                            editor->CanPaste(), editor->CanDelete(), editor->CanInsert(), editor->CanInsertRow(),
                            editor->CanDeleteRow()})
            answers << (answer ? QStringLiteral("1") : QStringLiteral("0"));
        return answers.join(QLatin1Char(' '));
    }

    FakePane *pane = nullptr;
    QLineEdit *outside = nullptr;
};

const QString kNeutral = QStringLiteral("Can't Undo Can't Redo 0 0 0 0 0 0 0 0 0");

TEST_F(EditCommands, ThePaneWithTheFocusAnswersAndCarriesThemOut)
{
    FocusOn(pane);
    EXPECT_EQ(Answers(), QStringLiteral("&Undo Typing &Redo Delete 1 0 0 1 1 0 0 0 1"));

    editor->EditUndo();
    editor->EditPaste();
    editor->EditDeleteRow();
    editor->EditCut(); // not offered: nothing happens
    EXPECT_EQ(pane->calls, (QStringList{QStringLiteral("EditUndo"), QStringLiteral("EditPaste"),
                                        QStringLiteral("EditDeleteRow")}));
}

TEST_F(EditCommands, TheFoodItemsGridAnswersForItself)
{
    Open(EditorTest::kRecipeTemplate, true);
    editor->setView(CiboluxCC1::PaneFoodItems);
    FooditemsArray *grid = editor->FoodItemsGrid();
    grid->setFocus();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == grid);
    EXPECT_EQ(editor->UndoCaption(), grid->UndoCaption());
    EXPECT_EQ(editor->CanInsert(), grid->CanInsert());
    EXPECT_EQ(editor->CanInsertRow(), grid->CanInsertRow());
}

TEST_F(EditCommands, ABoxOutsideTheEditorOrNoFocusGivesTheNeutralAnswers)
{
    editor->setView(CiboluxCC1::PaneGeneral);
    const struct {
        const char *where;
        QWidget *focus;
    } cases[] = {{"outside the editor", outside}, {"nowhere", nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        if (c.focus)
            FocusOn(c.focus);
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        EXPECT_EQ(Answers(), kNeutral);
        editor->EditPaste();
        editor->EditUndo();
    }
    EXPECT_TRUE(pane->calls.isEmpty());
    EXPECT_TRUE(database.Boxes().shown.empty());
}

TEST_F(EditCommands, APanesFailureIsShownAndReportedNowhereButLogged)
{
    FocusOn(pane);
    pane->pasteFails = true;
    const bool logging = DebugMod::LogToFile;
    DebugMod::LogToFile = true;
    editor->EditPaste(); // a report here would fail the test
    DebugMod::LogToFile = logging;

    EXPECT_EQ(pane->calls, QStringList{QStringLiteral("EditPaste")});
    EXPECT_TRUE(database.Boxes().shown.empty());
    QFile log(DebugMod::LogFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << DebugMod::LogFilePath().toStdString();
    const QString text = QString::fromLocal8Bit(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("EditPaste"))) << text.toStdString();
    // The pane goes on answering afterwards.
    EXPECT_TRUE(editor->CanPaste());
}

TEST_F(EditCommands, TheEditorsOwnMenuIsHiddenAndAsksThePaneWhenItOpens)
{
    EXPECT_FALSE(editor->EditMenu()->menuAction()->isVisible());
    auto item = [this](const char *name) {
        return editor->EditMenu()->findChild<QAction *>(QString::fromLatin1(name));
    };
    ASSERT_NE(item("UndoCmd"), nullptr);
    EXPECT_EQ(item("UndoCmd")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(item("DeleteCmd")->shortcut(), QKeySequence(QKeySequence::Delete));
    EXPECT_EQ(item("InsertCmd")->text(), QStringLiteral("&Insert"));

    FocusOn(pane);
    emit editor->EditMenu()->aboutToShow();
    EXPECT_EQ(item("UndoCmd")->text(), QStringLiteral("&Undo Typing"));
    EXPECT_EQ(item("RedoCmd")->text(), QStringLiteral("&Redo Delete"));
    EXPECT_TRUE(item("UndoCmd")->isEnabled());
    EXPECT_FALSE(item("RedoCmd")->isEnabled());
    EXPECT_FALSE(item("CutCmd")->isEnabled());
    EXPECT_TRUE(item("CopyCmd")->isEnabled());
    EXPECT_TRUE(item("PasteCmd")->isEnabled());

    item("PasteCmd")->trigger();
    EXPECT_EQ(pane->calls, QStringList{QStringLiteral("EditPaste")});
}

} // namespace
} // namespace EditCommandsReachTheFocusedPaneTest

#include "edit_commands_reach_the_focused_pane_gui_test.moc"
