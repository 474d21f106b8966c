// The database control: the one session of the database the main window has
// open. Setting DatabasePath closes whatever was open and opens the new path
// through the session; an empty path only closes.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class DBClass;

class DBCC : public QWidget {
    Q_OBJECT

public:
    // Named "DB" by its host.
    explicit DBCC(QWidget *parent = nullptr);
    ~DBCC() override;

    QString DatabasePath() const { return path_; }
    void SetDatabasePath(const QString &path);
    // True when the last open failed (the session has already said why).
    bool iserror() const { return error_; }
    // The session; it holds no database when nothing is open.
    ::DBClass *DBClass() const { return session_.get(); }

private:
    std::unique_ptr<::DBClass> session_;
    QString path_;
    bool error_ = false;
};
