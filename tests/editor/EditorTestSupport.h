// What the editor's rule tests share: the user's settings in a folder of the
// test program while a test runs, under the product's own name.
#pragma once

#include "common/SettingsStore.h"
#include "common/ProductVariant.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace EditorTest {

class UserSettingsInTestFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousName_ = MainModule::ProgramName();
        MainModule::SetProgramName(QStringLiteral("cibolux"));
        static QTemporaryDir root;
        const QString folder = root.path() + QLatin1Char('/')
                               + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(folder).removeRecursively();
        Win32API::SetSettingsFolders(folder + QStringLiteral("/user"), folder + QStringLiteral("/machine"));
    }
    void TearDown() override { MainModule::SetProgramName(previousName_); }

private:
    QString previousName_;
};

} // namespace EditorTest
