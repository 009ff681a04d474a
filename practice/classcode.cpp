#include "classcode.h"
