// A transfer file read into the document open in the editor, through the main
// window as start-up calls it: the name and ID boxes, the person pane, the
// description and the grid's rows above the rows already there, the document
// modified and not saved; a refused file changes what its box says it does.
#include "../../../mainwin/ShippedDatabaseWindow.h"
#include "../CastFiles.h"

#include "analysis/widgets/PersonInfo.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "exchange/import/widgets/CastTransferImport.h"
#include "ui/controls/CxTextBox.h"

#include <QComboBox>
#include <QTemporaryDir>

namespace transfer_file_into_the_editor {
namespace {

using namespace MainWinDocumentTest;
using namespace CastFiles;

// The five rows take different paths. ME opens the meal, SC a heading within it, FT and AF are
// foods, and ZZ is a header the import does not know. ZZ stands between the two foods, so butter
// reaching the grid shows that reading goes on after the box. In a food row, the amount times the
// last number gives the grams: apple's 2 and 150 become 300.00g.
const QStringList kRows{
    TextRow(QStringLiteral("ME"), QStringLiteral("Lunch")),
    TextRow(QStringLiteral("SC"), QStringLiteral("sandwich")),
    FoodRow(QStringLiteral("FT"), QStringLiteral("A12"), QStringLiteral("Apple"), QStringLiteral("medium"),
            QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("w"), QStringLiteral("150")),
    TextRow(QStringLiteral("ZZ"), QStringLiteral("x")),
    FoodRow(QStringLiteral("AF"), QStringLiteral("B7"), QStringLiteral("Butter"), QStringLiteral("pat"),
            QStringLiteral("1"), QStringLiteral("<1"), QStringLiteral("w"), QStringLiteral("5")),
};

// Each test starts on a new, unsaved food record with every message box caught in boxes_ instead
// of shown. A test writes a transfer file into dir_, hands its path to the window, then reads back
// the boxes, the person pane and the grid through the helpers.
class TransferFileIntoTheEditor : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        // Replaced before the window is built, so a box raised while it opens is caught too and
        // would upset the exact lists the tests expect. Answering with the default result keeps a
        // modal box from halting the run.
        previous_ = GlobalX::SetMessagePresenter([this](const GlobalX::ComposedMessage &box) {
            boxes_ << box.text;
            return box.DefaultResult();
        });
        // The C locale writes the decimal point as a dot, so 80.5 and 300.00g do not depend on the
        // machine's regional settings.
        SetTransferFileImport(std::make_shared<CastTransferImport>(QLocale::c()));
        ShippedDatabaseWindow::SetUp();
        bool cancel = false;
        window_->CreateNew(kFoodRecord, cancel);
        ASSERT_FALSE(cancel);
        ASSERT_TRUE(Doc()->isnew());
    }
    void TearDown() override
    {
        // The window closes while the presenter still catches its boxes. The presenter captures
        // this fixture, so the earlier one must be back before the fixture is destroyed.
        ShippedDatabaseWindow::TearDown();
        SetTransferFileImport(nullptr);
        GlobalX::SetMessagePresenter(previous_);
    }
    FooditemsArrayCore &Grid() const { return Doc()->FoodItemsGrid()->Core(); }
    // A row the record had before the import, as the user left it.
    void ExistingRow(const QString &name)
    {
        Doc()->FoodItemsGrid()->Insert(1);
        Grid().SetFoodName(1, name);
        // Clears any mark the insertion left, so a dirty document afterwards is the import's
        // doing.
        Doc()->setDirty(false);
    }
    QString Written(const QByteArray &bytes)
    {
        // One fixed path for every file: the empty-file case expects this very path in its box.
        const QString path = dir_.path() + QStringLiteral("/recall.CXV");
        EXPECT_TRUE(Write(path, bytes));
        return path;
    }
    int RowOf(const QString &name) const
    {
        // Row 0 is skipped, so a found row is at least 1 and -1 can only mean no such food. The
        // name read here comes back trimmed: "Apple [A12]" matches although its cell ends in two
        // blanks.
        for (int32_t row = 1; row < Grid().Model().Rows(); ++row)
            if (Grid().FoodName(row) == name)
                return row;
        return -1;
    }
    QString PersonBox(const char *name) const
    {
        auto *box = Doc()->PersonInfo()->findChild<QLineEdit *>(QLatin1String(name));
        // A missing box gives a text no expected value equals, so the check fails readably instead
        // of following a null pointer.
        return box ? box->text() : QStringLiteral("<no box>");
    }
    QString Sex() const
    {
        auto *list = Doc()->PersonInfo()->findChild<QComboBox *>(QStringLiteral("Sex"));
        return list ? list->currentText() : QStringLiteral("<no list>");
    }

