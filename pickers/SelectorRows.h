// The data-source selector's rows without its grid: one row for every installed
// data source that the database offers or that was ticked, in the server's order,
// ticked as remembered, then sorted by name in ordinal order. What was ticked but
// is not listed goes back to the caller. The selector's grid shows these rows.
#pragma once

#include "datasources/services/DataSourceOffer.h"

#include <QString>
#include <QVector>
#include <cstdint>

class Server;

struct InstalledDataSource {
    int32_t id = 0;
    QString name;
    int16_t country = -1;
};

struct SelectorRow {
    QString text;
    int32_t id = 0;
    bool ticked = false;
};

// The shared server's data sources in its collection's order; empty without one.
QVector<InstalledDataSource> InstalledDataSourcesOf(Server *server);

// A row's text: the data source's name, or its id in decimal when the name is
// empty (an empty text would make a filler row of it).
QString SelectorRowText(const InstalledDataSource &source);

// The grid's name comparison of two rows by their texts and indexes: an empty text
// reads as "zzzzzzzzzz" and the index as three digits; -1, 0 or 1, ordinal.
int CompareSelectorNames(const QString &text1, int32_t row1, const QString &text2, int32_t row2);

// Fills rows from the installed data sources. tickedIds are the ids of the rows
// ticked before the fill; hidden holds the ids selected but not listed (by
// decimal text, in their order) and is replaced by those still not listed. A
// ticked id already in hidden is an assertion report. Without a server (installed
// null) rows is emptied, hidden is left alone and the answer is false.
bool FillSelectorRows(const QVector<InstalledDataSource> *installed, const QVector<int32_t> &tickedIds,
                      QVector<int32_t> &hidden, const DataSourceOfferRules &rules, QVector<SelectorRow> &rows);

// Sorts by CompareSelectorNames, keeping equal names in their order.
void SortSelectorRows(QVector<SelectorRow> &rows);
