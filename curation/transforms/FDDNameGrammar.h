// How the transforms read a food-description name: terms split at every comma,
// kept untrimmed and with their empty parts unless a transform trims them, and
// names and terms compared without regard to letter case. Every transform reads
// names through these few functions, so the grammar lives in one place.
#pragma once

#include <QString>
#include <QStringList>

namespace FDDNames {

// The comma parts of a name, untrimmed, empty ones kept ("a,,b" has three).
QStringList Parts(const QString &name);
QString Join(const QStringList &parts);
// Names and terms are the same when they differ at most in letter case.
bool Same(const QString &a, const QString &b);
// The text before the first comma, or the whole name without one.
QString BaseKeyword(const QString &name);
// Whether one comma part, untrimmed, is the term (letter case ignored).
bool HasPart(const QString &name, const QString &term);
// ",," becomes "," in one left-to-right pass that does not look at its own
// output: a run of n commas becomes ceil(n / 2).
QString CollapseCommaPairs(const QString &name);
// Every comma inside brackets becomes "~", so that it stays in its term. The
// depth may go below zero: an unmatched ")" leaves the next pair unprotected.
QString WithBracketedCommasProtected(const QString &name);

} // namespace FDDNames
