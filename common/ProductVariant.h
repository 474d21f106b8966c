// The product variant the program runs as (Cibolux or Menuvo), decided by the name
// under which it was started. The loader sets the program name and the "-menuvo"
// override; everything else asks ProductId and its two tests.
#pragma once

#include <QString>

namespace MainModule {

constexpr int CiboluxProductId = 4;
constexpr int MenuvoProductId = 1;

// The program name: the base name of argv[0] without an extension, unless set.
QString ProgramName();
void SetProgramName(const QString &name);

// "mv" after the switch "-menuvo"; wins over the program name when not empty.
QString ExeNameOverride();
void SetExeNameOverride(const QString &name);

// 4 for "cx" and "cibolux", 1 for "mv" and "menuvo" (any case), 0 otherwise.
int ProductId();
bool IsCibolux();
bool IsMenuvo();

// The build's beta number; 0 for a release.
int BetaNumber();
void SetBetaNumber(int number);

} // namespace MainModule
