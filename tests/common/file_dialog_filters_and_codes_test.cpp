// Dialog filters of the program's file kinds, shortened paths for menus, question
// codes and "@" placeholders.
#include "CommonTestSupport.h"

#include "common/FileFilters.h"

using namespace GlobalX;

namespace {
// Each constant ends in a bar, so entries can be joined by plain concatenation; chopped() then
// cuts the last bar of the joined text.
const QString kAllDb = "All Databases (*.cxb;*.mvb)|*.cxb;*.mvb|";
const QString kCxDb = "Cibolux Database (*.cxb)|*.cxb|";
const QString kMvDb = "Menuvo Database (*.mvb)|*.mvb|";
const QString kCxT = "Cibolux Termplate (*.cxt)|*.cxt|";
const QString kMvT = "Menuvo Template (*.mvbt)|*.mvbt|";
const QString kCab = "Cibolux Cabinet File (*.cxc)|*.cxc|";
const QString kAll = "All Files (*.*)|*.*|";
const QString kAllT = "All Termplates (*.cxt;*.mvbt)|*.cxt;*.mvbt|";
const QString kMdb = "Microsoft Access (*.mdb)|*.mdb|";

// Takes its argument by value, so the shared constants stay as they are.
QString chopped(QString s)
{
    s.chop(1);
    return s;
}
} // namespace

// A code is a sum of bits, one bit for each kind of file. Codes passed as separate arguments come
// out in argument order: 32 before 128 puts the cabinet entry ahead of the template entry. Within
// one summed code the order is fixed: 136 is 128 + 8 and gives kAllT before kCxT, and 511 shows
// the whole sequence, in which 64 comes last although 256 is the higher bit.
TEST(FileDialogFilters, TextsVerbatimInTheFixedOrder)
{
    struct Case {
        std::vector<int32_t> codes;
        QString filter;
    } cases[] = {
        {{0, 0}, ""},
        {{1}, chopped(kAllDb)},
        {{2, 4, 32, 128, 64}, chopped(kCxDb + kMvDb + kCab + kAllT + kAll)},
        {{136}, chopped(kAllT + kCxT)},
        {{8, 2, 4, 16}, chopped(kCxT + kCxDb + kMvDb + kMvT)},
        {{320}, chopped(kMdb + kAll)},
        {{511}, chopped(kAllDb + kCxDb + kMvDb + kMvT + kAllT + kCxT + kCab + kMdb + kAll)},
    };
    for (const Case &c : cases) {
        // The function takes six codes, so a shorter list is padded in a copy; a code of 0 adds no
        // entry, as the first case shows.
        std::vector<int32_t> codes = c.codes;
        codes.resize(6, 0);
        EXPECT_EQ(FileDialogFilter(codes[0], codes[1], codes[2], codes[3], codes[4], codes[5]), c.filter);
    }
}

TEST(FileDialogFilters, MenuvoAndDeveloperForms)
{
    {
        // Under this variant 2, 32, 128 and 64 yield nothing and only the entry for 4 is left, yet
        // 256 still works. The inner block ends the variant before the checks below, which expect
        // the Cibolux entry again.
        CommonTest::RunAs menuvo("mv");
        EXPECT_EQ(FileDialogFilter(2, 4, 32, 128, 64), chopped(kMvDb));
        EXPECT_EQ(FileDialogFilter(256), chopped(kMdb));
    }
    // A global switch that adds *.mdb to the database entries. It must be put back at the end, or
    // later tests in the same process would get the longer texts.
    DebugMod::DeveloperMode = true;
    EXPECT_EQ(FileDialogFilter(1, 2), "All Databases (*.cxb;*.mvb;*.mdb)|*.cxb;*.mvb;*.mdb|"
                                      "Cibolux Database (*.cxb;*.mdb)|*.cxb;*.mdb");
    DebugMod::DeveloperMode = false;
}

TEST(FileDialogFilters, QtFormAcceptsBothLetterCases)
{
    // Each pattern is repeated in capitals and ";;" parts the entries; "*.*" has no letters and
    // appears once.
    EXPECT_EQ(QtFileDialogFilter(FileDialogFilter(2, 64)),
              "Cibolux Database (*.cxb *.CXB);;All Files (*.*)");
}

