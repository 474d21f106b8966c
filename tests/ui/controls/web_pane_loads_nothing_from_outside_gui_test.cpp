// The HTML pane shows what it is given and reaches nothing outside: no server is
// contacted and no local file is read for images, style sheets or addresses.
#include "tests/common/CommonTestSupport.h"

#include "ui/controls/Web.h"

#include <QImage>
#include <QTcpServer>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace {

// A listener on the loopback that counts who knocks.
class Listener {
public:
    // No port is named, so the system picks a free one; Address must therefore ask for serverPort
    // once the server listens.
    Listener() { EXPECT_TRUE(server_.listen(QHostAddress::LocalHost)); }
    QString Address(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(path);
    }
    bool WasContacted()
    {
        // The wait runs the event loop, giving a request already under way time to arrive. Nothing
        // here accepts connections, so one made earlier in the test still counts as pending.
        QTest::qWait(200);
        return server_.hasPendingConnections();
    }

private:
    QTcpServer server_;
};

bool isEmptyResource(const QVariant &resource)
{
    // A refused resource may come back as an invalid variant or as an empty byte array; a loaded
    // image is neither, so it fails the check.
    return !resource.isValid() || (resource.typeId() == QMetaType::QByteArray && resource.toByteArray().isEmpty());
}

} // namespace

TEST(WebPane, ShowsTheGivenHtml)
{
    Web web;
    const QString html = "<html><body><p>Vitamin <b>C</b> &amp; iron</p></body></html>";
    web.SetInnerHTML(html);
    EXPECT_EQ(web.InnerHTML(), html);
    EXPECT_EQ(web.ShownText(), "Vitamin C & iron");
}

TEST(WebPane, FetchesNoImageStyleSheetOrLocalFile)
{
    QTemporaryDir dir;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString picturePath = dir.filePath("picture.png");
    ASSERT_TRUE(picture.save(picturePath));
    const QString pictureUrl = QUrl::fromLocalFile(picturePath).toString();

    Listener listener;
    Web web;
    web.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&web));
    web.SetInnerHTML("<html><head><link rel=\"stylesheet\" href=\"" + listener.Address("style.css") +
                     "\"></head><body><img src=\"" + listener.Address("remote.png") + "\"><img src=\"" +
                     pictureUrl + "\"><p>Text</p></body></html>");
    web.repaint();
    EXPECT_FALSE(listener.WasContacted());
    // Only the last four characters are compared, leaving open what the two images contribute to
    // the text before them.
    EXPECT_EQ(web.ShownText().trimmed().right(4), "Text");

    auto *browser = web.findChild<QTextBrowser *>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(isEmptyResource(browser->document()->resource(QTextDocument::ImageResource, QUrl(pictureUrl))));
    // Nor by a name relative to a folder the pane was pointed at.
    browser->setSearchPaths({dir.path()});
    // The slash at the end matters: without it, resolving "picture.png" would replace the folder's
    // own name instead of looking inside the folder.
    browser->document()->setBaseUrl(QUrl::fromLocalFile(dir.path() + "/"));
    EXPECT_TRUE(isEmptyResource(browser->document()->resource(QTextDocument::ImageResource, QUrl("picture.png"))));
}

TEST(WebPane, NavigatingShowsNothingAndFetchesNothing)
{
    Listener listener;
    Web web;
    // The old text is set first, so that an empty pane afterwards shows that navigating cleared
    // it.
    web.SetInnerHTML("<p>Old</p>");
    web.Navigate2(listener.Address("page.html"));
    EXPECT_FALSE(listener.WasContacted());
    EXPECT_EQ(web.ShownText(), "");

    web.SetInnerHTML("<p>Old</p>");
    web.Navigate2("about:blank");
    EXPECT_EQ(web.ShownText(), "");
    EXPECT_EQ(web.InnerHTML(), "");
}

TEST(WebPane, FollowsNoLink)
{
    Listener listener;
    Web web;
    web.resize(300, 100);
    web.SetInnerHTML("<a href=\"" + listener.Address("next.html") + "\">Next page</a>");
    web.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&web));
    auto *browser = web.findChild<QTextBrowser *>();
    ASSERT_NE(browser, nullptr);
    // The link sits at the start of the first line.
    const QRect firstLine = browser->cursorRect(browser->document()->find("Next"));
    // The found cursor stands at the end of its match, so the click lands just after "Next",
    // within the link's text. cursorRect answers in viewport coordinates, hence the viewport as
    // the target.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, firstLine.center());
    EXPECT_FALSE(listener.WasContacted());
    EXPECT_EQ(web.ShownText(), "Next page");
    // A followed link would set the browser's source, which shows even if no connection was made.
    EXPECT_TRUE(browser->source().isEmpty());
}
