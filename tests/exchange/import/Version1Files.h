// First-version document files written by code into folders of a test's own,
// and a session on a copy of the shipped template to import them into.
#pragma once

#include "../../document/LegacyDocumentFixtures.h"
#include "../../session/SessionTestSupport.h"
#include "ShippedTemplateCopy.h"

#include "session/DBClass.h"

#include <QDir>
#include <QFile>

namespace Version1Files {

// A recipe file whose rows name the foods: the food name is a row's eleventh
// field, amount and measure the next two.
inline QByteArray RecipeNaming(const QStringList &foods)
{
    LegacyFixture::Spec layout;
    layout.rows = QStringList{QStringLiteral("Header\tQty")};
    for (const QString &food : foods)
        layout.rows << QString(10, QLatin1Char('\t')) + food + QStringLiteral("\t100\tg");
    return LegacyFixture::Build(layout).bytes;
}

inline bool Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The values of one column of a query on the session's database.
inline QStringList Column(DBClass &session, const QString &sql, const QString &field)
{
    return SessionTest::Column(*session.DB(), sql, field);
}

} // namespace Version1Files
