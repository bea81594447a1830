#pragma once
#include <string>

namespace ll {

// A fresh random identifier in the usual 8-4-4-4-12 hexadecimal form, as the
// outside services hand out for an installation or a device.
std::string NewInstallationId();

}  // namespace ll
