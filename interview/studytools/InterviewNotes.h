// The clean-up of the notes interviewers typed on the food rows of imported
// interviews: brand and amount markers moved into the food name and the
// quantity, proposed brands written into the notes that mention them,
// preparation hints turned into quantity tags, stray punctuation and
// don't-know remnants removed. Every procedure works on DocFoods of the
// session's database, compares text without regard to letter case and makes
// its writes one transaction, so an error leaves the notes as they were.
// No window runs them; a caller binds them to the study's session after an
// import.
#pragma once

#include <QString>

class DBClass;

class InterviewNotes {
public:
    explicit InterviewNotes(DBClass &session) : mSession(session) {}

    // Rewrites each note that names a brand of table ProposedBrands (its row
    // marked IsBRAND, its FoodName the row's) as "BRAND:<brand>; " and the rest
    // of the note; notes that already hold a "BRAND:" marker stay as they are,
    // and so do rows whose proposed brand is empty or has an empty word.
    void ApplyProposedBrands();
    // Rows that refer to a food of the one retired data source lose the reference.
    void ClearDataSourceFoodLinks();
    // "BRAND" goes into the food name as "::" brand (replacing any brand it
    // had), "HOW_MUCH" onto the quantity as " <amount>"; an empty
    // "ANYTHING_ELSE" marker is dropped, one with an answer stays.
    void MoveNoteMarkers();
    // Bakery, chopped and toast notes become " <bakery>", " <chopped>" and
    // " <toast>" after the quantity; a note that is only the hint is cleared.
    void TagPreparationNotes();
    // Punctuation at either end goes, and a note that is only a don't-know
    // remnant ("DK", "ANYTHING_ELSE:DK;", "brand" ...) becomes Null.
    void TidyNotes();

    // The text as a single blank when it equals one of the "|"-separated items,
    // blanks collapsed; otherwise the text with its blanks collapsed.
    static QString BlankListedNote(const QString &text, const QString &list);
    // Takes the segment key ":" value ";" out of the note (the last segment may
    // lack its ";"; a "$$" ends a segment). Value is "" when the key, directly
    // followed by ":", is not there; rest is the note without the segment,
    // trimmed, blanks collapsed.
    static void TakeNoteMarker(const QString &key, const QString &note, QString &rest, QString &value);
    // The note with the key's segment in front: key ":" value "; " rest; an
    // empty value takes the segment out.
    static QString SetNoteMarker(const QString &key, const QString &value, const QString &note);

private:
    DBClass &mSession;
};
