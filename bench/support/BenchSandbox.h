// What the benchmarks share: every folder and settings file the program may
// touch inside one throw-away folder (with the build's Nutrients.MDB beside the
// program), message boxes counted instead of shown, and version-19 databases
// of sample content made once per size.
#pragma once

#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace BenchSandbox {

inline QTemporaryDir &Root()
{
    static QTemporaryDir dir;
    return dir;
}

// Boxes the program tried to show; a clean run shows none.
inline int &BoxesShown()
{
    static int shown = 0;
    return shown;
}

inline void Enter()
{
    const QString root = Root().path();
    for (const char *sub : {"/tmp", "/program", "/program/Data", "/program/Templates"})
        QDir().mkpath(root + QString::fromLatin1(sub));
    qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/tmp")));
    Win32API::SetSettingsFolders(root + QStringLiteral("/settings/user"), root + QStringLiteral("/settings/machine"));
    GlobalX::SetDataRootOverride(root + QStringLiteral("/data"));
    GlobalX::SetProgramFolderOverride(root + QStringLiteral("/program"));
    QFile::copy(QStringLiteral(CX_DATA_DIR "/Nutrients.MDB"), root + QStringLiteral("/program/Nutrients.MDB"));
    MainModule::SetProgramName(QStringLiteral("cibolux"));
    GlobalX::SetMessagePresenter([](const GlobalX::ComposedMessage &box) {
        ++BoxesShown();
        return box.DefaultResult();
    });
}

// A version-19 database of that many documents (three food items, two
// measures, a nutrient override and a grid column each), made once: a new
// file, or a copy of the template given (its folders and templates kept).
inline QString SampleDatabase(int documents, const QString &templatePath = {})
{
    const QString name = templatePath.isEmpty() ? QStringLiteral("Bench%1.CXB") : QStringLiteral("Start%1.CXB");
    const QString path = Root().filePath(name.arg(documents));
    if (QFile::exists(path))
        return path;
    if (templatePath.isEmpty()) {
        ProgramDatabase::CreateFile(path, ProgramSchema::CurrentVersion);
    } else {
        if (!QFile::copy(templatePath, path))
            return {};
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    ProgramDatabase::SampleContent content;
    content.folders = 20;
    content.documents = documents;
    ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, content);
    db->CloseDB();
    return path;
}

} // namespace BenchSandbox
