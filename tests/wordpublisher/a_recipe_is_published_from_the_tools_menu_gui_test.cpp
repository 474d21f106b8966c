// The user's way through publishing: a saved recipe of sample foods, Tools >
// Publish with Microsoft Word, a template and a place for the new file, which
// the tool window's view shows with the recipe's values while the main window
// waits minimised until the tool window goes; the desktop gets it at Update.
// Cancel in either dialog ends it with the window restored; Update after a
// change rewrites the serve weight alone.
#include "ToolWindowFixture.h"

#include "docx/DocxChart.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

namespace a_recipe_is_published_from_the_tools_menu_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;

class PublishingFromTheToolsMenu : public ToolWindowFixture {};

TEST_F(PublishingFromTheToolsMenu, TheNewFileShowsInTheViewWithTheRecipeAndTheMainWindowWaitsMinimised)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    answers_.chosenTemplate = WriteRecipeCard();
    answers_.savedAs = files_.filePath(QStringLiteral("Egg custard.docx"));
    Publish();

    ASSERT_TRUE(ToolWindow()) << ShownMessages().join(u'|').toStdString();
    EXPECT_TRUE(ToolWindow()->isVisible());
    EXPECT_EQ(statuses_, QList<int16_t>{10});
    EXPECT_TRUE(window_->isMinimized());
    EXPECT_EQ(answers_.chooserFolders, QStringList{WordPublisher::WordTemplatesFolder()});
    ASSERT_EQ(answers_.proposedPaths.size(), 1);
    EXPECT_EQ(answers_.proposedPaths[0], GlobalX::MyDocumentsFolder() + QStringLiteral("/Egg custard.docx"));

    EXPECT_TRUE(desktop_.opened.isEmpty()) << "the view is where its places go";
    const Docx::DocxPackage opened = Read(ReadFileBytes(answers_.savedAs));
    ASSERT_TRUE(opened.IsRead());
    EXPECT_FALSE(opened.IsTemplate());
    EXPECT_EQ(opened.Body().Paragraphs().at(0).text, QStringLiteral("Egg custard"));
    EXPECT_EQ(opened.Body().Paragraphs().at(1).text, QStringLiteral("Serve: 60"));
    EXPECT_EQ(opened.Title(), QStringLiteral("Egg custard"));
    EXPECT_EQ(opened.CustomProperty(QStringLiteral("DOCID")), QString::number(Doc()->docid()));
    EXPECT_EQ(opened.CustomProperty(QStringLiteral("DOCNAME")), QStringLiteral("Egg custard"));
    EXPECT_EQ(opened.CustomProperty(QStringLiteral("ISDIET")), QStringLiteral("False"));
    EXPECT_EQ(opened.CustomProperty(QStringLiteral("ISUPDATED")), QStringLiteral("True"));
    EXPECT_FALSE(QFileInfo::exists(answers_.chosenTemplate + QStringLiteral(".tmp")));

    // The view shows the same body, and the window offers the recipe's buttons.
    auto *view = ToolWindow()->findChild<QPlainTextEdit *>(QStringLiteral("DocumentView"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->toPlainText(), QStringLiteral("Egg custard\nServe: 60"));
    ASSERT_TRUE(FieldButton(QStringLiteral("DOCNAME")));
    EXPECT_TRUE(FieldButton(QStringLiteral("DOCNAME"))->isEnabled());
    EXPECT_FALSE(FieldButton(QStringLiteral("PERSON")));
    EXPECT_TRUE(ToolWindow()->findChild<QPushButton *>(QStringLiteral("UpdateCmd"))->isEnabled());

    ToolWindow()->close();
    EXPECT_FALSE(ToolWindow()) << "closed from code, it unloads without a question";
    EXPECT_EQ(statuses_, (QList<int16_t>{10, 1}));
    EXPECT_FALSE(window_->isMinimized());
}

// Cancel in the template chooser or in the save dialog: no file, the tool
// window unloaded, the main window restored once.
TEST_F(PublishingFromTheToolsMenu, CancelInEitherDialogUnloadsTheWindowAndRestoresTheMainWindow)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    const QString card = WriteRecipeCard();
    struct Case {
        const char *name;
        QString chosen;
        QString saved;
        int proposals;
    } cases[] = {
        {"chooser", QString(), files_.filePath(QStringLiteral("a.docx")), 0},
        {"save dialog", card, QString(), 1},
    };
    for (const Case &c : cases) {
        statuses_.clear();
        answers_.proposedPaths.clear();
        desktop_.opened.clear();
        answers_.chosenTemplate = c.chosen;
        answers_.savedAs = c.saved;
        Publish();
        EXPECT_FALSE(ToolWindow()) << c.name;
        EXPECT_EQ(statuses_, (QList<int16_t>{10, 1})) << c.name;
        EXPECT_FALSE(window_->isMinimized()) << c.name;
        EXPECT_EQ(answers_.proposedPaths.size(), c.proposals) << c.name;
        EXPECT_TRUE(desktop_.opened.isEmpty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(files_.filePath(QStringLiteral("a.docx")))) << c.name;
    }
}

