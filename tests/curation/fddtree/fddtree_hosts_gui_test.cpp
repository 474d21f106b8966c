// The tree's two hosts offscreen: the control below the keyword grid draws
// the model it loaded, and the utilities' tree window runs its commands from
// its buttons, opened modeless and alone.
#include "tests/curation/fddtree/FDDTreeDatabase.h"

#include "common/CxError.h"
#include "common/widgets/ControlHelpers.h"
#include "curation/fddtree/widgets/FDDTreeview.h"
#include "curation/fddtree/widgets/TreeviewFrm.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace FDDTreeTest;

namespace {

// The view written as the model's outline: each item's text, with its key
// (the item's data) in front when asked.
QString fddHostsOutline(const QTreeWidgetItem *item, bool keys)
{
    // Uses the same brackets and separators as Outline does for the model, so the two texts can be
    // compared directly. A change to one format needs the same change in the other.
    QString out = item->text(0);
    if (keys)
        out = item->data(0, Qt::UserRole).toString() + QLatin1Char(':') + out;
    if (item->childCount() == 0)
        return out;
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i)
        children << fddHostsOutline(item->child(i), keys);
    return out + QLatin1Char('(') + children.join(QStringLiteral(", ")) + QLatin1Char(')');
}
QString fddHostsOutline(const QTreeWidget *view, bool keys = false)
{
    // Goes over all top-level items, so a second root drawn by mistake would appear in the text.
    // An empty view gives empty text.
    QStringList top;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        top << fddHostsOutline(view->topLevelItem(i), keys);
    return top.join(QStringLiteral(", "));
}

// Where the view's expanded state differs from the model's, by key.
QStringList fddHostsExpansionMismatches(const FDDTree &tree, const QTreeWidget *view)
{
    QStringList mismatches;
    // A std::function, because the lambda has to call itself by name for the children.
    std::function<void(const QTreeWidgetItem *)> walk = [&](const QTreeWidgetItem *item) {
        const QString key = item->data(0, Qt::UserRole).toString();
        const FDDTreeNodes::Id node = tree.Nodes().Find(key);
        // A key the model doesn't know counts as a mismatch. That test stands first so that
        // Expanded is never asked about None.
        if (node == FDDTreeNodes::None || tree.Nodes().Expanded(node) != item->isExpanded())
            mismatches << key;
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        walk(view->topLevelItem(i));
    return mismatches;
}

// Object name and caption of each button. Both hosts own these buttons: the control keeps them
// hidden, the window shows them.
const char *const kFddHostsButtons[][2] = {{"populatecmd", "populate"},
                                           {"BubbleLeavesCmd", "bubble leaves"},
                                           {"fixsubsetscmd", "fix subsets"},
                                           {"fixsinglenodecmd", "fix single nodes"},
                                           {"mergenodescmd", "merge nodes"}};
// Left edges in twips, matched by index to the buttons above; the two arrays must keep the same
// order and length.
const int kFddHostsButtonLefts[] = {0, 1488, 2976, 4512, 6096};

} // namespace

TEST_F(FDDTreeDatabase, TheControlDrawsTheTreeItLoadedAndFollowsTheUsersExpanding)
{
    // Cold gets two leaves, which are drawn as the single group {Juice|Water}, while Hot has one
    // and keeps it plain. Soup must not appear, as the control is asked for "Drink".
    database.AddNames({"Drink,Hot,Tea", "Drink,Cold,Water", "Drink,Cold,Juice", "Drink,Milk", "Soup,Pea"});
    DBClass &session = database.Open();
    QWidget host;
    // The host widget is the parent and deletes the control.
    auto *control = new FDDTreeview(&host);
    control->setGeometry(0, 0, 300, 200);
    host.resize(320, 220);
    host.show();
    control->Init(&session, QStringLiteral("Drink"));

    QTreeWidget *view = control->findChild<QTreeWidget *>(QStringLiteral("TreeView"));
    ASSERT_EQ(view, control->View());
    // Compared with keys, because expanding an item finds its model node by key; equal texts alone
    // would not prove that link.
    EXPECT_EQ(fddHostsOutline(view, true), Outline(control->Model(), true));
    EXPECT_EQ(fddHostsOutline(view), QStringLiteral("root(Drink(Cold({Juice|Water}), Hot(Tea), Milk))"));
    EXPECT_TRUE(fddHostsExpansionMismatches(control->Model(), view).isEmpty());
    // The keyword opens onto its level-2 terms.
    EXPECT_TRUE(view->topLevelItem(0)->child(0)->isExpanded());
    EXPECT_FALSE(view->topLevelItem(0)->child(0)->child(0)->isExpanded());
    // The tree fills the control, and follows it.
    EXPECT_EQ(view->geometry(), QRect(0, 0, 300, 200));
    // No layout call follows: the control's own resize must carry the view along.
    control->resize(260, 150);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 260, 150));
    for (const auto &button : kFddHostsButtons) {
        auto *b = control->findChild<QPushButton *>(QString::fromLatin1(button[0]));
        ASSERT_NE(b, nullptr) << button[0];
        EXPECT_EQ(b->text(), QString::fromLatin1(button[1]));
        // The host is on screen, so a false here means the button itself is hidden and not merely
        // its parent.
        EXPECT_FALSE(b->isVisible()) << button[0];
    }

    // The user's expanding goes into the model.
    QTreeWidgetItem *cold = view->topLevelItem(0)->child(0)->child(0);
    const FDDTreeNodes::Id coldNode = control->Model().Nodes().Find(cold->data(0, Qt::UserRole).toString());
    // Confirms that the node starts collapsed; otherwise the check after expanding would prove
    // nothing.
    ASSERT_FALSE(control->Model().Nodes().Expanded(coldNode));
    // Expanding in code emits the same signal from the view as a click on the branch, so the route
    // into the model is the user's.
    cold->setExpanded(true);
    EXPECT_TRUE(control->Model().Nodes().Expanded(coldNode));

    // Each Init loads afresh.
    control->Init(&session, QStringLiteral("Soup"));
    // Keys start again at k0, and nothing of the Drink tree is left.
    EXPECT_EQ(fddHostsOutline(view, true), QStringLiteral("k0:root(k1:Soup(k2:Pea))"));
}

