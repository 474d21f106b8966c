// How the web database window answers its client's login requests: from the
// run's last login, from what is stored for the project on the configured
// project server, or through the login dialog; and that a password is never
// handed to another server and never written in the clear.
#include "tests/dbadmin/WebLoginFixture.h"

using namespace WebLoginTest;

namespace {

// The full form of project P's address: https, the project server's host, "/Projects/", the
// project and a closing slash. The tests compare against it literally.
const QString kOwnAddress = QStringLiteral("https://projects.example.org/Projects/P/");

} // namespace

TEST_F(WebDatabaseLogin, ADialogLoginIsRememberedForTheRunAndGoesToTheServersAddress)
{
    // The script lists the addresses for which the client asks for a login, here just the bare
    // project name.
    auto script = Script({"P"});
    auto form = Form(script);
    form->OpenDb("Web.CXZ");
    ASSERT_EQ(user_.shown.size(), 1u);
    EXPECT_EQ(user_.shown[0].url, "P");
    EXPECT_TRUE(user_.shown[0].urlReadOnly);
    EXPECT_TRUE(user_.shown[0].remember) << "RememberMe starts ticked";
    ASSERT_EQ(script->handed.size(), 1u);
    // The address is rebuilt from the project server and the project.
    EXPECT_EQ(script->handed[0].address, kOwnAddress);
    EXPECT_EQ(script->handed[0].userName, "quetzal");
    EXPECT_EQ(script->handed[0].password, "s3cret!");
    // The last login is read through a static function, so it belongs to the run and not to one
    // form. The address is also written to the settings.
    EXPECT_EQ(CXZDatabaseFrm::LastServerURL(), kOwnAddress);
    EXPECT_EQ(Setting("General\\Authenication", "LastURL"), kOwnAddress);

    // The same address, or none, with no failed attempt: from memory, no dialog.
    for (const QString &address : {kOwnAddress, QString()}) {
        auto again = Script({address});
        auto second = Form(again);
        second->OpenDb("Web.CXZ");
        ASSERT_EQ(again->handed.size(), 1u);
        // A request with an empty address is answered with the remembered one, so the client still
        // gets a full address.
        EXPECT_EQ(again->handed[0].address, kOwnAddress);
        EXPECT_EQ(again->handed[0].password, "s3cret!");
    }
    // The count is still 1 after two more logins, so neither of them opened the dialog.
    EXPECT_EQ(user_.shown.size(), 1u);
}

TEST_F(WebDatabaseLogin, AFailedAttemptShowsTheDialogSayingSo)
{
    auto script = Script({"P"});
    auto form = Form(script);
    // This first login fills the run's memory with "s3cret!", the password the next client will
    // refuse.
    form->OpenDb("Web.CXZ");
    ASSERT_EQ(user_.shown.size(), 1u);
    EXPECT_EQ(user_.shown[0].message, "");

    // The server now refuses the remembered password once.
    auto refused = Script({kOwnAddress}, "quetzal", "n3w");
    user_.password = "n3w";
    auto second = Form(refused);
    second->OpenDb("Web.CXZ");
    // Two answers but one new dialog: the first request gets "s3cret!" from memory and is refused;
    // the repeated request may not use the memory again, so the user is asked and gives "n3w".
    ASSERT_EQ(refused->handed.size(), 2u);
    EXPECT_EQ(refused->handed[0].password, "s3cret!") << "first from memory";
    ASSERT_EQ(user_.shown.size(), 2u);
    EXPECT_EQ(user_.shown[1].message, "Invalid username or password");
    EXPECT_EQ(refused->handed[1].password, "n3w");
}

