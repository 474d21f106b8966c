// Colour arithmetic for owner-drawn cells and rows, and texts carried as
// zero-terminated Windows-1252 byte arrays. A colour is 0x00BBGGRR; a non-zero
// top byte marks a system colour, which has no components of its own.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace GlobalX {

void SplitColour(int32_t colour, int &red, int &green, int &blue, bool &isSystemColour);
int RedOf(int32_t colour);
int GreenOf(int32_t colour);
int BlueOf(int32_t colour);
// Adds delta to each component, clamped; a system colour is returned unchanged.
int32_t ShiftColour(int32_t colour, int delta);
int ClampColourComponent(int value);
int32_t RgbClamped(int red, int green, int blue);

// The bytes from index 0 up to (not including) n, stopping at a zero byte; an
// index past the array's end raises error 9.
void BytesToText(const QByteArray &bytes, int n, QString &text);
// Up to the first zero byte; an array without one raises error 9.
void ZeroTerminatedToText(const QByteArray &bytes, QString &text);
// Zero-terminated, sized in steps of 1000 elements (1001 for up to 998 characters).
void TextToBytes(const QString &text, QByteArray &bytes);

} // namespace GlobalX