TEST_F(FDDTreeDatabase, TheWindowOpensModelessAloneAndEmptyUntilPopulate)
{
    database.AddNames({"Drink,Hot"});
    DBClass &session = database.Open();
    // A QPointer becomes null when the window is destroyed, which the end of the test relies on.
    QPointer<TreeviewFrm> window = TreeviewFrm::ShowFor(session);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(window->size(), GlobalX::TwipsRectInPixels(window, QRect(0, 0, 9525, 7455)).size());
    EXPECT_EQ(window->View()->topLevelItemCount(), 0);

    // A second request returns the open window. The count below confirms that no other visible one
    // was made.
    EXPECT_EQ(TreeviewFrm::ShowFor(session), window.data());
    int windows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows += qobject_cast<TreeviewFrm *>(w) && w->isVisible() ? 1 : 0;
    EXPECT_EQ(windows, 1);

    // One index serves both arrays: name and caption from the first, left edge from the second.
    for (size_t i = 0; i < std::size(kFddHostsButtons); ++i) {
        auto *b = window->findChild<QPushButton *>(QString::fromLatin1(kFddHostsButtons[i][0]));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->text(), QString::fromLatin1(kFddHostsButtons[i][1]));
        EXPECT_EQ(b->geometry(), GlobalX::TwipsRectInPixels(window, QRect(kFddHostsButtonLefts[i], 0, 1404, 492)));
    }
    // The strip for the buttons is 576 twips high, and the view takes the rest of the window.
    const int top = GlobalX::TwipsRectInPixels(window, QRect(0, 0, 1, 576)).height();
    EXPECT_EQ(window->View()->geometry(), QRect(0, top, window->width(), window->height() - top));
    // A window lower than the button strip leaves no room for the view, whose height must stop at
    // 0 and not go negative.
    window->resize(window->width(), top / 2);
    EXPECT_EQ(window->View()->height(), 0);

    window->close();
    // Keeps handling events until the window is gone, so a deletion that waits for the event loop
    // is allowed for.
    QTRY_VERIFY(!window);
}

