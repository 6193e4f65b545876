// SPDX-License-Identifier: MIT
#pragma once

namespace kirofen {

// Puts the table data back to its start-up values.
void resetTablesState();

} // namespace kirofen
