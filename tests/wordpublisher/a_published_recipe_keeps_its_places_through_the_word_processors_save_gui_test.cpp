// The user's way on a fresh install: a saved recipe of shipped foods, Tools >
// Publish with Microsoft Word, the shipped blank template picked in the
// chooser as it opens, the recipe's name, serve weight, ingredient statement,
// nutrition panel, ingredients table and fat-ratio chart placed. The file is
// saved by the desktop's word processor, which keeps bookmarks and fields but
// no content control's tag, and drops at its second save the bookmark of a
// note cell that holds only a blank; after a new serve weight and a second
// ingredient, and after a note, a new name and a new serve, Update finds every
// place again. Then the user types in the word processor and saves in its own
// format, which turns every value into an input field in its bookmark, and
// back to .docx; after two more ingredients, a new name and serve, Update writes
// every place with the recipe's value and keeps the user's text; a middle row
// of the food list cut in the word processor comes back, one row a food in the
// recipe's order. The file and the word processor's own rendering show the new
// values, the grown table, the note and the chart, and every bookmark of the
// file is whole after each step. A food record's list split in the word
// processor keeps its parts through Updates, each food once in the part of
// its meal, with a row of the user's own and the words beside a meal; a
// recipe's row of the user's own stays where it was put, and foods replaced
// in their grid rows keep the words beside them. A selection in one
// paragraph gives way to the food list table.
#include "ToolWindowFixture.h"
#include "WordProcessorRun.h"

#include "tests/docx/BookmarkPairs.h"
#include "tests/docx/PackageReader.h"
#include "tests/common/PrintQString.h"

#include "wordpublisher/Graphs.h"

