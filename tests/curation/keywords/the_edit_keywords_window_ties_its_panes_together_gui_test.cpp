// The Edit Keywords window offscreen over a database made from the standard
// template: a click on a keyword chooses it for the grid and the tree and
// fills the reference names from the study's table; setting the database again
// reloads the list with nothing selected; the panes follow the window's size;
// the window keeps its place under "EDITKEYWORDS"; a failing query while a
// keyword is chosen is reported by the click.
#include "KeywordListDatabase.h"

#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/WindowPlacementUi.h"
#include "curation/fddtree/widgets/FDDTreeview.h"
#include "curation/keywords/widgets/EditKeywordsFrm.h"
#include "curation/keywords/widgets/KeyWordList.h"
#include "curation/keywords/widgets/KeyWordListGrid.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace edit_keywords_window_ties_its_panes_together_gui_test {
namespace {

// Rows are read from the top down, so a comparison with the result checks order and repeated
// entries as well as content.
QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Names go into the database before Show(), because the SetDB call there loads the list; a test
// that adds names later calls SetDB again. Keywords() and ClickKeyword() go through window_, so
// they need Show() first.
class EditKeywordsWindow : public KeywordListTest::KeywordListDatabase {
protected:
    void TearDown() override
    {
        // The window goes before the base teardown because its grid still points at the session.
        // If a test has closed the window, the QPointer is already null and the delete does
        // nothing.
        delete window_.data();
        KeywordListDatabase::TearDown();
    }

    // The window as the main window opens it: loaded, bound, shown.
    EditKeywordsFrm &Show()
    {
        window_ = new EditKeywordsFrm(nullptr);
        window_->SetDB(&Open());
        window_->show();
        // Clicks are aimed at places in the laid-out list, so the window must be exposed before a
        // test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.data()));
        return *window_;
    }
    // The inner list widget, which takes clicks and keys; the pane around it gives value() and the
    // Click signal.
    QListWidget *Keywords() const { return window_->KeyWordListPane()->List(); }

