// The web pane against a small server on the loopback: it shows only the body
// of the pages it is sent to, a short text for a page that is not found, and
// loads nothing else by itself; "cx://" links become commands for the host,
// other links are fetched like pages, and a link to a file becomes a download
// in the desktop's browser. A pane kept to the web reads no file of this machine.
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include "common/ShellServices.h"
#include "ui/controls/Web.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBrowser>

namespace TheWebPaneShowsFetchedPagesAndPassesOnCommandLinksTest {
namespace {

// The defaults describe a page that was found. The order of the fields matters, as the tests fill
// them by position: status, type, body.
struct Reply {
    QByteArray status = "200 OK";
    QByteArray type = "text/html";
    QByteArray body;
};

// Answers each request with the reply kept for its path, and keeps the paths
// asked for; an unknown path gets a plain 404 with no page.
class LocalWebServer : public QObject {
public:
    LocalWebServer()
    {
        // No port is given, so the system picks a free one; Address() asks the server for it.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so they are taken until none
            // is left.
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
                // The socket is still sending its signal at this point, so it is deleted later
                // from the event loop and not at once.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    void Serve(const QString &path, const Reply &reply) { replies_.insert(path, reply); }
    QString Address(const QString &path) const
    {
        // The path goes in last, so a percent sign followed by a digit in it is not taken for a
        // place to fill.
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }
    // Holds the paths in the order they were asked for. Tests compare the whole list, so one
    // request too many fails them as surely as one too few.
    QStringList requested;

private:
    void answer(QTcpSocket *socket)
    {
        // A request may arrive in pieces. What has come so far is kept on the socket itself, and
        // nothing is answered until the blank line that ends the headers is there.
        const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n"))
            return;
        // The first line reads like "GET /topic.htm HTTP/1.1", so the second part is the path. A
        // query stays attached to it, and the lookup below is by that full text.
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        requested.append(path);
        const Reply reply = replies_.value(path, Reply{"404 Not Found", "", ""});
        QByteArray answer = "HTTP/1.1 " + reply.status + "\r\n";
        if (!reply.type.isEmpty())
            answer += "Content-Type: " + reply.type + "\r\n";
        // The exact length and the announced close tell the client where the body ends; each
        // connection serves a single request.
        answer += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        socket->write(answer + reply.body);
        // Qt sends what is still waiting to be written before it closes the connection.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QMap<QString, Reply> replies_;
};

// What the host hears from the pane.
struct HeardCommands {
    explicit HeardCommands(Web &web)
    {
        // The signal hands over references, so both strings are copied into the list. The
        // connection holds the address of this object, which must therefore stay where it was
        // built.
        QObject::connect(&web, &Web::WebCommand, &web,
                         [this](QString &command, QString &parameters) { heard.append({command, parameters}); });
    }
    QList<QPair<QString, QString>> heard;
};

// Records what would have reached the desktop.
class RecordLaunches {
public:
    RecordLaunches()
    {
        Win32API::DesktopLauncher recorder;
        // Only the opening of addresses is replaced. Returning true tells the caller that the
        // desktop took the address, though nothing is opened.
        recorder.openUrl = [this](const QUrl &url) {
            opened.append(url.toString());
            return true;
        };
        // The launcher is shared by the whole program, so the one before is kept and put back by
        // the destructor.
        previous_ = Win32API::SetDesktopLauncher(recorder);
    }
    ~RecordLaunches() { Win32API::SetDesktopLauncher(previous_); }
    QStringList opened;

private:
    Win32API::DesktopLauncher previous_;
};

QTextBrowser *viewOf(Web &web)
{
    return web.findChild<QTextBrowser *>(QStringLiteral("WebBrowser"));
}

void showPane(Web &web)
{
    web.resize(400, 200);
    web.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&web));
}

bool fetchEnds(Web &web)
{
    // Gives true at once when no fetch is running, so it also suits addresses that are settled
    // without one. After 20 seconds it gives up with false.
    return QTest::qWaitFor([&] { return !web.IsFetching(); }, 20000);
}

// Clicks inside the first word of the link text, as a user would.
void clickText(Web &web, const QString &text)
{
    QTextBrowser *view = viewOf(web);
    // The search returns a cursor that selects the text, or a null one when the page does not hold
    // it.
    const QTextCursor found = view->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside(view->document());
    // Two characters in, for "Follow" between "o" and "l", the click lands well inside the link
    // and not on its border with the text before it.
    inside.setPosition(found.selectionStart() + 2);
    // cursorRect() counts from the viewport's corner, so the click goes to the viewport and not to
    // the view around it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(inside).center());
}

QString linkTo(const QString &address)
{
    // Escaping keeps a quote or an ampersand in the address from ending or changing the attribute.
    return QStringLiteral("<p>Go <a href=\"%1\">Follow this</a></p>").arg(address.toHtmlEscaped());
}

} // namespace

TEST(TheWebPane, ShowsOnlyTheBodyOfAFetchedPageAndLoadsNothingItNames)
{
    LocalWebServer server;
    // The page names two more addresses, one in its head and one in its body, to tempt the pane
    // into further requests. The body tag is in capitals and has an attribute, so finding it takes
    // more than a search for "<body>".
    server.Serve("/topic.htm",
                 {"200 OK", "text/html; charset=utf-8",
                  "<html><head><title>Iron</title><link rel=\"stylesheet\" href=\"/style.css\"></head>"
                  "<BODY class=\"help\"><p>Iron <b>helps</b> \xC3\xA9nergie</p><img src=\"/remote.png\"></BODY></html>"});
    Web web;
    showPane(web);
    const QString address = server.Address("/topic.htm");
    web.Navigate2(address);
    ASSERT_TRUE(fetchEnds(web));
    EXPECT_EQ(web.InnerHTML(), QString::fromUtf8("<p>Iron <b>helps</b> \xC3\xA9nergie</p><img src=\"/remote.png\">"));
    // The picture shows as an empty object.
    EXPECT_EQ(web.ShownText().remove(QChar::ObjectReplacementCharacter).trimmed(),
              QString::fromUtf8("Iron helps \xC3\xA9nergie"));
    // Painting is when a view would want its pictures; the wait then gives a stray request time to
    // reach the server.
    web.repaint();
    QTest::qWait(100);
    // Neither the style sheet of the head nor the picture of the body was asked for.
    EXPECT_EQ(server.requested, QStringList{"/topic.htm"});
    // An empty source shows that the view was handed the text and did not go to the address
    // itself.
    EXPECT_TRUE(viewOf(web)->source().isEmpty());
}

TEST(TheWebPane, ShowsANotFoundTextOrNothingForPagesThatHaveNoContent)
{
    LocalWebServer server;
    server.Serve("/gone.htm", {"404 Not Found", "text/html",
                               "<html><head><title>Missing</title></head><body><h1>HTTP 404</h1>"
                               "<p>404 The page cannot be found</p><p>Try the index.</p></body></html>"});
    // The status says 200, but the phrase inside the body is enough for the page to count as not
    // found.
    server.Serve("/old.htm", {"200 OK", "text/html",
                              "<html><body>Moved: 404 The page cannot be found here</body></html>"});
    server.Serve("/frames.htm", {"200 OK", "text/html",
                                 "<html><head><title>Frames</title></head><frameset cols=\"50%,50%\"></frameset></html>"});
    server.Serve("/empty.htm", {"200 OK", "text/html", ""});
    // The body tags are there, but the type is not HTML, so nothing of it may be shown.
    server.Serve("/data.csv", {"200 OK", "text/csv", "<body>a,b</body>"});
    QTcpServer closed;
    // Listening and closing again yields a port that was free a moment ago and on which nobody
    // answers.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/topic.htm").arg(closed.serverPort());
    closed.close();

    struct Case {
        QString address;
        QString shown;
    };
    const QString notFound = QStringLiteral("Page not found: ");
    const Case cases[] = {
        {server.Address("/gone.htm"), notFound + server.Address("/gone.htm")},
        {server.Address("/old.htm"), notFound + server.Address("/old.htm")},
        {server.Address("/frames.htm"), ""},
        {server.Address("/empty.htm"), ""},
        {server.Address("/data.csv"), ""},
        // No reply at all, and an address of a kind that is not fetched.
        {refused, notFound + refused},
        {"ftp://127.0.0.1/a<b>.htm", notFound + "ftp://127.0.0.1/a<b>.htm"},
    };
    Web web;
    showPane(web);
    for (const Case &c : cases) {
        // With text in the pane beforehand, an empty result proves that it was emptied and not
        // merely never filled.
        web.SetInnerHTML("<p>The page before</p>");
        web.Navigate2(c.address);
        ASSERT_TRUE(fetchEnds(web)) << c.address.toStdString();
        // The ftp address must appear with its "<b>" readable, which works only if the address is
        // put into the message as text and not as markup.
        EXPECT_EQ(web.ShownText().trimmed(), c.shown) << c.address.toStdString();
    }
}

TEST(TheWebPane, TheBlankPageEmptiesThePaneAtOnceAndALaterAddressWins)
{
    LocalWebServer server;
    server.Serve("/first.htm", {"200 OK", "text/html", "<body>First</body>"});
    server.Serve("/second.htm", {"200 OK", "text/html", "<body>Second</body>"});
    Web web;
    web.SetInnerHTML("<p>Greeting</p>");
    web.Navigate2("about:blank");
    // There is no wait before this check: the blank page has to be done when the call returns, or
    // it would wipe what the host writes next.
    EXPECT_FALSE(web.IsFetching());
    EXPECT_EQ(web.ShownText(), "");
    // A host that writes straight after the blank page keeps what it wrote.
    web.SetInnerHTML("hello <b>bold</b>");
    EXPECT_EQ(web.InnerHTML(), "hello <b>bold</b>");

    web.Navigate2(server.Address("/first.htm"));
    // The event loop has not run since the first call, so that fetch is still open when the second
    // address takes over.
    web.Navigate2(server.Address("/second.htm"));
    ASSERT_TRUE(fetchEnds(web));
    // Leaves time for a late answer to the first address, which must not replace the second page.
    QTest::qWait(100);
    EXPECT_EQ(web.ShownText(), "Second");
}

TEST(TheWebPane, CommandLinksAreSplitIntoACommandAndItsParameters)
{
    LocalWebServer server;
    struct Case {
        QString href;
        bool isCommand;
        QString command;
        QString parameters;
    };
    const Case cases[] = {
        {"cx://goto/start", true, "goto", "start"},
        {"cx://a/b/c", true, "a", "b/c"},
        {"cx://goto", true, "goto", ""},
        {"cx://goto/", true, "goto", ""},
        {"cx://", true, "", ""},
        {"CX://goto/start", false, "", ""},
        {server.Address("/next.htm?back=cx://goto/start"), false, "", ""},
    };
    Web web;
    showPane(web);
    HeardCommands host(web);
    for (const Case &c : cases) {
        host.heard.clear();
        web.SetInnerHTML(linkTo(c.href));
        clickText(web, "Follow");
        ASSERT_TRUE(fetchEnds(web));
        if (c.isCommand) {
            // This is an ASSERT because front() on an empty list is undefined.
            ASSERT_EQ(host.heard.size(), 1) << c.href.toStdString();
            EXPECT_EQ(host.heard.front().first, c.command) << c.href.toStdString();
            EXPECT_EQ(host.heard.front().second, c.parameters) << c.href.toStdString();
            // The pane stays where it was.
            EXPECT_EQ(web.ShownText().trimmed(), "Go Follow this") << c.href.toStdString();
        } else {
            EXPECT_TRUE(host.heard.isEmpty()) << c.href.toStdString();
        }
    }
    // Only the ordinary link reached the server; the view itself went nowhere.
    EXPECT_EQ(server.requested, QStringList{"/next.htm?back=cx://goto/start"});
    EXPECT_TRUE(viewOf(web)->source().isEmpty());
}

TEST(TheWebPane, ALinkChosenWithTheKeyboardIsAsWritten)
{
    Web web;
    showPane(web);
    HeardCommands host(web);
    QTextBrowser *view = viewOf(web);
    web.activateWindow();
    // Key presses reach the links only while the view has the focus, and for that its window must
    // be active.
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }, 5000));

    web.SetInnerHTML("<p><a href=\"CX://goto/first\">First</a> <a href=\"cx://goto/second\">Second</a></p>");
    QTest::keyClick(view, Qt::Key_Tab);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(host.heard.isEmpty());
    QTest::keyClick(view, Qt::Key_Tab);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(host.heard.size(), 1);
    EXPECT_EQ(host.heard.front(), qMakePair(QString("goto"), QString("second")));
}

