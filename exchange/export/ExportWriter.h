// The writers of the export database: the nutrient list, the data sources,
// templates, folders and documents, the analyses of every food the documents
// use and of every document, and every food item with its own analysis. They
// read the open program database through its session and report progress and
// take a stop request through the small interfaces below, so a window or a
// test drives them alike.
#pragma once

#include "exchange/export/NutrientColumns.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class Composition;
class DBClass;
class MyDatabase;
class Nutrients;

namespace ExportWriting {

// The export's steps as the wizard lists them.
class ExportTaskList {
public:
    virtual ~ExportTaskList() = default;
    // 0 "Preparing data to export", 1 documents, 2 food analyses, 3 document
    // analyses, 4 food items; 5 when all are done.
    virtual void SetCurrentTask(int task) = 0;
};
class ExportProgressBar {
public:
    virtual ~ExportProgressBar() = default;
    virtual void SetMaximum(int32_t maximum) = 0;
    virtual void SetValue(int32_t value) = 0;
};
class ExportPump {
public:
    virtual ~ExportPump() = default;
    // Lets the window answer (a Stop click among others).
    virtual void Pump() = 0;
};

// An installed data source as the export lists it.
struct InstalledSource {
    int32_t id = 0;
    QString name;
    int32_t revision = 0;
};

struct ExportOptions {
    bool deepTables = true;
    QList<InstalledSource> installedSources;
    ExportTaskList *tasks = nullptr;
    ExportProgressBar *progress = nullptr;
    ExportPump *pump = nullptr;
    const bool *stop = nullptr; // the window's stop flag, read after each pump
};

class ExportWriter {
public:
    ExportWriter(DBClass &session, MyDatabase &exportDb, const Nutrients &nutrients, ExportOptions options);

    // Each returns false when a stop was asked for.
    void WriteNutrientsTable();
    bool PrepareExportData();
    bool ExportFoodAnalyses();
    bool ExportDocumentAnalyses();
    bool ExportFoodItems();
    // Every step in order; false when stopped.
    bool WriteAll();

private:
    // Moves the progress on; commits the step's transaction every commitEvery
    // items and pumps every `every`; false once Stop was asked for.
    bool Tick(int32_t done, int every, int commitEvery);
    void Maximum(int32_t maximum);
    void Task(int task);
    // The analysis of the amount of the food or document as the program shows
    // it, into `composition`; the calculation's error code.
    int32_t Calculate(const std::shared_ptr<Composition> &composition, const QString &foodName, const QString &key,
                      const QString &amount, const QString &measure, const QString &frequency, QString &newName);

    DBClass &session_;
    MyDatabase &out_;
    const Nutrients &nutrients_;
    ExportOptions options_;
    QList<ExportColumns::ExportNutrient> exportNutrients_;
};

} // namespace ExportWriting