// The limit is inclusive: the first result is exactly 20 characters long. It is also a goal rather
// than a guarantee, since the server path comes out at 34 for a limit of 30 and a file name is
// never cut, however long.
TEST(PathAbbreviation, InnerFoldersBecomeDots)
{
    struct Case {
        QString path;
        int max;
        QString out;
    } cases[] = {
        {"C:\\Data\\Foods and Recipes\\Projects\\2009\\study.cxb", 20, "C:\\Data\\..\\study.cxb"},
        {"C:\\Data\\Foods and Recipes\\Projects\\2009\\study.cxb", 50, "C:\\Data\\Foods and Recipes\\Projects\\2009\\study.cxb"},
        {"\\\\server\\share\\Databases\\Clinic\\trial.cxb", 30, "\\\\server\\share\\..\\Clinic\\trial.cxb"},
        {"/home/ann/Foods and Recipes/Projects/2009/study.cxb", 20, "/home/../study.cxb"},
        {"/home/ann/Foods and Recipes/Projects/2009/study.cxb", 40, "/home/ann/../Projects/2009/study.cxb"},
        {"/home/ann/a-very-long-file-name-indeed.cxb", 10, "/home/../a-very-long-file-name-indeed.cxb"},
        {"/srv/a-very-long-file-name-indeed.cxb", 10, "/srv/a-very-long-file-name-indeed.cxb"},
        {"", 5, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AbbreviatePath(c.path, c.max), c.out) << c.path.toStdString() << " max " << c.max;
}

// Letter case does not matter, and blanks, commas, semicolons and colons all separate codes. Known
// codes may carry no flag ("B" gives 0), while an unknown one clears allKnown but keeps the flags
// of the others: "F X9" still gives 1.
TEST(QuestionCodes, ReadIntoFlags)
{
    struct Case {
        QString codes;
        int32_t flags;
        bool allKnown;
    } cases[] = {
        {"F, R1;sp", 7, true}, {"b1 B2", 512, true},     {"B", 0, true},       {"F X9", 1, false},
        {"", 0, true},         {"  H:w  TY,xa", 4096 + 32768 + 65536 + 131072, true},
        {"sd ch st fl t1 t", 0, true}, {"r2 SG ct CF R3 fi br", 8 + 16 + 32 + 64 + 128 + 256 + 1024, true},
    };
    for (const Case &c : cases) {
        // Starts as the opposite of the expected answer, so a call that never sets it fails the
        // check below.
        bool known = !c.allKnown;
        EXPECT_EQ(CodesToFlags(c.codes, known), c.flags) << c.codes.toStdString();
        EXPECT_EQ(known, c.allKnown) << c.codes.toStdString();
    }
}

TEST(Placeholders, FilledInOrder)
{
    EXPECT_EQ(FillPlaceholders("Id=@ AND Measure='DK'", {Variant(int32_t(12))}), "Id=12 AND Measure='DK'");
    EXPECT_EQ(FillPlaceholders("@ and @", {Variant("a"), Variant("b"), Variant("c")}), "a and b");
    EXPECT_EQ(FillPlaceholders("@ and @", {Variant("a")}), "a and @");
    // Each value goes into the first "@" left in the text: "x@" makes "x@ and @", then "y" fills
    // the "@" that came with the value, and the real second placeholder stays open.
    EXPECT_EQ(FillPlaceholders("@ and @", {Variant("x@"), Variant("y")}), "xy and @")
        << "a value holding @ takes the next value";
    EXPECT_THROW(FillPlaceholders("@", {Variant::Null()}), CxError);
}

TEST(IntegerHelpers, MinMaxAndBits)
{
    EXPECT_EQ(MinLong(3, -2), -2);
    EXPECT_EQ(MaxLong(3, -2), 3);
    EXPECT_EQ(MinInteger(4, 4), 4);
    EXPECT_EQ(MaxInteger(-1, 2), 2);
    // 5 is 4 + 1: 7 holds both bits, 4 only one of them.
    EXPECT_TRUE(HasAllBits(7, 5));
    EXPECT_FALSE(HasAllBits(4, 5));
}
