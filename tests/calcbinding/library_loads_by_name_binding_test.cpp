// The program reaches the calculation library only by loading it by name: every one of
// its 22 functions is found there and nothing else is exported, and a missing library
// or function fails the call with the runtime's errors 53 and 453.
#include "TestSupport.h"
#include "calcbinding/CalcLib.h"
#include "common/CxError.h"

#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Looks at the built library from two sides: QLibrary and nm inspect its symbols directly, while
// the later tests go through CalcLib. This list serves both symbol checks, so a new export has to
// be added here and the expected size raised with it. The CalcLib tests call SetLibraryFolder
// before their first library call, because the folder belongs to no object and each test needs a
// different one.
const QStringList kExports = {
    "CxSetNutrientValue", "CxGetNutrientValue", "CxCompAdd", "CxCompAddAmount", "CxCompAddAmount2",
    "CxCompAddAmountWithRF", "CxCompAddRatio", "CxApplyYieldWeight", "CxFoodSetNutrients", "CxCompCalcAmount",
    "CxCompCalcAmountEx", "CalcAmountEx", "DivBy", "QSortIdxStr", "QSortIdxLong", "CreateLink", "ResolveLink",
    "CABExtract", "CABGetFolders", "MkFolder", "SplitPath", "CxApplyMoistureFactor",
};

TEST(LibraryLoadsByName, EveryExportResolvesInTheBuiltLibrary)
{
    QLibrary library(QStringLiteral(CX_CALCLIB_DIR "/cxcalc20"));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    // Pins the length of the list itself, since the loop would pass just as well with a name
    // dropped from it.
    EXPECT_EQ(kExports.size(), 22);
    for (const QString &name : kExports)
        EXPECT_NE(library.resolve(name.toLatin1().constData()), nullptr) << name.toStdString();
}

TEST(LibraryLoadsByName, NothingElseIsExported)
{
    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    if (nm.isEmpty())
        GTEST_SKIP() << "nm is not installed";
    QProcess process;
    process.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(CX_CALCLIB_FILE)});
    ASSERT_TRUE(process.waitForFinished(30000));
    QStringList defined;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        // A defined symbol prints as address, type and name, which makes three fields; the empty
        // piece after the last newline makes one and is passed over. Cutting at '@' drops a
        // version suffix, so "DivBy@@V1" counts as "DivBy".
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3)
            defined << QString::fromLatin1(fields[2]).section('@', 0, 0);
    }
    defined.sort();
    QStringList expected = kExports;
    expected.sort();
    EXPECT_EQ(defined, expected);
}

TEST(LibraryLoadsByName, TheBindingCallsTheLibrary)
{
    CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
    // 99 is no valid index here, so a slot left unwritten shows. Ignoring case the order is a, a,
    // b, C: slot 2 holds index 0 and slot 3 index 3, while the order of the equal pair is left
    // open.
    QList<int16_t> index(4, 99);
    ASSERT_EQ(CalcLib::QSortIdxStr(index, QStringList{"b", "A", "a", "C"}, 4), 0);
    EXPECT_EQ(index[2], 0);
    EXPECT_EQ(index[3], 3);

    // Sorted, the values are -5, -5, 0, 3, so slots 2 and 3 hold indexes 3 and 1; again the tie is
    // not checked.
    QList<int16_t> longIndex(4, 99);
    ASSERT_EQ(CalcLib::QSortIdxLong(longIndex, QList<int32_t>{-5, 3, -5, 0}, 4), 0);
    EXPECT_EQ(longIndex[2], 3);
    EXPECT_EQ(longIndex[3], 1);

    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.cxc"));
    int16_t code = 0;
    QString text = QStringLiteral("untouched");
    CalcLib::CABExtract(missing, dir.path() + '/', code, text);
    EXPECT_EQ(code, -9999);
    EXPECT_EQ(text, QStringLiteral("Unable to open '%1' for input\n").arg(missing));

    int16_t count = 0;
    QString list;
    CalcLib::CABGetFolders(missing, count, list, code, text);
    EXPECT_EQ(code, -9999);
}

TEST(LibraryLoadsByName, AMissingLibraryFailsTheCallWithError53)
{
    QTemporaryDir empty;
    CalcLib::SetLibraryFolder(empty.path());
    int16_t code = 0;
    QString text;
    try {
        CalcLib::CABExtract(QStringLiteral("x.cxc"), empty.path() + '/', code, text);
        // FAIL also returns from the test, so a call that comes back normally cannot pass for one
        // that threw.
        FAIL() << "the call did not fail";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::FileNotFound);
        EXPECT_EQ(e.Description(), QStringLiteral("File not found: cxcalc20"));
    }
}

TEST(LibraryLoadsByName, AMissingFunctionFailsTheCallWithError453)
{
    // The library in this folder does load, which moves the failure from the loading to the lookup
    // of the name.
    CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_STANDIN_DIR));
    int16_t code = 0;
    QString text;
    try {
        CalcLib::CABExtract(QStringLiteral("x.cxc"), QStringLiteral("/tmp/"), code, text);
        FAIL() << "the call did not fail";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::DllEntryNotFound);
        EXPECT_EQ(e.Description(), QStringLiteral("Can't find DLL entry point CABExtract in cxcalc20"));
    }
}

} // namespace
