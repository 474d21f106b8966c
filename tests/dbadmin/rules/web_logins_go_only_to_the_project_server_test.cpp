// Which login a web database request receives without a dialog: the project name
// of an address, the project server's own address, the run's last login and the
// credentials stored for a project on the configured server.
#include "dbadmin/rules/WebLoginRules.h"

#include <gtest/gtest.h>

using namespace WebLogin;

namespace {

const QString kHost = QStringLiteral("projects.example.org");

} // namespace

TEST(WebLoginProjectName, IsTheLastPieceOfTheAddress)
{
    struct Case {
        QString address, project;
    };
    const Case cases[] = {
        {"https://projects.example.org/Projects/Study/", "Study"},
        {"https://projects.example.org/Projects/Study", "Study"},
        {"Study", "Study"},
        {"Study/", "Study"},
        // Only one closing "/" is dropped.
        {"https://h/Projects/Study//", ""},
        {"", ""},
        {"/", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProjectNameOf(c.address), c.project) << c.address.toStdString();
}

TEST(WebLoginProjectServer, IsABareHostFromTheSetting)
{
    struct Case {
        QString setting, host;
    };
    const Case cases[] = {
        {"projects.example.org", "projects.example.org"},
        {"  Projects.Example.ORG ", "projects.example.org"},
        {"projects.example.org:8443", "projects.example.org:8443"},
        {"", ""},
        {"https://projects.example.org/", ""},
        {"projects.example.org/Projects", ""},
        {"user@projects.example.org", ""},
        {"bad host", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ConfiguredHost(c.setting), c.host) << c.setting.toStdString();
    EXPECT_EQ(ProjectAddress(kHost, "Study"), "https://projects.example.org/Projects/Study/");
}

TEST(WebLoginStoredCredentials, GoOnlyToTheProjectsOwnAddressOnTheServer)
{
    struct Case {
        QString address;
        bool handedOver;
    };
    const Case cases[] = {
        {"https://projects.example.org/Projects/P/", true},
        {"https://projects.example.org/Projects/P", true},
        {"HTTPS://Projects.Example.org/Projects/P/", true},
        // Anything else that ends in the project's name gets the dialog.
        {"https://elsewhere.example.net/Projects/P/", false},
        {"https://elsewhere.example.net/P", false},
        {"http://projects.example.org/Projects/P/", false},
        {"https://projects.example.org.elsewhere.net/Projects/P/", false},
        {"https://projects.example.org/Other/P/", false},
        {"https://projects.example.org/Projects/p/", false},
        {"P", false},
        {"", false},
    };
    // Project P's stored credentials.
    for (const Case &c : cases)
        EXPECT_EQ(IsAnsweredFromStore(c.address, kHost, "P", "ann", "secret", 0), c.handedOver)
            << c.address.toStdString();
    const QString own = ProjectAddress(kHost, "P");
    EXPECT_FALSE(IsAnsweredFromStore(own, kHost, "P", "ann", "secret", 1)) << "a failed attempt asks";
    EXPECT_FALSE(IsAnsweredFromStore(own, kHost, "P", "ann", "", 0)) << "no stored password";
    EXPECT_FALSE(IsAnsweredFromStore(own, kHost, "P", "", "secret", 0)) << "no stored user name";
    EXPECT_FALSE(IsAnsweredFromStore(own, "", "P", "ann", "secret", 0)) << "no server configured";
}

TEST(WebLoginStoredCredentials, AreKeptPerServerAndProject)
{
    EXPECT_EQ(StoredCredentialsSection(kHost, "Study"), "General\\Authenication\\projects.example.org\\Study");
    EXPECT_NE(StoredCredentialsSection(kHost, "Study"), StoredCredentialsSection("other.example.org", "Study"));
    // A typed "\" or "/" stays inside the project's own section.
    EXPECT_EQ(StoredCredentialsSection(kHost, "A\\B/C").count('\\'), 3);
}

TEST(WebLoginMemory, AnswersAFirstRequestForTheLastAddressOrNone)
{
    const QString last = ProjectAddress(kHost, "P");
    struct Case {
        QString lastUrl, address;
        int32_t failed;
        bool answered;
    };
    const Case cases[] = {
        {last, last, 0, true},
        {last, "", 0, true},
        {last, last, 1, false},
        {last, ProjectAddress(kHost, "Q"), 0, false},
        // Exact comparison.
        {last, last.toUpper(), 0, false},
        {"", "", 0, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsAnsweredFromMemory(c.lastUrl, c.address, c.failed), c.answered)
            << c.lastUrl.toStdString() << " / " << c.address.toStdString() << " / " << c.failed;
}

TEST(WebLoginDialog, TakesItsProjectFromTheRequestThenTheLastLoginThenTheSetting)
{
    struct Case {
        QString address, lastUrl, setting, source;
    };
    const Case cases[] = {
        {"https://h/Projects/A/", "https://h/Projects/B/", "https://h/Projects/C/", "https://h/Projects/A/"},
        {"", "https://h/Projects/B/", "https://h/Projects/C/", "https://h/Projects/B/"},
        {"", "", "https://h/Projects/C/", "https://h/Projects/C/"},
        {"", "", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProjectNameSource(c.address, c.lastUrl, c.setting), c.source);
}
