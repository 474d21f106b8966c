// The catalog of one SQLite file: which tables it holds, their declarations as the
// layer keeps them (or as SQLite reports them for tables made by other programs)
// and its linked tables. One catalog is shared by every driver on the file; it is
// read again whenever the file's schema or data version moves.
#pragma once

#include "data/access/MetadataStore.h"
#include "data/access/SqliteConnection.h"
#include "data/access/SqliteDialect.h"
#include "data/access/TableSchema.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace SqliteEngine {

class Catalog final : private StoreConnection {
public:
    explicit Catalog(Attachment &a);
    ~Catalog();
    Catalog(const Catalog &) = delete;
    Catalog &operator=(const Catalog &) = delete;

    Connection &c() { return *a_.connection; }
    const QString &schema() const { return a_.schema; }

    // Forgets what it knows when another connection changed the file.
    void Refresh();
    void Invalidate();
    // Moves on at every Invalidate: what was worked out from the catalog under
    // an older generation must be worked out again.
    uint64_t Generation() const { return generation_; }

    bool HasMeta();
    // Makes the layer's tables where they are missing; their name columns are
    // declared with `collation`, which then holds for the file's text.
    void EnsureMeta(const QString &collation = ProgramCollation());
    // The collation the file's text columns are declared with: SQLite's own in a
    // file written for other programs (the layer's tables there declare it),
    // else the program's.
    QString TextCollation();

    struct Link {
        QString name, connect, source;
    };
    const QHash<QString, Link> &Links();
    const Link *LinkOf(const QString &name);

    QStringList Names();
    // The exact name of a table of the file, or empty.
    QString ExactName(const QString &name);
    // Whether the layer keeps declarations for the table (false for tables made by others).
    bool Managed(const QString &table);
    std::optional<TableSchema> Table(const QString &name);
    // The layer's declarations in the file (EnsureMeta before a write).
    MetadataStore &Store() { return store_; }

private:
    // StoreConnection
    const EngineDialect &Dialect() const override;
    std::unique_ptr<StoreStatement> Prepare(const QString &sql, StoreWork work) override;
    QString TableText(const QString &table) const override;
    QString KeyTextType() const override;
    QString KeyEquals(const QString &column, const QString &value) const override;

    int64_t pragma(const QString &name);
    uint64_t generation_ = 0;
    std::optional<TableSchema> load(const QString &name);
    // The indexes of a table the layer did not make: SQLite's own list.
    void inferIndexes(TableSchema &t, const QString &rowidAlias);

    Attachment &a_;
    QString key_;
    QHash<QString, TableSchema> tables_;
    std::optional<QHash<QString, Link>> links_;
    std::optional<QStringList> names_;
    std::optional<bool> hasMeta_;
    std::optional<QString> collation_;
    QString storeCollation_ = ProgramCollation(); // while the layer's tables are made
    int64_t schemaVersion_ = -1;
    int64_t dataVersion_ = -1;
    MetadataStore store_;
};

} // namespace SqliteEngine
