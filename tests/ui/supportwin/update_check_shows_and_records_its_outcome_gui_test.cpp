// The update check: what the window says for each answer of the service, when
// the date of the last check is stored, and that a failed check changes nothing
// but the text.
#include "tests/common/CommonTestSupport.h"

#include "support/UpdateServiceFrm.h"

#include <QDate>

namespace {

// Installs a service for the scope.
class UseService {
public:
    explicit UseService(UpdateServiceFrm::Service service) : previous_(UpdateServiceFrm::SetService(std::move(service))) {}
    ~UseService() { UpdateServiceFrm::SetService(previous_); }

private:
    UpdateServiceFrm::Service previous_;
};

UpdateServiceFrm::Service answering(bool newer)
{
    return [newer](int, QString &) { return std::optional<bool>(newer); };
}

UpdateServiceFrm::Service failingWith(const QString &error)
{
    return [error](int, QString &out) {
        out = error;
        return std::optional<bool>();
    };
}

QString lastChecked()
{
    return Win32API::ReadSetting("UpdateService", "LastCheckedDate", Variant(QString("never")),
                                 Win32API::SettingType::Text);
}

const QString kToday = QDate::currentDate().toString(Qt::ISODate);

} // namespace

TEST(UpdateCheck, AFreshWindowKnowsOfNoUpdateAndShowsNothing)
{
    CommonTest::SettingsSandbox settings;
    UpdateServiceFrm window;
    EXPECT_FALSE(window.IsUpdateAvailable());
    EXPECT_EQ(window.OutcomeText(), "");
    EXPECT_EQ(lastChecked(), "never");
}

TEST(UpdateCheck, AnAnswerIsShownAndTodayIsStored)
{
    struct Case {
        const char *program;
        bool newer;
        const char *shown;
    };
    const Case cases[] = {
        {"cibolux", false, "This version of Cibolux is up to date."},
        {"cibolux", true, "A new release of Cibolux is available."},
        {"mv", false, "This version of Menuvo is up to date."},
        {"mv", true, "A new release of Menuvo is available."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.shown);
        CommonTest::SettingsSandbox settings;
        CommonTest::RunAs program(c.program);
        Win32API::WriteSetting("UpdateService", "LastCheckedDate", Variant(QString("2001-02-03")));
        UseService service(answering(c.newer));
        UpdateServiceFrm window;
        const int checksBefore = UpdateServiceFrm::ChecksMade();
        window.CheckForUpdate(5);
        EXPECT_EQ(UpdateServiceFrm::ChecksMade(), checksBefore + 1);
        EXPECT_EQ(window.OutcomeText(), c.shown);
        EXPECT_EQ(window.IsUpdateAvailable(), c.newer);
        EXPECT_EQ(lastChecked(), kToday);
    }
}

TEST(UpdateCheck, AFailedCheckKeepsTheLastAnswerAndTheDate)
{
    CommonTest::SettingsSandbox settings;
    UpdateServiceFrm window;
    {
        UseService service(answering(true));
        window.CheckForUpdate(10);
    }
    ASSERT_TRUE(window.IsUpdateAvailable());
    Win32API::WriteSetting("UpdateService", "LastCheckedDate", Variant(QString("2001-02-03")));

    int timeoutSeen = 0;
    UseService service([&timeoutSeen](int timeout, QString &error) {
        timeoutSeen = timeout;
        error = "The Cibolux update server did not answer.";
        return std::optional<bool>();
    });
    window.CheckForUpdate(10);
    EXPECT_EQ(timeoutSeen, 10);
    EXPECT_TRUE(window.IsUpdateAvailable());
    EXPECT_EQ(lastChecked(), "2001-02-03");
    EXPECT_EQ(window.OutcomeText(),
              "Unable to determine if an update is available.\n\nThe Cibolux update server did not answer.");
}

TEST(UpdateCheck, AServiceThatRaisesCountsAsAFailure)
{
    CommonTest::SettingsSandbox settings;
    CommonTest::RunAs menuvo("mv");
    UseService service([](int, QString &) -> std::optional<bool> {
        throw CxError(CxErr::PermissionDenied, "Cibolux may not reach the network");
    });
    UpdateServiceFrm window;
    window.CheckForUpdate(5);
    EXPECT_FALSE(window.IsUpdateAvailable());
    EXPECT_EQ(lastChecked(), "never");
    EXPECT_EQ(window.OutcomeText(),
              "Unable to determine if an update is available.\n\nMenuvo may not reach the network");
}

// No update server is set up: the built-in service claims no check it did not make.
TEST(UpdateCheck, SettingNoServiceBringsBackTheBuiltInOneWhichRecordsNoCheck)
{
    CommonTest::SettingsSandbox settings;
    const UpdateServiceFrm::Service original = UpdateServiceFrm::SetService(failingWith("down"));
    UpdateServiceFrm::SetService({});
    UpdateServiceFrm window;
    window.CheckForUpdate(5);
    EXPECT_FALSE(window.IsUpdateAvailable());
    EXPECT_EQ(lastChecked(), "never");
    EXPECT_EQ(window.OutcomeText(), "Unable to determine if an update is available.\n\n"
                                    "No update service is set up for this copy of Cibolux.");
    UpdateServiceFrm::SetService(original);
}
