// The note clean-up procedures over DocFoods of the session's database.
#include "interview/studytools/InterviewNotes.h"

#include "common/TextConversions.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/JetText.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "session/DBClass.h"

#include <QStringList>
#include <QVector>

namespace {

// Rewrites the free-text notes of the DocFoods rows and moves what they hold into other columns.
// The marker, tag and tidy passes share this query, walk its rows and edit them in place; the
// brand pass collects its rows first and sends updates afterwards. TakeNoteMarker is the parser
// the marker moves rest on, and BlankListedNote serves the loop of the tidy pass. No pass calls
// another, so their order is the caller's choice; the tidy pass also takes off the closing ";"
// that TakeNoteMarker leaves on a note.
const QString kNotesRowsQuery = QStringLiteral("SELECT * FROM DocFoods WHERE Not Note is NULL;");
// The data source whose food references the study no longer uses.
constexpr int32_t kRetiredDataSourceId = 1694411823;
// The characters a tidy note neither begins nor ends with.
const QString kNoteEdgePunctuation = QStringLiteral("+/,;:'()-");
// The notes that hold nothing but a don't-know remnant.
const QString kNoteRemnants =
    QStringLiteral("DK|ANYTHING_ELSE:DK;|ANYTHING_ELSE:DK|ANYTHING_ELSE:|brand|dk brand name|dk;");

QString notesTrim(const QString &text)
{
    return GlobalX::TrimBlanks(text);
}

// Runs of blanks as one blank.
QString notesCollapse(const QString &text)
{
    // One replacement over four blanks still leaves two, so it is repeated until nothing changes.
    return GlobalX::ReplaceUntilStable(text, QStringLiteral("  "), QStringLiteral(" "));
}

QString notesReplace(const QString &text, const QString &sought, const QString &replacement)
{
    return GlobalX::ReplaceAll(text, sought, replacement);
}

QString notesRemove(const QString &text, const QString &sought)
{
    // Nothing is put in the place of the removed text, so its neighbours join: "brand-cola"
    // without "brand-" is "cola".
    return GlobalX::ReplaceAll(text, sought, QString());
}

QString notesField(MyRecordset &rs, const QString &column)
{
    // A Null column reads as "", so the passes compare and join texts without a Null test of their
    // own.
    return GlobalX::NullToText(rs.FValue(column));
}

void notesSet(MyRecordset &rs, const QString &column, const QString &text)
{
    // The record must be open for editing; the passes call EditRecord before this and UpdateRecord
    // after it.
    GlobalDBFunctions::SetFieldString(*rs.Fields()->Item(column), text);
}

// The stored note without the key's segment when the segment holds no value.
void notesDropEmptyMarker(DBClass &session, MyRecordset &rs, const QString &key)
{
    const QString note = notesTrim(notesField(rs, QStringLiteral("Note")));
    QString rest, value;
    InterviewNotes::TakeNoteMarker(key, note, rest, value);
    // The value is empty both for an empty marker and for a missing one, so rest is compared as
    // well. It differs when a segment was cut out or when runs of blanks were collapsed; otherwise
    // the row is not written.
    if (value.isEmpty() && rest != note) {
        session.EditRecord(rs);
        notesSet(rs, QStringLiteral("Note"), rest);
        session.UpdateRecord(rs);
    }
}

} // namespace

