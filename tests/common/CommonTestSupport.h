// What the helper library's tests share: a sandbox for every folder and settings
// file the library may touch, a recorder for assertion and fatal reports, and a
// scope that runs the code as one product variant.
#pragma once

#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "startup/diagnostics/DebugMod.h"
#include "startup/diagnostics/WER.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace CommonTest {

// Signatures of the reports made while an ExpectReports scope is open; any
// report outside such a scope fails the running test.
inline QStringList *&openReportList()
{
    static QStringList *list = nullptr;
    return list;
}

inline void InstallReportHook()
{
    WER::SetReportHook([](const WER::SubmittedReport &report) {
        if (openReportList())
            openReportList()->append(report.Signature);
        else
            ADD_FAILURE() << "unexpected report " << report.Signature.toStdString();
    });
}

class ExpectReports {
public:
    ExpectReports() { openReportList() = &signatures_; }
    ~ExpectReports() { openReportList() = nullptr; }
    const QStringList &Signatures() const { return signatures_; }
    // True when a report's signature ends in "-A-<tag>" or "-F-<tag>".
    bool Has(const QString &kindAndTag) const
    {
        for (const QString &s : signatures_)
            if (s.endsWith(QLatin1Char('-') + kindAndTag))
                return true;
        return false;
    }

private:
    QStringList signatures_;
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
    std::vector<GlobalX::ComposedMessage> boxes;

private:
    GlobalX::MessagePresenter previous_;
};

} // namespace CommonTest
