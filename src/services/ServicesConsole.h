#pragma once

namespace ll {

// The console entries of the studio services: device facts, reminders, messaging, start-up.
void RegisterServicesConsole();

}  // namespace ll