// Finds the first "key:" in a working copy of the note and cuts from there through the next ";".
// With key BRAND and note "BRAND:Acme; with milk" the copy is "BRAND:Acme; with milk;", the value
// runs from index 6 up to the ";" at 10 and is "Acme", and rest is "with milk;". The ";" added to
// the copy stays in rest.
void InterviewNotes::TakeNoteMarker(const QString &key, const QString &note, QString &rest, QString &value)
{
    // A "$$" mark of the interview starts a segment of its own.
    const QString s = notesReplace(note + QLatin1Char(';'), QStringLiteral("$$"), QStringLiteral(";$$"));
    const QString marker = key + QLatin1Char(':');
    // The pattern asks for a ";" after the marker; the appended one lets a last segment without
    // its own ";" match too. With no marker, rest can still differ from the note by its blanks.
    if (!JetText::Like(s, QStringLiteral("*") + marker + QStringLiteral("*;*"))) {
        value.clear();
        rest = notesCollapse(notesTrim(note));
        return;
    }
    const qsizetype pos = s.indexOf(marker, 0, Qt::CaseInsensitive);
    const qsizetype start = pos + marker.size();
    // "BRAND:Acme$$HOW_MUCH:2" has become "BRAND:Acme;$$HOW_MUCH:2;" by now, so the value ends
    // before the "$$" and the second marker stays whole in rest.
    qsizetype end = s.indexOf(QLatin1Char(';'), start);
    if (end < 0)
        end = s.size();
    value = notesTrim(s.mid(start, end - start));
    // The blank between the two halves keeps the words on either side of the cut apart.
    QString r = notesTrim(s.left(pos) + QLatin1Char(' ') + s.mid(end + 1));
    // "BRAND:Acme;; cold" leaves "; cold;" after the cut; this makes it "cold;".
    if (r.startsWith(QLatin1Char(';')))
        r = notesTrim(r.mid(1));
    rest = notesCollapse(notesTrim(r));
}

// The old segment is taken out before the new one is put in front, so the key is replaced and not
// doubled: BRAND with value "B" on "BRAND:A; x" gives "BRAND:B; x;".
QString InterviewNotes::SetNoteMarker(const QString &key, const QString &value, const QString &note)
{
    QString rest, old;
    TakeNoteMarker(key, note, rest, old);
    if (value.isEmpty())
        return rest;
    return key + QLatin1Char(':') + value + QStringLiteral("; ") + rest;
}

// The whole text must equal an item: "DK" is blanked, "DK about milk" stays. A match gives one
// blank and not "", which TidyNotes trims away in its next round. Empty items are skipped, so an
// empty text matches none.
QString InterviewNotes::BlankListedNote(const QString &text, const QString &list)
{
    QString t = text;
    for (const QString &item : list.split(QLatin1Char('|')))
        if (!item.isEmpty() && t.compare(item, Qt::CaseInsensitive) == 0)
            t = notesReplace(t, item, QStringLiteral(" "));
    return notesCollapse(t);
}

