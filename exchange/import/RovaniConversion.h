// The older program's database converted into documents of the open database:
// its preparation tool started in a private working folder, its markers awaited,
// its dump read into foods, recipes and diets with a log beside the source,
// the new rows linked by name and place holders made for what stays unlinked.
// The window's status text, progress bar, event pump and cancel flag come in
// as small interfaces so the run can be driven without one.
#pragma once

#include "exchange/import/RovaniDump.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class DBClass;
class QProcess;
class QSettings;

namespace Rovani {

class StatusText {
public:
    virtual ~StatusText() = default;
    virtual void SetStatus(const QString &text) = 0;
};

class Progress {
public:
    virtual ~Progress() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual void Start(int maximum) = 0;
    virtual void SetValue(int value) = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    // Lets the window handle its events once.
    virtual void Pump() = 0;
};

class CancelFlag {
public:
    virtual ~CancelFlag() = default;
    virtual bool Cancelled() const = 0;
    virtual void Cancel() = 0;
};

// The converter's program and any leading arguments: the settings' list under
// "RovaniConverter", else "QUARDEX.EXE" in the program folder (the exact name
// first, then the same name in any case).
QStringList ConverterCommand(const QSettings *settings, const QString &programFolder);

} // namespace Rovani

class RovaniConversion {
public:
    struct Ui {
        Rovani::StatusText *status = nullptr;
        Rovani::Progress *progress = nullptr;
        Rovani::EventPump *pump = nullptr;
        Rovani::CancelFlag *cancel = nullptr;
    };

    static constexpr const char *kLogFileName = "Import Rovani1 to Cibolux Log.txt";
    static constexpr const char *kPlaceHolderFolder = "Rovani1 Place Holders";
    // How often the wait looks for the converter's markers.
    static constexpr int kMarkerPollMs = 50;

    RovaniConversion(DBClass &db, Ui ui, QStringList converter);
    ~RovaniConversion();
    RovaniConversion(const RovaniConversion &) = delete;
    RovaniConversion &operator=(const RovaniConversion &) = delete;

    // The whole run; true only when it reached the place holders' end. Boxes
    // tell the user what went wrong; a database error is raised after rollback.
    bool ConvertDatabase(const QString &sourcePath);
    // Called before the progress page shows, once the templates are found.
    std::function<void()> onProgressPage;

    // Closes the log and the dump and deletes the four files; ignores errors.
    void DeleteTempFiles();
    // The converter's working folder, made on first use; empty before.
    QString WorkFolder() const { return workFolder_; }

    // Foods or recipes read into folderId; false on a cancel or an invalid dump.
    bool ImportFoodRecords(RovaniDump::FieldReader &reader, int32_t folderId, bool isFoods);
    bool ImportPersons(RovaniDump::FieldReader &reader, int32_t folderId);
    // Every name, measure and row food name of the dump from where the reader
    // stands checked by NameRules::RequireShownText, the reader left where it
    // is: a text holding a character that does not show raises the refusal
    // naming the record and sourcePath. A blank name is no refusal: the
    // conversion gives the record a name of its own.
    void RequireShownNames(const RovaniDump::FieldReader &reader, const QString &sourcePath);
    int32_t TemplateID(const QString &name);

private:
    bool StartConverter(const QString &sourcePath);
    // 1 done, 0 stopped quietly or failed with a box, -1 cancelled.
    int AwaitConverter();
    bool Cancelled() const;
    void Pump();
    // Between two records: lets the user's events run and answers false once
    // the run was cancelled, else moves the bar to the record's position.
    bool NextRecord(int position);
    void Status(const QString &text);
    void Log(const QString &line);
    int32_t NewDocId();
    void InvalidDump(const RovaniDump::FieldReader &reader);
    QString WorkFile(const char *name) const;
    // Every written row whose food name (in any case) is in names gets that document.
    void LinkWrittenRows(const QHash<QString, int32_t> &names);

    struct WrittenRow {
        int32_t docId;
        int32_t seqNo;
        QString foodName;
    };

    DBClass &db_;
    Ui ui_;
    QStringList converter_;
    QString workFolder_;
    std::unique_ptr<QFile> log_;
    std::unique_ptr<QProcess> process_;
    int32_t foodTemplate_ = -1;
    int32_t recipeTemplate_ = -1;
    int32_t dietTemplate_ = -1;
    QString country_;
    QHash<QString, int32_t> convertedNames_;
    QList<WrittenRow> written_;
};
