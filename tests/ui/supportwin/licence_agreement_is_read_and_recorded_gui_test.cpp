// The licence agreement: the file shown exactly as written, a missing or
// unreadable file raised to the caller, and only "I accept" recording the
// acceptance of this version.
#include "tests/common/CommonTestSupport.h"

#include "common/Cp1252.h"
#include "support/LicenceRecord.h"
#include "support/LicenseAgreementFrm.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Returns the path so that a call can stand where a file name is needed. The open is checked with
// EXPECT because a fatal assertion cannot be used in a function that returns a value.
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Runs the action on the modal window once it is up.
template <class Action>
void whenModal(Action action)
{
    // The timer fires only once an event loop runs, which here is the loop of the modal window. So
    // whenModal() has to be called before the call that shows the window, and the action is copied
    // into the lambda to last until then.
    QTimer::singleShot(0, [action] {
        auto *window = qobject_cast<LicenseAgreementFrm *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        action(window);
    });
}

// The default "absent" tells a record that was never written from one that holds a refusal.
QString storedRecord()
{
    return Win32API::ReadSetting("LicenseAgreements", "6.0", Variant(QString("absent")), Win32API::SettingType::Text);
}

} // namespace

TEST(LicenceAgreement, TheRecordIsKeyedByMajorAndMinorVersion)
{
    CommonTest::SettingsSandbox settings;
    EXPECT_EQ(MainModule::LicenceVersionKey(), "6.0");
    EXPECT_FALSE(MainModule::HasAgreedToLicence());
    MainModule::SetLicenceAgreementAccepted(true);
    EXPECT_TRUE(MainModule::HasAgreedToLicence());
    EXPECT_EQ(storedRecord(), "True");
    // An acceptance can be taken back: storing false makes the check fail again under the same
    // key.
    MainModule::SetLicenceAgreementAccepted(false);
    EXPECT_FALSE(MainModule::HasAgreedToLicence());
}

TEST(LicenceAgreement, TheFileIsShownAsWritten)
{
    CommonTest::RunAs menuvo("mv");
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QByteArray bytes;
        QString shown;
    };
    // Line ends of CR LF are shown as a single line feed and a byte order mark is dropped. The
    // bytes 93 and 94 are not valid UTF-8 here, so that file is read in the Windows code page,
    // where they are curly quotes. Some literals are split because a hex escape would otherwise
    // swallow a following letter such as the e after A9.
    const Case cases[] = {
        {"utf8.txt", QByteArray("Cibolux licence\r\nCr\xC3\xA8" "me br\xC3\xBB" "l\xC3\xA9" "e"),
         QString::fromUtf8("Cibolux licence\nCr\u00E8me br\u00FBl\u00E9e")},
        {"bom.txt", QByteArray("\xEF\xBB\xBFTerms \xE2\x80\x94 all"), QString::fromUtf8("Terms \u2014 all")},
        {"cp1252.txt", QByteArray("\x93" "Cibolux\x94 \xA9 2024 caf\xE9"), QString::fromUtf8("\u201CCibolux\u201D \u00A9 2024 caf\u00E9")},
        {"empty.txt", QByteArray(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LicenseAgreementFrm window;
        window.SetLicenseAgreementFile(write(dir, c.name, c.bytes));
        EXPECT_EQ(window.AgreementText(), c.shown);
    }
}

TEST(LicenceAgreement, AMissingOrUnreadableFileIsRaised)
{
    QTemporaryDir dir;
    const QString locked = write(dir, "locked.txt", "terms");
    // Takes every permission away, so that the file exists but cannot be opened by an ordinary
    // user.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    const bool lockWorks = !QFile(locked).open(QIODevice::ReadOnly); // root reads anything

    struct Case {
        QString path;
        int32_t number;
    };
    // The first file is never written, so it is not found. The second path is the directory
    // itself, which exists but cannot be read as a file and so gives the access error.
    std::vector<Case> cases = {
        {dir.filePath("license.txt"), CxErr::FileNotFound},
        {dir.path(), CxErr::PathFileAccessError},
    };
    if (lockWorks)
        cases.push_back({locked, CxErr::PathFileAccessError});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        LicenseAgreementFrm window;
        try {
            window.SetLicenseAgreementFile(c.path);
            ADD_FAILURE() << "no error raised";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Description(), CxError::StandardDescription(c.number));
        }
        // A failed load leaves the window with no text, so nothing is there that could be taken
        // for the terms.
        EXPECT_EQ(window.AgreementText(), "");
    }
}

TEST(LicenceAgreement, OnlyAcceptingRecordsTheAgreement)
{
    QTemporaryDir dir;
    const QString path = write(dir, "license.txt", "Terms");
    struct Case {
        const char *answer;
        bool accepted;
    };
    // Four ways to leave the window, of which only the first counts as consent.
    const Case cases[] = {{"accept", true}, {"decline", false}, {"close", false}, {"escape", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        // Each answer gets settings of its own, or the acceptance of the first pass would still be
        // found in the later ones.
        CommonTest::SettingsSandbox settings;
        LicenseAgreementFrm window;
        window.SetLicenseAgreementFile(path);
        const std::string answer = c.answer;
        // The answer is queued first, because IsAcceptance() below shows the window and returns
        // only when it has been answered.
        whenModal([answer](LicenseAgreementFrm *shown) {
            if (answer == "accept")
                shown->AcceptButton()->click();
            else if (answer == "decline")
                shown->DeclineButton()->click();
            else if (answer == "close")
                shown->close();
            else
                QTest::keyClick(shown, Qt::Key_Escape);
        });
        EXPECT_EQ(window.IsAcceptance(), c.accepted);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(MainModule::HasAgreedToLicence(), c.accepted);
        // After the other three answers the record is still absent: declining writes nothing, not
        // even "False".
        EXPECT_EQ(storedRecord(), c.accepted ? "True" : "absent");
    }
}