#include "docx/DocxChart.h"
#include "docx/DocxTables.h"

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
const QString kReducedFatMilk = QStringLiteral("Milk,reduced fat,fluid,2% milkfat,with added vitamin a and vitamin d");
const QString kEgg = QStringLiteral("Egg,whole,raw,fresh");
const QString kBananas = QStringLiteral("Bananas,raw");
const QString kApples = QStringLiteral("Apples,raw,with skin");
const QString kRaspberries = QStringLiteral("Raspberries,raw");
const QString kYogurt = QStringLiteral("Yogurt,plain,whole milk,8 grams protein per 8 ounce");
const QString kCheese = QStringLiteral("Cheese,cheddar");
const QString kBlueberries = QStringLiteral("Blueberries,raw");
const QString kStrawberries = QStringLiteral("Strawberries,raw");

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
    // The panel's energy per serve, as the file holds it.
    static QString EnergyPerServe(const Docx::DocxPackage &file)
    {
        for (const Docx::Bookmark &b : file.Body().Bookmarks())
            if (b.name.startsWith(QStringLiteral("NIP_N_")) && BookmarkText(file, b.name).trimmed() == QStringLiteral("Energy"))
                return BookmarkText(file, QStringLiteral("NIP_PERSERVE_") + b.name.mid(6)).trimmed();
        return QStringLiteral("<no energy in the panel>");
    }
    // Every place of the file whose name the tool window's values hold shows
    // that value; the names so checked.
    QStringList ExpectEveryPlaceHoldsItsValue(const char *step) const
    {
        const Docx::DocxPackage file = File();
        const WordPublisher::FieldValueTable &values = ToolWindow()->FieldValues();
        QStringList checked;
        for (const Docx::Bookmark &b : file.Body().Bookmarks()) {
            if (!values.Contains(b.name))
                continue;
            QString value = values.Value(b.name);
            value.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            EXPECT_EQ(BookmarkText(file, b.name), value) << step << ": " << b.name.toStdString();
            checked << b.name;
        }
        return checked;
    }
    // The word processor opens the file, the user edits it, and it is saved
    // as outFile with the filter.
    void EditInTheWordProcessor(const WordProcessorRun::WordProcessor &writer, const WordProcessorRun::WriterEdit &edit,
                                const QString &filter, const QString &outFile) const
    {
        QString failure;
        ASSERT_TRUE(writer.EditAndSave(answers_.savedAs, edit, filter, outFile, &failure)) << failure.toStdString();
    }
    static QStringList FieldKeywords(const Docx::DocxPackage &file)
    {
        QStringList keywords;
        for (const Docx::Field &field : file.Body().Fields())
            keywords << Docx::FieldKeyword(field.code);
        return keywords;
    }
    // The food list's Food cells by row, as the file shows them.
    static QStringList FoodCells(const Docx::DocxPackage &file)
    {
        QStringList foods;
        const Docx::TableCells list = file.Body().Tables().at(1);
        const auto paragraphs = file.Body().Paragraphs();
        for (size_t r = 1; r < list.firstParagraphs.size(); ++r)
            foods << paragraphs.at(size_t(list.firstParagraphs[r].at(0))).text.trimmed();
        return foods;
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
    // ---- The user's words beside the foods of the food list.

    // A food's row as the file shows it: the Food cell and the Note cell,
    // blanks run together.
    struct WordsRow {
        QString food;
        QString note;
        friend bool operator==(const WordsRow &, const WordsRow &) = default;
        friend void PrintTo(const WordsRow &row, std::ostream *os)
        {
            *os << "{" << row.food.toStdString() << " | " << row.note.toStdString() << "}";
        }
    };
    static std::vector<WordsRow> WordsRows(const Docx::DocxPackage &file)
    {
        std::vector<WordsRow> rows;
        const Docx::TableCells list = file.Body().Tables().at(1);
        const auto paragraphs = file.Body().Paragraphs();
        for (size_t r = 1; r < list.firstParagraphs.size(); ++r)
            rows.push_back({paragraphs.at(size_t(list.firstParagraphs[r].at(0))).text.simplified(),
                            paragraphs.at(size_t(list.firstParagraphs[r].at(2))).text.simplified()});
        return rows;
    }
    // The grid's row as a user reaches it: its Food cell right-clicked, and
    // the item of the grid's edit menu chosen.
    void ChooseFromTheRowsMenu(int32_t row, const char *item)
    {
        FooditemsArray *items = Doc()->FoodItemsGrid();
        GridView *cells = items->Grid();
        cells->ShowCell(row, FoodItemsGridCore::Column::Food);
        QTest::mouseClick(cells->viewport(), Qt::RightButton, {},
                          cells->CellRectPixels(row, FoodItemsGridCore::Column::Food).center());
        ASSERT_TRUE(items->EditMenu()->isVisible());
        QAction *action = items->MenuAction(QLatin1String(item));
        ASSERT_TRUE(action && action->isEnabled()) << item;
        action->trigger();
        items->EditMenu()->hide();
    }
    // A key with Ctrl pressed on the grid (Ctrl+X cuts, Ctrl+V pastes).
    void PressOnTheGrid(Qt::Key key)
    {
        GridView *cells = Doc()->FoodItemsGrid()->Grid();
        cells->setFocus();
        QTest::keyClick(cells, key, Qt::ControlModifier);
    }
    void ClickFoodCell(int32_t row)
    {
        GridView *cells = Doc()->FoodItemsGrid()->Grid();
        cells->ShowCell(row, FoodItemsGridCore::Column::Food);
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {},
                          cells->CellRectPixels(row, FoodItemsGridCore::Column::Food).center());
    }
    // The grid's foods in order; rows of a food record without one (its
    // days, meals and blank rows) passed over.
    QStringList GridFoods() const
    {
        QStringList foods;
        const FooditemsArrayCore &core = Doc()->FoodItemsGrid()->Core();
        for (int32_t row = 1; row < core.Model().Rows(); ++row)
            if (!core.FoodName(row).isEmpty())
                foods << core.FoodName(row);
        return foods;
    }

    // Each cell's text of each row of the file's table (from 0, in document
    // order), its paragraphs joined, blanks run together.
    static std::vector<QStringList> CellTexts(const Docx::DocxPackage &file, int table)
    {
        std::vector<QStringList> rows;
        const std::optional<Docx::TableShape> shape = Docx::ReadTable(file, table);
        if (!shape)
            return rows;
        const auto paragraphs = file.Body().Paragraphs();
        for (const Docx::TableRow &row : shape->rows) {
            rows.emplace_back();
            for (size_t cell = 0; cell < row.cells.size(); ++cell) {
                const int last = cell + 1 < row.cells.size() ? row.cells[cell + 1] - 1 : row.lastParagraph;
                QStringList texts;
                for (int p = row.cells[cell]; p <= last; ++p)
                    texts << paragraphs.at(size_t(p)).text;
                rows.back() << texts.join(u' ').simplified();
            }
        }
        return rows;
    }
    // Every food of the grid is the text of one FL_ value of the file and of
    // no other, and no FL_ name is a bookmark twice.
    void ExpectEachFoodOnce(const char *step) const
    {
        const Docx::DocxPackage file = File();
        QStringList listed, names;
        for (const Docx::Bookmark &b : file.Body().Bookmarks())
            if (b.name.startsWith(QStringLiteral("FL_"))) {
                names << b.name;
                if (b.name.endsWith(QStringLiteral("_12")))
                    listed << BookmarkText(file, b.name).trimmed();
            }
        EXPECT_EQ(names.removeDuplicates(), 0) << step;
        for (const QString &food : GridFoods())
            EXPECT_EQ(listed.count(food), 1) << step << ": " << food.toStdString() << " in " << listed.join(u'|').toStdString();
        QStringList shown;
        for (const QString &food : listed)
            if (!food.isEmpty())
                shown << food;
        QStringList grid = GridFoods();
        shown.sort();
        grid.sort();
        EXPECT_EQ(shown, grid) << step << ": no food of the file but the grid's";
    }
    // A new food typed over the row's food and taken with Enter, the row's
    // quantity left as it was.
    void ReplaceInItsRow(int32_t row, const QString &typed, const QString &name)
    {
        ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Doc()->FoodItemsGrid(), row, typed, name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // A text typed into a cell of the grid and Enter, as the user types it:
    // the first key opens the cell's editor, the rest go to the editor.
    void TypeIntoCell(int32_t row, int32_t col, const QString &text)
    {
        GridView *cells = Doc()->FoodItemsGrid()->Grid();
        cells->ShowCell(row, col);
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(row, col).center());
        QTest::keyClicks(QApplication::focusWidget(), text.left(1));
        QLineEdit *editor = nullptr;
        for (QLineEdit *box : Doc()->FoodItemsGrid()->findChildren<QLineEdit *>())
            if (box->isVisible() && box->text() == text.left(1))
                editor = box;
        ASSERT_TRUE(editor) << "the cell's editor opens on the first key";
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // The saved document published from the shipped blank template as the
    // file of that name, and its food list placed at the file's start.
    void PublishAFoodList(const QString &fileName)
    {
        ChooseTheShippedTemplateAsTheChooserOpens();
        answers_.savedAs = files_.filePath(fileName);
        Publish();
        ASSERT_TRUE(ToolWindow()) << ShownMessages().join(u'|').toStdString();
        GlobalX::ClearRecordedMessages();
        ToolWindow()->SetCaret({0, 0});
        Click(QStringLiteral("FOODLIST"));
        ASSERT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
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

    // The user types a line of their own after the name and one at the end,
    // and saves in the word processor's own format; then opens that and
    // saves it as .docx again.
    const QString mine = QStringLiteral(" for the Sunday table");
    const QString myLine = QStringLiteral("Serve with stewed fruit.");
    const QString odt = files_.filePath(QStringLiteral("own format/Egg custard.odt"));
    QDir().mkpath(QFileInfo(odt).absolutePath());
    ASSERT_NO_FATAL_FAILURE(EditInTheWordProcessor(writer, {mine, myLine, -1, -1}, QStringLiteral("writer8"), odt));
    const QString back = writer.Convert(odt, QStringLiteral("docx:MS Word 2007 XML"), QStringLiteral(".docx"),
                                        files_.filePath(QStringLiteral("back")), &failure);
    ASSERT_FALSE(back.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(QFile::remove(answers_.savedAs));
    ASSERT_TRUE(QFile::copy(back, answers_.savedAs));
    ExpectWholeBookmarks("after its own format");
    {
        const Docx::DocxPackage own = File();
        EXPECT_TRUE(FieldKeywords(own).contains(QStringLiteral("FILLIN")))
            << "the values came back as input fields: " << FieldKeywords(own).join(u' ').toStdString();
        EXPECT_EQ(BookmarkNames(own).count(QStringLiteral("DOCNAME")), 1);
    }

    // Two more ingredients, a new name and serve weight in the program, and Update.
    const QString kButter = QStringLiteral("Butter,salted");
    const QString kApples = QStringLiteral("Apples,raw,with skin");
    ShowActive();
    AddSampleFood(Doc()->FoodItemsGrid(), 3, QStringLiteral("butter"), kButter, QStringLiteral("30"));
    AddSampleFood(Doc()->FoodItemsGrid(), 4, QStringLiteral("apples"), kApples, QStringLiteral("150"));
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Sunday custard"));
    TypeServeWeight(QStringLiteral("150"));
    Save();
    Update();
    ExpectWholeBookmarks("after the update of its own format");
    {
        const Docx::DocxPackage own = File();
        const QStringList checked = ExpectEveryPlaceHoldsItsValue("after its own format");
        for (const char *name : {"DOCNAME", "SERVEWT", "INGREDIENTSTATEMENT", "FLH_12", "FL_1_12", "FL_1_13", "FL_1_16",
                                 "FL_2_12", "FL_2_13", "FL_2_16", "FL_3_12", "FL_3_13", "FL_3_16", "FL_4_12", "FL_4_13",
                                 "FL_4_16"})
            EXPECT_TRUE(checked.contains(QLatin1String(name))) << name << " in " << checked.join(u' ').toStdString();
        EXPECT_GE(checked.filter(QRegularExpression(QStringLiteral("^NIP_PERSERVE_"))).size(), 2) << "the panel's places";
        EXPECT_EQ(BookmarkText(own, QStringLiteral("DOCNAME")), QStringLiteral("Sunday custard"));
        EXPECT_EQ(BookmarkText(own, QStringLiteral("SERVEWT")), QStringLiteral("150"));
        EXPECT_EQ(FoodCells(own), QStringList({QStringLiteral("Egg,whole,raw,fresh"), kMilk, kButter, kApples}));
        EXPECT_EQ(BookmarkText(own, QStringLiteral("FL_2_16")).trimmed(), note);
        EXPECT_EQ(FieldKeywords(own).count(QStringLiteral("FILLIN")), 0) << "each value stands in its place again";
        EXPECT_EQ(FieldKeywords(own).count(QStringLiteral("REF")), FieldKeywords(own).size());
        bool referenced = false;
        for (const Docx::Field &field : own.Body().Fields())
            referenced = referenced || field.code.contains(QStringLiteral("REF DOCNAME"));
        EXPECT_TRUE(referenced) << "the name's second use is still a reference";
        int nameParagraph = -1;
        for (const Docx::Bookmark &b : own.Body().Bookmarks())
            if (b.name == QLatin1String("DOCNAME"))
                nameParagraph = b.start.paragraph;
        EXPECT_EQ(nameParagraph, 0) << "the title keeps the name's place";
        const auto paragraphs = own.Body().Paragraphs();
        EXPECT_TRUE(paragraphs.front().text.endsWith(mine)) << paragraphs.front().text.toStdString();
        EXPECT_EQ(paragraphs.back().text, myLine);
    }

    // The user cuts the milk's row from the food list in the word processor
    // and saves; Update gives the recipe's foods back, in order, each once.
    ASSERT_NO_FATAL_FAILURE(
        EditInTheWordProcessor(writer, {QString(), QString(), 1, 2}, QStringLiteral("MS Word 2007 XML"), answers_.savedAs));
    ExpectWholeBookmarks("after the row was cut");
    ASSERT_EQ(File().Body().Tables().size(), 2u);
    ASSERT_EQ(FoodCells(File()), QStringList({QStringLiteral("Egg,whole,raw,fresh"), kButter, kApples})) << "the milk's row is cut";
    Update();
    ExpectWholeBookmarks("after the update of the cut table");
    const Docx::DocxPackage cut = File();
    EXPECT_EQ(FoodCells(cut), QStringList({QStringLiteral("Egg,whole,raw,fresh"), kMilk, kButter, kApples}));
    EXPECT_TRUE(ExpectEveryPlaceHoldsItsValue("after the row was cut").contains(QStringLiteral("FL_4_16")));
    QStringList listNames;
    for (const QString &name : BookmarkNames(cut))
        if (name.startsWith(QStringLiteral("FL_")))
            listNames << name;
    EXPECT_EQ(listNames, QStringList({QStringLiteral("FL_1_12"), QStringLiteral("FL_1_13"), QStringLiteral("FL_1_16"),
                                      QStringLiteral("FL_2_12"), QStringLiteral("FL_2_13"), QStringLiteral("FL_2_16"),
                                      QStringLiteral("FL_3_12"), QStringLiteral("FL_3_13"), QStringLiteral("FL_3_16"),
                                      QStringLiteral("FL_4_12"), QStringLiteral("FL_4_13"), QStringLiteral("FL_4_16")}))
        << "one row a food, none twice";
    for (const Docx::Field &field : cut.Body().Fields())
        EXPECT_FALSE(field.code.contains(QStringLiteral("FL_"))) << "no row refers to another: " << field.code.toStdString();
    EXPECT_EQ(BookmarkText(cut, QStringLiteral("FL_2_16")).trimmed(), note) << "the note came back with its food";
    EXPECT_TRUE(cut.Body().Paragraphs().front().text.endsWith(mine));
    const QString energyLast = EnergyPerServe(cut);

    // What the word processor shows of the last file.
    const QString pdf =
        writer.Convert(answers_.savedAs, QStringLiteral("pdf"), QStringLiteral(".pdf"), files_.filePath(QStringLiteral("pdf")), &failure);
    ASSERT_FALSE(pdf.isEmpty()) << failure.toStdString();
    const QString shown = WordProcessorRun::PdfText(pdf);
    EXPECT_TRUE(shown.contains(QStringLiteral("Sunday custard"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Egg custard"))) << "the old names are gone: " << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Baked custard"))) << "the old names are gone: " << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Milk,whole"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(kButter)) << shown.toStdString();
    EXPECT_LT(shown.indexOf(QStringLiteral("Egg,whole")), shown.indexOf(QStringLiteral("Milk,whole")));
    EXPECT_LT(shown.lastIndexOf(QStringLiteral("Milk,whole")), shown.lastIndexOf(kButter));
    EXPECT_LT(shown.lastIndexOf(kButter), shown.lastIndexOf(QStringLiteral("Apples,raw")));
    EXPECT_TRUE(shown.contains(note)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(mine.trimmed())) << shown.toStdString();
    EXPECT_TRUE(shown.contains(myLine)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("Serving size: +150g"))))
        << "the new panel: " << shown.toStdString();
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("Energy +") + QRegularExpression::escape(energyLast))))
        << "the new panel: " << energyLast.toStdString() << " in " << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("PMS"))) << "the chart's title: " << shown.toStdString();

    // ---- The user's words beside the foods.
    // In the word processor the user writes beside several foods, after the
    // name and in the Note cell, and saves in its own format and back. In
    // the program a food is added, one removed and two reordered, each
    // followed by Update: every word stays beside the food it was written
    // beside, none reaches a new row, none is lost, every bookmark is whole.
    ASSERT_EQ(FoodCells(cut), QStringList({QStringLiteral("Egg,whole,raw,fresh"), kMilk, kButter, kApples}));
    const QString eggWords = QStringLiteral("Mine1 fresh eggs"), milkWords = QStringLiteral("Mine2 skimmed is fine"),
                  butterWords = QStringLiteral("Mine3 cold"), applesWords = QStringLiteral("Mine4 frozen ok"),
                  applesNote = QStringLiteral("Mine6 cored"), bananasWords = QStringLiteral("Mine7 peel");
    const QString odtWithWords = files_.filePath(QStringLiteral("words/Egg custard.odt"));
    QDir().mkpath(QFileInfo(odtWithWords).absolutePath());
    WordProcessorRun::WriterEdit words;
    words.cells = {{1, 1, 0, QStringLiteral(" ") + eggWords}, {1, 2, 2, QStringLiteral(" ") + milkWords},
                   {1, 3, 2, QStringLiteral(" ") + butterWords}, {1, 4, 0, QStringLiteral(" ") + applesWords},
                   {1, 4, 2, QStringLiteral(" ") + applesNote}};
    ASSERT_NO_FATAL_FAILURE(EditInTheWordProcessor(writer, words, QStringLiteral("writer8"), odtWithWords));
    const QString backWithWords = writer.Convert(odtWithWords, QStringLiteral("docx:MS Word 2007 XML"), QStringLiteral(".docx"),
                                                 files_.filePath(QStringLiteral("words back")), &failure);
    ASSERT_FALSE(backWithWords.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(QFile::remove(answers_.savedAs));
    ASSERT_TRUE(QFile::copy(backWithWords, answers_.savedAs));
    ExpectWholeBookmarks("after the words were written");
    const WordsRow egg{QStringLiteral("Egg,whole,raw,fresh ") + eggWords, QString()};
    const WordsRow milk{kMilk, note + QStringLiteral(" ") + milkWords};
    const WordsRow butter{kButter, butterWords};
    const WordsRow apples{kApples + QStringLiteral(" ") + applesWords, applesNote};
    ASSERT_EQ(WordsRows(File()), (std::vector<WordsRow>{egg, milk, butter, apples})) << "as the user wrote them";

    // A food added at the end: its row holds none of the last row's words.
    const QString kBananas = QStringLiteral("Bananas,raw");
    ShowActive();
    AddSampleFood(Doc()->FoodItemsGrid(), 5, QStringLiteral("bananas"), kBananas, QStringLiteral("120"));
    Save();
    Update();
    ExpectWholeBookmarks("after a food was added");
    EXPECT_EQ(WordsRows(File()), (std::vector<WordsRow>{egg, milk, butter, apples, {kBananas, QString()}}));
    ExpectEveryPlaceHoldsItsValue("after a food was added");

    // The user writes in the new row too and saves as .docx; the milk is
    // removed in the program: its words go with its row, and only they.
    WordProcessorRun::WriterEdit moreWords;
    moreWords.cells = {{1, 5, 2, QStringLiteral(" ") + bananasWords}};
    ASSERT_NO_FATAL_FAILURE(EditInTheWordProcessor(writer, moreWords, QStringLiteral("MS Word 2007 XML"), answers_.savedAs));
    ExpectWholeBookmarks("after words in the new row");
    const WordsRow bananas{kBananas, bananasWords};
    ASSERT_EQ(WordsRows(File()), (std::vector<WordsRow>{egg, milk, butter, apples, bananas}));
    ShowActive();
    ASSERT_NO_FATAL_FAILURE(ChooseFromTheRowsMenu(2, "DeleteRowCmd"));
    ASSERT_EQ(GridFoods(), QStringList({QStringLiteral("Egg,whole,raw,fresh"), kButter, kApples, kBananas}));
    Save();
    Update();
    ExpectWholeBookmarks("after a food was removed");
    EXPECT_EQ(WordsRows(File()), (std::vector<WordsRow>{egg, butter, apples, bananas}));
    ExpectEveryPlaceHoldsItsValue("after a food was removed");

    // The butter and the apples change places in the program: the butter's
    // row chosen, cut and pasted below the apples.
    ASSERT_NO_FATAL_FAILURE(ChooseFromTheRowsMenu(2, "SelectRowCmd"));
    PressOnTheGrid(Qt::Key_X);
    ASSERT_EQ(GridFoods(), QStringList({QStringLiteral("Egg,whole,raw,fresh"), kApples, kBananas}));
    ClickFoodCell(3);
    PressOnTheGrid(Qt::Key_V);
    ASSERT_EQ(GridFoods(), QStringList({QStringLiteral("Egg,whole,raw,fresh"), kApples, kButter, kBananas}));
    Save();
    Update();
    ExpectWholeBookmarks("after two foods were reordered");
    const Docx::DocxPackage reordered = File();
    EXPECT_EQ(WordsRows(reordered), (std::vector<WordsRow>{egg, apples, butter, bananas}));
    ExpectEveryPlaceHoldsItsValue("after two foods were reordered");
    QStringList reorderedNames;
    for (const QString &name : BookmarkNames(reordered))
        if (name.startsWith(QStringLiteral("FL_")))
            reorderedNames << name;
    QStringList byPlace;
    for (int r = 1; r <= 4; ++r)
        for (const char *column : {"_12", "_13", "_16"})
            byPlace << QStringLiteral("FL_%1").arg(r) + QLatin1String(column);
    EXPECT_EQ(reorderedNames, byPlace) << "one row a food, named by its place";

    // The word processor shows each food with its words, in the recipe's order.
    const QString lastPdf = writer.Convert(answers_.savedAs, QStringLiteral("pdf"), QStringLiteral(".pdf"),
                                           files_.filePath(QStringLiteral("pdf of the words")), &failure);
    ASSERT_FALSE(lastPdf.isEmpty()) << failure.toStdString();
    // A cell's text may wrap, so each row's words are found by their first word.
    const QString lastShown = WordProcessorRun::PdfText(lastPdf);
    QList<qsizetype> at;
    for (const char *first : {"Mine1", "Mine4", "Mine6", "Mine3", "Mine7"}) {
        at << lastShown.indexOf(QLatin1String(first));
        EXPECT_GE(at.last(), 0) << first << " in " << lastShown.toStdString();
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << "each row's words in the recipe's order: " << lastShown.toStdString();
    EXPECT_FALSE(lastShown.contains(QStringLiteral("Mine2"))) << "the milk's words went with it: " << lastShown.toStdString();
}

// ---- A food record split in the word processor, a row of the user's own
// and words beside a meal's heading.
// The user types beside a food and beside the Lunch heading, adds a row of
// their own above the yogurt and splits the list at the Lunch heading with
// Table > Split Table; in the program nothing changes, then a food is typed
// in the blank row under breakfast and one added after lunch, then, after the
// word processor saved the file once more, a lunch food is removed. After
// each Update every food is listed once in the part that held it, every word
// stands where the user typed it and every value and bookmark is right.
TEST_F(APublishedRecipe, AFoodRecordSplitInTheWordProcessorKeepsItsPartsTheUsersRowAndTheWordsBesideAMeal)
{
    if (WordProcessorRun::Program().isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    ASSERT_NO_FATAL_FAILURE(OpenNewDocument(kFoodRecord));
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Diet day"));
    FooditemsArray *items = Doc()->FoodItemsGrid();
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(1, FoodItemsGridCore::Column::Meal, QStringLiteral("Breakfast")));
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(items, 2, QStringLiteral("milk,whole"), kMilk, QStringLiteral("200")));
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(items, 3, QStringLiteral("bananas,raw"), kBananas, QStringLiteral("120")));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(4, FoodItemsGridCore::Column::Meal, QStringLiteral("Lunch")));
    ASSERT_EQ(items->Core().MealName(5), QStringLiteral("Lunch")) << "a blank row ends the breakfast";
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(items, 6, QStringLiteral("yogurt,plain,whole"), kYogurt, QStringLiteral("150")));
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(items, 7, QStringLiteral("cheese,cheddar"), kCheese, QStringLiteral("30")));
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(items, 8, QStringLiteral("blueberries,raw"), kBlueberries, QStringLiteral("80")));
    Save();
    ASSERT_FALSE(Doc()->isnew());
    ASSERT_NO_FATAL_FAILURE(PublishAFoodList(QStringLiteral("Diet day.docx")));
    ASSERT_EQ(File().Body().Tables().size(), 1u);
    const std::vector<QStringList> published = CellTexts(File(), 0);
    ASSERT_EQ(published.size(), 9u);
    ASSERT_EQ(published.front(), QStringList({"Day", "Meal", "Food", "Quantity", "Note"}));
    ASSERT_EQ(published.at(5).at(1), QStringLiteral("Lunch"));

    // In the word processor: words beside the milk, the Lunch heading and
    // the yogurt, a row of the user's above the yogurt, and the table split
    // at the Lunch heading, its heading copied.
    WordProcessorRun::WordProcessor writer(files_.path());
    WordProcessorRun::WriterEdit edit;
    edit.rowAbove = {0, 6};
    edit.cells = {{0, 2, 4, QStringLiteral(" cold")}, {0, 5, 4, QStringLiteral(" at work")},
                  {0, 6, 0, QStringLiteral("my own row")}, {0, 7, 4, QStringLiteral(" plain")}};
    edit.split = {0, 5};
    ASSERT_NO_FATAL_FAILURE(EditInTheWordProcessor(writer, edit, QStringLiteral("MS Word 2007 XML"), answers_.savedAs));
    ExpectWholeBookmarks("as the word processor split it");
    const QStringList heading = {"Day", "Meal", "Food", "Quantity", "Note"}, blank = {"", "", "", "", ""};
    const auto meal = [](const QString &name, const QString &note = {}) { return QStringList({"", name, "", "", note}); };
    const auto food = [](const QString &name, const QString &quantity, const QString &note = {}) {
        return QStringList({"", "", name, quantity, note});
    };
    const QStringList mine = {"my own row", "", "", "", ""};
    std::vector<QStringList> first = {heading, meal("Breakfast"), food(kMilk, "200g", "cold"), food(kBananas, "120g"), blank};
    std::vector<QStringList> second = {heading, meal("Lunch", "at work"), mine, food(kYogurt, "150g", "plain"),
                                       food(kCheese, "30g"), food(kBlueberries, "80g")};
    ASSERT_EQ(File().Body().Tables().size(), 2u);
    ASSERT_EQ(CellTexts(File(), 0), first);
    ASSERT_EQ(CellTexts(File(), 1), second);

    // Update with nothing changed in the program.
    ShowActive();
    Update();
    ExpectWholeBookmarks("after the update of the split list");
    ASSERT_EQ(File().Body().Tables().size(), 2u);
    EXPECT_EQ(CellTexts(File(), 0), first);
    EXPECT_EQ(CellTexts(File(), 1), second);
    ExpectEachFoodOnce("after the update of the split list");
    ExpectEveryPlaceHoldsItsValue("after the update of the split list");

    // A food typed in the blank row under breakfast's foods, one added after
    // the blueberries: each goes to the part of its meal.
    ShowActive();
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(items, 4, QStringLiteral("strawberries,raw"), kStrawberries, QStringLiteral("60")));
    ASSERT_EQ(items->Core().MealName(6), QStringLiteral("Lunch"));
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(items, 10, QStringLiteral("apples,raw,with"), kApples, QStringLiteral("150")));
    Save();
    Update();
    ExpectWholeBookmarks("after a food was added to each part");
    first.insert(first.begin() + 4, food(kStrawberries, "60g"));
    second.push_back(food(kApples, "150g"));
    ASSERT_EQ(File().Body().Tables().size(), 2u);
    EXPECT_EQ(CellTexts(File(), 0), first);
    EXPECT_EQ(CellTexts(File(), 1), second);
    ExpectEachFoodOnce("after a food was added to each part");
    ExpectEveryPlaceHoldsItsValue("after a food was added to each part");

    // The word processor saves the file again, dropping the marks of every
    // cell that shows only a blank; the cheese is removed in the program.
    ASSERT_NO_FATAL_FAILURE(SaveInTheWordProcessor(writer, QStringLiteral("saved again")));
    ExpectWholeBookmarks("after the second save");
    ShowActive();
    ASSERT_EQ(items->Core().FoodName(8), kCheese);
    ASSERT_NO_FATAL_FAILURE(ChooseFromTheRowsMenu(8, "DeleteRowCmd"));
    Save();
    Update();
    ExpectWholeBookmarks("after a lunch food was removed");
    second.erase(second.begin() + 4);
    ASSERT_EQ(File().Body().Tables().size(), 2u);
    EXPECT_EQ(CellTexts(File(), 0), first);
    EXPECT_EQ(CellTexts(File(), 1), second);
    ExpectEachFoodOnce("after a lunch food was removed");
    ExpectEveryPlaceHoldsItsValue("after a lunch food was removed");

    // What the word processor shows: the words in their rows' order, each food once.
    QString failure;
    const QString pdf = writer.Convert(answers_.savedAs, QStringLiteral("pdf"), QStringLiteral(".pdf"),
                                       files_.filePath(QStringLiteral("pdf")), &failure);
    ASSERT_FALSE(pdf.isEmpty()) << failure.toStdString();
    const QString shown = WordProcessorRun::PdfText(pdf);
    QList<qsizetype> at;
    for (const QString &text : {QStringLiteral("Breakfast"), QStringLiteral("cold"), QStringLiteral("Strawberries"),
                                QStringLiteral("Lunch"), QStringLiteral("at work"), QStringLiteral("my own row"),
                                QStringLiteral("plain"), QStringLiteral("Blueberries"), QStringLiteral("Apples")}) {
        at << shown.indexOf(text);
        EXPECT_GE(at.last(), 0) << text.toStdString() << " in " << shown.toStdString();
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << shown.toStdString();
    for (const QString &once : {QStringLiteral("Bananas"), QStringLiteral("Yogurt"), QStringLiteral("Blueberries")})
        EXPECT_EQ(shown.count(once), 1) << once.toStdString() << " in " << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Cheese"))) << shown.toStdString();
}

