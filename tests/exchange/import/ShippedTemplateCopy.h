// The database every import test fills: a writable copy of the shipped
// template in the test's folder.
#pragma once

#include "../../session/SessionTestSupport.h"

#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace ImportTest {

inline QString CopyOfShippedTemplate(SessionTest::Folder &folder, const QString &name = QStringLiteral("Foods.CXB"))
{
    const QString path = folder.Path(name);
    if (!QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path))
        ADD_FAILURE() << "the shipped template cannot be copied to " << path.toStdString();
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

} // namespace ImportTest
