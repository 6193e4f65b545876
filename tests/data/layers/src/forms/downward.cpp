// Includes of lower layers and of its own are allowed.
#include "draw/lines.h"
#include "forms/form1.h"
#include "platform/form.h"
