// The XML documentor the XML publisher hands a program database to: it is given
// the folders to publish, the database, the publisher and output folders, then
// writes the documents in Run, telling its progress through two signals. Ours
// writes one UTF-8 XML file a recipe; tests put a fake in its place.
#pragma once

#include "common/Variant.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>

class XMLDocumentor : public QObject, public CxObject {
    Q_OBJECT
public:
    explicit XMLDocumentor(QObject *parent = nullptr) : QObject(parent) {}
    virtual void AddFolderId(int32_t folderId) = 0;
    virtual void SetDatabasePath(const QString &path) = 0;
    virtual void SetPublisherFolder(const QString &folder) = 0;
    virtual void SetOutputFolder(const QString &folder) = 0;
    // Writes the documents; a failure is a CxError.
    virtual void Run() = 0;

signals:
    void ProgressDescription(const QString &text);
    void ProgressPercent(int32_t percent);
};

// One "<recipe>.xml" a recipe of the handed folders: its label texts and panel
// lines as the program database's label tables hold them.
class RecipeXMLDocumentor : public XMLDocumentor {
    Q_OBJECT
public:
    explicit RecipeXMLDocumentor(QObject *parent = nullptr);
    void AddFolderId(int32_t folderId) override;
    void SetDatabasePath(const QString &path) override;
    void SetPublisherFolder(const QString &folder) override;
    void SetOutputFolder(const QString &folder) override;
    void Run() override;

    const QVector<int32_t> &FolderIds() const { return folderIds_; }
    // The files the last Run wrote, in order.
    const QStringList &WrittenFiles() const { return written_; }

private:
    QVector<int32_t> folderIds_;
    QString databasePath_;
    QString publisherFolder_;
    QString outputFolder_;
    QStringList written_;
};