TEST(TheWebPane, AFollowedLinkShowsThePageItLeadsTo)
{
    LocalWebServer server;
    // "b.htm" is relative and has to be resolved against the address of page A, giving
    // "/help/b.htm". A view that only holds text does not know that address by itself.
    server.Serve("/help/a.htm", {"200 OK", "text/html", "<body><p>Page A</p><a href=\"b.htm\">To B</a></body>"});
    server.Serve("/help/b.htm", {"200 OK", "text/html", "<html><head><title>B</title></head><body>Page B</body></html>"});
    Web web;
    showPane(web);
    HeardCommands host(web);
    web.Navigate2(server.Address("/help/a.htm"));
    ASSERT_TRUE(fetchEnds(web));
    ASSERT_EQ(web.ShownText().trimmed(), "Page A\nTo B");

    clickText(web, "To B");
    // Waits for the text itself, since fetchEnds() would return at once if the fetch had not begun
    // yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return web.ShownText() == "Page B"; }, 20000)) << web.ShownText().toStdString();
    EXPECT_EQ(server.requested, (QStringList{"/help/a.htm", "/help/b.htm"}));
    EXPECT_TRUE(host.heard.isEmpty());
}

TEST(TheWebPane, ALinkToAFileGoesOnAsADownloadInTheDesktopsBrowser)
{
    LocalWebServer server;
    server.Serve("/report.pdf", {"200 OK", "application/pdf", "%PDF-1.4 not much of a report"});
    // Stands in for the desktop before the pane exists and outlives it, so no browser opens during
    // the test.
    RecordLaunches desktop;
    Web web;
    showPane(web);
    HeardCommands host(web);
    web.SetInnerHTML(linkTo(server.Address("/report.pdf")));
    clickText(web, "Follow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.heard.isEmpty(); }, 20000));
    EXPECT_FALSE(web.IsFetching());
    ASSERT_EQ(host.heard.size(), 1);
    // The host learns only that a download took place; the address goes to the desktop alone.
    EXPECT_EQ(host.heard.front(), qMakePair(QString("FILEDOWNLOAD"), QString("")));
    EXPECT_EQ(desktop.opened, QStringList{server.Address("/report.pdf")});
    EXPECT_EQ(web.ShownText().trimmed(), "Go Follow this");
}

TEST(TheWebPane, LocalPagesAreShownAndALinkToALocalFileOpensIt)
{
    QTemporaryDir dir;
    const auto write = [&](const QString &name, const QByteArray &content) {
        // The file closes at the end of the lambda, so its content is on the disk before the pane
        // reads it.
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write("topic.htm", "<html><head><title>Local</title></head><body><p>Local help</p>"
                       "<a href=\"values.txt\">Values</a></body></html>");
    write("values.txt", "iron 12 mg");
    RecordLaunches desktop;
    Web web;
    showPane(web);
    HeardCommands host(web);
    // The same page is named once as a file address and once as a plain path; both must lead to
    // it.
    for (const QString &address : {QUrl::fromLocalFile(dir.filePath("topic.htm")).toString(), dir.filePath("topic.htm")}) {
        web.SetInnerHTML("<p>The page before</p>");
        web.Navigate2(address);
        ASSERT_TRUE(fetchEnds(web));
        EXPECT_EQ(web.ShownText().trimmed(), "Local help\nValues") << address.toStdString();
    }
    // The page was last reached by its plain path, and its relative link must still resolve to the
    // folder it lies in.
    clickText(web, "Values");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.heard.isEmpty(); }, 20000));
    EXPECT_EQ(host.heard.front(), qMakePair(QString("FILEDOWNLOAD"), QString("")));
    EXPECT_EQ(desktop.opened, QStringList{QUrl::fromLocalFile(dir.filePath("values.txt")).toString()});
}

