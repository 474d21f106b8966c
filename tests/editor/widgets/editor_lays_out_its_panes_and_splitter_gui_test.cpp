// The editor's layout on its form: nothing moves before Init or without a
// database, the shown pane takes the editor's whole width while the analysis
// panel is hidden, and a drag of the splitter stores the panel's width and lays
// the editor out from it.
#include "EditorFixture.h"

#include "analysis/widgets/Summaries2.h"
#include "editor/EditorLayout.h"
#include "editor/widgets/EditorPanes.h"
#include "ui/controls/ResizerBar.h"

#include <QFrame>
#include <QTest>

namespace EditorLaysOutItsPanesTest {
namespace {

using EditorTest::EditorFixture;

constexpr int kTwips = 15;

QHash<QString, QRect> Places(const QWidget *editor)
{
    QHash<QString, QRect> places;
    for (const QWidget *child : editor->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        places.insert(child->objectName(), child->geometry());
    return places;
}

class EditorLayoutOnItsForm : public EditorFixture {
protected:
    int border() const { return editor->findChild<QFrame *>(QStringLiteral("rect"))->lineWidth(); }
    QWidget *slider() const { return editor->MoveSlider(); }
};

TEST_F(EditorLayoutOnItsForm, NothingMovesBeforeInitOrWithoutADatabase)
{
    struct Case {
        const char *what;
        bool init;
        QString dataSource;
    } cases[] = {
        {"before Init", false, QStringLiteral("DB")},
        {"without a database control", true, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        delete editor;
        editor = new CiboluxCC1(&form);
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("DataSource"), c.dataSource, QString());
        editor->LoadProperties(bag);
        if (c.init)
            editor->Init();
        editor->setGeometry(0, 0, 300, 200);
        const QHash<QString, QRect> before = Places(editor);
        editor->setGeometry(0, 0, form.width(), form.height());
        editor->setShowSummary(true);
        EXPECT_EQ(Places(editor), before);
    }
}

TEST_F(EditorLayoutOnItsForm, WithThePanelHiddenTheShownPaneSpansTheEditor)
{
    ASSERT_FALSE(editor->ShowSummary());
    editor->Resize();
    const int b = border();
    EXPECT_FALSE(editor->General()->isHidden());
    EXPECT_EQ(editor->General()->x(), b);
    EXPECT_EQ(editor->General()->width(), editor->width() - 2 * b);
    EXPECT_TRUE(slider()->isHidden());
    EXPECT_TRUE(editor->Summaries()->isHidden());

    // Shown, the panel takes its stored width on the right and the pane stops at the splitter.
    editor->setShowSummary(true);
    const int panel = qRound(double(EditorLayout::ReadAnalysisWidth()) / kTwips);
    EXPECT_FALSE(slider()->isHidden());
    EXPECT_FALSE(editor->Summaries()->isHidden());
    EXPECT_EQ(editor->Summaries()->width(), panel);
    EXPECT_EQ(editor->Summaries()->x(), slider()->x() + slider()->width());
    EXPECT_EQ(editor->General()->width(), slider()->x() - 2 * b);
}

TEST_F(EditorLayoutOnItsForm, ADragOfTheSplitterStoresThePanelsWidthAndLaysOut)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    editor->setShowSummary(true);
    const int start = slider()->x();
    const QPoint grab = slider()->mapTo(&form, QPoint(2, 40));

    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, grab);
    QTest::mouseMove(form.windowHandle(), grab - QPoint(120, 0));
    // While dragging only the bar moves.
    EXPECT_EQ(slider()->x(), start - 120);
    EXPECT_EQ(editor->Summaries()->x(), start + slider()->width());
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, grab - QPoint(120, 0));

    const int32_t stored = EditorLayout::ReadAnalysisWidth();
    EXPECT_EQ(stored, (editor->width() - (start - 120) - slider()->width()) * kTwips);
    EXPECT_EQ(slider()->x(), start - 120);
    EXPECT_EQ(editor->Summaries()->x(), slider()->x() + slider()->width());
    EXPECT_EQ(editor->Summaries()->width(), stored / kTwips);
    EXPECT_EQ(editor->General()->width(), slider()->x() - 2 * border());

    // A drop past the left edge stops 20 twips in; the panel takes the rest.
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, slider()->mapTo(&form, QPoint(2, 40)));
    QTest::mouseMove(form.windowHandle(), QPoint(-500, 40));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, QPoint(-500, 40));
    EXPECT_EQ(slider()->x(), qRound(20.0 / kTwips));
    EXPECT_EQ(EditorLayout::ReadAnalysisWidth(), (editor->width() - slider()->x() - slider()->width()) * kTwips);
}

} // namespace
} // namespace EditorLaysOutItsPanesTest
