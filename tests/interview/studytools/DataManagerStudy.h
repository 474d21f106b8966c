// A study for the Data Manager's tests: the study database of the post-interview
// tests with the shipped sample foods beside it (so that a food key such as
// butter's "1028:1001" is installed), a folder of workbooks and product files
// written by each test (workbooks by SpreadsheetWriter, product files as
// tab-separated text), a view whose bars count and whose folder prompt answers
// from a script, and the files opened with the desktop's handler recorded.
#pragma once

#include "StudyDatabase.h"

#include "common/SettingsStore.h"
#include "common/ShellServices.h"
#include "common/spreadsheet/SpreadsheetWorkbook.h"
#include "common/spreadsheet/SpreadsheetWriter.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "interview/studytools/DataManager.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/StandardMeasures.h"

#include <QDir>
#include <QSettings>
#include <QUrl>
#include <functional>

namespace DataManagerTest {

using namespace StudyTest;

const QString kButter = QStringLiteral("1028:1001"); // a food of the shipped sample data source

// Keeps what a run tells one bar; a test may act on an increment.
class RecordingBar : public DataManagerBar {
public:
    void SetVisible(bool v) override { visible = v; }
    void SetMax(int32_t maximum) override { maxima << maximum; }
    void SetActionName(const QString &name) override { actionNames << name; }
    void start() override { ++starts; }
    void Increment() override
    {
        ++increments;
        if (onIncrement)
            onIncrement(increments);
    }
    bool visible = false;
    QList<int32_t> maxima;
    QStringList actionNames;
    int starts = 0;
    int increments = 0;
    std::function<void(int)> onIncrement;
};

// The window as the runs see it: the bars, the captions in order, and the
// folder prompt answered from a list (an empty answer once it runs out).
class ScriptedView : public DataManagerView {
public:
    DataManagerBar *FilesBar() override { return &files; }
    DataManagerBar *RowsBar() override { return &rows; }
    void SetCaption(const QString &text) override { captions << text; }
    void Repaint() override { ++repaints; }
    QString InputBox(const QString &prompt, const QString &title, const QString &defaultAnswer) override
    {
        prompts << prompt + QLatin1Char('|') + title + QLatin1Char('|') + defaultAnswer;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    RecordingBar files;
    RecordingBar rows;
    QStringList captions;
    QStringList prompts;
    QStringList answers;
    int repaints = 0;
};

// A row of cells from column 1; "" leaves a cell empty.
using Cells = QStringList;

class DataManagerStudy : public StudyDatabase {
protected:
    void SetUp() override
    {
        StudyDatabase::SetUp();
        if (HasFatalFailure())
            return;
        InstallDataSourceServices();
        ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Data/USDA SR28.CXS"),
                                folder.Path(QStringLiteral("USDA SR28.CXS"))));
        ASSERT_TRUE(QDir().mkpath(ImportFolder()));
        // Each test starts with none of the study tools' settings.
        QSettings(Win32API::SettingsFilePath(Win32API::RegRoot::CurrentUser, QStringLiteral("Ombrix Software"),
                                             QStringLiteral("cx")),
                  QSettings::IniFormat)
            .remove(QStringLiteral("koz"));
        previousLauncher_ = Win32API::SetDesktopLauncher(
            {[this](const QUrl &url) {
                 opened << url.toLocalFile();
                 return true;
             },
             {}});
    }
    void TearDown() override
    {
        manager.reset();
        Win32API::SetDesktopLauncher(previousLauncher_);
        StudyDatabase::TearDown();
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
    }

    // The study's session with a Data Manager bound to it and to the view.
    DataManager &Manager()
    {
        if (!manager) {
            Open();
            manager = std::make_unique<DataManager>(&view);
            manager->SetDB(&session());
        }
        return *manager;
    }
    // An import or check run of the import folder, the prompt answered with it.
    void Import(const QString &answer = {})
    {
        DataManager &m = Manager();
        view.answers << (answer.isEmpty() ? ImportFolder() : answer);
        m.ImportXLSData();
    }
    void Check()
    {
        DataManager &m = Manager();
        view.answers << ImportFolder();
        m.ImportCheck();
    }

    QString ImportFolder() const { return folder.Path(QStringLiteral("import")); }
    QString InImport(const QString &name) const { return ImportFolder() + QLatin1Char('/') + name; }

    // A keyword workbook of three sheets (or as many as asked), the rows on one of them.
    void WriteWorkbook(const QString &path, const QList<Cells> &rows, int sheets = 3, int onSheet = 1)
    {
        SpreadsheetWriter writer;
        for (int s = 1; s <= sheets; ++s)
            writer.AddSheet();
        for (qsizetype r = 0; r < rows.size(); ++r)
            writer.SetRow(onSheet, int(r) + 1, rows[r]);
        QDir().mkpath(QFileInfo(path).path());
        writer.Save(path);
    }
    // A tab-separated text file, UTF-8, CR LF lines.
    void WriteText(const QString &path, const QList<Cells> &rows)
    {
        QStringList lines;
        for (const Cells &row : rows)
            lines << row.join(QLatin1Char('\t'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }

    // The ids of the study's folders of that name.
    QStringList FolderIds(const QString &name)
    {
        return Rows(StudyPath(), QStringLiteral("SELECT ID FROM Folders WHERE Name='%1' ORDER BY ID").arg(name));
    }
    QStringList FolderNames() { return Rows(StudyPath(), QStringLiteral("SELECT Name FROM Folders ORDER BY Name")); }
    // The documents of the folder "Foods", in name order: name, first user id,
    // description, map-to food and calculation method.
    QStringList Foods()
    {
        return Rows(StudyPath(), QStringLiteral("SELECT d.Name, d.SourceID, d.Description, d.MapTo, d.CalcMethod "
                                                "FROM Documents d INNER JOIN Folders f ON d.FolderID=f.ID "
                                                "WHERE f.Name='Foods' ORDER BY d.Name"));
    }
    QStringList FoodNames()
    {
        return Rows(StudyPath(), QStringLiteral("SELECT d.Name FROM Documents d INNER JOIN Folders f ON "
                                                "d.FolderID=f.ID WHERE f.Name='Foods' ORDER BY d.Name"));
    }
    int DocumentCount()
    {
        return Rows(StudyPath(), QStringLiteral("SELECT COUNT(*) FROM Documents")).value(0).toInt();
    }

    ScriptedView view;
    std::unique_ptr<DataManager> manager;
    QStringList opened; // files opened with the desktop's handler

private:
    Win32API::DesktopLauncher previousLauncher_;
};

} // namespace DataManagerTest
