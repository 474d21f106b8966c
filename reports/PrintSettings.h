// Where a report control keeps its print settings. Page setup, copies, sections
// and the nutrient choice are per-database user settings of the document's
// template ("Printing\<template id>", or the control's RegKey prefix in its
// place, which wins over "Printing" on a read); the printer name "DeviceName"
// is per user, in "Printing" or the RegKey section. Nothing is cached: every
// read goes to the store, so a change applies to the next rendering.
#pragma once

#include <QString>
#include <cstdint>

class ReportEditor;

class PrintSettings {
public:
    // The settings store's type codes of a read.
    static constexpr int16_t TypeInteger = 2;
    static constexpr int16_t TypeLong = 3;
    static constexpr int16_t TypeText = 8;
    static constexpr int16_t TypeBoolean = 11;

    // The editor whose document and database the settings follow; null unbinds.
    void SetEditor(ReportEditor *editor) { editor_ = editor; }
    ReportEditor *Editor() const { return editor_; }

    // The prefix that takes the place of "Printing" ("LABEL" for the label window).
    QString RegKey() const { return regKey_; }
    void setRegKey(const QString &value) { regKey_ = value; }

    // A per-database setting as text: the RegKey section's value when it holds
    // one, else the "Printing" one, else the default; a stored value that does
    // not convert to the type reads as the default. An unbound editor or one
    // without a database control is an assertion report (and the default); an
    // editor without a document raises 91.
    QString GetPrintSetting(const QString &subSection, const QString &key, const QString &defaultValue,
                            int16_t typeCode) const;
    // Writes to the RegKey section, or to "Printing" while RegKey is empty.
    void SavePrintSetting(const QString &subSection, const QString &key, const QString &value) const;

    // The per-user settings beside them ("DeviceName"), read and written the same way.
    QString GetPrinterSetting(const QString &subSection, const QString &key, const QString &defaultValue,
                              int16_t typeCode) const;
    void SavePrinterSetting(const QString &subSection, const QString &key, const QString &value) const;

    // The "Sections" flag of a caption, its hyphens and outer blanks removed
    // first, so "- RDI" reads "RDI".
    bool IsSectionSelected(const QString &caption) const;
    bool ShowNRVTables() const;
    bool ShowNRVGraphs() const;
    // "Copies" (default 1) and "Collate" (default true).
    int16_t Copies() const;
    bool Collate() const;

    // The stored printer name, "" until one was chosen.
    QString DeviceName() const;
    void SaveDeviceName(const QString &name) const;

    // A stored Boolean as its reads give it ("True", "False", a number).
    static bool IsTrue(const QString &text, bool defaultValue);

private:
    QString baseSection(const QString &templateId, const QString &subSection) const;
    QString overrideSection(const QString &templateId, const QString &subSection) const;
    QString templateId() const;

    ReportEditor *editor_ = nullptr;
    QString regKey_;
};