    // The boxes as shown, wraps and all, against the texts the import gave.
    static QStringList Shown(const QStringList &texts)
    {
        QStringList flat;
        // Expected texts pass through the same flattening, so one that holds a line break itself,
        // as the version error does, still compares equal.
        for (const QString &text : texts)
            flat << CommonTest::FlatText(text);
        return flat;
    }

    // Boxes gather in the order shown and are not cleared by an import; a test that imports
    // several files clears the list itself.
    QStringList boxes_;
    GlobalX::MessagePresenter previous_;
    QTemporaryDir dir_;
};

TEST_F(TransferFileIntoTheEditor, TheRecordGetsThePersonAndRowsAboveItsOwnAndIsLeftModifiedUnsaved)
{
    ExistingRow(QStringLiteral("Existing toast"));
    // The person line is tab-separated as sex, age, weight and height, so this one must fill the
    // pane with Male, 70, 80.5 and 180.
    window_->ImportCASTTransferData(Written(Bytes(Version10(kRows, QStringLiteral("m\t70\t80.5\t180")))));

    EXPECT_EQ(Shown(boxes_), Shown({QStringLiteral("Invalid row header: ZZ")}));
    EXPECT_EQ(Doc()->NameBox()->text(), kName);
    EXPECT_EQ(Doc()->UserIDBox(0)->text(), kName);
    EXPECT_EQ(Doc()->UserIDBox(0)->cursorPosition(), 0) << "the short ID box shows the name's start";
    EXPECT_EQ(PersonBox("Age"), QStringLiteral("70"));
    EXPECT_EQ(PersonBox("Weight"), QStringLiteral("80.5"));
    EXPECT_EQ(PersonBox("PHeight"), QStringLiteral("180"));
    EXPECT_EQ(Sex(), QStringLiteral("Male"));
    EXPECT_TRUE(Doc()->Dirty());
    EXPECT_TRUE(Doc()->isnew()) << "nothing is saved";

    const int apple = RowOf(QStringLiteral("Apple [A12]"));
    const int butter = RowOf(QStringLiteral("Butter [B7]"));
    const int existing = RowOf(QStringLiteral("Existing toast"));
    // Fatal, because apple and apple - 1 are used as row numbers below.
    ASSERT_GT(apple, 0);
    ASSERT_GT(butter, apple);
    EXPECT_GT(existing, butter) << "the rows already there move below";
    // The cells as written, before the grid's own reads trim them.
    auto cell = [this](int row, FoodItemsGridCore::Column col) { return Grid().Model().TextMatrix(row, col); };
    EXPECT_EQ(cell(apple, FoodItemsGridCore::FoodKey), QStringLiteral("A12"));
    EXPECT_EQ(cell(apple, FoodItemsGridCore::Food), QStringLiteral("Apple [A12]  "));
    EXPECT_EQ(cell(apple, FoodItemsGridCore::Quantity), QStringLiteral("300.00g"));
    EXPECT_EQ(cell(apple, FoodItemsGridCore::Freq), QStringLiteral("3w"));
    // Depth shows as leading blanks in the note: two for the heading, four for the FT food and
    // eight for the AF food.
    EXPECT_EQ(cell(apple, FoodItemsGridCore::Note), QStringLiteral("    Apple [2 medium 3w]"));
    EXPECT_EQ(cell(butter, FoodItemsGridCore::Quantity), QStringLiteral("5.00g"));
    // A frequency of "<1" becomes 0 in this column, while the note keeps it as written.
    EXPECT_EQ(cell(butter, FoodItemsGridCore::Freq), QStringLiteral("0w"));
    EXPECT_EQ(cell(butter, FoodItemsGridCore::Note), QStringLiteral("        Butter [1 pat <1w]"));
    // The heading's note sits between the meal and the apple; the meal heads the outline.
    EXPECT_EQ(cell(apple - 1, FoodItemsGridCore::Note), QStringLiteral("  SANDWICH"));
    EXPECT_EQ(Grid().FindMealName(apple), QStringLiteral("Lunch"));
}

