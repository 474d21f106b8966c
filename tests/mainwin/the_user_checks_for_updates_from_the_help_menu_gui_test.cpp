// The user on a database from the standard template with the shipped sample
// foods chooses Help > "&Check for Updates..." while the update service (a
// server of the test's own) has this very build: the window owned by the main
// window says "Checking for updates...", asks the service once, half a second
// later, then says "This version of Cibolux is up to date."; Close ends it.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "tests/ui/supportwin/UpdateServiceFixtures.h"

#include "common/ProductIdentity.h"
#include "common/SettingsStore.h"
#include "support/UpdateServiceFrm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace the_user_checks_for_updates {
namespace {

using namespace MainWinDocumentTest;
using namespace UpdateServiceTest;

class CheckForUpdates : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(server_.Listening());
        server_.Answer(200, "OK", "CurrentBuild=" + QByteArray::number(GlobalX::VersionRevision) + "\r\n");
        SetServiceUrl(server_.Base() + QStringLiteral("/svc"));
        window_->RefreshCommandState();
    }
    void TearDown() override
    {
        SetServiceUrl(QString());
        ShippedSampleWindow::TearDown();
    }

    // Through the menu bar to the Help menu's entry, as the user does.
    void ClickHelpMenu(const QString &caption)
    {
        QMenu *help = window_->Menu(QStringLiteral("HelpMenu"));
        ASSERT_TRUE(help);
        QMenuBar *bar = window_->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([help] { return help->isVisible(); }, 2000));
        for (QAction *action : help->actions())
            if (action->isVisible() && QString(action->text()).remove(QLatin1Char('&')) == caption) {
                ASSERT_TRUE(action->isEnabled()) << caption.toStdString();
                QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(action).center());
                return;
            }
        FAIL() << "no entry " << caption.toStdString();
    }

    RealNetwork network_;
    TestUpdateServer server_;
};

TEST_F(CheckForUpdates, TheWindowSaysItIsCheckingThenThatThisVersionIsUpToDate)
{
    Win32API::WriteSetting(QStringLiteral("UpdateService"), QStringLiteral("LastCheckedDate"),
                           Variant(QStringLiteral("2001-02-03")));
    // What the user sees of the window while it is open, read as it changes.
    QStringList titles;
    qint64 firstSeen = -1;
    QWidget *owner = nullptr;
    bool modal = false;
    auto *watch = new QTimer;
    watch->setTimerType(Qt::PreciseTimer);
    QObject::connect(watch, &QTimer::timeout, watch, [&, watch] {
        auto *updates = qobject_cast<UpdateServiceFrm *>(QApplication::activeModalWidget());
        if (!updates || !updates->isVisible())
            return;
        if (firstSeen < 0) {
            firstSeen = server_.Elapsed();
            owner = updates->parentWidget();
            modal = updates->isModal();
        }
        const QString title = updates->findChild<QLabel *>(QStringLiteral("InfoTitle"))->text();
        if (titles.isEmpty() || titles.last() != title)
            titles << title;
        auto *close = updates->findChild<QPushButton *>(QStringLiteral("CloseCmd"));
        if (!close->isEnabled())
            return;
        QTest::mouseClick(close, Qt::LeftButton);
        watch->deleteLater();
    });
    watch->start(5);
    ClickHelpMenu(QStringLiteral("Check for Updates..."));

    EXPECT_EQ(titles, QStringList({QStringLiteral("Checking for updates..."),
                                   QStringLiteral("This version of Cibolux is up to date.")}));
    EXPECT_EQ(owner, window_.data());
    EXPECT_TRUE(modal);
    ASSERT_EQ(server_.Requests(), QStringList{QStringLiteral("GET /svc/CurrentVersion.TXT HTTP/1.1")});
    EXPECT_GE(server_.RequestTimes()[0] - firstSeen, 400) << "the window waits before it asks";
    EXPECT_TRUE(window_->findChildren<UpdateServiceFrm *>().isEmpty()) << "the window is gone once closed";
    EXPECT_NE(Win32API::ReadSetting(QStringLiteral("UpdateService"), QStringLiteral("LastCheckedDate"), Variant(),
                                    Win32API::SettingType::Text),
              QStringLiteral("2001-02-03"));
}

} // namespace
} // namespace the_user_checks_for_updates
