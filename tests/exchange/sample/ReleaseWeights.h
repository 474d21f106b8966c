// The household measures of the release the shipped sample is built from, read
// at test time from its WEIGHT table: what a row of a shipped food should weigh.
#pragma once

#include "TestSupport.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

namespace MainWinDocumentTest {

// Grams of one of each household measure, by food number and measure
// ("01116|cup (8 fl oz)"): the WEIGHT table's weight over its amount.
inline QHash<QString, double> ReleaseMeasureGrams()
{
    QHash<QString, double> grams;
    QFile file(TestSupport::SourceDir() + QStringLiteral("/sampledata/usda-sr28/WEIGHT.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return grams;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromLatin1(file.readLine()).trimmed().split(QLatin1Char('^'));
        if (fields.size() < 5)
            continue;
        const auto text = [&](int i) { return QString(fields[i]).remove(QLatin1Char('~')); };
        grams.insert(text(0) + QLatin1Char('|') + text(3), text(4).toDouble() / text(2).toDouble());
    }
    return grams;
}

} // namespace MainWinDocumentTest