TEST_F(TransferFileIntoTheEditor, Version11WritesTheProfileIntoTheDescriptionBox)
{
    // Text put in beforehand shows that the profile replaces the description rather than being
    // added to it.
    Doc()->DescriptionBox()->setText(QStringLiteral("typed before"));
    window_->ImportCASTTransferData(Written(Bytes(Version11({}))));
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(QLatin1Char('|')).toStdString();
    const QString text = Doc()->DescriptionBox()->Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Location:Urban\r\nVegetarian:No"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\nChildren:2\r\nShopping:Self"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("typed before")));
}

TEST_F(TransferFileIntoTheEditor, ABadSexEndsAfterNameAndIdLeavingThePersonAndRowsAlone)
{
    ExistingRow(QStringLiteral("Existing toast"));
    const QString nameBefore = Doc()->NameBox()->text();
    const QString ageBefore = PersonBox("Age");
    const int32_t rowsBefore = Grid().Model().Rows();
    window_->ImportCASTTransferData(Written(Bytes(Version10(kRows, QStringLiteral("X\t70\t80\t180")))));
    EXPECT_EQ(Shown(boxes_), Shown({QStringLiteral("Invalid type for gender: X\t70\t80\t180")}));
    // Without this, the next check could pass on a name that was there before the import.
    EXPECT_NE(nameBefore, kName);
    EXPECT_EQ(Doc()->NameBox()->text(), kName);
    EXPECT_TRUE(Doc()->Dirty());
    EXPECT_EQ(PersonBox("Age"), ageBefore);
    EXPECT_EQ(RowOf(QStringLiteral("Apple [A12]")), -1);
    // The row count also catches a meal, heading or blank row, which a search for the apple would
    // miss.
    EXPECT_EQ(Grid().Model().Rows(), rowsBefore);
}

TEST_F(TransferFileIntoTheEditor, ARefusedFileShowsOneBoxAndChangesNothing)
{
    const struct {
        const char *what;
        QByteArray bytes;
        QString box;
    } cases[] = {
        {"header", QByteArray("RECALL\n1.0\n"), QStringLiteral("Error: Invalid CAST header: RECALL")},
        {"version", Bytes(Version10(kRows), QStringLiteral("\r\n")), QStringLiteral("Error: Invalid Version: \n1.0")},
        {"empty", QByteArray(), QStringLiteral("Error: Empty CAST file: ") + dir_.path() + QStringLiteral("/recall.CXV")},
    };
    for (const auto &c : cases) {
        boxes_.clear();
        const QString nameBefore = Doc()->NameBox()->text();
        window_->ImportCASTTransferData(Written(c.bytes));
        EXPECT_EQ(Shown(boxes_), Shown({c.box})) << c.what;
        EXPECT_EQ(Doc()->NameBox()->text(), nameBefore) << c.what;
        // The mark is not reset between cases, so a document dirtied by one refused file would
        // fail here.
        EXPECT_FALSE(Doc()->Dirty()) << c.what;
        EXPECT_EQ(RowOf(QStringLiteral("Apple [A12]")), -1) << c.what;
    }
}

TEST_F(TransferFileIntoTheEditor, AFileThatEndsInItsProfileKeepsTheNameAndPersonWithOneBox)
{
    QStringList lines = Version11(kRows);
    // The first twelve lines end inside the profile's second block. The name and person come
    // earlier and are kept, but the description stays empty: the complete first block is not
    // written on its own.
    window_->ImportCASTTransferData(Written(Bytes(lines.mid(0, 12))));
    EXPECT_EQ(boxes_.size(), 1);
    EXPECT_EQ(Shown(boxes_), Shown({QStringLiteral("Error: Invalid CAST profile: block 2 has no [END] line")}));
    EXPECT_EQ(Doc()->NameBox()->text(), kName);
    EXPECT_EQ(PersonBox("Age"), QStringLiteral("34"));
    EXPECT_TRUE(Doc()->DescriptionBox()->Text().isEmpty());
    EXPECT_TRUE(Doc()->Dirty());
}

TEST_F(TransferFileIntoTheEditor, TheVersionRoutinesTakeTheFilesLines)
{
    // Called directly with the lines, without a file or the window's command. The second routine
    // runs on the document the first has already filled.
    Doc()->ImportCASTVersion10(Version10(kRows));
    EXPECT_EQ(Doc()->NameBox()->text(), kName);
    EXPECT_GT(RowOf(QStringLiteral("Apple [A12]")), 0);
    Doc()->ImportCASTVersion11(Version11({}));
    EXPECT_TRUE(Doc()->DescriptionBox()->Text().startsWith(QStringLiteral("Location:Urban")));
}

} // namespace
} // namespace transfer_file_into_the_editor