TEST_F(WebDatabaseLogin, StoredCredentialsReachOnlyTheConfiguredServersAddressUnasked)
{
    // A remembered login stores the project's credentials.
    auto first = Script({"P"});
    // The form is a temporary and gone at the end of this statement, so whatever is used later
    // must come from the run's memory or the settings.
    Form(first)->OpenDb("Web.CXZ");
    // Emptying the run's memory leaves the settings as the only source for an answer without a
    // dialog.
    CXZDatabaseFrm::ForgetLastLogin();
    ASSERT_EQ(user_.shown.size(), 1u);

    auto own = Script({kOwnAddress});
    Form(own)->OpenDb("Web.CXZ");
    ASSERT_EQ(own->handed.size(), 1u);
    EXPECT_EQ(own->handed[0].password, "s3cret!");
    EXPECT_EQ(user_.shown.size(), 1u) << "answered from the settings";

    // Addresses that only end in the project's name: the dialog, with no password.
    const QStringList others = {"https://elsewhere.example.net/Projects/P/", "https://elsewhere.example.net/P",
                                "http://projects.example.org/Projects/P/", "P"};
    // Cancelling each dialog keeps a round from storing a new login, so every address meets the
    // same stored credentials.
    user_.cancel = true;
    for (const QString &address : others) {
        // A login still in memory could answer instead of the settings and hide what this loop
        // checks.
        CXZDatabaseFrm::ForgetLastLogin();
        const size_t before = user_.shown.size();
        auto other = Script({address});
        Form(other)->OpenDb("Web.CXZ");
        ASSERT_EQ(user_.shown.size(), before + 1) << address.toStdString();
        EXPECT_EQ(user_.shown.back().password, "") << address.toStdString();
        // The stored name is offered as a starting value and only the password is held back. This
        // holds even for "P", which names no server at all.
        EXPECT_EQ(user_.shown.back().userName, "quetzal") << address.toStdString();
        ASSERT_EQ(other->handed.size(), 1u);
        EXPECT_TRUE(other->handed[0].cancel);
        EXPECT_EQ(other->handed[0].password, "") << address.toStdString();
    }
}

TEST_F(WebDatabaseLogin, StoredCredentialsBelongToTheServerTheyWereGivenFor)
{
    Form(Script({"P"}))->OpenDb("Web.CXZ");
    CXZDatabaseFrm::ForgetLastLogin();
    // The project server changes: P there is another project.
    Win32API::WriteSetting("General\\Authenication", "ProjectServerHost", Variant(QString("other.example.org")));
    user_.cancel = true;
    auto moved = Script({"https://other.example.org/Projects/P/"});
    Form(moved)->OpenDb("Web.CXZ");
    ASSERT_EQ(user_.shown.size(), 2u);
    // Here the name is withheld too, unlike with a foreign address: the stored entry was made for
    // the former host, and P on the new host must not inherit it.
    EXPECT_EQ(user_.shown[1].userName, "");
    EXPECT_EQ(user_.shown[1].password, "");
    EXPECT_EQ(moved->handed[0].password, "");
}

TEST_F(WebDatabaseLogin, WithoutAProjectServerEveryRequestIsCancelled)
{
    Win32API::WriteSetting("General\\Authenication", "ProjectServerHost", Variant(QString()));
    auto script = Script({kOwnAddress});
    Form(script)->OpenDb("Web.CXZ");
    // With no host configured the user is not asked, yet the request still gets one answer, a
    // cancel with an empty password, so the client is not left without a reply.
    EXPECT_TRUE(user_.shown.empty());
    ASSERT_EQ(script->handed.size(), 1u);
    EXPECT_TRUE(script->handed[0].cancel);
    EXPECT_EQ(script->handed[0].password, "");
}