// For the note "Acme Cola, cold" and the brand "Acme Cola", the name is cut from the lower-cased
// note, the comma left in front goes, and the row gets "BRAND:Acme Cola; cold". What remains of
// the note is therefore in lower case, while the brand keeps the spelling of ProposedBrands.
void InterviewNotes::ApplyProposedBrands()
{
    struct Proposal {
        Variant id, seqNo;
        QString note, brandName;
    };
    // The proposals are read first and the notes written after, so no write
    // changes the rows still to be read. The note tests are the Like tests
    // of the database, made here on each joined row.
    QVector<Proposal> proposals;
    {
        auto rs = mSession.OpenRecordset(
            QStringLiteral("SELECT DocFoods.ID AS ID, DocFoods.SeqNo as SeqNo, DocFoods.Note as N, "
                           "ProposedBrands.Note AS OldBN, ProposedBrands.[Proposed Brand And Product Name] AS NewBN, "
                           "ProposedBrands.IsBRAND AS IsB "
                           "FROM DocFoods INNER JOIN ProposedBrands ON DocFoods.FoodName = ProposedBrands.FoodName "
                           "WHERE Not DocFoods.Note Is Null "
                           "ORDER BY DocFoods.ID, DocFoods.SeqNo;"),
            RecordsetType::Snapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            // A Null or Empty flag is sorted out before ToBool is asked and counts as not being a
            // brand.
            const Variant isBrand = rs->FValue(QStringLiteral("IsB"));
            if (isBrand.IsNull() || isBrand.IsEmpty() || !isBrand.ToBool())
                continue;
            const QString note = notesField(*rs, QStringLiteral("N"));
            const QString oldName = notesField(*rs, QStringLiteral("OldBN"));
            // OldBN goes into the pattern as it stands; an empty one gives "**", which fits every
            // note.
            if (!JetText::Like(note, QStringLiteral("*") + oldName + QStringLiteral("*")) ||
                JetText::Like(note, QStringLiteral("*BRAND:*")))
                continue;
            proposals.append({rs->FValue(QStringLiteral("ID")), rs->FValue(QStringLiteral("SeqNo")), note,
                              notesField(*rs, QStringLiteral("NewBN"))});
        }
        rs->CloseRS();
    }

    // The scope opens after the recordset is closed and covers just the updates.
    TransactionScope<DBClass> scope(mSession);
    for (const Proposal &p : proposals) {
        const QString &note = p.note;
        if (note.contains(QStringLiteral("brand:"), Qt::CaseInsensitive))
            continue;
        // A brand must have a name and words to take out of the note.
        const QStringList words = notesCollapse(p.brandName).split(QLatin1Char(' '));
        // Collapsing keeps one blank at an end, so " Acme" splits into "" and "Acme" and is passed
        // over.
        if (p.brandName.isEmpty() || words.contains(QString()))
            continue;

        // The full name goes first, as one piece; the loop over the words then takes out the parts
        // of it that stand alone elsewhere in the note.
        QString text = note.toLower().split(p.brandName.toLower()).join(QLatin1Char(' '));
        text = notesReplace(text, QStringLiteral("\""), QStringLiteral("'"));
        for (const QString &word : words)
            text = notesReplace(text, word, QStringLiteral(" "));
        text = notesTrim(notesCollapse(text));
        // With the name gone, the note may begin with the separator that followed it.
        if (text.startsWith(QStringLiteral(", ")))
            text = notesTrim(text.mid(2));
        if (text.startsWith(QStringLiteral("- ")))
            text = notesTrim(text.mid(2));

        text = notesTrim(notesReplace(text, QStringLiteral("\""), QStringLiteral("'")));
        for (const char *gone : {"brand=", "brand,", "brand-"})
            text = notesRemove(text, QLatin1String(gone));
        text = notesReplace(text, QStringLiteral(" brand "), QStringLiteral(" "));
        text = notesRemove(text, QStringLiteral("brand -"));
        text = GlobalX::ReplaceUntilStable(text, QStringLiteral(" / "), QStringLiteral("/"));
        text = notesCollapse(text);
        // This must come before the replacement of " .": "milk . cold" becomes "milk cold" here,
        // but would become "milk. cold" the other way round.
        text = notesReplace(text, QStringLiteral(" . "), QStringLiteral(" "));
        text = notesReplace(text, QStringLiteral(" ."), QStringLiteral("."));
        text = notesReplace(text, QStringLiteral("\""), QStringLiteral("'"));
        text = notesCollapse(text);

        // "Acme, Inc" goes into the marker as "Acme Inc".
        const QString brand =
            notesCollapse(GlobalX::ReplaceUntilStable(p.brandName, QStringLiteral(","), QStringLiteral(" ")));

        // Brand and remainder are joined before the second round of replacements, so that round
        // also acts on the brand text and on the seam between the two.
        QString newNote = notesTrim(QStringLiteral("BRAND:") + brand + QStringLiteral("; ") + text);
        for (const char *gone : {"brand=", "brand,", "brand-", "brand -"})
            newNote = notesRemove(newNote, QLatin1String(gone));
        newNote = notesReplace(newNote, QStringLiteral(" brand;"), QStringLiteral(";"));
        newNote = GlobalX::ReplaceUntilStable(newNote, QStringLiteral(" / "), QStringLiteral(" /"));
        newNote = notesCollapse(newNote);
        newNote = notesReplace(newNote, QStringLiteral(" . "), QStringLiteral(" "));
        newNote = notesReplace(newNote, QStringLiteral(" , "), QStringLiteral(" "));
        newNote = notesReplace(newNote, QStringLiteral(" ."), QStringLiteral("."));
        newNote = notesReplace(newNote, QStringLiteral("\""), QStringLiteral("'"));
        newNote = notesTrim(notesCollapse(newNote));

        // Only a changed note is written. ID and SeqNo together pick the row, and the values are
        // bound in the order of the question marks.
        if (note != newNote)
            mSession.ExecuteSQL(QStringLiteral("UPDATE DocFoods SET DocFoods.[Note] = ? WHERE (((DocFoods.ID)=?) AND "
                                               "((DocFoods.SeqNo)=?));"),
                                {Variant(newNote), p.id, p.seqNo});
    }
    scope.Commit();
}

