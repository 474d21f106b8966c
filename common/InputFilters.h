// Key filters behind every numeric entry box and grid cell, and the creation of a
// text file that asks to retry when the file cannot be made.
#pragma once

#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>

namespace GlobalX {

// Number boxes: digits, Backspace, Escape, Enter and one "." or ",". Word values:
// beginnings of "YES" and "NO" (with traceValues also "TRACE", "MOE", "Contaminant").
bool IsNumericKeyAllowed(int16_t keyCode, const QString &currentText, bool wordValues, bool traceValues);
bool IsDigitKey(int16_t keyCode);

// A new text file written in Windows-1252, as the tab-separated label files are.
class AnsiTextFile {
public:
    explicit AnsiTextFile(std::unique_ptr<QFile> file);
    void Write(const QString &text);
    void WriteLine(const QString &text = {});
    // Flushes and closes; false when anything could not be written.
    bool Close();
    QString Path() const;

private:
    std::unique_ptr<QFile> file_;
    bool ok_ = true;
};

// Creates (or empties) the file in the folder. While that fails, asks
// "Unable to create file <name>: <reason>" with Retry and Cancel; nothing on Cancel.
std::unique_ptr<AnsiTextFile> CreateTextFile(const QString &folder, const QString &fileName);

} // namespace GlobalX
