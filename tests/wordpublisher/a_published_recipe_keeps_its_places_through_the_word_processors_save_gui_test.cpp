// The user's way on a fresh install: a saved recipe of shipped foods, Tools >
// Publish with Microsoft Word, the shipped blank template picked in the
// chooser as it opens, the recipe's name, serve weight, ingredient statement,
// nutrition panel, ingredients table and fat-ratio chart placed. The file is
// saved once by the desktop's word processor, which keeps bookmarks and
// fields but no content control's tag; after a new serve weight and a second
// ingredient, Update finds every place again: the file and the word
// processor's own rendering show the new values, the grown table and the chart.
// A selection in one paragraph gives way to the food list table.
#include "ToolWindowFixture.h"
#include "WordProcessorRun.h"

#include "wordpublisher/Graphs.h"

#include "docx/DocxChart.h"

#include "common/ProgramFolders.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

namespace a_published_recipe_keeps_its_places_through_the_word_processors_save_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;

const QString kMilk = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");

class APublishedRecipe : public ToolWindowFixture {
protected:
    Docx::DocxPackage File() const { return Read(ReadFileBytes(answers_.savedAs)); }
    void ChooseFrom(const QString &menuName, const QString &item)
    {
        auto *menu = ToolWindow()->findChild<QMenu *>(menuName);
        ASSERT_TRUE(menu) << menuName.toStdString();
        for (QAction *action : menu->actions())
            if (action->text() == item)
                return action->trigger();
        FAIL() << item.toStdString();
    }
    void Click(const QString &code)
    {
        QPushButton *button = FieldButton(code);
        ASSERT_TRUE(button) << code.toStdString();
        ASSERT_TRUE(button->isEnabled()) << code.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The chooser answers with the shipped blank template of the folder it
    // opens on, as a user picks the one template there.
    void ChooseTheShippedTemplateAsTheChooserOpens()
    {
        WordPublisher::PublisherDialogs dialogs = WordPublisher::InstalledPublisherDialogs();
        dialogs.chooseTemplate = [this](QWidget *, const QString &folder) {
            answers_.chooserFolders << folder;
            const QString blank = folder + QStringLiteral("/Blank.dotx");
            return QFileInfo(blank).isFile() ? blank : QString();
        };
        WordPublisher::SetPublisherDialogs(dialogs);
    }
    static QString BookmarkText(const Docx::DocxPackage &file, const QString &name)
    {
        const auto paragraphs = file.Body().Paragraphs();
        for (const Docx::Bookmark &b : file.Body().Bookmarks())
            if (b.name == name && b.start.paragraph == b.end.paragraph)
                return paragraphs.at(size_t(b.start.paragraph)).text.mid(b.start.offset, b.end.offset - b.start.offset);
        return QStringLiteral("<no bookmark %1>").arg(name);
    }
    static QStringList BookmarkNames(const Docx::DocxPackage &file)
    {
        QStringList names;
        for (const Docx::Bookmark &b : file.Body().Bookmarks())
            names << b.name;
        return names;
    }
};

TEST_F(APublishedRecipe, KeepsItsPlacesThroughTheWordProcessorsSaveAndFollowsTheRecipe)
{
    if (WordProcessorRun::Program().isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    SaveRecipe(QStringLiteral("Egg custard"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    ChooseTheShippedTemplateAsTheChooserOpens();
    answers_.savedAs = files_.filePath(QStringLiteral("Egg custard.docx"));
    Publish();
    ASSERT_TRUE(ToolWindow()) << ShownMessages().join(u'|').toStdString();
    ASSERT_EQ(answers_.chooserFolders, QStringList{WordPublisher::WordTemplatesFolder()});
    EXPECT_NE(QDir::cleanPath(answers_.chooserFolders.at(0)), QDir::cleanPath(GlobalX::ProgramFolder()));
    ASSERT_TRUE(QFileInfo::exists(answers_.savedAs));

    GlobalX::ClearRecordedMessages();
    ToolWindow()->SetCaret({0, 0});
    Click(QStringLiteral("DOCNAME"));
    ChooseFrom(QStringLiteral("ServesMenu"), QStringLiteral("Serve Weight"));
    Click(QStringLiteral("INGREDIENTSTATEMENT"));
    Click(QStringLiteral("NIP"));
    Click(QStringLiteral("FOODLIST"));
    ChooseFrom(QStringLiteral("Graphs"), QStringLiteral("PMS"));
    Click(QStringLiteral("DOCNAME"));
    ASSERT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
    const Docx::DocxPackage placed = File();
    ASSERT_EQ(placed.Body().Tables().size(), 2u);
    ASSERT_EQ(Docx::Drawings(placed).size(), 1u);
    const QStringList placedNames = BookmarkNames(placed);
    for (const char *name : {"DOCNAME", "SERVEWT", "INGREDIENTSTATEMENT", "FLH_12", "FL_1_12", "FL_1_13"})
        EXPECT_TRUE(placedNames.contains(QLatin1String(name))) << name << " in " << placedNames.join(u' ').toStdString();
    const size_t foodRows = placed.Body().Tables().at(1).firstParagraphs.size();
    const QString serveBefore = BookmarkText(placed, QStringLiteral("SERVEWT"));

    // The user opens the file in the word processor and saves it.
    WordProcessorRun::WordProcessor writer(files_.path());
    QString failure;
    const QString saved = writer.Convert(answers_.savedAs, QStringLiteral("docx:MS Word 2007 XML"), QStringLiteral(".docx"),
                                         files_.filePath(QStringLiteral("saved")), &failure);
    ASSERT_FALSE(saved.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(QFile::remove(answers_.savedAs));
    ASSERT_TRUE(QFile::copy(saved, answers_.savedAs));
    {
        const Docx::DocxPackage resaved = File();
        for (const Docx::ContentControl &control : resaved.Body().Controls())
            EXPECT_TRUE(control.tag.isEmpty()) << "the word processor keeps no tag: " << control.tag.toStdString();
        EXPECT_EQ(BookmarkNames(resaved), placedNames) << "it keeps the bookmarks";
        EXPECT_EQ(resaved.CustomProperty(QStringLiteral("DOCID")), QString::number(Doc()->docid()));
        EXPECT_EQ(resaved.CustomProperty(QStringLiteral("ISUPDATED")), QStringLiteral("True"));
    }

    // A new serve weight and a second ingredient, then Update.
    window_->showNormal();
    ShowActive();
    TypeServeWeight(QStringLiteral("80"));
    AddSampleFood(Doc()->FoodItemsGrid(), 2, QStringLiteral("milk"), kMilk, QStringLiteral("200"));
    Save();
    GlobalX::ClearRecordedMessages();
    QTest::mouseClick(ToolWindow()->findChild<QPushButton *>(QStringLiteral("UpdateCmd")), Qt::LeftButton);
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();

    const Docx::DocxPackage updated = File();
    EXPECT_EQ(BookmarkText(updated, QStringLiteral("SERVEWT")), QStringLiteral("80")) << serveBefore.toStdString();
    EXPECT_EQ(BookmarkText(updated, QStringLiteral("DOCNAME")), QStringLiteral("Egg custard"));
    ASSERT_EQ(updated.Body().Tables().size(), 2u);
    EXPECT_EQ(updated.Body().Tables().at(1).firstParagraphs.size(), foodRows + 1) << "a row for the milk";
    EXPECT_EQ(BookmarkText(updated, QStringLiteral("FL_2_12")).trimmed(), kMilk);
    bool referenced = false;
    for (const Docx::Field &field : updated.Body().Fields())
        referenced = referenced || (Docx::FieldKeyword(field.code) == QLatin1String("REF") && field.result == QStringLiteral("Egg custard"));
    EXPECT_TRUE(referenced) << "the name's second use is a reference showing it";
    const std::vector<Docx::Drawing> drawings = Docx::Drawings(updated);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(WordPublisher::GraphKindOfDrawing(updated, drawings[0]), QStringLiteral("PMS"));
    const std::optional<Docx::BarChart> chart = Docx::ReadBarChart(updated.PartBytes(drawings[0].chartPart));
    ASSERT_TRUE(chart);
    EXPECT_FALSE(chart->categories.isEmpty());

    // What the word processor shows of the updated file.
    const QString pdf =
        writer.Convert(answers_.savedAs, QStringLiteral("pdf"), QStringLiteral(".pdf"), files_.filePath(QStringLiteral("pdf")), &failure);
    ASSERT_FALSE(pdf.isEmpty()) << failure.toStdString();
    const QString shown = WordProcessorRun::PdfText(pdf);
    EXPECT_TRUE(shown.contains(QStringLiteral("Egg custard"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Milk,whole"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("PMS"))) << "the chart's title: " << shown.toStdString();
}

// Selected text in one paragraph gives way to the table; a selection over
// several paragraphs stays, the table going at its start.
TEST_F(APublishedRecipe, ASelectionInOneParagraphGivesWayToTheFoodListTable)
{
    PublishEggCustard();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(File().Body().Paragraphs().at(1).text, QStringLiteral("Serve: 60"));

    ToolWindow()->Select({1, 0}, {1, 7});
    Click(QStringLiteral("FOODLIST"));
    const Docx::DocxPackage file = File();
    ASSERT_EQ(file.Body().Tables().size(), 1u);
    QStringList texts;
    for (const Docx::ParagraphText &p : file.Body().Paragraphs())
        texts << p.text;
    EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("Serve: "))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("60"))) << texts.join(u'|').toStdString();
}

// The chooser opens on the shipped templates on a fresh install, and on the
// folder the user last chose a template from after that.
TEST_F(APublishedRecipe, TheChooserOpensWhereTheUserLastChoseATemplate)
{
    PublishEggCustard();
    if (HasFatalFailure())
        return;
    ToolWindow()->close();
    answers_.savedAs = files_.filePath(QStringLiteral("Egg custard 2.docx"));
    Publish();
    ASSERT_TRUE(ToolWindow());
    EXPECT_EQ(answers_.chooserFolders, QStringList({WordPublisher::WordTemplatesFolder(), files_.path()}));
    EXPECT_EQ(Win32API::ReadSetting(QStringLiteral("WordPublisher"), QStringLiteral("TemplateFolder"), Variant(QString()),
                                    Win32API::SettingType::Text),
              files_.path());

    // Open... looks for published documents beside the one open, not in the
    // program's folder.
    QTest::mouseClick(ToolWindow()->findChild<QPushButton *>(QStringLiteral("OpenCmd")), Qt::LeftButton);
    EXPECT_EQ(answers_.openFolders, QStringList({files_.path()}));
}

} // namespace
} // namespace a_published_recipe_keeps_its_places_through_the_word_processors_save_gui_test
