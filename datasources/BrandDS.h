// The brands file "brands.cxp": brand (product) names with their ids, in the
// encoding of the data-source files under its own signature, and a search by
// words over the names that forgives small misspellings. A damaged file is
// refused with the data-source reader's error and leaves the object empty.
#pragma once

#include "common/Variant.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <vector>

namespace BinaryCodec {
class BinaryReader;
}

class BrandDS : public CxObject {
public:
    static QString Signature();
    // Below this many bytes a file is refused as of an invalid size.
    static constexpr qsizetype MinimumFileSize = 100;

    static int32_t NewId();
    const QDateTime &LastModified() const { return lastModified_; }
    int16_t VersionMajor() const { return versionMajor_; }
    void SetVersionMajor(int16_t v) { versionMajor_ = v; }
    int16_t Revision() const { return revision_; }
    void SetRevision(int16_t v) { revision_ = v; }
    // Raises Overflow (6) for a stored value beyond 16 bits.
    int16_t Country() const;
    void SetCountry(int16_t v) { country_ = v; }
    const QString &Description() const { return description_; }
    void SetDescription(const QString &v) { description_ = v; }
    DateValue ReleaseDate() const { return releaseDate_; }
    void SetReleaseDate(DateValue v) { releaseDate_ = v; }
    int32_t count() const { return count_; }
    int32_t id() const { return id_; }
    void SetId(int32_t v) { id_ = v; }
    const QString &name() const { return name_; }
    void SetName(const QString &v) { name_ = v; }
    // Raises Type mismatch (13) while the text is empty.
    int32_t copyright() const;
    void SetCopyright(int32_t v) { copyright_ = QString::number(v); }

    void LoadStamped(const QString &path) { Load(path); }
    void ReadFromFile(BinaryCodec::BinaryReader &file);
    void Load(const QString &path);
    // Loads from bytes in memory, path naming the file in messages.
    void LoadFromBytes(const QByteArray &bytes, const QString &path);
    // Writes through a temporary file in the same folder renamed over the path;
    // false after showing "Unable to create file " + path + CR + the reason.
    bool SaveAs(const QString &path);
    QByteArray ToBytes();
    void Init(const QString &path, bool isnew, bool isPreLoadIndexes);
    void Refresh2(bool &Changed);
    void Refresh();
    void Alloc(int32_t sz);
    void Add(int32_t position, const QString &name, const QString &brand, const QString &keyword, int32_t id);
    bool IsLoaded() const { return true; }
    void PreLoad();
    QString BrandNames(int32_t position) const;
    QString xBrands(int32_t position) const;
    QString xKeyWords(int32_t position) const;
    int32_t BrandIDs(int32_t position) const;
    // Positions of the entries whose names hold a word near every search word,
    // at most LimitTo + 1 of them; found false and [0] when none.
    void FindMatches(const QString &text, QVector<int32_t> &positions, bool &found, int16_t LimitTo);
    void FindMatchesForWord(const QString &word, QVector<int32_t> &set);
    void AddWordEntries(QVector<int32_t> &set, int32_t wordNumber);
    void BuildWordIndex();
    bool BrandExists(const QString &text) const;

private:
    [[noreturn]] void refuse(const QString &what) const;
    // Header, metadata, names and ids, each checked against the bytes left.
    void readSections(BinaryCodec::BinaryReader &file);
    // Back to the empty, unloaded state of a fresh Init, keeping path and name.
    void unload();
    void requirePosition(int32_t position) const;
    // The search's own forms of the two set members: members mirrors set, so
    // that a long set is not scanned once per position added.
    void matchWord(const QString &word, QVector<int32_t> &set, QSet<int32_t> &members);
    void addEntries(QVector<int32_t> &set, QSet<int32_t> &members, int32_t wordNumber) const;

    QString displayName_;
    QString path_;
    bool loaded_ = false;
    QString signature_;
    int16_t version_ = 0;
    int32_t count_ = 0;
    int16_t reserved16_ = 0;
    int32_t id_ = 0;
    int32_t reserved32_ = 0;
    QString name_;
    QString copyright_;
    int16_t versionMajor_ = 0;
    int16_t revision_ = 0;
    int32_t country_ = 0;
    DateValue releaseDate_;
    QString description_;
    QStringList reservedTexts_{QString(), QString(), QString(), QString(), QString()};
    QByteArray reservedBlock_ = QByteArray(24, '\0');
    // Every entry array runs over positions 0 to count_.
    QStringList names_{QString()};
    QStringList brands_{QString()};
    QStringList keywords_{QString()};
    std::vector<int32_t> ids_{0};
    // The word index: distinct words in first-seen order, each with its positions.
    QStringList words_;
    std::vector<std::vector<int32_t>> wordEntries_;
    QDateTime lastModified_;
};
