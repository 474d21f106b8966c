// Where the foods picked in a database may come from: the data sources ticked
// for it, the template restriction and the country filter of the list, and the
// details text of one data source. The save steps run inside the properties
// dialog's transaction and throw the engine's error.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

class DBClass;

namespace FoodSelections {

// The data sources whose rows are selected, in the order the rows come.
QVector<int32_t> SelectedDataSources(DBClass &source);
// The settings row's "also the database's own foods" flag of a database.
bool AllowsSelectionFromDatabase(DBClass &source);

// Replaces the rows by one per ticked data source, named as installed now.
void SaveDataSources(DBClass &session, const QVector<int32_t> &ticked);
// Every template's flag from its tick: an unticked template's documents may
// not pick data-source foods.
void SaveTemplateTicks(DBClass &session, const QVector<QPair<int32_t, bool>> &ticks);

// The ticked templates' names as the page shows them.
QString TemplatesSummary(const QStringList &tickedNames);
// The page's explanation until a data source is clicked.
QString ExplanationText();

// The stored filter setting read back: empty or not a number is the user's own code.
int32_t CountryFromSetting(const QString &setting, int32_t userCountry);
// What is stored for a filter: empty for the user's own code, else the number.
QString CountrySettingFor(int32_t country, int32_t userCountry);
inline constexpr const char *kCountrySection = "DBPropertiesDlg";
inline constexpr const char *kCountryKey = "Country";

struct DataSourceDetails {
    QString name;
    int32_t id = 0;
    int32_t revision = 0;
    QDate released;
    QString description;
};
// Name, id and revision, the release date when after 1990, then the description.
QString DetailsText(const DataSourceDetails &details, const QLocale &locale = QLocale());

} // namespace FoodSelections