TEST_F(WebDatabaseLogin, TheSettingsNeverHoldTheNameOrPasswordInTheClear)
{
    // The order matters: the first round stores a name and a password, and the second has to
    // remove them. Reversed, the final count of 0 would not show that old entries are dropped.
    for (bool remember : {true, false}) {
        CXZDatabaseFrm::ForgetLastLogin();
        user_.remember = remember;
        Form(Script({"P"}))->OpenDb("Web.CXZ");
        const QByteArray files = SettingsFiles();
        // An empty byte array contains nothing, so without this check the two searches below would
        // pass even if no settings had been read.
        EXPECT_FALSE(files.isEmpty());
        EXPECT_FALSE(files.contains("s3cret!")) << remember;
        EXPECT_FALSE(files.contains("quetzal")) << remember;
        const QString storedName = Setting(ProjectSection("P"), "UserName");
        const QString storedPassword = Setting(ProjectSection("P"), "PassWord");
        if (remember) {
            // Name and password are protected separately, which makes two. The settings hold only
            // handles, and Unprotect turns each back into its text.
            EXPECT_EQ(secrets_->Count(), 2);
            EXPECT_EQ(secrets_->Unprotect(storedName), "quetzal");
            EXPECT_EQ(secrets_->Unprotect(storedPassword), "s3cret!");
        } else {
            // "Remember" off leaves no handle, and the store forgets the old ones:
            // the run's own login never reaches the keychain.
            EXPECT_EQ(storedName, "");
            EXPECT_EQ(storedPassword, "");
            EXPECT_EQ(secrets_->Count(), 0);
        }
    }
}

TEST_F(WebDatabaseLogin, ACancelledDialogStoresNothingAndRestartsTheBar)
{
    user_.cancel = true;
    auto script = Script({"P"});
    // Holding the client after the login leaves time to look at the bar before the operation ends.
    script->waitForTest = true;
    FakeServerClient *client = nullptr;
    auto form = Form(script, &client);
    int barAfterLogin = -1;
    bool timerOn = false;
    // The look comes at 150 ms, before a full 200 ms tick, so a bar that started again shows 0, or
    // 3 at most.
    QTimer::singleShot(150, [&] {
        barAfterLogin = form->ProgressBar()->value();
        timerOn = form->ProgressTimer()->isActive();
        client->Complete();
    });
    form->OpenDb("Web.CXZ");
    ASSERT_EQ(user_.shown.size(), 1u);
    EXPECT_TRUE(script->handed[0].cancel);
    // A cancelled login leaves no address behind, neither in the run's memory nor in the settings.
    EXPECT_EQ(CXZDatabaseFrm::LastServerURL(), "");
    EXPECT_EQ(Setting("General\\Authenication", "LastURL"), "");
    EXPECT_EQ(Setting(ProjectSection("P"), "UserName"), "");
    EXPECT_EQ(secrets_->Count(), 0);
    EXPECT_LE(barAfterLogin, 3);
    // This check also proves that the callback ran: the initial -1 would pass the limit above, but
    // the initial false fails here.
    EXPECT_TRUE(timerOn);
}

TEST_F(WebDatabaseLogin, OnlyAFailedCreateEmptiesTheRemembered)
{
    // One login fills the memory for all the cases, and none of them logs in again because their
    // scripts ask for no address.
    Form(Script({"P"}))->OpenDb("Web.CXZ");
    ASSERT_EQ(CXZDatabaseFrm::LastServerURL(), kOwnAddress);
    struct Case {
        const char *operation;
        int32_t errorCode;
        bool kept;
    };
    // The failed create has to come last. It empties the memory, and the cases that expect it to
    // be kept would fail after it.
    const Case cases[] = {{"open", 7, true}, {"save", 7, true}, {"create", 0, true}, {"create", 7, false}};
    for (const Case &c : cases) {
        auto script = Script();
        script->errorCode = c.errorCode;
        script->errorMessage = c.errorCode ? "The server is busy." : "";
        auto form = Form(script);
        const QString op = QString::fromLatin1(c.operation);
        if (op == "open")
            form->OpenDb("Web.CXZ");
        else if (op == "save")
            form->Save("Study");
        else
            form->CreateDB();
        // The outcome is checked for every case, so a kept login cannot come from an operation
        // that never reported its error.
        EXPECT_EQ(form->errorcode(), c.errorCode) << c.operation;
        EXPECT_EQ(form->ErrorMessage(), c.errorCode ? "The server is busy." : "") << c.operation;
        // The two sides are opposites of "kept": for a failed open the address is not empty and
        // both are false, for a failed create both are true.
        EXPECT_EQ(CXZDatabaseFrm::LastServerURL().isEmpty(), !c.kept) << c.operation << " " << c.errorCode;
    }
}
