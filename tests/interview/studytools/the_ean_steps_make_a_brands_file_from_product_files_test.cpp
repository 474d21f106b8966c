// The EAN data manager's three steps without a window: product text files read
// into the reference database (the first code wins, an empty name column
// stores nothing, files that may hold unread rows named at the end), base
// products compiled from the cleaned names of categorised products, and the
// brands file written from them and read back by the brands reader. Each step
// asks first; the writing steps refuse an Access file; an error in the compile
// leaves the database as it was, with no transaction left open.
#include "EanReference.h"
#include "tests/common/PrintQString.h"

#include "common/CxError.h"
#include "common/ProductIdentity.h"
#include "data/access/Workspace.h"
#include "datasources/BrandDS.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QThread>

namespace the_ean_steps_make_a_brands_file {
namespace {

using namespace EanTest;
using Codes = EanProductCodes;

// Cleaning is tested as a plain string function, without the fixture or a database.
// CompileBaseProducts groups products by these results, so a change to a rule here also changes
// which products share a base product.
TEST(EanProductNames, CleanUpToTheirBaseNameKeepingASingleWord)
{
    // Each row pairs a raw description with its base name. "Diet Cola 375ml can" loses the size
    // and the word after it, and what remains is put in sentence case, giving "Diet cola". Units
    // are recognised in either case and with or without a space ("1.5LTR", "125 GM"). An equals
    // sign cuts off the rest, and bracketed text goes entirely, so "(Promo pack)" leaves an empty
    // string.
    const struct {
        const char *text;
        const char *base;
    } cases[] = {
        {"Bread 700g $3.50", "Bread"},
        {"Diet Cola 375ml can", "Diet cola"},
        {"Milk 2L", "Milk"},
        {"Orange Juice (No Added Sugar)", "Orange juice"},
        // A single word stays a name, in sentence case.
        {"Milk", "Milk"},
        {"Cola 24 x 375ml", "Cola"},
        {"MUESLI", "Muesli"},
        {"Water 1.5LTR", "Water"},
        {"Sugar 1/2 kg", "Sugar"},
        {"Eggs 12EA", "Eggs"},
        {"Lager 6 PACK 375 ml", "Lager"},
        {"Rice cakes 125 GM", "Rice cakes"},
        {"Peas = frozen", "Peas"},
        {"(Promo pack)", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        // The trace names the raw text in a failure message, since the loop reports the same
        // source line for each case.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Codes::CleanProductDescription(QString::fromLatin1(c.text)), QString::fromLatin1(c.base));
    }
}

// Adds nothing to EanReference and only gives the suite its name. The tests share the base
// fixture's state: codes runs the steps, progress and fileProgress count what the bars were told,
// boxes records the message boxes, and onPump lets a test act while a step is running.
class EanSteps : public EanReference {};

TEST_F(EanSteps, EachStepAsksFirstAndNoChangesNothing)
{
    // This local recorder takes the boxes for the length of the test and answers No, so the counts
    // below are read from it and not from the fixture's boxes.
    SessionTest::Boxes no([](const GlobalX::ComposedMessage &) { return GlobalX::Msg::ResultNo; });
    // Gives the import something to read, so that a step running on after No would leave a
    // reference database behind.
    WriteTextFile(QStringLiteral("a.txt"), {{3, QStringLiteral("9300000000011"), QStringLiteral("Milk 2L")}});
    // Member function pointers let one loop put the three steps through the same checks.
    const struct {
        void (Codes::*step)();
        QString question;
    } steps[] = {
        {&Codes::ImportTextFiles, QStringLiteral("ready to import from text files")},
        {&Codes::CompileBaseProducts, QStringLiteral("ready to compile base products")},
        {&Codes::CompileBrandsFile, QStringLiteral("ready to compile CXP file...")},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.question.toStdString());
        // The recorder lives through all three passes; without clearing it, the second step would
        // be seen with two boxes.
        no.shown.clear();
        (codes.*s.step)();
        ASSERT_EQ(no.shown.size(), 1u);
        EXPECT_EQ(no.shown.front().text, s.question);
        EXPECT_EQ(no.shown.front().Buttons(), GlobalX::Msg::YesNo);
    }
    // Neither file exists before the steps, so their absence shows that the answer is taken before
    // a database or a brands file is created.
    EXPECT_FALSE(QFileInfo::exists(ReferencePath()));
    EXPECT_FALSE(QFileInfo::exists(BrandsPath()));
}

TEST_F(EanSteps, TheImportStoresTheFirstRowOfEachCodeFromEveryTextFile)
{
    // The number leading each row is its row in the file; products start at row 3, below the
    // headings. The cells after it are the code, the name and two company columns.
    WriteTextFile(QStringLiteral("a.txt"),
                  {{3, QStringLiteral("9300000000011"), QStringLiteral("Milk 2L"), QStringLiteral("Dairy Co"),
                    QStringLiteral("Dairy Farmers Pty")},
                   {4, QStringLiteral("9300000000028"), QStringLiteral("Bread 700g")},
                   {5, QStringLiteral("9300000000011"), QStringLiteral("Milk 1L, second row of the code")}});
    // A later file, a subfolder's file and a lower-case marker; its row of
    // Milk's code again stores nothing.
    WriteTextFile(QStringLiteral("b.TXT"),
                  {{3, QStringLiteral("9300000000011"), QStringLiteral("Milk again")},
                   {4, QStringLiteral("9300000000035"), QStringLiteral("Diet Cola 375ml can")}},
                  QStringLiteral("pif"));
    // The code here is unique to the subfolder, so its presence in the table proves that the walk
    // went down into it.
    WriteTextFile(QStringLiteral("more/c.txt"), {{3, QStringLiteral("9300000000042"), QStringLiteral("Orange Juice")}});
    // Without the marker, or not a text file: not read.
    WriteTextFile(QStringLiteral("d.txt"), {{3, QStringLiteral("9300000000059"), QStringLiteral("Unmarked")}},
                  QStringLiteral("GTIN"));
    // The right marker but the wrong extension, the reverse of d.txt, so that each of the two
    // conditions is tested alone.
    WriteTextFile(QStringLiteral("e.csv"), {{3, QStringLiteral("9300000000066"), QStringLiteral("Other kind")}});

    codes.ImportTextFiles();
    // The last two columns come back in the opposite order to the file: Milk's row holds "Dairy
    // Co" then "Dairy Farmers Pty", and the product lists "Dairy Farmers Pty" first. Rows without
    // these cells store them empty.
    EXPECT_EQ(Products(), (QStringList{QStringLiteral("9300000000011|Milk 2L|Dairy Farmers Pty|Dairy Co"),
                                       QStringLiteral("9300000000028|Bread 700g||"),
                                       QStringLiteral("9300000000035|Diet Cola 375ml can||"),
                                       QStringLiteral("9300000000042|Orange Juice||")}));
    // The only box was the question.
    EXPECT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    // Skipped files and repeated codes are not unread rows, so neither puts a file on this list.
    EXPECT_TRUE(codes.FilesNotReadToTheEnd().isEmpty());
    // The folder's bar counted its four files, then the subfolder's one; each
    // text file's bar its rows, named after the file.
    EXPECT_EQ(progress.maxima, (QList<int32_t>{4, 1}));
    // The bar is named after the folder being walked, the top one first and the subfolder after
    // its parent's files.
    EXPECT_EQ(progress.names, (QStringList{QStringLiteral("text"), QStringLiteral("more")}));
    // Four files plus one. The files d.txt and e.csv move the bar on although nothing is read from
    // them.
    EXPECT_EQ(progress.increments, 5);
    // d.txt is missing here: a file without the marker is turned down before its row bar starts.
    EXPECT_EQ(fileProgress.names, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // The maximum is the number of the last row holding data, headings included: a.txt has three
    // products, the last in row 5, so its bar runs to 5.
    EXPECT_EQ(fileProgress.maxima, (QList<int32_t>{5, 4, 3}));
    EXPECT_FALSE(progress.visible);
    EXPECT_FALSE(fileProgress.visible);
    // Level zero means that the import has closed the transactions it opened.
    EXPECT_EQ(Workspace::Level(), 0);

    // A second import starts from an empty table.
    QFile::remove(TextPath(QStringLiteral("a.txt")));
    // With a.txt gone, Milk's code is first met in b.TXT and takes the name "Milk again", while
    // the bread code, which stood only in a.txt, disappears. Rows kept from the first run would
    // show as the old Milk and Bread.
    codes.ImportTextFiles();
    EXPECT_EQ(Products(), (QStringList{QStringLiteral("9300000000011|Milk again||"),
                                       QStringLiteral("9300000000035|Diet Cola 375ml can||"),
                                       QStringLiteral("9300000000042|Orange Juice||")}));
}

TEST_F(EanSteps, AnEmptyNameColumnStoresNothingAndTheFileIsNamedAtTheEnd)
{
    // Codes in column A, names only in the headings.
    WriteTextFile(QStringLiteral("codes only.txt"), {{3, QStringLiteral("9300000000011"), QString()},
                                                     {4, QStringLiteral("9300000000028"), QString()}});
    // The rows have codes but no names, so there is no last named row to read up to, and the file
    // counts as one that may hold unread rows.
    codes.ImportTextFiles();
    EXPECT_TRUE(Products().isEmpty());
    EXPECT_EQ(codes.FilesNotReadToTheEnd(), QStringList{TextPath(QStringLiteral("codes only.txt"))});
    // The first box is the question and the second the closing notice, which lists the files by
    // full path.
    ASSERT_EQ(boxes.shown.size(), 2u) << boxes.All().toStdString();
    EXPECT_EQ(boxes.shown.back().Icon(), GlobalX::Msg::Information);
    EXPECT_TRUE(boxes.Flat(boxes.shown.back().text).contains(TextPath(QStringLiteral("codes only.txt"))));
}

TEST_F(EanSteps, FilesThatMayHoldUnreadRowsAreNamedAtTheEnd)
{
    // A name in the last row read, and a code in the row after the last name;
    // both files are read up to there, a whole file is not named.
    WriteTextFile(QStringLiteral("long.txt"), {{3, QStringLiteral("1"), QStringLiteral("First")},
                                               {Codes::LastRowRead, QStringLiteral("2"), QStringLiteral("Last")},
                                               {Codes::LastRowRead + 1, QStringLiteral("3"), QStringLiteral("Past")}});
    // Row 4 has a code without a name. Reading ends at the last name, in row 3, so code 5 is not
    // stored and the file is named.
    WriteTextFile(QStringLiteral("ragged.txt"), {{3, QStringLiteral("4"), QStringLiteral("Named")},
                                                 {4, QStringLiteral("5"), QString()}});
    // The control case: codes and names end in the same row, so this file must stay off the list.
    WriteTextFile(QStringLiteral("whole.txt"), {{3, QStringLiteral("6"), QStringLiteral("Whole")}});
    codes.ImportTextFiles();
    // LastRowRead is inclusive: code 2 in that very row is stored, and code 3 one row below is
    // not.
    EXPECT_EQ(Products(), (QStringList{QStringLiteral("1|First||"), QStringLiteral("2|Last||"),
                                       QStringLiteral("4|Named||"), QStringLiteral("6|Whole||")}));
    // The files appear in the order in which they were read.
    EXPECT_EQ(codes.FilesNotReadToTheEnd(),
              (QStringList{TextPath(QStringLiteral("long.txt")), TextPath(QStringLiteral("ragged.txt"))}));
}

TEST_F(EanSteps, StopEndsTheImportAndTheNextImportReadsEveryFileAgain)
{
    // The file's first letter makes the codes, so a.txt gives "a" and "a2" and b.txt gives "b" and
    // "b2". A stored code therefore shows which file and row it came from.
    for (const char *name : {"a.txt", "b.txt"})
        WriteTextFile(QString::fromLatin1(name), {{3, QString::fromLatin1(name).left(1), QStringLiteral("One")},
                                                  {4, QString::fromLatin1(name).left(1) + QLatin1Char('2'),
                                                   QStringLiteral("Two")}});
    // Stop pressed while a's first row is being stored: its second row and b are not read.
    onPump = [this] {
        // Stop takes effect between rows: the row in hand is still finished, which is why "One" is
        // stored and "Two" is not.
        if (fileProgress.increments == 2)
            codes.RequestStop();
    };
    codes.ImportTextFiles();
    // The row stored before Stop is kept and not rolled back.
    EXPECT_EQ(Products(), QStringList{QStringLiteral("a|One||")});
    // Stopping early must still hide both bars, as a full run does.
    EXPECT_FALSE(progress.visible);
    EXPECT_FALSE(fileProgress.visible);

    // Removes the handler so that nothing presses Stop during the second run.
    onPump = nullptr;
    codes.ImportTextFiles();
    // All four rows arrive, so the earlier Stop request does not carry over into a new import, and
    // the row kept from the stopped run is neither doubled nor in the way.
    EXPECT_EQ(Products(), (QStringList{QStringLiteral("a|One||"), QStringLiteral("a2|Two||"),
                                       QStringLiteral("b|One||"), QStringLiteral("b2|Two||")}));
}

TEST_F(EanSteps, AFailedStoreIsToldAndTheReadingGoesOn)
{
    // The table has to exist before a trigger can be put on it. The trigger must also outlast the
    // start of the import, which holds as long as the import empties the table: in SQLite,
    // dropping a table drops its triggers too.
    MakeReference();
    SessionTest::RawStatement(ReferencePath(),
                              "CREATE TRIGGER refuse_bad BEFORE INSERT ON Products WHEN NEW.Name = 'Bad' "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Rows 4 and 5 share code 2. The store of row 4 is refused, so the code is still free and row
    // 5 may take it; a code counts as used only once its row is stored.
    WriteTextFile(QStringLiteral("a.txt"), {{3, QStringLiteral("1"), QStringLiteral("Good")},
                                            {4, QStringLiteral("2"), QStringLiteral("Bad")},
                                            {5, QStringLiteral("2"), QStringLiteral("Second try of the code")},
                                            {6, QStringLiteral("3"), QStringLiteral("Also good")}});
    codes.ImportTextFiles();
    EXPECT_EQ(Products(), (QStringList{QStringLiteral("1|Good||"), QStringLiteral("2|Second try of the code||"),
                                       QStringLiteral("3|Also good||")}));
    // One box for the one refused row. The failure is reported and then passed over, unlike an
    // error in the compile, which throws.
    EXPECT_EQ(boxes.Count(QStringLiteral("cannot load data: ")), 1) << boxes.All().toStdString();
}

TEST_F(EanSteps, AMissingTextFolderIsToldAndTheProductsStay)
{
    MakeReference();
    // This row would be lost if the import emptied the table before looking for its folder.
    AddProduct(QStringLiteral("1"), QStringLiteral("Kept"), QString(), QString());
    QDir(TextFolder()).removeRecursively();
    codes.ImportTextFiles();
    EXPECT_EQ(boxes.Count(QStringLiteral("Cannot find the folder of EAN text files ") + TextFolder()), 1)
        << boxes.All().toStdString();
    EXPECT_EQ(Products(), QStringList{QStringLiteral("1|Kept||")});
}

TEST_F(EanSteps, CompileBaseMakesOneBaseProductACleanedNameForCategorisedProducts)
{
    // The six products cover the cases: two names that clean to the same base, one that cleans to
    // nothing, one without a brand, and two that are left out for their category.
    MakeReference();
    AddCategory(7, QStringLiteral("Milk"));
    AddCategory(8, QStringLiteral("Bread"));
    AddProduct(QStringLiteral("11"), QStringLiteral("Milk 2L"), QStringLiteral("Dairy Co"), QStringLiteral("Milk"));
    AddProduct(QStringLiteral("12"), QStringLiteral("Milk 1L"), QStringLiteral("Other Co"), QStringLiteral("Milk"));
    // Cleans to nothing: its own name is its base.
    AddProduct(QStringLiteral("13"), QStringLiteral("(Promo pack)"), QStringLiteral("Bakers"), QStringLiteral("Bread"));
    // An empty brand is carried over as empty and does not keep the product out.
    AddProduct(QStringLiteral("14"), QStringLiteral("Bread 700g $3.50"), QString(), QStringLiteral("Bread"));
    // No category, or one not listed: no base product and no code.
    AddProduct(QStringLiteral("15"), QStringLiteral("Cheese 500g"), QStringLiteral("Cheesy"), QString());
    // Its category has a name, but no row in Categories matches it, so it is treated like a
    // product without one.
    AddProduct(QStringLiteral("16"), QStringLiteral("Tea 100g"), QString(), QStringLiteral("Drinks"));
    // A code of an earlier compile goes.
    Reference(QStringLiteral("INSERT INTO EANProductCodes (ProductCode, baseproductid) VALUES ('99', 1)"));

    codes.CompileBaseProducts();
    const QStringList bases = Rows(QStringLiteral("SELECT id, Name, Brand, CategoryID FROM BaseProducts ORDER BY id"));
    ASSERT_EQ(bases.size(), 3) << bases.join(QLatin1Char('\n')).toStdString();
    // The rows are looked up by name, so the test does not depend on which base product was given
    // which id.
    QHash<QString, QString> byName;
    QHash<QString, QString> idOfName;
    for (const QString &row : bases) {
        const QStringList cells = row.split(QLatin1Char('|'));
        byName.insert(cells[1], cells[2] + QLatin1Char('|') + cells[3]);
        idOfName.insert(cells[1], cells[0]);
    }
    // The first product of a name gives its base product's brand and category.
    EXPECT_EQ(byName.value(QStringLiteral("Milk")), QStringLiteral("Dairy Co|7"));
    EXPECT_EQ(byName.value(QStringLiteral("(Promo pack)")), QStringLiteral("Bakers|8"));
    EXPECT_EQ(byName.value(QStringLiteral("Bread")), QStringLiteral("|8"));
    // A hash has no fixed order, hence the sort. The ids must be 1 to 3 without gaps.
    QStringList ids = idOfName.values();
    ids.sort();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));

    // Codes 11 and 12 point to the same base product. Codes 15 and 16 are absent, as is 99 from
    // the earlier compile.
    EXPECT_EQ(Rows(QStringLiteral("SELECT ProductCode, baseproductid FROM EANProductCodes ORDER BY ProductCode")),
              (QStringList{QStringLiteral("11|") + idOfName.value(QStringLiteral("Milk")),
                           QStringLiteral("12|") + idOfName.value(QStringLiteral("Milk")),
                           QStringLiteral("13|") + idOfName.value(QStringLiteral("(Promo pack)")),
                           QStringLiteral("14|") + idOfName.value(QStringLiteral("Bread"))}));
    // Four of the six products have a listed category, and the bar counts only those.
    EXPECT_EQ(progress.maxima, QList<int32_t>{4});
    EXPECT_EQ(progress.increments, 4);
    EXPECT_FALSE(progress.visible);
    EXPECT_EQ(Workspace::Level(), 0);
}

TEST_F(EanSteps, CompileBaseWithoutCategorisedProductsMakesNoBaseProducts)
{
    MakeReference();
    AddCategory(7, QStringLiteral("Milk"));
    // "Dairy" is not a listed category and the next product has none, so nothing qualifies.
    AddProduct(QStringLiteral("11"), QStringLiteral("Milk 2L"), QString(), QStringLiteral("Dairy"));
    AddProduct(QStringLiteral("12"), QStringLiteral("Milk 1L"), QString(), QString());
    // An old row shows that the tables are emptied even when there is nothing to put in them.
    Reference(QStringLiteral("INSERT INTO BaseProducts (id, Name) VALUES (1, 'Old')"));
    codes.CompileBaseProducts();
    EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM BaseProducts")).isEmpty());
    EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM EANProductCodes")).isEmpty());
}

TEST_F(EanSteps, AnErrorInCompileBaseLeavesTheDatabaseAsItWasAndLaterSavesLast)
{
    MakeReference();
    AddCategory(7, QStringLiteral("Food"));
    // The failing product stands between two good ones. "Poison 1kg" cleans to "Poison", the name
    // that the trigger below refuses.
    AddProduct(QStringLiteral("11"), QStringLiteral("Milk 2L"), QString(), QStringLiteral("Food"));
    AddProduct(QStringLiteral("12"), QStringLiteral("Poison 1kg"), QString(), QStringLiteral("Food"));
    AddProduct(QStringLiteral("13"), QStringLiteral("Bread 700g"), QString(), QStringLiteral("Food"));
    // These earlier rows must come back after the failure, so clearing the tables has to belong to
    // the same transaction as the new inserts.
    Reference(QStringLiteral("INSERT INTO BaseProducts (id, Name) VALUES (5, 'Earlier')"));
    Reference(QStringLiteral("INSERT INTO EANProductCodes (ProductCode, baseproductid) VALUES ('99', 5)"));
    // A save that fails half way through the run.
    SessionTest::RawStatement(ReferencePath(),
                              "CREATE TRIGGER refuse_poison BEFORE INSERT ON BaseProducts WHEN NEW.Name = 'Poison' "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before = Rows(QStringLiteral("SELECT id, Name FROM BaseProducts")) +
                               Rows(QStringLiteral("SELECT ProductCode, baseproductid FROM EANProductCodes"));

    // The error reaches the caller as an exception, after the step has rolled back and tidied up;
    // the next lines check that tidying.
    EXPECT_THROW(codes.CompileBaseProducts(), CxError);
    EXPECT_EQ(Workspace::Level(), 0);
    ASSERT_NE(codes.ReferenceDatabase(), nullptr);
    // Both counts matter: the workspace level and the database's own depth must be back at zero,
    // or later writes would join a transaction that is never committed.
    EXPECT_EQ(codes.ReferenceDatabase()->TransactionDepth(), 0);
    EXPECT_FALSE(progress.visible);
    EXPECT_EQ(Rows(QStringLiteral("SELECT id, Name FROM BaseProducts")) +
                  Rows(QStringLiteral("SELECT ProductCode, baseproductid FROM EANProductCodes")),
              before);

    // A write on the same database afterwards is its own and lasts.
    codes.ReferenceDatabase()->Execute(QStringLiteral("INSERT INTO Categories (CategoryID, EANName) VALUES (8, 'Later')"),
                                       Variant(int32_t(128)));
    EXPECT_EQ(Rows(QStringLiteral("SELECT EANName FROM Categories WHERE CategoryID = 8")),
              QStringList{QStringLiteral("Later")});
    // Without the fault the compile runs through.
    SessionTest::RawStatement(ReferencePath(), "DROP TRIGGER refuse_poison");
    // The same object is used again after the failure, so nothing held over from the broken run
    // may disturb a new one.
    codes.CompileBaseProducts();
    EXPECT_EQ(Rows(QStringLiteral("SELECT Name FROM BaseProducts ORDER BY Name")),
              (QStringList{QStringLiteral("Bread"), QStringLiteral("Milk"), QStringLiteral("Poison")}));
}

TEST_F(EanSteps, TheBrandsFileHoldsEveryBaseProductAndReplacesTheOldOne)
{
    MakeReference();
    AddCategory(7, QStringLiteral("Food"));
    const QStringList names = {QStringLiteral("Milk 2L"), QStringLiteral("Bread 700g"), QStringLiteral("Diet Cola 375ml can"),
                               QStringLiteral("Muesli")};
    // Codes run from 100 to 103, and each product has its own base name, so four products give
    // four base products.
    for (qsizetype i = 0; i < names.size(); ++i)
        AddProduct(QString::number(100 + i), names[i], QStringLiteral("Brand %1").arg(i), QStringLiteral("Food"));
    codes.CompileBaseProducts();
    // An older brands file is replaced.
    QDir().mkpath(QFileInfo(BrandsPath()).absolutePath());
    {
        // The old content is not a valid brands file, so the step must replace it without reading
        // it or adding to it.
        QFile old(BrandsPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    // CompileBaseProducts has already moved the bar and shown its question. Both records start
    // afresh so that the counts below belong to the brands step alone.
    progress = CountingBar();
    boxes.shown.clear();

    codes.CompileBrandsFile();
    // The file keeps each entry's name and id.
    BrandDS brands;
    brands.Init(BrandsPath(), false, true);
    // Stops the test here on a wrong count, because the entries are read by index below.
    ASSERT_EQ(brands.count(), 4) << boxes.All().toStdString();
    QStringList entries;
    // The reader's entries are numbered from 1 up to and including the count.
    for (int32_t i = 1; i <= brands.count(); ++i)
        entries << brands.BrandNames(i) + QLatin1Char('|') + QString::number(brands.BrandIDs(i));
    // The file keeps the order of the table and the ids of the base products; it does not number
    // the entries itself.
    EXPECT_EQ(entries, Rows(QStringLiteral("SELECT Name, id FROM BaseProducts")));
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Milk|1"), QStringLiteral("Bread|2"), QStringLiteral("Diet cola|3"),
                                    QStringLiteral("Muesli|4")}));
    QVector<int32_t> found;
    bool any = false;
    // The lower-case "diet" has to find "Diet cola", so the search ignores case.
    brands.FindMatches(QStringLiteral("diet"), found, any, 10);
    EXPECT_TRUE(any);
    EXPECT_EQ(progress.maxima, QList<int32_t>{4});
    EXPECT_EQ(progress.increments, 4);
    EXPECT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    // Nothing but the new file is left in its folder.
    EXPECT_EQ(QDir(QFileInfo(BrandsPath()).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("brands.cxp")});
}

TEST_F(EanSteps, TheWritingStepsRefuseAnAccessFileAndLeaveItsBytes)
{
    QDir().mkpath(QFileInfo(ReferencePath()).absolutePath());
    // QFile::copy does not create folders, hence the mkpath before it.
    ASSERT_TRUE(QFile::copy(TestSupport::FixturesDir() + QStringLiteral("/access/nwind.mdb"), ReferencePath()));
    // The copy takes over the fixture's permissions. Making it writable ensures that the refusal
    // comes from the file's format and not from a read-only file.
    QFile(ReferencePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    WriteTextFile(QStringLiteral("a.txt"), {{3, QStringLiteral("1"), QStringLiteral("Milk")}});
    const QByteArray before = SessionTest::Digest(ReferencePath());
    // These two steps write to the reference database. CompileBrandsFile only reads it and writes
    // a file of its own, so it is not in the list.
    for (void (Codes::*step)() : {&Codes::ImportTextFiles, &Codes::CompileBaseProducts}) {
        boxes.shown.clear();
        (codes.*step)();
        EXPECT_EQ(boxes.Count(QStringLiteral("The EAN reference database ") + ReferencePath() +
                              QStringLiteral(" is a Microsoft Access file, which this program can read but not write.")),
                  1)
            << boxes.All().toStdString();
    }
    // The digest covers the whole content, so even a changed header byte would show.
    EXPECT_EQ(SessionTest::Digest(ReferencePath()), before);
}

TEST_F(EanSteps, OpenMDBStartsTheNamedProgramOnTheReferenceDatabase)
{
    // No program has been set at this point, and the message is the same as for a program that
    // cannot be found.
    codes.OpenInDatabaseProgram();
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to find Microsoft Access on this computer.")), 1);

    // A program that is not there is no better.
    Win32API::WriteSetting(EanSettings::Section, EanSettings::DatabaseProgramValue,
                           Variant(folder.Path(QStringLiteral("no such program"))));
    codes.OpenInDatabaseProgram();
    // The boxes were not cleared in between, so the second message brings the count to two.
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to find Microsoft Access on this computer.")), 2);

    // A script in the database program's place writes down its argument.
    const QString script = folder.Path(QStringLiteral("database program.sh"));
    const QString written = folder.Path(QStringLiteral("argument.txt"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The argument is written to a temporary name and then moved into place. The test waits
        // for the final file to appear, and without the move it could read one that is still empty
        // or half written.
        file.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" '" + written.toUtf8() + "'\n");
    }
    // Without the execute permission the script could not be started.
    QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Win32API::WriteSetting(EanSettings::Section, EanSettings::DatabaseProgramValue, Variant(script));
    boxes.shown.clear();
    codes.OpenInDatabaseProgram();
    // The program runs on its own after the call returns, so the test looks for its file every 20
    // ms for up to ten seconds. If none appears, the open below fails and ends the test.
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(written) && waited.elapsed() < 10000)
        QThread::msleep(20);
    QFile result(written);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    // The script prints without a line break, so the text must equal the path exactly, as a single
    // argument.
    EXPECT_EQ(QString::fromUtf8(result.readAll()), ReferencePath());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

TEST(EanLocations, SettingsNameTheLocationsUnderThePerUserDataFolder)
{
    // Empty settings stand for unset ones and bring out the default locations checked below.
    for (const QString &value : {EanSettings::ReferenceDatabaseValue, EanSettings::TextFolderValue,
                                 EanSettings::BrandsFileValue})
        Win32API::WriteSetting(EanSettings::Section, value, Variant(QString()));
    const QString data = GlobalX::DataRoot() + QStringLiteral("/Ombrix Software/") + GlobalX::ProductTitle();
    EXPECT_EQ(EanSettings::ReferenceDatabasePath(), data + QStringLiteral("/EAN/EANReference.CXB"));
    EXPECT_EQ(EanSettings::TextFolder(), data + QStringLiteral("/EAN/Text"));
    EXPECT_EQ(EanSettings::BrandsFilePath(), data + QStringLiteral("/downloaddata/brands.cxp"));
    // A relative setting lies there too; an absolute one is taken as it is.
    Win32API::WriteSetting(EanSettings::Section, EanSettings::TextFolderValue, Variant(QStringLiteral("EAN/Files")));
    Win32API::WriteSetting(EanSettings::Section, EanSettings::BrandsFileValue, Variant(QStringLiteral("/srv/b.cxp")));
    // "EAN/Files" is joined to the per-user data folder itself and not to the default text folder.
    EXPECT_EQ(EanSettings::TextFolder(), data + QStringLiteral("/EAN/Files"));
    EXPECT_EQ(EanSettings::BrandsFilePath(), QStringLiteral("/srv/b.cxp"));
    // Settings outlast the test, so they are emptied again and later tests find the defaults.
    for (const QString &value : {EanSettings::TextFolderValue, EanSettings::BrandsFileValue})
        Win32API::WriteSetting(EanSettings::Section, value, Variant(QString()));
}

} // namespace
} // namespace the_ean_steps_make_a_brands_file
