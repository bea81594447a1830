#pragma once

namespace ll {

// The console entries of the kit: the analytics facade's reports and the kit's state.
void RegisterPublisherConsole();

}  // namespace ll
