// The relationships panel beside an editor over a program database made by
// code: the toolbar along its bottom with its pictures, the where-used tree
// shown first and pointed at the editor's document (again after an analysis
// change), "Print" bringing the cross list and the other buttons the tree, and
// the tree's open requests asked of the editor.
#include "tests/editor/widgets/EditorFixture.h"

#include "editor/widgets/DocWhereUsedCtl.h"
#include "editor/widgets/RelationshipsUC.h"
#include "editor/widgets/XListCtl.h"

#include <QAction>
#include <QFrame>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace TheRelationshipsPanelFollowsItsEditorAndSwitchesViewsTest {
namespace {

// Two stored documents, so that a change of the editor's document is visible in the tree's search
// ID; the open request below spells kCake out as "9312".
constexpr int32_t kPie = 9311;
constexpr int32_t kCake = 9312;

// A cross list that notes what the panel hands it.
class NotingCrossList : public XListCtl {
public:
    using XListCtl::XListCtl;
    void SetDoc(CiboluxCC1 *doc) override
    {
        // The call is noted with its argument as received, before the base class acts on it, so
        // the list shows what the panel passed and in which order.
        calls << (doc ? QStringLiteral("doc") : QStringLiteral("no doc"));
        XListCtl::SetDoc(doc);
    }
    void SetNutId(int32_t id) override
    {
        calls << QStringLiteral("nutrient %1").arg(id);
        XListCtl::SetNutId(id);
    }
    QStringList calls;
};

class RelationshipsPanel : public EditorTest::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        AddStored(kPie);
        AddStored(kCake);
        Reread();
        // The panel is tested with the editor out of sight; it still drives the panel through
        // SetDoc and its analysis refresh.
        editor->hide();
        panel = new RelationshipsUC(&form);
        panel->setGeometry(0, 0, 330, 343);
        // The form must really be on screen, since ShownView asks isVisible, which is false for a
        // child of a window not shown.
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override
    {
        delete panel;
        // The maker is a global setting and one test installs a lambda that refers to its own
        // local variable, so it is taken out here before another test builds a panel.
        SetXListCtlMaker(nullptr);
        EditorFixture::TearDown();
    }

    void ClickButton(const QString &key)
    {
        QAction *button = panel->ToolbarButton(key);
        ASSERT_NE(button, nullptr) << key.toStdString();
        // The mouse goes to the widget the toolbar made for the action, not to trigger(), so the
        // button itself has to be there and react.
        QTest::mouseClick(panel->Toolbar()->widgetForAction(button), Qt::LeftButton);
    }
    QString ShownView() const
    {
        const bool tree = panel->WhereUsed()->isVisible();
        const bool list = panel->XListCtl()->isVisible();
        // "both" and "none" are answers of their own, so a failed comparison tells which way the
        // two views went wrong.
        if (tree && list)
            return QStringLiteral("both");
        return tree ? QStringLiteral("tree") : list ? QStringLiteral("list") : QStringLiteral("none");
    }

    RelationshipsUC *panel = nullptr;
};

TEST_F(RelationshipsPanel, TheTreeShowsFirstAboveAToolbarWithPicturesAlongTheBottom)
{
    EXPECT_EQ(ShownView(), QStringLiteral("tree"));
    QStringList buttons;
    // Separators become "|", so the one comparison below checks the buttons' keys, tips, order and
    // grouping together.
    for (QAction *a : panel->Toolbar()->actions())
        buttons << (a->isSeparator() ? QStringLiteral("|") : a->property("Key").toString() + ": " + a->toolTip());
    EXPECT_EQ(buttons, (QStringList{"Print: Print", "Setup: Printer Setup", "|", "Copy: Copy to clipboard", "|",
                                    "PublishToWord: Publish to Word", "Excel: Publish to Excel",
                                    "DisplayinBrowser: Publish as web page", "|", "ScreenView: Query"}));

    ASSERT_NE(panel->ToolbarImages(), nullptr) << "made at the first showing";
    for (QAction *a : panel->Toolbar()->actions())
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->icon().isNull()) << a->property("Key").toString().toStdString();
            EXPECT_TRUE(a->text().isEmpty()) << "captions off";
        }
    EXPECT_EQ(panel->Toolbar()->iconSize(), QSize(24, 24));

    const QRect bar = panel->Toolbar()->geometry();
    // QRect::bottom() is the last row inside the rectangle: in a panel 343 high, a bar that
    // reaches the edge ends at 342.
    EXPECT_EQ(bar.bottom(), panel->height() - 1);
    EXPECT_EQ(bar.width(), panel->width());
    const QRect views = panel->WhereUsed()->geometry();
    // The views leave 2 pixels free at each side and 4 above the toolbar. In the panel of 330 by
    // 343 with a bar of, say, 32, that is 326 wide and 343 - 32 - 4 = 307 high.
    EXPECT_EQ(views, QRect(2, 0, panel->width() - 4, panel->height() - bar.height() - 4));
    EXPECT_EQ(panel->XListCtl()->geometry(), views) << "the two views share one place";
    EXPECT_EQ(panel->Rect()->geometry(), QRect(0, 0, panel->width(), panel->height() - bar.height()));

    // At a height of 20 the sum for the views falls below zero: the toolbar's 24-pixel icons alone
    // give 20 - 24 - 4 = -8. The height must then stop at 0.
    panel->resize(30, 20);
    EXPECT_GE(panel->WhereUsed()->width(), 0);
    EXPECT_EQ(panel->WhereUsed()->height(), 0) << "never negative";
}

