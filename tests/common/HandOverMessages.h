// What the tests of a file handed to the desktop share: a folder of their own
// to write the file in, and the boxes the hand-over showed, recorded and
// flattened, none left from another test.
#pragma once

#include "CommonTestSupport.h"

#include "common/MessageBoxes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace CommonTest {

class HandOverMessages : public ::testing::Test {
protected:
    void SetUp() override { GlobalX::ClearRecordedMessages(); }
    void TearDown() override { GlobalX::ClearRecordedMessages(); }
    QString Write(const QString &name)
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("made for the user");
        return path;
    }
    static QStringList Messages()
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : GlobalX::RecordedMessages())
            texts << FlatText(box.text);
        return texts;
    }

    QTemporaryDir dir_;
};

} // namespace CommonTest