// ---- A recipe's row of the user's own, and foods replaced in their grid rows.
// The user adds a row of their own below the last food and types in it, and
// types beside the milk and the apples; in the program the milk and the
// apples are replaced in their grid rows, then bananas are added, then the
// egg is removed, each followed by Update: the user's row stays where it was
// put, the replaced foods keep the words beside them, the bananas get a row
// of their own, and every value and bookmark is right.
TEST_F(APublishedRecipe, ARowOfTheUsersAndFoodsReplacedInTheirGridRowsKeepTheirWords)
{
    if (WordProcessorRun::Program().isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    SaveRecipe(QStringLiteral("Fruit milk"), QStringLiteral("60"));
    if (HasFatalFailure())
        return;
    ShowActive();
    FooditemsArray *items = Doc()->FoodItemsGrid();
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(items, 2, QStringLiteral("milk,whole"), kMilk, QStringLiteral("200")));
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(items, 3, QStringLiteral("apples,raw,with"), kApples, QStringLiteral("150")));
    Save();
    ASSERT_NO_FATAL_FAILURE(PublishAFoodList(QStringLiteral("Fruit milk.docx")));
    const QStringList heading = {"Food", "Quantity", "Note"};
    ASSERT_EQ(CellTexts(File(), 0), (std::vector<QStringList>{heading, {kEgg, "100g", ""}, {kMilk, "200g", ""}, {kApples, "150g", ""}}));

    WordProcessorRun::WordProcessor writer(files_.path());
    WordProcessorRun::WriterEdit edit;
    edit.rowBelow = {0, 3};
    edit.cells = {{0, 4, 0, QStringLiteral("buy fresh on Friday")}, {0, 2, 2, QStringLiteral(" cold")},
                  {0, 3, 0, QStringLiteral(" peel")}, {0, 3, 2, QStringLiteral(" red")}};
    ASSERT_NO_FATAL_FAILURE(EditInTheWordProcessor(writer, edit, QStringLiteral("MS Word 2007 XML"), answers_.savedAs));
    ExpectWholeBookmarks("as the user wrote it");
    const QStringList mine = {"buy fresh on Friday", "", ""};
    ASSERT_EQ(CellTexts(File(), 0), (std::vector<QStringList>{heading, {kEgg, "100g", ""}, {kMilk, "200g", "cold"},
                                                              {kApples + " peel", "150g", "red"}, mine}));

    // The milk and the apples replaced in their grid rows, their quantities kept.
    ShowActive();
    ASSERT_NO_FATAL_FAILURE(ReplaceInItsRow(2, QStringLiteral("milk,reduced fat,fluid,2% milkfat,with added vitamin a and"),
                                            kReducedFatMilk));
    ASSERT_NO_FATAL_FAILURE(ReplaceInItsRow(3, QStringLiteral("raspberries,raw"), kRaspberries));
    ASSERT_EQ(items->Core().FoodQty(2), QStringLiteral("200g"));
    ASSERT_EQ(items->Core().FoodQty(3), QStringLiteral("150g"));
    Save();
    Update();
    ExpectWholeBookmarks("after the foods were replaced");
    std::vector<QStringList> rows = {heading, {kEgg, "100g", ""}, {kReducedFatMilk, "200g", "cold"},
                                     {kRaspberries + " peel", "150g", "red"}, mine};
    EXPECT_EQ(CellTexts(File(), 0), rows);
    ExpectEachFoodOnce("after the foods were replaced");
    ExpectEveryPlaceHoldsItsValue("after the foods were replaced");

    // Bananas added at the end: a row of their own, the user's row kept.
    ShowActive();
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(items, 4, QStringLiteral("bananas,raw"), kBananas, QStringLiteral("120")));
    Save();
    Update();
    ExpectWholeBookmarks("after the bananas were added");
    rows.push_back({kBananas, "120g", ""});
    EXPECT_EQ(CellTexts(File(), 0), rows);
    ExpectEachFoodOnce("after the bananas were added");
    ExpectEveryPlaceHoldsItsValue("after the bananas were added");

    // The egg removed: its row goes, the others keep theirs.
    ShowActive();
    ASSERT_NO_FATAL_FAILURE(ChooseFromTheRowsMenu(1, "DeleteRowCmd"));
    ASSERT_EQ(GridFoods(), QStringList({kReducedFatMilk, kRaspberries, kBananas}));
    Save();
    Update();
    ExpectWholeBookmarks("after the egg was removed");
    rows.erase(rows.begin() + 1);
    EXPECT_EQ(CellTexts(File(), 0), rows);
    ExpectEachFoodOnce("after the egg was removed");
    ExpectEveryPlaceHoldsItsValue("after the egg was removed");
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
