// Marking and stripping allergen keywords. The marks are plain characters of the
// text, so both operations are pure text edits and keep no state.
#include "nutrients/composition/AllergenKeywordModule.h"

#include "common/TextConversions.h"

#include <QStringList>

namespace AllergenKeywordModule {

namespace {
// Blank in the runtime's sense: nothing but spaces (other white space counts as text).
bool IsBlank(const QString &text)
{
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}
} // namespace

void MarkAllergenKeyword(QString &text, bool firstWordOnly)
{
    if (IsBlank(text) || text.contains(u'{'))
        return;
    if (firstWordOnly) {
        // Split at every single blank and keep the empty words, so the blanks of
        // the text survive the join unchanged.
        QStringList words = text.split(u' ', Qt::KeepEmptyParts);
        words[0] = u'{' + words[0] + u'}';
        text = words.join(u' ');
    } else {
        text = u'{' + text + u'}';
    }
}

void MarkAllergenKeyword(QString &text, const Variant &firstWordOnly)
{
    MarkAllergenKeyword(text, GlobalX::ToBoolean(firstWordOnly, false));
}

void StripAllergenKeywordMarks(QString &text)
{
    if (!text.contains(u'{') || !text.contains(u'}'))
        return;
    text = GlobalX::ReplaceAll(text, QStringLiteral("{"), QString());
    text = GlobalX::ReplaceAll(text, QStringLiteral("}"), QString());
}

} // namespace AllergenKeywordModule
