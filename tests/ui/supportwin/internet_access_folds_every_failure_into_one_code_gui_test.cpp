// Internet access: the status line read from a header block, and one fetch
// through the transfer control ending in one code and one message for every
// way it can fail, with the text received kept even then.
#include "tests/common/CommonTestSupport.h"
#include "UpdateServiceFixtures.h"

#include "common/WebAddresses.h"
#include "support/CxINET.h"
#include "support/UpdateReply.h"

#include <QTest>

namespace internet_access_folds_every_failure {
namespace {

using namespace UpdateServiceTest;

// The parser takes the first line of a header block and always sets both results. On success they
// are the code and the reason, which may be empty; otherwise the code is 0 and the text says why.
TEST(StatusLine, GivesTheCodeAndTheReasonOrSaysWhyNot)
{
    struct Case {
        QString block;
        int16_t status;
        QString text;
    };
    // The rows fall into three groups. Blocks that are empty or all blanks give the -121 text.
    // Lines whose second word is no usable number are quoted in the message, without the headers
    // that follow. The rest give a code: 70000 is refused because a signed 16-bit value ends at
    // 32767, while 0200 is read as decimal 200.
    const Case cases[] = {
        {"HTTP/1.1 200", 200, ""},
        {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n", 200, "OK"},
        {"HTTP/1.1 503 Service Unavailable\r\nRetry-After: 5\r\n", 503, "Service Unavailable"},
        {"HTTP/1.1 404 Not Found", 404, "Not Found"},
        {"", 0, "Unknown status -121"},
        {"     ", 0, "Unknown status -121"},
        {"HTTP/1.1 OK 200\r\nServer: x\r\n", 0, "Unknown status code: HTTP/1.1 OK 200"},
        {"HTTP/1.1", 0, "Unknown status code: HTTP/1.1"},
        // Two blanks make an empty second word.
        {"HTTP/1.1  200 OK", 0, "Unknown status code: HTTP/1.1  200 OK"},
        // A code beyond 16 bits is no status the caller can hold.
        {"HTTP/1.1 70000 Big", 0, "Unknown status code: HTTP/1.1 70000 Big"},
        {"HTTP/1.1 0200 OK", 200, "OK"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.block.toStdString());
        // Both results start with values that no row expects, so a result the parser left
        // untouched would show up.
        int16_t status = -1;
        QString text = QStringLiteral("stale");
        Internet::ParseStatusLine(c.block, status, text);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(text, c.text);
    }
}

// One fetch over a scripted control for each way a transfer can end.
TEST(InternetAccess, EveryEndOfAFetchHasItsCodeAndMessage)
{
    // The script says what the control will do, and the other fields are what CxINET must report
    // afterwards. Fields a row does not set in its script keep their defaults.
    struct Case {
        const char *name;
        Script script;
        int16_t errCode;
        QString errMsg;
        int16_t status;
        QString statusMsg;
        QString returned;
    };
    // What was received decides the code. Nothing at all gives 1092 even after a transfer error or
    // a time-out. A control that cannot be used keeps its own number with -132 added to the text.
    // A failure after the response began gives the negated response code, so 2 becomes -2. Any
    // status but 200 gives 1091 with the reason as message. For 200 the reason is dropped, and
    // both messages stay empty.
    const Case cases[] = {
        {"status 200 with content", {.content = "CurrentBuild=1", .headers = "HTTP/1.1 200 OK\r\n"}, 0, "", 200, "",
         "CurrentBuild=1"},
        {"status 200 without a reason", {.headers = "HTTP/1.1 200"}, 0, "", 200, "", ""},
        {"content with no header block", {.content = "plain"}, 0, "", 0, "", "plain"},
        {"nothing at all", {}, 1092, "Cannot connect (2233)", 0, "", ""},
        {"a transfer failure, nothing received",
         {.fetchError = Internet::kErrTransferFailed, .fetchErrorText = "refused"}, 1092, "Cannot connect (2233)", 0,
         "", ""},
        {"a time-out, nothing received", {.fetchError = Internet::kErrRequestTimedOut}, 1092,
         "Cannot connect (2233)", 0, "", ""},
        {"the control cannot be used", {.fetchError = 429, .fetchErrorText = "No control"}, 429, "No control-132", 0, "",
         ""},
        {"a failure after the response began",
         {.content = "Current", .headers = "HTTP/1.1 200 OK\r\n", .responseCode = 2, .responseInfo = "Connection closed"},
         -2, "Connection closed", 0, "", "Current"},
        {"the headers cannot be read",
         {.content = "text", .headerError = 5, .headerErrorText = "Invalid procedure call"}, 5,
         "Invalid procedure call (-65)", 0, "", "text"},
        {"a header error beyond 16 bits counts as none",
         {.content = "text", .headers = "HTTP/1.1 200 OK\r\n", .headerError = 40000}, 0, "", 0, "", "text"},
        {"a status of two words",
         {.content = "busy", .headers = "HTTP/1.1 503 Service Unavailable\r\n"}, 1091, "Service Unavailable", 503,
         "Service Unavailable", "busy"},
        {"a header block of blanks", {.content = "x", .headers = "   "}, 1091, "Unknown status -121", 0,
         "Unknown status -121", "x"},
        {"a status that is no number", {.headers = "HTTP/1.1 OK fine\r\n"}, 1091,
         "Unknown status code: HTTP/1.1 OK fine", 0, "Unknown status code: HTTP/1.1 OK fine", ""},
        {"a redirect is the answer", {.headers = "HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n"}, 1091, "Found", 302,
         "Found", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The control gets a copy of the row's script, since the table is constant and the script
        // also collects what the control was asked to do. Sharing it lets the test read those
        // records afterwards.
        auto script = std::make_shared<Script>(c.script);
        ScriptedTransfer control(script);
        CxINET inet;
        // CxINET is given a plain pointer, so the control is declared before it and outlives it.
        inet.Init(&control);
        inet.SetRequestTimeOut(7);
        const QString returned = inet.OpenURL(QStringLiteral("http://updates.example/CurrentVersion.TXT"));
        // The text is compared for failures too: the 503 row still returns "busy".
        EXPECT_EQ(returned, c.returned);
        EXPECT_EQ(inet.ErrCode(), c.errCode);
        EXPECT_EQ(inet.ErrMsg(), c.errMsg);
        EXPECT_EQ(inet.Status(), c.status);
        EXPECT_EQ(inet.StatusMsg(), c.statusMsg);
        // Exactly one address means the fetch was made once and not tried again.
        ASSERT_EQ(script->addresses, QStringList{QStringLiteral("http://updates.example/CurrentVersion.TXT")});
        EXPECT_EQ(script->timeouts, QList<int>{7});
        EXPECT_EQ(inet.RequestTimeOut(), 7);
        EXPECT_EQ(control.Access(), InternetTransfer::AccessType::SystemDefault);
        // A fetch must cancel when it ends in an error other than 1092, and must not when it
        // succeeds or nothing was received. The 503 row ends at 1091, so at least one cancel is
        // expected, while the time-out row ends at 1092 and expects none.
        EXPECT_EQ(script->cancels > 0, c.errCode != 0 && c.errCode != 1092) << "a failed fetch leaves the control idle";
    }
}

// The scheme is compared from the first character and with case, so capitals or a leading blank
// leave the protocol at its default.
TEST(InternetAccess, OnlyALowerCaseHttpsSchemeSetsTheHttpsProtocol)
{
    const std::pair<QString, InternetTransfer::Protocol> cases[] = {
        {"https://updates.example/a", InternetTransfer::Protocol::Https},
        {"HTTPS://updates.example/a", InternetTransfer::Protocol::Default},
        {"http://updates.example/a", InternetTransfer::Protocol::Default},
        {" https://updates.example/a", InternetTransfer::Protocol::Default},
    };
    for (const auto &[address, protocol] : cases) {
        SCOPED_TRACE(address.toStdString());
        auto script = std::make_shared<Script>(Script{.headers = "HTTP/1.1 200 OK"});
        ScriptedTransfer control(script);
        CxINET inet;
        inet.Init(&control);
        inet.OpenURL(address);
        // Fatal, since the next line reads the first entry.
        ASSERT_EQ(script->protocols.size(), 1);
        EXPECT_EQ(script->protocols[0], protocol);
    }
}

// <producturl> is a known macro and is replaced by the product address. <svc> is not known, so it
// stays in the address as written and causes no failure.
TEST(InternetAccess, AddressMacrosAreExpandedAndAStrayAngleBracketIsPassedOn)
{
    auto script = std::make_shared<Script>(Script{.headers = "HTTP/1.1 200 OK"});
    ScriptedTransfer control(script);
    CxINET inet;
    inet.Init(&control);
    inet.OpenURL(QStringLiteral("<producturl>/CurrentVersion.TXT"));
    inet.OpenURL(QStringLiteral("http://updates.example/<svc>/CurrentVersion.TXT"));
    // The script gathers the addresses of both fetches in order, so one comparison covers the two.
    EXPECT_EQ(script->addresses, QStringList({GlobalX::ProductUrl() + QStringLiteral("/CurrentVersion.TXT"),
                                              QStringLiteral("http://updates.example/<svc>/CurrentVersion.TXT")}));
}

// A header request starts by clearing the code and message of the last call, so a caller who needs
// those of a fetch must read them before asking for a header.
TEST(InternetAccess, GetHeaderClearsTheLastFailureAndRecordsItsOwn)
{
    auto script = std::make_shared<Script>();
    ScriptedTransfer control(script);
    CxINET inet;
    inet.Init(&control);
    inet.OpenURL(QStringLiteral("http://updates.example/"));
    // The empty script ends in 1092, which leaves a failure for the next call to clear.
    ASSERT_EQ(inet.ErrCode(), 1092);
    EXPECT_EQ(inet.GetHeader(QStringLiteral("Server")), QString());
    EXPECT_EQ(inet.ErrCode(), 0);
    EXPECT_EQ(inet.ErrMsg(), QString());
    // 35000 is above 32767, the largest value a signed 16-bit code can hold. The code therefore
    // stays 0 while the message is still kept, so a code of 0 alone does not prove that the header
    // was read.
    script->headerError = 35000;
    script->headerErrorText = QStringLiteral("Too big to hold");
    EXPECT_EQ(inet.GetHeader(QStringLiteral("Server")), QString());
    EXPECT_EQ(inet.ErrCode(), 0) << "a number beyond 16 bits is not stored";
    EXPECT_EQ(inet.ErrMsg(), QStringLiteral("Too big to hold"));
}

TEST(InternetAccess, AControlNotSetIsAnAssertion)
{
    // The report is expected here and checked by its signature at the end. Without a control
    // OpenURL returns an empty string and the test goes on.
    CommonTest::ExpectReports reports;
    CxINET inet;
    EXPECT_EQ(inet.OpenURL(QStringLiteral("http://updates.example/")), QString());
    inet.SetRequestTimeOut(5);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-CXI9283983"))) << reports.Signatures().join(',').toStdString();
}

// The harness's control: a test that does not serve HTTP itself reaches no network.
TEST(InternetAccess, TestsGetAControlThatFailsAtOnce)
{
    // Make() is where the harness puts its own control in place of the real one. The tests further
    // down build a NetworkTransfer directly and so do use sockets.
    std::unique_ptr<InternetTransfer> control = NetworkTransfer::Make();
    CxINET inet;
    inet.Init(control.get());
    inet.OpenURL(QStringLiteral("http://127.0.0.1:9/"));
    EXPECT_EQ(inet.ErrCode(), Internet::kErrTransferUnavailable);
    // The -132 ending is the one the table above shows for a control that cannot be used.
    EXPECT_EQ(inet.ErrMsg(), TestSupport::RefusedNetworkText() + QStringLiteral("-132"));
}

// The real control against a server of the test's own.
class RealTransfer : public ::testing::Test {
protected:
    // Sets up the control and the time-out on each call, so a test can fetch several times with
    // the same objects. The errors of the last fetch are then read from inet_.
    QString Fetch(const QString &address, int16_t timeout = 5)
    {
        inet_.Init(&control_);
        inet_.SetRequestTimeOut(timeout);
        return inet_.OpenURL(address);
    }
    // Destroyed in reverse order: inet_ goes before the control it points to, and the server goes
    // last.
    TestUpdateServer server_;
    NetworkTransfer control_;
    CxINET inet_;
};

TEST_F(RealTransfer, ANotFoundPageEndsAt1091WithItsReasonAndItsText)
{
    ASSERT_TRUE(server_.Listening());
    // An error page has a body of its own, and the fetch returns that text along with the failure
    // code.
    server_.Answer(404, "Not Found", "<html><body>No such file</body></html>", "text/html");
    const QString page = Fetch(server_.Base() + QStringLiteral("/svc/CurrentVersion.TXT"));
    EXPECT_EQ(page, QStringLiteral("<html><body>No such file</body></html>"));
    EXPECT_EQ(inet_.ErrCode(), 1091);
    EXPECT_EQ(inet_.ErrMsg(), QStringLiteral("Not Found"));
    EXPECT_EQ(inet_.Status(), 404);
    EXPECT_EQ(inet_.StatusMsg(), QStringLiteral("Not Found"));
    EXPECT_EQ(server_.Requests(), QStringList{QStringLiteral("GET /svc/CurrentVersion.TXT HTTP/1.1")});
}

TEST_F(RealTransfer, TheHeaderBlockBeginsWithTheStatusLineAndHoldsEveryHeader)
{
    // The answer is written out in full so that the header block is known exactly. Content-Length
    // is 14, the length of "CurrentBuild=1".
    server_.Answer("HTTP/1.1 200 OK\r\nContent-Length: 14\r\nX-Build: 2562\r\nConnection: close\r\n\r\nCurrentBuild=1");
    EXPECT_EQ(Fetch(server_.Base() + QStringLiteral("/a")), QStringLiteral("CurrentBuild=1"));
    EXPECT_EQ(inet_.ErrCode(), 0);
    EXPECT_EQ(inet_.Status(), 200);
    // An empty name asks the control for the whole block, status line included, instead of one
    // header.
    const QString block = control_.GetHeader(QString());
    EXPECT_TRUE(block.startsWith(QStringLiteral("HTTP/1.1 200 OK\r\n"))) << block.toStdString();
    EXPECT_TRUE(block.contains(QStringLiteral("X-Build: 2562\r\n"))) << block.toStdString();
    // The server wrote X-Build and the request says x-build: header names are matched without
    // regard to case.
    EXPECT_EQ(inet_.GetHeader(QStringLiteral("x-build")), QStringLiteral("2562"));
}

TEST_F(RealTransfer, NothingReceivedEndsAt1092)
{
    // Each of these ends without a single byte received, so the caller sees the same code and text
    // whether the connection was refused, timed out or never tried.
    struct Case {
        const char *name;
        QString address;
    };
    // The server takes the request but sends nothing back, which leaves the time-out as the only
    // way for that fetch to end.
    server_.KeepSilent();
    const Case cases[] = {
        {"a refused connection", RefusingBase() + QStringLiteral("/a")},
        {"slower than the time-out", server_.Base() + QStringLiteral("/a")},
        {"an address that is not http", QStringLiteral("file:///etc/hostname")},
        {"no address at all", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer clock;
        clock.start();
        // The time-out is 1 second here, which keeps the silent case short.
        EXPECT_EQ(Fetch(c.address, 1), QString());
        EXPECT_EQ(inet_.ErrCode(), 1092);
        EXPECT_EQ(inet_.ErrMsg(), QStringLiteral("Cannot connect (2233)"));
        EXPECT_EQ(inet_.Status(), 0);
        // The limit lies well above the 1 second asked for, to leave room for a slow machine, and
        // still shows that the wait ends.
        EXPECT_LT(clock.elapsed(), 4000) << "the time-out ends the wait";
        EXPECT_FALSE(control_.StillExecuting());
    }
    // Only the silent case reaches this server. The other addresses point elsewhere or are not
    // fetched at all.
    EXPECT_EQ(server_.Requests().size(), 1);
}

TEST_F(RealTransfer, RedirectsAreNotFollowed)
{
    server_.Answer("HTTP/1.1 301 Moved Permanently\r\nLocation: /elsewhere\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    Fetch(server_.Base() + QStringLiteral("/a"));
    EXPECT_EQ(inet_.ErrCode(), 1091);
    EXPECT_EQ(inet_.ErrMsg(), QStringLiteral("Moved Permanently"));
    EXPECT_EQ(inet_.Status(), 301);
    // One request shows that the Location header was not acted on. The 301 itself is the answer
    // and ends as 1091, like any other status but 200.
    EXPECT_EQ(server_.Requests().size(), 1);
}

TEST_F(RealTransfer, AResponseCutShortIsAFailureOfTheResponseWithWhatArrived)
{
    // The header promises 100 bytes and the connection closes after the 15 of "CurrentBuild=25".
    // The text that arrived is returned, and the negative code marks a failure after the response
    // began.
    server_.AnswerAndClose("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nCurrentBuild=25");
    EXPECT_EQ(Fetch(server_.Base() + QStringLiteral("/a")), QStringLiteral("CurrentBuild=25"));
    EXPECT_LT(inet_.ErrCode(), 0) << inet_.ErrMsg().toStdString();
    EXPECT_FALSE(inet_.ErrMsg().isEmpty());
}

TEST_F(RealTransfer, ContentBeyondTheLimitIsCutAndSaidSo)
{
    // 4096 bytes more than the limit, all plain ASCII, so one byte becomes one character and the
    // length of the text can be compared with the limit in bytes.
    const QByteArray body(NetworkTransfer::kMaxContentBytes + 4096, 'x');
    server_.Answer(200, "OK", body);
    const QString received = Fetch(server_.Base() + QStringLiteral("/a"));
    EXPECT_EQ(received.size(), NetworkTransfer::kMaxContentBytes);
    // Content that was cut is reported with a negative code, so a caller who looks only at the
    // text would take it for complete.
    EXPECT_LT(inet_.ErrCode(), 0);
}

TEST_F(RealTransfer, TextThatIsNotUtf8IsReadAsTheWindowsCodePage)
{
    // The byte E9 alone is not valid UTF-8, so it is read in the Windows code page, where it is é.
    // The second answer has the same letter as the valid pair C3 A9; read in the code page, that
    // would give two characters.
    server_.Answer(200, "OK", QByteArray("caf\xe9"));
    EXPECT_EQ(Fetch(server_.Base() + QStringLiteral("/a")), QString::fromUtf8("café"));
    server_.Answer(200, "OK", QByteArray("caf\xc3\xa9"));
    EXPECT_EQ(Fetch(server_.Base() + QStringLiteral("/a")), QString::fromUtf8("café"));
}

} // namespace
} // namespace internet_access_folds_every_failure
