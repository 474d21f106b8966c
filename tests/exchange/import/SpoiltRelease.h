// The real SR28 release copied into a folder of the test's with one line of
// one table replaced, as a hand edit or a damaged download leaves it; with
// utf8 that table is saved again as UTF-8 first, as an editor would save it.
#pragma once

#include "TestSupport.h"

#include "common/Cp1252.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace UsdaImportTest {

inline void WriteReleaseWithALine(const QString &folder, const char *table, int line, const QByteArray &replacement,
                                  bool utf8 = false)
{
    for (const char *name : {"FD_GROUP.txt", "FOOD_DES.txt", "NUT_DATA.txt", "WEIGHT.txt"}) {
        QFile source(TestSupport::FixturesDir() + QStringLiteral("/usda-sr28/") + QLatin1String(name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        if (qstrcmp(name, table) == 0) {
            if (utf8)
                bytes = Cp1252::Decode(bytes).toUtf8();
            QList<QByteArray> lines = bytes.split('\n');
            ASSERT_GE(lines.size(), line);
            lines[line - 1] = replacement + '\r';
            bytes = lines.join('\n');
        }
        QFile copy(QDir(folder).filePath(QLatin1String(name)));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(copy.write(bytes), bytes.size());
    }
}

} // namespace UsdaImportTest
