// What every test may use: the source and build folders, the shared fixtures,
// and a temporary folder per test.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace TestSupport {
// Called once by the test main before any test runs.
void InstallDefaultHooks();

QString SourceDir();
QString BinaryDir();
// ../shared/fixtures beside the project, read in place and never written.
QString FixturesDir();
} // namespace TestSupport
