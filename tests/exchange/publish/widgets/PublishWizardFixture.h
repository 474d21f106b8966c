// What the wizard tests share: a database made by code (published as data
// source 1001 unless a test says otherwise), an engine that keeps the choices
// handed to it and gives fixed nutrient lines, the desktop's handler recorded,
// and small helpers that find the wizard's controls and press its buttons.
#pragma once

#include "tests/datasources/services/ChangeReportTestSupport.h"

#include "common/FilesAndPaths.h"
#include "common/ProgramFolders.h"
#include "common/WindowPlacement.h"
#include "common/ShellServices.h"
#include "common/diagnostics/DebugMod.h"
#include "exchange/publish/widgets/DataPublisherWiz.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <optional>

namespace PublishWizardTest {

// The nutrient lines the engine gives: two groups under their headings.
inline QVector<Publishing::NutrientLine> NutrientLines()
{
    return {{QStringLiteral("-- Energy --"), -1, false}, {QStringLiteral("Energy"), 1, true},
            {QStringLiteral("-- Proximates --"), -1, false}, {QStringLiteral("Protein"), 3, false},
            {QStringLiteral("Total fat"), 4, true},          {QStringLiteral("Weight"), 0, false}};
}

// What the engine was asked to do.
struct EngineLog {
    std::optional<Publishing::PublishChoices> published;
    int builds = 0;
    bool publishResult = true;
    // Runs inside the publication, with the wizard as its window.
    std::function<void(Publishing::PublishPorts &)> duringRun;
};

inline PublishEngine RecordingEngine(EngineLog &log)
{
    PublishEngine engine;
    engine.publish = [&log](DBClass &, const Publishing::PublishChoices &choices, Publishing::PublishPorts &ports) {
        log.published = choices;
        if (log.duringRun)
            log.duringRun(ports);
        return log.publishResult;
    };
    engine.nutrientLines = [](DBClass &) { return NutrientLines(); };
    engine.build = [&log](DBClass &, Publishing::PublishPorts &ports) -> std::shared_ptr<cxsdrv> {
        ++log.builds;
        if (log.duringRun)
            log.duringRun(ports);
        return std::make_shared<cxsdrv>();
    };
    return engine;
}

// What the window system sends when the user clicks the close box, delivered
// as QTest delivers its input (sendEvent would clear the spontaneous mark).
inline void ClickCloseBox(QWidget *window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(window, &close);
}

template <class W>
W *Find(QWidget *wizard, const char *name)
{
    W *w = wizard->findChild<W *>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

class PublishWizard : public ChangeReportTest::PublishedDatabase {
protected:
    void SetUp() override
    {
        PublishedDatabase::SetUp();
        DebugMod::DeveloperMode = false;
        GlobalX::SetDocumentsFolderOverride(documents_.path());
        previousLauncher_ = Win32API::SetDesktopLauncher({[this](const QUrl &url) {
                                                              opened_ << url.toLocalFile();
                                                              return launcherAnswer_;
                                                          },
                                                          {}});
    }
    void TearDown() override
    {
        Win32API::SetDesktopLauncher(previousLauncher_);
        GlobalX::SetDocumentsFolderOverride(QString());
        DebugMod::DeveloperMode = false;
        PublishedDatabase::TearDown();
    }

    // The database as never published.
    void neverPublished()
    {
        execute(QStringLiteral("UPDATE Properties SET IsPublished=False, PublishID=NULL, PublishRevision=NULL, "
                               "FirstPublished=NULL, LastPublished=NULL, LastPublishFileName=NULL"));
    }
    // The database as published before, at a revision, with the cabinet path then entered.
    void publishedAt(int32_t id, int32_t revision, const QString &lastCabinet)
    {
        execute(QStringLiteral("UPDATE Properties SET IsPublished=True, PublishID=?, PublishRevision=?, "
                               "LastPublishFileName=?, FirstPublished=?, LastPublished=?"),
                {Variant(id), Variant(revision), lastCabinet.isEmpty() ? Variant::Null() : Variant(lastCabinet),
                 Variant(DateValue::FromDateTime(QDateTime(QDate(2023, 1, 10), QTime(8, 0, 0)))),
                 Variant(DateValue::FromDateTime(QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5))))});
    }

    // A wizard filled from the open session as PublishData fills it, on screen
    // and in its modal show, until the body returns; the body then cancels it
    // unless it went by itself. Returns PublishData's answer.
    bool shown(const std::function<void(DataPublisherWiz &)> &body)
    {
        DataPublisherWiz wizard(RecordingEngine(engine_));
        bool ran = false;
        QTimer::singleShot(0, &wizard, [&] {
            ran = true;
            body(wizard);
            if (wizard.isVisible())
                wizard.findChild<QPushButton *>(QStringLiteral("CancelCmd"))->click();
        });
        const bool answer = wizard.PublishData(session_);
        EXPECT_TRUE(ran) << "the wizard's modal show ran";
        return answer;
    }

    static QString text(QWidget *wizard, const char *box) { return Find<QLineEdit>(wizard, box)->text(); }
    static void click(QWidget *wizard, const char *button)
    {
        QTest::mouseClick(Find<QPushButton>(wizard, button), Qt::LeftButton);
    }
    // A click on the box's tick, where the user clicks.
    static void tick(QWidget *wizard, const char *box)
    {
        auto *b = Find<QCheckBox>(wizard, box);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static int page(QWidget *wizard) { return Find<QStackedWidget>(wizard, "Panes")->currentIndex(); }

    SessionTest::Folder documents_;
    EngineLog engine_;
    QStringList opened_;
    bool launcherAnswer_ = true;

private:
    Win32API::DesktopLauncher previousLauncher_;
};

} // namespace PublishWizardTest
