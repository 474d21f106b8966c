// What the helper library's tests share: a sandbox for every folder and settings
// file the library may touch, a recorder for assertion and fatal reports, and a
// scope that runs the code as one product variant.
#pragma once

#include "TestSupport.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace CommonTest {

// A box's text with its wrapping undone: every line break one blank.
inline QString FlatText(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

// Reports made while in scope are collected instead of failing the test.
class ExpectReports {
public:
    QStringList Signatures() const { return reports_.Signatures(); }
    // True when a report's signature ends in "-A-<tag>" or "-F-<tag>".
    bool Has(const QString &kindAndTag) const
    {
        for (const QString &s : reports_.Signatures())
            if (s.endsWith(QLatin1Char('-') + kindAndTag))
                return true;
        return false;
    }

private:
    TestSupport::ExpectReports reports_;
};

// Runs the code under a program name (and "-menuvo" override) for the scope.
class RunAs {
public:
    explicit RunAs(const QString &programName, const QString &exeNameOverride = {})
        : previousName_(MainModule::ProgramName()), previousOverride_(MainModule::ExeNameOverride())
    {
        MainModule::SetProgramName(programName);
        MainModule::SetExeNameOverride(exeNameOverride);
    }
    ~RunAs()
    {
        MainModule::SetProgramName(previousName_);
        MainModule::SetExeNameOverride(previousOverride_);
    }

private:
    QString previousName_;
    QString previousOverride_;
};

// Fresh settings files for one test: per-user and machine-wide folders of their own.
class SettingsSandbox {
public:
    SettingsSandbox()
    {
        Win32API::SetSettingsFolders(UserFolder(), MachineFolder());
    }
    QString UserFolder() const { return dir_.path() + QStringLiteral("/user"); }
    QString MachineFolder() const { return dir_.path() + QStringLiteral("/machine"); }
    QString Root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// A presenter that answers every box with the given button and keeps the boxes.
class AnswerBoxes {
public:
    explicit AnswerBoxes(int answer)
    {
        previous_ = GlobalX::SetMessagePresenter([this, answer](const GlobalX::ComposedMessage &box) {
            boxes.push_back(box);
            return answer;
        });
    }
    ~AnswerBoxes() { GlobalX::SetMessagePresenter(previous_); }
    // The boxes' texts, each with its wrapping undone.
    QStringList Texts() const
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : boxes)
            texts << FlatText(box.text);
        return texts;
    }
    std::vector<GlobalX::ComposedMessage> boxes;

private:
    GlobalX::MessagePresenter previous_;
};

// Every test of the helper library runs with its settings, data, documents and
// temporary folders inside one throw-away folder, so that no test touches the
// real user's files, and as the Cibolux variant unless it says otherwise.
class SandboxEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        root_ = std::make_unique<QTemporaryDir>();
        const QString root = root_->path();
        QDir().mkpath(root + QStringLiteral("/tmp"));
        QDir().mkpath(root + QStringLiteral("/documents"));
        qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/tmp")));
        Win32API::SetSettingsFolders(root + QStringLiteral("/settings/user"), root + QStringLiteral("/settings/machine"));
        GlobalX::SetDataRootOverride(root + QStringLiteral("/data"));
        GlobalX::SetDocumentsFolderOverride(root + QStringLiteral("/documents"));
        MainModule::SetProgramName(QStringLiteral("cibolux"));
    }
    void TearDown() override { root_.reset(); }
    static QString Root() { return root_ ? root_->path() : QString(); }

private:
    static inline std::unique_ptr<QTemporaryDir> root_;
};

inline ::testing::Environment *const kSandboxEnvironment = ::testing::AddGlobalTestEnvironment(new SandboxEnvironment);

} // namespace CommonTest
