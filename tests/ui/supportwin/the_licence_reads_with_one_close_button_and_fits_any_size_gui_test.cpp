// The licence window's two layouts: for acceptance the instructions, the notice
// and both buttons; for reading the text alone from near the top with a single
// "Close". The text box never gets a negative size, the button panel keeps to
// the right edge, the close box declines, and reading the program's licence
// from a menu says so when the file cannot be read.
#include "tests/common/CommonTestSupport.h"

#include "common/widgets/ControlHelpers.h"
#include "support/LicenceRecord.h"
#include "support/LicenseAgreementFrm.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

namespace TheLicenceReadsWithOneCloseButtonTest {
namespace {

// Runs the action on the licence window once it shows modally.
template <class Action>
void whenLicenceShows(Action action)
{
    QTimer::singleShot(0, [action] {
        auto *window = qobject_cast<LicenseAgreementFrm *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        action(window);
    });
}

QWidget *part(QWidget *window, const char *name)
{
    auto *w = window->findChild<QWidget *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

QPlainTextEdit *info(QWidget *window)
{
    return window->findChild<QPlainTextEdit *>(QStringLiteral("Info"));
}

// Twips from the top of the window as pixels, as the window places them.
int pixelsDown(QWidget *window, int twips)
{
    return GlobalX::TwipsRectInPixels(window, QRect(0, twips, 1, 1)).y();
}

// What the window system sends when the user clicks the close box.
void clickLicenceCloseBox(QWidget *window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(window, &close);
}

QString storedLicenceRecord()
{
    return Win32API::ReadSetting("LicenseAgreements", "6.0", Variant(QString("absent")), Win32API::SettingType::Text);
}

// The parts a user sees, by name, with the caption of each button shown.
QStringList shownParts(QWidget *window)
{
    QStringList shown;
    for (const char *name : {"TopPane", "Info", "NoticePane", "AcceptCmd", "DeclineCmd"}) {
        QWidget *w = part(window, name);
        if (w && w->isVisible()) {
            auto *button = qobject_cast<QPushButton *>(w);
            shown << (button ? QString::fromLatin1(name) + QLatin1Char('=') + button->text() : QString::fromLatin1(name));
        }
    }
    return shown;
}

// A program folder of the test's own.
class LicenceProgramFolder {
public:
    LicenceProgramFolder() { GlobalX::SetProgramFolderOverride(dir_.path()); }
    ~LicenceProgramFolder() { GlobalX::SetProgramFolderOverride(QString()); }
    QString Write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QString Read(const QString &name) const
    {
        QFile file(dir_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("absent");
    }
    QString Path(const QString &name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace

TEST(LicenceLayouts, AcceptanceShowsEverythingAndReadingOnlyTheTextAndClose)
{
    CommonTest::SettingsSandbox settings;
    LicenseAgreementFrm window;
    window.LicenseAgreementText(QStringLiteral("Terms"));
    QStringList accepting;
    int acceptingTop = -1;
    whenLicenceShows([&](LicenseAgreementFrm *shown) {
        accepting = shownParts(shown);
        acceptingTop = info(shown)->y();
        // The text stops 50 twips above the notice.
        EXPECT_EQ(info(shown)->geometry().bottom() + 1, pixelsDown(shown, 6900 - 600 - 960 - 50));
        shown->DeclineButton()->click();
    });
    EXPECT_FALSE(window.IsAcceptance());
    EXPECT_EQ(accepting, QStringList({"TopPane", "Info", "NoticePane", "AcceptCmd=I accept", "DeclineCmd=I decline"}));
    EXPECT_EQ(acceptingTop, part(&window, "TopPane")->geometry().bottom() + 1) << "the text starts under the instructions";

    LicenseAgreementFrm reading;
    reading.LicenseAgreementText(QStringLiteral("Terms"));
    QStringList read;
    QRect readingText;
    whenLicenceShows([&](LicenseAgreementFrm *shown) {
        read = shownParts(shown);
        readingText = info(shown)->geometry();
        EXPECT_EQ(readingText.bottom() + 1, pixelsDown(shown, 6900 - 600 - 50)) << "down to the button band";
        shown->DeclineButton()->click();
    });
    reading.ShowAgreement();
    EXPECT_EQ(read, QStringList({"Info", "DeclineCmd=Close"}));
    EXPECT_EQ(readingText.y(), pixelsDown(&reading, 50));
    EXPECT_FALSE(reading.IsAcceptanceLayout());
    EXPECT_FALSE(reading.isVisible());
    EXPECT_EQ(storedLicenceRecord(), "absent") << "reading records nothing";
}

TEST(LicenceLayouts, TheCloseBoxDeclinesDuringAcceptance)
{
    CommonTest::SettingsSandbox settings;
    LicenseAgreementFrm window;
    window.LicenseAgreementText(QStringLiteral("Terms"));
    whenLicenceShows([](LicenseAgreementFrm *shown) { clickLicenceCloseBox(shown); });
    EXPECT_FALSE(window.IsAcceptance());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(MainModule::HasAgreedToLicence());
    EXPECT_EQ(storedLicenceRecord(), "absent");
}

TEST(LicenceLayouts, TheTextNeverTakesANegativeSizeAndTheButtonsKeepRight)
{
    struct Case {
        bool reading;
        QSize size; // pixels
        bool textShown;
        bool buttonsAtLeft;
    };
    const Case cases[] = {
        {false, QSize(560, 460), true, false}, {false, QSize(560, 120), false, false},
        {false, QSize(150, 40), false, true},  {true, QSize(700, 300), true, false},
        {true, QSize(560, 42), false, false},  {true, QSize(100, 20), false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(c.reading ? "reading" : "accepting").arg(c.size.width())
                         .arg(c.size.height()).toStdString());
        LicenseAgreementFrm window;
        window.LicenseAgreementText(QStringLiteral("Terms"));
        QRect text;
        QRect buttons;
        int band = 0;
        whenLicenceShows([&](LicenseAgreementFrm *shown) {
            shown->resize(c.size);
            text = info(shown)->geometry();
            buttons = part(shown, "BPane")->geometry();
            band = part(shown, "BottomPane")->width();
            shown->reject();
        });
        if (c.reading)
            window.ShowAgreement();
        else
            window.IsAcceptance();
        EXPECT_GE(text.width(), 0);
        EXPECT_EQ(text.height() > 0, c.textShown) << text.height();
        EXPECT_GE(text.height(), 0);
        // At the right edge of the band, or at its left where the band is narrower.
        EXPECT_EQ(buttons.x(), c.buttonsAtLeft ? 0 : band - buttons.width());
    }
}

TEST(LicenceFromTheMenu, TheProgramsLicenceShowsForReadingInAnyLetterCase)
{
    for (const char *name : {"license.txt", "LICENSE.TXT"}) {
        SCOPED_TRACE(name);
        CommonTest::SettingsSandbox settings;
        LicenceProgramFolder folder;
        folder.Write(QLatin1String(name), "The terms of use");
        QString text;
        QStringList shown;
        whenLicenceShows([&](LicenseAgreementFrm *window) {
            text = window->AgreementText();
            shown = shownParts(window);
            QTest::keyClick(window->DeclineButton(), Qt::Key_Space);
        });
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        ShowLicenseAgreement(nullptr);
        EXPECT_EQ(text, "The terms of use");
        EXPECT_EQ(shown, QStringList({"Info", "DeclineCmd=Close"}));
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_EQ(storedLicenceRecord(), "absent");
    }
}

TEST(LicenceFromTheMenu, AMissingLicenceIsSaidWithItsPathAndReason)
{
    LicenceProgramFolder folder;
    bool windowShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget(); qobject_cast<LicenseAgreementFrm *>(modal)) {
            windowShown = true;
            modal->close();
        }
    });
    watch.start(10);
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    ShowLicenseAgreement(nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Unable to open ") + folder.Path("license.txt") +
                                       QStringLiteral("\r\n\r\n") + CxError::StandardDescription(CxErr::FileNotFound));
    EXPECT_FALSE(windowShown);
}

TEST(LicenceFromTheMenu, ADevelopersRunPutsTheVariantsLicenceInPlaceFirst)
{
    struct Case {
        bool developer;
        bool ide;
        const char *program;
        const char *shown;
    };
    const Case cases[] = {
        {true, true, "cibolux", "Cibolux terms"},
        {true, true, "mv", "Menuvo terms"},
        {true, false, "cibolux", "Installed terms"},
        {false, true, "cibolux", "Installed terms"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.developer ? " -devenv" : "") + (c.ide ? " -ide" : ""));
        LicenceProgramFolder folder;
        CommonTest::RunAs program(QLatin1String(c.program));
        folder.Write("license.txt", "Installed terms");
        folder.Write("Ciboluxlicense.txt", "Cibolux terms");
        folder.Write("Menuvolicense.txt", "Menuvo terms");
        DebugMod::DeveloperMode = c.developer;
        DebugMod::IdeMode = c.ide;
        LicenseAgreementFrm window;
        window.SetLicenseAgreementFile(folder.Path("license.txt"));
        DebugMod::DeveloperMode = false;
        DebugMod::IdeMode = false;
        EXPECT_EQ(window.AgreementText(), QLatin1String(c.shown));
        EXPECT_EQ(folder.Read("license.txt"), QLatin1String(c.shown));
    }
}

TEST(LicenceLayouts, DisablingSwitchesOffTheWindowAndItsButtons)
{
    LicenseAgreementFrm window;
    window.DisableUI();
    EXPECT_FALSE(window.isEnabled());
    EXPECT_FALSE(window.AcceptButton()->isEnabled());
    EXPECT_FALSE(window.DeclineButton()->isEnabled());
}

} // namespace TheLicenceReadsWithOneCloseButtonTest
