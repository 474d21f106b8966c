// The first version's documents brought into the open database: the folders of
// one volume that hold diet, recipe and food files found depth first, then each
// such file read into a new document of a new folder, the food names linked and
// the missing foods given place holders. The window's pump, cancel flag, status
// line and progress bar come in through the small interfaces below.
#pragma once

#include "exchange/import/SteppedRun.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class DBClass;

// Whether the user has asked the search or the import to stop.
class Version1CancelFlag {
public:
    virtual ~Version1CancelFlag() = default;
    virtual bool Cancelled() const { return false; }
};

// A one-line text the run writes what it does into, repainted at once.
class Version1StatusText {
public:
    virtual ~Version1StatusText() = default;
    virtual void SetText(const QString &text) { (void)text; }
};

// The telephone prefix of the user's country; the system's own unless a test
// gives another.
class Version1CountryCode {
public:
    virtual ~Version1CountryCode() = default;
    virtual int16_t Code() const;
};

class Version1Import {
public:
    enum class Outcome { Finished, Cancelled, Failed };

    // The interfaces must outlive the import; a null text or bar is not shown.
    Version1Import(DBClass &session, ImportEventPump &pump, const Version1CancelFlag &cancel,
                   Version1StatusText *searchText = nullptr, Version1StatusText *info = nullptr,
                   ImportProgressBar *bar = nullptr);

    // The folder without one trailing "/" and the name with a leading one: "/"
    // and "*.CXD" give "/*.CXD".
    static QString JoinPath(const QString &folder, const QString &name);
    // True when the folder holds a file matching "*.CXD", "*.CXR" or "*.CXF", in any case.
    static bool HasVersion1Documents(const QString &folder);
    // Appends every folder at or below this one that holds such files, each after
    // the folders inside it, following no symbolic link and entering no other
    // volume; stops when cancelled.
    void SearchFolders(const QString &folder, QStringList &found);
    // One transaction over every file of the folders, one new database folder per
    // folder; then the food names linked and the place holders made. Failed gives
    // the error's description in ErrorText(), everything of the run rolled back.
    Outcome ImportDocuments(const QStringList &folders);
    // One file into the database folder; a file that cannot be read or saved is
    // passed over, saying why.
    void ImportFile(const QString &path, int32_t folderId);

    QString ErrorText() const { return error_; }

    static constexpr const char *kPlaceHolderFolder = "Version 1 Place Holders";

private:
    void search(const QString &folder, QStringList &found, quint64 device);
    void setInfo(const QString &text);

    DBClass &session_;
    ImportEventPump &pump_;
    const Version1CancelFlag &cancel_;
    Version1StatusText *searchText_;
    Version1StatusText *info_;
    ImportProgressBar *bar_;
    QString error_;
};

// The country code the wizard asks; the system's own until a test installs
// another (nullptr puts it back; the caller keeps it alive).
const Version1CountryCode &InstalledVersion1CountryCode();
void SetVersion1CountryCode(const Version1CountryCode *code);
