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

// The families of per-nutrient values; a value's name is the family and the
// nutrient id as decimal text (A_AVGDAY_5).
namespace Family {
inline const QString Name = QStringLiteral("A_N_");
inline const QString ShortName = QStringLiteral("A_A_");
inline const QString Units = QStringLiteral("A_U_");
inline const QString PerDay = QStringLiteral("A_AVGDAY_");
inline const QString Per100g = QStringLiteral("A_PER100G_");
inline const QString PerServe = QStringLiteral("A_PERSERVE_");
inline const QString MinGoal = QStringLiteral("A_MINGOAL_");
inline const QString MinGoalPercent = QStringLiteral("A_MINGOALP_");
inline const QString MaxGoal = QStringLiteral("A_MAXGOAL_");
inline const QString MaxGoalPercent = QStringLiteral("A_MAXGOALP_");
inline const QString EAR = QStringLiteral("A_EAR_");
inline const QString EARPercent = QStringLiteral("A_EARP_");
inline const QString AI = QStringLiteral("A_AI_");
inline const QString AIPercent = QStringLiteral("A_AIP_");
inline const QString UL = QStringLiteral("A_UL_");
inline const QString ULPercent = QStringLiteral("A_ULP_");
inline const QString RDI = QStringLiteral("A_RDI_");
inline const QString RDIPercent = QStringLiteral("A_RDIP_");
inline const QString PanelName = QStringLiteral("NIP_N_");
inline const QString PanelPerServe = QStringLiteral("NIP_PERSERVE_");
inline const QString PanelDailyIntake = QStringLiteral("NIP_DI_");
inline const QString PanelPer100 = QStringLiteral("NIP_PER100_");
} // namespace Family

// A per-nutrient value's name: the family followed by the id.
inline QString NutrientValueName(const QString &family, int32_t nutId) { return family + QString::number(nutId); }

// The food list's grid columns that have names of their own: Day, Meal, Food,
// Quantity, Freq and Note.
inline constexpr int16_t FoodListColumns[] = {7, 8, 12, 13, 15, 16};
// FLH_ and the column: the column's header caption.
inline QString FoodListHeaderName(int16_t col) { return QStringLiteral("FLH_") + QString::number(col); }
// FL_, the row (from 1), "_" and the column: one cell of the food list.
inline QString FoodListCellName(int32_t row, int16_t col)
{
    return QStringLiteral("FL_") + QString::number(row) + QLatin1Char('_') + QString::number(col);
}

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