TEST_F(RelationshipsPanel, PrintBringsTheCrossListAndTheOtherButtonsTheTree)
{
    // The clicks build on each other, so their order matters. Copy and PublishToWord leave the
    // view in front as it is, which is why both are clicked once after Print and once after Setup;
    // Setup, Excel, DisplayinBrowser and ScreenView bring the tree back from the list.
    const struct {
        const char *key;
        const char *shown;
    } clicks[] = {
        {"Print", "list"},   {"Copy", "list"},          {"PublishToWord", "list"}, {"Setup", "tree"},
        {"Copy", "tree"},    {"PublishToWord", "tree"}, {"Print", "list"},         {"Excel", "tree"},
        {"Print", "list"},   {"DisplayinBrowser", "tree"}, {"Print", "list"},      {"ScreenView", "tree"},
    };
    for (const auto &c : clicks) {
        SCOPED_TRACE(c.key);
        ClickButton(QString::fromLatin1(c.key));
        EXPECT_EQ(ShownView(), QString::fromLatin1(c.shown));
    }
}

TEST_F(RelationshipsPanel, TheTreeFollowsTheEditorsDocumentAndNothingEmptiesIt)
{
    Open(kPie);
    // The list is brought to the front first, so that the tree seen afterwards is the work of
    // SetDoc and not just the view the panel starts with.
    ClickButton(QStringLiteral("Print"));
    panel->SetDoc(editor);
    EXPECT_EQ(panel->Doc(), editor);
    EXPECT_EQ(panel->XListCtl()->Doc(), editor);
    EXPECT_EQ(panel->WhereUsed()->DB(), control);
    EXPECT_EQ(panel->WhereUsed()->SearchFoodID(), QString::number(kPie));
    EXPECT_EQ(ShownView(), QStringLiteral("tree")) << "the tree comes to the front for a new editor";

    // An analysis change points the tree at the document the editor now shows.
    Open(kCake);
    editor->RefreshAnalysisPanes(false, false);
    EXPECT_EQ(panel->WhereUsed()->SearchFoodID(), QString::number(kCake));

    panel->SetDB(nullptr);
    EXPECT_EQ(panel->WhereUsed()->DB(), control) << "the panel's own SetDB changes nothing";

    const struct {
        const char *before;
    } cases[] = {{"Setup"}, {"Print"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        // The editor is set before the click because setting it brings the tree to the front; in
        // the other order the "Print" case would not start from the list.
        panel->SetDoc(editor);
        ClickButton(QString::fromLatin1(c.before));
        const QString shown = ShownView();
        panel->SetDoc(nullptr);
        EXPECT_EQ(panel->Doc(), nullptr);
        EXPECT_EQ(panel->XListCtl()->Doc(), nullptr);
        EXPECT_EQ(panel->WhereUsed()->DB(), nullptr);
        EXPECT_EQ(ShownView(), shown) << "the views stay as they were";
    }

    // Without an editor the panel no longer hears its analysis changes.
    panel->WhereUsed()->SetSearchFoodID(QStringLiteral("-1"));
    // The tree was given "-1" as a marker: a panel still listening would replace it with 9312, the
    // document the editor shows.
    editor->RefreshAnalysisPanes(false, false);
    EXPECT_EQ(panel->WhereUsed()->SearchFoodID(), QStringLiteral("-1"));
}

TEST_F(RelationshipsPanel, ADocumentOpenedFromTheTreeIsAskedOfTheEditor)
{
    QStringList requests;
    QObject::connect(editor, &CiboluxCC1::RequestOpenDocument, editor, [&](QString &id, bool &newWindow) {
        requests << id + (newWindow ? QStringLiteral(" new window") : QStringLiteral(" same window"));
    });
    int32_t id = kCake;
    // The tree's signal is emitted directly, in place of a user's choice in it. Without SetDoc the
    // panel has no editor to pass the request to.
    emit panel->WhereUsed()->OpenDocument(id);
    EXPECT_TRUE(requests.isEmpty()) << "no editor, no request";

    Open(kPie);
    panel->SetDoc(editor);
    // With an editor set, the number arrives at the editor as text, and the request is for the
    // same window.
    emit panel->WhereUsed()->OpenDocument(id);
    EXPECT_EQ(requests, QStringList{QStringLiteral("9312 same window")});
}

TEST_F(RelationshipsPanel, TheEditorAndTheNutrientReachTheInstalledCrossList)
{
    NotingCrossList *made = nullptr;
    // The maker has to be installed before a panel is constructed, as the panel makes its cross
    // list then. The fixture's own panel already exists, so a second one is built here.
    SetXListCtlMaker([&made](QWidget *parent) { return made = new NotingCrossList(parent); });
    RelationshipsUC hosted(&form);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(hosted.XListCtl(), made);
    EXPECT_EQ(made->objectName(), QStringLiteral("XListCtl"));

    Open(kPie);
    hosted.SetDoc(editor);
    hosted.SetNutId(208);
    hosted.SetNutId(-4);
    hosted.SetDoc(nullptr);
    // The list shows -4 as the panel passed it on unchanged; turning it into 0 is the work of the
    // cross list's own SetNutId.
    EXPECT_EQ(made->calls, (QStringList{"doc", "nutrient 208", "nutrient -4", "no doc"}));
    EXPECT_EQ(made->NutId(), 0) << "a negative nutrient is kept as 0";
}

TEST_F(RelationshipsPanel, DisablingThePanelSwitchesEveryPartOff)
{
    panel->DisableUI();
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_FALSE(panel->Toolbar()->isEnabled());
    EXPECT_FALSE(panel->WhereUsed()->isEnabled());
    EXPECT_FALSE(panel->XListCtl()->isEnabled());
}

} // namespace
} // namespace TheRelationshipsPanelFollowsItsEditorAndSwitchesViewsTest