TEST(TheWebPane, KeptToTheWebItNeitherFetchesNorFollowsAFileOfThisMachine)
{
    QTemporaryDir dir;
    QFile page(dir.filePath("topic.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>Local help</p></body></html>");
    page.close();
    const QString file = QUrl::fromLocalFile(dir.filePath("topic.htm")).toString();
    LocalWebServer server;
    // Here the link to the local file comes from a page of the web, so following it is tested
    // apart from going to the file directly.
    server.Serve("/help.htm", {"200 OK", "text/html", "<body>" + linkTo(file).toUtf8() + "</body>"});
    RecordLaunches desktop;
    Web web;
    // Set before the first address, so that each step below runs under the restriction.
    web.SetWebOnly(true);
    showPane(web);
    for (const QString &address : {file, dir.filePath("topic.htm")}) {
        web.Navigate2(address);
        ASSERT_TRUE(fetchEnds(web));
        EXPECT_EQ(web.ShownText().trimmed(), "Page not found: " + address);
    }
    web.Navigate2(server.Address("/help.htm"));
    ASSERT_TRUE(fetchEnds(web));
    ASSERT_EQ(web.ShownText().trimmed(), "Go Follow this");
    clickText(web, "Follow");
    // Nothing is expected to happen, so there is no event to wait for and a fixed time has to do.
    QTest::qWait(100);
    EXPECT_FALSE(web.IsFetching());
    EXPECT_EQ(web.ShownText().trimmed(), "Go Follow this") << "the link leads nowhere";
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST(TheWebPane, TheViewsBorderLiesOutsideThePane)
{
    Web web;
    showPane(web);
    for (const QSize size : {QSize(400, 200), QSize(90, 300), QSize(0, 0)}) {
        web.resize(size);
        // Two pixels stick out on each side: a pane of 90 x 300 has a view of 94 x 304 at -2, -2.
        // Even a pane of no size keeps a view of 4 x 4, which still counts as visible.
        EXPECT_EQ(viewOf(web)->geometry(), QRect(-2, -2, size.width() + 4, size.height() + 4));
        EXPECT_TRUE(viewOf(web)->isVisible());
    }
}

TEST(TheWebPane, TheViewReadsNoFileNamedInTheHtmlItIsGiven)
{
    QTemporaryDir dir;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString picturePath = dir.filePath("picture.png");
    ASSERT_TRUE(picture.save(picturePath));
    const QString pictureUrl = QUrl::fromLocalFile(picturePath).toString();

    Web web;
    showPane(web);
    web.SetInnerHTML("<img src=\"" + pictureUrl + "\"><img src=\"picture.png\"><p>Text</p>");
    QTextBrowser *view = viewOf(web);
    // The search path and the base address both point to the picture's folder, so the relative
    // name could be found. Without them it would lead nowhere anyway and the check would prove
    // nothing.
    view->setSearchPaths({dir.path()});
    view->document()->setBaseUrl(QUrl::fromLocalFile(dir.path() + "/"));
    for (const QString &name : {pictureUrl, QString("picture.png")}) {
        const QVariant resource = view->document()->resource(QTextDocument::ImageResource, QUrl(name));
        EXPECT_TRUE(!resource.isValid() || resource.toByteArray().isEmpty()) << name.toStdString();
    }
}

} // namespace TheWebPaneShowsFetchedPagesAndPassesOnCommandLinksTest
