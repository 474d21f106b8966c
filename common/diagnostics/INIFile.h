// Key=value texts: the settings file "cx.ini" beside the program, read once at
// start-up into IniSettings, and the update service's reply. One pair a line, the
// only "=" of the line between key and value; keys ignore letter case.
#pragma once

#include "common/KeyedCollection.h"

#include <QString>

class INIFile {
public:
    // Reads the file (created empty when missing) and parses it; remembers the
    // name for Save. A file that cannot be read raises the runtime's file error.
    void InitFromFile(const QString &fileName);
    // Lines end in CR, LF or CR LF. A line without exactly one "=" is skipped;
    // blanks around key and value are dropped; of a repeated key the last wins.
    void InitFromString(const QString &text);

    // The key's value, or "" when the key is absent.
    QString value(const QString &key) const;
    // Replaces the value of an existing key, or adds the pair at the end.
    void setValue(const QString &key, const QString &value);
    // A switch is on only when its value is "TRUE" in any letter case.
    bool IsOn(const QString &key) const;

    // Writes every pair, in order, to the remembered file (replaced as a whole).
    void Save();

    QString FileName() const { return fileName_; }
    int Count() const { return pairs_.Count(); }
    QString KeyAt(int position) const { return pairs_.KeyAt(position); }

private:
    KeyedCollection<QString> pairs_{true};
    QString fileName_;
};

// The settings file beside the program; empty until the loader reads "cx.ini".
extern INIFile IniSettings;
