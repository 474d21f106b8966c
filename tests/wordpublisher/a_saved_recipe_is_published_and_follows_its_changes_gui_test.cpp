// Publishing a saved recipe of the shipped sample foods through the real
// editor, as the tool window does: a template with "<DOCNAME>" and
// "<SERVEWT>" values becomes a new file with the recipe's name, serve weight,
// title and identifying variables; after the serve weight is typed anew, an
// update rewrites that value alone.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "../mainwin/SampleFoodRows.h"
#include "PublishedFileFixture.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/MainWin.h"

#include <QLineEdit>
#include "wordpublisher/widgets/EditorBoundEditor.h"

namespace a_saved_recipe_is_published_and_follows_its_changes_gui_test {
namespace {

using namespace MainWinDocumentTest;
using namespace PublishedFile;
using namespace WordPublisher;

const QString kEgg = QStringLiteral("Egg,whole,raw,fresh");

class PublishingARecipe : public ActiveSampleWindow {
protected:
    // Sends Ctrl+S to the main window, then waits up to five seconds for the document to stop
    // recalculating, so that values read afterwards are settled ones. A timeout is an EXPECT
    // failure: it is reported and the test goes on.
    void SaveAndWait()
    {
        QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Doc()->IsRecalculating(); }, 5000));
    }
    // The serve weight as the user types it into the pane's serves box.
    void TypeServeWeight(FooditemsArray *items, const QString &grams)
    {
        // The box is found by its object name among the grid's children. The ASSERT below leaves
        // this helper and not the test that called it.
        auto *serves = items->findChild<QLineEdit *>(QStringLiteral("Serves"));
        ASSERT_TRUE(serves);
        QTest::mouseClick(serves, Qt::LeftButton);
        // Selecting the old text first makes the typed digits replace it: 80 typed over 60 gives
        // 80, not 6080.
        serves->selectAll();
        QTest::keyClicks(serves, grams);
        // Tab moves the focus out of the box, which is when a QLineEdit reports that editing has
        // finished.
        QTest::keyClick(serves, Qt::Key_Tab);
    }
    // Holds the template and the published file; QTemporaryDir removes the directory when the
    // fixture is destroyed.
    QTemporaryDir files_;
};

TEST_F(PublishingARecipe, TheFileCarriesTheRecipeAndAnUpdateRewritesTheServeWeightAlone)
{
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Egg custard"));
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    FooditemsArray *items = Doc()->FoodItemsGrid();
    ASSERT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }, 2000));
    AddSampleFood(items, 1, QStringLiteral("egg"), kEgg, QStringLiteral("100"));
    // A fatal failure inside AddSampleFood returns from that helper alone, so the test has to stop
    // itself here.
    if (HasFatalFailure())
        return;
    // Typed before the save, so the first publishing already has 60 as its SERVEWT.
    TypeServeWeight(items, QStringLiteral("60"));
    SaveAndWait();
    ASSERT_FALSE(Doc()->isnew());

    const QString templatePath = files_.filePath(QStringLiteral("Recipe card.dotx"));
    const QString path = files_.filePath(QStringLiteral("Egg custard.docx"));
    // Paragraph 0 is the DOCNAME control alone; paragraph 1 is the plain words "Serve: " followed
    // by the SERVEWT control. The last argument makes the package a template, which the published
    // file must no longer be.
    ASSERT_TRUE(WriteFile(templatePath,
                          Package(Paragraph(Control(QStringLiteral("DOCNAME"), QStringLiteral("<DOCNAME>"), 1))
                                      + Paragraph(TextRun(QStringLiteral("Serve: "))
                                                  + Control(QStringLiteral("SERVEWT"), QStringLiteral("<SERVEWT>"), 2)),
                                  {}, true)));
    EditorBoundEditor editor(*Doc());
    // The same table is handed to the publishing and to the update, and each fills it with the
    // recipe's values of that moment.
    FieldValueTable values;
    ASSERT_EQ(CreateNewDocument(templatePath, path, editor, values).outcome, UpdateOutcome::Updated)
        << ShownMessages().join(u'|').toStdString();
    // Kept as a string of its own because the update puts 80 in the table, while the published
    // file is compared with the first weight, 60.
    const QString firstWeight = values.Value(QStringLiteral("SERVEWT"));
    EXPECT_EQ(firstWeight, QStringLiteral("60"));
    {
        Docx::DocxPackage published;
        ASSERT_TRUE(published.ReadFile(path));
        EXPECT_FALSE(published.IsTemplate());
        EXPECT_EQ(published.Body().Paragraphs().at(0).text, QStringLiteral("Egg custard"));
        EXPECT_EQ(published.Body().Paragraphs().at(1).text, QStringLiteral("Serve: ") + firstWeight);
        EXPECT_EQ(published.Title(), QStringLiteral("Egg custard"));
        // The identifying variables are read back as custom properties of the file, the document's
        // id as decimal text.
        EXPECT_EQ(published.CustomProperty(QStringLiteral("DOCID")), QString::number(Doc()->docid()));
        EXPECT_EQ(published.CustomProperty(QStringLiteral("DOCNAME")), QStringLiteral("Egg custard"));
        EXPECT_EQ(published.CustomProperty(QStringLiteral("ISDIET")), QStringLiteral("False"));
        EXPECT_EQ(published.CustomProperty(QStringLiteral("ISUPDATED")), QStringLiteral("True"));
    }

    // The progress window of the publishing took the activation; the user comes back.
    window_->activateWindow();
    // The typing that follows needs the focus, and a widget gets keyboard focus only while its
    // window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    TypeServeWeight(items, QStringLiteral("80"));
    SaveAndWait();
    // The update works on the published file itself; the template is not passed again.
    const UpdateResult result = UpdateDocument(path, editor, values);
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated) << ShownMessages().join(u'|').toStdString();
    EXPECT_EQ(values.Value(QStringLiteral("SERVEWT")), QStringLiteral("80"));
    // The whole list is compared: DOCNAME also has a control in the file, but its value is
    // unchanged, so its appearance here would fail the test.
    EXPECT_EQ(result.rewritten, QStringList{QStringLiteral("SERVEWT")});
    Docx::DocxPackage updated;
    ASSERT_TRUE(updated.ReadFile(path));
    EXPECT_EQ(updated.Body().Paragraphs().at(1).text, QStringLiteral("Serve: ") + values.Value(QStringLiteral("SERVEWT")));
}

} // namespace
} // namespace a_saved_recipe_is_published_and_follows_its_changes_gui_test
