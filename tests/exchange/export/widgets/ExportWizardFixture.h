// What the Export window's tests share: a database control on a copy of the
// standard template in the test's folder, a program folder of the test's own
// holding the built export template, a scripted Microsoft Access on the PATH
// when a test asks for one, and the window shown modally while a script of the
// test's own drives it.
#pragma once

#include "../../../dbcontrol/DBControlTestSupport.h"

#include "TestSupport.h"
#include "calcbinding/CalcLib.h"
#include "common/MessageBoxes.h"
#include "common/ShellServices.h"
#include "common/ProgramFolders.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "dbcontrol/DBCC.h"
#include "document/calc/DocumentCalculationService.h"
#include "exchange/export/ExportSchema.h"
#include "exchange/export/widgets/ExportCXDataAsMDBWiz.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/DocumentCalculation.h"
#include "session/StandardMeasures.h"
#include "tests/common/PrintQString.h"
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressPane.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace ExportWizardTest {

inline QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The boxes shown while the window runs, answered with the button a test chose.
class Boxes : public CommonTest::AnswerBoxes {
public:
    explicit Boxes(int answer = GlobalX::Msg::ResultNo) : AnswerBoxes(answer) {}
    QStringList Texts() const
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : boxes)
            texts << CommonTest::FlatText(box.text);
        return texts;
    }
};

class ExportWizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        CalcLib::SetLibraryFolder(TestSupport::BinaryDir());
        QDir().mkpath(GlobalX::ProgramFolder() + QStringLiteral("/Data"));
        InstallDataSourceServices();
        InstallDocumentCalculation();
        ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QLatin1Char('/') + ExportSchema::TemplateFileName(),
                                TemplatePath()));
        path_ = folder_.Path(QStringLiteral("Study.CXB"));
        ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path_));
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QDir().mkpath(folder_.Path(QStringLiteral("out")));
        launcher_ = Win32API::SetDesktopLauncher({{}, [this](const QString &program, const QStringList &arguments, const QString &) {
                                                      started << (QStringList{program} + arguments);
                                                      return true;
                                                  }});
        path0_ = qgetenv("PATH");
    }
    void TearDown() override
    {
        qputenv("PATH", path0_);
        Win32API::SetDesktopLauncher(launcher_);
        DebugMod::StressTestRunning = false;
        wizard_.reset();
        form_.reset();
        DBClass::DiscardFoodNameCache();
        SetDocumentCalculation(nullptr);
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
    }

    QString TemplatePath() const { return GlobalX::ProgramFolder() + QLatin1Char('/') + ExportSchema::TemplateFileName(); }
    QString Out(const QString &name = QStringLiteral("Export.MDB")) const
    {
        return folder_.Path(QStringLiteral("out/") + name);
    }
    QStringList OutFiles() const
    {
        return QDir(folder_.Path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Rows written into the database before the control opens it.
    void Exec(const QString &sql)
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)));
        db->CloseDB();
    }
    // A recipe in My Documents with one food item per food that no longer
    // exists: each has a Foods row, so the food analyses run that long.
    void RecipeOfFoods(int32_t foods)
    {
        Exec(QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID, DocType) VALUES "
                            "(600, 3, 'Many foods', 11, 1)"));
        for (int32_t i = 1; i <= foods; ++i)
            Exec(QStringLiteral("INSERT INTO DocFoods (ID, SeqNo, FoodID, FoodDSID, FoodName, Qty) VALUES "
                                "(600, %1, %2, NULL, 'Food %1', '10g')")
                     .arg(i)
                     .arg(900000 + i));
    }

    DBCC &Control()
    {
        if (!form_) {
            form_ = std::make_unique<QWidget>();
            form_->setObjectName(QStringLiteral("Form"));
            control_ = new DBCC(form_.get());
            control_->setObjectName(QStringLiteral("DB"));
            control_->SetDatabasePath(path_);
            EXPECT_FALSE(control_->iserror());
        }
        return *control_;
    }

    // A program called MSACCESS.EXE on the PATH, as an installed Access is found.
    QString InstallAccess()
    {
        const QString bin = folder_.Path(QStringLiteral("bin"));
        QDir().mkpath(bin);
        const QString program = bin + QStringLiteral("/MSACCESS.EXE");
        WriteBytes(program, "#!/bin/sh\nexit 0\n");
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(bin) + ':' + path0_);
        return program;
    }

    // Shows the window as the database control does and runs the script once it
    // shows; a window the script leaves open is noted and hidden, so the test goes on.
    void Run(const std::function<void(ExportCXDataAsMDBWiz &)> &script)
    {
        DBCC &control = Control();
        wizard_ = std::make_unique<ExportCXDataAsMDBWiz>();
        stillShownAfterScript_ = false;
        QTimer::singleShot(0, wizard_.get(), [this, script] {
            ExportCXDataAsMDBWiz &w = *wizard_;
            if (!QTest::qWaitForWindowExposed(&w)) {
                ADD_FAILURE() << "the window did not show";
                w.hide();
                return;
            }
            captionShown_ = w.windowTitle();
            pathShown_ = w.ExportFilePathBox()->text();
            script(w);
            if (w.isVisible()) {
                stillShownAfterScript_ = true;
                exportEnabledAfterScript_ = w.ExportCmd()->isEnabled();
                closeCaptionAfterScript_ = w.CloseCmd()->text();
                w.hide();
            }
        });
        wizard_->StartWizard(control, form_.get());
    }
    // Replaces the proposed path as a user does and clicks Export.
    static void TypePathAndExport(ExportCXDataAsMDBWiz &w, const QString &path)
    {
        w.ExportFilePathBox()->selectAll();
        QTest::keyClicks(w.ExportFilePathBox(), path);
        QTest::mouseClick(w.ExportCmd(), Qt::LeftButton);
    }
    // The task the arrow of the task list points at (it stands in the place of
    // that task's check mark); -1 while it shows none.
    static int CurrentTask(ExportCXDataAsMDBWiz &w)
    {
        ProgressPane *pane = w.ProgressP();
        if (pane->Arrow()->isHidden())
            return -1;
        for (int row = 0; row < 8; ++row)
            if (!pane->ProgressLabel(row)->isHidden() && pane->Progress(row)->geometry() == pane->Arrow()->geometry())
                return row;
        return -1;
    }
    static QStringList TaskLabels(ExportCXDataAsMDBWiz &w)
    {
        QStringList labels;
        for (int row = 0; row < 8; ++row)
            if (QLabel *label = w.ProgressP()->ProgressLabel(row); label && !label->isHidden())
                labels << label->text();
        return labels;
    }

    DBControlTest::DatabaseFolder folder_;
    QString path_;
    std::unique_ptr<QWidget> form_;
    DBCC *control_ = nullptr;
    std::unique_ptr<ExportCXDataAsMDBWiz> wizard_;
    QString captionShown_;
    QString pathShown_;
    bool stillShownAfterScript_ = false;
    bool exportEnabledAfterScript_ = false;
    QString closeCaptionAfterScript_;
    QList<QStringList> started;
    Win32API::DesktopLauncher launcher_;
    QByteArray path0_;
};

} // namespace ExportWizardTest
