// What the session sees of the database controls, which live in a library above
// it and install their registry at start-up: each control's database path, in
// slot order. The least default knows no control, so a session finds none.
// Paths of one database compare equal here however they were written.
#pragma once

#include <QList>
#include <QString>
#include <memory>

class SessionControl {
public:
    virtual ~SessionControl() = default;
    virtual QString DatabasePath() const = 0;
};

class SessionControls {
public:
    virtual ~SessionControls() = default;
    // The registered controls in slot order, empty slots left out.
    virtual QList<SessionControl *> RegisteredControls() const { return {}; }
};

// The registry once installed, else the least default.
SessionControls &InstalledSessionControls();
// Null goes back to the least default.
void SetSessionControls(std::shared_ptr<SessionControls> controls);

// True when two paths name one database: files whose canonical paths are equal
// (a missing file by its absolute, cleaned path), server and web addresses as
// text without regard to case. An empty path names no database.
bool IsSameDatabasePath(const QString &first, const QString &second);
