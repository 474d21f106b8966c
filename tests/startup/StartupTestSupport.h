// What the start-up tests share: a program folder of their own with the shipped
// files beside the program, settings and data folders in one throw-away folder,
// message boxes answered by a script, modal windows answered as they appear, the
// immediate end recorded, and one start of the program from its arguments.
#pragma once

#include "../common/CommonTestSupport.h"
#include "common/diagnostics/DebugMod.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramEnd.h"
#include "common/FilesAndPaths.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/widgets/ForceClose.h"
#include "startup/MainModule.h"
#include "support/LicenceRecord.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace StartupTest {

using CommonTest::FlatText;

// One start's surroundings. The program folder holds what the build puts beside
// the program: Nutrients.MDB, the standard template and license.txt.
class StartupSandbox : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = std::make_unique<QTemporaryDir>();
        for (const char *sub : {"/tmp", "/documents", "/program/Data", "/program/Templates", "/work"})
            QDir().mkpath(Root() + QString::fromLatin1(sub));
        const QString build = TestSupport::BinaryDir();
        QFile::copy(build + QStringLiteral("/Nutrients.MDB"), ProgramFolder() + QStringLiteral("/Nutrients.MDB"));
        QFile::copy(build + QStringLiteral("/Templates/Australia - Standard.CXT"), TemplatePath());
        QFile::copy(build + QStringLiteral("/license.txt"), ProgramFolder() + QStringLiteral("/license.txt"));
        previousTmpDir_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(Root() + QStringLiteral("/tmp")));
        Win32API::SetSettingsFolders(Root() + QStringLiteral("/settings/user"),
                                     Root() + QStringLiteral("/settings/machine"));
        GlobalX::SetDataRootOverride(Root() + QStringLiteral("/data"));
        GlobalX::SetProgramFolderOverride(ProgramFolder());
        GlobalX::SetDocumentsFolderOverride(Root() + QStringLiteral("/documents"));
        previousPresenter_ = GlobalX::SetMessagePresenter([this](const GlobalX::ComposedMessage &box) {
            boxes.push_back(box);
            const int answer = answer_ ? answer_(box) : 0;
            return answer != 0 ? answer : box.DefaultResult();
        });
        previousEnd_ = MainModule::SetProgramEndHook([this](int status) { ends.push_back(status); });
        previousName_ = MainModule::ProgramName();
        MainModule::SetProgramName(QStringLiteral("cibolux"));
        resetProgramFlags();
    }

    void TearDown() override
    {
        closeAllWindows();
        MainModule::SetProgramEndHook(previousEnd_);
        GlobalX::SetMessagePresenter(previousPresenter_);
        MainModule::SetProgramName(previousName_);
        MainModule::SetExeNameOverride(QString());
        GlobalX::SetProgramFolderOverride(QString());
        GlobalX::SetDocumentsFolderOverride(QString());
        GlobalX::SetDataRootOverride(QString());
        resetProgramFlags();
        root_.reset();
        // The next test's folder goes where this one's went.
        qputenv("TMPDIR", previousTmpDir_);
    }

    static void resetProgramFlags()
    {
        DebugMod::ResetForTests();
        MainModule::UpdateSchemaMode = false;
        MainModule::BatchPublishMode = false;
        MainModule::StressTestRequested = false;
        MainModule::InterviewMode = false;
        MainModule::UpdateServiceModeValue = 0;
        MainModule::ExtendedFeaturesOn = false;
    }

    static void closeAllWindows() { closeWindows(QApplication::topLevelWidgets()); }

    // Deletes the windows of that list that have no owner, in its order; each
    // takes the windows it owns with it. An owned window (a combo box's popup, a
    // menu, a dialog on the main window) is never deleted on its own: its owner
    // keeps a plain pointer to it and reads it again when it hides.
    static void closeWindows(const QList<QWidget *> &order)
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget *w : order)
            if (!w->parentWidget())
                windows << w;
        for (const QPointer<QWidget> &w : windows)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

public:
    QString Root() const { return root_->path(); }
    QString ProgramFolder() const { return Root() + QStringLiteral("/program"); }
    QString TemplatePath() const { return ProgramFolder() + QStringLiteral("/Templates/Australia - Standard.CXT"); }
    QString WorkPath(const QString &name) const { return Root() + QStringLiteral("/work/") + name; }

    // A new database copied from the template.
    QString NewDatabase(const QString &name) const
    {
        const QString path = WorkPath(name);
        QFile::copy(TemplatePath(), path);
        return path;
    }
    QString WriteFile(const QString &name, const QByteArray &bytes = "x") const
    {
        const QString path = WorkPath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    // Answers the boxes (0 keeps a box's own default).
    void AnswerBoxes(std::function<int(const GlobalX::ComposedMessage &)> answer) { answer_ = std::move(answer); }
    void AnswerNoTo(const QString &words)
    {
        answer_ = [words](const GlobalX::ComposedMessage &box) {
            return FlatText(box.text).contains(words) ? GlobalX::Msg::ResultNo : 0;
        };
    }
    int BoxCount(const QString &words) const
    {
        int n = 0;
        for (const auto &b : boxes)
            if (FlatText(b.text).contains(words))
                ++n;
        return n;
    }
    QString AllBoxes() const
    {
        QStringList texts;
        for (const auto &b : boxes)
            texts << FlatText(b.text);
        return texts.join(QStringLiteral(" | "));
    }

    // Starts the program under that name with those arguments.
    MainModule::StartOutcome Start(const QString &programName, const QStringList &arguments = {})
    {
        boxes.clear();
        ends.clear();
        return MainModule::Main(QStringList{programName} + arguments);
    }

    // The windows still loaded, by name.
    static QStringList LoadedWindowNames()
    {
        QStringList names;
        for (QWidget *w : DebugMod::LoadedWindows())
            names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        return names;
    }

    static QString LogText()
    {
        QFile f(DebugMod::LogFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(f.readAll());
    }

    std::vector<GlobalX::ComposedMessage> boxes;
    std::vector<int> ends;

private:
    std::unique_ptr<QTemporaryDir> root_;
    std::function<int(const GlobalX::ComposedMessage &)> answer_;
    GlobalX::MessagePresenter previousPresenter_;
    MainModule::ProgramEndHook previousEnd_;
    QString previousName_;
    QByteArray previousTmpDir_;
};

// Answers every modal window as it appears, by the window's name, until destroyed.
class ModalAnswers {
public:
    using Answer = std::function<void(QWidget *)>;
    explicit ModalAnswers(Answer answer) : answer_(std::move(answer))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == last_)
                return;
            last_ = modal;
            seen << modal->objectName();
            answer_(modal);
        });
        timer_.start();
    }
    QStringList seen;

private:
    Answer answer_;
    QTimer timer_;
    QPointer<QWidget> last_;
};

} // namespace StartupTest
