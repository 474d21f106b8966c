// The rows of every table of a file once a session has opened and closed it,
// as the open writes its own: what a repaired file is held against.
#pragma once

#include "DamagedFiles.h"
#include "SessionTestSupport.h"

namespace DamagedFiles {

inline QStringList RowsOnceOpened(const QString &path)
{
    SessionTest::Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();
    return Raw(path).AllRows();
}

} // namespace DamagedFiles