TEST_F(FDDTreeDatabase, TheWindowsButtonsRunEachOperationOnTheWholeTree)
{
    // Names chosen so that the commands have something to change: apple is a subset of apple and
    // pear, "{butter}" and "{fried}" are groups of one, and "other" under Milk is drawn as the
    // empty group {}.
    database.AddNames({"Egg,Boiled,Hard", "Egg,fried,{butter}", "Egg,Scrambled,Soft", "Fish,{fried}",
                       "Fruit,fresh,{apple}", "Fruit,frozen,{apple|pear}", "Milk,other", "Milk,Skim,Fresh",
                       "Milk,Whole,UHT"});
    DBClass &session = database.Open();
    // Built on the stack and not through ShowFor, so it is destroyed at the end of the test,
    // before the fixture's database and session.
    TreeviewFrm window;
    window.Init(session);
    window.show();
    // The rows are one sequence, each working on the tree the previous click left. Fix subsets
    // widens fresh to {apple|pear}, the same as frozen; only then can merge nodes join them as
    // {fresh|frozen}. Merging also folds fried({butter}) into the leaf fried*, which bubble leaves
    // moves behind the terms with children as {fried*}. Fix single nodes then adds the opposite:
    // {fried*|not fried*}. Reordering the rows would change the expected texts.
    const struct {
        const char *button;
        const char *outline;
    } clicks[] = {
        {"populatecmd", "root(Egg(Boiled(Hard), fried({butter}), Scrambled(Soft)), Fish({fried}), "
                        "Fruit(fresh({apple}), frozen({apple|pear})), Milk(Skim(Fresh), Whole(UHT), {}))"},
        {"fixsubsetscmd", "root(Egg(Boiled(Hard), fried({butter}), Scrambled(Soft)), Fish({fried}), "
                          "Fruit(fresh({apple|pear}), frozen({apple|pear})), Milk(Skim(Fresh), Whole(UHT), {}))"},
        {"mergenodescmd", "root(Egg(Boiled(Hard), fried*, Scrambled(Soft)), Fish({fried}), "
                          "Fruit({fresh|frozen}({apple|pear})), Milk(Skim(Fresh), Whole(UHT), {}))"},
        {"BubbleLeavesCmd", "root(Egg(Boiled(Hard), Scrambled(Soft), {fried*}), Fish({fried}), "
                            "Fruit({fresh|frozen}({apple|pear})), Milk(Skim(Fresh), Whole(UHT), {}))"},
        {"fixsinglenodecmd", "root(Egg(Boiled(Hard), Scrambled(Soft), {fried*|not fried*}), Fish({fried|not fried}), "
                             "Fruit({fresh|frozen}({apple|pear})), Milk(Skim(Fresh), Whole(UHT), {|not }))"},
    };
    for (const auto &c : clicks) {
        SCOPED_TRACE(c.button);
        auto *button = window.findChild<QPushButton *>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(fddHostsOutline(window.View()), QString::fromUtf8(c.outline));
        // Checks that the view was redrawn from the model after the command, keys included, and
        // not just that the texts are right.
        EXPECT_EQ(fddHostsOutline(window.View(), true), Outline(window.Model(), true));
        EXPECT_TRUE(fddHostsExpansionMismatches(window.Model(), window.View()).isEmpty());
    }
    // The window leaves first terms collapsed; the groups fix single nodes
    // changed were brought into view.
    const QTreeWidgetItem *root = window.View()->topLevelItem(0);
    // The last command turned {fried} under Fish into {fried|not fried}, so Fish was opened;
    // nothing under Fruit changed in that step.
    EXPECT_TRUE(root->child(1)->isExpanded()) << "Fish";
    EXPECT_FALSE(root->child(2)->isExpanded()) << "Fruit";

    // "populate" loads the database afresh.
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("populatecmd")), Qt::LeftButton);
    // The earlier commands changed the tree in memory and not the documents, so the first outline
    // comes back.
    EXPECT_EQ(fddHostsOutline(window.View()), QString::fromUtf8(clicks[0].outline));
}

TEST_F(FDDTreeDatabase, AFailingPopulateIsReportedAndLeavesTheRootDrawn)
{
    database.AddNames({"Drink,Hot"});
    DBClass &session = database.Open();
    TreeviewFrm window;
    window.Init(session);
    window.show();
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("populatecmd")), Qt::LeftButton);
    // A full tree is drawn first, so that the bare root at the end shows the old nodes were
    // cleared.
    ASSERT_EQ(fddHostsOutline(window.View()), QStringLiteral("root(Drink(Hot))"));
    // The window still holds this session, so its next populate meets a closed database.
    session.CloseDB();
    {
        TestSupport::ExpectReports reports;
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("populatecmd")), Qt::LeftButton);
        // Reported as the window's own handler: the database layer's error 3420.
        ASSERT_EQ(reports.Count(), 1) << boxes.All().toStdString();
        // The end of the signature is compared, which leaves its beginning free. It names the
        // handler and the error number.
        EXPECT_TRUE(reports.Signatures().at(0).endsWith(QStringLiteral("-TreeviewFrm.populatecmd_Click-E3420")))
            << reports.Signatures().at(0).toStdString();
    }
    // The tree is reset before the names are read, so a failed load leaves the root and none of
    // the previous terms.
    EXPECT_EQ(fddHostsOutline(window.View()), QStringLiteral("root"));

    // The control reports nothing itself: the failure reaches the window that called Init.
    FDDTreeview control;
    // The session is still closed. Init lets the exception through, so whoever calls it has to
    // catch and report it.
    EXPECT_THROW(control.Init(&session, QStringLiteral("Drink")), CxError);
    // Even after the exception the view matches the reset model instead of staying blank.
    EXPECT_EQ(fddHostsOutline(control.View()), QStringLiteral("root"));
}
