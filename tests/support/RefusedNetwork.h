// Every test starts with a maker of transfer controls that fail at once
// (installed by the test main and again before each test), so that no test
// reaches a network. A test that serves HTTP itself installs the real control
// for its scope and puts this one back with RefuseNetwork.
#pragma once

#include <QString>

namespace TestSupport {
void RefuseNetwork();
// The description of the failure those controls raise.
QString RefusedNetworkText();
} // namespace TestSupport
