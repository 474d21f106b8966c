// The database control in its least form: one session whose path property opens
// and closes the database.
#include "mainwin/DBCC.h"

#include "session/DBClass.h"

DBCC::DBCC(QWidget *parent) : QWidget(parent), session_(std::make_unique<::DBClass>())
{
    // A control without a face: it only holds the session.
    setVisible(false);
}

// The session closes what it holds when it goes.
DBCC::~DBCC() = default;

void DBCC::SetDatabasePath(const QString &path)
{
    path_ = path;
    if (path.isEmpty()) {
        session_->CloseDB(false);
        error_ = false;
        return;
    }
    session_->OpenDB2(path);
    // The session reports its own failures; what counts here is whether a
    // database is open afterwards.
    error_ = !session_->DB();
}