    // A click on the entry, where the user sees it.
    void ClickKeyword(const QString &keyword)
    {
        // The match is on the whole text, and the size check keeps first() off an empty result. A
        // failed ASSERT leaves only this helper, and the calling test runs on.
        const QList<QListWidgetItem *> found = Keywords()->findItems(keyword, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << keyword.toStdString();
        // An entry scrolled out of sight has a rectangle outside the viewport, and a click there
        // would miss it.
        Keywords()->scrollToItem(found.first());
        // visualItemRect gives viewport coordinates, and the viewport, not the list itself,
        // receives the mouse events.
        QTest::mouseClick(Keywords()->viewport(), Qt::LeftButton, {}, Keywords()->visualItemRect(found.first()).center());
    }

    // Three names but two entries: "Drink,Cold" and "drink,hot" share a base keyword, which is
    // shown as "Drink".
    void AddChickenNames()
    {
        AddName(QStringLiteral("Chicken,Roast"));
        AddName(QStringLiteral("Drink,Cold"));
        AddName(QStringLiteral("drink,hot"));
    }

    // A QPointer because the window deletes itself on closing: it turns null then, which a test
    // can wait for and which keeps TearDown from deleting twice.
    QPointer<EditKeywordsFrm> window_;
};

TEST_F(EditKeywordsWindow, ItShowsItsFourPanesByNameUnderItsCaption)
{
    EditKeywordsFrm &window = Show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Edit Keywords"));
    EXPECT_EQ(window.objectName(), QStringLiteral("EditKeywordsFrm"));
    // findChild matches both class and object name, so renaming a pane fails here even if the pane
    // is still shown.
    EXPECT_NE(window.findChild<KeyWordList *>(QStringLiteral("KeyWordList")), nullptr);
    EXPECT_NE(window.findChild<KeyWordListGrid *>(QStringLiteral("KeyWordGrid")), nullptr);
    EXPECT_NE(window.findChild<FDDTreeview *>(QStringLiteral("FDDTreeview")), nullptr);
    auto *refList = window.findChild<QListWidget *>(QStringLiteral("RefList"));
    ASSERT_NE(refList, nullptr);
    EXPECT_TRUE(refList->isVisible());
    EXPECT_FALSE(refList->isSortingEnabled()) << "the study's names stay in the order the queries give";
    EXPECT_FALSE(window.KeyWordListPane()->SetCapsCmd()->isVisible());
}

TEST_F(EditKeywordsWindow, TheKeywordsShowInAlphabeticalOrderWhateverTheirCase)
{
    for (const char *name : {"banana,Ripe", "Apple,Green", "cherry", "Date,Dried", ",Lead"})
        AddName(QString::fromUtf8(name));
    Show();
    // A plain comparison by character code would put "Date" before "banana", as capitals come
    // first. The empty entry at the top comes from ",Lead".
    EXPECT_EQ(itemTexts(Keywords()), (QStringList{QString(), QStringLiteral("Apple"), QStringLiteral("banana"),
                                                  QStringLiteral("cherry"), QStringLiteral("Date")}));
    EXPECT_TRUE(Keywords()->selectedItems().isEmpty());
    // The empty text is itself an entry here, so an empty value() alone would not prove that
    // nothing is selected; the line above does.
    EXPECT_EQ(window_->KeyWordListPane()->value(), QString());
}

TEST_F(EditKeywordsWindow, AClickOnAKeywordChoosesItForTheGridAndFillsTheReferenceNames)
{
    AddChickenNames();
    MakeReferenceTable();
    for (const char *name : {"Soup, Chicken, dk", "Chicken,Roast", "Drink,Tea"})
        AddReference(QString::fromUtf8(name));
    EditKeywordsFrm &window = Show();
    ASSERT_EQ(itemTexts(Keywords()), (QStringList{QStringLiteral("Chicken"), QStringLiteral("Drink")}));
    EXPECT_EQ(window.KeyWordGrid()->DB(), &session());
    // Attached after the window has loaded, so the count holds only what the test's own click and
    // key cause.
    QSignalSpy clicks(window.KeyWordListPane(), &KeyWordList::Click);

    ClickKeyword(QStringLiteral("Chicken"));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(window.KeyWordListPane()->value(), QStringLiteral("Chicken"));
    EXPECT_EQ(window.KeyWordGrid()->BaseKeyWord(), QStringLiteral("Chicken"));
    // "Soup, Chicken, dk" was added once but is expected twice: the list keeps repeated names.
    // "Drink,Tea" must not appear.
    EXPECT_EQ(itemTexts(window.RefList()), (QStringList{QStringLiteral("Chicken,Roast"), QStringLiteral("Soup, Chicken, dk"),
                                                         QStringLiteral("Soup, Chicken, dk")}));

    // A key that moves to the next entry chooses it as a click does.
    QTest::keyClick(Keywords(), Qt::Key_Down);
    // The spy's count runs on: one from the mouse and one from the key.
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(window.KeyWordGrid()->BaseKeyWord(), QStringLiteral("Drink"));
    // The names of "Chicken" are gone, so each choice replaces the list and does not add to it.
    EXPECT_EQ(itemTexts(window.RefList()), QStringList{QStringLiteral("Drink,Tea")});
}

TEST_F(EditKeywordsWindow, WithoutTheStudysTableTheReferenceNamesStayEmpty)
{
    AddChickenNames();
    EditKeywordsFrm &window = Show();
    TestSupport::ExpectReports reports;
    ClickKeyword(QStringLiteral("Chicken"));
    EXPECT_EQ(window.KeyWordGrid()->BaseKeyWord(), QStringLiteral("Chicken"));
    EXPECT_EQ(window.RefList()->count(), 0);
    // A missing table counts as no names, not as an error, so the click must report nothing.
    EXPECT_EQ(reports.Count(), 0);
}

TEST_F(EditKeywordsWindow, SettingTheDatabaseAgainReloadsTheListWithNothingSelected)
{
    AddChickenNames();
    MakeReferenceTable();
    AddReference(QStringLiteral("Chicken,Roast"));
    EditKeywordsFrm &window = Show();
    ClickKeyword(QStringLiteral("Chicken"));
    ASSERT_EQ(window.KeyWordListPane()->value(), QStringLiteral("Chicken"));

    AddName(QStringLiteral("Egg,Boiled"));
    // The same session is passed again, so the reload must not depend on the pointer having
    // changed.
    window.SetDB(&session());
    EXPECT_EQ(itemTexts(Keywords()),
              (QStringList{QStringLiteral("Chicken"), QStringLiteral("Drink"), QStringLiteral("Egg")}));
    EXPECT_TRUE(Keywords()->selectedItems().isEmpty());
    EXPECT_EQ(window.KeyWordListPane()->value(), QString());
    EXPECT_EQ(window.KeyWordGrid()->DB(), &session());
    EXPECT_EQ(itemTexts(window.RefList()), QStringList{QStringLiteral("Chicken,Roast")}) << "kept as it was";
}

TEST_F(EditKeywordsWindow, TheGridAndTreeTakeWhatTheTwoListsLeaveAndNeverLessThanNothing)
{
    EditKeywordsFrm &window = Show();
    const struct {
        const char *what;
        // At 15 twips a pixel the two lists need 5568 / 15, about 371 pixels, so 1000 leaves room
        // for the grid and 300 does not. The tree's 3228 twips are about 215 pixels, more than the
        // flat window's 100.
        QSize size;
    } cases[] = {{"wide", QSize(1000, 600)}, {"narrower than the two lists", QSize(300, 600)}, {"flat", QSize(1000, 100)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        window.resize(c.size);
        // A shown window may take its new size only after events have run, so the geometry is read
        // after this wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == c.size; }));
        const QWidget *list = window.KeyWordListPane();
        const QWidget *grid = window.KeyWordGrid();
        const QWidget *tree = window.FDDTreeviewPane();
        const QWidget *refList = window.RefList();
        EXPECT_EQ(list->geometry().topLeft(), QPoint(0, 0));
        EXPECT_EQ(list->height(), c.size.height());
        EXPECT_EQ(grid->x(), list->geometry().right() + 1);
        // QRect::right() is left + width - 1, hence the + 1. A grid of width 0 has right() one
        // below its x, so the reference names then start at the grid's own x.
        EXPECT_EQ(refList->x(), grid->geometry().right() + 1);
        EXPECT_EQ(tree->width(), grid->width());
        EXPECT_GE(grid->width(), 0);
        EXPECT_GE(grid->height(), 0);
        // Below the lists' joint width, as 300 * 15 = 4500 < 5568, the reference names run past
        // the window's edge, so the right edge is checked only in the other branch.
        if (c.size.width() * Win32API::TwipsPerPixelX() < 2148 + 3420) {
            EXPECT_EQ(grid->width(), 0);
        } else {
            EXPECT_EQ(refList->geometry().right() + 1, c.size.width()) << "the reference names keep the right edge";
        }
    }
}

TEST_F(EditKeywordsWindow, ItReopensWhereTheUserLeftIt)
{
    EditKeywordsFrm &window = Show();
    window.move(40, 30);
    window.resize(800, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(800, 500); }));
    // Taken before closing, since the window reference must not be used once the window has
    // deleted itself.
    const QRect left = window.frameGeometry();
    window.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.isNull(); })) << "the window goes when it closes";

    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    // The stored place is the outer frame in twips: at 15 twips a pixel, a left edge at 40 is kept
    // as "600".
    EXPECT_EQ(Win32API::ReadSettingTexts(QStringLiteral("EDITKEYWORDS"), {QStringLiteral("Left"), QStringLiteral("Top"),
                                                                           QStringLiteral("Width"), QStringLiteral("Height")}),
              (QStringList{QString::number(left.left() * tx), QString::number(left.top() * ty),
                           QString::number(left.width() * tx), QString::number(left.height() * ty)}));
    window_ = new EditKeywordsFrm(nullptr);
    // Loaded before it is shown, it stands at the stored outer place once
    // shown with its frame.
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.data()));
    EXPECT_EQ(window_->frameGeometry(), left);
}

