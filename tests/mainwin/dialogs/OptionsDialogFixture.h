// The main window's dialogs on a copy of the standard template: a host form
// with the database control "DB", the database reopened as a given edition so
// the open sets the calculation flags as it does for the user, the flags put
// back afterwards, and the settings read back as stored texts.
#pragma once

#include "../../dbcontrol/DBControlTestSupport.h"

#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/DBCC.h"
#include "nutrients/composition/CalculationFlags.h"
#include "session/DBClass.h"

#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

namespace MainWinDialogsTest {

inline const QString kCalculations = QStringLiteral("Calculations");

class DialogDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = {FlagNaBrandsOn, GenISDataOn, GenAnalyserDataOn};
        path_ = folder_.Path(QStringLiteral("Options test.CXB"));
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        ASSERT_TRUE(QFile::copy(shipped, path_)) << shipped.toStdString();
        QFile(path_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        host_.setObjectName(QStringLiteral("MainWin"));
        db_ = new DBCC(&host_);
        db_->setObjectName(QStringLiteral("DB"));
        db_->SetDatabasePath(path_);
        ASSERT_TRUE(db_->DBClass() && db_->DBClass()->DB());
    }
    void TearDown() override
    {
        db_->SetDatabasePath(QString());
        FlagNaBrandsOn = saved_[0];
        GenISDataOn = saved_[1];
        GenAnalyserDataOn = saved_[2];
    }

    // Stores the calculation settings as text, makes the database that edition
    // and opens it again, which sets the flags from the settings.
    void OpenAs(int32_t edition, const QString &flagNaBrands = {}, const QString &genISData = {},
                const QString &genAnalyserData = {})
    {
        db_->DBClass()->setDatabaseApplicationEdition(edition);
        const std::pair<const char *, QString> stored[] = {
            {"IsFlagNaBrands", flagNaBrands}, {"GenISData", genISData}, {"GenAnalyserData", genAnalyserData}};
        for (const auto &[name, text] : stored)
            if (!text.isEmpty())
                db_->SaveUserSetting(kCalculations, QLatin1String(name), Variant(text));
        Reopen();
    }
    void Reopen()
    {
        db_->SetDatabasePath(QString());
        db_->SetDatabasePath(path_);
        ASSERT_TRUE(db_->DBClass() && db_->DBClass()->DB());
    }
    // A calculation setting as the store holds it ("" when missing).
    QString Stored(const char *name) const
    {
        return db_->GetUserSetting(kCalculations, QLatin1String(name), Variant(QString()), Win32API::SettingType::Text);
    }

    DBControlTest::DatabaseFolder folder_;
    QString path_;
    QWidget host_;
    DBCC *db_ = nullptr;

private:
    std::array<bool, 3> saved_{};
};

} // namespace MainWinDialogsTest