TEST_F(PublishingFromTheToolsMenu, UpdateAfterTheServeWeightChangesRewritesItAlone)
{
    PublishEggCustard();
    if (HasFatalFailure())
        return;
    const auto before = Controls(Read(ReadFileBytes(answers_.savedAs)));

    window_->showNormal();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    TypeServeWeight(QStringLiteral("80"));
    Save();
    desktop_.opened.clear();
    QTest::mouseClick(ToolWindow()->findChild<QPushButton *>(QStringLiteral("UpdateCmd")), Qt::LeftButton);

    const Docx::DocxPackage updated = Read(ReadFileBytes(answers_.savedAs));
    EXPECT_EQ(updated.Body().Paragraphs().at(1).text, QStringLiteral("Serve: 80"));
    const auto after = Controls(updated);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i].first.compare(QLatin1String("SERVEWT"), Qt::CaseInsensitive) != 0) {
            EXPECT_EQ(after[i], before[i]) << after[i].first.toStdString();
        }
    EXPECT_EQ(desktop_.opened, QStringList{answers_.savedAs}) << "the updated file opens again";
    EXPECT_EQ(ToolWindow()->findChild<QPlainTextEdit *>(QStringLiteral("DocumentView"))->toPlainText(),
              QStringLiteral("Egg custard\nServe: 80"));
}

// The Name button at the caret: the value with a blank the first time, a
// reference with the same text the second; a file a word processor holds is
// refused and left as it was.
TEST_F(PublishingFromTheToolsMenu, TheNameButtonPlacesTheValueThenAReferenceAtTheCaret)
{
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    answers_.chosenTemplate = files_.filePath(QStringLiteral("Plain.dotx"));
    ASSERT_TRUE(WriteFile(answers_.chosenTemplate,
                          Package(Paragraph(TextRun(QStringLiteral("Title: "))) + Paragraph(TextRun(QStringLiteral("By "))),
                                  {}, true)));
    answers_.savedAs = files_.filePath(QStringLiteral("Card.docx"));
    Publish();
    ASSERT_TRUE(ToolWindow());
    QPushButton *name = FieldButton(QStringLiteral("DOCNAME"));
    ASSERT_TRUE(name);

    ToolWindow()->SetCaret({0, 7});
    QTest::mouseClick(name, Qt::LeftButton);
    ToolWindow()->SetCaret({1, 3});
    QTest::mouseClick(name, Qt::LeftButton);

    const Docx::DocxPackage placed = Read(ReadFileBytes(answers_.savedAs));
    EXPECT_EQ(placed.Body().Paragraphs().at(0).text, QStringLiteral("Title: Egg custard "));
    EXPECT_EQ(placed.Body().Paragraphs().at(1).text, QStringLiteral("By Egg custard"));
    ASSERT_EQ(placed.Body().Fields().size(), 1u) << "the second use is a reference field";
    EXPECT_EQ(placed.Body().Fields()[0].code, QStringLiteral(" REF DOCNAME \\h "));
    EXPECT_EQ(Controls(ReadPublished(ReadFileBytes(answers_.savedAs))), (std::vector<std::pair<QString, QString>>{
                                    {QStringLiteral("DOCNAME"), QStringLiteral("Egg custard")},
                                    {QStringLiteral("REF DOCNAME"), QStringLiteral("Egg custard")}}));

    const QByteArray held = ReadFileBytes(answers_.savedAs);
    QFile lock(files_.filePath(QStringLiteral("~$Card.docx")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    GlobalX::ClearRecordedMessages();
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(ReadFileBytes(answers_.savedAs), held);
    EXPECT_EQ(ShownMessages(), QStringList{Docx::OpenInAnotherProgramMessage(answers_.savedAs)});
}

// Graphs > PMS from the tool window draws the chart at the caret, kept as ours
// by its description; the Update refills it and keeps it where it is.
TEST_F(PublishingFromTheToolsMenu, TheGraphsMenuDrawsAChartThatTheUpdateKeeps)
{
    PublishEggCustard();
    if (HasFatalFailure())
        return;
    auto *graphs = ToolWindow()->findChild<QMenu *>(QStringLiteral("Graphs"));
    ASSERT_TRUE(graphs);
    QAction *pms = nullptr;
    for (QAction *action : graphs->actions())
        if (action->text() == QLatin1String("PMS"))
            pms = action;
    ASSERT_TRUE(pms);
    ToolWindow()->SetCaret({1, 0});
    pms->trigger();

    const auto chartOf = [this] {
        const Docx::DocxPackage file = Read(ReadFileBytes(answers_.savedAs));
        const std::vector<Docx::Drawing> drawings = Docx::Drawings(file);
        EXPECT_EQ(drawings.size(), 1u);
        std::optional<Docx::BarChart> chart;
        if (drawings.size() == 1) {
            EXPECT_EQ(drawings[0].description, QStringLiteral("CXGRAPH:PMS"));
            chart = Docx::ReadBarChart(file.PartBytes(drawings[0].chartPart));
        }
        return chart;
    };
    const std::optional<Docx::BarChart> drawn = chartOf();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->title, QStringLiteral("PMS"));

    QTest::mouseClick(ToolWindow()->findChild<QPushButton *>(QStringLiteral("UpdateCmd")), Qt::LeftButton);
    const std::optional<Docx::BarChart> refilled = chartOf();
    ASSERT_TRUE(refilled);
    EXPECT_EQ(refilled->categories, drawn->categories);
}

} // namespace
} // namespace a_recipe_is_published_from_the_tools_menu_gui_test
