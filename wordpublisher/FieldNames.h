// The names a published document carries: the four identifying variables, the
// field codes, the split of a value's name into its parts (FL_3_12 into FL, 3
// and 12), the cleaning of an old variable's name into a value name, the
// document id a DOCID text stands for, and which variables a conversion keeps.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace WordPublisher {

// The identifying variables that tie a published file to its program document.
inline const QString DocIdVariable = QStringLiteral("DOCID");
inline const QString DocNameVariable = QStringLiteral("DOCNAME");
inline const QString IsDietVariable = QStringLiteral("ISDIET");
inline const QString IsUpdatedVariable = QStringLiteral("ISUPDATED");
// The variable whose presence asks for the food list's header line and body.
inline const QString FoodListLinesVariable = QStringLiteral("FLH");

// The 22 field codes of a document, in the order their entries are stored.
const QStringList &FieldCodes();

// The text before the first "_"; the whole name when it has none.
QString NamePart1(const QString &name);
// The text between the first and the second "_" (to the end when there is no
// second one); empty when the name has no "_".
QString NamePart2(const QString &name);
// The text between the second and the third "_" (to the end when there is no
// third one); empty when the name has fewer than two.
QString NamePart3(const QString &name);

// "(", ")", "," and "$" each become "_", then one trailing "_" is dropped.
QString CleanVariableName(const QString &name);

// The program document a DOCID text names: its whole-number value when the
// text (blanks around it allowed) is a number; -1, no program document, when
// it is empty, blank, not a number or beyond a document id's range.
int32_t DocumentID(const QString &docIdText);

// DOCID, DOCNAME, ISDIET and ISUPDATED, in any letter case.
bool IsIdentifyingVariable(const QString &name);
// The names a conversion keeps, in their order: the identifying variables; every
// other name goes, however many there are.
QStringList PruneDocumentVariables(const QStringList &names);

} // namespace WordPublisher
