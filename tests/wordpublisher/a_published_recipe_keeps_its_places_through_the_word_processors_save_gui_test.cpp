// The user's way on a fresh install: a saved recipe of shipped foods, Tools >
// Publish with Microsoft Word, the shipped blank template picked in the
// chooser as it opens, the recipe's name, serve weight, ingredient statement,
// nutrition panel, ingredients table and fat-ratio chart placed. The file is
// saved by the desktop's word processor, which keeps bookmarks and fields but
// no content control's tag, and drops at its second save the bookmark of a
// note cell that holds only a blank; after a new serve weight and a second
// ingredient, and after a note, a new name and a new serve, Update finds every
// place again: the file and the word processor's own rendering show the new
// values, the grown table, the note and the chart, and every bookmark of the
// file is whole after each step. A selection in one paragraph gives way to the
// food list table.
#include "ToolWindowFixture.h"
#include "WordProcessorRun.h"

#include "tests/docx/BookmarkPairs.h"
#include "tests/docx/PackageReader.h"
#include "tests/common/PrintQString.h"

#include "wordpublisher/Graphs.h"

#include "docx/DocxChart.h"

#include "common/ProgramFolders.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>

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
    // The panel's energy per serve, as the file holds it.
    static QString EnergyPerServe(const Docx::DocxPackage &file)
    {
        for (const Docx::Bookmark &b : file.Body().Bookmarks())
            if (b.name.startsWith(QStringLiteral("NIP_N_")) && BookmarkText(file, b.name).trimmed() == QStringLiteral("Energy"))
                return BookmarkText(file, QStringLiteral("NIP_PERSERVE_") + b.name.mid(6)).trimmed();
        return QStringLiteral("<no energy in the panel>");
    }
    static QStringList BookmarkNames(const Docx::DocxPackage &file)
    {
        QStringList names;
        for (const Docx::Bookmark &b : file.Body().Bookmarks())
            names << b.name;
        return names;
    }
    // Every bookmark of the file on disk is whole, as another reader pairs them.
    void ExpectWholeBookmarks(const char *step) const
    {
        const auto entries = PackageReader::Entries(ReadFileBytes(answers_.savedAs));
        const auto main = entries.find(QStringLiteral("word/document.xml"));
        ASSERT_NE(main, entries.end()) << step;
        const QStringList faults = BookmarkPairs::Faults(main->second);
        EXPECT_TRUE(faults.isEmpty()) << step << ": " << faults.join(QStringLiteral("; ")).toStdString();
    }
    // The word processor opens the file and saves it over itself.
    void SaveInTheWordProcessor(const WordProcessorRun::WordProcessor &writer, const QString &folder) const
    {
        QString failure;
        const QString saved = writer.Convert(answers_.savedAs, QStringLiteral("docx:MS Word 2007 XML"),
                                             QStringLiteral(".docx"), files_.filePath(folder), &failure);
        ASSERT_FALSE(saved.isEmpty()) << failure.toStdString();
        ASSERT_TRUE(QFile::remove(answers_.savedAs));
        ASSERT_TRUE(QFile::copy(saved, answers_.savedAs));
    }
    // The note typed into the row's Note cell, as a user types it.
    void TypeNote(int32_t row, const QString &note)
    {
        FooditemsArray *items = Doc()->FoodItemsGrid();
        GridView *cells = items->Grid();
        cells->ShowCell(row, FoodItemsGridCore::Column::Note);
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {},
                          cells->CellRectPixels(row, FoodItemsGridCore::Column::Note).center());
        TypeKeys(note);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(items->Core().FoodNote(row), note);
    }
    void Update()
    {
        GlobalX::ClearRecordedMessages();
        QTest::mouseClick(ToolWindow()->findChild<QPushButton *>(QStringLiteral("UpdateCmd")), Qt::LeftButton);
        EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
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
    ExpectWholeBookmarks("as published");

    // The user opens the file in the word processor and saves it; one
    // profile serves every run.
    WordProcessorRun::WordProcessor writer(files_.path());
    QString failure;
    ASSERT_NO_FATAL_FAILURE(SaveInTheWordProcessor(writer, QStringLiteral("saved")));
    ExpectWholeBookmarks("after the first save");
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
    Update();
    ExpectWholeBookmarks("after the first update");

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
    const QString energyBefore = EnergyPerServe(updated);

    // A second save, at which the word processor drops the bookmarks of the
    // note cells that hold only their blank; then a note for the milk, a new
    // name and a new serve weight, and Update again.
    ASSERT_NO_FATAL_FAILURE(SaveInTheWordProcessor(writer, QStringLiteral("saved again")));
    ExpectWholeBookmarks("after the second save");
    const QString note = QStringLiteral("warmed first");
    ASSERT_NO_FATAL_FAILURE(TypeNote(2, note));
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Baked custard"));
    TypeServeWeight(QStringLiteral("120"));
    Save();
    Update();
    ExpectWholeBookmarks("after the second update");

    const Docx::DocxPackage last = File();
    EXPECT_EQ(BookmarkText(last, QStringLiteral("FL_2_16")).trimmed(), note);
    EXPECT_EQ(BookmarkText(last, QStringLiteral("FL_1_16")).trimmed(), QString()) << "the egg has no note";
    EXPECT_EQ(BookmarkText(last, QStringLiteral("DOCNAME")), QStringLiteral("Baked custard"));
    EXPECT_EQ(BookmarkText(last, QStringLiteral("SERVEWT")), QStringLiteral("120"));
    const QString energyAfter = EnergyPerServe(last);
    EXPECT_NE(energyAfter, energyBefore) << "the panel follows the serve";
    ASSERT_EQ(last.Body().Tables().size(), 2u);
    EXPECT_EQ(last.Body().Tables().at(1).firstParagraphs.size(), foodRows + 1);

    // What the word processor shows of the last file.
    const QString pdf =
        writer.Convert(answers_.savedAs, QStringLiteral("pdf"), QStringLiteral(".pdf"), files_.filePath(QStringLiteral("pdf")), &failure);
    ASSERT_FALSE(pdf.isEmpty()) << failure.toStdString();
    const QString shown = WordProcessorRun::PdfText(pdf);
    EXPECT_TRUE(shown.contains(QStringLiteral("Baked custard"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Egg custard"))) << "the old name is gone: " << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Milk,whole"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(note)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("Serving size: +120g"))))
        << "the new panel: " << shown.toStdString();
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("Energy +") + QRegularExpression::escape(energyAfter))))
        << "the new panel: " << energyAfter.toStdString() << " in " << shown.toStdString();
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
