// A statement prepared on a raw SQLite connection for one scope and finalised
// when the scope ends: the rebuild of a damaged file and its row checks read
// the file through these, outside the engine's statement cache.
#pragma once

#include <QByteArray>
#include <sqlite3.h>

namespace SqliteEngine {

struct PreparedStatement {
    PreparedStatement(sqlite3 *db, const QByteArray &sql)
    {
        ok = sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) == SQLITE_OK;
    }
    ~PreparedStatement() { sqlite3_finalize(s); }
    PreparedStatement(const PreparedStatement &) = delete;
    PreparedStatement &operator=(const PreparedStatement &) = delete;

    void bind(int at, const QByteArray &text)
    {
        sqlite3_bind_text(s, at, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    QByteArray text(int i) const
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
        return p ? QByteArray(p, sqlite3_column_bytes(s, i)) : QByteArray();
    }

    sqlite3_stmt *s = nullptr;
    bool ok = false;
};

} // namespace SqliteEngine
