// A system service that reaches up into the controls.
#include "ui/form.h"