// Both columns of the reference are emptied in one statement, so no row is left with half of it. A
// second run finds nothing more to change.
void InterviewNotes::ClearDataSourceFoodLinks()
{
    mSession.ExecuteSQL(QStringLiteral("UPDATE DocFoods SET DocFoods.FoodID = Null, DocFoods.FoodDSId = Null"
                                       " WHERE (((DocFoods.FoodDSId)=%1));")
                            .arg(kRetiredDataSourceId));
}

// Handles BRAND, HOW_MUCH and ANYTHING_ELSE in turn on each row. Each step saves the record before
// the next one reads the note, and a moved marker leaves the note, so a second run does not move
// it again.
void InterviewNotes::MoveNoteMarkers()
{
    TransactionScope<DBClass> scope(mSession);
    auto rs = mSession.OpenRecordset(kNotesRowsQuery);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString note = notesTrim(notesField(*rs, QStringLiteral("Note")));
        const QString food = notesTrim(notesField(*rs, QStringLiteral("FoodName")));
        const QString qty = notesTrim(notesField(*rs, QStringLiteral("Qty")));

        QString rest, value;
        TakeNoteMarker(QStringLiteral("BRAND"), note, rest, value);
        if (!value.isEmpty()) {
            // The brand named in the note replaces any the name already had.
            const qsizetype brandAt = food.indexOf(QStringLiteral("::"));
            mSession.EditRecord(*rs);
            // "Milk::Old" with "BRAND:New" in the note becomes "Milk::New"; a plain "Milk" becomes
            // the same.
            notesSet(*rs, QStringLiteral("FoodName"),
                     (brandAt < 0 ? food : food.left(brandAt)) + QStringLiteral("::") + value);
            notesSet(*rs, QStringLiteral("Note"), rest);
            mSession.UpdateRecord(*rs);
        } else if (rest != note) {
            mSession.EditRecord(*rs);
            notesSet(*rs, QStringLiteral("Note"), rest);
            mSession.UpdateRecord(*rs);
        }

        // The note is read again because the BRAND step may have just rewritten it; going on with
        // the first reading would bring the moved marker back.
        const QString stored = notesTrim(notesField(*rs, QStringLiteral("Note")));
        TakeNoteMarker(QStringLiteral("HOW_MUCH"), stored, rest, value);
        if (!value.isEmpty()) {
            mSession.EditRecord(*rs);
            // "1 cup" with "HOW_MUCH:half" becomes "1 cup <half>".
            notesSet(*rs, QStringLiteral("Qty"), qty + QStringLiteral(" <") + value + QLatin1Char('>'));
            notesSet(*rs, QStringLiteral("Note"), rest);
            mSession.UpdateRecord(*rs);
        } else if (rest != stored) {
            mSession.EditRecord(*rs);
            notesSet(*rs, QStringLiteral("Note"), rest);
            mSession.UpdateRecord(*rs);
        }

        // An answer to the anything-else question stays in the note.
        notesDropEmptyMarker(mSession, *rs, QStringLiteral("ANYTHING_ELSE"));
    }
    rs->CloseRS();
    scope.Commit();
}

