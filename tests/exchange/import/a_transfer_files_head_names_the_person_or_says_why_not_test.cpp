// The head of a transfer file: its header and separator, the version line, the
// person's name and ID, the date and person lines, and what each refusal says
// and leaves written.
#include "CastFiles.h"

#include <gtest/gtest.h>

namespace transfer_file_head {
namespace {

using namespace CastFiles;
using Kind = CastEffect::Kind;

const QStringList kRows{TextRow(QStringLiteral("ME"), QStringLiteral("Lunch")),
                        FoodRow(QStringLiteral("FT"), QStringLiteral("A12"), QStringLiteral("Apple"),
                                QStringLiteral("medium"), QStringLiteral("2"), QStringLiteral("3"),
                                QStringLiteral("w"), QStringLiteral("150"))};

CastEffects Import(const QByteArray &bytes)
{
    return CastTransferFile(QLocale::c()).ImportBytes(bytes, QStringLiteral("/home/u/day.cxv"));
}

QList<Kind> Kinds(const CastEffects &effects)
{
    QList<Kind> kinds;
    for (const CastEffect &e : effects)
        kinds << e.kind;
    return kinds;
}

TEST(TransferFileHead, LfAndCrImportAlikeAndCrLfIsRefusedAtItsVersionLine)
{
    const CastEffects lf = Import(Bytes(Version10(kRows), QStringLiteral("\n")));
    const CastEffects cr = Import(Bytes(Version10(kRows), QStringLiteral("\r")));
    EXPECT_EQ(Kinds(lf), (QList<Kind>{Kind::NameAndID, Kind::Modified, Kind::Person, Kind::Row, Kind::Row,
                                      Kind::Outline}));
    ASSERT_EQ(Kinds(cr), Kinds(lf));
    for (int i = 0; i < lf.size(); ++i) {
        EXPECT_EQ(cr[i].text, lf[i].text);
        EXPECT_EQ(cr[i].note, lf[i].note);
        EXPECT_EQ(cr[i].mealName, lf[i].mealName);
    }
    // With the other one an ordinary character, CR LF keeps an LF before "1.0".
    const CastEffects crlf = Import(Bytes(Version10(kRows), QStringLiteral("\r\n")));
    EXPECT_EQ(Boxes(crlf), QStringList{QStringLiteral("E: Error: Invalid Version: \n1.0")});
    EXPECT_EQ(crlf.size(), 1);
}

TEST(TransferFileHead, TheHeaderAndKindsTakeAnyCaseTheVersionNoBlanks)
{
    const struct {
        const char *header, *version;
        bool taken;
    } cases[] = {
        {"CAST", "1.0", true}, {"cast", "1.0", true}, {"CaSt", "1.1", true},
        {"CAST", "1.0 ", false}, {"CAST", " 1.0", false}, {"CAST", "1", false}, {"CAST", "2.0", false},
    };
    for (const auto &c : cases) {
        QStringList lines = QString::fromLatin1(c.version) == QStringLiteral("1.1") ? Version11(kRows)
                                                                                     : Version10(kRows);
        lines[0] = QString::fromLatin1(c.header);
        lines[1] = QString::fromLatin1(c.version);
        const CastEffects effects = Import(Bytes(lines));
        if (c.taken) {
            EXPECT_TRUE(Boxes(effects).isEmpty()) << c.header << c.version;
            EXPECT_EQ(Rows(effects).size(), 2) << c.header << c.version;
        } else {
            EXPECT_EQ(Boxes(effects),
                      QStringList{QStringLiteral("E: Error: Invalid Version: ") + QString::fromLatin1(c.version)});
            EXPECT_EQ(effects.size(), 1) << "nothing changed";
        }
    }
}

TEST(TransferFileHead, ABadHeaderIsNamedByTheFirstLineAndChangesNothing)
{
    const struct {
        const char *bytes, *named;
    } cases[] = {
        {"CASX\n1.0\nx", "CASX"},
        {"Recall file\r1.0\nx", "Recall file"},
        {"CAS\n1.0", "CAS"},
        {"no line ends here", "no line ends here"},
        {"\nCAST", ""},
    };
    for (const auto &c : cases) {
        const CastEffects effects = Import(QByteArray(c.bytes));
        EXPECT_EQ(Boxes(effects),
                  QStringList{QStringLiteral("E: Error: Invalid CAST header: ") + QString::fromLatin1(c.named)});
        EXPECT_EQ(effects.size(), 1);
    }
}

TEST(TransferFileHead, NameAndIdComeFirstThenTheDocumentIsModifiedWhateverFollows)
{
    const CastEffects effects = Import(Bytes(Version10({}, QStringLiteral("X\t34\t62\t168"))));
    ASSERT_GE(effects.size(), 2);
    EXPECT_EQ(effects[0].kind, Kind::NameAndID);
    EXPECT_EQ(effects[0].text, kName);
    EXPECT_EQ(effects[1].kind, Kind::Modified);
}

TEST(TransferFileHead, ThePersonLineIsTestedFieldByFieldAndAFailureEndsBeforeAnyRow)
{
    const struct {
        const char *person, *box;
        bool ends;
    } cases[] = {
        {"F\t34\t62.5\t168", "", false},
        {"f\t34\t62.5\t168", "", false},
        {"m\t70\t80\t180", "", false},
        {"X\t34\t62.5\t168", "E: Invalid type for gender: X\t34\t62.5\t168", true},
        {"Female\t34\t62.5\t168", "E: Invalid type for gender: Female\t34\t62.5\t168", true},
        {" F\t34\t62.5\t168", "E: Invalid type for gender:  F\t34\t62.5\t168", true},
        {"F\tadult\t62.5\t168", "E: Invalid type in age: F\tadult\t62.5\t168", true},
        {"F\t34\t\t168", "E: Invalid type for weight: F\t34\t\t168", true},
        {"F\t34\t62.5\ttall", "E: Invalid type for height: F\t34\t62.5\ttall", true},
        {"X\tadult\t\t", "E: Invalid type for gender: X\tadult\t\t", true},
        {"F\t34\t62.5", "W: Error: Invalid personal details: F\t34\t62.5", false},
        {"F\t34\t62.5\t168\t1", "W: Error: Invalid personal details: F\t34\t62.5\t168\t1", false},
        {"", "W: Error: Invalid personal details: ", false},
    };
    for (const auto &c : cases) {
        const CastEffects effects = Import(Bytes(Version10(kRows, QString::fromLatin1(c.person))));
        const QString box = QString::fromLatin1(c.box);
        EXPECT_EQ(Boxes(effects), box.isEmpty() ? QStringList() : QStringList{box}) << c.person;
        EXPECT_EQ(Rows(effects).size(), c.ends ? 0 : 2) << c.person;
        const bool accepted = box.isEmpty();
        EXPECT_EQ(Count(effects, Kind::Person), accepted ? 1 : 0) << c.person;
        EXPECT_EQ(effects.last().kind, Kind::Outline) << "the outline is rebuilt however it ends";
    }
}

TEST(TransferFileHead, TheAcceptedPersonCarriesItsValuesAndSexAsWritten)
{
    const CastEffects effects = Import(Bytes(Version10({}, QStringLiteral("m\t70\t80.5\t180"))));
    const CastEffect *person = First(effects, Kind::Person);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->sex, QStringLiteral("m"));
    EXPECT_FLOAT_EQ(person->age, 70.f);
    EXPECT_FLOAT_EQ(person->weight, 80.5f);
    EXPECT_FLOAT_EQ(person->height, 180.f);
    // The user's own number format is the one the person line is read in.
    const CastEffects german = CastTransferFile(QLocale(QLocale::German, QLocale::Germany))
                                   .ImportBytes(Bytes(Version10({}, QStringLiteral("F\t34\t62,5\t168"))), {});
    ASSERT_NE(First(german, Kind::Person), nullptr) << Boxes(german).join(QLatin1Char('|')).toStdString();
    EXPECT_FLOAT_EQ(First(german, Kind::Person)->weight, 62.5f);
}

TEST(TransferFileHead, ADateLineWithoutTwoFieldsIsWarnedAboutAndTheRowsStillCome)
{
    for (const char *date : {"20/12/2026", "", "20/12/2026\t09:30\textra"}) {
        QStringList lines = Version10(kRows);
        lines[3] = QString::fromLatin1(date);
        const CastEffects effects = Import(Bytes(lines));
        EXPECT_EQ(Boxes(effects), QStringList{QStringLiteral("W: Error: Invalid date format: ") +
                                              QString::fromLatin1(date)});
        EXPECT_EQ(Rows(effects).size(), 2);
    }
}

TEST(TransferFileHead, Version10PassesOverLineFiveWhateverItHolds)
{
    QStringList lines = Version10(kRows);
    lines[5] = TextRow(QStringLiteral("FT"), QStringLiteral("not a row"));
    const CastEffects effects = Import(Bytes(lines));
    EXPECT_TRUE(Boxes(effects).isEmpty());
    EXPECT_EQ(Rows(effects).size(), 2);
    EXPECT_EQ(Count(effects, Kind::Description), 0);
}

TEST(TransferFileHead, TheBytesAreWindows1252)
{
    QByteArray bytes = Bytes(Version10({}));
    bytes.replace("Jane Citizen", "Ren\xe9\x80");
    const CastEffects effects = Import(bytes);
    ASSERT_FALSE(effects.isEmpty());
    EXPECT_EQ(effects[0].text, QStringLiteral("Ren\u00e9\u20ac 0042"));
}

} // namespace
} // namespace transfer_file_head
