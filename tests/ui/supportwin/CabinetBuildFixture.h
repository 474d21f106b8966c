// What the cabinet-building tests share: the common data folder and the
// program folder in folders of their own, data sources written by code, a
// cabinet read back and extracted by the calculation library, and a check
// that no build leaves anything in the temporary folder.
#pragma once

#include "tests/common/CommonTestSupport.h"
#include "tests/datasources/DataSourceTestSupport.h"

#include "calcbinding/CalcLib.h"
#include "support/CabinetBuilder.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <map>

namespace CabinetBuildTest {

using DataSourceTest::FileBytes;
using DataSourceTest::WriteFile;

// A data source of one food, written as name + ".CXS" in the folder; its path.
inline QString WriteDataSource(const QString &folder, const QString &name, int32_t id)
{
    DataSourceTest::Builder builder(id, name);
    builder.Add(name + QStringLiteral(", raw"), id * 10).Value(0, 100.0f);
    return builder.WriteTo(folder, name + QStringLiteral(".CXS"));
}

// A cabinet as the installer meets it: the folder parts the library lists and
// every file it extracts, by its path below the extraction folder.
struct ReadBack {
    int16_t listCode = -1;
    int16_t extractCode = -1;
    QString text;
    QStringList folders;
    std::map<QString, QByteArray> files;
};

inline ReadBack ReadCabinet(const QString &cabinet)
{
    ReadBack back;
    int16_t count = 0;
    QString list;
    CalcLib::CABGetFolders(cabinet, count, list, back.listCode, back.text);
    // Each folder part as the cabinet names it, with its backslash.
    back.folders = list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QTemporaryDir out;
    CalcLib::CABExtract(cabinet, out.path() + QLatin1Char('/'), back.extractCode, back.text);
    QDirIterator it(out.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        back.files[QDir(out.path()).relativeFilePath(path)] = FileBytes(path);
    }
    return back;
}

inline QStringList Names(const std::map<QString, QByteArray> &files)
{
    QStringList names;
    for (const auto &[name, bytes] : files)
        names << name;
    return names;
}

// What the per-user temporary folder holds.
inline QStringList TemporaryEntries()
{
    return QDir(Win32API::TempFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A host that records every state of the build page.
class RecordingBuildHost : public CabinetBuildHost {
public:
    void ShowBuildPage() override { ++pageShows; }
    void BuildPageChanged(const CabinetBuildPage &page) override { pages.push_back(page); }
    bool IsBuildShown() const override { return shown; }
    QWidget *BusyWindow() override { return nullptr; }

    // The status texts in the order they were shown, each once in a row.
    QStringList Statuses() const
    {
        QStringList texts;
        for (const CabinetBuildPage &page : pages)
            if (texts.isEmpty() || texts.last() != page.status)
                texts << page.status;
        return texts;
    }
    const CabinetBuildPage &Last() const { return pages.back(); }

    bool shown = false;
    int pageShows = 0;
    std::vector<CabinetBuildPage> pages;
};

// Records every box; answers them in turn from the queue, then with each box's
// default answer.
class CabinetBoxes {
public:
    CabinetBoxes()
    {
        previous_ = GlobalX::SetMessagePresenter([this](const GlobalX::ComposedMessage &box) {
            boxes.push_back(box);
            if (answers.empty())
                return box.DefaultResult();
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    ~CabinetBoxes() { GlobalX::SetMessagePresenter(previous_); }
    CabinetBoxes(const CabinetBoxes &) = delete;
    CabinetBoxes &operator=(const CabinetBoxes &) = delete;

    QStringList Texts() const
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : boxes)
            texts << CommonTest::FlatText(box.text);
        return texts;
    }
    void Clear() { boxes.clear(); }

    std::vector<GlobalX::ComposedMessage> boxes;
    std::vector<int> answers;

private:
    GlobalX::MessagePresenter previous_;
};

// Every test with a common data folder and a program folder (with its Data
// folder) of its own, the boxes it meets recorded, and the temporary folder
// checked to hold afterwards what it held before.
class CabinetFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
        GlobalX::SetDataRootOverride(dataRoot_.path());
        GlobalX::SetProgramFolderOverride(program_.path());
        QDir(program_.path()).mkdir(QStringLiteral("Data"));
        commonData_ = GlobalX::CommonDataFolder();
        programData_ = GlobalX::DataFolder();
        temporaryBefore_ = TemporaryEntries();
    }
    void TearDown() override
    {
        EXPECT_EQ(TemporaryEntries(), temporaryBefore_) << "nothing of a build stays in the temporary folder";
        GlobalX::SetProgramFolderOverride(QString());
        GlobalX::SetDataRootOverride(CommonTest::SandboxEnvironment::Root() + QStringLiteral("/data"));
    }
    QString Out(const QString &name) const { return out_.filePath(name); }

    QTemporaryDir dataRoot_;
    QTemporaryDir program_;
    QTemporaryDir out_;
    QString commonData_;
    QString programData_;
    QStringList temporaryBefore_;
    CabinetBoxes boxes_;
};

} // namespace CabinetBuildTest