TEST_F(EditKeywordsWindow, AFailingReferenceQueryIsReportedByTheClickThatChoseTheKeyword)
{
    AddChickenNames();
    // The table exists but has only two columns, so the query fails, unlike the case with no
    // table, which stays silent.
    Raw(QStringLiteral("CREATE TABLE QueltDocuments (Id LONG, FolderId LONG)"), {});
    EditKeywordsFrm &window = Show();
    {
        TestSupport::ExpectReports reports;
        ClickKeyword(QStringLiteral("Chicken"));
        // An ASSERT, because first() below needs at least one report.
        ASSERT_EQ(reports.Count(), 1);
        EXPECT_TRUE(reports.Signatures().first().contains(QStringLiteral("EditKeywordsFrm.KeyWordList_Click")))
            << reports.Signatures().first().toStdString();
    }
    // This flag is global and outlives the test, so it is cleared for whatever runs next.
    DebugMod::ReportingOrClosing = false;
    EXPECT_EQ(window.KeyWordGrid()->BaseKeyWord(), QStringLiteral("Chicken")) << "the grid had its keyword before";
}

TEST_F(EditKeywordsWindow, DisablingTheWindowSwitchesEveryPaneOff)
{
    AddChickenNames();
    EditKeywordsFrm &window = Show();
    window.DisableUI();
    EXPECT_FALSE(window.isEnabled());
    // The list inside the keyword pane is checked as well as the pane that holds it.
    for (QWidget *pane : {static_cast<QWidget *>(window.KeyWordListPane()), static_cast<QWidget *>(window.KeyWordGrid()),
                          static_cast<QWidget *>(window.FDDTreeviewPane()), static_cast<QWidget *>(window.RefList()),
                          static_cast<QWidget *>(Keywords())})
        EXPECT_TRUE(pane->testAttribute(Qt::WA_Disabled)) << pane->objectName().toStdString() << " switched off itself";
}

} // namespace
} // namespace edit_keywords_window_ties_its_panes_together_gui_test
