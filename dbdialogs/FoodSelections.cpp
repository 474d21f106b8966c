// The food-selection settings as the properties dialog reads and writes them.
// Data-source names come from installed files, so rows are written through a
// recordset and never spliced into a statement.
#include "dbdialogs/FoodSelections.h"

#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"
#include "session/DataSources.h"

#include <QPair>

namespace FoodSelections {

// The query sets no order, so callers should not rely on the order of the ids.
QVector<int32_t> SelectedDataSources(DBClass &source)
{
    QVector<int32_t> ids;
    auto rs = source.OpenRecordset(QStringLiteral("SELECT DSID FROM SelectFromDataSources WHERE IsSelected=TRUE;"),
                                   RecordsetType::Snapshot);
    for (; !rs->EOF_(); rs->MoveNext())
        ids.append(rs->FValue(QStringLiteral("DSID")).ToInt32());
    rs->CloseRS();
    return ids;
}

// Only the first row of Properties counts. No row, a Null or an empty value all mean false.
bool AllowsSelectionFromDatabase(DBClass &source)
{
    auto rs = source.OpenRecordset(QStringLiteral("SELECT * FROM Properties;"), RecordsetType::Snapshot);
    bool allowed = false;
    if (!rs->EOF_()) {
        const Variant value = rs->FValue(QStringLiteral("IsAllowSelectionFromDatabase"));
        allowed = !value.IsNull() && !value.IsEmpty() && value.ToBool();
    }
    rs->CloseRS();
    return allowed;
}

// Replaces the whole selection: the old rows are deleted and one row is added for each id given.
// An empty list therefore leaves the table empty, and an id given twice is added twice.
void SaveDataSources(DBClass &session, const QVector<int32_t> &ticked)
{
    session.ExecuteSQL(QStringLiteral("DELETE FROM SelectFromDataSources;"));
    if (ticked.isEmpty())
        return;
    DataSourceServer *server = InstalledDataSources().Server();
    auto rs = session.OpenRecordset(QStringLiteral("SelectFromDataSources"));
    for (const int32_t id : ticked) {
        rs->AddNew();
        rs->Fields()->Item(Variant(QStringLiteral("IsSelected")))->setValue(Variant(true));
        rs->Fields()->Item(Variant(QStringLiteral("DSId")))->setValue(Variant(id));
        // Without a server the id is still saved, with an empty name.
        rs->Fields()->Item(Variant(QStringLiteral("DSName")))->setValue(Variant(server ? server->dsname(id) : QString()));
        // Each new row is saved before the next AddNew, which would otherwise discard it.
        session.UpdateRecord(*rs);
    }
    rs->CloseRS();
}

// Unticked templates are written too, so that an earlier permission is withdrawn; templates not in
// the list keep their setting.
void SaveTemplateTicks(DBClass &session, const QVector<QPair<int32_t, bool>> &ticks)
{
    for (const auto &[templateId, ticked] : ticks)
        session.setAllowFoodSelectionsFromDataSourcesFor(templateId, ticked);
}

QString TemplatesSummary(const QStringList &tickedNames)
{
    return tickedNames.join(QStringLiteral(", "));
}

QString ExplanationText()
{
    return QStringLiteral("Foods and/or ingredients  in the data sources you select here ") +
           QStringLiteral("will be shown in the food and ingredient selection lists for ") +
           QStringLiteral("all documents except for those based on the templates shown below.");
}

// Text that is not a whole number, the empty text included, means the user's own country. " 12 "
// gives 12, and "0" counts as a number and gives 0.
int32_t CountryFromSetting(const QString &setting, int32_t userCountry)
{
    bool numeric = false;
    const int32_t value = setting.trimmed().toInt(&numeric);
    return numeric ? value : userCountry;
}

// The counterpart of CountryFromSetting: the user's own country is stored as empty text, so the
// setting follows the user. Country 2 for a user in 2 is stored empty and reads back as 2, or as 3
// once the user's country is 3; country 5 is stored as "5" and stays 5.
QString CountrySettingFor(int32_t country, int32_t userCountry)
{
    return country == userCountry ? QString() : QString::number(country);
}

QString DetailsText(const DataSourceDetails &details, const QLocale &locale)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = details.name + lineBreak + QStringLiteral("ID: ") + QString::number(details.id) +
                   QStringLiteral("  Rev: ") + QString::number(details.revision);
    // The publication line is left out for an invalid date and for any date up to and including 1
    // January 1990; 2 January 1990 is the first one shown.
    if (details.released.isValid() && details.released > QDate(1990, 1, 1))
        text += lineBreak + QStringLiteral("Last published: ") + locale.toString(details.released, QLocale::LongFormat);
    // Two line breaks set the description off with a blank line, which is not added when there is
    // no description.
    if (!details.description.isEmpty())
        text += lineBreak + lineBreak + details.description;
    return text;
}

} // namespace FoodSelections
