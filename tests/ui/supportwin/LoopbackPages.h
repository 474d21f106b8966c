// A small web site on the loopback for the help panes' tests: every path is
// answered with a page "<p>Page " + path + "</p>", and the paths asked for are
// kept in order.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace SupportTest {

class LoopbackPages : public QObject {
public:
    LoopbackPages()
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // "http://127.0.0.1:<port>", without a closing "/".
    QString Root() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    QStringList requested;

private:
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        requested.append(QString::fromLatin1(path));
        const QByteArray body = "<html><body><p>Page " + path + "</p></body></html>";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
};

} // namespace SupportTest
