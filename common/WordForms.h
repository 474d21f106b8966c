// Word-level text routines for comparing food names and showing what changed:
// English plural and singular, edit distance, a token diff rendered as HTML spans,
// and the small matching tests. Every comparison ignores letter case.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace GlobalX {

QString Plural(const QString &word);
QString Singular(const QString &word);
// Levenshtein distance, characters compared without regard to case.
int EditDistance(const QString &a, const QString &b);
int16_t MinOfThree(int16_t a, int16_t b, int16_t c);

// The word-by-word difference of two texts as spans of the classes
// "UnchangedText", "DeletedText" and "NewText". Token texts are HTML-escaped.
QString DiffToHtml(const QString &oldText, const QString &newText);
QString ListItem(const QStringList &list, int index);
// "<span class=" + class + ">" + escaped text + "</span>"; "" for an empty text.
QString DiffSpan(const QString &text, const QString &className);

bool StartsWith(const QString &text, const QString &prefix);
bool Contains(const QString &text, const QString &part);
// One of "[{}!() ,-<>:" and the degree sign; an empty text also counts.
bool IsCaseSeparator(const QString &character);
bool IsCaseSeparator(QChar character);

} // namespace GlobalX
