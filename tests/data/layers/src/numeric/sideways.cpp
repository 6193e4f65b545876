// A number routine that reaches over to the widgets beside it: the layer
// check must name the second include and let the first pass.
#include "core/services.h"
#include "platform/form.h"
