// Files the format does not cover: each ends the import with one error box
// that names the problem, and what was written before it stays written.
#include "CastFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace transfer_file_outside_format {
namespace {

using namespace CastFiles;
using Kind = CastEffect::Kind;

CastEffects Import(const QByteArray &bytes)
{
    return CastTransferFile(QLocale::c()).ImportBytes(bytes, QStringLiteral("/home/u/day.cxv"));
}

QStringList Head(int lines, const QString &version = QStringLiteral("1.0"))
{
    QStringList all = version == QStringLiteral("1.1") ? Version11({}) : Version10({});
    return all.mid(0, lines);
}

TEST(TransferFileOutsideFormat, EachCaseEndsWithOneErrorNamingTheProblem)
{
    Profile noThirdEnd;
    Profile shortActivity;
    shortActivity.activities[1] = QStringLiteral("2\t0");
    Profile shortSitting;
    shortSitting.activities[3] = QStringLiteral("8");
    QStringList noThirdEndLines = Version11({}, noThirdEnd);
    noThirdEndLines = noThirdEndLines.mid(0, noThirdEndLines.lastIndexOf(QStringLiteral("[END]")));
    const struct {
        const char *what;
        QByteArray bytes;
        QString error;
        bool named; // the name and ID were written before the error
    } cases[] = {
        {"empty", QByteArray(), QStringLiteral("Error: Empty CAST file: /home/u/day.cxv"), false},
        {"tab after the header", QByteArray("CAST\t1.0\tx"),
         QStringLiteral("Error: Invalid CAST file: the header is not followed by CR or LF: /home/u/day.cxv"), false},
        {"the header alone", QByteArray("CAST"),
         QStringLiteral("Error: Invalid CAST file: the header is not followed by CR or LF: /home/u/day.cxv"), false},
        {"no person line", Bytes(Head(4)), QStringLiteral("Error: Incomplete CAST file: it ends before line 5"), false},
        {"no name", Bytes(Head(2)), QStringLiteral("Error: Incomplete CAST file: it ends before line 3"), false},
        {"no profile", Bytes(Head(8, QStringLiteral("1.1"))),
         QStringLiteral("Error: Incomplete CAST file: it ends before line 9"), true},
        {"no third end", Bytes(noThirdEndLines),
         QStringLiteral("Error: Invalid CAST profile: block 3 has no [END] line"), true},
        {"no profile after the blocks", Bytes(Head(20, QStringLiteral("1.1"))),
         QStringLiteral("Error: Incomplete CAST file: it ends before line 21"), true},
        {"a short activity line", Bytes(Version11({}, shortActivity)),
         QStringLiteral("Error: Invalid activity details: 2\t0"), true},
        {"a short sitting line", Bytes(Version11({}, shortSitting)),
         QStringLiteral("Error: Invalid activity details: 8"), true},
    };
    for (const auto &c : cases) {
        const CastEffects effects = Import(c.bytes);
        EXPECT_EQ(Boxes(effects), QStringList{QStringLiteral("E: ") + c.error}) << c.what;
        EXPECT_EQ(Count(effects, Kind::NameAndID), c.named ? 1 : 0) << c.what;
        EXPECT_EQ(Count(effects, Kind::Description), 0) << c.what;
        EXPECT_EQ(Count(effects, Kind::Row), 0) << c.what;
    }
}

TEST(TransferFileOutsideFormat, ThirtyTwoThousandSevenHundredAndSixtySevenLinesAreTheMost)
{
    QStringList rows;
    for (int i = 0; rows.size() + 6 < CastTransferFile::kMaxLines; ++i)
        rows << (i % 2 ? TextRow(QStringLiteral("ME"), QStringLiteral("Lunch")) : QStringLiteral("ATEND"));
    const QStringList most = Version10(rows);
    ASSERT_EQ(most.size(), 32767);
    const CastEffects effects = Import(Bytes(most));
    EXPECT_TRUE(Boxes(effects).isEmpty());
    const auto imported = Rows(effects);
    ASSERT_FALSE(imported.isEmpty());
    EXPECT_EQ(imported.last().row, imported.size());

    const CastEffects tooMany = Import(Bytes(most + QStringList{QStringLiteral("ATEND")}));
    EXPECT_EQ(Boxes(tooMany),
              QStringList{QStringLiteral("E: Error: Invalid CAST file: more than 32767 lines: /home/u/day.cxv")});
    EXPECT_EQ(tooMany.size(), 1);
}

TEST(TransferFileOutsideFormat, AFileThatCannotBeReadIsNamed)
{
    QTemporaryDir dir;
    const QString missing = dir.path() + QStringLiteral("/gone.cxv");
    const CastEffects effects = CastTransferFile(QLocale::c()).ImportCASTTransferData(missing);
    ASSERT_EQ(effects.size(), 1);
    EXPECT_EQ(effects[0].kind, Kind::Error);
    EXPECT_TRUE(effects[0].text.startsWith(QStringLiteral("Error: Unable to read CAST file ") + missing +
                                           QStringLiteral(": ")))
        << effects[0].text.toStdString();

    const QString written = dir.path() + QStringLiteral("/day.CXV");
    ASSERT_TRUE(Write(written, Bytes(Version10({TextRow(QStringLiteral("ME"), QStringLiteral("Lunch"))}))));
    const CastEffects read = CastTransferFile(QLocale::c()).ImportCASTTransferData(written);
    EXPECT_TRUE(Boxes(read).isEmpty());
    EXPECT_EQ(Rows(read).size(), 1);
}

} // namespace
} // namespace transfer_file_outside_format
