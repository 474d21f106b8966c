// A marked row says why where the user is looking: the row's message, with the
// measures its food has where the quantity's measure is what cannot be weighed
// (those its word begins, to choose from, where it begins several),
// as the tooltip of the marked cell, and on the info line once the pass after an
// edit has calculated the row, wherever the cursor went meanwhile.
#include "document/grid/FooditemsArrayCore.h"

#include "common/CxError.h"
#include "dbcontrol/DBCC.h"
#include "document/grid/MeasurePicker.h"
#include "values/NutValText.h"
#include "session/DBClass.h"
#include "values/TypedMeasure.h"

#include <QStringList>
#include <utility>

namespace {

// The codes that say the quantity's measure could not be weighed.
bool speaksOfTheMeasure(int16_t code)
{
    return code == 4 || code == 9 || code == 10 || code == 11;
}

} // namespace

QStringList FooditemsArrayCore::RowMeasureNames(int32_t row) const
{
    DBCC *db = DB();
    const QString key = foodid(row).trimmed();
    if (!db || !db->DBClass() || key.isEmpty())
        return {};
    QStringList listed;
    QVector<float> weights;
    try {
        // The options the in-cell editor gives the measures list.
        db->GetMeasureList(key, listed, weights, true, Style() == 0 && AllQuantitiesPercent(), Style() == 1);
    } catch (const CxError &) {
        // A food whose measures cannot be read keeps the plain message.
        return {};
    }
    // The names come from slot 1.
    return OfferedMeasures(listed.mid(1), QString());
}

QString FooditemsArrayCore::RowMessage(int32_t row) const
{
    if (row <= 0 || row >= RowCount())
        return {};
    const int16_t code = RowErrorCode(row);
    const QString message = RowStatusMessage(row, code);
    if (message.isEmpty() || !speaksOfTheMeasure(code))
        return message;
    const QStringList measures = RowMeasureNames(row);
    if (measures.isEmpty())
        return message;
    // Quoted, since a measure's name may hold a comma ("cup, diced").
    auto quoted = [](const QStringList &names) {
        QStringList q;
        for (const QString &name : names)
            q << QLatin1Char('"') + name + QLatin1Char('"');
        return q.join(QStringLiteral(", "));
    };
    // A word that begins several of them asks for a choice, as the measure
    // list said while it was typed: that is why it weighs nothing.
    const QString word = CalcFunctions::ReadTypedQuantity(Model().TextMatrix(row, Quantity)).measure;
    const CalcFunctions::TypedMeasureFit fit = DB()->DBClass()->FitTypedMeasure(foodid(row).trimmed(), word);
    if (fit.fit == CalcFunctions::MeasureFit::Several && !fit.candidates.isEmpty())
        return MeasureChoiceHint(fit, true) + QStringLiteral(": ") + quoted(fit.candidates);
    return message + QStringLiteral(". This food's measures: ") + quoted(measures);
}

QString FooditemsArrayCore::CellNote(int32_t row, int32_t col) const
{
    if (row <= 0 || row >= RowCount() || RowErrorCode(row) == 0)
        return {};
    bool number = false;
    const int32_t marked = Model().TextMatrix(row, ErrorCol).toInt(&number);
    return number && marked == col ? RowMessage(row) : QString();
}

void FooditemsArrayCore::ShowPassEndInfo()
{
    const int32_t row = std::exchange(mWatchedRow, 0);
    const QString message = row > 0 && !IsInterviewMode() ? RowMessage(row) : QString();
    if (message.isEmpty()) {
        ShowRowCountInfo();
        return;
    }
    if (Model().Row() == row) {
        ShowInfo(message, true);
        return;
    }
    // The cursor is elsewhere: the line names the row by the text of its
    // marked cell (the quantity, or the food).
    bool number = false;
    const int32_t marked = Model().TextMatrix(row, ErrorCol).toInt(&number);
    const QString cell = Model().TextMatrix(row, number ? marked : int32_t(Food)).trimmed();
    ShowInfo(cell.isEmpty() ? message : QLatin1Char('"') + cell + QStringLiteral("\": ") + message, true);
}
