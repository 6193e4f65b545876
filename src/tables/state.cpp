#include "tables/state.h"

#include "tables/table_data.h"

namespace kirofen {

void resetTablesState() { Row_Color.fill(0); }

} // namespace kirofen