void InterviewNotes::TagPreparationNotes()
{
    struct PreparationRule {
        bool whole; // the note is the text; else the padded note matches it
        const char *text;
        const char *tag;
        bool clears;
    };
    // The order of the rules decides: "bakery toast slice" fits the padded bakery rule and a later
    // toast rule, so a quantity of "1" becomes "1 <toast>" and the note stays.
    static const PreparationRule rules[] = {
        {true, "chopped", " <chopped>", true},
        {true, "bakery", " <bakery>", true},
        {false, "* bakery *", " <bakery>", false},
        {true, "toast thickness", " <toast>", true},
        {false, "*[:;, ]toast thickness[;, ]*", " <toast>", false},
        {true, "toast slice", " <toast>", true},
        {false, "*[:;, ]toast slice[,:; ]*", " <toast>", false},
        {false, "*[;, ]toast thickness *", " <toast>", false},
    };
    TransactionScope<DBClass> scope(mSession);
    auto rs = mSession.OpenRecordset(kNotesRowsQuery);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString note = notesTrim(notesField(*rs, QStringLiteral("Note")));
        const QString qty = notesTrim(notesField(*rs, QStringLiteral("Qty")));
        // The patterns want a blank or punctuation mark around the words; the added blanks let
        // them match at either end of the note as well.
        const QString padded = QLatin1Char(' ') + note + QLatin1Char(' ');
        // Every rule is tested on the note as read; the last tag that matches
        // stays, and a rule that clears the note clears it for good.
        const char *tag = nullptr;
        bool clear = false;
        for (const PreparationRule &rule : rules) {
            const QString text = QLatin1String(rule.text);
            const bool matches = rule.whole ? note.compare(text, Qt::CaseInsensitive) == 0 : JetText::Like(padded, text);
            if (!matches)
                continue;
            tag = rule.tag;
            // The note "bakery" fits the whole-note rule, which clears, and then the padded rule,
            // which does not; the "or" keeps the first decision.
            clear = clear || rule.clears;
        }
        if (!tag)
            continue;
        mSession.EditRecord(*rs);
        notesSet(*rs, QStringLiteral("Qty"), qty + QLatin1String(tag));
        if (clear)
            notesSet(*rs, QStringLiteral("Note"), QString());
        mSession.UpdateRecord(*rs);
    }
    rs->CloseRS();
    scope.Commit();
}

// Peels each note from the outside until a round changes nothing. "(DK);" loses ";" and "(" in the
// first round, loses ")" and is blanked as a remnant in the second, and is trimmed to "" in the
// third.
void InterviewNotes::TidyNotes()
{
    TransactionScope<DBClass> scope(mSession);
    auto rs = mSession.OpenRecordset(kNotesRowsQuery);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString stored = notesField(*rs, QStringLiteral("Note"));
        QString text = stored;
        for (;;) {
            const QString before = text;
            text = notesTrim(text);
            bool dropped = false;
            if (!text.isEmpty() && kNoteEdgePunctuation.contains(text.back())) {
                text.chop(1);
                dropped = true;
            }
            // Emptiness is tested again because the chop above may have taken the last character,
            // and front() needs one.
            if (!text.isEmpty() && kNoteEdgePunctuation.contains(text.front())) {
                text.remove(0, 1);
                dropped = true;
            }
            text = BlankListedNote(text, kNoteRemnants);
            if (!dropped && text == before)
                break;
        }
        // The comparison is with the untrimmed note, so a change of blanks alone is written too.
        if (text != stored) {
            mSession.EditRecord(*rs);
            notesSet(*rs, QStringLiteral("Note"), text);
            mSession.UpdateRecord(*rs);
        }
    }
    rs->CloseRS();
    scope.Commit();
}
