// Loading a base keyword into the keyword grid: which documents become rows,
// how their names split into terms and join back, the columns, widths and
// header, the spare rows, and switching to another keyword with unsaved edits.
#include "tests/curation/keywords/KeywordGridFixture.h"

namespace KeywordTest {
namespace {

class KeywordGridLoading : public KeywordGridTest {};

struct SplitCase {
    const char *name;
    const char *terms; // the row's term cells, "|" between them
    // The name put together again from the cells. Empty cells are left out, so it can be shorter
    // than the loaded name: "Drink,,Hot" gives "Drink,Hot".
    const char *joined;
};

TEST_F(KeywordGridLoading, NamesSplitAtEveryCommaAndJoinWithoutGaps)
{
    // Splitting trims nothing: in "Drink, Cold " the second term keeps the space on both sides,
    // and the joined name is the same as the loaded one.
    const SplitCase cases[] = {
        {"Drink", "Drink", "Drink"},
        {"Drink,", "Drink", "Drink"},
        {"Drink,,Hot", "Drink||Hot", "Drink,Hot"},
        {"Drink,Packaged", "Drink|Packaged", "Drink,Packaged"},
        {"drink,hot", "drink|hot", "drink,hot"},
        {"Drink, Cold ", "Drink| Cold ", "Drink, Cold "},
    };
    QStringList names;
    for (const SplitCase &c : cases)
        names << QString::fromUtf8(c.name);
    Load(QStringLiteral("Drink"), names);
    // Rows come in name order, letter case ignored.
    QStringList expectedOrder = names;
    // The expected order is worked out by comparison because the table is not sorted. A space
    // comes before a comma, so "Drink, Cold " goes ahead of "Drink,,Hot", and "drink,hot" goes
    // ahead of "Drink,Packaged" despite its small letter.
    std::sort(expectedOrder.begin(), expectedOrder.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // One header row, the six names and the spare rows. A wrong count ends the test before the
    // loop reads rows that are not there.
    ASSERT_EQ(g().Rows(), 1 + int32_t(names.size()) + SpareRows);
    for (int32_t r = 1; r <= int32_t(names.size()); ++r) {
        // This column holds the name as the database has it, a comma at the end included, so it
        // identifies the case even where two cases share the same terms.
        const QString loaded = g().TextMatrix(r, LoadedName);
        EXPECT_EQ(loaded, expectedOrder[r - 1]);
        const SplitCase &c = *std::find_if(std::begin(cases), std::end(cases),
                                           [&](const SplitCase &k) { return loaded == QString::fromUtf8(k.name); });
        EXPECT_EQ(Terms(r), QString::fromUtf8(c.terms)) << c.name;
        EXPECT_EQ(grid.RowName(r), QString::fromUtf8(c.joined)) << c.name;
    }
}

TEST_F(KeywordGridLoading, OnlyNamesOfTheKeywordInVisibleFoldersLoad)
{
    db.Add(Doc{QStringLiteral("Drink,Packaged")});
    db.Add(Doc{QStringLiteral("Drink"), {}, QStringLiteral("My Documents")});
    // The keyword has to equal the whole first term. "Drinks" merely begins with it, and "Soft
    // Drink" merely contains it.
    db.Add(Doc{QStringLiteral("Drinks,Soft")});
    db.Add(Doc{QStringLiteral("Soft Drink")});
    // This document and the three after it have the right first term and are kept out by their
    // folder alone.
    db.Add(Doc{QStringLiteral("Drink,Old"), {}, QStringLiteral("_Archived")});
    db.Add(Doc{QStringLiteral("Drink,Replaced"), {}, QStringLiteral("_Superceded")});
    db.Add(Doc{QStringLiteral("Drink,Gone"), {}, kDeletedItemsFolder});
    db.Add(Doc{QStringLiteral("Drink,Template"), {}, kTemplatesFolder});
    // The keyword is given in small letters and still finds "Drink": the match ignores letter
    // case.
    Show(QStringLiteral("drink"));
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Drink"), QStringLiteral("Drink,Packaged")}));
}

TEST_F(KeywordGridLoading, KeywordsWithQuotesAndPatternCharactersMatchOnlyThemselves)
{
    // Each pair has one name that a loose match would let in. Read as a pattern, "A*" also fits
    // "Ab" and "#1" also fits "21", while an open bracket or a quote could break the query. Every
    // keyword must be matched character for character.
    const struct {
        const char *keyword;
        QStringList names;
        QStringList loaded;
    } cases[] = {
        {"Children's", {QStringLiteral("Children's,Meal"), QStringLiteral("Children,Meal")},
         {QStringLiteral("Children's,Meal")}},
        {"A*", {QStringLiteral("A*,x"), QStringLiteral("Ab,x")}, {QStringLiteral("A*,x")}},
        {"B?", {QStringLiteral("B?,x"), QStringLiteral("Bc,x")}, {QStringLiteral("B?,x")}},
        {"#1", {QStringLiteral("#1,x"), QStringLiteral("21,x")}, {QStringLiteral("#1,x")}},
        {"[C", {QStringLiteral("[C,x"), QStringLiteral("C,x")}, {QStringLiteral("[C,x")}},
    };
    for (const auto &c : cases) {
        // The names add up in the database from case to case. That does no harm, since no later
        // keyword equals an earlier first term.
        db.AddNames(c.names);
        Show(QString::fromUtf8(c.keyword));
        EXPECT_EQ(Names(), c.loaded) << c.keyword;
    }
}

TEST_F(KeywordGridLoading, RowsCarryTheirDocumentsFields)
{
    const int32_t base = db.Add(Doc{QStringLiteral("Base food")});
    // The fields go to columns in a different order: the questions come second here but last in
    // the row, and the base document's id lands under Additions.
    const int32_t id = db.Add(Doc{QStringLiteral("Milk,Skim"), QStringLiteral("F B1"), QStringLiteral("Foods"), false,
                                  QString::number(base), QStringLiteral("S-7"), QStringLiteral("77")});
    Show(QStringLiteral("Milk"));
    EXPECT_EQ(grid.RowDocId(1), id);
    // One entry for each column before the first term, starting with the marker column, which is
    // empty for a live row.
    const QStringList expected = {QString(), QString::number(id), QStringLiteral("Milk,Skim"), QString::number(base),
                                  QStringLiteral("S-7"), QStringLiteral("77"), QStringLiteral("F B1")};
    for (int32_t col = 0; col < FirstTerm; ++col)
        EXPECT_EQ(g().TextMatrix(1, col), expected[col]) << "column " << col;
    // Spare rows carry no document.
    EXPECT_EQ(grid.RowDocId(2), -1);
    EXPECT_EQ(KeywordGridRows::RowSourceDocId(g(), 2), -1);
}

TEST_F(KeywordGridLoading, TheGridHasAtLeastThirteenTermColumns)
{
    // Seven columns stand before the terms, so 20 columns leave room for 13 terms. From there on
    // each further term adds a column: 14 terms need 7 + 14 = 21.
    const struct {
        int terms;
        int32_t cols;
    } cases[] = {{1, 20}, {12, 20}, {13, 20}, {14, 21}, {15, 22}};
    for (const auto &c : cases) {
        // The keyword carries the number of terms, so each case loads its own single row and none
        // of the names added before.
        QStringList terms = {QStringLiteral("K%1").arg(c.terms)};
        for (int t = 1; t < c.terms; ++t)
            terms << QStringLiteral("t%1").arg(t);
        db.AddNames({terms.join(QLatin1Char(','))});
        Show(terms.first());
        EXPECT_EQ(g().Cols(), c.cols) << c.terms << " terms";
        // The longest names must come back whole, which shows that no term was cut off at the
        // thirteenth column.
        EXPECT_EQ(grid.RowName(1), terms.join(QLatin1Char(',')));
    }
}

TEST_F(KeywordGridLoading, ColumnsHeaderAndLooksAfterLoading)
{
    Load(QStringLiteral("Drink"), {QStringLiteral("Drink,Packaged"), QStringLiteral("Drink,Hot")});
    EXPECT_EQ(g().FixedRows(), 1);
    EXPECT_EQ(g().FixedCols(), 1);
    EXPECT_EQ(g().ColWidth(Marker), 250);
    for (int32_t col = SourceDocId; col <= Description; ++col) {
        EXPECT_EQ(g().ColWidth(col), 550) << col;
        // The columns before the terms carry data for saving and for the commands. Of those from
        // SourceDocId on, the questions are the one the user sees.
        EXPECT_EQ(g().ColHidden(col), col != Description) << col;
    }
    EXPECT_FALSE(g().ColHidden(FirstTerm));
    const QStringList captions = {QString(), QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Additions"),
                                  QStringLiteral("mapto"), QStringLiteral("sourceid"), QStringLiteral("Questions")};
    for (int32_t col = 0; col < FirstTerm; ++col)
        EXPECT_EQ(g().TextMatrix(0, col), captions[col]);
    // Captions count from 1 while columns count from FirstTerm, hence the + 1: the first term
    // column reads "Term 1".
    for (int32_t col = FirstTerm; col < g().Cols(); ++col)
        EXPECT_EQ(g().TextMatrix(0, col), QStringLiteral("Term %1").arg(col - FirstTerm + 1));
    // Term cells are bold in every row from row 1, the spare rows included.
    for (const int32_t row : {1, 2, 3, g().Rows() - 1})
        for (const int32_t col : {FirstTerm, FirstTerm + 5, g().Cols() - 1})
            EXPECT_TRUE(g().CellFontBold(row, col)) << row << "," << col;
    EXPECT_FALSE(g().CellFontBold(1, Description));
    EXPECT_FALSE(grid.Dirty());
    // Loading records the loaded grid as the first snapshot, in slot 1, without setting the
    // changes flag.
    EXPECT_EQ(grid.UndoSlot(), 1);
}

TEST_F(KeywordGridLoading, AKeywordWithoutDocumentsLeavesTheHeaderAndSpareRowsAndNoFixedRow)
{
    db.AddNames({QStringLiteral("Milk,Skim")});
    Show(QStringLiteral("Bread"));
    EXPECT_EQ(g().Rows(), 1 + SpareRows);
    // Row 0 still has its captions but is not fixed here, so the user can move into it and
    // commands have to allow for that.
    EXPECT_EQ(g().FixedRows(), 0);
    EXPECT_EQ(g().Cols(), MinimumCols);
    EXPECT_EQ(g().TextMatrix(0, FirstTerm), QStringLiteral("Term 1"));
    EXPECT_TRUE(Names().isEmpty());
}

TEST_F(KeywordGridLoading, NoSessionOrNoKeywordLeavesTheGridEmpty)
{
    // A keyword set before there is a session is remembered. SetDB below loads it without the
    // keyword being set again.
    grid.SetBaseKeyWord(QStringLiteral("Drink"));
    EXPECT_EQ(g().Rows(), 0);
    db.AddNames({QStringLiteral("Drink,Hot")});
    grid.SetDB(&db.Session());
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Drink,Hot")}));
    // An empty keyword takes away the header and the spare rows too, unlike a keyword that finds
    // no documents.
    grid.SetBaseKeyWord(QString());
    EXPECT_EQ(g().Rows(), 0);
}

// ---- Switching the keyword

struct SwitchCase {
    const char *what;
    int answer;        // to "Save changes?"
    QString comment;   // to the save's prompt
    bool switched;     // the new keyword shows
    bool editKept;     // the edit is still in the grid
    bool saved;        // the edit reached the database
};

TEST_F(KeywordGridLoading, SwitchingWithUnsavedEditsAsksFirst)
{
    // Yes switches only if the save goes through: an empty comment cancels the save, and then the
    // old keyword and the edit both stay, just as with Cancel. With No the edit is dropped and the
    // database is left alone.
    const SwitchCase cases[] = {
        {"Cancel", GlobalX::Msg::ResultCancel, QStringLiteral("tidy"), false, true, false},
        {"Yes without a comment", GlobalX::Msg::ResultYes, QString(), false, true, false},
        {"No", GlobalX::Msg::ResultNo, QStringLiteral("tidy"), true, false, false},
        {"Yes with a comment", GlobalX::Msg::ResultYes, QStringLiteral("tidy"), true, false, true},
    };
    const QVector<int32_t> ids = db.AddNames({QStringLiteral("Drink,Hot"), QStringLiteral("Milk,Skim")});
    // Loading in the loop also sets a keyword. The answer No lets that go ahead without a box,
    // should edits be left over.
    grid.SetSaveQuestion([](const QString &) { return int(GlobalX::Msg::ResultNo); });
    for (const SwitchCase &c : cases) {
        SCOPED_TRACE(c.what);
        Show(QStringLiteral("Drink"));
        const int answer = c.answer;
        QStringList asked;
        grid.SetSaveQuestion([&](const QString &text) {
            asked << text;
            return answer;
        });
        const QString comment = c.comment;
        grid.SetCommentPrompt([comment] { return comment; });
        Edit(1, FirstTerm + 1, QStringLiteral("Warm"));
        ASSERT_TRUE(grid.Dirty());
        grid.SetBaseKeyWord(QStringLiteral("Milk"));
        // Exactly one question for one switch, the cases in which the save is cancelled included.
        EXPECT_EQ(asked, QStringList({QStringLiteral("Save changes?")}));
        EXPECT_EQ(grid.BaseKeyWord(), c.switched ? QStringLiteral("Milk") : QStringLiteral("Drink"));
        // The changes flag goes with the grid: it stays set while the old keyword is shown and is
        // clear once the new one is loaded.
        EXPECT_EQ(grid.Dirty(), !c.switched);
        if (c.editKept) {
            EXPECT_EQ(grid.RowName(1), QStringLiteral("Drink,Warm"));
        }
        EXPECT_EQ(db.Session().DocName(ids[0]), c.saved ? QStringLiteral("Drink,Warm") : QStringLiteral("Drink,Hot"));
        // Put the database back for the next case.
        db.Session().setDocName(ids[0], QStringLiteral("Drink,Hot"));
        // The question set above refers to variables that end with this pass, so it must be
        // replaced before the next one. Answering No also lets the next line drop an edit that
        // Cancel had kept.
        grid.SetSaveQuestion([](const QString &) { return int(GlobalX::Msg::ResultNo); });
        grid.SetBaseKeyWord(QString());
    }
}

TEST_F(KeywordGridLoading, TheQuestionIsAPlainYesNoCancelBox)
{
    Load(QStringLiteral("Drink"), {QStringLiteral("Drink,Hot")});
    Edit(1, FirstTerm + 1, QStringLiteral("Warm"));
    // No question function is set in this test, so the grid puts its own box up. It is answered
    // with Cancel and recorded for the checks below.
    SessionTest::Boxes answers([](const GlobalX::ComposedMessage &) { return GlobalX::Msg::ResultCancel; });
    grid.SetBaseKeyWord(QStringLiteral("Milk"));
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.Count(QStringLiteral("Save changes?")), 1);
    EXPECT_EQ(answers.shown[0].Buttons(), GlobalX::Msg::YesNoCancel);
    EXPECT_EQ(answers.shown[0].Icon(), 0);
    EXPECT_EQ(grid.BaseKeyWord(), QStringLiteral("Drink"));
}

TEST_F(KeywordGridLoading, WithoutEditsTheKeywordSwitchesWithoutAQuestionAndSettingTheSessionDropsEdits)
{
    Load(QStringLiteral("Drink"), {QStringLiteral("Drink,Hot"), QStringLiteral("Milk,Skim")});
    int asked = 0;
    // Cancel would stop a switch, so a question asked by mistake would show twice: in the count
    // and in the rows that fail to change.
    grid.SetSaveQuestion([&](const QString &) {
        ++asked;
        return int(GlobalX::Msg::ResultCancel);
    });
    grid.SetBaseKeyWord(QStringLiteral("Milk"));
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Milk,Skim")}));
    Edit(1, FirstTerm + 1, QStringLiteral("Whole"));
    // Setting the session reloads from the database even when it is the same session, and the
    // unsaved "Whole" is lost without a question. Callers have to save first if they want to keep
    // edits.
    grid.SetDB(&db.Session());
    // Covers both the switch without edits and the reload with one.
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(grid.Dirty());
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Milk,Skim")}));
}

} // namespace
} // namespace KeywordTest
